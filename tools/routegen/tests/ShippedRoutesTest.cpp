// The shipped company routes are what the generator makes from the shipped
// navigation data today, every database index names the point it claims, both
// file versions read back whole through the flight-plan reader, and every
// route is one a dispatcher would file: not much longer than the great circle
// and never turning back between its points.

#include "core/MathConstants.h"
#include "core/SettingsFileClass.h"
#include "flightplan/CFltPlanAccess.h"
#include "navdata/CAirportManager.h"
#include "navdata/FolderListing.h"
#include "navdata/WayPointManager.h"
#include "tools/routegen/RouteCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Both folders are in the source tree, so the tests read the checked-in files. ZZ_SOURCE_DIR has
// to be defined by the build.
const std::string kNavData = std::string(ZZ_SOURCE_DIR) + "/data/NavData";
const std::string kRoutes = std::string(ZZ_SOURCE_DIR) + "/data/CoRoutes";

std::string ReadAll(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, so a missing route shows up as a
    // content mismatch. Binary mode makes the comparison cover line endings too.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Spherical geometry of the test's own, apart from the code under test.
struct LatLon
{
    double lat, lon; // degrees
};

// Haversine formula, giving the central angle between two points. The tests use only ratios of
// these arcs, so no earth radius is needed.
double ArcRadians(LatLon a, LatLon b)
{
    const double s1 = std::sin((b.lat - a.lat) * MathConstants::kDegToRad / 2),
                 s2 = std::sin((b.lon - a.lon) * MathConstants::kDegToRad / 2);
    const double h = s1 * s1 + std::cos(a.lat * MathConstants::kDegToRad) *
                                   std::cos(b.lat * MathConstants::kDegToRad) * s2 * s2;
    // Rounding can lift h just above 1 for nearly opposite points, and asin would then return NaN;
    // min prevents that.
    return 2 * std::asin(std::sqrt(std::min(1.0, h)));
}

// Initial great-circle bearing at a towards b, between -180 and 180 and not 0 to 360. From 0N 0E
// to 0N 10E it gives 90; due west gives -90.
double BearingDegrees(LatLon a, LatLon b)
{
    const double dLon = (b.lon - a.lon) * MathConstants::kDegToRad;
    return std::atan2(std::sin(dLon) * std::cos(b.lat * MathConstants::kDegToRad),
                      std::cos(a.lat * MathConstants::kDegToRad) *
                              std::sin(b.lat * MathConstants::kDegToRad) -
                          std::sin(a.lat * MathConstants::kDegToRad) *
                              std::cos(b.lat * MathConstants::kDegToRad) * std::cos(dLon)) /
           MathConstants::kDegToRad;
}

// Size of the turn between two courses, 0 to 180, whichever way it goes. The inputs may lie
// outside one circle: inbound 350 and outbound 10 differ by -340, which folds to 20.
double TurnDegrees(double inbound, double outbound)
{
    double d = std::fmod(outbound - inbound, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return std::fabs(d);
}

// The navigation data is loaded once and the one builder is shared by the tests of this suite, so
// a test must not depend on what another left in it.
class ShippedRoutesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        builder = new RouteBuilder;
        std::string error;
        // A fatal assertion returns from the function it is in, which is why this hook returns
        // void. The builder exists by then, so the teardown can delete it either way.
        ASSERT_TRUE(builder->Load(kNavData, &error)) << error;
    }
    static void TearDownTestSuite()
    {
        delete builder;
        builder = nullptr;
    }
    static RouteBuilder* builder;
};
RouteBuilder* ShippedRoutesTest::builder = nullptr;

TEST_F(ShippedRoutesTest, the_shipped_files_are_what_the_generator_writes)
{
    // Names go into a set, so two catalogue rows that yield the same file name count once, just as
    // they would on disk.
    std::set<std::string> generated;
    for (const CatalogueRoute& r : ShippedRoutes()) {
        BuiltRoute route;
        std::string error;
        ASSERT_TRUE(builder->Build(r.route, &route, &error)) << r.route << ": " << error;
        const std::string name = CompanyRouteWriter::FileName(route, r.file);
        generated.insert(name);
        EXPECT_EQ(ReadAll(kRoutes + "/" + name), CompanyRouteWriter::Format(route, r.file))
            << name << " is stale: run routegen data/NavData data/CoRoutes";
    }
    FolderListing listing;
    ASSERT_TRUE(listing.Search(kRoutes.c_str(), ".Flp"));
    // The loop above finds missing or stale files; this count finds the opposite, a leftover .Flp
    // file that no catalogue row produces any more.
    EXPECT_EQ(listing.Count(), static_cast<int>(generated.size()));
    EXPECT_GE(listing.Count(), 10);
}

TEST_F(ShippedRoutesTest, every_index_names_its_point_and_both_versions_read_back_whole)
{
    // Nothing here loads this instance, so the lookups below depend on its having records without
    // a load call of its own.
    WayPointManager database;
    // Indexed directly by the file version, so slot 0 stays unused and a version above 2 would
    // need a larger array.
    int versions[3] = {};
    for (const CatalogueRoute& r : ShippedRoutes()) {
        BuiltRoute route;
        std::string error;
        ASSERT_TRUE(builder->Build(r.route, &route, &error)) << error;
        ++versions[r.file.version];
        const std::string path = kRoutes + "/" + CompanyRouteWriter::FileName(route, r.file);
        SettingsFileClass file(path, SettingsFileClass::kRead);
        CFltPlanAccess access;
        // The reader's result is compared with the number of points built. It must be fatal,
        // because the loop below uses the entry number as an index into route.points.
        ASSERT_EQ(access.ReadFlightPlanFromFile(file), static_cast<int>(route.points.size())) << path;
        EXPECT_EQ(access.GetOrigin(), route.origin);
        EXPECT_EQ(access.GetDestination(), route.destination);
        if (r.file.version == 2) {
            EXPECT_EQ(access.GetCruiseLevel(), r.file.cruiseLevel);
            EXPECT_EQ(access.GetFlightNumber(), r.file.flightNumber);
            EXPECT_EQ(access.GetCostIndex(), r.file.costIndex);
        } else {
            // A version 1 row has no cruise level to compare with, so the level expected from the
            // reader is its FL290.
            EXPECT_STREQ(access.GetCruiseLevel(), "FL290");
        }
        for (int i = 0; i < access.GetNumberOfEntries(); ++i) {
            FltPlanEntry entry{};
            ASSERT_TRUE(access.GetFlightPlanWayPoint(i, &entry));
            const RouteWayPoint& expected = route.points[static_cast<size_t>(i)];
            EXPECT_EQ(entry.name, expected.name);
            EXPECT_EQ(entry.databaseIndex, expected.databaseIndex);
            EXPECT_EQ(entry.airway, expected.airway);
            EXPECT_NEAR(entry.latitude, expected.latitude, 1e-6);
            EXPECT_NEAR(entry.longitude, expected.longitude, 1e-6);
            // Latitude/longitude points share the index 130000 and name no database record, so the
            // lookup below applies only to named points.
            if (entry.latLongPoint)
                continue;
            NavAidRecord record{};
            ASSERT_TRUE(database.GetRecord(entry.databaseIndex, &record)) << entry.name;
            // Fixes carry their identifier in the name field, while records of the other kinds
            // carry it in ident.
            const std::string ident = record.kind == WayPointManager::kFixKind ? record.name : record.ident;
            EXPECT_EQ(ident, entry.name) << path;
            EXPECT_NEAR(record.latitude, entry.latitude, 1e-6) << entry.name;
        }
    }
    EXPECT_GT(versions[1], 0);
    EXPECT_GT(versions[2], 0);
}

// Judges the files on disk without RouteBuilder, using the geometry above and limits written out
// as numbers, so an error in CheckShape cannot hide itself here. A change to the builder's limits
// has to be repeated in this test.
TEST(ShippedCompanyRoutes,
     every_route_holds_three_points_is_at_most_1_3_great_circles_long_and_never_turns_back)
{
    CAirportManager airports;
    ASSERT_TRUE(airports.ReadDataBase((kNavData + "/PSSAPT.dat").c_str()));
    FolderListing listing;
    ASSERT_TRUE(listing.Search(kRoutes.c_str(), ".Flp"));
    ASSERT_GE(listing.Count(), 10);
    for (int f = 0; f < listing.Count(); ++f) {
        const std::string path = kRoutes + "/" + listing.Name(f);
        SettingsFileClass file(path, SettingsFileClass::kRead);
        CFltPlanAccess access;
        // Stops before front() and back() below, which need at least one entry. The check for
        // three entries is not fatal and would let an empty route through to them.
        ASSERT_GT(access.ReadFlightPlanFromFile(file), 0) << path;
        AirportRecord origin{}, destination{};
        ASSERT_TRUE(airports.GetAirportByIdent(access.GetOrigin(), &origin)) << path;
        ASSERT_TRUE(airports.GetAirportByIdent(access.GetDestination(), &destination)) << path;
        // Enough points for the ground predictions once a departure and an arrival are inserted.
        EXPECT_GE(access.GetNumberOfEntries(), 3) << listing.Name(f);
        std::vector<LatLon> fixes;
        for (int i = 0; i < access.GetNumberOfEntries(); ++i) {
            FltPlanEntry entry{};
            ASSERT_TRUE(access.GetFlightPlanWayPoint(i, &entry));
            fixes.push_back({entry.latitude, entry.longitude});
        }

        const LatLon from{origin.latitude, origin.longitude}, to{destination.latitude, destination.longitude};
        // The legs from the origin to the first fix and from the last fix to the destination count
        // towards the length; the loop adds those in between.
        double flown = ArcRadians(from, fixes.front()) + ArcRadians(fixes.back(), to);
        for (size_t i = 1; i < fixes.size(); ++i)
            flown += ArcRadians(fixes[i - 1], fixes[i]);
        EXPECT_LE(flown, 1.3 * ArcRadians(from, to))
            << listing.Name(f) << " flies " << flown / ArcRadians(from, to) << " great circles";

        // Only fixes with a neighbour on both sides are tested, so turns at the first and last fix
        // are left out. Writing i + 1 < size() also avoids the unsigned wrap that size() - 1 would
        // give on an empty list.
        for (size_t i = 1; i + 1 < fixes.size(); ++i) {
            // The course on arrival is the bearing back to the previous fix plus 180. The bearing
            // taken at the previous fix would differ, since a great circle changes course along
            // its way, noticeably on ocean legs.
            const double inbound = BearingDegrees(fixes[i], fixes[i - 1]) + 180.0;
            const double outbound = BearingDegrees(fixes[i], fixes[i + 1]);
            EXPECT_LE(TurnDegrees(inbound, outbound), 120.0) << listing.Name(f) << " turns at fix " << i + 1;
        }
    }
}

// West longitudes are negative, and the name joins two digits of latitude and two of longitude.
// 55N120W has the same form as the accepted text but must be refused.
TEST(RouteBuilder, oceanic_points_and_their_names)
{
    double lat = 0, lon = 0;
    ASSERT_TRUE(RouteBuilder::ParseOceanicPoint("55N020W", &lat, &lon));
    EXPECT_EQ(lat, 55);
    EXPECT_EQ(lon, -20);
    EXPECT_EQ(RouteBuilder::OceanicName(55, -20), "5520N");
    EXPECT_EQ(RouteBuilder::OceanicName(52, -50), "5250N");
    EXPECT_FALSE(RouteBuilder::ParseOceanicPoint("55N120W", &lat, &lon));
    EXPECT_FALSE(RouteBuilder::ParseOceanicPoint("HON", &lat, &lon));
}

TEST_F(ShippedRoutesTest, a_route_that_does_not_fit_the_data_is_refused)
{
    BuiltRoute route;
    std::string error;
    // KONAN is on UL9, as the shipped DVR UL9 KONAN shows, but the airway cannot be joined at HON.
    // The error has to name the airway.
    EXPECT_FALSE(builder->Build("EGCC DCT HON UL9 KONAN DCT LFPG", &route, &error));
    EXPECT_NE(error.find("UL9"), std::string::npos) << error;
    EXPECT_FALSE(builder->Build("EGCC DCT NOSUCHFIX DCT EGLL", &route, &error));
    EXPECT_FALSE(builder->Build("EGCC DCT HON DCT ZZZZ", &route, &error));
}

TEST_F(ShippedRoutesTest, a_route_that_turns_back_or_flies_too_far_is_refused_with_its_city_pair)
{
    BuiltRoute route;
    std::string error;
    // On from STU past Dublin to SHA and back east to the airport.
    EXPECT_FALSE(builder->Build("EGLL DCT CPT UL9 STU DCT SHA DCT EIDW", &route, &error));
    EXPECT_NE(error.find("cannot route EGLL-EIDW"), std::string::npos) << error;
    // 1.75 times 243 NM is about 425 NM flown. The figures follow from the navigation data, so
    // moving one of these points there can change the expected text.
    EXPECT_NE(error.find("1.75 times the 243 NM great circle"), std::string::npos) << error;
    // Out to DVR10 and back to DVR: short enough, but a hairpin.
    EXPECT_FALSE(builder->Build("EGCC DCT HON L10 DVR DCT DVR10 DCT DVR DCT LFPG", &route, &error));
    // The legs into and out of DVR10 both join it to DVR, so the course reverses by exactly 180
    // degrees.
    EXPECT_NE(error.find("cannot route EGCC-LFPG: the route turns back 180 degrees at DVR10"),
              std::string::npos)
        << error;
    EXPECT_TRUE(builder->Build("EGLL DCT CPT UL9 STU UM17 VATRY DCT EIDW", &route, &error)) << error;
    // TNT and BNN only: the ground predictions would never run.
    EXPECT_FALSE(builder->Build("EGPH DCT TNT DCT BNN DCT EGLL", &route, &error));
    EXPECT_NE(error.find("cannot route EGPH-EGLL: the route holds 2 en-route points (at least 3)"),
              std::string::npos)
        << error;
}

// Runs CheckShape on hand-made routes, without navigation data. Near the equator a degree is about
// the same length both ways, so lengths can be checked by plane geometry: the four legs of the
// 1.28 case are about 3.2 degrees each, 12.8 against a direct 10.
TEST(RouteBuilder, the_shape_rules_bound_the_length_and_the_turns_between_the_routes_own_points)
{
    struct Fix
    {
        double lat, lon;
    };
    const struct
    {
        const char* what;
        std::vector<Fix> fixes; // from 0N 0E to 0N 10E
        // Only a part of the message is given, and it is searched for within the full error text.
        const char* refusal;    // nullptr when accepted
    } cases[] = {
        {"straight", {{0, 2}, {0, 4}, {0, 6}}, nullptr},
        {"two points only", {{0, 3}, {0, 6}}, "the route holds 2 en-route points (at least 3)"},
        {"square turns of 90 degrees", {{0, 2}, {1, 2}, {1, 4}}, nullptr},
        {"a point repeated in place", {{0, 3}, {0, 3}, {0, 6}}, nullptr},
        {"back from the origin's leg, which a departure flies", {{0, -0.5}, {0, 3}, {0, 5}}, nullptr},
        {"a hairpin at P2", {{0, 4}, {0, 5}, {0, 4.5}, {0, 6}}, "turns back 180 degrees at P2"},
        {"1.28 great circles", {{2, 2.5}, {4, 5}, {2, 7.5}}, nullptr},
        {"1.41 great circles",
         {{2.5, 2.5}, {5, 5}, {2.5, 7.5}},
         "1.41 times the 601 NM great circle (at most 1.3)"},
    };
    for (const auto& c : cases) {
        // The four numbers fill origin latitude and longitude, then destination latitude and
        // longitude, so this depends on the member order of BuiltRoute.
        BuiltRoute route{"AAAA", "BBBB", {}, 0.0, 0.0, 0.0, 10.0};
        // Points are named P1, P2 and so on in route order, which is how the hairpin case can
        // expect P2 in its message.
        for (const Fix& f : c.fixes)
            route.points.push_back(
                {"P" + std::to_string(route.points.size() + 1), 130000, f.lat, f.lon, " "});
        std::string error;
        EXPECT_EQ(RouteBuilder::CheckShape(route, &error), c.refusal == nullptr) << c.what << ": " << error;
        if (c.refusal) {
            EXPECT_NE(error.find(std::string("cannot route AAAA-BBBB: ")), std::string::npos) << c.what;
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.what << ": " << error;
        }
    }
}

} // namespace
