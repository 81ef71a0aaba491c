/*
 * Checks how the lights unit turns the panel's switch bytes and the power of one bus into the
 * light-test flag and two lamp outputs. Each case writes switches and buses into the shared
 * record, makes a single Step and reads the results from the same record. The flag follows the
 * switch alone, whereas both outputs also need the panel's bus.
 */
#include "systems/KWP0001_02_Lights.h"
#include "systems/tests/SensorTestRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDt = 1.0 / 60.0;

struct LightsTest : ::testing::Test, SensorTestRecord
{
    LightsTest() { lights = std::make_unique<KWP0001_02_Lights>(record.get()); }
    std::uint8_t* Switches() { return R().panels.elecPanel.switches; }
    std::unique_ptr<KWP0001_02_Lights> lights;
};

TEST_F(LightsTest, light_test_follows_the_switch_and_the_lamps_need_bus_2)
{
    struct Case
    {
        bool test, other, switch1, bus2;
        int lightTest, lamp, output1;
    };
    // The rows share one unit and one record, so the last row also proves that the flag falls back
    // to 0 after a row that had set it.
    const Case cases[] = {
        {true, false, false, true, 1, 1, 0},  // TEST
        {true, true, false, true, 0, 0, 0},   // both switch bytes: no light test
        {false, false, true, true, 0, 0, 1},  // light switch 1
        {false, true, false, true, 0, 0, 0},  // the other position alone
        {true, false, true, false, 1, 0, 0},  // no panel power: the test still follows, both lights dark
        {false, false, false, true, 0, 0, 0}, // released
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.test << c.other << c.switch1 << c.bus2);
        Switches()[CockpitPanelArea::kLightTestSwitchTest] = c.test;
        Switches()[CockpitPanelArea::kLightTestSwitchOther] = c.other;
        Switches()[CockpitPanelArea::kLightSwitch1] = c.switch1;
        // Clears every bus first; the line below then decides alone whether the panel has power.
        // The other order would wipe its setting.
        PowerBuses(false);
        R().aircraftState.electricalBuses[KWP0001_02_Lights::kPanelBus].powered = c.bus2;
        lights->Step(kDt);
        EXPECT_EQ(R().annunciatorLightTest, c.lightTest);
        EXPECT_EQ(R().mcduFms.lights.lightTestLamp, c.lamp);
        EXPECT_EQ(R().mcduFms.lights.lightOutput1, c.output1);
    }
}

TEST_F(LightsTest, only_bus_2_powers_the_panel)
{
    PowerBuses(true);
    // The reverse of the table above: all other buses are live and must not stand in for this one.
    R().aircraftState.electricalBuses[KWP0001_02_Lights::kPanelBus].powered = 0;
    Switches()[CockpitPanelArea::kLightSwitch1] = 1;
    lights->Step(kDt);
    EXPECT_EQ(R().mcduFms.lights.lightOutput1, 0);
}

TEST_F(LightsTest, writes_nothing_while_frozen)
{
    PowerBuses(true);
    Switches()[CockpitPanelArea::kLightTestSwitchTest] = 1;
    R().requests.frozen = 1;
    lights->Step(kDt);
    EXPECT_EQ(R().annunciatorLightTest, 0);
    // The switch has not moved since the frozen step, so the test position takes effect by its
    // level and needs no new edge.
    R().requests.frozen = 0;
    lights->Step(kDt);
    EXPECT_EQ(R().annunciatorLightTest, 1);
}

} // namespace
