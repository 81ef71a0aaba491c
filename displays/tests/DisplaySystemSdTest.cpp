// The SD page management on a zeroed record: panel keys and their lamps, the ALL sequence, the
// forced page, the automatic page events, the permanent data, and the aircraft types that run
// no manager.
#include "testsupport/AllocationCounter.h"
#include "core/BusSignals.h"
#include "core/InopSystem.h"
#include "displays/DisplaySystem.h"
#include "displays/tests/BusScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace busscript;
// Simulated seconds per Update call, so Step(10) is one second. The step counts of the timed tests
// below rest on this value.
constexpr double kStep = 0.1;
// Index into aircraftState.electricalBuses. The tests that darken the lamps clear this entry.
constexpr int kSdBus = 3;

// Each test gets a fresh record and a DisplaySystem working on it. Tests write inputs into the
// record, run Update through Step, and read the page code, lamps and permanent data back from the
// same record.
class SdManager : public ::testing::Test
{
protected:
    // Power, the flaps flag and the aircraft type are all in the record before the DisplaySystem
    // is constructed on it.
    SdManager()
    {
        for (int b = 0; b <= 8; ++b)
            s.record->aircraftState.electricalBuses[b].powered = 1;
        for (int b = 0; b < 12; ++b)
            s.record->systemDisplay.electricalBusesA320[b].powered = 1;
        // The STATUS event is kept quiet unless a test wants it.
        s.record->aircraftState.flapsUpAtRest = 1;
        s.record->options.aircraftType = 8;
        displays = std::make_unique<DisplaySystem>(s.record.get());
    }

    // Sets the type in the record and in the DisplaySystem, but not the fixture's a320 flag. A
    // test must set a320 = true itself, or SetKey and Lamps go on using the A330 areas.
    void UseA320()
    {
        s.record->options.aircraftType = 10;
        displays->SetAircraftType(10);
        // Both IDGs on: the automatic ELEC page stays quiet.
        s.record->a320Cockpit.a320Panel.idgFlags[0] = 1;
        s.record->a320Cockpit.a320Panel.idgFlags[1] = 1;
    }

    // Writes all four bytes of the key word, since the block is a plain byte array. The key stays
    // down until the next SetKey, and nothing reacts before a Step.
    void SetKey(std::int32_t key)
    {
        std::uint8_t* block = a320 ? s.record->a320Cockpit.ecamControl : s.record->panels.ecamControl;
        std::memcpy(block, &key, sizeof(key));
    }
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            displays->Update(kStep);
    }
    // A key pressed and released, one step each.
    void Press(std::int32_t key)
    {
        SetKey(key);
        Step();
        SetKey(0);
        Step();
    }
    // Moves the ground flag and both wheel flags together, so a test never leaves them
    // disagreeing.
    void SetOnGround(bool ground)
    {
        AircraftStateArea& state = s.record->aircraftState;
        state.onGround = state.weightOnWheels1 = state.weightOnWheels2 = ground ? 1 : 0;
    }
    // N1 in percent for the first two engines. The events tested below compare it with 4 and 19.
    void SetEngines(double first, double second)
    {
        s.record->aircraftState.engines[0].engineN1 = first;
        s.record->aircraftState.engines[1].engineN1 = second;
    }
    int PageCode() const { return s.record->displayOutputs.sd.pageCode; }
    // Returns a reference into the live record, so each call shows the lamps as the last Step left
    // them.
    const SdKeyLampBlock& Lamps() const
    {
        return a320 ? s.record->a320Cockpit.a320SdKeyLamps : s.record->mcduFms.sdKeyLamps;
    }
    const SdPermanentData& Permanent() const { return s.record->displayOutputs.sd.permanent; }

    // Must stay declared before displays: displays holds a pointer into this record, and members
    // are destroyed in reverse order.
    ScriptedRecord s;
    std::unique_ptr<DisplaySystem> displays;
    // Picks the key block and the lamp block used by the helpers. It has no effect on the
    // DisplaySystem.
    bool a320 = false;
};

TEST_F(SdManager, starts_on_cruise_and_each_key_selects_its_page_and_lamp)
{
    Step();
    EXPECT_EQ(PageCode(), 20);
    struct Case
    {
        int key;
        int page;
        int lamp;
    };
    // The keys follow one another with no release, so a change of key value counts as a press.
    // Neighbouring rows must not repeat a page's own key, as that would return to the phase
    // default. Lamp 99 means no key lamp is lit. The last row shows that the key is compared at
    // full width while the echo keeps 16 bits: 0x10003 echoes 3, yet gives CRUISE and not page 7
    // of key 3. Key 2 stands before it so that page 20 is a visible change.
    const Case cases[] = {{2, 6, 2},     {3, 7, 3},    {4, 8, 4},        {5, 9, 5},    {6, 10, 6},
                          {7, 11, 7},    {8, 12, 8},   {9, 13, 9},       {10, 14, 10}, {11, 15, 11},
                          {12, 16, 12},  {13, 17, 13}, {14, 18, 14},     {17, 19, 17}, {20, 20, 99},
                          {128, 20, 99}, {2, 6, 2},    {0x10003, 20, 99}};
    for (const Case& c : cases) {
        SetKey(c.key);
        Step();
        EXPECT_EQ(PageCode(), c.page) << c.key;
        EXPECT_EQ(Lamps().lampKey, c.lamp) << c.key;
        EXPECT_EQ(Lamps().keyEcho, static_cast<std::int16_t>(c.key & 0xFFFF)) << c.key;
    }
}

TEST_F(SdManager, the_key_of_the_shown_page_returns_to_the_flight_phase_default)
{
    struct Case
    {
        int phase;
        int page;
    };
    // Phase and default page. No default is 13, the page of key 9, so the first press in each pass
    // selects and the second returns. For phase 3 the page goes to 13, then to 6.
    const Case cases[] = {{1, 15}, {2, 16}, {3, 6},  {4, 6},   {5, 6},   {6, 20},
                          {7, 16}, {8, 16}, {9, 15}, {10, 15}, {11, 15}, {0, 20}};
    for (const Case& c : cases) {
        s.record->autoflight.ecamFlightPhase = c.phase;
        Press(9);
        ASSERT_EQ(PageCode(), 13) << c.phase;
        Press(9);
        EXPECT_EQ(PageCode(), c.page) << c.phase;
    }
    // Held, the key gives no second request; released and pressed again, its page comes back.
    s.record->autoflight.ecamFlightPhase = 6;
    // The loop ended on phase 0 with page 20, so this press selects again. The request comes from
    // the key going down, which is why five more steps with it held leave page 13 alone.
    SetKey(9);
    Step();
    ASSERT_EQ(PageCode(), 13);
    Step(5);
    EXPECT_EQ(PageCode(), 13);
    SetKey(0);
    Step();
    SetKey(9);
    Step();
    EXPECT_EQ(PageCode(), 20);
    SetKey(0);
    Step();
    SetKey(9);
    Step();
    EXPECT_EQ(PageCode(), 13);
}

// Key 15 is ALL on this type. The pages run from 6 to 20 and wrap to 6, so the list has to be
// walked in order from a fresh manager.
TEST_F(SdManager, all_steps_through_every_page_and_back_to_engine)
{
    // The start request 0 is no page of the sequence: ALL gives CRUISE, then ENGINE.
    const int order[] = {20, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 6};
    for (int page : order) {
        Press(15);
        EXPECT_EQ(PageCode(), page);
    }
    // From the C/B page and from an unknown request, ALL gives the next page and CRUISE.
    Press(8);
    // Key 8 shows page 12, so the next page is 13: ALL carries on from a page chosen by key.
    Press(15);
    EXPECT_EQ(PageCode(), 13);
    // An unknown key also shows CRUISE, but is not the CRUISE request. From the real one ALL would
    // go on to page 6, as at the end of the list above; here it gives 20 first.
    Press(40);
    Press(15);
    EXPECT_EQ(PageCode(), 20);
}

// Each key must leave both page 6 and its lamp 2 in place, while the echo follows the key,
// including -1.
TEST_F(SdManager, ignored_keys_change_nothing_but_the_echo)
{
    Press(2);
    ASSERT_EQ(PageCode(), 6);
    for (int key : {-1, 0, 1, 16, 18, 19}) {
        SetKey(key);
        Step();
        EXPECT_EQ(PageCode(), 6) << key;
        EXPECT_EQ(Lamps().lampKey, 2) << key;
        EXPECT_EQ(Lamps().keyEcho, key) << key;
        // Key 5 goes between because pressing key 2 with page 6 already shown would return to the
        // phase default. After 5 and then 2, every pass starts from page 6 again.
        SetKey(5);
        Step();
        SetKey(2);
        Step();
    }
}

TEST_F(SdManager, a_held_key_gives_way_to_the_next_automatic_page)
{
    // The key stays down for the whole test. It made its request on the first step, so it cannot
    // take the page back once the APU start has changed it.
    SetKey(3);
    Step(10);
    EXPECT_EQ(PageCode(), 7);
    s.record->panels.elecPanel.switches[18] = 1; // APU start
    Step();
    EXPECT_EQ(PageCode(), 13);
    EXPECT_EQ(Lamps().lampKey, 9);
    // Here both the key and the APU switch are still set, and neither gives a new request: page 13
    // stays.
    Step(10);
    EXPECT_EQ(PageCode(), 13);
}

// The same APU start switch gives page 13 in the test above. With the latch set after the key
// press, page 7 of key 3 remains.
TEST_F(SdManager, the_manual_latch_keeps_the_request)
{
    Press(3);
    displays->SetSdManualLatch(true);
    s.record->panels.elecPanel.switches[18] = 1;
    Step();
    EXPECT_EQ(PageCode(), 7);
}

TEST_F(SdManager, a_forced_page_lights_the_forced_lamp_and_127_is_the_phase_default)
{
    // Shows page 6 first, so that the forced CRUISE page is a real change.
    Press(2);
    AutoflightInterfaceArea& autoflight = s.record->autoflight;
    autoflight.ecamFlightPhase = 6;
    // 127 stands for the default page of the current flight phase, here 20 for phase 6. Other
    // values count as key numbers: the 9 below gives page 13, as key 9 does. The lamp is 16 in
    // both cases, not that of the page.
    autoflight.forcedSdPage = 127;
    autoflight.forcedSdPageActive = 1;
    Step();
    EXPECT_EQ(PageCode(), 20);
    EXPECT_EQ(Lamps().lampKey, 16);
    autoflight.forcedSdPage = 9;
    Step();
    EXPECT_EQ(PageCode(), 13);
    EXPECT_EQ(Lamps().lampKey, 16);
    // While forced, no event runs and the door copies are not taken.
    SetOnGround(true);
    s.record->autoflight.doorFlags[2][0] = 1;
    Step();
    EXPECT_EQ(PageCode(), 13);
    // Released, the doors' event runs again and sees the door opened.
    autoflight.forcedSdPageActive = 0;
    // The door flag rose during the forced page. The event still compares with its older copy, so
    // the rise is found on this first free step and page 15 comes instead of the key's page 6.
    Step();
    EXPECT_EQ(PageCode(), 15);
    EXPECT_EQ(Lamps().lampKey, 11);
}

TEST_F(SdManager, an_unpowered_sd_runs_its_pages_with_the_lamps_dark)
{
    // Power affects the lamps and not the page choice. Lamp 99 replaces both the 3 of the key and
    // the 16 of the forced page.
    s.record->aircraftState.electricalBuses[kSdBus].powered = 0;
    Press(3);
    EXPECT_EQ(PageCode(), 7);
    EXPECT_EQ(Lamps().lampKey, 99);
    s.record->autoflight.forcedSdPage = 9;
    s.record->autoflight.forcedSdPageActive = 1;
    Step();
    EXPECT_EQ(PageCode(), 13);
    EXPECT_EQ(Lamps().lampKey, 99);

    struct Case
    {
        std::uint8_t lightTest;
        std::uint8_t powered;
        std::uint8_t lampTest;
    };
    // The lamp test output needs the light test switch and SD power together, so just the last of
    // the four combinations gives 1.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 1, 0}, Case{1, 1, 1}}) {
        s.record->annunciatorLightTest = c.lightTest;
        s.record->aircraftState.electricalBuses[kSdBus].powered = c.powered;
        Step();
        EXPECT_EQ(Lamps().lampTest, c.lampTest) << int(c.lightTest) << int(c.powered);
    }
}

TEST_F(SdManager, permanent_data_from_the_buses)
{
    // The outside temperature passes through as Celsius, while the total temperature arrives in
    // kelvin: 288.15 - 273.15 = 15.
    s.Put1(bussignal::kOat, kAdc1, -12.5);
    s.Put1(bussignal::kTat, kAdc1, 288.15);
    // The weight is cut down to whole tens: 123456.7 gives 123450, where rounding to the nearest
    // ten would give 123460.
    s.Put3(bussignal::kWeight, 63, 123456.7);
    s.Put3(bussignal::kCg, 63, 31.5);
    Step();
    EXPECT_FLOAT_EQ(Permanent().outsideAirTemperature, -12.5f);
    EXPECT_EQ(Permanent().outsideAirInvalid, 0);
    EXPECT_NEAR(Permanent().totalAirTemperature, 15.0f, 1e-4);
    EXPECT_EQ(Permanent().totalAirInvalid, 0);
    EXPECT_FLOAT_EQ(Permanent().grossWeight, 123450.0f);
    EXPECT_EQ(Permanent().grossWeightStatus, 0);
    EXPECT_FLOAT_EQ(Permanent().centreOfGravity, 31.5f);
    EXPECT_EQ(Permanent().centreOfGravityInvalid, 0);
    // No time signal: the 25:61 marker.
    EXPECT_EQ(Permanent().utcHours, 25);
    EXPECT_EQ(Permanent().utcMinutes, 61);

    // An invalid weight gives both a zero value and status 1. For the total temperature the test
    // looks at the invalid flag alone.
    s.Put3(bussignal::kWeight, 63, 123456.7, false);
    s.Put1(bussignal::kTat, kAdc1, 288.15, false);
    Step();
    EXPECT_FLOAT_EQ(Permanent().grossWeight, 0.0f);
    EXPECT_EQ(Permanent().grossWeightStatus, 1);
    EXPECT_EQ(Permanent().totalAirInvalid, 1);
}

TEST_F(SdManager, utc_from_the_clock_and_the_marker_without_it)
{
    // Puts the clock time on bus 3 for unit 60 and sets that unit's health with it, so a good time
    // from a failed clock can be tried.
    auto putTime = [&](std::int32_t seconds, bool healthy) {
        s.bus3.SetLriStatus(healthy ? 1 : 0, 60);
        s.bus3.SetSource(bussignal::kClockTime, 0, 60);
        s.bus3.PutSignal(bussignal::kClockTime, &seconds, KWP0001_02_ArincBus::kTypeInteger, 60, 0, 1);
    };
    // Whole days are dropped: three days plus 3723 s leaves 3600 + 120 + 3, which is 01:02:03.
    putTime(3 * 86400 + 3723, true);
    Step();
    EXPECT_EQ(Permanent().utcHours, 1);
    EXPECT_EQ(Permanent().utcMinutes, 2);
    EXPECT_EQ(Permanent().utcSeconds, 3);
    // Zero seconds is no time; the seconds keep their value.
    putTime(0, true);
    Step();
    EXPECT_EQ(Permanent().utcHours, 25);
    EXPECT_EQ(Permanent().utcMinutes, 61);
    EXPECT_EQ(Permanent().utcSeconds, 3);
    // The time itself is usable, 23:59:59, but the clock is not healthy, so the marker stays until
    // the next call reports it healthy.
    putTime(86399, false);
    Step();
    EXPECT_EQ(Permanent().utcHours, 25);
    putTime(86399, true);
    Step();
    EXPECT_EQ(Permanent().utcHours, 23);
    EXPECT_EQ(Permanent().utcMinutes, 59);
    EXPECT_EQ(Permanent().utcSeconds, 59);
}

// Aircraft types without a manager leave the SD block (but for the DMC and power bytes of the
// core) and the key lamp words as they are, byte for byte.
TEST_F(SdManager, types_without_a_manager_leave_the_sd_output_unchanged)
{
    // The type changes through the record alone, with no call to SetAircraftType.
    for (int type : {7, 0, 11, 12}) {
        s.record->options.aircraftType = type;
        SdOutputBlock& sd = s.record->displayOutputs.sd;
        auto* bytes = reinterpret_cast<std::uint8_t*>(&sd);
        // Neighbouring bytes differ and the pattern shifts with the type, so a stray write, even
        // of zeros, is very likely to show. Byte 40 for type 0 is 280, stored as 24.
        for (std::size_t i = 0; i < sizeof(SdOutputBlock); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + type);
        std::memset(&s.record->mcduFms.sdKeyLamps, 0xA5, sizeof(SdKeyLampBlock));
        std::memset(&s.record->a320Cockpit.a320SdKeyLamps, 0x5A, sizeof(SdKeyLampBlock));
        // The copies must be taken after the fill and before any step, because bytes points at the
        // live block.
        std::vector<std::uint8_t> before(bytes, bytes + sizeof(SdOutputBlock));
        const SdKeyLampBlock lampsBefore = s.record->mcduFms.sdKeyLamps;
        const SdKeyLampBlock a320LampsBefore = s.record->a320Cockpit.a320SdKeyLamps;

        // These are inputs that change the output on managed types: a weight, a forced page, a
        // page key and, once the forced page is off, the ALL key.
        s.Put3(bussignal::kWeight, 63, 5000.0);
        s.record->autoflight.forcedSdPage = 9;
        s.record->autoflight.forcedSdPageActive = 1;
        SetKey(2);
        Step(3);
        s.record->autoflight.forcedSdPageActive = 0;
        SetKey(15);
        Step(3);

        // Compared byte by byte so that two bytes can be left out and a failure names its offset.
        for (std::size_t i = 0; i < sizeof(SdOutputBlock); ++i) {
            if (i == 12 || i == 13)
                continue; // written by the core for every type
            ASSERT_EQ(bytes[i], before[i]) << "type " << type << " byte " << i;
        }
        EXPECT_EQ(std::memcmp(&lampsBefore, &s.record->mcduFms.sdKeyLamps, sizeof(SdKeyLampBlock)), 0)
            << type;
        EXPECT_EQ(
            std::memcmp(&a320LampsBefore, &s.record->a320Cockpit.a320SdKeyLamps, sizeof(SdKeyLampBlock)), 0)
            << type;
    }
}

// ---- The automatic page events (A330) ----

TEST_F(SdManager, a_door_opening_on_ground_with_engines_stopped_gives_the_door_page_once)
{
    // Engines stay at zero from the fresh record, which counts as stopped. Page 6 is selected so
    // that the door page is a change.
    SetOnGround(true);
    Press(2);
    s.record->autoflight.doorFlags[4][0] = 1;
    Step();
    EXPECT_EQ(PageCode(), 15);
    // The door is still open here. Its rising flag gave the page once, so the key's page 7 is
    // kept.
    Press(3);
    Step(5);
    EXPECT_EQ(PageCode(), 7);
    // Closed and opened again: the page comes again.
    s.record->autoflight.doorFlags[4][0] = 0;
    Step();
    s.record->autoflight.doorFlags[4][0] = 1;
    Step();
    EXPECT_EQ(PageCode(), 15);

    // With an engine above 4 % or a start flag set, a door opening gives nothing.
    Press(3);
    s.record->autoflight.doorFlags[4][0] = 0;
    Step();
    // Each refused case opens another door, since the earlier ones stay open and would give no new
    // rise. That way the engine, the start flag or the flight state is what holds the page back.
    SetEngines(4.1, 0.0);
    s.record->autoflight.doorFlags[7][0] = 1;
    Step();
    EXPECT_EQ(PageCode(), 7);
    // Exactly 4.0 % still counts as stopped, so the start flag alone blocks the event here.
    SetEngines(4.0, 0.0);
    s.record->aircraftState.engine2Starting = 1;
    s.record->autoflight.doorFlags[8][0] = 1;
    Step();
    EXPECT_EQ(PageCode(), 7);
    // In the air neither.
    s.record->aircraftState.engine2Starting = 0;
    SetOnGround(false);
    s.record->autoflight.doorFlags[9][0] = 1;
    Step();
    EXPECT_EQ(PageCode(), 7);
}

TEST_F(SdManager, ten_seconds_of_apu_running_on_the_apu_page_give_the_door_page)
{
    SetOnGround(true);
    Press(9);
    s.record->aircraftState.apuRunningFlag = 1;
    // The checks sit at 9.8 s and 10.2 s, on either side of the limit, so one step more or less in
    // the timer does not matter.
    Step(98); // 9.8 s
    EXPECT_EQ(PageCode(), 13);
    Step(4);
    EXPECT_EQ(PageCode(), 15);
}

TEST_F(SdManager, the_apu_page_chosen_after_ten_seconds_of_running_gives_the_door_page_at_once)
{
    SetOnGround(true);
    s.record->aircraftState.apuRunningFlag = 1;
    // The running time counts while another page is shown, 12 s here, yet does not change that
    // page. Once the APU page is selected it is shown for one step and then replaced.
    Step(120);
    ASSERT_EQ(PageCode(), 20);
    SetKey(9);
    Step();
    EXPECT_EQ(PageCode(), 13);
    Step();
    EXPECT_EQ(PageCode(), 15);
}

TEST_F(SdManager, the_engine_page_on_ground_with_engines_stopped_gives_way_to_doors_after_30_s)
{
    SetOnGround(true);
    SetEngines(4.0, 4.0);
    // Held and not pressed and released, so the page is shown from the first counted step: 295
    // steps are 29.5 s, ten more make 30.5 s.
    SetKey(2);
    Step(295); // 29.5 s shown
    EXPECT_EQ(PageCode(), 6);
    Step(10);
    EXPECT_EQ(PageCode(), 15);
}

TEST_F(SdManager, both_engines_above_19_percent_on_ground_give_the_wheel_page_once)
{
    SetOnGround(true);
    // 19.0 is not above the limit even with the other engine at 25. The event needs both, so 19.1
    // on the first engine sets it off.
    SetEngines(19.0, 25.0);
    Step();
    EXPECT_EQ(PageCode(), 20);
    SetEngines(19.1, 25.0);
    Step();
    EXPECT_EQ(PageCode(), 16);
    Press(2);
    Step(5);
    EXPECT_EQ(PageCode(), 6);
    // With the engines-on flag set, the rising N2 gives the ENGINE event, not the wheel one.
    SetEngines(0.0, 0.0);
    Press(3);
    s.record->panels.engineStartSwitch3 = 1;
    Step();
    EXPECT_EQ(PageCode(), 6);
    Press(3);
    // Without the flag this rise gave page 16. With it set, page 7 stays.
    SetEngines(30.0, 30.0);
    Step();
    EXPECT_EQ(PageCode(), 7);
}

TEST_F(SdManager, a_gear_discrete_rising_in_the_air_gives_the_wheel_page)
{
    // Sets one discrete of the landing gear word on bus 3, with the gear interface healthy.
    auto putGear = [&](int position, std::uint8_t value) {
        s.bus3.SetLriStatus(1, kGearInterface);
        s.bus3.SetSource(bussignal::kLgDiscrete272, 0, kGearInterface);
        s.bus3.PutDiscrete(bussignal::kLgDiscrete272, position, value, kGearInterface, 0);
    };
    // Position 1 is not one of the three.
    putGear(1, 1);
    Step();
    EXPECT_EQ(PageCode(), 20);
    putGear(2, 1);
    Step();
    EXPECT_EQ(PageCode(), 16);
    Press(3);
    Step(3);
    EXPECT_EQ(PageCode(), 7);
    // On ground the edge gives nothing.
    putGear(2, 0);
    Step();
    SetOnGround(true);
    // One engine turns, so the event for both engines above 19 % cannot bring the wheel page and
    // hide the result.
    SetEngines(30.0, 0.0);
    putGear(3, 1);
    Step();
    EXPECT_EQ(PageCode(), 7);
}

TEST_F(SdManager, the_flight_control_check_gives_fctl_then_wheel_20_s_later)
{
    SetOnGround(true);
    // One running engine is enough for the later wheel page. The second stays at zero so that the
    // event for both engines cannot be the cause.
    SetEngines(25.0, 0.0);
    s.record->aircraftState.stickOverride = 1;
    Step();
    EXPECT_EQ(PageCode(), 17);
    // The flag is up for a single step and the delay runs on without it: 190 steps are too few,
    // 200 bring the wheel page.
    s.record->aircraftState.stickOverride = 0;
    Step(190); // 19.0 s later
    EXPECT_EQ(PageCode(), 17);
    Step(10);
    EXPECT_EQ(PageCode(), 16);
}

TEST_F(SdManager, no_wheel_page_after_the_check_without_a_running_engine)
{
    SetOnGround(true);
    s.record->aircraftState.stickOverride = 1;
    Step();
    ASSERT_EQ(PageCode(), 17);
    s.record->aircraftState.stickOverride = 0;
    // 25 s, well past the 20 s delay, and with both engines stopped the page remains 17.
    Step(250);
    EXPECT_EQ(PageCode(), 17);
}

TEST_F(SdManager, engine_start_and_take_off_thrust_give_the_engine_page_and_cruise_its_page)
{
    SetOnGround(true);
    s.record->panels.engineStartSwitch3 = 1;
    Step();
    EXPECT_EQ(PageCode(), 6);
    Press(3);
    s.record->autoflight.leftThrustLeverDetent = 5;
    Step();
    EXPECT_EQ(PageCode(), 6);
    // The left lever goes back first, so the next ENGINE page can come from the right lever alone.
    s.record->autoflight.leftThrustLeverDetent = 0;
    Press(3);
    s.record->autoflight.rightThrustLeverDetent = 4;
    Step();
    EXPECT_EQ(PageCode(), 6);
    // In the air the engines-on flag gives nothing.
    SetOnGround(false);
    // Lowered and raised again to give a fresh rise, so that being in the air is what holds the
    // event back.
    s.record->panels.engineStartSwitch3 = 0;
    Press(3);
    s.record->panels.engineStartSwitch3 = 1;
    Step();
    EXPECT_EQ(PageCode(), 7);
    s.record->mcduFms.fmcClimb = 1;
    Step();
    EXPECT_EQ(PageCode(), 20);
}

TEST_F(SdManager, status_comes_once_per_arming_and_never_with_an_empty_list)
{
    // Undoes the constructor's setting that keeps the STATUS event quiet.
    s.record->aircraftState.flapsUpAtRest = 0;
    // Works on the same record as the displays, so an entry added here is seen by the next Step.
    InopSystem list(s.record.get());
    // Disarmed in phase 7 while the DMCs power up (they are listed until they are ready).
    s.record->autoflight.ecamFlightPhase = 7;
    Step(40);
    ASSERT_TRUE(list.IsEmpty());
    s.record->autoflight.ecamFlightPhase = 6;
    Step(5);
    EXPECT_EQ(PageCode(), 20);

    Press(2);
    // The steps with an empty list did not use up the arming, so the first entry brings STATUS at
    // once. After that, key 2 keeps its page although the entry remains.
    list.Add("HYD G", 4711);
    Step();
    EXPECT_EQ(PageCode(), 19);
    Press(2);
    Step(5);
    EXPECT_EQ(PageCode(), 6);
    // One step in phase 7 arms it again.
    s.record->autoflight.ecamFlightPhase = 7;
    Step();
    EXPECT_EQ(PageCode(), 6);
    s.record->autoflight.ecamFlightPhase = 6;
    Step();
    EXPECT_EQ(PageCode(), 19);
}

// ---- The A320 manager ----

TEST_F(SdManager, a320_keys_select_their_page_codes_and_lamps)
{
    a320 = true;
    UseA320();
    Step();
    EXPECT_EQ(PageCode(), 28);
    struct Case
    {
        int key;
        int page;
        int lamp;
    };
    // Page codes follow no rule from the key and differ from the A330 ones: key 2 gives 30, not 6.
    // Key 18 acts as an unknown key here, though the A330 ignores it. The closing key 2 brings
    // page 30 back for the ignored keys below.
    const Case cases[] = {{2, 30, 2},   {3, 29, 3},   {4, 31, 4},   {5, 21, 5},   {6, 23, 6},
                          {7, 22, 7},   {8, 13, 8},   {9, 24, 9},   {10, 25, 10}, {11, 26, 11},
                          {12, 27, 12}, {15, 19, 15}, {18, 28, 99}, {2, 30, 2}};
    for (const Case& c : cases) {
        SetKey(c.key);
        Step();
        EXPECT_EQ(PageCode(), c.page) << c.key;
        EXPECT_EQ(Lamps().lampKey, c.lamp) << c.key;
        EXPECT_EQ(Lamps().keyEcho, c.key) << c.key;
    }
    for (int key : {-1, 0, 1, 14, 16, 17}) {
        SetKey(key);
        Step();
        EXPECT_EQ(PageCode(), 30) << key;
    }
    // The A330 words stay untouched.
    EXPECT_EQ(s.record->mcduFms.sdKeyLamps.lampKey, 0);
}

TEST_F(SdManager, a320_same_key_gives_the_phase_default_as_an_a320_page)
{
    a320 = true;
    UseA320();
    struct Case
    {
        int phase;
        int page;
    };
    // Pages 25, 26, 30 and 28 are the A320 codes for the A330 defaults 15, 16, 6 and 20 of the
    // same phases.
    for (const Case& c : {Case{1, 25}, Case{2, 26}, Case{4, 30}, Case{6, 28}}) {
        s.record->autoflight.ecamFlightPhase = c.phase;
        Press(8);
        ASSERT_EQ(PageCode(), 13);
        Press(8);
        EXPECT_EQ(PageCode(), c.page) << c.phase;
    }
}

TEST_F(SdManager, a320_all_steps_through_the_a320_pages)
{
    a320 = true;
    UseA320();
    Step();
    // ALL is key 13 on the A320. Page 22 comes late, after 27, although its key 7 lies between
    // those of 23 and 13. The last entry shows the wrap from 28.
    const int order[] = {30, 29, 31, 21, 23, 13, 24, 25, 26, 27, 22, 19, 28, 30};
    for (int page : order) {
        Press(13);
        EXPECT_EQ(PageCode(), page);
    }
}

TEST_F(SdManager, a320_automatic_pages_forced_lamp_and_elec_event)
{
    a320 = true;
    UseA320();
    SetOnGround(true);
    Press(2);
    // The APU start flag of the A320 panel gives the A320 APU page.
    s.record->a320Cockpit.a320ApuPanel[0] = 1;
    Step();
    EXPECT_EQ(PageCode(), 13);
    EXPECT_EQ(Lamps().lampKey, 8);
    // A door of the A320 door block.
    s.record->systemDisplay.a320Doors[1 + 2 * 3] = 1;
    Step();
    EXPECT_EQ(PageCode(), 25);
    // Both IDGs off: the ELEC page.
    s.record->a320Cockpit.a320Panel.idgFlags[0] = 0;
    s.record->a320Cockpit.a320Panel.idgFlags[1] = 0;
    Step();
    EXPECT_EQ(PageCode(), 21);
    // Forced: the A320 forced lamp.
    s.record->autoflight.forcedSdPage = 12;
    s.record->autoflight.forcedSdPageActive = 1;
    Step();
    EXPECT_EQ(PageCode(), 26);
    EXPECT_EQ(Lamps().lampKey, 14);
}

TEST_F(SdManager, a320_gross_weight_status_follows_the_weight_computer_and_the_fuel_block)
{
    a320 = true;
    UseA320();
    s.Put3(bussignal::kWeight, 63, 64321.0);
    struct Case
    {
        bool healthy;
        std::uint8_t fuelValid;
        std::int32_t fuelStatus;
        int status;
    };
    // A failed weight computer wins over the fuel block and gives 4. With it healthy, an invalid
    // fuel block or a fuel status other than the good 1 gives 1.
    for (const Case c :
         {Case{false, 1, 1, 4}, Case{true, 0, 1, 1}, Case{true, 1, 2, 1}, Case{true, 1, 1, 0}}) {
        // The weight was put on the bus once, before the loop. Changing the health of unit 63
        // alone hides it and brings it back.
        s.bus3.SetLriStatus(c.healthy ? 1 : 0, 63);
        s.record->systemDisplay.a320FuelValid = c.fuelValid;
        s.record->systemDisplay.a320FuelStatus = c.fuelStatus;
        Step();
        EXPECT_EQ(Permanent().grossWeightStatus, c.status) << c.healthy << int(c.fuelValid) << c.fuelStatus;
        // The fuel block changes the status but not the value, which depends on the computer:
        // 64321 is cut to 64320.
        EXPECT_FLOAT_EQ(Permanent().grossWeight, c.healthy ? 64320.0f : 0.0f);
    }
}

// Manager steps with keys, events and the forced page allocate nothing.
TEST_F(SdManager, manager_steps_allocate_nothing)
{
    SetOnGround(true);
    // Run before counting starts, so anything allocated by the first updates is left out. The
    // switch to the A320 is also made outside the counted part.
    Step(3);
    for (int type : {8, 10}) {
        a320 = type == 10;
        if (a320)
            UseA320();
        AllocationCounter::Start();
        // Covers a selection, a release, ALL, another release, a new key and that key held. The
        // door, stick and forced page steps follow within the same count.
        for (int key : {2, 0, 15, 0, 9, 9}) {
            SetKey(key);
            Step();
        }
        s.record->autoflight.doorFlags[1][0] = 1;
        s.record->aircraftState.stickOverride = 1;
        Step();
        s.record->autoflight.forcedSdPage = 127;
        s.record->autoflight.forcedSdPageActive = 1;
        Step();
        s.record->autoflight.forcedSdPageActive = 0;
        Step();
        EXPECT_EQ(AllocationCounter::Stop(), 0) << type;
    }
}

} // namespace
