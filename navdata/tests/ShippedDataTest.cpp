// The navigation data shipped in data/NavData loads cleanly and holds the airports, runways,
// navaids and fixes of the region that a pilot expects to find.

#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/WayPointManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string kNavData = std::string(ZZ_DATA_DIR) + "/NavData";

// Reads the four data files anew for each test, while the tables behind the managers are unloaded
// only around the whole suite.
class ShippedDataTest : public ::testing::Test
{
protected:
    // The tables are shared by the process, so data loaded by another suite would otherwise still
    // be there. The fix and navaid tables are cleared here as well, because the way point manager
    // fills them.
    static void SetUpTestSuite()
    {
        CAirportManager::UnloadForTest();
        CRunwayManager::UnloadForTest();
        CFixManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
    }
    static void TearDownTestSuite() { SetUpTestSuite(); }

    // A fatal failure in here keeps the test body from running, so a missing file is reported once
    // with the manager's own error text and not as a string of failed look-ups.
    void SetUp() override
    {
        ASSERT_TRUE(runways.ReadDataBase((kNavData + "/pssrwy.dat").c_str())) << runways.GetErrorText();
        ASSERT_TRUE(airports.ReadDataBase((kNavData + "/PSSAPT.dat").c_str())) << airports.GetErrorText();
        ASSERT_TRUE(waypoints.ReadNavDataBase(kNavData.c_str())) << waypoints.GetErrorText();
        ASSERT_TRUE(waypoints.ReadFixDataBase((kNavData + "/pssfix.dat").c_str()))
            << waypoints.GetErrorText();
    }

    CAirportManager airports;
    CRunwayManager runways;
    WayPointManager waypoints;
};

} // namespace

TEST_F(ShippedDataTest, loads_without_bad_lines_within_the_capacities)
{
    EXPECT_EQ(airports.GetBadLineCount(), 0) << airports.GetLastBadLine();
    EXPECT_EQ(runways.GetBadLineCount(), 0) << runways.GetLastBadLine();
    EXPECT_EQ(waypoints.GetNavAids().GetBadLineCount(), 0);
    EXPECT_EQ(waypoints.GetFixes().GetBadLineCount(), 0);
    // A table filled to its capacity could have cut the data short, so the lower bounds below mean
    // little without these checks.
    EXPECT_FALSE(airports.IsTableFull());
    EXPECT_FALSE(runways.IsTableFull());
    EXPECT_FALSE(waypoints.GetFixes().IsTableFull());
    EXPECT_GT(airports.GetNumberOfAirports(), 1000);
    EXPECT_GT(runways.GetNumberOfRunways(), 3000);
    EXPECT_GT(waypoints.GetNavAids().GetNumberOfNavAids(), 3000);
    EXPECT_GT(waypoints.GetFixes().GetNumberOfFixes(), 30000);
    // The blank in front of the cycle number is part of the text returned.
    EXPECT_STREQ(waypoints.GetAiracCycle(), " 1310");
}

// Each case ties an airport, one of its runways and that runway's ILS together, so a field read
// from the wrong column or a line given to the wrong airport shows up.
TEST_F(ShippedDataTest, finds_the_main_airports_with_their_runways_and_ils)
{
    struct Case
    {
        const char* airport;
        const char* runway;
        const char* ils;
        double frequency;
        double heading;
        double latitude, longitude;
    } cases[] = {{"EGCC", "05L", "IMM", 109.50, 51.0, 53.35, -2.27},
                 {"EGCC", "23R", "INN", 109.50, 231.0, 53.35, -2.27},
                 {"EGLL", "27L", "ILL", 109.50, 269.7, 51.47, -0.46},
                 {"EGLL", "09L", "IAA", 110.30, 89.7, 51.47, -0.46},
                 {"LFPG", "26R", "GAU", 109.10, 265.4, 49.01, 2.55},
                 {"KJFK", "04R", "IJFK", 109.50, 31.0, 40.64, -73.78}};
    for (const Case& c : cases) {
        AirportRecord a;
        ASSERT_TRUE(airports.GetAirportByIdent(c.airport, &a)) << c.airport;
        // 0.05 degrees is about 5.6 km of latitude: enough to tell the airports apart without
        // fixing the exact reference point.
        EXPECT_NEAR(a.latitude, c.latitude, 0.05) << c.airport;
        EXPECT_NEAR(a.longitude, c.longitude, 0.05) << c.airport;
        // The look-up key is the airport and the designator run together, such as EGCC05L.
        int i = runways.FindRunway((std::string(c.airport) + c.runway).c_str());
        ASSERT_GE(i, 0) << c.airport << c.runway;
        RunwayRecord r;
        ASSERT_TRUE(runways.GetRunway(i, &r));
        EXPECT_STREQ(r.ilsIdent, c.ils) << c.airport << c.runway;
        EXPECT_NEAR(r.ilsFrequency, c.frequency, 0.001) << c.airport << c.runway;
        EXPECT_NEAR(r.heading, c.heading, 1.0) << c.airport << c.runway;
        EXPECT_GT(r.length, 2500.0);
        RunwayRecord reciprocal;
        EXPECT_TRUE(runways.GetReciprocalRunway(r, &reciprocal)) << c.airport << c.runway;
    }
    AirportRecord egcc;
    ASSERT_TRUE(airports.GetAirportByIdent("EGCC", &egcc));
    EXPECT_STREQ(egcc.name, "MANCHESTER INTL");
    // The airport elevation is held in metres: 257 ft is 78.33 m.
    EXPECT_NEAR(egcc.elevation, 257 * Units::kFoot, 0.01);
    // EGCC 23L has no ILS: read all the same, with an empty ident
    int i = runways.FindRunway("EGCC23L");
    ASSERT_GE(i, 0);
    RunwayRecord r23l;
    ASSERT_TRUE(runways.GetRunway(i, &r23l));
    EXPECT_STREQ(r23l.ilsIdent, "");
    EXPECT_NEAR(r23l.thresholdElevation, 257 * Units::kFoot, 0.05); // metres
}

TEST_F(ShippedDataTest, every_runway_heading_lies_along_the_runway)
{
    // The two ends of a runway stand one after the other in the file.
    ASSERT_EQ(runways.GetNumberOfRunways() % 2, 0);
    // Counts the runways with an ILS, so the test also notices if the ident column comes out empty
    // throughout.
    int withIls = 0;
    for (int i = 0; i < runways.GetNumberOfRunways(); ++i) {
        RunwayRecord r, other;
        ASSERT_TRUE(runways.GetRunway(i, &r));
        // Flipping the lowest bit gives the partner in the pair: 6 goes to 7 and 7 to 6. This
        // holds only while the count is even and both ends are neighbours, which the assertions on
        // the count and the airport check.
        ASSERT_TRUE(runways.GetRunway(i ^ 1, &other));
        ASSERT_STREQ(r.airport, other.airport);
        // A GeoPoint takes longitude first, the reverse of the usual spoken order.
        GeoPoint a{r.thresholdLongitude, r.thresholdLatitude};
        GeoPoint b{other.thresholdLongitude, other.thresholdLatitude};
        double bearing = CourseTo(a, b) * MathConstants::kRadToDeg;
        // The remainder folds the difference into -180 to 180 degrees, so north causes no jump:
        // heading 359.5 against bearing 0.5 gives 359, which folds to -1 and counts as 1 degree
        // off.
        double off = std::fabs(std::remainder(r.heading - bearing, 360.0));
        // A displaced threshold off the centre line turns the bearing by a few hundredths.
        EXPECT_LE(off, 5.05) << r.airport << " " << r.runway << " heading " << r.heading << " ILS "
                             << r.ilsIdent << " bearing " << bearing;
        withIls += r.ilsIdent[0] ? 1 : 0;
    }
    EXPECT_GT(withIls, 1000);
}

TEST_F(ShippedDataTest, finds_the_nearest_airports_to_the_default_position)
{
    NearestAirportEntry nearest[10];
    // The search may return fewer than ten entries, so the loops below run to n and not to the
    // size of the array.
    int n = airports.FindNearestAirports(53.353744, -2.274950, nearest, 10);
    ASSERT_GE(n, 5);
    EXPECT_STREQ(airports.GetIdent(nearest[0].airportIndex), "EGCC");
    // Entries must come in order of distance, nearest first; equal distances are allowed.
    for (int k = 1; k < n; ++k)
        EXPECT_LE(nearest[k - 1].distance, nearest[k].distance);
    // Liverpool has to be among the entries, but its rank is left open because smaller fields may
    // lie closer.
    bool liverpool = false;
    for (int k = 0; k < n; ++k)
        liverpool = liverpool || std::string(airports.GetIdent(nearest[k].airportIndex)) == "EGGP";
    EXPECT_TRUE(liverpool);
}

TEST_F(ShippedDataTest, finds_navaids_and_fixes_by_ident_and_position)
{
    int idx[10];
    ASSERT_TRUE(waypoints.FindWayPoints("MCT", idx, 10));
    NavAidRecord mct;
    ASSERT_TRUE(waypoints.GetRecord(idx[0], &mct));
    EXPECT_STREQ(mct.name, "MANCHESTER");
    // Navaid frequencies are whole numbers in hundredths of a megahertz: 11355 is 113.55 MHz.
    // Runway records hold the ILS frequency in megahertz instead.
    EXPECT_EQ(mct.frequency, 11355);
    EXPECT_EQ(mct.kind, CNavAidManager::kVor);
    EXPECT_NEAR(mct.latitude, 53.357, 0.01);

    // Idents are not unique, and matches come from north to south. A caller that wants the BNN
    // near London must look past the first entry.
    ASSERT_TRUE(waypoints.FindWayPoints("BNN", idx, 10));
    NavAidRecord bnn;
    ASSERT_TRUE(waypoints.GetRecord(idx[0], &bnn)); // the northernmost first: BRONNOY in Norway
    EXPECT_STREQ(bnn.name, "BRONNOY");
    ASSERT_TRUE(waypoints.GetRecord(idx[1], &bnn));
    EXPECT_STREQ(bnn.name, "BOVINGDON");
    EXPECT_EQ(bnn.frequency, 11375);

    struct Fix
    {
        const char* ident;
        double latitude, longitude;
    } fixes[] = {{"LIFFY", 53.48, -5.5},
                 {"DAYNE", 53.2386, -2.0292},
                 {"LAMSO", 52.7329, 2.9944},
                 {"BUZAD", 51.9422, -0.5522},
                 {"MIMKU", 56.0, -10.0}};
    for (const Fix& f : fixes) {
        ASSERT_TRUE(waypoints.FindWayPoints(f.ident, idx, 10)) << f.ident;
        // Navaids and fixes share one range of indices, and those from kFixIndexBase upwards stand
        // for fixes. GetRecord takes either sort.
        EXPECT_GE(idx[0], WayPointManager::kFixIndexBase);
        NavAidRecord r{};
        ASSERT_TRUE(waypoints.GetRecord(idx[0], &r));
        EXPECT_EQ(r.kind, WayPointManager::kFixKind);
        EXPECT_NEAR(r.latitude, f.latitude, 0.001) << f.ident;
        EXPECT_NEAR(r.longitude, f.longitude, 0.001) << f.ident;
    }
    // By position: the fixes of a box around Manchester, searched in their latitude band.
    CFixManager& table = waypoints.GetFixes();
    // The box is given as north, south, west, east. DAYNE at 53.2386, -2.0292 lies just inside the
    // eastern edge.
    FixBox box{53.5, 53.0, -2.5, -2.0};
    int inBox = 0;
    bool dayne = false;
    // The band's end is exclusive. The band only narrows the search by latitude, so FixInBox must
    // still test each candidate, and the record is read only when it says yes.
    for (int i = table.GetBandStart(53.25); i < table.GetBandEnd(53.25); ++i) {
        FixRecord f;
        if (table.FixInBox(box, i, &f)) {
            ++inBox;
            dayne = dayne || std::string(f.ident) == "DAYNE";
        }
    }
    EXPECT_GT(inBox, 5);
    EXPECT_TRUE(dayne);
}

TEST_F(ShippedDataTest, almost_every_runway_finds_its_reciprocal)
{
    int numbered = 0, found = 0;
    for (int i = 0; i < runways.GetNumberOfRunways(); ++i) {
        RunwayRecord r, reciprocal;
        ASSERT_TRUE(runways.GetRunway(i, &r));
        // A designator that does not start with a digit has no number to turn round, so it is left
        // out of both counts.
        if (r.runway[0] < '0' || r.runway[0] > '9')
            continue;
        ++numbered;
        found += runways.GetReciprocalRunway(r, &reciprocal) ? 1 : 0;
    }
    EXPECT_GT(numbered, 4000);
    // The product comes before the division to keep whole-number precision: 4001 runways give
    // 392098 / 100 = 3920, so at least 3921 must find their partner.
    EXPECT_GT(found, numbered * 98 / 100) << found << " of " << numbered;
}
