/*
 * Drives one flight control computer at a time on a shared record and checks its mode, commands
 * and published texts. Sensor data goes in through SensorWriter and the pilot's side through
 * FccInputs; Step reads them, and the results come back through the getters and the record. Time
 * passes only in Step, so a changed input shows nothing until the next call. Tests that need a
 * settled command must run past the one-second blend that follows a change of mode.
 */
#include "core/Units.h"
#include "flightcontrols/KWP0001_02_FlightControlComputer.h"

#include "core/BusSignals.h"
#include "flightcontrols/tests/FccSensorWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

using fcctest::kDt;
using fcctest::SensorWriter;
constexpr int kAdcLri = fcctest::kAdcLri;

class FccStepTest : public ::testing::Test
{
protected:
    // The initialiser dereferences record, so record must stay declared above sensors: members are
    // built in declaration order, whatever is written here.
    FccStepTest() : sensors(*record) {}

    std::string MessageText() const { return record->options.messageSlots[2].text; }

    void Run(KWP0001_02_FlightControlComputer& fcc, double seconds)
    {
        // Rounding rather than truncating keeps a quotient that falls just under a whole number
        // from losing a step.
        const int steps = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < steps; ++i)
            fcc.Step(kDt, inputs);
    }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    SensorWriter sensors;
    FccInputs inputs = [] {
        FccInputs in;
        in.powered = true;
        in.hydraulics = true;
        in.lawRequest = FccNormal;
        return in;
    }();
};

TEST(FlightControlComputerConstruction, refuses_a_missing_record_and_sides_outside_0_to_2)
{
    KWP0001_02_FlightControlComputer noRecord(nullptr, 0);
    EXPECT_FALSE(noRecord.IsConstructed());
    EXPECT_NE(std::string(noRecord.GetErrorText()).find("Failed to get valid shared memory pointer"),
              std::string::npos);
    // No assertion follows for this call: getting past it shows that a refused computer ignores
    // Step even with no record behind it.
    noRecord.Step(kDt, FccInputs{});

    auto record = std::make_unique<GenericSimSharedMemory>();
    const struct
    {
        int side;
        const char* text;
    } cases[] = {{-1, "FCC Side invalid , Less than 0"},
                 {3, "FCC Side invalid , Greater than actual FCCs"},
                 {4, "FCC Side invalid , Greater than actual FCCs"}};
    // Every constructor writes to the same message slot, so the text has to be read before the
    // next computer is built.
    for (const auto& c : cases) {
        KWP0001_02_FlightControlComputer fcc(record.get(), c.side);
        EXPECT_FALSE(fcc.IsConstructed()) << c.side;
        EXPECT_STREQ(record->options.messageSlots[2].text, c.text) << c.side;
        fcc.Step(kDt, FccInputs{});
    }
    KWP0001_02_FlightControlComputer good(record.get(), 2);
    EXPECT_TRUE(good.IsConstructed());
    EXPECT_STREQ(record->options.messageSlots[2].text,
                 "Instansaited FlightControlComputer Model KW-P-0001-02-7010");
}

TEST_F(FccStepTest, enters_each_mode_with_its_text_and_blends_over_one_second)
{
    KWP0001_02_FlightControlComputer fcc(record.get(), 0);
    sensors.Flying(250.0);
    inputs.column = 10.0;
    fcc.Step(kDt, inputs);
    EXPECT_EQ(fcc.GetMode(), FccNormal);
    EXPECT_EQ(MessageText(), "Entering Normal Mode");
    EXPECT_DOUBLE_EQ(fcc.GetElevatorCommand(), 0.0); // no law on the step of the change

    inputs.lawRequest = FccDirect;
    fcc.Step(kDt, inputs);
    EXPECT_EQ(MessageText(), "Entering Direct Mode");
    // The direct law gives the same command every step here; the blend takes 1 s to reach it.
    Run(fcc, 0.5);
    const double half = record->aircraftState.fccChannels[0].elevatorCommand;
    Run(fcc, 0.6);
    const double full = record->aircraftState.fccChannels[0].elevatorCommand;
    // Also keeps the ratio below meaningful: a full command near zero would make the division
    // unstable.
    EXPECT_LT(full, -1.0);
    EXPECT_NEAR(half / full, 0.5, 0.05);
    EXPECT_NEAR(fcc.GetElevatorCommand(), full, 1e-9);

    // Engaging the autopilot counts as a change and blends again from the law's output.
    inputs.apEngaged = true;
    inputs.apPitch = 0.0;
    fcc.Step(kDt, inputs);
    Run(fcc, 0.5);
    const double apHalf = record->aircraftState.fccChannels[0].elevatorCommand;
    // The tolerance needs fabs because full is negative, and EXPECT_NEAR can't pass with a
    // negative tolerance.
    EXPECT_NEAR(apHalf, 0.5 * full, 0.05 * std::fabs(full));

    inputs.lawRequest = FccAlternate;
    fcc.Step(kDt, inputs);
    EXPECT_EQ(MessageText(), "Entering Alternate Mode");
    inputs.powered = false;
    fcc.Step(kDt, inputs);
    EXPECT_EQ(fcc.GetMode(), FccUnpowered);
    EXPECT_EQ(MessageText(), "Entering Unpowered Mode");
    EXPECT_FALSE(fcc.IsLawValid());
    EXPECT_DOUBLE_EQ(fcc.GetElevatorCommand(), 0.0);
    EXPECT_EQ(record->buses[3].lriHealth[7], 0);
    EXPECT_DOUBLE_EQ(record->options.stallSpeed, 0.0);
}

TEST_F(FccStepTest, alternate_above_fifty_feet_with_the_gear_up_flies_the_direct_law)
{
    KWP0001_02_FlightControlComputer fcc(record.get(), 1);
    sensors.Flying(250.0, 1000.0);
    sensors.bus3.SetLriStatus(1, 28); // gear computer healthy, gear not locked down
    sensors.bus3.SetSource(bussignal::kLgDiscrete272, 0, 28);
    inputs.lawRequest = FccAlternate;
    inputs.wheel = 20.0;
    // 1.5 s outlasts the blend, so the aileron command below is the law's own: wheel 20 gives
    // about -20, one to one with the sign reversed.
    Run(fcc, 1.5);
    ASSERT_EQ(fcc.GetMode(), FccAlternate);
    ASSERT_FALSE(fcc.IsGearDown());
    EXPECT_TRUE(fcc.IsLawValid());
    EXPECT_NEAR(fcc.GetAileronCommand(), -20.0, 0.5);
    EXPECT_GT(record->options.stallSpeed, 0.0);
}

TEST_F(FccStepTest, mach_invalid_counts_against_air_data_only_above_101_kt)
{
    KWP0001_02_FlightControlComputer fcc(record.get(), 0);
    for (double knots : {90.0, 110.0}) {
        sensors.Flying(knots);
        sensors.Put(sensors.bus1, bussignal::kMach, kAdcLri, 0.0, false);
        fcc.Step(kDt, inputs);
        EXPECT_EQ(fcc.IsAirDataValid(), knots < 101.0) << knots;
        EXPECT_EQ(fcc.GetMode(), knots < 101.0 ? FccNormal : FccInvalid) << knots;
    }
    // Reads the computer as the 110 kt pass left it: with air data invalid it reports a fixed 200
    // instead of the 110 supplied. Reordering the speeds above would break this check.
    EXPECT_DOUBLE_EQ(fcc.GetCalibratedAirspeed(), 200.0);
}

TEST_F(FccStepTest, speed_trend_is_held_at_200_either_way)
{
    KWP0001_02_FlightControlComputer fcc(record.get(), 0);
    sensors.Flying(0.0);
    fcc.Step(kDt, inputs);
    sensors.Flying(300.0 / Units::kKnotLegacy);
    fcc.Step(kDt, inputs);
    EXPECT_DOUBLE_EQ(fcc.GetSpeedTrend(), 200.0);
    fcc.Step(kDt, inputs);
    EXPECT_LT(fcc.GetSpeedTrend(), 200.0); // the filter restarted from 200
    // With the airspeed constant, the trend decays from 200 to near zero, so the drop below starts
    // from a settled filter.
    Run(fcc, 10.0);
    EXPECT_LT(std::fabs(fcc.GetSpeedTrend()), 1.0);
    sensors.Flying(0.0);
    fcc.Step(kDt, inputs);
    EXPECT_DOUBLE_EQ(fcc.GetSpeedTrend(), -200.0);
}

TEST_F(FccStepTest, trim_holds_it_unpowered_until_left)
{
    KWP0001_02_FlightControlComputer fcc(record.get(), 2);
    sensors.Flying(250.0);
    Run(fcc, 0.1);
    fcc.EnterTrim();
    fcc.Step(kDt, inputs);
    // inputs.powered is still true here, so the unpowered mode comes from the trim hold alone.
    EXPECT_EQ(fcc.GetMode(), FccUnpowered);
    fcc.LeaveTrim();
    fcc.Step(kDt, inputs);
    EXPECT_EQ(fcc.GetMode(), FccNormal);
}

} // namespace
