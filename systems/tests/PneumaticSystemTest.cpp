/*
 * These tests step the whole air system, covering the bleed network, cabin, valves, lamps and
 * warning texts, against one shared record. Panel buttons and aircraft state go into the record,
 * Step runs, and the outcome is read from the record or the system's getters. The system is built
 * on a record that is already filled, and building it also resets the source table. Some results
 * depend on values from the step before, so several tests step more than once before checking.
 */
#include "systems/KWP0001_02_PneumaticSystem.h"

#include "SensorTestRecord.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kDt = 1.0 / 15.0;
constexpr double kAmbient = Units::kIsaSeaLevelPressure;

// The record comes from the SensorTestRecord base, so it exists before air is built and outlives
// it.
struct PneumaticFixture : ::testing::Test, SensorTestRecord
{
    PneumaticFixture()
    {
        R().aircraftState.staticPressure = kAmbient;
        R().aircraftState.staticAirTemperatureCelsius = 15.0;
        R().aircraftState.weightOnWheels1 = 1;
        R().aircraftState.weightOnWheels2 = 1;
        PowerBuses(true);
        // Built last, after ambient, ground contact and bus power are set, because construction
        // already works on the record.
        air = std::make_unique<KWP0001_02_PneumaticSystem>(record.get());
    }

    std::uint8_t* Panel() { return R().panels.airPanelButtons; }
    std::uint8_t* Lamps() { return R().mcduFms.airPanelLamps; }

    void Run(double seconds)
    {
        const int steps = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < steps; ++i)
            air->Step(kDt);
    }

    std::unique_ptr<KWP0001_02_PneumaticSystem> air;
};

TEST_F(PneumaticFixture, ConstructionLeavesTheSourceTableAtSeaLevelWithNoFlow)
{
    // Construction alone must fill the table; no Step has run. The comparison is exact because
    // these are plain stored values.
    for (int n = 0; n < KWP0001_02_PackSystem::kSources; ++n) {
        double t, p, f;
        KWP0001_02_PackSystem::ReadSource(R(), n, t, p, f);
        EXPECT_EQ(t, 15.0) << n;
        EXPECT_EQ(p, Units::kIsaSeaLevelPressure) << n;
        EXPECT_EQ(f, 0.0) << n;
    }
    EXPECT_EQ(R().aircraftState.outflowValve1, 0.0);
    EXPECT_EQ(R().aircraftState.outflowValve2, 0.0);
    for (int id : {KWP0001_02_PneumaticSystem::kWingAiInop, KWP0001_02_PneumaticSystem::kPack1Inop,
                   KWP0001_02_PneumaticSystem::kPack12Inop, KWP0001_02_PneumaticSystem::kCabPr1Inop})
        EXPECT_FALSE(Listed(id));
}

TEST_F(PneumaticFixture, FrozenStepOnlyStoresTheTimeStep)
{
    R().requests.frozen = 1;
    Panel()[0] = 1;
    R().annunciatorLightTest = 1;
    // A step of 0.25 differs from kDt, so reading it back proves that this call stored it. The ram
    // air button and the light test are both on, yet valve, lamp and cabin pressure keep their
    // zero values.
    air->Step(0.25);
    EXPECT_EQ(air->GetTimeStep(), 0.25);
    EXPECT_EQ(R().autoflight.ramAirValve[0], 0);
    EXPECT_EQ(Lamps()[0], 0);
    EXPECT_EQ(R().aircraftState.cabinPressure, 0.0);
}

TEST_F(PneumaticFixture, InflowFollowsAltitudeHeldToItsRangeWithSupplyFlow)
{
    struct Case
    {
        double altitude, supplyFlow, inflow;
    };
    // Altitudes 1000 and 2000 fit 0.001375 per unit: 1.375 and 2.75. At 500 the product would be
    // 0.6875, so the lower bound of 1.0 applies. A supply flow of 0.05 is too small to count and
    // gives no inflow at all, whatever the altitude.
    for (const Case c : {Case{2000.0, 1.0, 2.75}, Case{500.0, 1.0, 1.0}, Case{1000.0, 1.0, 1.375},
                         Case{2000.0, 0.05, 0.0}}) {
        R().aircraftState.altitude = c.altitude;
        // The network writes the supply entry during the step; the inflow reads it before.
        KWP0001_02_PackSystem::WriteSource(R(), 8, 15.0, kAmbient, c.supplyFlow);
        KWP0001_02_PneumaticSystem fresh(record.get());
        // Written again because the constructor has just reset the table to no flow; without this
        // the inflow would be computed from a supply flow of 0.
        KWP0001_02_PackSystem::WriteSource(R(), 8, 15.0, kAmbient, c.supplyFlow);
        fresh.Step(kDt);
        EXPECT_DOUBLE_EQ(fresh.GetInflow(), c.inflow) << c.altitude;
    }
}

TEST_F(PneumaticFixture, SafetyValveOpensAboveItsDifferentialPressure)
{
    air->Step(kDt);
    EXPECT_FALSE(air->IsSafetyValveOpen());
    // Dropping the outside pressure to 15000 while the cabin is still near 101325 gives a
    // differential of about 86325, above the 82735.83 limit. The cabin may lose only some 3600 in
    // the next step for the precondition below to hold.
    R().aircraftState.staticPressure = 15000.0;
    air->Step(kDt);
    const double deltaP = air->GetCabinOutput().differential;
    ASSERT_GT(deltaP, 82735.83);
    // The differential is taken before this further step, which lets the valve act on it. The open
    // valve must then raise the outflow coefficient to at least 100 times that differential.
    air->Step(kDt);
    EXPECT_TRUE(air->IsSafetyValveOpen());
    EXPECT_GE(air->GetOutflowCoefficient(), 100.0 * deltaP);
    EXPECT_EQ(R().autoflight.airSystemFlags.safetyValveOpen, 1);
}

TEST_F(PneumaticFixture, LampsNeedPowerAlsoInLightTest)
{
    R().annunciatorLightTest = 1;
    air->Step(kDt);
    const McduFmsExchangeArea& lamps = R().mcduFms;
    for (int n : {0, 1, 8, 9, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27})
        EXPECT_EQ(Lamps()[n], 1) << n;
    EXPECT_EQ(lamps.airCondLamp, 1);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(lamps.zoneLamps[n], 1) << n;
    // The light test is still on here, so dark lamps show that missing power wins over it.
    PowerBuses(false);
    air->Step(kDt);
    for (int n : {0, 1, 8, 9, 12, 13, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27})
        EXPECT_EQ(Lamps()[n], 0) << n;
    EXPECT_EQ(lamps.airCondLamp, 0);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(lamps.zoneLamps[n], 0) << n;
}

TEST_F(PneumaticFixture, AirConditioningLampsShowReleasedPushButtons)
{
    R().panels.zoneButtons[1] = 1;
    R().panels.airCondButton = 1;
    air->Step(kDt);
    const McduFmsExchangeArea& lamps = R().mcduFms;
    // Each zone has a pair of lamps. The even one stays dark here, and the odd one lights while
    // the zone's button is released: with only zone 1 pressed, lamps 1, 5 and 7 are lit and lamp 3
    // is dark.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lamps.zoneLamps[2 * i], 0) << i;
        EXPECT_EQ(lamps.zoneLamps[2 * i + 1], i == 1 ? 0 : 1) << i;
    }
    EXPECT_EQ(lamps.airCondLamp, 0);
    EXPECT_EQ(Lamps()[9], 1); // hot air 1 released
    R().panels.airPanelButtons[4] = 1;
    R().panels.airCondButton = 0;
    air->Step(kDt);
    EXPECT_EQ(Lamps()[9], 0);
    EXPECT_EQ(lamps.airCondLamp, 1);
}

TEST_F(PneumaticFixture, RamAirAndWingAntiIceWithoutBleedPressure)
{
    // Button 0 is ram air and button 8 wing anti-ice. Ram air opens both valves without bleed
    // pressure, while the wing valve opens but reports a fault on each side.
    Panel()[0] = 1;
    Panel()[8] = 1;
    air->Step(kDt);
    air->Step(kDt);
    EXPECT_EQ(R().autoflight.ramAirValve[0], 1);
    EXPECT_EQ(R().autoflight.ramAirValve[1], 1);
    EXPECT_EQ(R().autoflight.airSystemFlags.wingAiValve1, 1);
    // No bleed pressure on either side: the push-button on is a fault.
    EXPECT_EQ(R().autoflight.airSystemFaults.faults[2], 1);
    EXPECT_EQ(R().autoflight.airSystemFaults.faults[3], 1);
    EXPECT_EQ(Lamps()[1], 1);
    EXPECT_EQ(Lamps()[16], 1);
    EXPECT_EQ(Lamps()[17], 0);
    EXPECT_TRUE(Listed(KWP0001_02_PneumaticSystem::kWingAiInop));
    // Releasing the button withdraws the warning text within one step, so it does not latch.
    Panel()[8] = 0;
    air->Step(kDt);
    EXPECT_FALSE(Listed(KWP0001_02_PneumaticSystem::kWingAiInop));
}

// The pack buttons stay released throughout. One running engine lists only its own pack, and with
// both running the combined text replaces the single ones, so pack 1 must leave the list again.
TEST_F(PneumaticFixture, PackTextsFollowTheRunningEngines)
{
    R().aircraftState.engine1Running = 1;
    air->Step(kDt);
    EXPECT_TRUE(Listed(KWP0001_02_PneumaticSystem::kPack1Inop));
    EXPECT_FALSE(Listed(KWP0001_02_PneumaticSystem::kPack12Inop));
    R().aircraftState.engine2Running = 1;
    air->Step(kDt);
    EXPECT_TRUE(Listed(KWP0001_02_PneumaticSystem::kPack12Inop));
    EXPECT_FALSE(Listed(KWP0001_02_PneumaticSystem::kPack1Inop));
    EXPECT_FALSE(Listed(KWP0001_02_PneumaticSystem::kPack2Inop));
}

TEST_F(PneumaticFixture, NacelleWarmsPerStepWhileTheEngineRuns)
{
    R().aircraftState.engine1Running = 1;
    // 100 steps bring the warm-up to 1.0, or 0.01 a step, and the nacelle to 15 + 1 = 16 degrees.
    // The tolerance absorbs the rounding of the repeated additions. The stopped engine stays at
    // exactly 0.
    for (int i = 0; i < 100; ++i)
        air->Step(kDt);
    EXPECT_NEAR(air->GetNacelleWarmUp(0), 1.0, 1e-9);
    EXPECT_EQ(air->GetNacelleWarmUp(1), 0.0);
    EXPECT_NEAR(R().autoflight.airSystemFlags.nacelleTemperature[0], 16.0, 1e-9);
}

TEST_F(PneumaticFixture, AltitudeResetResetsTheCabin)
{
    // The request takes effect in the step where newValue is set; the test clears the flag itself
    // afterwards. The requested 40000 does not become the cabin altitude, which ends within 50 of
    // its maximum instead.
    R().requests.value1Altitude.newValue = 1;
    R().requests.value1Altitude.value = 40000.0;
    air->Step(kDt);
    R().requests.value1Altitude.newValue = 0;
    EXPECT_NEAR(R().aircraftState.cabinAltitude, KWP0001_02_Cabin::kMaximumCabinAltitude, 50.0);
}

} // namespace
