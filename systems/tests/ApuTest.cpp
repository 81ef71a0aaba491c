/*
 * Steps the APU model at three levels and compares it with worked numbers: the bare spool, the
 * block that adds switch, starter and fire logic, and the aircraft system that works through the
 * simulator record. Spool and block tests set public inputs, call Step and read getters. System
 * tests write switches, buses and temperatures into the record, call Update, then read results
 * from both the record and the object. State carries over from step to step, so the order and
 * length of the runs inside a test are part of what it checks.
 */
#include "systems/blocks/APU.h"
#include "systems/KWP0001_02_Apu.h"
#include "systems/blocks/HpStageGeneral.h"

#include "SensorTestRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Loop bounds such as 60 * 90 and the 60.0 in Run assume this rate, so a change here has to be
// made there as well.
constexpr double kDt = 1.0 / 60.0;

// A spool whose speed a test can place.
struct TestSpool : HpStageGeneral
{
    // Declaring the constructor below suppresses the implicit default one, which the speed percent
    // test needs.
    TestSpool() = default;
    explicit TestSpool(const HpStageConfig& c) : HpStageGeneral(c) {}
    // Writes the speed alone; the mode stays as it was until the next Step works it out.
    void SetSpeed(double s) { Speed = s; }
};

// The 2.0 stop threshold is the value that matters to the stopping test, which places the spool
// just below it at 1.5 rpm.
HpStageConfig ApuSpoolConfig()
{
    HpStageConfig c;
    c.StartDriveLimit = 750.0;
    c.StopSpeedThreshold = 2.0;
    c.RunningThreshold = 3600.0;
    c.MaxSpeed = 11000.0;
    return c;
}

TEST(HpStageGeneralTest, SetRunningThenOneGovernedStep)
{
    HpStageGeneral spool;
    // SetRunning puts the spool at 10400 rpm, still short of the governed 10500. One step then
    // adds 1.04 * 100 / 60 = 1.7333 rpm, giving 10401.7333.
    spool.SetRunning();
    spool.TimeStep = kDt;
    spool.GovernedSpeed = 10500.0;
    spool.Step();
    EXPECT_NEAR(spool.GetSpeed(), 10400.0 + 1.04 * kDt * 100.0, 1e-9);
    EXPECT_EQ(spool.GetState(), HpStageGeneral::Running);
    EXPECT_EQ(spool.GetOutputs().RunningOut, 1);
    EXPECT_EQ(spool.GetOutputs().StartingOut, 0);
}

TEST(HpStageGeneralTest, FirstStartingStepFromRest)
{
    HpStageGeneral spool;
    spool.TimeStep = kDt;
    spool.Enabled = 1;
    spool.StartDrive = 100.0;
    spool.AmbientTemperature = 20.0;
    spool.Step();
    // One step from rest gives 0.01 * 100 / 60 = 0.01667 rpm. At that speed the temperature rise
    // is 5 * 0.01667 / 200 = 0.00042 degrees, so the target is barely above the ambient 20.
    const double speed = 0.01 * kDt * 100.0;
    EXPECT_NEAR(spool.GetSpeed(), speed, 1e-12);
    EXPECT_EQ(spool.GetState(), HpStageGeneral::Starting);
    EXPECT_EQ(spool.GetOutputs().StartingOut, 1);
    // Ambient, no residual, and the table's rise at that speed (5 deg C at 200 rpm).
    EXPECT_NEAR(spool.GetEgtTarget(), 20.0 + 5.0 * speed / 200.0, 1e-9);
}

TEST(HpStageGeneralTest, StoppingSpoolBelowThresholdStandsStill)
{
    TestSpool spool(ApuSpoolConfig());
    spool.TimeStep = kDt;
    spool.SetSpeed(1.5);
    spool.Step(); // not enabled: stopping
    EXPECT_EQ(spool.GetState(), HpStageGeneral::Stopping);
    EXPECT_EQ(spool.GetSpeed(), 0.0);
}

// The deceleration rises 500 -> 1000 -> 1500 rpm/s between 4000 and 12000 rpm.
TEST(HpStageGeneralTest, StoppingRateRisesSteadilyAbove4000Rpm)
{
    // The expected rates all equal speed / 8. The 14000 rpm row shows that the same slope carries
    // on past 12000 rpm instead of levelling off.
    const struct
    {
        double speed, rate;
    } cases[] = {{4000, 500},   {5000, 625},   {6000, 750},  {8000, 1000},
                 {10000, 1250}, {12000, 1500}, {14000, 1750}};
    HpStageConfig config;
    // Keeps the fastest case, 14000 rpm, below the configured maximum.
    config.MaxSpeed = 16000.0;
    for (const auto& c : cases) {
        TestSpool spool(config);
        spool.TimeStep = 0.001;
        spool.SetSpeed(c.speed);
        spool.StopCommand = 1;
        spool.Step();
        // The rate follows from the speed at the start of the step: from 5000 rpm, 625 rpm/s over
        // 1 ms takes off 0.625 rpm.
        EXPECT_NEAR(c.speed - spool.GetSpeed(), c.rate * 0.001, 1e-9) << c.speed;
    }
}

TEST(HpStageGeneralTest, SpeedPercentFollowsTheResponseWithOvershoot)
{
    TestSpool spool;
    spool.TimeStep = 0.01;
    spool.Enabled = 1; // no drive, below the running threshold: no mode, the speed holds
    spool.SetSpeed(5000.0);
    double peak = 0.0;
    // Thirty seconds of steps at constant speed: long enough to catch the overshoot in peak and
    // then let the indication settle to within 0.01.
    for (int n = 0; n < 3000; ++n) {
        spool.Step();
        peak = std::max(peak, spool.GetOutputs().SpeedPercentOut);
    }
    EXPECT_EQ(spool.GetState(), HpStageGeneral::NoMode);
    EXPECT_EQ(spool.GetSpeed(), 5000.0);
    // 5000 of 10500 rpm is 47.619 %, so the peak has to pass 50.0 % to count as overshoot.
    const double steady = 5000.0 / 10500.0 * 100.0;
    EXPECT_GT(peak, steady * 1.05);
    EXPECT_NEAR(spool.GetOutputs().SpeedPercentOut, steady, 0.01);
}

// Sets what a start needs except the master switch, which each test turns on itself. StartSwitch
// stays at 1 afterwards, so a later loss of drive cannot come from releasing it.
void Fuel(APU& apu)
{
    apu.FuelAvailable = 1;
    apu.AmbientTemperatureK = 288.15;
    apu.StartSwitch = 1;
    apu.StarterDrive = 28.0;
    apu.StarterCutOut = 50.0;
    apu.GovernedSpeedIn = 10500.0;
}

TEST(ApuBlockTest, MasterOnLatchesTheStartUntilMasterOff)
{
    APU apu;
    Fuel(apu);
    apu.MasterSwitch = 1;
    apu.Step(kDt);
    // The drive is ten times the StarterDrive input of 28.
    EXPECT_EQ(apu.StartDrive, 280.0);
    int n = 0;
    // The counter ends the loop after 100 s if the spool never reaches 1500 rpm; the ASSERT that
    // follows then reports it.
    while (apu.GetApuOut().ApuSpeedOut < 1500.0 && n++ < 6000)
        apu.Step(kDt);
    ASSERT_GE(apu.GetApuOut().ApuSpeedOut, 1500.0);
    EXPECT_EQ(apu.StartDrive, 280.0); // latched above 500 rpm
    EXPECT_EQ(apu.GetState(), APU::ApuStarting);
    apu.MasterSwitch = 0;
    apu.Step(kDt);
    // Master off removes the drive within the same step, although StartSwitch is still on.
    EXPECT_EQ(apu.StartDrive, 0.0);
    EXPECT_EQ(apu.GetState(), APU::ApuStopping);
    // Master on again above 500 rpm: no latch, no drive.
    apu.MasterSwitch = 1;
    apu.Step(kDt);
    EXPECT_EQ(apu.StartDrive, 0.0);
}

TEST(ApuBlockTest, StarterCutsOutAndTheUnitRuns)
{
    APU apu;
    Fuel(apu);
    apu.MasterSwitch = 1;
    // Ninety seconds cover the whole start, the starter cut-out and the settling at governed
    // speed.
    for (int n = 0; n < 60 * 90; ++n)
        apu.Step(kDt);
    EXPECT_EQ(apu.GetState(), APU::ApuRunning);
    EXPECT_EQ(apu.StartDrive, 0.0);
    EXPECT_NEAR(apu.GetApuOut().ApuSpeedOut, 10500.0, 1.0);
    EXPECT_NEAR(apu.GetApuOut().ApuSpeedPercent, 100.0, 0.01);
    EXPECT_EQ(apu.GetApuOut().ApuRunning, 1);
    EXPECT_EQ(apu.GetApuOut().ApuRunning2, 1);
    // 288.15 K less 273.15.
    EXPECT_DOUBLE_EQ(apu.GetApuOut().ApuAmbientC, 15.0);
}

TEST(ApuBlockTest, FireRaisesTheEgtThenItFallsBackToTheSpool)
{
    APU apu;
    apu.FuelAvailable = 1;
    apu.AmbientTemperatureK = 288.15;
    apu.MasterSwitch = 1;
    apu.GovernedSpeedIn = 10500.0;
    // Starts at running speed, so neither the start switch nor the starter drive is set; one
    // minute lets the exhaust temperature settle before it serves as the reference.
    apu.SetRunning();
    for (int n = 0; n < 60 * 60; ++n)
        apu.Step(kDt);
    const double spool = apu.GetOutputs().EgtOut;
    // Without a fire the block passes the spool's own temperature through.
    ASSERT_NEAR(apu.GetApuOut().ApuEgtOut, spool, 1e-12);
    ASSERT_GT(spool, 300.0);
    ASSERT_LT(spool, 500.0);

    apu.FireActive = 1;
    // Ten seconds of fire add 500 degrees, a rise of 50 per second.
    for (int n = 0; n < 600; ++n)
        apu.Step(kDt);
    EXPECT_NEAR(apu.GetApuOut().ApuEgtOut, spool + 500.0, 1e-6);
    apu.FireActive = 0;
    // Thirty seconds after the fire the rise has lost 30 degrees, 1 per second.
    for (int n = 0; n < 1800; ++n)
        apu.Step(kDt);
    EXPECT_NEAR(apu.GetApuOut().ApuEgtOut, spool + 470.0, 1e-6);
    // This makes 61 s since the fire ended. At 1 degree per second 439 would remain, yet equality
    // with the spool is expected, so the rest of the rise is dropped in between rather than
    // decaying to zero.
    for (int n = 0; n < 1860; ++n)
        apu.Step(kDt);
    EXPECT_DOUBLE_EQ(apu.GetApuOut().ApuEgtOut, apu.GetOutputs().EgtOut);

    apu.FireActive = 1;
    // Thirty seconds at 50 degrees per second would add 1500, so the exact 1100 shows the upper
    // limit at work.
    for (int n = 0; n < 60 * 30; ++n)
        apu.Step(kDt);
    EXPECT_EQ(apu.GetApuOut().ApuEgtOut, 1100.0);
}

// The APU works on the record inherited from SensorTestRecord through a raw pointer. Members are
// destroyed before base classes, so the record outlives apu.
class ApuSystemTest : public ::testing::Test, protected SensorTestRecord
{
protected:
    std::unique_ptr<KWP0001_02_Apu> apu;

    // Also called directly by the cooling test, where it builds a new APU on the same record;
    // fields not written here keep their earlier values.
    void SetUp() override
    {
        AircraftStateArea& a = R().aircraftState;
        a.electricalBuses[9].powered = 1;
        a.electricalBuses[9].voltage = 28.0;
        a.staticAirTemperature = 288.15;
        a.apuFuelAvailable = 1;
        apu = std::make_unique<KWP0001_02_Apu>(record.get());
    }

    AircraftStateArea& A() { return R().aircraftState; }
    // Offset 0 is the master switch and offset 1 is START.
    std::uint8_t* Panel() { return R().panels.elecPanel.switches + 18; }
    std::uint8_t* Lamps() { return R().mcduFms.apuLamps; }
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest step, so a product such as 18.9 * 60 that lands just
        // under 1134 does not lose one.
        for (int n = 0, steps = static_cast<int>(seconds * 60.0 + 0.5); n < steps; ++n)
            apu->Update(kDt);
    }
    // Master on and START: flap open after 20 s, then the start up to generator drive.
    void StartToGeneratorDrive()
    {
        Panel()[0] = 1;
        Panel()[1] = 1;
        Run(1.0);
        // START is released after one second; the selection has to survive until the flap is open.
        Panel()[1] = 0;
        int n = 0;
        // Gives up after 200 s. The ASSERT below returns from this helper only, so the helper must
        // return void and a calling test goes on after a failure.
        while (!A().apuGeneratorDrive && n++ < 60 * 200)
            apu->Update(kDt);
        ASSERT_EQ(A().apuGeneratorDrive, 1);
    }
    std::string Message() { return R().options.messageSlots[KWP0001_02_Apu::kMessageSlot].text; }
};

TEST_F(ApuSystemTest, ConstructionLeavesTheRecordAlone)
{
    EXPECT_EQ(apu->GetTypeCode(), 0);
    EXPECT_EQ(A().apuOutputMarker, 0);
    EXPECT_EQ(A().apuFuelRequest, 0);
    EXPECT_EQ(A().apuGeneratorDrive, 0);
    EXPECT_EQ(A().apuFlapPosition, 0.0);
    EXPECT_EQ(A().apuEgtLimit, 0.0);
    for (int l = 0; l < 7; ++l)
        EXPECT_EQ(Lamps()[l], 0);
    EXPECT_EQ(apu->GetState(), APU::ApuOff);
    EXPECT_FALSE(Listed(KWP0001_02_Apu::kInopId));
}

// The A330 step powers its control box: master on and START bring the APU to generator drive.
TEST_F(ApuSystemTest, A330StepStartsTheApuThroughItsControlBox)
{
    Panel()[0] = 1;
    Panel()[1] = 1;
    Run(1.0);
    EXPECT_EQ(apu->GetTypeCode(), 7);
    EXPECT_TRUE(apu->GetStartSelected());
    EXPECT_FALSE(apu->GetStartCommand());
    Panel()[1] = 0;
    // With the first second this makes 19.9 s, when a flap moving 5 % per second stands at about
    // 99.5, just too little for the start command.
    Run(18.9);
    EXPECT_LT(apu->GetFlapPosition(), 99.9);
    EXPECT_EQ(A().apuFuelRequest, 0);
    EXPECT_EQ(apu->GetState(), APU::ApuStopping); // no master input: a spool at rest is stopping
    Run(0.2);
    EXPECT_EQ(apu->GetFlapPosition(), 100.0);
    EXPECT_TRUE(apu->GetStartCommand());
    EXPECT_EQ(A().apuFuelRequest, 1);
    EXPECT_EQ(A().apuOutputMarker, 12345);
    EXPECT_EQ(apu->GetState(), APU::ApuStarting);
    EXPECT_EQ(A().apuStartingFlag, 1);
    EXPECT_EQ(Message(), "APU Starting");

    int n = 0;
    while (!A().apuGeneratorDrive && n++ < 60 * 200)
        apu->Update(kDt);
    ASSERT_EQ(A().apuGeneratorDrive, 1);
    EXPECT_GT(A().apuSpeedOut, 9000.0);
    EXPECT_EQ(apu->GetState(), APU::ApuRunning);
    EXPECT_EQ(A().apuRunningFlag, 1);
    EXPECT_EQ(Message(), "APU Running");
    Run(30.0);
    EXPECT_GT(A().apuSpeed, 95.0);
    EXPECT_EQ(Lamps()[2], 1); // AVAIL
    EXPECT_EQ(Lamps()[3], 0); // START ON goes out with AVAIL
    EXPECT_EQ(Lamps()[1], 1);
    EXPECT_GT(A().apuFuelFlow, 0.0);
}

TEST_F(ApuSystemTest, LampsWhileTheFlapOpens)
{
    Panel()[0] = 1;
    Panel()[1] = 1;
    Panel()[3] = 1;
    // After 0.5 s the flap is at about 2.5 %, below the 5 % limit; one more second brings it to
    // about 7.5 % and clears both the lamp and the listed message.
    Run(0.5);
    EXPECT_EQ(Lamps()[0], 1); // FAULT while the flap is below 5 %
    EXPECT_EQ(Lamps()[1], 1); // ON while opening
    EXPECT_EQ(Lamps()[3], 1); // START ON
    EXPECT_EQ(Lamps()[6], 1);
    EXPECT_TRUE(Listed(KWP0001_02_Apu::kInopId));
    Run(1.0);
    EXPECT_EQ(Lamps()[0], 0);
    EXPECT_FALSE(Listed(KWP0001_02_Apu::kInopId));
}

TEST_F(ApuSystemTest, UnpoweredControlBoxGivesNoMasterInput)
{
    A().electricalBuses[9].powered = 0;
    Panel()[0] = 1;
    Panel()[1] = 1;
    // Longer than the 20 s a powered flap needs to open fully, so a position of 0 means it never
    // moved.
    Run(25.0);
    EXPECT_EQ(apu->GetFlapPosition(), 0.0);
    EXPECT_EQ(A().apuFuelRequest, 0);
    EXPECT_EQ(apu->GetState(), APU::ApuStopping);
    // Bus 2 powers it as well.
    A().electricalBuses[2].powered = 1;
    Run(1.0);
    EXPECT_GT(apu->GetFlapPosition(), 0.0);
}

TEST_F(ApuSystemTest, CoolingTimeAfterMasterOff)
{
    // Bleed taken after the start lengthens the cooling run by 100 s. The runs of cooling - 0.1
    // and then 0.2 s bracket the moment the fuel request ends.
    const struct
    {
        bool bleedAfterStart;
        double cooling;
    } cases[] = {{false, 5.0}, {true, 105.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cooling);
        // Replaces the APU so that no latch or timer of the previous case carries over.
        SetUp();
        // Bleed used before the start is cleared by the start.
        A().bleedSources[3].flow = 1.0;
        Panel()[0] = 1;
        Run(1.0);
        ASSERT_TRUE(apu->GetBleedLatch());
        A().bleedSources[3].flow = 0.0;
        StartToGeneratorDrive();
        A().bleedSources[3].flow = c.bleedAfterStart ? 1.0 : 0.0;
        Run(2.0);
        A().bleedSources[3].flow = 0.0;
        EXPECT_EQ(apu->GetBleedLatch(), c.bleedAfterStart);
        Panel()[0] = 0;
        Run(c.cooling - 0.1);
        EXPECT_EQ(A().apuFuelRequest, 1);
        EXPECT_EQ(apu->GetState(), APU::ApuRunning);
        Run(0.2);
        EXPECT_EQ(A().apuFuelRequest, 0);
        EXPECT_EQ(apu->GetState(), APU::ApuStopping);
        EXPECT_EQ(Message(), "APU Stopping");
        // The flap stays open until the APU is below 7 %.
        const double flap = apu->GetFlapPosition();
        EXPECT_EQ(flap, 100.0);
        int n = 0;
        while (A().apuSpeed >= 7.0 && n++ < 60 * 300) {
            EXPECT_EQ(apu->GetFlapPosition(), 100.0);
            apu->Update(kDt);
        }
        // One second more than the full flap travel of 20 s.
        Run(21.0);
        EXPECT_EQ(apu->GetFlapPosition(), 0.0);
    }
}

TEST_F(ApuSystemTest, EgtLimits)
{
    A().staticAirTemperature = 318.15;
    apu->Update(kDt);
    EXPECT_NEAR(A().apuEgtLimit, 1200.0, 1e-9); // 0 % at 45 deg C

    A().staticAirTemperature = 288.15;
    apu->SetRunning();
    Panel()[0] = 1;
    Run(60.0);
    ASSERT_NEAR(A().apuSpeed, 100.0, 0.01);
    EXPECT_NEAR(A().apuEgtLimit, 700.0, 0.1); // 100 % at 15 deg C

    // A second APU on the same record. The first is not stepped again, so the speed and limit read
    // below come from this one, which takes its power and master switch from the A320 fields.
    KWP0001_02_Apu a320(record.get());
    R().systemDisplay.electricalBusesA320[8].powered = 1;
    R().a320Cockpit.a320ApuPanel[0] = 1;
    A().staticAirTemperature = 293.15;
    a320.SetRunning();
    for (int n = 0; n < 60 * 60; ++n)
        a320.UpdateForType(kDt, 10);
    ASSERT_NEAR(A().apuSpeed, 100.0, 0.01);
    EXPECT_NEAR(A().apuEgtLimit, 730.0, 0.1); // 100 % at 20 deg C
    EXPECT_EQ(a320.GetState(), APU::ApuRunning);
}

TEST_F(ApuSystemTest, FirePushButtonStopsTheApuAndBlocksTheStart)
{
    StartToGeneratorDrive();
    R().panels.apuFirePanel[2] = 1;
    apu->Update(kDt); // the control box sees the push-button from the next step on
    apu->Update(kDt);
    // The fuel request ends at once, without the cooling run that follows master off.
    EXPECT_EQ(A().apuFuelRequest, 0);
    EXPECT_EQ(apu->GetState(), APU::ApuStopping);
    EXPECT_TRUE(Listed(KWP0001_02_Apu::kInopId));
    Panel()[1] = 1;
    Run(1.0);
    EXPECT_TRUE(apu->GetStartSelected());
    EXPECT_FALSE(apu->GetStartCommand());
    R().panels.apuFirePanel[2] = 0;
    apu->Update(kDt);
    EXPECT_FALSE(Listed(KWP0001_02_Apu::kInopId));
}

TEST_F(ApuSystemTest, FuelLossStopsTheApu75sLater)
{
    StartToGeneratorDrive();
    A().apuFuelAvailable = 0;
    // Stops 0.1 s before the 75 s are up; the next 0.2 s cross the limit.
    Run(74.9);
    EXPECT_EQ(apu->GetState(), APU::ApuRunning);
    Run(0.2);
    EXPECT_EQ(apu->GetState(), APU::ApuStopping);
    EXPECT_EQ(A().apuFuelLow, 1);
}

TEST_F(ApuSystemTest, SecondStartRequest)
{
    R().requests.panelRequest3 = 1;
    apu->Update(kDt);
    EXPECT_EQ(A().apuOutputMarker, 0); // the A330 step does nothing
    EXPECT_EQ(apu->GetState(), APU::ApuOff);
    Panel()[0] = 1;
    // One step reaches the running state with the flap never opened, so this request skips both
    // flap travel and spool-up.
    apu->UpdateForType(kDt, 7);
    EXPECT_EQ(apu->GetState(), APU::ApuRunning);
    EXPECT_EQ(A().apuOutputMarker, 12345);
    EXPECT_EQ(apu->GetTypeCode(), 7);
}

TEST_F(ApuSystemTest, DebugPage)
{
    R().options.dataScreenPage = KWP0001_02_Apu::kDebugPageId;
    apu->SetRunning();
    Panel()[0] = 1;
    Run(1.0);
    const auto& lines = R().options.dataScreenLines;
    EXPECT_STREQ(lines[0], "  APU ");
    EXPECT_STREQ(lines[2], "STATE ... APU RUNNING");
    char ff[32];
    // The record holds the flow per second and the page shows it per hour.
    std::snprintf(ff, sizeof ff, "FF ... %5.2f", A().apuFuelFlow * 3600.0);
    EXPECT_STREQ(lines[3], ff);
    // A rfind from position 0 is a starts-with test. After SetRunning and one second the speed is
    // between 10400 and 10500, so only the leading digits are fixed.
    EXPECT_EQ(std::string(lines[4]).rfind("RPM ... 10", 0), 0u);
}

TEST_F(ApuSystemTest, FrozenStepDoesNothing)
{
    R().requests.frozen = 1;
    Panel()[0] = 1;
    Run(1.0);
    EXPECT_EQ(apu->GetFlapPosition(), 0.0);
    // The marker reads 12345 once a step has written its outputs, so 0 shows that the frozen step
    // wrote none.
    EXPECT_EQ(A().apuOutputMarker, 0);
}

} // namespace
