/*
 * Checks a free-flying body's airspeed split, angle of attack, outputs and the two holds that
 * freeze part of its motion. ProbeBody derives from FreeBody to reach the force inputs, which the
 * tests fill before calling Step. SetAirspeed takes its angle in degrees, while the angle getters
 * return radians.
 */
#include "flightmodel/FreeBody.h"
#include "core/MathConstants.h"
#include "core/Units.h"

#include <gtest/gtest.h>

namespace {
// Exposes the force inputs that the owner fills.
class ProbeBody : public FreeBody
{
public:
    ProbeBody() : FreeBody(7) {}
    // Returns a reference, so a test writes straight into the body's own inputs.
    ForceInputs& Inputs() { return in_; }
    void SetDt(double dt) { dt_ = dt; }
};
} // namespace

TEST(FreeBody, set_airspeed_splits_the_speed_by_the_angle_of_attack)
{
    ProbeBody body;
    body.SetAirspeed(100.0, 0.0);
    EXPECT_DOUBLE_EQ(body.GetU(), 100.0);
    EXPECT_DOUBLE_EQ(body.GetW(), 0.0);
    EXPECT_DOUBLE_EQ(body.GetTrueAirspeed(), 100.0);
    body.SetAirspeed(100.0, 45.0);
    EXPECT_NEAR(body.GetU(), 70.71, 0.005);
    EXPECT_NEAR(body.GetW(), 70.71, 0.005);
    // The sign of the speed is dropped: -100 gives the same components as 100.
    body.SetAirspeed(-100.0, 45.0);
    EXPECT_NEAR(body.GetU(), 70.71, 0.005);
    EXPECT_NEAR(body.GetW(), 70.71, 0.005);
}

TEST(FreeBody, angles_fade_out_below_five_metres_per_second)
{
    ProbeBody body;
    body.SetAirspeed(2.5, 10.0);
    // The fade is linear: 2.5 / 5 = 0.5, so 10 degrees reads as 5.
    EXPECT_NEAR(body.GetAlphaRadians(), 0.5 * 10.0 * MathConstants::kDegToRad, 1e-9);
    body.SetAirspeed(0.0, 10.0);
    EXPECT_EQ(body.GetAlphaRadians(), 0.0);
}

TEST(FreeBody, start_state_at_rest_forces_gives_no_aerodynamic_load)
{
    ProbeBody body;
    body.StartState(120.0, -1.0);
    // Fills the output block from the start state without stepping.
    body.ComputeOutputs();
    EXPECT_EQ(body.GetNormalLoadFactor(), 0.0);
    EXPECT_EQ(body.GetMode(), 1);
    EXPECT_NEAR(body.GetOutput().trueAirspeedKnots, 120.0 * Units::kKnotsPerMpsLegacy, 0.5);
}

TEST(FreeBody, a_held_pitch_stays_while_roll_and_heading_move)
{
    ProbeBody body;
    body.StartState(100.0, 0.0);
    // Ten times the other moments, so an unchanged pitch can only come from the hold.
    body.Inputs().pitchingMoment = 1e8;
    body.Inputs().rollingMoment = 1e7;
    body.Inputs().yawingMoment = 1e7;
    body.SetPitchHold(true);
    const double pitch = body.GetPitchRadians();
    const double roll = body.GetRollRadians();
    const double heading = body.GetHeadingRadians();
    for (int i = 0; i < 50; ++i) {
        body.Step();
    }
    EXPECT_DOUBLE_EQ(body.GetPitchRadians(), pitch);
    EXPECT_NE(body.GetRollRadians(), roll);
    EXPECT_NE(body.GetHeadingRadians(), heading);
}

TEST(FreeBody, ground_hold_keeps_altitude_and_airspeed)
{
    ProbeBody body;
    body.StartState(100.0, 0.0);
    body.Inputs().groundHold = 1;
    // Nothing here supplies lift, so without the hold the body would fall away from this height.
    const double h = body.GetAltitude();
    const double v = body.GetTrueAirspeed();
    for (int i = 0; i < 50; ++i) {
        body.Step();
    }
    EXPECT_DOUBLE_EQ(body.GetAltitude(), h);
    EXPECT_DOUBLE_EQ(body.GetTrueAirspeed(), v);
}
