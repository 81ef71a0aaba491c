#include "core/CAtmosphere.h"
#include "flightmodel/tests/FlightHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
constexpr double kFeet = 0.3048;
constexpr double kKnots = 0.5144456333854638;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kGravity = 9.8065;
// Five passes of at most 2002 + 2002 + 3002 + 1 calls, three calls a model step.
constexpr long kTrimStepLimit = 5 * (2002 + 2002 + 3002 + 1) / 3 + 1;

struct TrimPoint
{
    const char* name;
    double massKg;
    double altitudeM;
    double trueAirspeed; // m/s
};

double TasForCas(double casKnots, double altitudeM)
{
    return CAtmosphere(0).TasFromCas(casKnots * kKnots, altitudeM);
}

double TasForMach(double mach, double altitudeM)
{
    return CAtmosphere(0).TasFromMach(mach, altitudeM);
}

class TrimAndFreeFlight : public ::testing::TestWithParam<TrimPoint>
{
};
} // namespace

// The trim adjusts the pitch and the stabiliser by small fixed steps and ends after five
// passes whatever the criteria say; from the level attitude of a reposition it ends within
// its call budget with the attitude and stabiliser still short of trim. Repositions that start
// from the last trim's pitch and stabiliser bring it within the last pass's tolerances; the
// aircraft then holds altitude and speed for a minute with fixed controls.
TEST_P(TrimAndFreeFlight, converges_over_repositions_and_then_holds_altitude_and_speed)
{
    const TrimPoint& p = GetParam();
    FlightHarness h(p.massKg);
    h.WaitOnGround(5.0);
    const AircraftStateArea& a = h.State();
    const GenericSimSharedMemory& rec = h.Record();

    double pitch = 0.0, stabiliser = 0.0;
    double cm = 1.0, liftRatio = 0.0;
    int repositions = 0;
    while (repositions < 10 && !(std::fabs(cm) < 0.01 && std::fabs(liftRatio - 1.0) < 0.01)) {
        ASSERT_TRUE(h.Trim(p.trueAirspeed, p.altitudeM, pitch, stabiliser)) << p.name;
        EXPECT_LE(h.TrimSteps(), kTrimStepLimit);
        ++repositions;
        pitch = h.Eqm().GetTrimPitch();
        stabiliser = a.trimStabiliserSetting;
        cm = rec.options.aeroCmBeforeRamp; // the coefficient before the post-reposition ramp
        liftRatio = a.aeroLift / (h.Eqm().GetTotalMass() * kGravity);
        if (repositions == 1) {
            std::printf("[ trim     ] %s: first trim from level: pitch %.2f deg, stabiliser %.2f, Cm %.3f, "
                        "lift/weight "
                        "%.3f\n",
                        p.name, pitch, stabiliser, cm, liftRatio);
        }
    }
    EXPECT_LT(std::fabs(cm), 0.01);
    EXPECT_NEAR(liftRatio, 1.0, 0.01);
    EXPECT_NEAR(a.altitude, p.altitudeM, 1.0);
    EXPECT_NEAR(a.trueAirspeed, p.trueAirspeed, 0.5);

    const double alphaDeg = a.alpha * kDegreesPerRadian;
    const double thrustShare = h.Thrust() / FlightHarness::kMaxThrust;
    std::printf(
        "[ trim     ] %s: after %d repositions: alpha %.2f deg, stabiliser %.2f, thrust %.0f N (%.1f %% of "
        "maximum), Cm %.4f, lift/weight %.4f\n",
        p.name, repositions, alphaDeg, a.stabiliserPosition, h.Thrust(), thrustShare * 100.0, cm, liftRatio);
    EXPECT_GT(alphaDeg, 0.5);
    EXPECT_LT(alphaDeg, 5.0);
    EXPECT_GT(thrustShare, 0.05);
    EXPECT_LT(thrustShare, 0.5);

    // A minute of free flight with the stabiliser and the thrust left where the trim put them.
    double maxAltitudeError = 0.0, maxSpeedError = 0.0;
    for (int i = 0; i < 60 * 60; ++i) {
        h.ModelStep();
        ASSERT_EQ(a.trimState, 1);
        maxAltitudeError = std::max(maxAltitudeError, std::fabs(a.altitude - p.altitudeM));
        maxSpeedError = std::max(maxSpeedError, std::fabs(a.trueAirspeed - p.trueAirspeed));
    }
    std::printf("[ free     ] %s: largest altitude error %.0f ft, largest speed error %.2f kt over 60 s\n",
                p.name, maxAltitudeError / kFeet, maxSpeedError / kKnots);
    EXPECT_LT(maxAltitudeError, 250.0 * kFeet);
    EXPECT_LT(maxSpeedError, 5.0 * kKnots);
    EXPECT_NEAR(a.bankDegrees, 0.0, 0.1);
    EXPECT_NEAR(a.headingDegrees, 90.0, 0.1);
}

// Near trim only the last two passes move the pitch, by at most 1.2 deg between them, and the last
// pass ends on the lift stage, whose pitch move changes Cm by about 0.5 per degree with no moment
// stage after it; so one trim converges in pitch only from a request within a few hundredths of a
// degree of the solution. The stabiliser is the trim's to find: from the pitch that repositions in
// a row reach and the stabiliser at 0 (as a scenario restore requests it), one trim ends within the
// last pass's tolerances, and the aircraft then holds altitude and speed for a minute.
TEST_P(TrimAndFreeFlight, a_single_trim_from_the_trimmed_pitch_finds_the_stabiliser_and_holds)
{
    const TrimPoint& p = GetParam();
    double trimPitch = 0.0;
    {
        FlightHarness search(p.massKg);
        search.WaitOnGround(5.0);
        double pitch = 0.0, stabiliser = 0.0;
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(search.Trim(p.trueAirspeed, p.altitudeM, pitch, stabiliser)) << p.name;
            pitch = search.Eqm().GetTrimPitch();
            stabiliser = search.State().trimStabiliserSetting;
        }
        trimPitch = pitch;
    }

    FlightHarness h(p.massKg);
    h.WaitOnGround(5.0);
    const AircraftStateArea& a = h.State();
    ASSERT_TRUE(h.Trim(p.trueAirspeed, p.altitudeM, trimPitch, 0.0)) << p.name;
    EXPECT_LE(h.TrimSteps(), kTrimStepLimit);
    const double cm = h.Record().options.aeroCmBeforeRamp;
    const double liftRatio = a.aeroLift / (h.Eqm().GetTotalMass() * kGravity);
    const double alphaDeg = a.alpha * kDegreesPerRadian;
    const double thrustShare = h.Thrust() / FlightHarness::kMaxThrust;
    std::printf("[ trim     ] %s: single trim in %ld steps: alpha %.2f deg, stabiliser %.2f, thrust %.0f N "
                "(%.1f %% of maximum), Cm %.4f, lift/weight %.4f\n",
                p.name, h.TrimSteps(), alphaDeg, a.stabiliserPosition, h.Thrust(), thrustShare * 100.0, cm,
                liftRatio);
    EXPECT_LT(std::fabs(cm), 0.01);
    EXPECT_NEAR(liftRatio, 1.0, 0.01);
    EXPECT_LT(a.stabiliserPosition, -1.0); // nose up, found from 0
    EXPECT_GT(alphaDeg, 0.5);
    EXPECT_LT(alphaDeg, 5.0);
    EXPECT_GT(thrustShare, 0.05);
    EXPECT_LT(thrustShare, 0.5);

    double maxAltitudeError = 0.0, maxSpeedError = 0.0;
    for (int i = 0; i < 60 * 60; ++i) {
        h.ModelStep();
        ASSERT_EQ(a.trimState, 1);
        maxAltitudeError = std::max(maxAltitudeError, std::fabs(a.altitude - p.altitudeM));
        maxSpeedError = std::max(maxSpeedError, std::fabs(a.trueAirspeed - p.trueAirspeed));
    }
    std::printf("[ free     ] %s: after a single trim, largest altitude error %.0f ft, largest speed error "
                "%.2f kt over 60 s\n",
                p.name, maxAltitudeError / kFeet, maxSpeedError / kKnots);
    EXPECT_LT(maxAltitudeError, 250.0 * kFeet);
    EXPECT_LT(maxSpeedError, 5.0 * kKnots);
}

INSTANTIATE_TEST_SUITE_P(
    Envelope, TrimAndFreeFlight,
    ::testing::Values(
        TrimPoint{"250 kt FL100 180 t", 180000.0, 10000.0 * kFeet, TasForCas(250.0, 10000.0 * kFeet)},
        TrimPoint{"250 kt FL100 230 t", 230000.0, 10000.0 * kFeet, TasForCas(250.0, 10000.0 * kFeet)},
        TrimPoint{"M0.82 FL350 180 t", 180000.0, 35000.0 * kFeet, TasForMach(0.82, 35000.0 * kFeet)},
        TrimPoint{"M0.82 FL350 230 t", 230000.0, 35000.0 * kFeet, TasForMach(0.82, 35000.0 * kFeet)}),
    [](const ::testing::TestParamInfo<TrimPoint>& info) {
        std::string n = info.param.name;
        for (char& c : n) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return n;
    });
