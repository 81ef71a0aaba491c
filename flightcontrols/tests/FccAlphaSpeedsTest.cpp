/*
 * Checks the characteristic speeds and protection terms of the flight-control computer against
 * figures worked out by hand. A test sets weight, density ratio and spoilers in a simulated
 * record, then has the normal or alternate law fill a shared block of speeds from a table looked
 * up by flap angle and weight. The tables must be built before any lookup gives a speed. The alpha
 * floor term also reads the protection speed from that block, so a law has to run before it, and
 * both protection terms keep a state from one call to the next.
 */
#include "flightcontrols/FccAlphaSpeeds.h"
#include "flightcontrols/KWP0001_02_FlightControlComputer.h"

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// At 1/60 s a step, 60 calls make one second of integration in the protection terms.
constexpr double kDt = 1.0 / 60.0;

// GoogleTest builds a new fixture for each test, so no speed, integrator state or record value
// carries over between tests.
class FccAlphaSpeedsTest : public ::testing::Test
{
protected:
    // The density ratio of 0.5 gives a correction of 0.07, which is where the factor 1.07 in the
    // expected normal-law speeds comes from.
    void SetUp() override
    {
        speeds.InitialiseAlphaSpeeds();
        SetWeight(200000.0f);
        record->aircraftState.densityRatio = 0.5;
    }
    // Status 0 marks the weight as usable. With status 1 the figure in kg is ignored and the
    // speeds come out as for 291 tonnes.
    void SetWeight(float kg, int status = 0)
    {
        record->displayOutputs.sd.permanent.grossWeight = kg;
        record->displayOutputs.sd.permanent.grossWeightStatus = status;
    }
    // The configuration comes first here but last in the struct, after the flap and slat means.
    static AlphaSpeedConfiguration Flaps(int configuration, double flapMean, double slatMean)
    {
        return AlphaSpeedConfiguration{flapMean, slatMean, configuration};
    }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    FccAlphaSpeeds speeds;
};

TEST_F(FccAlphaSpeedsTest, speeds_are_unset_until_computed)
{
    const AlphaSpeedBlock& b = speeds.GetBlock();
    EXPECT_FALSE(b.valid);
    // -1 marks a speed that no law has computed yet, as distinct from the 0 that a computed spare
    // field holds.
    for (double v :
         {b.vlsNormal, b.vlsNormalSpare, b.vlsDirect, b.vlsDirectSpare, b.alphaProtSpeed, b.alphaProtSpare,
          b.alphaMaxSpeed, b.alphaMaxSpare, b.stallWarningSpeed, b.stallWarningSpare})
        EXPECT_EQ(v, -1.0);
}

TEST_F(FccAlphaSpeedsTest, normal_speeds_clean_at_200_tonnes)
{
    const double alphaMax = speeds.NormalAlphaSpeeds(*record, Flaps(1, 0.0, 0.0));
    const AlphaSpeedBlock& b = speeds.GetBlock();
    EXPECT_NEAR(speeds.AlphaSpeedLookup(0.0, 200000.0), 84.88, 0.005);
    // The speeds form a chain: the table gives 165 kt or 84.88, times 1.07 is 90.83 for alpha max,
    // times 1.1 is 99.91 for alpha protection. VLS is 1.13 times alpha max, not times alpha
    // protection.
    EXPECT_DOUBLE_EQ(alphaMax, 1.07 * 165.0 * Units::kKnotAlphaSpeedsLegacy);
    EXPECT_NEAR(b.alphaMaxSpeed, 90.83, 0.005);
    EXPECT_NEAR(b.alphaProtSpeed, 99.91, 0.005);
    EXPECT_DOUBLE_EQ(b.vlsNormal, 1.13 * b.alphaMaxSpeed);
    EXPECT_TRUE(b.valid);
    EXPECT_EQ(b.vlsNormalSpare, 0.0);
    EXPECT_EQ(b.alphaProtSpare, 0.0);
    EXPECT_EQ(b.alphaMaxSpare, 0.0);
    // Speeds of the other laws are not computed here.
    EXPECT_EQ(b.vlsDirect, -1.0);
    EXPECT_EQ(b.stallWarningSpeed, -1.0);
}

TEST_F(FccAlphaSpeedsTest, alternate_speeds_at_150_tonnes_full_flap)
{
    SetWeight(150000.0f);
    const double stall = speeds.AlternateAlphaSpeeds(*record, Flaps(5, 32.0, 32.0));
    const AlphaSpeedBlock& b = speeds.GetBlock();
    EXPECT_NEAR(stall / Units::kKnotAlphaSpeedsLegacy, 83.49, 0.005);
    EXPECT_NEAR(stall, 42.95, 0.005);
    // The stall warning lies 4 % above the returned stall speed, 42.95 * 1.04 = 44.67. Protection
    // speed and direct VLS both build on the warning speed, giving about 49.13 and 54.94.
    EXPECT_NEAR(b.stallWarningSpeed, 44.67, 0.005);
    EXPECT_DOUBLE_EQ(b.alphaProtSpeed, 1.1 * b.stallWarningSpeed);
    EXPECT_DOUBLE_EQ(b.vlsDirect, 1.23 * b.stallWarningSpeed);
    EXPECT_EQ(b.vlsDirectSpare, 0.0);
    EXPECT_EQ(b.vlsNormal, -1.0);
    EXPECT_EQ(b.alphaMaxSpeed, -1.0);
}

TEST_F(FccAlphaSpeedsTest, flap_angle_and_vls_factor_by_configuration)
{
    struct Case
    {
        int configuration;
        double flapMean;
        double slatMean;
        double flapAngle;
        double vlsFactor;
    };
    // Configurations 0 and 1 look up angle 0 whatever the surfaces read. In the others the
    // expected angle is the larger of the flap mean and half the slat mean, held within 0 to 32:
    // flaps 2 with slats 24 give 12, flaps 40 give 32, and slats at -4 give 0.
    const Case cases[] = {
        {1, 20.0, 20.0, 0.0, 1.13},  {2, 0.0, 20.0, 10.0, 1.23},  {2, 17.0, 20.0, 17.0, 1.23},
        {3, 22.0, 24.0, 22.0, 1.23}, {5, 40.0, 32.0, 32.0, 1.23}, {4, 2.0, 24.0, 12.0, 1.23},
        {0, 32.0, 32.0, 0.0, 1.13},  {2, 0.0, -4.0, 0.0, 1.13},   {2, 6.8, 0.0, 6.8, 1.19},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the VLS factor and speeds of one row from reaching the
        // next.
        FccAlphaSpeeds s;
        s.InitialiseAlphaSpeeds();
        const double alphaMax = s.NormalAlphaSpeeds(*record, Flaps(c.configuration, c.flapMean, c.slatMean));
        EXPECT_NEAR(alphaMax, 1.07 * s.AlphaSpeedLookup(c.flapAngle, 200000.0), 1e-12)
            << "configuration " << c.configuration << " flaps " << c.flapMean << " slats " << c.slatMean;
        EXPECT_NEAR(s.GetVlsFactor(), c.vlsFactor, 1e-12) << "configuration " << c.configuration;
    }
    // Configuration 2 with flaps 0 and slats 20 looks up flap angle 10 between the 0 and 17 columns.
    EXPECT_NEAR(speeds.AlphaSpeedLookup(10.0, 200000.0),
                (165.0 - 40.0 * 10.0 / 17.0) * Units::kKnotAlphaSpeedsLegacy, 1e-9);
}

TEST_F(FccAlphaSpeedsTest, an_invalid_weight_reads_as_291_tonnes)
{
    SetWeight(120000.0f, 1);
    EXPECT_DOUBLE_EQ(speeds.NormalAlphaSpeeds(*record, Flaps(1, 0.0, 0.0)),
                     1.07 * 175.0 * Units::kKnotAlphaSpeedsLegacy);
    // The alternate 1-g factor is 1 at that weight.
    EXPECT_DOUBLE_EQ(speeds.AlternateAlphaSpeeds(*record, Flaps(1, 0.0, 0.0)),
                     175.0 * Units::kKnotAlphaSpeedsLegacy);
}

TEST_F(FccAlphaSpeedsTest, both_spoilers_out_raise_every_speed_before_the_factors)
{
    // The spoilers add 9.0 to the table speed after its conversion from knots, and the 1.07 then
    // multiplies the sum. Adding it after the factor would give a lower result.
    record->aircraftState.spoilerLeft = 45.0;
    record->aircraftState.spoilerRight = 45.0;
    EXPECT_DOUBLE_EQ(speeds.NormalAlphaSpeeds(*record, Flaps(1, 0.0, 0.0)),
                     1.07 * (165.0 * Units::kKnotAlphaSpeedsLegacy + 9.0));
    SetWeight(291000.0f);
    EXPECT_DOUBLE_EQ(speeds.AlternateAlphaSpeeds(*record, Flaps(1, 0.0, 0.0)),
                     175.0 * Units::kKnotAlphaSpeedsLegacy + 9.0);
    // One spoiler alone adds nothing.
    record->aircraftState.spoilerRight = 0.0;
    EXPECT_DOUBLE_EQ(speeds.AlternateAlphaSpeeds(*record, Flaps(1, 0.0, 0.0)),
                     175.0 * Units::kKnotAlphaSpeedsLegacy);
}

TEST_F(FccAlphaSpeedsTest, density_correction_is_limited_to_its_range)
{
    struct Case
    {
        double densityRatio;
        double correction;
    };
    // The correction shrinks as the ratio grows and stays at 0.005 from 1.0 upwards. At the low
    // end the ratio is held at 0.001, so 0 and -1 both give 0.13 - 0.00015 = 0.12985.
    const Case cases[] = {{1.0, 0.005},
                          {2.0, 0.005},
                          {0.9, 0.01},
                          {0.25, 0.095},
                          {0.0, 0.13 - 0.03 * 0.001 / 0.2},
                          {-1.0, 0.13 - 0.03 * 0.001 / 0.2}};
    for (const Case& c : cases) {
        record->aircraftState.densityRatio = c.densityRatio;
        EXPECT_NEAR(speeds.NormalAlphaSpeeds(*record, Flaps(1, 0.0, 0.0)),
                    (1.0 + c.correction) * 165.0 * Units::kKnotAlphaSpeedsLegacy, 1e-9)
            << "density ratio " << c.densityRatio;
    }
}

TEST_F(FccAlphaSpeedsTest, alpha_floor_state_falls_below_the_alpha_protection_speed)
{
    // Fills the block first, because the airspeed below is set relative to its alpha protection
    // speed.
    speeds.NormalAlphaSpeeds(*record, Flaps(1, 0.0, 0.0));
    ProtectionInputs in;
    in.calibratedAirspeed = speeds.GetBlock().alphaProtSpeed - 10.0;
    in.pitch = 5.0;
    in.dt = kDt;
    double term = 0.0;
    for (int i = 0; i < 60; ++i)
        term = speeds.AlphaFloorTerm(in);
    // State -7.5 after one second: the term is s + state - pitch.
    EXPECT_NEAR(term, -10.0 - 7.5 - 5.0, 1e-9);
    // The state moves by 0.75 times the speed difference per second. Two more seconds would take
    // it from -7.5 to -22.5, but it stops at -20.
    for (int i = 0; i < 120; ++i)
        term = speeds.AlphaFloorTerm(in);
    EXPECT_NEAR(term, -10.0 - 20.0 - 5.0, 1e-9);
    // The speed trend counts eight seconds ahead.
    in.speedTrend = 2.0;
    // The difference is now -10 + 8 * 2 = 6. The state takes this step before the term is summed,
    // so one step of recovery already shows in the result.
    EXPECT_NEAR(speeds.AlphaFloorTerm(in), 6.0 + (-20.0 + 0.75 * 6.0 * kDt) - 5.0, 1e-9);
}

TEST_F(FccAlphaSpeedsTest, overspeed_state_rises_above_the_maximum_speed)
{
    ProtectionInputs in;
    in.vmax = 170.0;
    in.calibratedAirspeed = 180.0;
    in.dt = kDt;
    double term = 0.0;
    // Here the state gains half the excess per second: 10 over the maximum gives 5 after one
    // second.
    for (int i = 0; i < 60; ++i)
        term = speeds.OverspeedTerm(in);
    EXPECT_NEAR(term, 10.0 + 5.0, 1e-9);
    // Ten more seconds would bring the state to 55; the upper limit holds it at 35.
    for (int i = 0; i < 600; ++i)
        term = speeds.OverspeedTerm(in);
    EXPECT_NEAR(term, 10.0 + 35.0, 1e-9);
    // Well below it the state holds at -12.
    in.calibratedAirspeed = 100.0;
    // At 70 below the maximum the state falls by 35 per second, so it gets from 35 to -12 in under
    // two seconds and the rest of the loop tests the limit.
    for (int i = 0; i < 600; ++i)
        term = speeds.OverspeedTerm(in);
    EXPECT_NEAR(term, -70.0 - 12.0, 1e-9);
}

TEST(FlightControlComputerTest, a_default_computer_gives_the_stall_speeds_with_no_record)
{
    KWP0001_02_FlightControlComputer computer;
    // Nothing to look up until the tables are built.
    EXPECT_EQ(computer.AlphaSpeedLookup(32.0, 180000.0), 0.0);
    computer.InitialiseAlphaSpeeds();
    EXPECT_NEAR(computer.AlphaSpeedLookup(0.0, 200000.0), 84.88, 0.005);
    EXPECT_DOUBLE_EQ(computer.AlphaSpeedLookup(32.0, 180000.0),
                     (96.0 + 0.2 * 1.0) * Units::kKnotAlphaSpeedsLegacy);
    EXPECT_DOUBLE_EQ(computer.AlphaSpeedLookup(26.0, 80000.0), 105.0 * Units::kKnotAlphaSpeedsLegacy);
    EXPECT_DOUBLE_EQ(computer.AlphaSpeedLookup(40.0, 300000.0), 101.0 * Units::kKnotAlphaSpeedsLegacy);
    // Releasing the tables brings back the state before initialisation, in which a lookup returns
    // 0.
    computer.ReleaseAlphaSpeeds();
    EXPECT_EQ(computer.AlphaSpeedLookup(32.0, 180000.0), 0.0);
}

} // namespace
