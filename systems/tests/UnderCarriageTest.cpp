// The undercarriage on a record: resting on its struts, gear retraction and extension with the
// lamps, the gear-set request, the wheel outputs and the push-back interface.
#include "systems/CUnderCarriage.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// One model step in seconds: 120 steps make one second, so Steps(600) runs 5 s.
constexpr double kHalf = 1.0 / 120.0;
constexpr double kNoseK = 171770.76;
constexpr double kMainK = 508954.0;

class UnderCarriageTest : public ::testing::Test
{
protected:
    UnderCarriageTest()
    {
        // The height goes into the record before the gear is built on it, so every test starts
        // with the aircraft standing on its wheels.
        A().heightAboveTerrain = 5.5;
        gear = std::make_unique<CUnderCarriage>(record.get());
    }
    AircraftStateArea& A() { return record->aircraftState; }
    std::uint8_t Lamp(int n) const { return record->mcduFms.gearLamps[n]; }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            gear->Step(kHalf);
    }
    // Lifts the aircraft clear of the ground and sets the green pressure in bar. The struts work
    // from the height above terrain and the gear warning from the radio altitude, so both are
    // raised. The one step lets the model see the lift-off before a test moves the lever; it comes
    // before the lever and is not part of any retraction time.
    void Airborne(double greenBar)
    {
        A().heightAboveTerrain = 1000.0;
        record->options.radioAltitude = 1000.0;
        A().hydSystemOutputs[0].pressure = greenBar;
        Steps(1);
    }
    void SelectUp()
    {
        // The lever is two separate bytes and both are written here: with neither set the gear
        // holds its position instead of moving.
        A().gearLeverUp = 1;
        A().gearLeverDown = 0;
    }
    void SelectDown()
    {
        A().gearLeverUp = 0;
        A().gearLeverDown = 1;
    }
    // Half steps until the leg reports the state, at most the cap.
    int StepsUntilState(int leg, int state, int cap = 5000)
    {
        // The state is looked at before each step, so a leg already there gives 0. A leg that
        // never gets there gives the cap (5000 steps, about 42 s), and the caller's time check
        // then fails instead of the test hanging.
        int n = 0;
        while (A().landingGear[leg].state != state && n < cap) {
            gear->Step(kHalf);
            ++n;
        }
        return n;
    }

    // Declared before the gear, which works on this record through a plain pointer: members are
    // destroyed in reverse order, so the gear goes first.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<CUnderCarriage> gear;
};

TEST_F(UnderCarriageTest, rests_level_on_its_three_legs_at_5_5_metres)
{
    // Checked before the first step: the lever and the command flag already stand at down once the
    // gear is built.
    EXPECT_EQ(A().gearLeverDown, 1);
    EXPECT_EQ(A().gearLeverUp, 0);
    EXPECT_EQ(record->mcduFms.gearDownCommandFlag, 1);
    Steps(1);
    EXPECT_TRUE(gear->IsAllGearDown());
    for (int leg = 0; leg < 3; ++leg) {
        // Position 1.0 is fully extended and 0.0 retracted; state 0 is down and locked, 1 up and
        // locked, 2 in between.
        EXPECT_EQ(A().landingGear[leg].position, 1.0) << leg;
        EXPECT_EQ(A().landingGear[leg].state, 0) << leg;
        EXPECT_DOUBLE_EQ(gear->GetStrutLength(leg), 5.5) << leg;
    }
    EXPECT_EQ(A().onGround, 1);
    EXPECT_EQ(A().weightOnWheels1, 1);
    EXPECT_EQ(A().weightOnWheels2, 1);
    // The first evaluation has no damping history.
    EXPECT_DOUBLE_EQ(gear->GetVerticalForce(0), -0.5 * kNoseK);
    // The three legs add up, and an upward force is negative: 0.5 m * (171770.76 + 2 * 508954)
    // gives about -594839 N.
    EXPECT_DOUBLE_EQ(A().gearForceZ, -0.5 * (kNoseK + 2.0 * kMainK));
    EXPECT_NEAR(A().gearMomentL, 0.0, 1e-6);
    // The nose leg acts 19.2 m ahead and the mains 3.0 m behind, so they pitch against each other:
    // 1648999 - 1526862 leaves about 122137 N m nose up.
    EXPECT_NEAR(A().gearMomentM, 0.5 * kNoseK * 19.2 - 2.0 * 0.5 * kMainK * 3.0, 1e-3);

    // Sinking 1 cm in a half step adds the compression damping.
    A().heightAboveTerrain = 5.49;
    // 1 cm in 1/120 s is 1.2 m/s. At 50000 N per m/s that adds 60000 N to the 87603 N of the
    // spring, about -147603 N in all.
    Steps(1);
    EXPECT_NEAR(gear->GetVerticalForce(0), -0.51 * kNoseK + (-0.01 / kHalf) * 50000.0, 1e-6);

    // Unpowered, no lamp; with bus 2 powered the down-and-locked lamps.
    EXPECT_EQ(Lamp(4) + Lamp(6) + Lamp(8), 0);
    // This output needs power as well as ground contact: it stays 0 here although the leg carries
    // weight, and turns to 1 once bus 2 is on.
    EXPECT_EQ(A().gearOnGroundPowered[0], 0);
    A().electricalBuses[2].powered = 1;
    Steps(1);
    EXPECT_EQ(Lamp(4), 1);
    EXPECT_EQ(Lamp(6), 1);
    EXPECT_EQ(Lamp(8), 1);
    EXPECT_EQ(Lamp(3) + Lamp(5) + Lamp(7) + Lamp(2), 0);
    EXPECT_EQ(A().gearOnGroundPowered[0], 1);
    EXPECT_EQ(A().gearOnGroundPowered[2], 1);
}

TEST_F(UnderCarriageTest, the_lamp_test_lights_every_gear_lamp_only_when_powered)
{
    // The request stays set through both halves of the test, so the change from dark to lit comes
    // from bus 2 alone.
    record->annunciatorLightTest = 1;
    Steps(1);
    for (int n : {3, 4, 5, 6, 7, 8, 15, 16, 19})
        EXPECT_EQ(Lamp(n), 0) << n;
    A().electricalBuses[2].powered = 1;
    Steps(1);
    for (int n : {3, 4, 5, 6, 7, 8, 15, 16, 19})
        EXPECT_EQ(Lamp(n), 1) << n;
}

TEST_F(UnderCarriageTest, gear_up_in_the_air_locks_the_nose_after_9_s_and_the_mains_after_10_8_s)
{
    A().electricalBuses[2].powered = 1;
    // 200 bar is well above the pressure that retraction needs, so the times below are those of an
    // unhindered gear.
    Airborne(200.0);
    EXPECT_EQ(A().onGround, 0);
    EXPECT_EQ(A().gearForceZ, 0.0);
    SelectUp();
    Steps(1);
    // One step after the lever moves, the leg already counts as in transit: its transit lamp 3
    // replaces the down-and-locked lamp 4.
    EXPECT_EQ(A().landingGear[0].state, 2);
    EXPECT_EQ(Lamp(3), 1);
    EXPECT_EQ(Lamp(4), 0);
    Steps(200);
    // Gear not down: above 800 ft no warning; below it the warning shows.
    EXPECT_EQ(Lamp(2), 0);
    record->options.radioAltitude = 200.0;
    Steps(1);
    EXPECT_EQ(Lamp(2), 1);
    record->options.radioAltitude = 1000.0;
    // All positions at or below 0.91: no strut reaches the ground, whatever the height.
    A().heightAboveTerrain = 3.0;
    Steps(1);
    // 1000.0 stands for a strut that touches nothing. The height is 3.0 m in this step, so the
    // value is not the height passed through.
    EXPECT_EQ(gear->GetStrutLength(0), 1000.0);
    EXPECT_EQ(A().onGround, 0);
    EXPECT_EQ(A().gearForceZ, 0.0);
    A().heightAboveTerrain = 1000.0;

    // Steps already run since the lever went up: 1 + 200 + 1 for the warning + 1 for the low
    // height. Any step added above must be added here, or the times below come out short.
    const int done = 203;
    // 9 s are 1080 steps; the tolerance is two steps either way.
    const int nose = done + StepsUntilState(0, 1);
    EXPECT_NEAR(nose * kHalf, 9.0, 2 * kHalf);
    EXPECT_EQ(Lamp(3), 0);
    // Counted on from the nose, since the legs run at the same time: 10.8 s from lever up are 1296
    // steps.
    const int mains = nose + StepsUntilState(1, 1);
    EXPECT_NEAR(mains * kHalf, 10.8, 2 * kHalf);
    EXPECT_EQ(A().landingGear[2].state, 1);
    EXPECT_EQ(Lamp(5) + Lamp(7), 0);

    // Gear down: the positions restart at 0; the nose is down and locked after 4.5 s.
    SelectDown();
    Steps(1);
    // The first step down moves the leg by 1/600, the rate of a full travel in 5 s.
    EXPECT_NEAR(A().landingGear[0].position, kHalf / 5.0, 1e-12);
    // The leading 1 is the step just checked. The nose should lock after about 540 steps and the
    // mains after about 756, both counted from lever down.
    const int down = 1 + StepsUntilState(0, 0);
    EXPECT_NEAR(down * kHalf, 4.5, 2 * kHalf);
    EXPECT_EQ(Lamp(4), 1);
    const int mainsDown = down + StepsUntilState(1, 0);
    EXPECT_NEAR(mainsDown * kHalf, 6.3, 2 * kHalf);
}

TEST_F(UnderCarriageTest, retraction_waits_for_lift_off_and_green_pressure)
{
    // Ample pressure from the start, so that it is the weight on the wheels alone that holds the
    // gear during the 5 s with the lever up.
    A().hydSystemOutputs[0].pressure = 300.0;
    Steps(1);
    SelectUp();
    Steps(600);
    EXPECT_EQ(A().landingGear[0].position, 1.0);
    EXPECT_EQ(A().landingGear[1].position, 1.0);
    EXPECT_EQ(A().onGround, 1);

    // Airborne at 100 bar the timers still hold.
    Airborne(100.0);
    // The lever is still up from the ground part. Exactly 100 bar holds the gear for 5 s and 101
    // bar releases it, so the limit itself does not count as enough pressure.
    Steps(600);
    EXPECT_EQ(A().landingGear[0].position, 1.0);
    A().hydSystemOutputs[0].pressure = 101.0;
    Steps(120);
    EXPECT_LT(A().landingGear[0].position, 1.0);
}

TEST_F(UnderCarriageTest, frozen_the_gear_neither_moves_nor_takes_a_gear_set_request)
{
    A().electricalBuses[2].powered = 1;
    Airborne(200.0);
    // Frozen only after the airborne step, so ground contact and pressure would both allow the
    // retraction; the freeze is what stops it.
    record->requests.frozen = 1;
    SelectUp();
    Steps(600);
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(A().landingGear[leg].position, 1.0) << leg;
        EXPECT_EQ(A().landingGear[leg].state, 0) << leg;
    }
    EXPECT_EQ(Lamp(4), 1);
    EXPECT_EQ(Lamp(3), 0);

    // A request made while frozen waits for the run to go on.
    record->requests.value13.value = 0.0;
    record->requests.value13.newValue = 1;
    Steps(10);
    EXPECT_EQ(A().landingGear[0].position, 1.0);
    EXPECT_EQ(record->requests.value13.newValue, 1);

    record->requests.frozen = 0;
    Steps(1);
    EXPECT_EQ(record->requests.value13.newValue, 0);
    // The lever is up as well, but a normal retraction takes 9 s to lock the nose, so state 1
    // after a single step must come from the request.
    EXPECT_EQ(A().landingGear[0].state, 1);
}

TEST_F(UnderCarriageTest, neither_lever_byte_set_holds_the_positions)
{
    Airborne(200.0);
    SelectUp();
    // 2.5 s into the retraction the nose leg is between its end positions, which makes a hold
    // visible.
    Steps(300);
    const double nose = A().landingGear[0].position;
    A().gearLeverUp = 0;
    Steps(300);
    // Compared exactly: the position may not drift at all, and the leg keeps reporting transit.
    EXPECT_EQ(A().landingGear[0].position, nose);
    EXPECT_EQ(A().landingGear[0].state, 2);
}

TEST_F(UnderCarriageTest, a_gear_set_request_jumps_to_the_end_state)
{
    // No green pressure at all: a request sets the end state directly and does not depend on the
    // hydraulics.
    Airborne(0.0);
    SimRequestArea& r = record->requests;
    r.value13.newValue = 1;
    r.value13.value = 0.0;
    r.repositionPending = 1;
    Steps(1);
    for (int leg = 0; leg < 3; ++leg) {
        EXPECT_EQ(A().landingGear[leg].position, 0.0) << leg;
        EXPECT_EQ(A().landingGear[leg].state, 1) << leg;
    }
    // The lever byte and the command flags of both cockpits follow the request, so lever and gear
    // agree afterwards.
    EXPECT_EQ(A().gearLeverUp, 1);
    EXPECT_EQ(record->mcduFms.gearUpCommandFlag, 1);
    EXPECT_EQ(record->a320Cockpit.a320GearUpCommandFlag, 1);
    // Held while the reposition runs, then cleared.
    EXPECT_EQ(r.value13.newValue, 1);
    // newValue is still 1 from the first request, so changing the value alone is enough to send
    // the gear down.
    r.value13.value = 1.0;
    Steps(1);
    EXPECT_EQ(A().landingGear[0].position, 1.0);
    EXPECT_EQ(A().landingGear[0].state, 0);
    EXPECT_EQ(record->a320Cockpit.a320GearDownCommandFlag, 1);
    r.repositionPending = 0;
    Steps(1);
    EXPECT_EQ(r.value13.newValue, 0);
}

TEST_F(UnderCarriageTest, brakes_heat_the_wheels_and_the_moments_are_limited)
{
    // One step fills the wheel outputs, which gives the starting temperature to compare with.
    Steps(1);
    const double start = A().wheelOutputs[0].brakeTemperature;
    EXPECT_GT(A().wheelOutputs[0].tyrePressure, 14.0e5);
    A().bodyVelocityU = 20.0;
    A().brakeCommand2 = 1.0;
    A().brakeCommand3 = 1.0;
    // 20 s of full braking at 20 m/s.
    Steps(2400);
    EXPECT_EQ(A().wheelOutputs[0].brakesApplied, 1);
    EXPECT_EQ(A().wheelOutputs[2].brakesApplied, 1);
    EXPECT_EQ(A().wheelOutputs[8].brakesApplied, 0); // the nose wheels have no brake
    EXPECT_GT(A().wheelOutputs[0].brakeTemperature, start + 5.0);
    EXPECT_GT(A().wheelOutputs[7].brakeTemperature, start + 5.0);
    // Braking pulls the aircraft back.
    EXPECT_LT(A().gearForceX, -8 * 29423.0 * 0.99);

    // Deep in the struts the pitching moment is cut at 1e7 N m; the force is not.
    A().heightAboveTerrain = 0.05;
    A().pitch = 0.02;
    Steps(1);
    // An exact match, because a limited moment takes the limit itself; the sign is left open.
    EXPECT_EQ(std::fabs(A().gearMomentM), 1.0e7);
    EXPECT_LT(A().gearForceZ, -1.0e7);
}

TEST_F(UnderCarriageTest, below_one_metre_a_second_the_nose_wheel_is_not_steered)
{
    A().noseWheelSteeringAngle = 30.0;
    // The steering angle stays at 30 degrees throughout; raising the speed from 0.5 to 5 m/s is
    // what lets it reach the wheels.
    A().bodyVelocityU = 0.5;
    Steps(1);
    EXPECT_EQ(gear->GetStrut(0).MeanWheelAngle(), 0.0);
    A().bodyVelocityU = 5.0;
    Steps(1);
    EXPECT_NEAR(gear->GetStrut(0).MeanWheelAngle(), 30.0, 1e-9);
}

TEST_F(UnderCarriageTest, a_tug_command_attaches_the_tug_and_is_cleared)
{
    PushBackInterface& p = record->options.pushBack;
    A().headingDegrees = 350.0;
    p.tugCommand = 1;
    Steps(1);
    EXPECT_EQ(p.tugCommand, 0);
    EXPECT_EQ(p.tugAttached, 1);
    EXPECT_EQ(p.tugOnGround, 1);
    // The target is the heading plus 90 degrees, wrapped at 360: 350 + 90 = 440 becomes 80.
    EXPECT_DOUBLE_EQ(gear->GetTug().GetTargetHeading(), 80.0);
    // The parking brake keeps it attached but idle.
    record->panels.parkingBrakeSet = 1;
    Steps(600);
    EXPECT_EQ(p.tugDisengage, 1);
    EXPECT_EQ(gear->GetTug().GetState(), PushBack::PUSH_ATTACHED);
    record->panels.parkingBrakeSet = 0;
    // About 3.3 s after the brake is released the tug is at work, and its backward push shows up
    // in the gear's own longitudinal force.
    Steps(400);
    EXPECT_TRUE(gear->GetTug().IsActive());
    EXPECT_LT(A().gearForceX, 0.0);
}

TEST_F(UnderCarriageTest, the_debug_footer_shows_an_attached_tug_on_any_page)
{
    record->options.dataScreenPage = 5;
    // The command is cleared in the step that attaches the tug, so the text after the second step
    // comes from the attached state.
    record->options.pushBack.tugCommand = 1;
    // The tug attaches after the page of the half step is written.
    Steps(1);
    EXPECT_STREQ(record->options.dataScreenLines[19], "");
    Steps(1);
    EXPECT_STREQ(record->options.dataScreenLines[19], "PUSH BACK TUG ATTACHED");
}

} // namespace
