// The display management core on a zeroed record: freeze, DMC and display-unit power, DMC
// availability by the selectors, sensor source selection, the selected-heading display, the
// STATUS levels reset and the helpers of the page logic.
#include "BusScript.h"

#include "core/BusSignals.h"
#include "core/InopSystem.h"
#include "core/Units.h"
#include "displays/DisplaySystem.h"
#include "displays/DisplaySystemHsi.h"
#include "displays/DisplaySystemPfd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace busscript;
// Time constants are tested by counting steps of this length, so one second is 60 steps.
constexpr double kStep = 1.0 / 60.0;

// Each test writes inputs into the shared record, runs some steps and reads the results back from
// the record's display outputs or from the getters.
class DisplayCore : public ::testing::Test
{
protected:
    // The inputs are in the record before the display system is built on it, so that the first
    // step already sees switched-on, powered units.
    DisplayCore()
    {
        // As the main dialog leaves them: PFD and ND units of both sides switched on.
        CockpitPanelArea& panels = s.record->panels;
        panels.startupPanelSwitch1 = 1;
        panels.startupPanelSwitch2 = 1;
        panels.startupPanelSwitch3 = 1;
        panels.startupPanelSwitch4 = 1;
        // The main dialog's power-up: buses 0 to 8 powered.
        for (int b = 0; b <= 8; ++b)
            s.record->aircraftState.electricalBuses[b].powered = 1;
        // The display system gets a plain pointer, and the record stays owned by the script
        // object.
        displays = std::make_unique<DisplaySystem>(s.record.get());
    }

    GenericSimSharedMemory& rec() { return *s.record; }
    const DisplayOutputArea& out() { return rec().displayOutputs; }
    // Passes step time only. Tests that depend on the clock write simulatedTime.utc themselves.
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            displays->Update(kStep);
        }
    }
    // Steps until the time has passed (within a step).
    void RunFor(double seconds) { Run(static_cast<int>(seconds / kStep + 0.5)); }

    // Declared before the display system so that it is destroyed after it, and the pointer handed
    // over in the constructor never outlives the record.
    ScriptedRecord s;
    std::unique_ptr<DisplaySystem> displays;
};

// No step is run here, so these values are those of the zeroed record and of the constructor
// alone.
TEST_F(DisplayCore, a_new_record_reads_as_dark_units)
{
    EXPECT_EQ(out().pfd[0].powerBits, 0);
    EXPECT_EQ(out().nd[1].mode, 0);
    EXPECT_EQ(out().sd.pageCode, 0);
    EXPECT_EQ(out().ewd.sourceAvailable, 0);
    EXPECT_EQ(displays->GetAircraftType(), 8);
    EXPECT_FALSE(displays->IsA320());
}

// 200 steps are 3.3 s, longer than the slowest DMC power-up of 2.5 s, so a timer that ran on
// during the freeze would be noticed.
TEST_F(DisplayCore, freeze_changes_nothing)
{
    rec().requests.frozen = 1;
    auto before = std::make_unique<GenericSimSharedMemory>();
    // A byte copy also carries over any padding, which the byte comparison below would otherwise
    // report as a difference.
    std::memcpy(before.get(), s.record.get(), sizeof(GenericSimSharedMemory));
    Run(200);
    EXPECT_EQ(std::memcmp(before.get(), s.record.get(), sizeof(GenericSimSharedMemory)), 0);
    // The counter wraps after 101 values, so 200 counted steps would leave it at 99 and not by
    // chance at 0.
    EXPECT_EQ(displays->GetStepCounter(), 0);
    EXPECT_FALSE(displays->IsDmcReady(2));
}

TEST_F(DisplayCore, units_powered_by_their_switches_and_dmcs_after_their_power_up_times)
{
    Run(1);
    // PFDs and NDs on, E/WD and SD off (their ECAM switches are zero).
    for (const std::uint8_t bits : {out().pfd[0].powerBits, out().pfd[1].powerBits, out().nd[0].powerBits,
                                    out().nd[1].powerBits, out().ewd.powerBits, out().sd.powerBits}) {
        // All six outputs carry the same power word, with one bit for each unit. Four units on
        // give 0x0F.
        EXPECT_EQ(bits, 0x0F);
    }
    EXPECT_EQ(out().pfd[0].sourceAvailable, 0);

    // DMC 3 after 0.6 s: the ECAM units (DMC 3 or 1) first.
    RunFor(0.6);
    // 1 + 36 steps are 0.617 s, just past the 0.6 s. The single step at the start keeps each later
    // check one step beyond its limit as well.
    EXPECT_TRUE(displays->IsDmcReady(2));
    EXPECT_FALSE(displays->IsDmcReady(0));
    // Source availability does not depend on unit power: the E/WD and SD have a source here
    // although their switches are still off.
    EXPECT_EQ(out().ewd.sourceAvailable, 1);
    EXPECT_EQ(out().sd.sourceAvailable, 1);
    EXPECT_EQ(out().pfd[0].sourceAvailable, 0);
    // DMC 1 after 1.3 s: the captain's side.
    RunFor(0.7);
    EXPECT_TRUE(displays->IsDmcReady(0));
    EXPECT_EQ(out().pfd[0].sourceAvailable, 1);
    EXPECT_EQ(out().nd[0].sourceAvailable, 1);
    EXPECT_EQ(out().pfd[1].sourceAvailable, 0);
    // DMC 2 after 2.5 s: the first officer's side.
    RunFor(1.2);
    EXPECT_TRUE(displays->IsDmcReady(1));
    EXPECT_EQ(out().pfd[1].sourceAvailable, 1);
    EXPECT_EQ(out().nd[1].sourceAvailable, 1);

    // The ECAM units switched on.
    rec().panels.ecamControl[7] = 1;
    rec().panels.ecamControl[8] = 1;
    Run(1);
    // The two ECAM units add bits 4 and 5 (0x30) to the 0x0F of the PFDs and NDs.
    EXPECT_EQ(out().pfd[0].powerBits, 0x3F);
}

TEST_F(DisplayCore, each_unit_takes_its_power_from_the_buses_of_its_load)
{
    // The captain's PFD and ND are on AC_ESS, the first officer's on AC 2 (loads 48, 50 and 49, 51).
    for (int b = 0; b <= 8; ++b)
        rec().aircraftState.electricalBuses[b].powered = b == 4 ? 0 : 1;
    Run(1);
    // 0x0A is binary 1010: bits 0 and 2, the captain's units, have gone out with bus 4, and the
    // first officer's bits 1 and 3 stay.
    EXPECT_EQ(out().pfd[0].powerBits, 0x0A);
    // Bus 0 alone powers none of them.
    for (int b = 0; b <= 8; ++b)
        rec().aircraftState.electricalBuses[b].powered = b == 0 ? 1 : 0;
    Run(1);
    EXPECT_EQ(out().pfd[0].powerBits, 0);
}

// A unit failure clears just that unit's power bit, while a DMC failure takes the source from the
// units it feeds.
TEST_F(DisplayCore, a_failed_unit_goes_dark_and_a_failed_dmc_restarts_its_count)
{
    // Long enough for all three DMCs to be ready, so that what is lost afterwards comes from the
    // failures.
    RunFor(3.0);
    rec().systemStatus.unitFailures[0].failed = 1; // captain PFD
    Run(1);
    EXPECT_EQ(out().pfd[0].powerBits, 0x0E);
    rec().systemStatus.unitFailures[6].failed = 1; // DMC 1
    Run(1);
    // Readiness is lost in the same step as the failure, with no delay.
    EXPECT_FALSE(displays->IsDmcReady(0));
    EXPECT_EQ(out().pfd[0].sourceAvailable, 0);
    // The inoperative-systems list names it.
    InopSystem inop(s.record.get());
    EXPECT_FALSE(inop.IsEmpty());
    rec().systemStatus.unitFailures[6].failed = 0;
    // 75 steps are 1.25 s, still short of DMC 1's 1.3 s, and the 6 more below make 1.35 s. The
    // count starts again from zero, so the 3 s run before the failure do not help.
    RunFor(1.25);
    EXPECT_FALSE(displays->IsDmcReady(0));
    RunFor(0.1);
    EXPECT_TRUE(displays->IsDmcReady(0));
    // The entry goes by itself once the DMC is back. The captain's PFD is still failed at this
    // point, so that failure puts nothing on the list.
    EXPECT_TRUE(inop.IsEmpty());
}

TEST_F(DisplayCore, dmc_availability_by_the_selectors)
{
    RunFor(3.0);
    rec().systemStatus.unitFailures[7].failed = 1; // DMC 2 failed: only DMC 1 and 3 ready
    struct Case
    {
        std::uint8_t ecam, captain, firstOfficer;
        std::uint8_t ecamOk, captainOk, firstOfficerOk;
    };
    // The same number means different things to different selectors: 1 leaves the captain and the
    // ECAM without a source but serves the first officer, and 2 leaves both pilots without one.
    for (const Case& c :
         {Case{0, 0, 0, 1, 1, 0}, Case{1, 1, 1, 0, 0, 1}, Case{3, 3, 3, 1, 1, 1}, Case{7, 2, 2, 1, 0, 0}}) {
        rec().panels.ecamDmcSelector = c.ecam;
        rec().panels.captainDmcSelector = c.captain;
        rec().panels.firstOfficerDmcSelector = c.firstOfficer;
        Run(1);
        // The cast makes a failure message print the selector as a number, since a std::uint8_t
        // would be streamed as a character.
        EXPECT_EQ(out().ewd.sourceAvailable, c.ecamOk) << int(c.ecam);
        EXPECT_EQ(out().sd.sourceAvailable, c.ecamOk) << int(c.ecam);
        EXPECT_EQ(out().pfd[0].sourceAvailable, c.captainOk) << int(c.captain);
        EXPECT_EQ(out().nd[0].sourceAvailable, c.captainOk) << int(c.captain);
        EXPECT_EQ(out().pfd[1].sourceAvailable, c.firstOfficerOk) << int(c.firstOfficer);
    }
}

// Sources count from 0, so 2 is the third one. Selector value 7 moves the captain to it and 1 the
// first officer. The other values tried, 0, 3 and 5, leave both sides on their own sources.
TEST_F(DisplayCore, source_selectors_put_either_side_on_the_third_sources)
{
    struct Case
    {
        std::int32_t attitude, airData;
        int captainIrs, captainAdc, firstOfficerIrs, firstOfficerAdc;
    };
    // The third case sets the two selectors opposite ways, which shows that attitude and air data
    // are switched independently.
    for (const Case& c : {Case{0, 0, 0, 0, 1, 1}, Case{7, 0, 2, 0, 1, 1}, Case{1, 7, 0, 2, 2, 1},
                          Case{1, 1, 0, 0, 2, 2}, Case{3, 5, 0, 0, 1, 1}}) {
        rec().panels.attitudeHeadingSourceSelector = c.attitude;
        rec().panels.airDataSourceSelector = c.airData;
        Run(1);
        EXPECT_EQ(displays->GetPfd(0)->GetIrsSource(), c.captainIrs);
        EXPECT_EQ(displays->GetPfd(0)->GetAirDataSource(), c.captainAdc);
        EXPECT_EQ(displays->GetPfd(1)->GetIrsSource(), c.firstOfficerIrs);
        EXPECT_EQ(displays->GetPfd(1)->GetAirDataSource(), c.firstOfficerAdc);
        EXPECT_EQ(displays->GetNd(0)->GetIrsSource(), c.captainIrs);
        EXPECT_EQ(displays->GetNd(1)->GetAirDataSource(), c.firstOfficerAdc);
    }
}

TEST_F(DisplayCore, the_captain_pfd_follows_irs3_when_switched)
{
    // The two pitches differ so that the displayed value tells which IRS it came from.
    s.PutIrs(kIrs1, 2.0, 0.0, 90.0);
    s.PutIrs(kIrs3, 7.0, 0.0, 90.0);
    Run(1);
    EXPECT_FLOAT_EQ(out().pfd[0].pitchDeg, 2.0f);
    rec().panels.attitudeHeadingSourceSelector = 7;
    Run(1);
    EXPECT_FLOAT_EQ(out().pfd[0].pitchDeg, 7.0f);
}

TEST_F(DisplayCore, selected_heading_shown_for_45_s_after_a_change_in_heading_mode)
{
    // The heading-managed lamp on, so that only the 45 s display shows the selected heading.
    rec().panels.fcuLamps.headingManaged = 1;
    AutoflightInterfaceArea& af = rec().autoflight;
    rec().simulatedTime.utc = 1000;
    af.fcuSelectedHeading = 120.0; // lateral mode flag clear: no display
    Run(1);
    EXPECT_EQ(out().pfd[0].showSelectedHeading, 0);
    af.navEngaged = 1;
    // The first step has already taken in 120, so engaging the mode is not mistaken for a new
    // selection.
    Run(1); // no change in this step
    EXPECT_EQ(out().pfd[0].showSelectedHeading, 0);
    af.fcuSelectedHeading = 130.0;
    Run(1);
    EXPECT_EQ(out().pfd[0].showSelectedHeading, 1);
    EXPECT_EQ(out().pfd[1].showSelectedHeading, 1);
    EXPECT_TRUE(displays->GetNd(1)->GetShowSelectedHeading());
    // The period is measured on the UTC of the record, not on step time: 1044 is 44 s after the
    // change and still shows, 1045 is the full 45 s and does not.
    rec().simulatedTime.utc = 1044;
    Run(1);
    EXPECT_EQ(out().pfd[0].showSelectedHeading, 1);
    rec().simulatedTime.utc = 1045;
    Run(1);
    EXPECT_EQ(out().pfd[0].showSelectedHeading, 0);
}

TEST_F(DisplayCore, status_levels_reset_once_per_arrival_on_ground_with_engines_stopped)
{
    InopSystem inop(s.record.get());
    InoperativeSystemsList& list = rec().systemStatus.inoperativeSystems;
    AircraftStateArea& state = rec().aircraftState;
    // The aircraft is on the ground but engine 1 runs, so the condition for the reset is not yet
    // met.
    state.onGround = state.weightOnWheels1 = state.weightOnWheels2 = 1;
    state.engine1Running = 1;
    RunFor(3.0); // past the DMC power-up, whose list entries reset the levels when they go
    inop.AddWithLevels("TEST", 99, 3, 3, 3);
    Run(5);
    EXPECT_EQ(list.levelWord1, 3);
    // Engine 2 was never started in the zeroed record, so stopping engine 1 completes the
    // condition, and the levels fall from 3 to 1 in the next step.
    state.engine1Running = 0;
    Run(1);
    EXPECT_EQ(list.levelWord1, 1);
    EXPECT_EQ(list.levelWord3, 1);
    inop.AddWithLevels("TEST2", 98, 2, 2, 2);
    Run(50);
    EXPECT_EQ(list.levelWord1, 2); // not every step
    EXPECT_TRUE(displays->IsOnGround());
}

TEST_F(DisplayCore, weight_factor_and_step_counter)
{
    Run(1);
    // With the kilogram option at zero the factor converts to pounds.
    EXPECT_EQ(displays->GetWeightFactor(), static_cast<float>(Units::kPoundsPerKilogramLegacy));
    rec().options.weightsInKilograms = 1;
    Run(1);
    EXPECT_EQ(displays->GetWeightFactor(), 1.0f);
    // Two steps have run already, so 99 more make 101 and bring the counter back to 0.
    Run(99);
    EXPECT_EQ(displays->GetStepCounter(), 0); // 101 values, 0..100
    Run(1);
    EXPECT_EQ(displays->GetStepCounter(), 1);
}

TEST_F(DisplayCore, a320_types_switch_the_panel_blocks)
{
    displays->SetAircraftType(13);
    EXPECT_TRUE(displays->IsA320());
    // The type set on the display system must reach its pages too.
    EXPECT_TRUE(displays->GetPfd(0)->IsA320());
    rec().a320Cockpit.captainDisplaySwitching = 0;
    Run(1);
    // The startup switches from the fixture are still on and would give 0x0F for type 8, so an
    // A320 type does not use them.
    EXPECT_EQ(out().pfd[0].powerBits, 0); // the A320 switching blocks are all off
    displays->SetAircraftType(8);
    EXPECT_FALSE(displays->IsA320());
}

TEST(DisplayHelpers, colour_limits_and_gauge_types)
{
    // The outer limit comes first, then the inner one, then the value. Both are exclusive: exactly
    // 100.0 is still colour 2 and exactly 90.0 still 0.
    EXPECT_EQ(DisplaySystem::ColourAbove(100.0, 90.0, 100.1), 3);
    EXPECT_EQ(DisplaySystem::ColourAbove(100.0, 90.0, 100.0), 2);
    EXPECT_EQ(DisplaySystem::ColourAbove(100.0, 90.0, 90.0), 0);
    EXPECT_EQ(DisplaySystem::ColourBelow(10.0, 20.0, 9.9), 3);
    EXPECT_EQ(DisplaySystem::ColourBelow(10.0, 20.0, 10.0), 2);
    EXPECT_EQ(DisplaySystem::ColourBelow(10.0, 20.0, 20.0), 0);
    // Indexed by gauge type. Types 0, 4 and 6 share index 4.
    const int expected[] = {4, 0, 1, 3, 4, 2, 4};
    for (int type = 0; type <= 6; ++type) {
        EXPECT_EQ(DisplaySystem::GaugeTypeIndex(type), expected[type]) << type;
    }
}

TEST(DisplayHelpers, bus_reads)
{
    ScriptedRecord s;
    BusValue value{};
    DisplaySystem::ReadBusValue(bussignal::kVcas, value, &s.bus1);
    // The value starts with invalid at 0, so the 1 shows that the read itself marked the missing
    // signal.
    EXPECT_EQ(value.invalid, 1);
    s.Put1(bussignal::kVcas, kAdc1, 120.5);
    DisplaySystem::ReadBusValue(bussignal::kVcas, value, &s.bus1);
    EXPECT_EQ(value.invalid, 0);
    EXPECT_FLOAT_EQ(value.value, 120.5f);

    BusSignalRequest request{44, 0.0, 0, 1, kAdc1, &s.bus1};
    // 0 means the signal was read and 1 that it was not, the reverse of a success flag.
    EXPECT_EQ(DisplaySystem::ReadBusSignal(request), 0);
    EXPECT_DOUBLE_EQ(request.doubleValue, 120.5);
    request.sourceLri = kAdc2; // not healthy
    EXPECT_EQ(DisplaySystem::ReadBusSignal(request), 1);
}

} // namespace
