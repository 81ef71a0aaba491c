/*
 * Runs the complete hydraulic model against a simulated aircraft record: tests write switches,
 * engine, bus and door data into the record, step the model at 60 Hz and read back statuses,
 * lamps, the inoperative list and the debug page. The three circuits are also read directly
 * through GetCircuit where the record shows too little. Timers and pressures live inside the
 * model, so the order of writes and steps matters, and a test that needs a clean start has to
 * replace both model and record.
 */
#include "systems/KWP0001_02_HydraulicSystem.h"

#include "SensorTestRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr double kDt = 1.0 / 60.0;
// These index the status arrays of the record as well as GetCircuit; blue comes before yellow.
constexpr int kGreen = 0, kBlue = 1, kYellow = 2;
// Identifiers under which whole systems appear in the inoperative list; the line below holds those
// of single engine pumps.
constexpr int kGreenHyd = 735421, kYellowHyd = 735231, kBlueHyd = 724231;
constexpr int kHydGE1 = 73522, kHydGE2 = 323242, kHydYE2 = 946433, kHydBE1 = 56856965;

class HydraulicSystemTest : public ::testing::Test, protected SensorTestRecord
{
protected:
    // The record belongs to the base class and the model only gets a pointer to it. Members of the
    // derived class are destroyed first, so the model is gone before its record.
    std::unique_ptr<KWP0001_02_HydraulicSystem> model;

    void Build() { model = std::make_unique<KWP0001_02_HydraulicSystem>(record.get()); }
    // A new model on a fresh record; the old model goes first.
    void Rebuild()
    {
        // Assigning the fresh record releases the old one, to which the model still points, so the
        // model has to be destroyed before that.
        model.reset();
        SensorTestRecord fresh;
        record = std::move(fresh.record);
        Build();
    }

    // Looks the record up at each call, so it stays valid after Rebuild. A reference kept from
    // before a Rebuild would dangle.
    AircraftStateArea& A() { return R().aircraftState; }
    std::uint8_t* Switches() { return R().panels.presetSwitches; }
    std::uint8_t* Lamps() { return R().mcduFms.hydPanelLamps; }
    const HydSystemStatus& Status(int system) { return A().hydSystemStatus[system]; }
    const HydPumpLowPressure& PumpLow(int position) { return A().hydPumpLowPressure[position]; }

    void Step(int steps = 1)
    {
        for (int n = 0; n < steps; ++n)
            model->Step(kDt);
    }
    // Rounds instead of truncating, because a quotient such as 9.9 / (1 / 60) may fall just under
    // 594 and would lose a step.
    static int Steps(double seconds) { return static_cast<int>(std::lround(seconds / kDt)); }

    // Steps until the condition holds, at most the cap; the number of steps taken.
    template <typename Condition> int StepUntil(Condition condition, int cap)
    {
        // The condition is tested before the first step, so 0 means it already held. A result
        // equal to the cap counts as a failure, which is why callers assert that the number is
        // below it.
        int n = 0;
        while (!condition() && n < cap) {
            Step();
            ++n;
        }
        return n;
    }
};

TEST_F(HydraulicSystemTest, construction_clears_the_lamps_and_writes_its_identity_only)
{
    // The lamps are set to 1 and two outputs to odd values before the model exists, so the checks
    // can tell what the constructor clears from what it leaves alone.
    std::memset(Lamps(), 1, 20);
    A().hydSystemOutputs[kBlue].pressure = 123.0;
    A().hydSystemStatus[kYellow].pressureNormal = 1;
    Build();
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(Lamps()[n], 0) << n;
    const IdentitySlot& slot = R().identities.slots[14];
    EXPECT_STREQ(slot.name, "KWP0001_02_HydraulicSystem");
    EXPECT_STREQ(slot.version, "Full Version");
    EXPECT_STREQ(slot.description, "1.1");
    EXPECT_DOUBLE_EQ(A().hydSystemOutputs[kBlue].pressure, 123.0);
    EXPECT_EQ(A().hydSystemStatus[kYellow].pressureNormal, 1);
    EXPECT_DOUBLE_EQ(model->GetCircuit(kGreen).GetReservoirLevel(), 0.0);
}

TEST_F(HydraulicSystemTest, a_frozen_step_writes_nothing)
{
    Build();
    PowerBuses(true);
    // Marker values that the model would not produce: if they survive ten steps, nothing was
    // written.
    A().hydSystemOutputs[kGreen].fluidTemperature = -99.0;
    A().hydSystemStatus[kGreen].reservoirLevelCopy = -99.0;
    R().requests.frozen = 1;
    Step(10);
    EXPECT_DOUBLE_EQ(A().hydSystemOutputs[kGreen].fluidTemperature, -99.0);
    EXPECT_DOUBLE_EQ(A().hydSystemStatus[kGreen].reservoirLevelCopy, -99.0);
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(Lamps()[n], 0) << n;
    EXPECT_DOUBLE_EQ(model->GetCircuit(kGreen).GetReservoirLevel(), 0.0);

    R().requests.frozen = 0;
    // A single step after the freeze replaces the markers and fills the reservoir above 50, so the
    // model had only been held, not disabled.
    Step();
    EXPECT_NE(A().hydSystemOutputs[kGreen].fluidTemperature, -99.0);
    EXPECT_GT(A().hydSystemStatus[kGreen].reservoirLevelCopy, 50.0);
    EXPECT_EQ(Lamps()[2 * 7 + 1], 1); // green electric pump switched off, DC 1 powered
}

TEST_F(HydraulicSystemTest, an_engine_pump_shows_low_pressure_after_10_s_and_a_good_step_restarts_the_delay)
{
    Build();
    A().engine1Running = 1;
    Step(); // switch off: the delay is armed
    EXPECT_EQ(PumpLow(0).lowPressure, 0);
    EXPECT_EQ(PumpLow(0).pumpSwitch, 0);

    Switches()[3] = 1; // green engine 1 pump on, engine running, pump not driven
    // 594 steps, just short of the 10 s delay.
    Step(Steps(9.9));
    EXPECT_EQ(PumpLow(0).lowPressure, 0);
    EXPECT_EQ(PumpLow(0).pumpSwitch, 1);

    // The engine drives the pump until it gives 50 bar: that one step restarts the delay.
    A().engine1N1Above19 = 1;
    // Drives the pump just long enough for one step at 50 bar or more. Reaching it must take under
    // 0.2 s, or the time spent below 50 bar could itself run out the delay.
    const int building = StepUntil([&] { return model->GetCircuit(kGreen).GetPumpAPressure() >= 50.0; }, 600);
    ASSERT_LT(building, 600);
    EXPECT_LT(building, Steps(0.2)); // the steps below 50 bar count on
    EXPECT_EQ(PumpLow(0).lowPressure, 0);
    A().engine1N1Above19 = 0;

    // Had the good step not restarted the delay, the warning would come within the first 0.1 s
    // here. Instead it stays off for 9.9 s and appears within the next 0.2 s.
    Step(Steps(9.9));
    EXPECT_EQ(PumpLow(0).lowPressure, 0);
    Step(Steps(0.2));
    EXPECT_EQ(PumpLow(0).lowPressure, 1);
    EXPECT_EQ(PumpLow(0).pumpSwitch, 1);

    // The other positions: their switches are off.
    for (int p : {1, 2, 3})
        EXPECT_EQ(PumpLow(p).lowPressure, 0) << p;
}

TEST_F(HydraulicSystemTest, systems_without_pressure_are_listed_inoperative_only_with_their_engines_running)
{
    Build();
    Step(60);
    for (int id : {kGreenHyd, kYellowHyd, kBlueHyd})
        EXPECT_FALSE(Listed(id)) << id; // both engines stopped

    // Engine 2 alone is enough to list green and yellow. Blue needs engine 1, which the next part
    // starts.
    A().engine2Running = 1;
    Step();
    EXPECT_TRUE(Listed(kGreenHyd));
    EXPECT_TRUE(Listed(kYellowHyd));
    EXPECT_FALSE(Listed(kBlueHyd));

    A().engine1Running = 1;
    Step();
    for (int id : {kGreenHyd, kYellowHyd, kBlueHyd})
        EXPECT_TRUE(Listed(id)) << id;
    const InoperativeSystemsList& list = R().systemStatus.inoperativeSystems;
    EXPECT_EQ(list.levelWord1, 1);
    EXPECT_EQ(list.levelWord2, 9);
    EXPECT_EQ(list.levelWord3, 3);

    // Stopping the engines removes the entries within one step, although the pressures are still
    // missing.
    A().engine1Running = 0;
    A().engine2Running = 0;
    Step();
    for (int id : {kGreenHyd, kYellowHyd, kBlueHyd})
        EXPECT_FALSE(Listed(id)) << id;
}

TEST_F(HydraulicSystemTest, a_low_engine_pump_is_listed_only_while_its_system_is_not)
{
    Build();
    A().engine1Running = 1;
    A().engine2Running = 1;
    // A step with the switches still off arms the low-pressure delay before the pumps are
    // selected.
    Step();
    // Green engine 2 pump gives the pressure; green engine 1 pump is on but not driven.
    A().engine2N1Above19 = 1;
    Switches()[5] = 1;
    Switches()[3] = 1;
    // 11 s outlast the 10 s delay of the undriven pump, while the engine 2 pump keeps green at
    // normal pressure.
    Step(Steps(11.0));
    EXPECT_EQ(Status(kGreen).pressureNormal, 1);
    EXPECT_FALSE(Listed(kGreenHyd));
    EXPECT_TRUE(Listed(kHydGE1));
    EXPECT_FALSE(Listed(kHydGE2));
    for (int id : {kHydYE2, kHydBE1})
        EXPECT_FALSE(Listed(id)) << id; // their switches are off

    // Green engine 2 pump lost: the system entry replaces the pump entries.
    A().engine2N1Above19 = 0;
    // The pressure bleeds down slowly, hence the cap of 300 s. By then both green pumps are low,
    // yet their entries must give way to the system entry.
    const int decay = StepUntil([&] { return Status(kGreen).pressureNormal == 0; }, Steps(300.0));
    ASSERT_LT(decay, Steps(300.0));
    // The list is checked one step after the pressure status has changed.
    Step();
    EXPECT_TRUE(Listed(kGreenHyd));
    EXPECT_FALSE(Listed(kHydGE1));
    EXPECT_FALSE(Listed(kHydGE2));
}

TEST_F(HydraulicSystemTest, the_green_automatic_electric_pump_runs_25_s_at_most_each_time_its_conditions_hold)
{
    Build();
    PowerBuses(true);
    A().engine1Running = 1;
    Switches()[3] = 1; // green engine 1 pump on and not driven: low pressure after 10 s
    Switches()[7] = 1; // green electric pump selected
    // Everything but the flight conditions is now met: bus power, pump selected and the engine
    // pump's low-pressure warning.
    Step(Steps(10.5));
    ASSERT_EQ(PumpLow(0).lowPressure, 1);
    EXPECT_EQ(Status(kGreen).elecPumpPowered, 1);
    EXPECT_EQ(Status(kGreen).elecPumpRunning, 0); // gear lever down

    R().panels.gearLeverUp = 1;
    // True airspeed is in metres per second: 60 m/s is about 117 kt, above the 100 kt limit, while
    // the 50 m/s used later is about 97 kt.
    A().trueAirspeed = 60.0;
    int running = 0;
    // The conditions hold for the whole 40 s, so a count near 1500 steps shows that the 25 s limit
    // stopped the pump and not a lost condition.
    for (int n = 0; n < Steps(40.0); ++n) {
        Step();
        running += Status(kGreen).elecPumpRunning;
        EXPECT_EQ(Lamps()[1], Status(kGreen).elecPumpRunning);
    }
    EXPECT_NEAR(running, Steps(25.0), 2);
    EXPECT_EQ(Status(kGreen).elecPumpRunning, 0);

    // Once the conditions drop (below 100 kt), they run it again when they return.
    A().trueAirspeed = 50.0;
    Step();
    EXPECT_EQ(Status(kGreen).elecPumpRunning, 0);
    A().trueAirspeed = 60.0;
    // Dropping the conditions for one step has reset the time limit, so the pump starts again
    // within two steps.
    Step(2);
    EXPECT_EQ(Status(kGreen).elecPumpRunning, 1);

    // Unpowered, it does not run.
    PowerBuses(false, 2, 2);
    Step();
    EXPECT_EQ(Status(kGreen).elecPumpPowered, 0);
    EXPECT_EQ(Status(kGreen).elecPumpRunning, 0);
}

TEST_F(HydraulicSystemTest, a_door_movement_on_the_ground_runs_the_yellow_electric_pump_for_20_s)
{
    Build();
    PowerBuses(true);
    A().gearOnGroundPowered[1] = 1;
    A().gearOnGroundPowered[2] = 1;
    Switches()[4] = 1; // yellow engine pump on, no low pressure with engine 2 stopped
    Switches()[8] = 1; // yellow electric pump selected
    Step(60);
    EXPECT_EQ(Status(kYellow).elecPumpRunning, 0);

    // It is the change of the door flag that starts the pump. The flag then stays at 1 for 30 s,
    // yet the pump runs for 20 s only, 1200 steps.
    R().autoflight.doorFlags[7][0] = 1;
    int running = 0;
    for (int n = 0; n < Steps(30.0); ++n) {
        Step();
        running += Status(kYellow).elecPumpRunning;
    }
    EXPECT_NEAR(running, Steps(20.0), 2);
    EXPECT_GT(model->GetCircuit(kYellow).GetIndicatedPressure(), 100.0);

    // Not while the green electric pump runs (here on its automatic switch, engine pumps weak).
    Switches()[0] = 1;
    Switches()[7] = 1;
    Step();
    // A precondition of the rest: with green not running, the next door movement would rightly
    // start yellow.
    ASSERT_EQ(Status(kGreen).elecPumpRunning, 1);
    // Closing is a movement too and would start the pump if green were off.
    R().autoflight.doorFlags[7][0] = 0;
    running = 0;
    for (int n = 0; n < Steps(5.0); ++n) {
        Step();
        running += Status(kYellow).elecPumpRunning;
    }
    EXPECT_EQ(running, 0);
}

TEST_F(HydraulicSystemTest, a_door_movement_in_flight_or_with_yellow_low_pressure_runs_nothing)
{
    struct Case
    {
        bool onGround, engine2Running;
    } cases[] = {{false, false}, {true, true}};
    // Each case breaks one of the conditions met in the test above: the first has the aircraft off
    // the ground, the second a low-pressure warning on the yellow engine pump. Rebuild keeps the
    // timers of one case out of the next.
    for (const Case& c : cases) {
        Rebuild();
        PowerBuses(true);
        A().gearOnGroundPowered[1] = c.onGround;
        A().gearOnGroundPowered[2] = c.onGround;
        A().engine2Running = c.engine2Running; // the yellow engine pump shows low pressure
        Switches()[4] = 1;
        Switches()[8] = 1;
        // Long enough for the 10 s low-pressure delay to run out before the door moves.
        Step(Steps(11.0));
        R().autoflight.doorFlags[7][0] = 1;
        int running = 0;
        for (int n = 0; n < Steps(5.0); ++n) {
            Step();
            running += Status(kYellow).elecPumpRunning;
        }
        EXPECT_EQ(running, 0) << c.onGround << c.engine2Running;
    }
}

TEST_F(HydraulicSystemTest, an_empty_green_reservoir_stops_both_green_engine_pumps)
{
    Build();
    A().engine1N1Above19 = 1;
    A().engine2N1Above19 = 1;
    for (int s : {3, 5, 6})
        Switches()[s] = 1;
    // Before the first step the reservoir level is 0.
    Step();
    EXPECT_DOUBLE_EQ(model->GetCircuit(kGreen).GetPumpPressure(0), 0.0);
    EXPECT_DOUBLE_EQ(model->GetCircuit(kGreen).GetPumpPressure(1), 0.0);
    EXPECT_GT(model->GetCircuit(kBlue).GetPumpAPressure(), 0.0);
    ASSERT_GT(model->GetCircuit(kGreen).GetReservoirLevel(), 1.0);
    Step();
    EXPECT_GT(model->GetCircuit(kGreen).GetPumpPressure(0), 0.0);
    EXPECT_GT(model->GetCircuit(kGreen).GetPumpPressure(1), 0.0);

    // A fire handle stops its engine's pumps.
    R().panels.engineFirePanel[4] = 1;
    Step();
    EXPECT_DOUBLE_EQ(model->GetCircuit(kGreen).GetPumpPressure(0), 0.0);
    EXPECT_GT(model->GetCircuit(kGreen).GetPumpPressure(1), 0.0);
    EXPECT_DOUBLE_EQ(model->GetCircuit(kBlue).GetPumpAPressure(), 0.0);
    EXPECT_EQ(Status(kGreen).fireValveOpen, 0);
    EXPECT_EQ(Status(kYellow).fireValveOpen, 1);
}

TEST_F(HydraulicSystemTest, pump_malfunctions_stop_their_pumps_and_overheat_malfunctions_raise_the_heat)
{
    struct Case
    {
        int malfunction, system, pump;
    } cases[] = {{7, kGreen, 0}, {8, kGreen, 1}, {9, kYellow, 0}, {10, kBlue, 0}};
    for (const Case& c : cases) {
        Rebuild();
        A().engine1N1Above19 = 1;
        A().engine2N1Above19 = 1;
        for (int s : {3, 4, 5, 6})
            Switches()[s] = 1;
        R().systemStatus.malfunctions[c.malfunction].active = 1;
        Step(60);
        for (int system : {kGreen, kBlue, kYellow})
            for (int pump : {0, 1}) {
                const double pressure = model->GetCircuit(system).GetPumpPressure(pump);
                // Besides the pump under test, pump 1 of blue and yellow is expected at 0 in every
                // case; only green has a second engine pump.
                const bool stopped =
                    (system == c.system && pump == c.pump) || (system != kGreen && pump == 1);
                EXPECT_EQ(pressure == 0.0, stopped) << c.malfunction << " " << system << " " << pump;
            }
    }

    // Blue running again and normal for over a second.
    R().systemStatus.malfunctions[10].active = 0;
    Step(Steps(5.0));
    const double greenHeat = model->GetCircuit(kGreen).GetHeat();
    const double yellowHeat = model->GetCircuit(kYellow).GetHeat();
    R().systemStatus.malfunctions[12].active = 1; // blue overheat
    const double blueHeat = model->GetCircuit(kBlue).GetHeat();
    Step(Steps(10.0));
    // Heat rises at 2 per second, so 10 s add 20. Green and yellow must stay where they were, so
    // the malfunction reaches its own circuit only.
    EXPECT_NEAR(model->GetCircuit(kBlue).GetHeat() - blueHeat, 20.0, 0.5);
    EXPECT_NEAR(model->GetCircuit(kGreen).GetHeat(), greenHeat, 0.5);
    EXPECT_NEAR(model->GetCircuit(kYellow).GetHeat(), yellowHeat, 0.5);
}

TEST_F(HydraulicSystemTest, the_yellow_demand_counts_opposite_surface_movements_that_green_and_blue_cancel)
{
    // Both runs start from a new model and differ in the surface movement alone, so any pressure
    // difference between them comes from the demand.
    auto run = [this](bool moving) {
        Rebuild();
        A().engine1N1Above19 = 1;
        A().engine2N1Above19 = 1;
        for (int s : {3, 4, 6})
            Switches()[s] = 1;
        Step(120);
        for (int n = 0; n < 60; ++n) {
            // Elevator and aileron move by the same amount in opposite directions each step, so
            // their sum stays 0 while each one still travels 2.95 in total.
            const double angle = moving ? 0.05 * n : 0.0;
            A().elevatorPosition = angle;
            A().aileronPosition = -angle;
            Step();
        }
        return std::array<double, 3>{model->GetCircuit(kGreen).GetPressure(),
                                     model->GetCircuit(kBlue).GetPressure(),
                                     model->GetCircuit(kYellow).GetPressure()};
    };
    const auto still = run(false);
    const auto moving = run(true);
    // Exact equality is meant: the opposite movements must cancel completely in the green and blue
    // demand, while yellow has to end at least 0.1 bar lower.
    EXPECT_DOUBLE_EQ(moving[kGreen], still[kGreen]);
    EXPECT_DOUBLE_EQ(moving[kBlue], still[kBlue]);
    EXPECT_LT(moving[kYellow], still[kYellow] - 0.1);
}

TEST_F(HydraulicSystemTest, panel_lamps_need_dc_1_and_show_switches_off_and_faults)
{
    Build();
    R().annunciatorLightTest = 1;
    Step();
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(Lamps()[n], 0) << n; // DC 1 unpowered, even in light test
    EXPECT_FALSE(model->GetLightTestLamp());

    // Powers one bus only, which proves that DC 1 alone is enough for the lamps.
    PowerBuses(true, 2, 2);
    Step();
    EXPECT_TRUE(model->GetLightTestLamp());
    // The first officer's EFIS block holds the byte where the light test lamp would go.
    EXPECT_EQ(R().panels.efisControls[1].switch1Vor, 0);
    // Each switch has a pair of lamps: 2 s for the fault and 2 s + 1 for switched off, so switch 7
    // uses lamps 14 and 15. Switches 3 to 6 belong to engine pumps, 7 to 9 to electric ones.
    for (int s = 3; s <= 9; ++s) {
        EXPECT_EQ(Lamps()[2 * s + 1], 1) << s;          // switched off
        EXPECT_EQ(Lamps()[2 * s], s >= 7 ? 1 : 0) << s; // the reservoirs are not pressurised
    }

    // Air in the reservoirs and the switches on: the electric pump lamps go dark; with both
    // engines running the engine pumps show their low pressure after 10 s.
    A().bleedLeftManifoldPressure = 60000.0;
    for (int s = 3; s <= 9; ++s)
        Switches()[s] = 1;
    A().engine1Running = 1;
    A().engine2Running = 1;
    Step(Steps(10.5));
    for (int s = 3; s <= 9; ++s) {
        EXPECT_EQ(Lamps()[2 * s + 1], 0) << s;
        // The fault lamps have changed sides: now the engine pumps are lit, switched on but not
        // driven, and the electric pumps are dark.
        EXPECT_EQ(Lamps()[2 * s], s <= 6 ? 1 : 0) << s;
    }
    for (int n : {0, 2, 4})
        EXPECT_EQ(Lamps()[n], 0) << n; // never written
}

TEST_F(HydraulicSystemTest, the_debug_page_shows_pressures_temperatures_and_the_sub_page_title)
{
    Build();
    R().options.dataScreenPage = 14;
    R().options.dataScreenSubPage = 2;
    Step();
    EXPECT_STREQ(R().options.dataScreenLines[0], "   HYD SYSTEM ");
    EXPECT_STREQ(R().options.dataScreenLines[1], "        G    B      Y ");
    EXPECT_EQ(std::string(R().options.dataScreenLines[2]).substr(0, 4), "P   ");
    char expected[32];
    // Built after the step from the same circuits, in the green, blue, yellow order of the heading
    // line.
    std::snprintf(
        expected, sizeof expected, "T   %5.1f %5.1f %5.1f", model->GetCircuit(kGreen).GetFluidTemperature(),
        model->GetCircuit(kBlue).GetFluidTemperature(), model->GetCircuit(kYellow).GetFluidTemperature());
    EXPECT_STREQ(R().options.dataScreenLines[3], expected);
    // The page keeps 23 characters a line.
    EXPECT_STREQ(R().options.dataScreenLines[4], "Yellow Hydraulic System");

    // A sub-page beyond the range is set back to 0, and the title line is left as it was in that
    // step.
    R().options.dataScreenSubPage = 11;
    std::strcpy(R().options.dataScreenLines[4], "kept");
    Step();
    EXPECT_EQ(R().options.dataScreenSubPage, 0);
    EXPECT_STREQ(R().options.dataScreenLines[4], "kept");

    // On a page other than 14 the model must leave the shared lines alone, since they may hold
    // another system's text.
    R().options.dataScreenPage = 13;
    std::strcpy(R().options.dataScreenLines[0], "other");
    Step();
    EXPECT_STREQ(R().options.dataScreenLines[0], "other");
}

TEST(HydraulicSystemWithoutRecordTest, a_model_without_a_record_is_inert)
{
    // With no record Step returns without running the circuits: even the thermal term, which would
    // show a fraction of a bar, is absent from the reading.
    KWP0001_02_HydraulicSystem model(nullptr);
    model.Step(kDt);
    EXPECT_DOUBLE_EQ(model.GetCircuit(kGreen).GetIndicatedPressure(), 0.0);
}

} // namespace
