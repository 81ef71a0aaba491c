// The autobrake stepped directly: MAX braking after touchdown, the toe-brake disarm, the RTO mode
// after 40 s with an engine running, the parking brake, the accumulator and the lamps.
#include "systems/KWP0001_02_AutoBrake.h"

#include "SensorTestRecord.h"
#include "core/BusSignals.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kDt = 1.0 / 60.0;
// The source selection, the status and the signals must all use the same number, or the brake
// would not read the values that Decel writes.
constexpr int kLri = 1;

// Starts each test powered, with 200 of hydraulic pressure, a ground speed of 20 and no
// deceleration. Ground contact, spoilers and buttons are left for the tests to set.
class AutoBrakeTest : public ::testing::Test, protected SensorTestRecord
{
protected:
    AutoBrakeTest()
    {
        PowerBuses(true);
        // Built with the buses on but before any pressure is written. No step runs here, so tests
        // that need the powered Off state call Steps(1) first.
        brake = std::make_unique<KWP0001_02_AutoBrake>(record.get());
        R().aircraftState.hydSystemOutputs[0].pressure = 200.0;
        R().aircraftState.hydSystemStatus[0].pressureNormal = 1;
        KWP0001_02_ArincBus bus(1, &R().buses[0]);
        // Source and status are set up before Decel puts the first values on the bus.
        bus.SetSource(bussignal::kGroundSpeed, 0, kLri);
        bus.SetSource(bussignal::kLongAccel, 0, kLri);
        bus.SetLriStatus(1, kLri);
        Decel(20.0, 0.0);
    }
    // Takes the acceleration in g, negative when slowing down. The signals are passed by address,
    // so the type tag must match the double parameters.
    void Decel(double groundSpeed, double accelG)
    {
        KWP0001_02_ArincBus bus(1, &R().buses[0]);
        bus.PutSignal(bussignal::kGroundSpeed, &groundSpeed, KWP0001_02_ArincBus::kTypeDouble, kLri, 0, 1);
        bus.PutSignal(bussignal::kLongAccel, &accelG, KWP0001_02_ArincBus::kTypeDouble, kLri, 0, 1);
    }
    // Sets the powered gear signals together with the weight-on-wheels flags, so that the two
    // never disagree in a test.
    void OnGround(bool on)
    {
        R().aircraftState.gearOnGroundPowered[1] = on;
        R().aircraftState.gearOnGroundPowered[2] = on;
        R().aircraftState.weightOnWheels1 = on;
        R().aircraftState.weightOnWheels2 = on;
    }
    // Holds the button for one step and releases it for the next, because the brake acts on the
    // press and needs to see the release before another one counts. A call therefore takes two
    // steps.
    void Press(std::uint8_t CockpitPanelArea::*button)
    {
        R().panels.*button = 1;
        Steps(1);
        R().panels.*button = 0;
        Steps(1);
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            brake->Update(kDt);
    }
    void Spoilers(double deg)
    {
        R().aircraftState.spoilerLeft = deg;
        R().aircraftState.spoilerRight = deg;
    }
    double Demand() const { return record->aircraftState.brakeCommand2; }
    std::uint8_t Lamp(int n) const { return record->mcduFms.gearLamps[n]; }

    std::unique_ptr<KWP0001_02_AutoBrake> brake;
};

TEST_F(AutoBrakeTest, construction_leaves_the_unpowered_state_with_the_pressure_low_bytes_set)
{
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Unpowered);
    EXPECT_EQ(brake->GetMode(), KWP0001_02_AutoBrake::None);
    EXPECT_EQ(R().aircraftState.brakePressureLowA, 1);
    EXPECT_EQ(R().aircraftState.brakePressureLowB, 1);
    EXPECT_TRUE(brake->IsAccumulatorCharged());
    Steps(1);
    // The first powered step leaves Unpowered and reads the pressure, which also clears the
    // low-pressure bytes.
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Off);
    EXPECT_EQ(R().aircraftState.brakePressureLowA, 0);
}

TEST_F(AutoBrakeTest, max_brakes_at_0_9_after_touchdown_and_a_toe_brake_disarms)
{
    Steps(1);
    Press(&CockpitPanelArea::autoBrakeMaxButton);
    EXPECT_EQ(brake->GetMode(), KWP0001_02_AutoBrake::Max);
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Armed);
    EXPECT_EQ(R().aircraftState.autoBrakeActive, 1);
    EXPECT_EQ(Lamp(14), 1);
    EXPECT_EQ(Demand(), 0.0);

    OnGround(true);
    Spoilers(6.0);
    // Arming alone gave no demand; ground contact and extended spoilers together start the
    // braking.
    Steps(2);
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Braking);
    EXPECT_DOUBLE_EQ(Demand(), 0.9);
    EXPECT_DOUBLE_EQ(R().aircraftState.brakeCommand3, 0.9);
    EXPECT_EQ(R().aircraftState.autoBrakeState, 3);

    // The MAX deceleration lamp after 1 s below -2.01168 m/s2.
    Decel(20.0, -0.25);
    // 0.25 g is about 2.45 m/s2, beyond the limit. After 30 steps, 0.5 s, the lamp is still dark;
    // 40 more make about 1.17 s and light it.
    Steps(30);
    EXPECT_EQ(Lamp(13), 0);
    Steps(40);
    EXPECT_EQ(Lamp(13), 1);

    R().pilotInputs.leftToeBrake = 0.01;
    // A pedal movement of 0.01 is enough, and the demand drops in the same step.
    Steps(1);
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Off);
    EXPECT_EQ(brake->GetMode(), KWP0001_02_AutoBrake::None);
    EXPECT_EQ(Demand(), 0.0);
}

TEST_F(AutoBrakeTest, buttons_toggle_their_mode_and_the_first_pressed_counts)
{
    Steps(1);
    Press(&CockpitPanelArea::autoBrakeMedButton);
    EXPECT_EQ(brake->GetMode(), KWP0001_02_AutoBrake::Med);
    Press(&CockpitPanelArea::autoBrakeMedButton);
    EXPECT_EQ(brake->GetMode(), KWP0001_02_AutoBrake::None);

    R().panels.autoBrakeLoButton = 1;
    R().panels.autoBrakeMaxButton = 1;
    // Both buttons go down together but each step handles one press: LO first, then MAX, which
    // replaces it. Holding LO does not count as a second press.
    Steps(1);
    EXPECT_EQ(brake->GetMode(), KWP0001_02_AutoBrake::Lo);
    Steps(1);
    EXPECT_EQ(brake->GetMode(), KWP0001_02_AutoBrake::Max);
}

TEST_F(AutoBrakeTest, rto_arms_after_40_s_with_an_engine_running_and_brakes_with_the_spoilers)
{
    Steps(1);
    OnGround(true);
    R().aircraftState.engine1Running = 1;
    Press(&CockpitPanelArea::autoBrakeMedButton);
    // With the two steps of the press this is just over 39 s, still short of the 40 s limit.
    Steps(static_cast<int>(39.0 / kDt));
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Armed);
    // Armed, not RTO: disarm and rearm once the timer has passed 40 s.
    Press(&CockpitPanelArea::autoBrakeMedButton);
    // The timer kept running while disarmed and now stands near 41 s. The mode is chosen at the
    // moment of arming, hence the new press.
    Steps(static_cast<int>(2.0 / kDt));
    Press(&CockpitPanelArea::autoBrakeMedButton);
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Rto);
    EXPECT_EQ(Demand(), 0.0);
    Spoilers(6.0);
    Steps(1);
    EXPECT_DOUBLE_EQ(Demand(), 0.75);

    // Airborne for more than 10 s in RTO disarms it.
    Spoilers(0.0);
    Steps(1);
    Press(&CockpitPanelArea::autoBrakeMedButton);
    ASSERT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Rto);
    OnGround(false);
    // 590 steps are 9.83 s in the air; the 20 after them bring it to 10.17 s and past the limit.
    Steps(590);
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Rto);
    Steps(20);
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Off);
}

TEST_F(AutoBrakeTest, the_parking_brake_demands_full_braking_on_the_ground)
{
    OnGround(true);
    R().panels.parkingBrakeSet = 1;
    Steps(2);
    EXPECT_EQ(Demand(), 1.0);
    EXPECT_EQ(R().aircraftState.parkingBrakeOn, 1);
    EXPECT_EQ(Lamp(1), 1);

    // No green pressure and a spent accumulator: the demand stays, the parking brake is not on.
    R().aircraftState.hydSystemOutputs[0].pressure = 0.0;
    R().requests.frozen = 0;
    // One long step of twelve hours and a second uses up the accumulator without some 2.6 million
    // calls. The pressure has to be zero beforehand, so that this time counts as spent without
    // supply.
    brake->Update(43201.0);
    Steps(1);
    EXPECT_FALSE(brake->IsAccumulatorCharged());
    EXPECT_EQ(Demand(), 1.0);
    EXPECT_EQ(R().aircraftState.parkingBrakeOn, 0);
    EXPECT_EQ(R().aircraftState.brakePressureLowA, 1);
}

TEST_F(AutoBrakeTest, lamp_test_and_brake_indications)
{
    R().annunciatorLightTest = 1;
    Steps(1);
    for (int n : {9, 10, 11, 12, 13, 14, 17, 18})
        EXPECT_EQ(Lamp(n), 1) << n;
    R().annunciatorLightTest = 0;
    R().aircraftState.wheelOutputs[4].brakeTemperature = 301.0;
    R().panels.brakeFansOn = 1;
    Steps(2);
    EXPECT_EQ(Lamp(17), 1);
    EXPECT_EQ(Lamp(18), 1);
    // This lamp was lit by the light test, so its going dark shows that the other two are on for
    // their own reasons.
    EXPECT_EQ(Lamp(10), 0);
}

TEST_F(AutoBrakeTest, without_power_it_resets_and_keeps_the_record_demands)
{
    Steps(1);
    OnGround(true);
    R().panels.parkingBrakeSet = 1;
    Steps(2);
    ASSERT_EQ(Demand(), 1.0);
    PowerBuses(false);
    Steps(1);
    EXPECT_EQ(brake->GetState(), KWP0001_02_AutoBrake::Unpowered);
    // The demand is the value from the last powered step; without power the brake leaves it in the
    // record.
    EXPECT_EQ(Demand(), 1.0);
    // The lamp follows the lever alone.
    EXPECT_EQ(Lamp(1), 1);
}

} // namespace
