// The standby instruments logic on a zeroed record: the attitude limits, the reset and the 20 s
// hold after a power loss, the drift and its stops, and the ADC 3 altitude and airspeed.
#include "core/BusSignals.h"
#include "displays/DisplaySystem.h"
#include "displays/tests/BusScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace busscript;
// Seconds per Update, so the 20 s hold is 200 steps.
constexpr double kStep = 0.1;
// Index into aircraftState.electricalBuses. The A320 test uses entries of its own bus array
// instead.
constexpr int kHorizonBus = 2;

// Runs the DisplaySystem on a fresh record whose aircraft type stays 0 unless a test sets it.
// Inputs go in through the record and its buses, and the standby outputs are read back from it.
class StandbyLogic : public ::testing::Test
{
protected:
    StandbyLogic()
    {
        for (int b = 0; b <= 8; ++b)
            s.record->aircraftState.electricalBuses[b].powered = 1;
        for (int b = 0; b < 12; ++b)
            s.record->systemDisplay.electricalBusesA320[b].powered = 1;
        displays = std::make_unique<DisplaySystem>(s.record.get());
    }

    // Writes the angles to the aircraft state and the roll to the IRS 3 slot as well, so the two
    // sources agree. rollValid marks the bus slot alone.
    void SetAttitude(double pitch, double roll, bool rollValid = true)
    {
        s.record->aircraftState.eqmPitchDegrees = pitch;
        s.record->aircraftState.eqmRollDegrees = roll;
        s.Put1(bussignal::kRoll, kIrs3, roll, rollValid);
    }
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            displays->Update(kStep);
    }
    // Holds the reset for one step and lets go without another, so the caller sees the outputs of
    // the reset step itself.
    void Reset()
    {
        s.record->panels.standbyHorizonReset = 1;
        Step();
        s.record->panels.standbyHorizonReset = 0;
    }
    void SetHorizonPower(bool on)
    {
        s.record->aircraftState.electricalBuses[kHorizonBus].powered = on ? 1 : 0;
    }
    const StandbyOutputBlock& out() const { return s.record->mcduFms.standbyOutputs; }

    // Declared before displays, which points into it and so has to be destroyed first.
    ScriptedRecord s;
    std::unique_ptr<DisplaySystem> displays;
};

TEST_F(StandbyLogic, attitude_available_within_its_limits_with_ir3_roll_and_power)
{
    struct Case
    {
        double pitch;
        double roll;
        bool rollValid;
        bool powered;
        bool available;
    };
    // The limits themselves are outside: 39.9 is available and 40.0 is not, and likewise 79.9 and
    // -80.0 for roll. No reset is made, so availability does not depend on alignment.
    const Case cases[] = {
        {39.9, 0.0, true, true, true},   {40.0, 0.0, true, true, false}, {-39.9, 0.0, true, true, true},
        {-40.0, 0.0, true, true, false}, {0.0, 79.9, true, true, true},  {0.0, -80.0, true, true, false},
        {0.0, 0.0, false, true, false},  {0.0, 0.0, true, false, false},
    };
    for (const Case& c : cases) {
        SetAttitude(c.pitch, c.roll, c.rollValid);
        SetHorizonPower(c.powered);
        Step();
        EXPECT_EQ(out().attitudeAvailable, c.available ? 1 : 0) << c.pitch << " " << c.roll;
        EXPECT_EQ(out().attitudeAvailable2, c.available ? 1 : 0) << c.pitch << " " << c.roll;
    }
}

TEST_F(StandbyLogic, starts_unaligned_and_drifts_from_its_start_attitude)
{
    // This attitude must not appear in the outputs before a reset.
    SetAttitude(2.0, 3.0);
    Step();
    EXPECT_EQ(out().attitudeAligned, 0);
    EXPECT_DOUBLE_EQ(out().pitch, -25.0 + 0.00001);
    EXPECT_DOUBLE_EQ(out().roll, 35.0 + 0.00001);
    Step();
    // The drift gets faster: the first step adds 0.00001 and the second 0.00002, together 0.00003.
    EXPECT_DOUBLE_EQ(out().pitch, -25.0 + 0.00003);
    EXPECT_DOUBLE_EQ(out().roll, 35.0 + 0.00003);
}

TEST_F(StandbyLogic, the_drift_stops_at_the_clamps)
{
    SetHorizonPower(false);
    double lastPitch = -25.0;
    // If the step keeps growing by 0.00001, n steps add n(n+1)/2 of these: about 1414 steps for
    // the 10 degrees of roll and 3162 for the 50 of pitch, so 4000 reach both clamps.
    for (int i = 0; i < 4000; ++i) {
        Step();
        ASSERT_GE(out().pitch, lastPitch);
        ASSERT_LE(out().pitch, 25.0);
        ASSERT_LE(out().roll, 45.0);
        lastPitch = out().pitch;
    }
    EXPECT_DOUBLE_EQ(out().pitch, 25.0);
    EXPECT_DOUBLE_EQ(out().roll, 45.0);
}

TEST_F(StandbyLogic, aligned_for_20_s_after_a_power_loss_then_drifting_until_the_next_reset)
{
    SetAttitude(5.0, -10.0);
    Reset();
    EXPECT_EQ(out().attitudeAligned, 1);
    EXPECT_DOUBLE_EQ(out().pitch, 5.0);
    EXPECT_DOUBLE_EQ(out().roll, -10.0);
    SetAttitude(6.0, -12.0);
    // While aligned, the outputs follow the new attitude without another reset.
    Step(50);
    EXPECT_DOUBLE_EQ(out().pitch, 6.0);
    EXPECT_EQ(out().attitudeAligned, 1);

    // Power lost: the attitude drifts at once from the last values, still flagged aligned.
    SetHorizonPower(false);
    Step();
    EXPECT_EQ(out().attitudeAvailable, 0);
    EXPECT_EQ(out().attitudeAligned, 1);
    // The drift begins again at its smallest step, upward on both axes, even from a negative roll.
    EXPECT_DOUBLE_EQ(out().pitch, 6.0 + 0.00001);
    EXPECT_DOUBLE_EQ(out().roll, -12.0 + 0.00001);
    // With the step before, this makes 199 steps. Two more take it to 20.1 s, past the hold.
    Step(198); // 19.9 s without power
    EXPECT_EQ(out().attitudeAligned, 1);
    Step(2);
    EXPECT_EQ(out().attitudeAligned, 0);

    // Power back: available but not aligned, so still drifting.
    SetHorizonPower(true);
    // Copied by value, because out() refers to the live block and would change with the step.
    const double drifted = out().pitch;
    Step();
    EXPECT_EQ(out().attitudeAvailable, 1);
    EXPECT_EQ(out().attitudeAligned, 0);
    EXPECT_GT(out().pitch, drifted);
    Reset();
    EXPECT_EQ(out().attitudeAligned, 1);
    EXPECT_DOUBLE_EQ(out().pitch, 6.0);
}

// The reset finds pitch 45, beyond the limit. It is not remembered, so a good attitude afterwards
// still needs a new press.
TEST_F(StandbyLogic, a_reset_without_attitude_does_not_align)
{
    SetAttitude(45.0, 0.0);
    Reset();
    EXPECT_EQ(out().attitudeAligned, 0);
    SetAttitude(0.0, 0.0);
    Step();
    EXPECT_EQ(out().attitudeAligned, 0);
}

TEST_F(StandbyLogic, altitude_and_airspeed_from_adc3)
{
    s.Put1(bussignal::kAltitude, kAdc3, 3048.0);
    s.Put1(bussignal::kVcas, kAdc3, 128.6);
    // A different ADC 1 altitude, to show that it is not the source.
    s.Put1(bussignal::kAltitude, kAdc1, 9999.0);
    s.record->panels.standbyBaroSetting = 1013;
    Step();
    EXPECT_DOUBLE_EQ(out().altitude, 3048.0);
    EXPECT_DOUBLE_EQ(out().airspeed, 128.6);
    EXPECT_EQ(out().altitudeValid, 1);
    EXPECT_EQ(out().baroSetting, 1013);

    // Without power: no airspeed, the altitude is given but not valid.
    SetHorizonPower(false);
    Step();
    EXPECT_DOUBLE_EQ(out().airspeed, 0.0);
    EXPECT_DOUBLE_EQ(out().altitude, 3048.0);
    EXPECT_EQ(out().altitudeValid, 0);

    // Invalid slots give 0.
    SetHorizonPower(true);
    s.Put1(bussignal::kAltitude, kAdc3, 3048.0, false);
    s.Put1(bussignal::kVcas, kAdc3, 128.6, false);
    Step();
    EXPECT_DOUBLE_EQ(out().altitude, 0.0);
    EXPECT_DOUBLE_EQ(out().airspeed, 0.0);
    EXPECT_EQ(out().altitudeValid, 0);
}

TEST_F(StandbyLogic, the_a320_has_separate_horizon_and_altimeter_buses_and_its_own_panel)
{
    s.record->options.aircraftType = 10;
    displays->SetAircraftType(10);
    s.Put1(bussignal::kAltitude, kAdc3, 1000.0);
    s.Put1(bussignal::kVcas, kAdc3, 80.0);
    SetAttitude(1.0, 2.0);
    // The A320 has its own reset and baro fields. The panel fields used by the other tests stay at
    // zero here.
    s.record->a320Cockpit.a320StandbyBaroSetting = 998;
    s.record->a320Cockpit.a320StandbyHorizonReset = 1;
    Step();
    s.record->a320Cockpit.a320StandbyHorizonReset = 0;
    EXPECT_EQ(out().attitudeAligned, 1);
    EXPECT_EQ(out().baroSetting, 998);

    // Entry 7 feeds the altimeter: the altitude loses its valid flag while horizon and airspeed
    // carry on.
    s.record->systemDisplay.electricalBusesA320[7].powered = 0;
    Step();
    EXPECT_EQ(out().altitudeValid, 0);
    EXPECT_EQ(out().attitudeAvailable, 1);
    EXPECT_DOUBLE_EQ(out().airspeed, 80.0);

    s.record->systemDisplay.electricalBusesA320[7].powered = 1;
    // Entry 6 feeds the horizon, and the airspeed goes with it, not with the altimeter. Entry 7 is
    // restored first so that one loss is tested at a time.
    s.record->systemDisplay.electricalBusesA320[6].powered = 0;
    Step();
    EXPECT_EQ(out().altitudeValid, 1);
    EXPECT_EQ(out().attitudeAvailable, 0);
    EXPECT_DOUBLE_EQ(out().airspeed, 0.0);
}

} // namespace
