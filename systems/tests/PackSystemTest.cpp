/*
 * These tests drive the bleed and pack network one fixed time step at a time and check what it
 * leaves in the shared simulation record. Inputs such as button states, engine speeds and monitor
 * temperatures are written into the record, Update runs one or more steps, and results are read
 * from the record or the network's getters. Initialise must come before the first Update, because
 * it hands over the record. The Duct test stands apart and feeds a single duct directly, without a
 * record.
 */
#include "systems/KWP0001_02_PackSystem.h"

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double kDt = 1.0 / 15.0;
constexpr double kAmbient = Units::kIsaSeaLevelPressure;

struct PackFixture : ::testing::Test
{
    // The ambient values and the powered bus go in before Initialise, so the network starts from a
    // complete record. Bus 2 feeds the lamps: with it off they stay dark even in the light test.
    PackFixture()
    {
        R().aircraftState.staticPressure = kAmbient;
        R().aircraftState.staticAirTemperatureCelsius = 15.0;
        R().aircraftState.electricalBuses[2].powered = 1;
        net.Initialise(record.get());
    }

    GenericSimSharedMemory& R() { return *record; }

    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest step count, since 1/15 is inexact and plain truncation
        // could lose a step. Run(10.0) gives 150 steps and Run(0.2) gives 3.
        const int steps = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < steps; ++i) {
            net.Update(kDt);
        }
    }

    // Declared before net so that it is created first and destroyed last; net works on this record
    // through a raw pointer.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    KWP0001_02_PackSystem net;
};

TEST_F(PackFixture, InitialiseWritesEverySourceAtFifteenDegreesSeaLevelAndNoFlow)
{
    for (int n = 0; n < KWP0001_02_PackSystem::kSources; ++n) {
        // The start values differ from the expected 15.0, sea level pressure and 0.0, so a
        // ReadSource that left an argument untouched would fail the test.
        double t = 0.0;
        double p = 0.0;
        double f = 1.0;
        KWP0001_02_PackSystem::ReadSource(R(), n, t, p, f);
        EXPECT_DOUBLE_EQ(t, 15.0) << n;
        EXPECT_DOUBLE_EQ(p, Units::kIsaSeaLevelPressure) << n;
        EXPECT_DOUBLE_EQ(f, 0.0) << n;
    }
    EXPECT_DOUBLE_EQ(R().aircraftState.bleedLeftManifoldPressure, Units::kIsaSeaLevelPressure);
    EXPECT_DOUBLE_EQ(R().aircraftState.bleedRightManifoldPressure, Units::kIsaSeaLevelPressure);
    // Read straight after Initialise, with no Update run: duct 12 then gives a pressure of -1 and
    // no flow.
    DuctReading out;
    net.ReadDuct(12, out);
    EXPECT_DOUBLE_EQ(out.pressure, -1.0);
    EXPECT_FALSE(out.flowing);
}

TEST_F(PackFixture, IntermediatePortPressureFollowsN1)
{
    struct Case
    {
        int side;
        double n1;
        double aboveAmbient;
        double gain; // pressure gain of the port's duct
    };
    // The expected value is ambient plus the port's rise, times the duct gain. For N1 21 at 101325
    // Pa ambient that is (101325 + 202650) * 0.998001, about 303367 Pa. Side 1 differs from side 0
    // only in its second gain factor, 0.998 instead of 0.999.
    const Case cases[] = {{0, 21.0, 202650.0, 0.999 * 0.999},
                          {0, 100.0, 442790.25, 0.999 * 0.999},
                          {1, 100.0, 442790.25, 0.999 * 0.998}};
    for (const Case& c : cases) {
        // A new network per case keeps valve and duct state from leaking between cases. The record
        // is shared, so both engines are rewritten each time and exactly one runs.
        KWP0001_02_PackSystem fresh;
        fresh.Initialise(record.get());
        R().aircraftState.engine1Running = c.side == 0;
        R().aircraftState.engine2Running = c.side == 1;
        R().aircraftState.engine1N1 = c.side == 0 ? c.n1 : 0.0;
        R().aircraftState.engine2N1 = c.side == 1 ? c.n1 : 0.0;
        // 300 steps are 20 s, which lets the pressure settle to within the 0.001 tolerance.
        for (int i = 0; i < 300; ++i) {
            fresh.Update(kDt);
        }
        DuctReading out;
        fresh.ReadDuct(c.side, out);
        EXPECT_NEAR(out.pressure, (kAmbient + c.aboveAmbient) * c.gain, 1e-3) << c.n1;
    }
}

// Flow needs both an open duct and a higher pressure upstream. Equal pressures give 0 even with
// flow offered, a drop of 1 Pa passes 0.999 * 5.0 = 4.995, and closing the duct stops the flow in
// the same update.
TEST(Duct, NoFlowWithoutAPressureDrop)
{
    Duct duct;
    DuctInput input;
    input.downstreamPressure = 200000.0;
    input.upstreamPressure = 200000.0;
    input.flow = 5.0;
    input.flowing = input.open = true;
    duct.Update(0.1, input);
    EXPECT_DOUBLE_EQ(duct.GetFlow(), 0.0);
    input.downstreamPressure = 199999.0;
    duct.Update(0.1, input);
    EXPECT_DOUBLE_EQ(duct.GetFlow(), 0.999 * 5.0);
    input.open = false;
    duct.Update(0.1, input);
    EXPECT_DOUBLE_EQ(duct.GetFlow(), 0.0);
}

TEST_F(PackFixture, BleedOverheatFaultAfterTenSeconds)
{
    R().autoflight.bleedSideMonitor[0].temperature = 276.0f;
    // 150 steps at 276 degrees must not yet raise the fault, and three more must. The margin of
    // 0.2 s keeps the check clear of rounding in the summed time.
    Run(10.0);
    EXPECT_FALSE(net.GetBleedFault(0));
    Run(0.2);
    EXPECT_TRUE(net.GetBleedFault(0));
    // Without a malfunction the fault does not latch: one update at 200 degrees clears it.
    R().autoflight.bleedSideMonitor[0].temperature = 200.0f;
    net.Update(kDt);
    EXPECT_FALSE(net.GetBleedFault(0));

    R().autoflight.bleedSideMonitor[0].temperature = 276.0f;
    Run(10.2);
    ASSERT_TRUE(net.GetBleedFault(0));
    // With the malfunction active, the same cooling no longer clears the fault. It is set only
    // after the fault has been raised by temperature, so this part checks the holding and not the
    // raising.
    R().systemStatus.malfunctions35[0].active = 1;
    R().autoflight.bleedSideMonitor[0].temperature = 200.0f;
    net.Update(kDt);
    EXPECT_TRUE(net.GetBleedFault(0));
    std::uint8_t faults[9] = {};
    net.ReadFaults(faults);
    EXPECT_EQ(faults[5], 1);
    EXPECT_EQ(faults[6], 0);
    // The fault lamp of side 1 follows.
    EXPECT_EQ(R().mcduFms.airLamps.bleedLamps[6 - 2], 1);
}

TEST_F(PackFixture, PackFlowDemandFromTheSelectorOrTheApuBleed)
{
    R().panels.airPanelButtons[1] = 1; // pack 1
    R().autoflight.bleedSideMonitor[0].pressureAboveAmbient = 200000.0f;
    // Selector position 7 gives flow mode 1 and a settled pack flow of 80. Pack 2 has no button
    // pressed and must stay at zero flow.
    R().panels.packFlowSelector = 7;
    Run(60.0);
    EXPECT_EQ(net.GetFlowMode(0), 1);
    EXPECT_EQ(R().autoflight.bleedValves.packValveOpen1, 1);
    EXPECT_NEAR(R().autoflight.packOutputs[0].flow, 80.0, 1e-9);
    EXPECT_DOUBLE_EQ(R().autoflight.packOutputs[1].flow, 0.0);

    // APU bleed overrides the amount of flow but not the mode: pack 1 rises from 80 to 210 while
    // GetFlowMode still returns 1.
    R().panels.airPanelButtons[5] = 1; // APU bleed
    R().aircraftState.apuSpeed = 100.0;
    Run(60.0);
    EXPECT_GT(R().aircraftState.bleedSources[3].pressure, KWP0001_02_PackSystem::kPackPressure);
    EXPECT_EQ(net.GetFlowMode(0), 1); // the mode still follows the selector
    EXPECT_NEAR(R().autoflight.packOutputs[0].flow, 210.0, 1e-9);
    EXPECT_EQ(R().autoflight.bleedValves.apuBleedValveOpen, 1);
    EXPECT_EQ(R().autoflight.apuBleedReady, 1);
    // The open APU bleed opens the crossbleed with the selector in AUTO.
    EXPECT_EQ(R().autoflight.bleedValves.crossbleedOpen, 1);
    // An engine start shuts the pack valve.
    R().aircraftState.engine2Starting = 1;
    net.Update(kDt);
    EXPECT_EQ(R().autoflight.bleedValves.packValveOpen1, 0);
}

TEST_F(PackFixture, EngineBleedValveNeedsHalfASecondFromItsStop)
{
    R().aircraftState.engine1Running = 1;
    R().aircraftState.engine1N1 = 60.0;
    // The valve position runs below zero, and the valve counts as open only above zero. Starting
    // from the stop makes the step count below repeatable.
    Run(1.0); // not commanded: down to its -0.5 stop
    ASSERT_DOUBLE_EQ(net.GetValvePosition(KWP0001_02_PackSystem::EngineBleed1), -0.5);
    R().panels.airPanelButtons[3] = 1;
    int steps = 0;
    // Each step moves the position by 1/15: after 7 steps it is about -0.033 and still shut, after
    // 8 about +0.033 and open. The limit of 100 ends the loop if the valve never opens.
    while (R().autoflight.bleedValves.engBleedValveOpen1 == 0 && steps < 100) {
        net.Update(kDt);
        ++steps;
    }
    EXPECT_EQ(steps, 8); // 0.5 s at 1/15 s, then just above 0
    EXPECT_EQ(R().autoflight.bleedValves.engBleedValveCommand1, 1);
    Run(10.0);
    // Engine 1 feeds the left manifold; its source entry carries the mixed port air.
    EXPECT_GT(R().aircraftState.bleedLeftManifoldPressure, kAmbient + 100000.0);
    EXPECT_GT(R().aircraftState.bleedSources[0].pressure, kAmbient + 100000.0);
    // Engine 2's HP port is written last: its stopped engine leaves ambient through the duct gain.
    EXPECT_NEAR(R().autoflight.hpDuctPressure, kAmbient * 0.97 * 0.999, 1e-3);
    EXPECT_EQ(R().mcduFms.airLamps.bleedLamps[7 - 2], 0); // engine 1 bleed fault-off lamp dark
    EXPECT_EQ(R().mcduFms.airLamps.bleedLamps[15 - 2], 1);
}

TEST_F(PackFixture, LampsNeedPowerAndShowTheTest)
{
    R().annunciatorLightTest = 1;
    net.Update(kDt);
    // These are lamp numbers, and the array starts at lamp 2, hence k - 2. The light test stays on
    // when the bus is switched off, so the second loop shows that power takes priority over the
    // test.
    for (int k : {2, 3, 4, 5, 6, 7, 10, 11, 14, 15}) {
        EXPECT_EQ(R().mcduFms.airLamps.bleedLamps[k - 2], 1) << k;
    }
    R().aircraftState.electricalBuses[2].powered = 0;
    net.Update(kDt);
    for (int k : {2, 3, 4, 5, 6, 7, 10, 11, 14, 15}) {
        EXPECT_EQ(R().mcduFms.airLamps.bleedLamps[k - 2], 0) << k;
    }
}

} // namespace
