/*
 * Drives the cabin pressure controller through its input struct and the simulator record, then
 * checks valve positions, rate targets, system selection and lamps. The fixture starts on the
 * ground with power on, so flight tests first clear weightOnWheels1. The controller keeps timers,
 * hysteresis and previous values between updates, so the sequence of updates matters as much as
 * the inputs. Heights are in metres and rates in metres per second.
 */
#include "systems/CabinPressureController.h"

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fifteen updates per second; Run and the descent loop count their steps on this basis.
constexpr double kDt = 1.0 / 15.0;

struct ControllerFixture : ::testing::Test
{
    // The record is filled in before Initialise, which hands it to the controller for all later
    // updates.
    ControllerFixture()
    {
        record->aircraftState.weightOnWheels1 = 1;
        record->aircraftState.electricalBuses[3].powered = 1;
        controller.Initialise(record.get());
        input.timeStep = kDt;
        input.controllerPowered = true;
    }

    void Run(double seconds)
    {
        const int steps = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < steps; ++i) {
            controller.Update(input);
        }
    }

    // Declared before the controller, so it is destroyed after the object that works on it.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    CabinPressureController controller;
    CabinPressureControllerInput input;
};

TEST_F(ControllerFixture, InitialisedClosedWithSystem1AndFiftyFeetElevation)
{
    // Stale values that the second Initialise has to overwrite with zero.
    record->aircraftState.outflowValve1 = 0.7;
    record->aircraftState.cabinRateTarget = 3.0;
    controller.Initialise(record.get());
    EXPECT_DOUBLE_EQ(record->aircraftState.outflowValve1, 0.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.cabinRateTarget, 0.0);
    EXPECT_DOUBLE_EQ(controller.GetValve1(), 0.0);
    EXPECT_TRUE(controller.IsSystem1Selected());
    // Fifty feet at 0.3048 m each.
    EXPECT_DOUBLE_EQ(controller.GetLandingElevation(), 15.24);
    EXPECT_EQ(controller.GetStatus(), 3);
}

TEST_F(ControllerFixture, OnGroundInAutomaticTheValvesOpenFullyIn200Seconds)
{
    // The valves open by 0.005 per second, so 100 s give 0.5. The extra 10 s after full travel
    // show that the position stops at 1.
    Run(100.0);
    EXPECT_NEAR(controller.GetValve1(), 0.5, 1e-9);
    EXPECT_NEAR(controller.GetValve2(), 0.5, 1e-9);
    Run(100.0);
    EXPECT_NEAR(controller.GetValve1(), 1.0, 1e-9);
    Run(10.0);
    EXPECT_DOUBLE_EQ(controller.GetValve2(), 1.0);
    EXPECT_EQ(controller.GetMode(), CabinPressureController::Automatic);
    // No air-data computer on the bus: the controller reports its fault.
    EXPECT_EQ(record->mcduFms.airLamps.cabinPressFaultLamp, 1);
    EXPECT_EQ(record->mcduFms.airLamps.cabinPressManLamp, 0);
}

TEST_F(ControllerFixture, OverpressureForcesAClimbTargetWithHysteresis)
{
    record->aircraftState.weightOnWheels1 = 0;
    struct Case
    {
        double dp;
        double target;
    };
    // The order of the rows matters. 58000 expects a climb only because 61017.7 came before it,
    // and the target is released between 58000 and 57966. 4.064 m/s is 800 ft/min.
    const Case cases[] = {{50000.0, 0.0}, {61017.7, 4.064}, {58000.0, 4.064}, {57966.0, 0.0}};
    for (const Case& c : cases) {
        input.differentialPressure = c.dp;
        controller.Update(input);
        EXPECT_DOUBLE_EQ(record->aircraftState.cabinRateTarget, c.target) << c.dp;
    }
    // The high-cabin limit drives it down, with its own hysteresis.
    input.differentialPressure = 0.0;
    input.cabinAltitude = 2911.0;
    controller.Update(input);
    EXPECT_DOUBLE_EQ(controller.GetRateTarget(), -4.064);
    // 2800 lies between the setting and releasing heights, so the descent target set at 2911 holds
    // until 2765.
    input.cabinAltitude = 2800.0;
    controller.Update(input);
    EXPECT_DOUBLE_EQ(controller.GetRateTarget(), -4.064);
    input.cabinAltitude = 2765.0;
    controller.Update(input);
    EXPECT_DOUBLE_EQ(controller.GetRateTarget(), 0.0);
}

TEST_F(ControllerFixture, SelectedSystemSwapsOncePerGroundPeriod)
{
    record->aircraftState.weightOnWheels1 = 0;
    Run(1.0); // in the air: the period timer is wound up
    record->aircraftState.weightOnWheels1 = 1;
    // One second short of the 180 s on the ground that trigger the swap.
    Run(179.0);
    EXPECT_TRUE(controller.IsSystem1Selected());
    Run(2.0);
    EXPECT_FALSE(controller.IsSystem1Selected());
    // A further 400 s would cover two more periods, yet the selection stays. Only another flight
    // makes the next swap possible.
    Run(400.0);
    EXPECT_FALSE(controller.IsSystem1Selected());
    record->aircraftState.weightOnWheels1 = 0;
    Run(1.0);
    record->aircraftState.weightOnWheels1 = 1;
    Run(181.0);
    EXPECT_TRUE(controller.IsSystem1Selected());
}

TEST_F(ControllerFixture, FaultyActiveSystemHandsOverAtTheNextUpdate)
{
    record->aircraftState.weightOnWheels1 = 0;
    Run(1.0);
    ASSERT_EQ(controller.GetStatus(), 1);
    // The array begins at malfunction number 35, so number 37 is element 2.
    record->systemStatus.malfunctions35[37 - 35].active = 1;
    controller.Update(input);
    EXPECT_EQ(controller.GetStatus(), 2);
    EXPECT_EQ(controller.GetSystemFault(0), 1);
    EXPECT_EQ(controller.GetSystemFault(5), 0);
    EXPECT_EQ(controller.IsSystemActive(), 1);
}

TEST_F(ControllerFixture, DescentTargetTowardsTheLandingElevation)
{
    record->aircraftState.weightOnWheels1 = 0;
    record->panels.landingElevationKnob = 2; // 0 ft
    input.cabinAltitude = 1500.0;
    double altitude = 3000.0;
    // Thirty seconds at 10 m/s bring the aircraft from 3000 m to 2700 m. The altitude is written
    // before each update because the climb rate comes from successive altitudes.
    for (int i = 0; i < 30 * 15; ++i) {
        altitude -= 10.0 * kDt;
        record->aircraftState.altitude = altitude;
        controller.Update(input);
    }
    EXPECT_EQ(controller.GetPhase(), CabinPressureController::Descent);
    // 2700 / 6 gives 450 s. The cabin has 1500 - 0.1 m to descend, so the target is about -3.33
    // m/s; the 0.1 is the offset on the landing elevation.
    const double timeToGo = altitude / 6.0;
    EXPECT_NEAR(controller.GetRateTarget(), -(1500.0 - 0.1) / timeToGo, 1e-9);
    // Below 60 m the time to go is under 10 s: no target.
    record->aircraftState.altitude = altitude = 59.0;
    for (int i = 0; i < 3; ++i) {
        altitude -= 10.0 * kDt;
        record->aircraftState.altitude = altitude;
        controller.Update(input);
    }
    // Three more updates leave the aircraft at 57 m, or 9.5 s to go.
    EXPECT_DOUBLE_EQ(controller.GetRateTarget(), 0.0);
}

TEST_F(ControllerFixture, LandingElevationByKnob)
{
    struct Case
    {
        int knob;
        double elevation;
        bool automatic;
    };
    record->mcduFms.fmsLandingElevation = 100.0f;
    // Each elevation carries an offset of 0.1 m: knob 1 is -2000 ft, -609.6 + 0.1, and knob 7 is
    // 10000 ft, 3048 + 0.1. Knob 9 gives the same as 0 ft. Knob 0 takes the FMS value, whose two
    // conversion factors are written out so that any difference of their product from 1 is kept.
    const Case cases[] = {
        {1, -609.5, false},
        {2, 0.1, false},
        {7, 3048.1, false},
        {9, 0.1, false},
        {0, static_cast<double>(100.0f) * Units::kFeetPerMetreLegacy * Units::kFoot + 0.1, true}};
    for (const Case& c : cases) {
        record->panels.landingElevationKnob = c.knob;
        controller.Update(input);
        EXPECT_NEAR(controller.GetLandingElevation(), c.elevation, 1e-6) << c.knob;
        EXPECT_EQ(controller.IsLandingElevationAuto(), c.automatic) << c.knob;
    }
}

TEST_F(ControllerFixture, ManualModeDrivesTheValvesThatAreNotHeld)
{
    record->panels.cabinPressModeSelMan = 1;
    record->panels.cabinVsCtlUp = 1;
    record->panels.outflowValve2Hold = 1;
    // 20 s at 0.005 per second open valve 1 to 0.1, while the hold keeps valve 2 shut.
    Run(20.0);
    EXPECT_NEAR(controller.GetValve1(), 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(controller.GetValve2(), 0.0);
    EXPECT_EQ(controller.GetStatus(), 0);
    EXPECT_EQ(record->mcduFms.airLamps.cabinPressManLamp, 1);
    EXPECT_EQ(record->mcduFms.airLamps.cabinPressFaultLamp, 0);
    record->panels.cabinVsCtlDown = 1; // both: no movement
    Run(2.0);
    EXPECT_NEAR(controller.GetValve1(), 0.1, 1e-9);
    record->panels.cabinVsCtlUp = 0;
    Run(2.0);
    EXPECT_NEAR(controller.GetValve1(), 0.09, 1e-9);

    input.ditching = true;
    record->panels.cabinVsCtlDown = 0;
    // Ditching closes the valve with neither switch pressed: 0.04 in 0.4 s is 0.1 per second,
    // twenty times the manual rate.
    Run(0.4);
    EXPECT_NEAR(controller.GetValve1(), 0.05, 1e-9);
}

TEST_F(ControllerFixture, UnpoweredNothingMovesAndTheLampsShowOnlyTheTest)
{
    input.controllerPowered = false;
    // With power, ten seconds on the ground would have opened the valves to 0.05. The status also
    // stays at the value left by Initialise.
    Run(10.0);
    EXPECT_DOUBLE_EQ(controller.GetValve1(), 0.0);
    EXPECT_EQ(controller.GetStatus(), 3);
    EXPECT_EQ(record->mcduFms.airLamps.cabinPressFaultLamp, 0);
    record->annunciatorLightTest = 1;
    controller.Update(input);
    EXPECT_EQ(record->mcduFms.airLamps.cabinPressFaultLamp, 1);
    EXPECT_EQ(record->mcduFms.airLamps.cabinPressManLamp, 1);
}

} // namespace

namespace {

// The first update has no previous time step: the aircraft's computed climb rate must not become
// infinite and schedule a full climb target.
TEST_F(ControllerFixture, FirstUpdateInTheAirSchedulesNoClimbFromAnUnknownRate)
{
    record->aircraftState.weightOnWheels1 = 0;
    record->aircraftState.altitude = 3000.0;
    controller.Update(input);
    // Altitude goes from nothing to 3000 m in this one update, yet the phase has to stay Level.
    EXPECT_EQ(controller.GetPhase(), CabinPressureController::Level);
    EXPECT_DOUBLE_EQ(record->aircraftState.cabinRateTarget, 0.0);
}

} // namespace
