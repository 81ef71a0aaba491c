/*
 * Drives the cabin model step by step and checks pressure, temperature, altitude, leakage and
 * vessel mass. Most tests construct a cabin, which starts at sea level, pass one or more steps to
 * Update and then compare the filled CabinOutput with the pressure vessel inside. The leak depends
 * on door flags in a shared record, so a record has to be bound before any leak appears. A small
 * derived probe reaches the climb-rate deadband without running a step.
 */
#include "systems/KWP0001_02_Cabin.h"

#include "core/CAtmosphere.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Exposes the vertical-speed deadband for a direct check.
struct CabinProbe : KWP0001_02_Cabin
{
    double Deadband(double rate)
    {
        // The deadband works in place on the member, so the rate must be stored before the call
        // and read back after it.
        m_cabinVerticalSpeed = rate;
        ApplyRateDeadband();
        return m_cabinVerticalSpeed;
    }
};

TEST(Cabin, ConstructedAtSeaLevel)
{
    KWP0001_02_Cabin cabin;
    EXPECT_NEAR(cabin.GetCabinPressure(), Units::kIsaSeaLevelPressure, 1e-6);
    EXPECT_NEAR(cabin.GetCabinTemperature(), 288.15, 1e-9);
    EXPECT_NEAR(cabin.GetCabinAltitude(), 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(cabin.GetCabinVerticalSpeed(), 0.0);
    EXPECT_DOUBLE_EQ(cabin.GetVessel().GetVolume(), 800.0);
    EXPECT_NEAR(cabin.GetVessel().GetMass(), 800.0 * 1.225, 0.01);
}

// The cabin altitude is held at both ends: 40000 m gives 2438.4 m, which is 8000 ft, and -500 m
// gives 0. Between them 4000 m gives 1000 m. The vessel has to be reset to the same pressure as
// the cabin, or the next step would start from a mismatch.
TEST(Cabin, ResetHoldsTheCabinAltitudeBetweenSeaLevelAnd8000Feet)
{
    const CAtmosphere isa;
    struct Case
    {
        double aircraft;
        double cabin;
    };
    for (const Case c : {Case{40000.0, 2438.4}, Case{-500.0, 0.0}, Case{4000.0, 1000.0}}) {
        KWP0001_02_Cabin cabin;
        cabin.Reset(c.aircraft);
        EXPECT_NEAR(cabin.GetCabinAltitude(), c.cabin, 0.01) << c.aircraft;
        EXPECT_NEAR(cabin.GetCabinPressure(), isa.Pressure(c.cabin), 1e-6);
        EXPECT_NEAR(cabin.GetCabinTemperature(), isa.Temperature(c.cabin), 1e-9);
        EXPECT_NEAR(cabin.GetVessel().GetPressure(), isa.Pressure(c.cabin), 1e-6);
    }
}

TEST(Cabin, LeakIsStructuralPlusTheDoorsOtherThanDoor7)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    KWP0001_02_Cabin cabin;
    EXPECT_DOUBLE_EQ(cabin.LeakRate(60000.0), 0.0); // unbound record: no leak
    cabin.BindRecord(record.get());
    EXPECT_DOUBLE_EQ(cabin.LeakRate(60000.0), 1.0);
    // The structural part is the pressure difference over 60000, held at 2: 3000 gives 0.05 and
    // 60000 gives 1, but 600000 gives 2 and not 10. The sign follows the difference.
    EXPECT_DOUBLE_EQ(cabin.LeakRate(600000.0), 2.0);
    EXPECT_DOUBLE_EQ(cabin.LeakRate(-600000.0), -2.0);

    record->autoflight.doorFlags[7][0] = 1;
    EXPECT_DOUBLE_EQ(cabin.LeakRate(3000.0), 0.05);
    // The flags are read through the bound record at the time of the call, so opening a door shows
    // in the next LeakRate. Door 11 adds 3 at 3000 and only 6 at 60000, so its share does not grow
    // in proportion to the pressure.
    record->autoflight.doorFlags[11][0] = 1;
    EXPECT_DOUBLE_EQ(cabin.LeakRate(3000.0), 0.05 + 3.0);
    EXPECT_DOUBLE_EQ(cabin.LeakRate(60000.0), 1.0 + 6.0);
    EXPECT_DOUBLE_EQ(cabin.LeakRate(-60000.0), -1.0 - 6.0);
}

TEST(Cabin, NegativeReliefBelowAmbient)
{
    struct Case
    {
        double below;
        bool flag;
        double reliefInflow;
    };
    // Relief air enters at 20 per pascal up to 100. One pascal below ambient gives 20, so a step
    // of 0.1 s adds a mass of 2; ten pascals would give 200 but are held at 100. At 0.0004 Pa air
    // still enters, yet the flag stays off.
    for (const Case c : {Case{1.0, true, -20.0}, Case{10.0, true, -100.0}, Case{0.0004, false, -0.008}}) {
        KWP0001_02_Cabin cabin;
        const double p = cabin.GetCabinPressure();
        const double mass = cabin.GetVessel().GetMass();
        CabinOutput out;
        // No inflow and no outflow valve: the relief air alone enters, and the cabin gains mass.
        cabin.Update({p + c.below, 15.0, 0.1, 0.0, 0.0}, out);
        EXPECT_EQ(out.negativeRelief, c.flag) << c.below;
        EXPECT_NEAR(out.differential, -c.below, 1e-9);
        EXPECT_NEAR(cabin.GetVessel().GetMass() - mass, -c.reliefInflow * 0.1, 1e-6) << c.below;
        EXPECT_DOUBLE_EQ(out.unset, 0.0);
    }
}

TEST(Cabin, QuietStepKeepsTheMassAndTakesTheSupplyTemperature)
{
    KWP0001_02_Cabin cabin;
    const double mass = cabin.GetVessel().GetMass();
    CabinOutput out;
    cabin.Update({cabin.GetCabinPressure(), 25.0, 0.25, 0.0, 0.0}, out);
    EXPECT_DOUBLE_EQ(cabin.GetVessel().GetMass(), mass);
    EXPECT_DOUBLE_EQ(out.temperature, 298.15);
    // The warmer air raises the vessel pressure; the lag lets a quarter of it through.
    const double vessel = 298.15 * 287.05 * mass / 800.0;
    EXPECT_NEAR(out.pressure, Units::kIsaSeaLevelPressure + 0.25 * (vessel - Units::kIsaSeaLevelPressure),
                1e-6);

    // A step below 1e-6 s changes nothing.
    CabinOutput untouched;
    untouched.pressure = -1.0;
    // Zero ambient pressure and an inflow of 100 would show clearly if the step were not skipped;
    // the -1 marks an output that was never written.
    cabin.Update({0.0, 25.0, 1e-7, 100.0, 0.0}, untouched);
    EXPECT_DOUBLE_EQ(untouched.pressure, -1.0);
    EXPECT_DOUBLE_EQ(cabin.GetVessel().GetMass(), mass);
}

TEST(Cabin, VesselMassNeverNegative)
{
    PressureVessel vessel;
    // A volume of 0 is raised to 0.001, which keeps the division by volume in the pressure
    // defined.
    vessel.SetState({0.0, 1.0, 288.15, Units::kIsaSeaLevelPressure});
    EXPECT_DOUBLE_EQ(vessel.GetVolume(), 0.001);
    vessel.Step({0.0, 50.0, 0.0, 1.0, 15.0});
    EXPECT_DOUBLE_EQ(vessel.GetMass(), 0.0);
    EXPECT_DOUBLE_EQ(vessel.GetPressure(), 0.0);
}

TEST(Cabin, VerticalSpeedDeadband)
{
    CabinProbe cabin;
    EXPECT_DOUBLE_EQ(cabin.Deadband(0.9), 0.0);
    EXPECT_DOUBLE_EQ(cabin.Deadband(-0.9), 0.0);
    // The limit itself passes: 0.9 becomes 0, while exactly 1.0 is kept.
    EXPECT_DOUBLE_EQ(cabin.Deadband(1.0), 1.0);
    EXPECT_DOUBLE_EQ(cabin.Deadband(-1.0), -1.0);
}

TEST(Cabin, ClimbsWhenTheOutflowExceedsTheInflow)
{
    KWP0001_02_Cabin cabin;
    CabinOutput out;
    const double ambient = CAtmosphere().Pressure(3000.0);
    for (int i = 0; i < 100; ++i) {
        cabin.Update({ambient, 15.0, 0.1, 0.0, 1e-4}, out);
    }
    EXPECT_GT(out.altitude, 10.0);
    EXPECT_GT(out.verticalSpeed, 1.0);
    EXPECT_FALSE(out.negativeRelief);
}

} // namespace
