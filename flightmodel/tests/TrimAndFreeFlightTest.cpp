#include "core/CAtmosphere.h"
#include "core/MathConstants.h"
#include "core/Units.h"
#include "flightcontrols/KWP0001_02_StabTrim.h"
#include "flightmodel/tests/FlightHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
// m/s2: the last thrust pass's tolerance on the along-track specific force. The trim moves the
// levers at its correction in %/s, so a thrust pass may end by its call limit short of it; the
// next reposition goes on from where the levers stopped.
constexpr double kThrustTolerance = 0.01;
// The trim's call limit, three calls a model step: 25 s of model time.
constexpr long kTrimStepLimit = KWP0001_02_Eqm::kTrimCallLimit / 3 + 1;
// Steps in 30 s of model time.
constexpr long kThirtySeconds = 30 * 60;

struct TrimPoint
{
    const char* name;
    double massKg;
    double altitudeM;
    double trueAirspeed; // m/s
};

double TasForCas(double casKnots, double altitudeM)
{
    return CAtmosphere(0).TasFromCas(casKnots * Units::kKnotLegacy, altitudeM);
}

double TasForMach(double mach, double altitudeM)
{
    return CAtmosphere(0).TasFromMach(mach, altitudeM);
}

class TrimAndFreeFlight : public ::testing::TestWithParam<TrimPoint>
{
};
} // namespace

// The trim adjusts the pitch and the stabiliser by small fixed steps in five passes, and runs
// the passes again while the last one ends short of its moment and lift tolerances. Repositions
// that start from the last trim's pitch and stabiliser stay within those tolerances; the
// aircraft then holds altitude and speed for a minute with fixed controls.
TEST_P(TrimAndFreeFlight, converges_over_repositions_and_then_holds_altitude_and_speed)
{
    const TrimPoint& p = GetParam();
    FlightHarness h(p.massKg);
    h.WaitOnGround(30.0);
    const AircraftStateArea& a = h.State();
    const GenericSimSharedMemory& rec = h.Record();
    // Waiting at the start position, the gear carries the aircraft.
    EXPECT_EQ(a.onGround, 1);
    EXPECT_NEAR(-a.gearForceZ, h.Eqm().GetTotalMass() * MathConstants::kGravity,
                0.05 * h.Eqm().GetTotalMass() * MathConstants::kGravity);

    double pitch = 0.0, stabiliser = 0.0;
    double cm = 1.0, liftRatio = 0.0, forceX = 1.0;
    int repositions = 0;
    while (repositions < 10 && !(std::fabs(cm) < 0.01 && std::fabs(liftRatio - 1.0) < 0.01 &&
                                 std::fabs(forceX) < kThrustTolerance)) {
        ASSERT_TRUE(h.Trim(p.trueAirspeed, p.altitudeM, pitch, stabiliser, kTrimStepLimit)) << p.name;
        EXPECT_LE(h.TrimSteps(), kTrimStepLimit);
        EXPECT_FALSE(h.Eqm().TrimFailed()) << h.Eqm().GetTrimErrorText();
        ++repositions;
        pitch = h.Eqm().GetTrimPitch();
        stabiliser = a.trimStabiliserSetting;
        cm = rec.options.aeroCmBeforeRamp; // the coefficient before the post-reposition ramp
        liftRatio = a.aeroLift / (h.Eqm().GetTotalMass() * MathConstants::kGravity);
        forceX = a.eqmSpecificForceX;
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

    const double alphaDeg = a.alpha * MathConstants::kRadToDeg;
    const double thrustShare = h.Thrust() / FlightHarness::kMaxThrust;
    std::printf(
        "[ trim     ] %s: after %d repositions: alpha %.2f deg, stabiliser %.2f, thrust %.0f N (%.1f %% of "
        "maximum), lever %.1f, EPR %.3f, N1 %.1f %%, Cm %.4f, lift/weight %.4f\n",
        p.name, repositions, alphaDeg, a.stabiliserPosition, h.Thrust(), thrustShare * 100.0, h.Lever(),
        h.Epr(), h.N1(), cm, liftRatio);
    EXPECT_LT(std::fabs(forceX), kThrustTolerance);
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
                p.name, maxAltitudeError / Units::kFoot, maxSpeedError / Units::kKnotLegacy);
    EXPECT_LT(maxAltitudeError, 250.0 * Units::kFoot);
    EXPECT_LT(maxSpeedError, 5.0 * Units::kKnotLegacy);
    EXPECT_NEAR(a.bankDegrees, 0.0, 0.1);
    EXPECT_NEAR(a.headingDegrees, 90.0, 0.1);
}

// Near trim only the last two passes move the pitch, by at most 1.2 deg between them, and the last
// pass ends on the lift stage, whose pitch move changes Cm by about 0.5 per degree with no moment
// stage after it; so one pass sequence converges in pitch only from a request within a few
// hundredths of a degree of the solution. The stabiliser is found within it: from the pitch that
// repositions in a row reach and the stabiliser at 0 (as a scenario restore requests it), one pass
// sequence ends within the last pass's tolerances (or one repetition, while the engines follow the
// levers), and the aircraft then holds altitude and speed. The levers start where repositions left
// them.
TEST_P(TrimAndFreeFlight, a_single_trim_from_the_trimmed_pitch_finds_the_stabiliser_and_holds)
{
    const TrimPoint& p = GetParam();
    double trimPitch = 0.0, trimLever = 0.0;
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
        trimLever = search.Lever();
    }

    FlightHarness h(p.massKg);
    h.PresetLevers(trimLever);
    h.WaitOnGround(5.0);
    const AircraftStateArea& a = h.State();
    ASSERT_TRUE(h.Trim(p.trueAirspeed, p.altitudeM, trimPitch, 0.0)) << p.name;
    // The engines follow the levers with their spool lag: at most one repetition of the passes.
    EXPECT_LE(h.TrimSteps(), 2 * kTrimStepLimit);
    EXPECT_LE(h.Eqm().GetTrimRepetition(), 1);
    const double cm = h.Record().options.aeroCmBeforeRamp;
    const double liftRatio = a.aeroLift / (h.Eqm().GetTotalMass() * MathConstants::kGravity);
    const double alphaDeg = a.alpha * MathConstants::kRadToDeg;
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
                p.name, maxAltitudeError / Units::kFoot, maxSpeedError / Units::kKnotLegacy);
    EXPECT_LT(maxAltitudeError, 250.0 * Units::kFoot);
    EXPECT_LT(maxSpeedError, 5.0 * Units::kKnotLegacy);
}

// The levers at idle, as they stand on the ground before a reposition to the cruise: the thrust
// stage takes the levers to the thrust that holds the speed, waits for the engines to follow, and
// the trim hands the aircraft back within 30 s of model time; with the levers then left where
// the trim put them, the speed holds within 2 kt for 30 s.
TEST_P(TrimAndFreeFlight, a_trim_from_idle_hands_back_within_30_s_and_holds_its_speed)
{
    const TrimPoint& p = GetParam();
    FlightHarness h(p.massKg);
    h.PresetLevers(0.0);
    h.WaitOnGround(5.0);
    const AircraftStateArea& a = h.State();
    ASSERT_TRUE(
        h.Trim(p.trueAirspeed, p.altitudeM, 4.4, p.trueAirspeed < 150.0 ? -4.2 : -2.0, kThirtySeconds))
        << p.name;
    EXPECT_FALSE(h.Eqm().TrimFailed()) << h.Eqm().GetTrimErrorText();
    std::printf("[ trim     ] %s from idle: %.1f s, lever %.1f, %d repetitions\n", p.name,
                h.TrimSteps() * FlightHarness::kDt, h.Lever(), h.Eqm().GetTrimRepetition());
    double maxSpeedError = 0.0;
    for (int i = 0; i < 30 * 60; ++i) {
        h.ModelStep();
        ASSERT_EQ(a.trimState, 1);
        maxSpeedError = std::max(maxSpeedError, std::fabs(a.trueAirspeed - p.trueAirspeed));
    }
    std::printf("[ free     ] %s after a trim from idle: largest speed error %.2f kt over 30 s\n", p.name,
                maxSpeedError / Units::kKnotLegacy);
    EXPECT_LT(maxSpeedError, 2.0 * Units::kKnotLegacy);
}

// From the level attitude and the stabiliser at 0, or from the reposition dialog's start (pitch
// 4.4 deg and its initial stabiliser for the speed), one trim request converges within the last
// pass's tolerances by running its passes again, and the aircraft then holds altitude and speed.
TEST_P(TrimAndFreeFlight, one_trim_from_a_reposition_start_converges_by_repeating_its_passes_and_holds)
{
    const TrimPoint& p = GetParam();
    struct Start
    {
        const char* name;
        double pitch;
        double stabiliser;
    };
    const Start starts[] = {{"level", 0.0, 0.0},
                            {"reposition dialog", 4.4, p.trueAirspeed < 150.0 ? -4.2 : -2.0}};
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        FlightHarness h(p.massKg);
        h.WaitOnGround(5.0);
        const AircraftStateArea& a = h.State();
        ASSERT_TRUE(h.Trim(p.trueAirspeed, p.altitudeM, start.pitch, start.stabiliser, kTrimStepLimit));
        EXPECT_FALSE(h.Eqm().TrimFailed()) << h.Eqm().GetTrimErrorText();
        EXPECT_STREQ(h.Eqm().GetTrimErrorText(), "");
        EXPECT_LE(h.TrimSteps(), kThirtySeconds);

        const double cm = h.Record().options.aeroCmBeforeRamp;
        const double liftRatio = a.aeroLift / (h.Eqm().GetTotalMass() * MathConstants::kGravity);
        const double alphaDeg = a.alpha * MathConstants::kRadToDeg;
        const double thrustShare = h.Thrust() / FlightHarness::kMaxThrust;
        std::printf("[ trim     ] %s from %s: %d repetitions, %ld steps: alpha %.2f deg, stabiliser %.2f, "
                    "thrust %.0f N (%.1f %% of maximum), Cm %.4f, lift/weight %.4f\n",
                    p.name, start.name, h.Eqm().GetTrimRepetition(), h.TrimSteps(), alphaDeg,
                    a.stabiliserPosition, h.Thrust(), thrustShare * 100.0, cm, liftRatio);
        EXPECT_LT(std::fabs(cm), 0.01);
        EXPECT_NEAR(liftRatio, 1.0, 0.01);
        EXPECT_NEAR(a.altitude, p.altitudeM, 1.0);
        EXPECT_NEAR(a.trueAirspeed, p.trueAirspeed, 0.5);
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
        std::printf("[ free     ] %s from %s: largest altitude error %.0f ft, largest speed error %.2f kt "
                    "over 60 s\n",
                    p.name, start.name, maxAltitudeError / Units::kFoot, maxSpeedError / Units::kKnotLegacy);
        EXPECT_LT(maxAltitudeError, 250.0 * Units::kFoot);
        EXPECT_LT(maxSpeedError, 5.0 * Units::kKnotLegacy);
        EXPECT_NEAR(a.bankDegrees, 0.0, 0.1);
        EXPECT_NEAR(a.headingDegrees, 90.0, 0.1);
    }
}

// At 1000 t the wing cannot carry the weight at 250 kt within the trim's pitch and stabiliser
// limits: the passes run again until the trim's limit of 25 s of model time ends it, reporting
// failure in the message area, and the aircraft is handed back to free flight.
TEST(TrimFailure, a_trim_that_cannot_reach_its_final_tolerances_ends_at_its_limit_reporting_failure)
{
    FlightHarness h(1000000.0);
    char messages[KWP0001_02_Eqm::kMessageTextSize + 1] = {};
    h.Eqm().SetMessageSink(messages);
    h.WaitOnGround(5.0);
    const double altitude = 10000.0 * Units::kFoot;
    ASSERT_TRUE(h.Trim(TasForCas(250.0, altitude), altitude, 0.0, 0.0, kThirtySeconds));
    const KWP0001_02_Eqm& eqm = h.Eqm();
    const AircraftStateArea& a = h.State();
    EXPECT_LE(h.TrimSteps(), kTrimStepLimit);
    EXPECT_EQ(eqm.GetTrimCalls(), KWP0001_02_Eqm::kTrimCallLimit);
    EXPECT_TRUE(eqm.TrimFailed());
    const std::string text = eqm.GetTrimErrorText();
    EXPECT_EQ(text.rfind("KWP0001_02_Eqm::TrimStep\nTrim not converged within 25 s\nCm ", 0), 0u) << text;
    const std::string line = messages;
    EXPECT_EQ(line.rfind("Trim not converged within 25 s: Cm ", 0), 0u) << line;
    EXPECT_EQ(messages[KWP0001_02_Eqm::kMessageTextSize], 1);
    EXPECT_LE(eqm.GetTrimPitch(), 15.0);
    EXPECT_EQ(a.trimInProgress, 0);
    EXPECT_EQ(a.thrustTrimActive, 0);
    EXPECT_EQ(h.Record().requests.inAirReposition, 0);

    // The report stands through free flight, until the next trim starts.
    h.ModelStep();
    EXPECT_EQ(a.trimState, 1);
    EXPECT_TRUE(eqm.TrimFailed());
}

// The trim moves the lever box's levers, not the pilot's, which stand at idle as on the ground:
// handing the aircraft back it puts the pilot's levers where it left the box's, so that the
// box, reading the pilot's levers again, keeps the trimmed thrust and the speed holds.
TEST(TrimHandBack, the_pilots_levers_take_the_trimmed_lever_and_the_speed_holds)
{
    FlightHarness h(180000.0);
    h.followLevers = false;
    GenericSimSharedMemory& rec = h.Record();
    rec.autoflight.athrMode12 = 0; // the box reads the pilot's levers
    h.PresetLevers(0.0);
    h.WaitOnGround(5.0);
    const AircraftStateArea& a = h.State();
    ASSERT_EQ(rec.pilotInputs.throttleLever1, 0.0);
    const double altitude = 10000.0 * Units::kFoot;
    const double speed = TasForCas(250.0, altitude);
    ASSERT_TRUE(h.Trim(speed, altitude, 4.4, -2.0, kThirtySeconds));
    EXPECT_FALSE(h.Eqm().TrimFailed()) << h.Eqm().GetTrimErrorText();
    const double trimmed = h.Lever();
    EXPECT_GT(trimmed, 20.0);
    double maxSpeedError = 0.0;
    for (int i = 0; i < 30 * 60; ++i) {
        h.ModelStep();
        maxSpeedError = std::max(maxSpeedError, std::fabs(a.trueAirspeed - speed));
    }
    EXPECT_DOUBLE_EQ(rec.pilotInputs.throttleLever1, trimmed);
    EXPECT_DOUBLE_EQ(rec.pilotInputs.throttleLever2, trimmed);
    EXPECT_DOUBLE_EQ(h.Lever(), trimmed);
    EXPECT_LT(maxSpeedError, 2.0 * Units::kKnotLegacy);
}

// The harness flies through the flight-control system: after the trim the three channels fly the
// normal law from the stabiliser that the trim set; a pull on the column raises the pitch attitude
// and, with the stick released, the law holds the attitude it left.
TEST(FlightControlsInFreeFlight, the_normal_law_flies_from_the_trims_stabiliser_and_holds_the_attitude_left)
{
    FlightHarness h(180000.0);
    h.WaitOnGround(5.0);
    const double altitude = 10000.0 * Units::kFoot;
    ASSERT_TRUE(h.Trim(TasForCas(250.0, altitude), altitude, 0.0, 0.0, kTrimStepLimit));
    const AircraftStateArea& a = h.State();
    EXPECT_DOUBLE_EQ(a.stabiliserPosition, a.trimStabiliserSetting);
    EXPECT_DOUBLE_EQ(h.FlightControls().GetStabTrim()->GetPosition(), a.stabiliserPosition);

    const auto run = [&h](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i)
            h.ModelStep();
    };
    run(2.0);
    for (int channel = 0; channel < FlightControlSystem::kChannels; ++channel)
        EXPECT_EQ(h.FlightControls().GetComputer(channel)->GetMode(), FccNormal) << channel;

    const double trimmedPitch = a.pitchDegrees;
    h.Record().pilotInputs.pitchInput = 5.0;
    run(2.0);
    h.Record().pilotInputs.pitchInput = 0.0;
    run(1.0);
    const double heldPitch = a.pitchDegrees;
    EXPECT_GT(heldPitch - trimmedPitch, 1.0);
    double lowest = heldPitch, highest = heldPitch;
    for (int i = 0; i < 10 * 60; ++i) {
        h.ModelStep();
        lowest = std::min(lowest, a.pitchDegrees);
        highest = std::max(highest, a.pitchDegrees);
    }
    EXPECT_NEAR(lowest, heldPitch, 0.3);
    EXPECT_NEAR(highest, heldPitch, 0.3);
}

INSTANTIATE_TEST_SUITE_P(Envelope, TrimAndFreeFlight,
                         ::testing::Values(TrimPoint{"250 kt FL100 180 t", 180000.0, 10000.0 * Units::kFoot,
                                                     TasForCas(250.0, 10000.0 * Units::kFoot)},
                                           TrimPoint{"250 kt FL100 230 t", 230000.0, 10000.0 * Units::kFoot,
                                                     TasForCas(250.0, 10000.0 * Units::kFoot)},
                                           TrimPoint{"M0.82 FL350 180 t", 180000.0, 35000.0 * Units::kFoot,
                                                     TasForMach(0.82, 35000.0 * Units::kFoot)},
                                           TrimPoint{"M0.82 FL350 230 t", 230000.0, 35000.0 * Units::kFoot,
                                                     TasForMach(0.82, 35000.0 * Units::kFoot)}),
                         [](const ::testing::TestParamInfo<TrimPoint>& info) {
                             std::string n = info.param.name;
                             for (char& c : n) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return n;
                         });
