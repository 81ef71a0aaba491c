#pragma once
// The joystick layer on the Linux joystick interface: the devices js0, js1,
// ... of a folder (/dev/input in the programs), each read without blocking as
// a stream of js_event records. The driver's axis map names the X, Y, Z (or,
// on a stick without one, the throttle) and Rz axes; without a map the first
// four axes are taken in that order. A device that goes away (unplugged)
// reports its input lost from then on; it is not opened again.
#include "platform/Joystick.h"

#include <cstddef>
#include <string>

class LinuxJoystickDevice : public JoystickDevice
{
public:
    // The driver's axis values.
    static constexpr int kRawMin = -32767;
    static constexpr int kRawMax = 32767;

    // Opens the device file without blocking; IsOpen tells whether it could.
    explicit LinuxJoystickDevice(const std::string& path);
    ~LinuxJoystickDevice() override;
    LinuxJoystickDevice(const LinuxJoystickDevice&) = delete;
    LinuxJoystickDevice& operator=(const LinuxJoystickDevice&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int GetOpenError() const { return m_openError; }
    bool IsLost() const { return m_lost; }

    JoystickResult GetDeviceInfo(JoystickInfo& info) override;
    JoystickResult SetStandardDataFormat() override;
    JoystickResult SetCooperativeLevel(void* window, bool exclusive, bool background) override;
    JoystickResult SetRange(JoystickAxis axis, int minimum, int maximum) override;
    JoystickResult SetDeadZone(JoystickAxis axis, int tenThousandths) override;
    JoystickResult Acquire() override;
    JoystickResult Unacquire() override;
    JoystickResult Poll() override;
    JoystickResult GetState(JoystickState& state) override;

private:
    static constexpr int kMaxAxes = 64; // the driver's axis numbers are bytes below ABS_CNT
    static constexpr int kEventSize = 8;
    static constexpr int kBufferEvents = 64;

    void ReadAxisMap();
    JoystickResult CheckReadable() const;
    // Takes in every queued event; marks the device lost when it went away.
    void Drain();
    void Apply(const unsigned char* event);

    int m_fd = -1;
    int m_openError = 0;
    bool m_acquired = false;
    bool m_lost = false;
    char m_name[JoystickInfo::kNameSize] = {};
    // The joystick axis (0..3) of each driver axis number, -1 for none.
    signed char m_axisOf[kMaxAxes] = {};
    int m_raw[kJoystickAxisCount] = {};
    int m_minimum[kJoystickAxisCount] = {};
    int m_maximum[kJoystickAxisCount] = {};
    int m_deadZone[kJoystickAxisCount] = {};
    unsigned char m_buttons[kJoystickButtonCount] = {};
    unsigned char m_buffer[kEventSize * kBufferEvents] = {};
    std::size_t m_pending = 0; // bytes of a part-read event at the buffer's start
};

class LinuxJoystickSystem : public JoystickSystem
{
public:
    static constexpr const char* kDeviceFolder = "/dev/input";
    static constexpr int kMaxDevices = 32;

    explicit LinuxJoystickSystem(std::string folder);

    int EnumerateJoysticks() override;
    std::unique_ptr<JoystickDevice> CreateDevice() override;

    std::string DevicePath(int index) const;

private:
    std::string m_folder;
};
