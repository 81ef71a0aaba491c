// The landing-gear computer: the tiller's steering angle with its speed fade and limits, the lever
// edges, the bus word and the unpowered unit.
#include "systems/KWP0001_02_LandingGearComputer.h"

#include "SensorTestRecord.h"
#include "core/BusSignals.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class LandingGearComputerTest : public ::testing::Test, protected SensorTestRecord
{
protected:
    LandingGearComputerTest()
    {
        PowerBuses(true);
        computer = std::make_unique<KWP0001_02_LandingGearComputer>(record.get());
        // Index 2 is the yellow system. With 200 here and the switch at normal, steering is
        // available unless a test takes one of the two away.
        R().aircraftState.hydSystemOutputs[2].pressure = 200.0;
    }
    // Makes one step and returns what the record then holds. If that step writes no angle, the
    // previous one comes back, which the unpowered test relies on.
    double Angle(double tiller, double groundSpeed)
    {
        R().pilotInputs.tillerInput = tiller;
        R().aircraftState.eqmGroundSpeed = groundSpeed;
        computer->Update(1.0 / 60.0);
        return R().aircraftState.noseWheelSteeringAngle;
    }
    std::unique_ptr<KWP0001_02_LandingGearComputer> computer;
};

TEST_F(LandingGearComputerTest, construction_sets_the_steering_switch_to_normal)
{
    EXPECT_EQ(R().panels.noseWheelSteeringSwitch, 1);
}

TEST_F(LandingGearComputerTest, the_tiller_steers_with_the_speed_fade_and_the_60_degree_limit)
{
    struct Case
    {
        double tiller, speed, angle;
    };
    // At 14 the angle is 30 x 0.728 x 0.5 = 10.9. The first factor is the fade that runs from
    // standstill, the second an extra cut that is still absent at 10, half done at 14 and complete
    // at 18. The limit of 60 holds in both directions.
    const Case cases[] = {
        {30.0, 0.0, 30.0},
        {30.0, 10.0, 30.0 * (1.0 - 10.0 / 51.44456333854638)},
        {30.0, 14.0, 30.0 * (1.0 - 14.0 / 51.44456333854638) * 0.5},
        {30.0, 18.0, 0.0},
        {90.0, 25.0, 0.0},
        {90.0, 0.0, 60.0},
        {-90.0, 0.0, -60.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Angle(c.tiller, c.speed), c.angle, 1e-9) << c.tiller << " at " << c.speed;
    // A plain number next to the formula, so that a mistake shared by the table and the code would
    // still show.
    EXPECT_NEAR(Angle(30.0, 14.0), 10.9, 0.05);
}

TEST_F(LandingGearComputerTest, no_steering_while_a_tug_is_attached_or_without_yellow_pressure)
{
    R().options.pushBack.tugAttached = 1;
    EXPECT_EQ(Angle(30.0, 0.0), 0.0);
    EXPECT_EQ(R().options.tugAttachedCopy, 1);
    // A tug zeroes the angle but does not count as steering being unavailable; only the lost
    // pressure below raises the fault.
    EXPECT_TRUE(computer->IsSteeringAvailable());
    R().options.pushBack.tugAttached = 0;

    R().aircraftState.hydSystemOutputs[2].pressure = 150.0;
    EXPECT_EQ(Angle(30.0, 0.0), 0.0);
    EXPECT_EQ(R().aircraftState.steeringFault, 1);
    EXPECT_EQ(R().options.steeringUnavailable, 1);

    R().aircraftState.hydSystemOutputs[2].pressure = 200.0;
    R().panels.noseWheelSteeringSwitch = 0;
    EXPECT_EQ(Angle(30.0, 0.0), 0.0);
    R().panels.noseWheelSteeringSwitch = 1;
    // Nothing latches: once pressure and switch are back, the same step gives the full angle and
    // clears the fault.
    EXPECT_EQ(Angle(30.0, 0.0), 30.0);
    EXPECT_EQ(R().aircraftState.steeringFault, 0);
}

TEST_F(LandingGearComputerTest, the_lever_selects_on_its_edges_only)
{
    AircraftStateArea& a = R().aircraftState;
    R().panels.gearLeverUp = 1;
    computer->Update(1.0 / 60.0);
    EXPECT_EQ(a.gearLeverUp, 1);
    EXPECT_EQ(a.gearLeverDown, 0);
    // Held up: no further edge, so an outside selection stays.
    a.gearLeverUp = 0;
    a.gearLeverDown = 1;
    computer->Update(1.0 / 60.0);
    EXPECT_EQ(a.gearLeverDown, 1);
    R().panels.gearLeverUp = 0;
    // Both selections are set against the lever first, so the release edge has to rewrite the
    // pair.
    a.gearLeverUp = 1;
    a.gearLeverDown = 0;
    computer->Update(1.0 / 60.0);
    EXPECT_EQ(a.gearLeverUp, 0);
    EXPECT_EQ(a.gearLeverDown, 1);
}

TEST_F(LandingGearComputerTest, sends_the_down_locked_legs_and_the_steering_on_bus_3)
{
    AircraftStateArea& a = R().aircraftState;
    a.landingGear[0].state = 0;
    a.landingGear[1].state = 2;
    a.landingGear[2].state = 0;
    computer->Update(1.0 / 60.0);
    KWP0001_02_ArincBus view(3, &R().buses[2]);
    // Legs 0, 1 and 2 go to positions 0, 2 and 3, and state 0 counts as down and locked. Position
    // 4 is the steering, and the entry for position 1 is not looked at.
    const bool expected[5] = {true, false, false, true, true};
    for (int position : {0, 2, 3, 4})
        EXPECT_EQ(view.ReadDiscrete(bussignal::kLgDiscrete272, position, 28, 0), expected[position])
            << position;
    EXPECT_EQ(view.GetLriStatus(28), 1);
    EXPECT_EQ(a.gearComputerFault, 0);
}

TEST_F(LandingGearComputerTest, unpowered_it_reports_its_fault_and_leaves_the_selections)
{
    AircraftStateArea& a = R().aircraftState;
    // Leaves 20 in the record while powered. Getting 20 back for a tiller of 40 shows that the
    // unpowered step writes no angle, although it does write the fault.
    Angle(20.0, 0.0);
    PowerBuses(false);
    R().panels.gearLeverUp = 1;
    EXPECT_EQ(Angle(40.0, 0.0), 20.0);
    EXPECT_EQ(a.gearLeverUp, 0);
    EXPECT_EQ(a.gearComputerFault, 1);
    KWP0001_02_ArincBus view(3, &R().buses[2]);
    EXPECT_EQ(view.GetLriStatus(28), 0);
}

TEST_F(LandingGearComputerTest, no_step_while_frozen)
{
    // The angle keeps its initial 0 although power, pressure and switch would all allow 30.
    R().requests.frozen = 1;
    EXPECT_EQ(Angle(30.0, 0.0), 0.0);
}

} // namespace
