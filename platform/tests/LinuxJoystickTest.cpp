// The Linux joystick device and system against a named pipe standing in for
// /dev/input/js0: events in the driver's js_event records, the axes scaled
// into the ranges and dead zones set, the buttons, part-written events, a
// folder without joysticks, and a device whose reads fail (as an unplugged
// one's do).
#include "platform/LinuxJoystick.h"

#include <linux/joystick.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class LinuxJoystickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zz_joystick_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }

    void TearDown() override
    {
        if (writer >= 0) {
            ::close(writer);
        }
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // js0 as a named pipe, opened for writing once a reader has it open.
    void MakePipe() { ASSERT_EQ(::mkfifo((folder / "js0").c_str(), 0600), 0) << errno; }
    void OpenWriter()
    {
        writer = ::open((folder / "js0").c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(writer, 0) << errno;
    }

    static std::vector<unsigned char> Event(int type, int number, int value)
    {
        js_event e{};
        e.time = 1000;
        e.type = static_cast<__u8>(type);
        e.number = static_cast<__u8>(number);
        e.value = static_cast<__s16>(value);
        const auto* p = reinterpret_cast<const unsigned char*>(&e);
        return std::vector<unsigned char>(p, p + sizeof e);
    }
    void Send(const std::vector<unsigned char>& bytes)
    {
        ASSERT_EQ(::write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void Axis(int number, int value, int type = JS_EVENT_AXIS) { Send(Event(type, number, value)); }

    // The set-up the trainer gives its joystick.
    static void Configure(JoystickDevice& d)
    {
        ASSERT_EQ(d.SetRange(JoystickAxis::X, -1000, 1000), JoystickResult::Ok);
        ASSERT_EQ(d.SetRange(JoystickAxis::Y, -1000, 1000), JoystickResult::Ok);
        ASSERT_EQ(d.SetRange(JoystickAxis::Z, -1000, 1000), JoystickResult::Ok);
        ASSERT_EQ(d.SetDeadZone(JoystickAxis::X, 400), JoystickResult::Ok);
        ASSERT_EQ(d.SetDeadZone(JoystickAxis::Y, 400), JoystickResult::Ok);
        ASSERT_EQ(d.SetDeadZone(JoystickAxis::Z, 10), JoystickResult::Ok);
        ASSERT_EQ(d.SetDeadZone(JoystickAxis::Rz, 10), JoystickResult::Ok);
    }

    fs::path folder;
    int writer = -1;
};

TEST_F(LinuxJoystickTest, a_folder_without_joysticks_lists_none_and_makes_no_device)
{
    LinuxJoystickSystem system(folder.string());
    EXPECT_EQ(system.EnumerateJoysticks(), 0);
    EXPECT_EQ(system.CreateDevice(), nullptr);
}

TEST_F(LinuxJoystickTest, the_pipe_is_listed_and_opened_as_the_first_joystick)
{
    MakePipe();
    LinuxJoystickSystem system(folder.string());
    EXPECT_EQ(system.EnumerateJoysticks(), 1);
    std::unique_ptr<JoystickDevice> device = system.CreateDevice();
    ASSERT_NE(device, nullptr);
    JoystickInfo info;
    EXPECT_EQ(device->GetDeviceInfo(info), JoystickResult::Ok);
    EXPECT_STREQ(info.instanceName, "js0"); // a pipe has no driver name
    EXPECT_EQ(device->SetStandardDataFormat(), JoystickResult::Ok);
    EXPECT_EQ(device->SetCooperativeLevel(nullptr, false, true), JoystickResult::Ok);
}

TEST_F(LinuxJoystickTest, axes_are_read_into_their_ranges_with_their_dead_zones)
{
    MakePipe();
    LinuxJoystickDevice device((folder / "js0").string());
    ASSERT_TRUE(device.IsOpen());
    Configure(device);
    OpenWriter();

    JoystickState state;
    EXPECT_EQ(device.GetState(state), JoystickResult::NotAcquired);
    ASSERT_EQ(device.Acquire(), JoystickResult::Ok);
    EXPECT_EQ(device.Acquire(), JoystickResult::AlreadyAcquired);

    // Before any event every axis is at its centre.
    ASSERT_EQ(device.GetState(state), JoystickResult::Ok);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.z, 0);
    EXPECT_EQ(state.rz, 32768); // the default range 0..65535

    struct Case
    {
        int axis; // driver axis number: 0 X, 1 Y, 2 Z, 3 Rz
        int raw;
        int expected;
    };
    const Case cases[] = {
        {0, 32767, 1000},  {0, -32767, -1000}, {0, -32768, -1000}, {0, 1300, 0}, // 4 % dead zone: 1310
        {0, -1300, 0},     {0, 16384, 479},    {1, 32767, 1000},   {1, 1320, 0}, // just beyond: 0.3 -> 0
        {1, -16384, -479}, {2, -32767, -1000}, {2, 30, 0},         {2, 100, 2},  // 0.1 % dead zone: 33
        {2, 32767, 1000},  {3, 0, 32768},      {3, 32767, 65535},  {3, -32767, 0},
    };
    for (const Case& c : cases) {
        Axis(c.axis, c.raw);
        ASSERT_EQ(device.Poll(), JoystickResult::Ok);
        ASSERT_EQ(device.GetState(state), JoystickResult::Ok);
        const int got[] = {state.x, state.y, state.z, state.rz};
        EXPECT_EQ(got[c.axis], c.expected) << "axis " << c.axis << " raw " << c.raw;
    }
}

TEST_F(LinuxJoystickTest, initial_events_buttons_and_part_written_events_are_taken_in)
{
    MakePipe();
    LinuxJoystickDevice device((folder / "js0").string());
    Configure(device);
    OpenWriter();
    ASSERT_EQ(device.Acquire(), JoystickResult::Ok);

    // The driver's initial state comes flagged JS_EVENT_INIT.
    Axis(2, -32767, JS_EVENT_AXIS | JS_EVENT_INIT);
    Send(Event(JS_EVENT_BUTTON | JS_EVENT_INIT, 1, 1));
    Send(Event(JS_EVENT_BUTTON, 2, 1));
    Send(Event(JS_EVENT_BUTTON, 40, 1)); // beyond the state's buttons: ignored
    JoystickState state;
    ASSERT_EQ(device.GetState(state), JoystickResult::Ok);
    EXPECT_EQ(state.z, -1000);
    EXPECT_EQ(state.buttons[0], 0x00);
    EXPECT_EQ(state.buttons[1], 0x80);
    EXPECT_EQ(state.buttons[2], 0x80);

    // An event split over two writes counts once, when it is whole.
    const std::vector<unsigned char> e = Event(JS_EVENT_AXIS, 0, 32767);
    Send({e.begin(), e.begin() + 3});
    ASSERT_EQ(device.GetState(state), JoystickResult::Ok);
    EXPECT_EQ(state.x, 0);
    Send({e.begin() + 3, e.end()});
    Send(Event(JS_EVENT_BUTTON, 1, 0));
    ASSERT_EQ(device.GetState(state), JoystickResult::Ok);
    EXPECT_EQ(state.x, 1000);
    EXPECT_EQ(state.buttons[1], 0x00);

    // The writer gone: the last state stays.
    ::close(writer);
    writer = -1;
    ASSERT_EQ(device.GetState(state), JoystickResult::Ok);
    EXPECT_EQ(state.x, 1000);
}

TEST_F(LinuxJoystickTest, a_device_whose_reads_fail_reports_its_input_lost_and_stays_lost)
{
    // A folder opens for reading but every read of it fails, as an unplugged device's do.
    ASSERT_TRUE(fs::create_directory(folder / "js0"));
    LinuxJoystickSystem system(folder.string());
    std::unique_ptr<JoystickDevice> device = system.CreateDevice();
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->Acquire(), JoystickResult::Ok);
    JoystickState state;
    EXPECT_EQ(device->GetState(state), JoystickResult::InputLost);
    EXPECT_EQ(device->Poll(), JoystickResult::InputLost);
    EXPECT_EQ(device->Acquire(), JoystickResult::InputLost);
}

TEST_F(LinuxJoystickTest, a_device_that_cannot_be_opened_is_not_initialised)
{
    LinuxJoystickDevice device((folder / "js9").string());
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.GetOpenError(), ENOENT);
    JoystickState state;
    EXPECT_EQ(device.Acquire(), JoystickResult::NotInitialised);
    EXPECT_EQ(device.GetState(state), JoystickResult::NotInitialised);
}

TEST(JoystickAxisScale, bad_ranges_and_dead_zones_are_refused)
{
    LinuxJoystickDevice device("/nonexistent/js0");
    EXPECT_EQ(device.SetRange(JoystickAxis::X, 10, 10), JoystickResult::InvalidParam);
    EXPECT_EQ(device.SetDeadZone(JoystickAxis::Y, 10001), JoystickResult::InvalidParam);
    EXPECT_EQ(device.SetDeadZone(JoystickAxis::Y, -1), JoystickResult::InvalidParam);
    // A full dead zone holds the centre; an empty range gives its minimum.
    EXPECT_EQ(ScaleJoystickAxis(32767, -32767, 32767, -1000, 1000, 10000), 0);
    EXPECT_EQ(ScaleJoystickAxis(5, 0, 0, -1000, 1000, 0), -1000);
}

} // namespace
