// The navigation receivers tuned to stations of the shipped navigation data, checked against
// great-circle distances and courses computed here on their own.
#include "core/MathConstants.h"
#include "core/Units.h"
#include "systems/CNavRadioSystem.h"
#include "systems/tests/SensorTestRecord.h"

#include "navdata/CAirportManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// One step is 4/60 s, so Run(40) covers about 2.7 s and Run(520) about 35 s.
constexpr double kDt = 4.0 / 60.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kEarth = 6378137.0;
// ZZ_DATA_DIR has to be defined by the build as a string. Without the data files in that folder
// the suite's setup fails.
const std::string kNavData = std::string(ZZ_DATA_DIR) + "/NavData";

struct LatLon
{
    double lat, lon;
};

// Haversine distance (m) and initial course (deg) on the receivers' sphere.
double Distance(LatLon a, LatLon b)
{
    const double dLat = (b.lat - a.lat) * MathConstants::kDegToRad,
                 dLon = (b.lon - a.lon) * MathConstants::kDegToRad;
    // This form stays accurate over short distances, such as the 50 m used further down, where an
    // arc cosine of nearly 1 would lose most of its digits.
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(a.lat * MathConstants::kDegToRad) * std::cos(b.lat * MathConstants::kDegToRad) *
                         std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2.0 * kEarth * std::asin(std::sqrt(h));
}

double Course(LatLon a, LatLon b)
{
    const double dLon = (b.lon - a.lon) * MathConstants::kDegToRad;
    const double y = std::sin(dLon) * std::cos(b.lat * MathConstants::kDegToRad);
    const double x = std::cos(a.lat * MathConstants::kDegToRad) * std::sin(b.lat * MathConstants::kDegToRad) -
                     std::sin(a.lat * MathConstants::kDegToRad) * std::cos(b.lat * MathConstants::kDegToRad) *
                         std::cos(dLon);
    // atan2 gives -180 to 180 degrees. Adding 360 before fmod brings that into 0 to 360, so -90
    // becomes 270.
    return std::fmod(std::atan2(y, x) / MathConstants::kDegToRad + 360.0, 360.0);
}

// The point at a distance (m) and course (deg) from a, on a sphere of the given radius.
LatLon Destination(LatLon a, double course, double distance, double radius = kEarth)
{
    // d is the angle at the centre of the sphere. A smaller radius makes the same number of metres
    // a slightly larger angle, which is why a caller can choose it.
    const double d = distance / radius, t = course * MathConstants::kDegToRad,
                 la = a.lat * MathConstants::kDegToRad;
    const double lat = std::asin(std::sin(la) * std::cos(d) + std::cos(la) * std::sin(d) * std::cos(t));
    // The longitude is not brought back into -180 to 180, so a start close to that line can end
    // beyond it.
    const double lon =
        a.lon * MathConstants::kDegToRad +
        std::atan2(std::sin(t) * std::sin(d) * std::cos(la), std::cos(d) - std::sin(la) * std::sin(lat));
    return {lat / MathConstants::kDegToRad, lon / MathConstants::kDegToRad};
}

double AngleDiff(double a, double b)
{
    // Signed difference by the shorter way round: 359 against 1 gives -2, not 358.
    return std::remainder(a - b, 360.0);
}

std::string Ident(const char* text, std::size_t size)
{
    // The text may fill its whole field without a closing zero, so the search for the end stops at
    // the field size.
    return std::string(text, strnlen(text, size));
}

class NavRadioSystemTest : public ::testing::Test, public SensorTestRecord
{
protected:
    // Runs once for a whole suite. The managers here are locals, yet the tables they read stay
    // loaded for every other manager object, so the tests can create their own. Unloading first
    // makes the load start from nothing, whatever an earlier suite left behind.
    static void SetUpTestSuite()
    {
        CAirportManager::UnloadForTest();
        CRunwayManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
        CAirportManager airports;
        CRunwayManager runways;
        CNavAidManager navaids;
        ASSERT_TRUE(airports.ReadDataBase((kNavData + "/PSSAPT.dat").c_str()));
        ASSERT_TRUE(runways.ReadDataBase((kNavData + "/pssrwy.dat").c_str()));
        ASSERT_TRUE(navaids.ReadDataBase(kNavData.c_str()));
    }
    static void TearDownTestSuite()
    {
        CAirportManager::UnloadForTest();
        CRunwayManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
    }

    NavRadioSystemTest()
    {
        // All buses off and then just two on, so that no other bus can feed a receiver unnoticed.
        PowerBuses(false);
        R().aircraftState.electricalBuses[CNavRadioSystem::kLeftBus].powered = 1;
        R().aircraftState.electricalBuses[CNavRadioSystem::kRightBus].powered = 1;
        radios = std::make_unique<CNavRadioSystem>(record.get());
        // -1 means no navaid is selected. Each test tunes only what it needs, starting from silent
        // VOR and ADF receivers.
        for (auto& m : R().autoflight.radioManagement) {
            m.vorNavaidIndex = -1;
            m.adfNavaidIndex = -1;
        }
        // 10,000 km is far outside the 40 km within which auto-tuning considers an airport, so
        // none is near until a test says so.
        for (auto& slot : R().aircraftState.nearestAirports)
            slot.distance = 1.0e7;
    }

    void Place(LatLon p, double altitude)
    {
        R().aircraftState.latitudeDegrees = p.lat;
        R().aircraftState.longitudeDegrees = p.lon;
        R().aircraftState.positionAltitude = altitude;
    }
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            radios->Update(kDt);
    }
    int RunwayIndex(const char* text) { return runwaysDb.FindRunway(text); }
    RunwayRecord Runway(int index)
    {
        RunwayRecord r{};
        // A failed lookup is reported but does not stop the test, which then goes on with a zeroed
        // record.
        EXPECT_TRUE(runwaysDb.GetRunway(index, &r));
        return r;
    }
    // LFBU 28 tuned on both receivers, with its far end (LFBU 10) and the course between them.
    struct TunedRunway
    {
        int index = 0;
        RunwayRecord rwy{}, far{};
        LatLon threshold{}, farEnd{};
        double course = 0.0;
    };
    // Fills an argument instead of returning a value because ASSERT only works in functions
    // returning void. Callers wrap it in ASSERT_NO_FATAL_FAILURE, since otherwise a failure in
    // here would not end their test.
    void TuneLfbu28(TunedRunway& t)
    {
        t.index = RunwayIndex("LFBU28");
        ASSERT_GE(t.index, 1);
        t.rwy = Runway(t.index);
        ASSERT_TRUE(runwaysDb.GetRunway(RunwayIndex("LFBU10"), &t.far));
        t.threshold = {t.rwy.thresholdLatitude, t.rwy.thresholdLongitude};
        t.farEnd = {t.far.thresholdLatitude, t.far.thresholdLongitude};
        // Taken from the two thresholds and not from the heading in the file, because the
        // localizer is laid along that line.
        t.course = Course(t.threshold, t.farEnd);
        R().autoflight.radioManagement[0].ilsRunwayIndex = t.index;
        R().autoflight.radioManagement[1].ilsRunwayIndex = t.index;
    }

    CRunwayManager runwaysDb;
    std::unique_ptr<CNavRadioSystem> radios;
};

TEST_F(NavRadioSystemTest, vor_mct_needle_and_course_record_match_the_great_circle)
{
    CNavAidManager navaids;
    int indices[8] = {};
    ASSERT_TRUE(navaids.FindNavAids("MCT", indices, 8));
    NavAidRecord mct{};
    ASSERT_TRUE(navaids.GetNavAid(indices[0], &mct));
    // Identifiers can repeat, so kind and latitude confirm that the first match is the station
    // meant before anything is measured against it.
    ASSERT_EQ(mct.kind, CNavAidManager::kVor);
    ASSERT_NEAR(mct.latitude, 53.356944, 1e-6);

    const LatLon station{mct.latitude, mct.longitude};
    // The aircraft stands 30 km out on course 200 from the station, so the bearing back is close
    // to 20 degrees.
    const LatLon aircraft = Destination(station, 200.0, 30000.0);
    Place(aircraft, 3000.0);
    R().autoflight.radioManagement[0].vorNavaidIndex = mct.index;
    R().panels.efisControls[0].switch1Vor = 1;
    Run(520); // the needle swing dies out within 500 calls

    const NeedleRecord& n = R().autoflight.needles[0][0];
    EXPECT_EQ(R().autoflight.needleSource[0][0], CNavRadioSystem::kSourceVor);
    EXPECT_EQ(n.valid, 1);
    EXPECT_EQ(Ident(n.ident, sizeof n.ident), "MCT");
    EXPECT_NEAR(n.frequency, 113.55, 1e-4);
    EXPECT_EQ(n.navaidIndex, mct.index);
    const double dmeNm = Distance(aircraft, station) / Units::kNm;
    // The field holds hundredths of a nautical mile: 30 km is about 16.2 NM and is stored as
    // roughly 1620.
    EXPECT_NEAR(n.dmeDistance / 100.0, dmeNm, 0.1);
    const double bearing = Course(aircraft, station);
    EXPECT_NEAR(AngleDiff(n.bearing, bearing), 0.0, 0.5);

    // On the bearing: deviation 0, TO; on the reciprocal: deviation 0, FROM.
    const double wholeBearing = std::round(bearing);
    const struct
    {
        double course;
        bool to;
    } cases[] = {{wholeBearing, true}, {std::fmod(wholeBearing + 180.0, 360.0), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course);
        R().mcduFms.vorCourse[0] = static_cast<std::int16_t>(c.course);
        // A single step is enough: the bearing has settled already, and the course record follows
        // a new selection at once.
        Run(1);
        const VorCourseRecord& v = R().autoflight.vorCourseOutputs[0];
        EXPECT_EQ(v.selectedCourse, static_cast<std::int16_t>(c.course));
        EXPECT_NEAR(v.deviation, 0.0, 0.5 + std::fabs(wholeBearing - bearing));
        EXPECT_EQ(v.toFlag != 0, c.to);
        EXPECT_EQ(v.inRange, 1);
        EXPECT_EQ(Ident(v.ident, sizeof v.ident), "MCT");
        EXPECT_NEAR(v.dmeDistance / 100.0, dmeNm, 0.1);
        EXPECT_NEAR(v.frequency, 113.55, 1e-4);
    }
}

TEST_F(NavRadioSystemTest, vor_dme_beyond_327_nm_holds_the_needles_16_bit_field)
{
    CNavAidManager navaids;
    int indices[8] = {};
    ASSERT_TRUE(navaids.FindNavAids("MCT", indices, 8));
    NavAidRecord mct{};
    ASSERT_TRUE(navaids.GetNavAid(indices[0], &mct));
    const LatLon station{mct.latitude, mct.longitude};
    const LatLon aircraft = Destination(station, 150.0, 350.0 * Units::kNm);
    Place(aircraft, 10000.0);
    R().autoflight.radioManagement[1].vorNavaidIndex = mct.index;
    R().panels.efisControls[0].switch2Vor = 1;
    Run(2);
    // 350 NM would be 35000 hundredths, more than a signed 16-bit field can hold, so the needle
    // stops at 32767 instead of turning negative. The course record of the same receiver still
    // gives the full distance.
    EXPECT_EQ(R().autoflight.needles[0][1].dmeDistance, 32767);
    EXPECT_NEAR(R().autoflight.vorCourseOutputs[1].dmeDistance / 100.0,
                Distance(aircraft, station) / Units::kNm, 0.2);
}

TEST_F(NavRadioSystemTest, ils_lfbu_28_localizer_and_glide_slope_on_the_approach_path)
{
    TunedRunway t;
    ASSERT_NO_FATAL_FAILURE(TuneLfbu28(t));
    // The names bind by position to the members of TunedRunway, so a member added or moved there
    // must be followed here.
    const auto& [index, rwy, far, threshold, farEnd, course] = t;

    const struct
    {
        double distance;
        bool glideSlope;
    } cases[] = {{3000.0, true}, {15000.0, true}, {60000.0, true}, {101000.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const LatLon p = Destination(threshold, std::fmod(course + 180.0, 360.0), c.distance);
        const double d = Distance(p, threshold);
        // Height of a 3 degree path that crosses the threshold at 15.24 m. At 3000 m that is 132.9
        // + 15.24 + 157.2, about 305 m.
        Place(p, rwy.thresholdElevation + 15.24 + d * std::tan(3.0 * MathConstants::kDegToRad));
        Run(40);
        const AutoflightInterfaceArea& out = R().autoflight;
        EXPECT_EQ(out.ilsReceiving, c.distance < 45 * Units::kNm ? 1 : 0);
        EXPECT_EQ(Ident(out.ilsIdent, sizeof out.ilsIdent), "AM");
        EXPECT_NEAR(out.ilsFrequency, 109.35, 1e-4);
        EXPECT_EQ(out.ilsRunwayIndex, index);
        // The same distance is published in three units: 3000 m appears here as 3000, in
        // ilsDistance as 162 hundredths of a nautical mile and in runwayDistance as 300000 cm.
        EXPECT_NEAR(out.ilsDmeMetres, d, 1.0);
        EXPECT_NEAR(out.ilsDistance / 100.0, d / Units::kNm, 0.02);
        // Course at the threshold against the bearing from the aircraft to the antenna 30 m
        // beyond the far threshold: 0 near the runway, the meridians' convergence farther out.
        const LatLon antenna = Destination(farEnd, course, 30.0, 6365346.136);
        EXPECT_NEAR(out.ilsLocaliserDeviation, AngleDiff(course, Course(p, antenna)), 0.01);
        // Close in, the deviation must also be 0 by itself, which does not depend on the antenna
        // position worked out above.
        if (c.distance < 5000.0) {
            EXPECT_NEAR(out.ilsLocaliserDeviation, 0.0, 0.05);
        }
        // -99 is the value sent when there is no glide slope, so it must never be taken for a
        // deviation.
        if (c.glideSlope)
            EXPECT_NEAR(out.ilsGlideDeviation, 0.0, 1e-3);
        else
            EXPECT_FLOAT_EQ(out.ilsGlideDeviation, -99.0f);
        if (out.ilsReceiving) {
            EXPECT_FLOAT_EQ(out.runwayAltitude, static_cast<float>(rwy.thresholdElevation));
            EXPECT_NEAR(out.runwayDistance, d * 100.0, 100.0);
        } else {
            // Out of range, altitude and distance go to fixed values and do not keep the last ones
            // received.
            EXPECT_FLOAT_EQ(out.runwayAltitude, -1.0f);
            EXPECT_FLOAT_EQ(out.runwayDistance, 100000.0f);
        }
    }
    EXPECT_NEAR(rwy.thresholdElevation, 132.9, 1e-9); // metres in the shipped file
}

// Flown on along the runway at the height the glide path has at the same distance short of the
// threshold: past the far end the glide slope sends nothing, so none can be captured there.
TEST_F(NavRadioSystemTest, ils_glide_slope_is_not_received_past_the_runways_far_end)
{
    TunedRunway t;
    ASSERT_NO_FATAL_FAILURE(TuneLfbu28(t));
    const auto& [index, rwy, far, threshold, farEnd, course] = t;
    const double length = Distance(threshold, farEnd);
    const struct
    {
        double along; // m from the threshold along the runway
        bool received;
    } cases[] = {{length - 100.0, true}, {length + 500.0, false}, {15000.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.along);
        const LatLon p = Destination(threshold, course, c.along);
        Place(p, rwy.thresholdElevation + 15.24 + c.along * std::tan(3.0 * MathConstants::kDegToRad));
        Run(40);
        const AutoflightInterfaceArea& out = R().autoflight;
        // The ILS itself is still received in all three places; only the glide slope drops out.
        EXPECT_EQ(out.ilsReceiving, 1);
        if (c.received)
            EXPECT_NE(out.ilsGlideDeviation, -99.0f);
        else
            EXPECT_FLOAT_EQ(out.ilsGlideDeviation, -99.0f);
    }
}

// The localizer is laid along the line between the two thresholds, while the runway's own course
// in the file gives the ILS course the roll-out steers by and the procedures' legs. On the runways
// the trainer's flights land on, an aircraft on that course reads the beam centred, on the final
// and on the roll-out: a course off the thresholds' line sends the autoland beside the runway.
TEST_F(NavRadioSystemTest, ils_localizer_of_a_flown_arrival_is_centred_on_the_runway_course)
{
    // With the right bus dead, the shared ILS outputs can only come from receiver 0, the one tuned
    // in the loop.
    R().aircraftState.electricalBuses[CNavRadioSystem::kRightBus].powered = 0;
    for (const char* name : {"EGLL27L", "EGLL27R", "EIDW28", "EDDF25C", "EDDF25R", "KJFK22R"}) {
        SCOPED_TRACE(name);
        const int index = RunwayIndex(name);
        ASSERT_GE(index, 1);
        const RunwayRecord rwy = Runway(index);
        R().autoflight.radioManagement[0].ilsRunwayIndex = index;
        const LatLon threshold{rwy.thresholdLatitude, rwy.thresholdLongitude};
        // Metres along the course from the threshold: 5 NM on the final, 1000 m into the roll-out.
        for (const double along : {-5.0 * Units::kNm, 1000.0}) {
            SCOPED_TRACE(along);
            // Destination is given a positive distance, so a negative position is flown backwards:
            // -5 NM becomes 9260 m on the reciprocal heading.
            const LatLon p = along < 0.0
                                 ? Destination(threshold, std::fmod(rwy.heading + 180.0, 360.0), -along)
                                 : Destination(threshold, rwy.heading, along);
            Place(p, rwy.thresholdElevation + 300.0);
            Run(40);
            // Makes sure that the deviation read next belongs to this runway and is not left over
            // from the one before.
            ASSERT_EQ(R().autoflight.ilsRunwayIndex, index);
            EXPECT_NEAR(R().autoflight.ilsLocaliserDeviation, 0.0, 0.15);
        }
    }
}

TEST_F(NavRadioSystemTest, ils_auto_tune_by_frequency_near_an_airport)
{
    CAirportManager airports;
    ASSERT_TRUE(airports.FindAirport("EGCC"));
    auto& nearest = R().aircraftState.nearestAirports;
    nearest[0].airportIndex = airports.GetCurrentIndex();
    // Just inside the 40 km limit; the value set near the end of the test sits exactly on it and
    // already counts as too far.
    nearest[0].distance = 39000.0;
    const int egcc05l = RunwayIndex("EGCC05L");
    ASSERT_GE(egcc05l, 1);
    // 23R uses the very frequency asked for, yet 05L is expected below. Frequency alone does not
    // settle the runway end, so the aircraft's place matters here.
    ASSERT_NEAR(Runway(RunwayIndex("EGCC23R")).ilsFrequency, 109.50, 1e-9);
    Place({53.30, -2.35}, 500.0);
    auto& rm = R().autoflight.radioManagement[0];
    rm.ilsAutoTune = 1;
    rm.ilsFrequency = 109.50;
    // Asked directly before any step, and then once more through the normal update, which has to
    // arrive at the same runway.
    EXPECT_EQ(radios->AutoTuneIls(109.50, 0), egcc05l);
    R().aircraftState.electricalBuses[CNavRadioSystem::kRightBus].powered = 0;
    Run(5);
    EXPECT_EQ(R().autoflight.ilsReceiving, 1);
    EXPECT_EQ(R().autoflight.ilsRunwayIndex, egcc05l);
    EXPECT_EQ(Ident(R().autoflight.ilsIdent, 5), "IMM");

    nearest[0].distance = 40000.0; // no airport nearer than 40 km
    EXPECT_EQ(radios->AutoTuneIls(109.50, 0), -1);
    // One step without a match is enough to drop the ILS that was being received; the earlier
    // tuning is not held.
    Run(1);
    EXPECT_EQ(R().autoflight.ilsReceiving, 0);
    EXPECT_EQ(R().autoflight.ilsValidCopy[0], 0);
    EXPECT_FLOAT_EQ(R().autoflight.runwayAltitude, -1.0f);
}

TEST_F(NavRadioSystemTest, ils_without_reciprocal_places_the_antenna_beyond_its_own_far_end)
{
    const int withReciprocal = RunwayIndex("LFBU28");
    const int lone = RunwayIndex("EPML16");
    ASSERT_GE(lone, 1);
    const RunwayRecord rwy = Runway(lone);
    RunwayRecord none{};
    // Confirms the premise: with no opposite runway in the data there is no far threshold to
    // measure from, so the antenna has to come from this runway's own heading and length.
    ASSERT_FALSE(runwaysDb.GetReciprocalRunway(rwy, &none));

    R().aircraftState.electricalBuses[CNavRadioSystem::kRightBus].powered = 0;
    auto& rm = R().autoflight.radioManagement[0];
    // Tuned first to a runway that does have a reciprocal. An antenna left over from it would then
    // show up in the distance and course checks.
    rm.ilsRunwayIndex = withReciprocal;
    Run(2);
    rm.ilsRunwayIndex = lone;
    const LatLon threshold{rwy.thresholdLatitude, rwy.thresholdLongitude};
    const LatLon onCentreline = Destination(threshold, std::fmod(rwy.heading + 180.0, 360.0), 8000.0);
    Place(onCentreline, 600.0);
    Run(40);

    const GeoPoint antenna = radios->Ils(0).GetLocalizerAntenna();
    const LatLon a{antenna.latitude, antenna.longitude};
    // The antenna belongs 30 m past the far end, so its distance from the threshold is the runway
    // length plus 30.
    EXPECT_NEAR(Distance(threshold, a), rwy.length + 30.0, 25.0);
    EXPECT_NEAR(AngleDiff(Course(threshold, a), rwy.heading), 0.0, 0.05);
    EXPECT_NEAR(R().autoflight.ilsLocaliserDeviation, 0.0, 0.1);
    EXPECT_EQ(R().autoflight.ilsRunwayIndex, lone);
}

TEST_F(NavRadioSystemTest, needle_source_codes_from_the_efis_switches)
{
    const struct
    {
        std::uint8_t adf, vor;
        // Exactly one switch selects a source. Neither or both count as off.
        int code;
    } cases[] = {{1, 0, CNavRadioSystem::kSourceAdf},
                 {0, 1, CNavRadioSystem::kSourceVor},
                 {0, 0, CNavRadioSystem::kSourceOff},
                 {1, 1, CNavRadioSystem::kSourceOff}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        for (auto& efis : R().panels.efisControls) {
            // Both needles on both displays get the same setting, so one expected code covers all
            // four.
            efis.switch1Adf = efis.switch2Adf = c.adf;
            efis.switch1Vor = efis.switch2Vor = c.vor;
        }
        // Planted by hand, so that an off source has to clear the flag and cannot pass just
        // because it was 0 already.
        R().autoflight.needles[1][1].valid = 1;
        Run(1);
        for (int nd = 0; nd < 2; ++nd)
            for (int needle = 0; needle < 2; ++needle)
                EXPECT_EQ(R().autoflight.needleSource[nd][needle], c.code);
        if (c.code == CNavRadioSystem::kSourceOff) {
            EXPECT_EQ(R().autoflight.needles[1][1].valid, 0);
        }
    }
}

TEST_F(NavRadioSystemTest, ils_page_shows_the_entered_frequency_and_the_distance_in_hundredths)
{
    const int index = RunwayIndex("LFBU28");
    const RunwayRecord rwy = Runway(index);
    // Course 97 leads out to the approach side of runway 28, 10 km from the threshold.
    Place(Destination({rwy.thresholdLatitude, rwy.thresholdLongitude}, 97.0, 10000.0), 700.0);
    auto& rm = R().autoflight.radioManagement[0];
    rm.ilsRunwayIndex = index;
    rm.ilsFrequency = 109.35;
    R().aircraftState.electricalBuses[CNavRadioSystem::kRightBus].powered = 0;
    Run(3);
    // The page is selected only after the receiver has worked for three steps; the one step that
    // follows writes the lines.
    R().options.dataScreenPage = CNavRadioSystem::kPageId;
    R().options.dataScreenSubPage = 1;
    Run(1);
    const auto& lines = R().options.dataScreenLines;
    EXPECT_STREQ(lines[4], "FREQ ENTERED ... 109.35");
    // The page prints the stored integer as it is, without a decimal point: 10 km is 5.4 NM and
    // appears as about 540.
    const std::string distance = "DISTANCE ... " + std::to_string(R().autoflight.ilsDistance);
    EXPECT_STREQ(lines[8], distance.c_str());
    EXPECT_GT(R().autoflight.ilsDistance, 500);
    EXPECT_STREQ(lines[2], "ILS RCVR  LEFT");
}

TEST_F(NavRadioSystemTest, unpowered_left_ils_leaves_the_right_sides_data)
{
    R().autoflight.radioManagement[0].ilsRunwayIndex = RunwayIndex("EGCC05L");
    R().autoflight.radioManagement[1].ilsRunwayIndex = RunwayIndex("LFBU28");
    Place({45.75, 0.35}, 900.0);
    R().aircraftState.electricalBuses[CNavRadioSystem::kLeftBus].powered = 0;
    Run(3);
    // The left receiver is tuned to another runway but has no power. It must neither publish its
    // own ident nor blank what the right one has sent.
    EXPECT_EQ(Ident(R().autoflight.ilsIdent, 5), "AM");
    EXPECT_EQ(R().autoflight.ilsSelected1, 0);
    EXPECT_EQ(R().autoflight.ilsSelected2, 1);
    EXPECT_EQ(R().autoflight.vorPowered1, 0);
    EXPECT_EQ(R().autoflight.adfPowered2, 1);
}

} // namespace

namespace {

// One VOR receiver on MCT, fed directly.
struct NavRadioBlockTest : NavRadioSystemTest
{
    NavRadioBlockTest()
    {
        CNavAidManager navaids;
        int indices[8] = {};
        // EXPECT and not ASSERT, because a constructor cannot be left with the return that ASSERT
        // makes. A failed lookup leaves mct zeroed.
        EXPECT_TRUE(navaids.FindNavAids("MCT", indices, 8));
        EXPECT_TRUE(navaids.GetNavAid(indices[0], &mct));
    }
    // Each call counts as one step of the receiver: SetInputs does the work, and the bearing is
    // ready straight after it. The swing and the filter below are therefore measured in calls.
    double Feed(int index, LatLon p)
    {
        NavRadioInput in;
        in.timeStep = kDt;
        in.latitude = p.lat;
        in.longitude = p.lon;
        in.powered = true;
        in.index = index;
        vor.SetInputs(in);
        return vor.GetBearing();
    }
    // A receiver of its own, separate from the pair inside radios, so no bus or record influences
    // it.
    NavRadio vor;
    NavAidRecord mct{};
};

TEST_F(NavRadioBlockTest, needle_swing_after_a_retune_decays_within_500_calls)
{
    const LatLon station{mct.latitude, mct.longitude};
    const LatLon close = Destination(station, 270.0, 50.0); // the station due east
    double largest = 0.0;
    for (int i = 0; i < 30; ++i) // the bearing filter settles from 0
        Feed(mct.index, close);
    for (int i = 0; i < 30; ++i)
        largest = std::max(largest, std::fabs(AngleDiff(Feed(mct.index, close), 90.0)));
    // The upper bound is the largest swing, 0.25 rad or about 14.3 degrees, plus half a degree of
    // slack. The lower bound makes sure that there was a swing at all.
    EXPECT_GT(largest, 5.0);
    EXPECT_LE(largest, 0.25 / MathConstants::kDegToRad + 0.5);
    for (int i = 0; i < 470; ++i)
        Feed(mct.index, close);
    // 30, 30 and 470 calls have gone before, 530 in all, so the swing must be over and the needle
    // exact.
    EXPECT_NEAR(AngleDiff(Feed(mct.index, close), Course(close, station)), 0.0, 0.01);

    // The same index keeps the needle still; index 0 keeps the station; another index swings again.
    for (int i = 0; i < 30; ++i)
        EXPECT_NEAR(AngleDiff(Feed(mct.index, close), Course(close, station)), 0.0, 0.01);
    // An index of 0 is no retune: ident and database index stay those of the last station.
    Feed(0, close);
    EXPECT_EQ(std::string(vor.GetIdent()), "MCT");
    EXPECT_EQ(vor.GetDbIndex(), mct.index);
    // The next entry in the table will do, as any different index counts as a retune.
    const int other = mct.index + 1;
    double swing = 0.0;
    for (int i = 0; i < 60; ++i) {
        Feed(other, close);
        NavAidRecord r{};
        CNavAidManager().GetNavAid(other, &r);
        // Measured against the true bearing of the new station, so the needle's travel from the
        // old one counts as well.
        swing = std::max(swing, std::fabs(AngleDiff(vor.GetBearing(), Course(close, {r.latitude, r.longitude}))));
    }
    EXPECT_GT(swing, 0.1);
}

} // namespace
