// The ground holds the aircraft at every sink rate the flight model can reach: the struts carry a
// landing, and a contact beyond what the aircraft survives ends the flight where it happened, the
// aircraft at rest above the terrain with the crash report, until a reposition.
#include "core/CAtmosphere.h"
#include "core/MathConstants.h"
#include "core/Units.h"
#include "flightmodel/tests/FlightHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {
constexpr double kStep = 1.0 / 120.0;
constexpr double kAirframeHeight = 2.0; // m, the reference point's height when the airframe meets the ground
constexpr double kElevation = 92.75;    // m, the ground under the falling aircraft

// The published state holds numbers only.
bool Finite(const AircraftStateArea& a)
{
    for (double v : {a.altitude, a.trueAirspeed, a.verticalVelocityDown, a.pitchDegrees, a.bankDegrees,
                     a.headingDegrees, a.horizontalVelocity0, a.horizontalVelocity1, a.groundSpeed})
        if (!std::isfinite(v))
            return false;
    return true;
}

// ---- The equations of motion alone: a fall with nothing holding the aircraft up --------------

struct Fall
{
    const char* name;
    double heightAboveGround; // m, where the fall starts
};

class GroundContactFall : public ::testing::TestWithParam<Fall>
{
protected:
    GroundContactFall() : rec(std::make_unique<GenericSimSharedMemory>())
    {
        rec->options.aircraftType = 7;
        eqm = std::make_unique<KWP0001_02_Eqm>(rec.get());
        eqm->SetMessageSink(message);
        rec->aircraftState.groundElevation = kElevation;
    }
    // Trimmed level at the height, then in free flight with nothing holding it up.
    void StartAt(double height)
    {
        SimRequestArea& r = rec->requests;
        r.value2Speed.value = 1.0;
        r.value1Altitude.value = kElevation + height;
        r.value6.value = 0.0;
        r.value7.value = 0.0;
        r.value5Heading.value = 90.0;
        r.repositionPending = 1;
        r.inAirReposition = 1;
        eqm->Update(kStep);
        r.repositionPending = 0;
    }
    std::unique_ptr<GenericSimSharedMemory> rec;
    std::unique_ptr<KWP0001_02_Eqm> eqm;
    char message[KWP0001_02_Eqm::kMessageTextSize + 1] = {};
};

TEST_P(GroundContactFall, never_passes_below_the_terrain_and_rests_there_until_a_reposition)
{
    const Fall& p = GetParam();
    AircraftStateArea& a = rec->aircraftState;
    StartAt(p.heightAboveGround);
    ASSERT_NEAR(a.altitude, kElevation + p.heightAboveGround, 0.01);
    double fastest = 0.0;
    int steps = 0;
    while (rec->requests.crashFlag == 0 && steps < 200000) {
        fastest = std::max(fastest, a.verticalVelocityDown);
        eqm->Update(kStep);
        ++steps;
        ASSERT_TRUE(Finite(a)) << steps;
        ASSERT_GE(a.altitude, kElevation + kAirframeHeight - 1e-9) << steps;
    }
    std::printf("[ fall ] %s: %.1f m/s of sink at the contact\n", p.name, fastest);
    ASSERT_EQ(rec->requests.crashFlag, 1) << fastest;
    EXPECT_TRUE(eqm->IsCrashed());
    EXPECT_STREQ(rec->systemBlocks.crashSource, "KWP0001_02_Eqm");
    EXPECT_EQ(std::memcmp(rec->requests.crashTextStart, "No", 2), 0);
    EXPECT_EQ(std::strncmp(message, "CRASHED at ", 11), 0) << message;
    EXPECT_EQ(message[KWP0001_02_Eqm::kMessageTextSize], 1);
    // At rest where it came down, whatever the forces still say.
    const double rest = a.altitude;
    EXPECT_DOUBLE_EQ(rest, kElevation + kAirframeHeight);
    EXPECT_EQ(a.pitchDegrees, 0.0);
    EXPECT_EQ(a.bankDegrees, 0.0);
    for (int i = 0; i < 600; ++i) {
        eqm->Update(kStep);
        ASSERT_DOUBLE_EQ(a.altitude, rest);
        ASSERT_EQ(a.trueAirspeed, 0.0);
        ASSERT_EQ(a.verticalVelocityDown, 0.0);
        ASSERT_EQ(a.groundSpeed, 0.0);
    }
    EXPECT_EQ(rec->requests.crashFlag, 1);

    // A reposition on the ground ends it, and the aircraft is free again.
    rec->requests.value1Altitude.value = kElevation + 5.5;
    rec->requests.value1Altitude.newValue = 1;
    rec->requests.onGroundReposition = 1;
    eqm->Update(kStep);
    EXPECT_EQ(rec->requests.crashFlag, 0);
    EXPECT_FALSE(eqm->IsCrashed());
    EXPECT_EQ(a.trimState, KWP0001_02_Eqm::TRIM_STATE_GROUND);
    EXPECT_DOUBLE_EQ(a.altitude, kElevation + 5.5);
    a.aeroLift = eqm->GetTotalMass() * MathConstants::kGravity;
    a.eqmAlpha = 0.0;
    eqm->Update(kStep);
    EXPECT_EQ(a.trimState, KWP0001_02_Eqm::TRIM_STATE_FLYING);
    EXPECT_EQ(rec->requests.crashFlag, 0);
}

// From a gentle fall onto the ground to the fastest the model reaches without an overload in the
// air: a free fall from its ceiling of 30000 m, some 770 m/s.
INSTANTIATE_TEST_SUITE_P(SinkRates, GroundContactFall,
                         ::testing::Values(Fall{"from_3_m", 3.0}, Fall{"from_10_m", 10.0}, Fall{"from_80_m", 80.0},
                                           Fall{"from_1000_m", 1000.0}, Fall{"from_10000_m", 10000.0},
                                           Fall{"from_the_ceiling", EquationsOfMotion::kMaxAltitude - kElevation}),
                         [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// ---- The whole aircraft: trimmed, then flown into the ground --------------------------------

struct Dive
{
    const char* name;
    double heightAboveGround; // m, where the trim leaves the aircraft
    double casKnots;
    double stick; // column held from the trim on (forward negative)
    double wheel; // wheel held from the trim on
    bool gearDown;
    bool crashes;
};

class GroundContactDive : public ::testing::TestWithParam<Dive>
{
};

TEST_P(GroundContactDive, the_ground_holds_and_a_contact_beyond_survival_ends_the_flight)
{
    const Dive& p = GetParam();
    FlightHarness h(180000.0);
    h.WaitOnGround(5.0);
    const double ground = h.State().groundElevation;
    const double altitude = ground + p.heightAboveGround;
    const double tas = CAtmosphere(0).TasFromCas(p.casKnots * Units::kKnotLegacy, altitude);
    ASSERT_TRUE(h.Trim(tas, altitude, 0.0, 0.0, 9000));
    GenericSimSharedMemory& rec = h.Record();
    AircraftStateArea& a = h.State();
    if (p.gearDown) {
        rec.requests.value13.value = 1.0;
        rec.requests.value13.newValue = 1;
    }
    rec.pilotInputs.pitchInput = p.stick;
    rec.pilotInputs.rollInput = p.wheel;
    rec.pilotInputs.throttleLever1 = rec.pilotInputs.throttleLever2 = 0.0;
    double sink = 0.0, lowest = 1e9, fastest = 0.0;
    int contactSteps = -1; // steps since the first contact of a leg or the airframe
    for (int i = 0; i < 300 * 60 && contactSteps < 5 * 60; ++i) {
        h.ModelStep();
        ASSERT_TRUE(Finite(a)) << i;
        const double height = a.altitude - ground;
        lowest = std::min(lowest, height);
        ASSERT_GE(height, 0.0) << i;
        if (contactSteps < 0 && (a.onGround || a.weightOnWheels1 || a.weightOnWheels2 || height < 6.0 ||
                                 rec.requests.crashFlag))
            contactSteps = 0;
        if (contactSteps >= 0) {
            ++contactSteps;
            // No runaway: the contact slows the aircraft.
            ASSERT_LE(a.trueAirspeed, fastest + 1.0) << contactSteps;
        } else {
            sink = a.verticalVelocityDown;
            fastest = std::max(fastest, a.trueAirspeed);
        }
    }
    std::printf("[ dive ] %s: %.1f m/s of sink at the contact, %.1f m/s TAS before it, lowest %.2f m, crash %d\n",
                p.name, sink, fastest, lowest, rec.requests.crashFlag);
    ASSERT_GE(contactSteps, 0);
    EXPECT_EQ(rec.requests.crashFlag, p.crashes ? 1 : 0);
    EXPECT_EQ(h.Eqm().IsCrashed(), p.crashes);
    if (p.crashes) {
        EXPECT_EQ(a.trueAirspeed, 0.0);
        EXPECT_GE(lowest, kAirframeHeight - 1e-9);
    } else {
        EXPECT_EQ(a.onGround, 1);
        EXPECT_GT(lowest, 3.5); // on the struts
    }
}

INSTANTIATE_TEST_SUITE_P(Sinks, GroundContactDive,
                         ::testing::Values(Dive{"h300_gear_down", 300.0, 250.0, -30.0, 0.0, true, true},
                                           Dive{"h300_gear_up", 300.0, 250.0, -30.0, 0.0, false, true},
                                           Dive{"h1000_wheel_over_gear_down", 1000.0, 250.0, -30.0, 45.0, true, true},
                                           Dive{"h3000_wheel_over_gear_up", 3000.0, 300.0, -30.0, 45.0, false, true},
                                           Dive{"h20_firm", 20.0, 160.0, -1.0, 0.0, true, false},
                                           Dive{"h10_gentle", 10.0, 160.0, -0.5, 0.0, true, false}),
                         [](const ::testing::TestParamInfo<Dive>& info) { return std::string(info.param.name); });

} // namespace
