// The shipped company routes are what the generator makes from the shipped
// navigation data today, every database index names the point it claims, and
// both file versions read back whole through the flight-plan reader.

#include "core/SettingsFileClass.h"
#include "navdata/CFltPlanAccess.h"
#include "navdata/FolderListing.h"
#include "navdata/WayPointManager.h"
#include "tools/routegen/RouteCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

const std::string kNavData = std::string(ZZ_SOURCE_DIR) + "/data/NavData";
const std::string kRoutes = std::string(ZZ_SOURCE_DIR) + "/data/CoRoutes";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ShippedRoutesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        builder = new RouteBuilder;
        std::string error;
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
    EXPECT_EQ(listing.Count(), static_cast<int>(generated.size()));
    EXPECT_GE(listing.Count(), 10);
}

TEST_F(ShippedRoutesTest, every_index_names_its_point_and_both_versions_read_back_whole)
{
    WayPointManager database;
    int versions[3] = {};
    for (const CatalogueRoute& r : ShippedRoutes()) {
        BuiltRoute route;
        std::string error;
        ASSERT_TRUE(builder->Build(r.route, &route, &error)) << error;
        ++versions[r.file.version];
        const std::string path = kRoutes + "/" + CompanyRouteWriter::FileName(route, r.file);
        SettingsFileClass file(path, SettingsFileClass::kRead);
        CFltPlanAccess access;
        ASSERT_EQ(access.ReadFlightPlanFromFile(file), static_cast<int>(route.points.size())) << path;
        EXPECT_EQ(access.GetOrigin(), route.origin);
        EXPECT_EQ(access.GetDestination(), route.destination);
        if (r.file.version == 2) {
            EXPECT_EQ(access.GetCruiseLevel(), r.file.cruiseLevel);
            EXPECT_EQ(access.GetFlightNumber(), r.file.flightNumber);
            EXPECT_EQ(access.GetCostIndex(), r.file.costIndex);
        } else {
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
            if (entry.latLongPoint)
                continue;
            NavAidRecord record{};
            ASSERT_TRUE(database.GetRecord(entry.databaseIndex, &record)) << entry.name;
            const std::string ident = record.kind == WayPointManager::kFixKind ? record.name : record.ident;
            EXPECT_EQ(ident, entry.name) << path;
            EXPECT_NEAR(record.latitude, entry.latitude, 1e-6) << entry.name;
        }
    }
    EXPECT_GT(versions[1], 0);
    EXPECT_GT(versions[2], 0);
}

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
    EXPECT_FALSE(builder->Build("EGCC DCT HON UL9 KONAN DCT LFPG", &route, &error));
    EXPECT_NE(error.find("UL9"), std::string::npos) << error;
    EXPECT_FALSE(builder->Build("EGCC DCT NOSUCHFIX DCT EGLL", &route, &error));
    EXPECT_FALSE(builder->Build("EGCC DCT HON DCT ZZZZ", &route, &error));
}

} // namespace
