// Airway intercepts: the record look-up in small intercept files written by the tests, and the
// crossing of two point tables, near 180 degrees of longitude too; then two real airways of
// the shipped files.

#include "navdata/AirwaysInterceptManager.h"
#include "core/InputFileClass.h"
#include "navdata/AirwaysManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Point
{
    const char* ident;
    double latitude;
    double longitude;
};

AirwayTable Table(const std::vector<Point>& points)
{
    AirwayTable table{};
    table.lastIndex = static_cast<int>(points.size()) - 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        AirwayPoint& p = table.points[i];
        p.sequence = static_cast<int>(i) + 1;
        std::strcpy(p.ident, points[i].ident);
        p.latitude = points[i].latitude;
        p.longitude = points[i].longitude;
    }
    return table;
}

AirwayIntercept Intercept(const AirwaysInterceptManager& manager)
{
    AirwayIntercept intercept{};
    manager.GetIntercept(&intercept);
    return intercept;
}

class AirwaysInterceptFileTest : public ::testing::Test
{
protected:
    bool Find(const std::string& path, const char* newAirway, const char* previousAirway)
    {
        std::strcpy(point.name, "UNTOUCHED");
        point.latitude = point.longitude = -999.0;
        return manager.FindIntercept({path.c_str(), newAirway, previousAirway, &point});
    }

    TestFolder folder;
    AirwaysInterceptManager manager;
    InterceptPoint point{};
};

TEST_F(AirwaysInterceptFileTest, the_first_record_of_the_new_and_the_previous_airway_gives_the_point)
{
    const std::string path =
        folder.Write("pssawyint.dat", "; NEW|region|sequence|PREV|sequence|POINT|LAT|LON\n"
                                      ";L10|EUR|1|A47|1|COMMENT|1.0|1.0\n"
                                      "L10|EUR|17|A47|4|SEVEN|51.0\n"
                                      "L10|EUR|17|A47|4|BADPOS|95.0|1.0\n"
                                      "L10|EUR|17|A47|4|DTY|52.180278|-1.113889\n"
                                      "L10|EUR|18|A47|5|LATER|52.0|-1.0\n"
                                      "A47||EUR|4|L10|17|DTYREV|52.0|-1.2\n"
                                      "UL 9|EUR|1|N 1|2|LONGERNAME|-10.5|170.25\r\n");
    const struct
    {
        const char* newAirway;
        const char* previousAirway;
        const char* name; // null: no record
        double latitude;
        double longitude;
    } cases[] = {
        {"L10", "A47", "DTY", 52.180278, -1.113889},
        {" L1 0 ", "A47", "DTY", 52.180278, -1.113889},
        {"A47", "L10", "DTYREV", 52.0, -1.2}, // empty fields count for nothing
        {"UL9", "N1", "LONGERNAM", -10.5, 170.25},
        {"L1", "A47", nullptr, 0, 0}, // no partial match
        {"A47", "N1", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.newAirway) + " from " + c.previousAirway);
        manager.SetErrorText("earlier error");
        const bool found = Find(path, c.newAirway, c.previousAirway);
        EXPECT_EQ(found, c.name != nullptr);
        if (c.name) {
            EXPECT_STREQ(point.name, c.name);
            EXPECT_DOUBLE_EQ(point.latitude, c.latitude);
            EXPECT_DOUBLE_EQ(point.longitude, c.longitude);
        } else {
            EXPECT_STREQ(point.name, "UNTOUCHED");
            EXPECT_STREQ(manager.GetErrorText(), "earlier error");
        }
    }
}

TEST_F(AirwaysInterceptFileTest, a_bad_path_or_a_missing_file_fails_with_its_error)
{
    const std::string missing = folder.Folder() + "/none.dat";
    InputFileClass expected;
    ASSERT_FALSE(expected.Open(missing.c_str()));
    const struct
    {
        std::string path;
        std::string error;
    } cases[] = {{"", "File Path seems too small"},
                 {std::string(1025, 'x'), "File Path seems too big"},
                 {missing, expected.GetErrorText()}};
    for (const auto& c : cases) {
        EXPECT_FALSE(Find(c.path, "L10", "A47"));
        EXPECT_EQ(manager.GetErrorText(), c.error);
        EXPECT_STREQ(point.name, "UNTOUCHED");
    }
}

TEST(AirwaysInterceptComputeTest, the_first_crossing_in_point_order_gives_the_intercept)
{
    // The first airway turns back across the second one, which crosses it twice as well.
    const AirwayTable first = Table(
        {{"F0", 50.0, 0.0}, {"F1", 50.0, 2.0}, {"F2", 52.0, 2.0}, {"F3", 52.0, 0.0}, {"F4", 50.0, 0.0}});
    const AirwayTable second = Table({{"S0", 49.0, 3.0}, {"S1", 53.0, 1.0}, {"S2", 49.0, -1.0}});
    AirwaysInterceptManager manager;
    ASSERT_TRUE(manager.ComputeIntercept(first, second));
    AirwayIntercept intercept = Intercept(manager);
    // F0-F1 runs east-west: on its latitude no crossing counts. F1-F2 meets S0-S1 first.
    EXPECT_NEAR(intercept.latitude, 51.0, 1e-9);
    EXPECT_NEAR(intercept.longitude, 2.0, 1e-9);
    EXPECT_STREQ(intercept.firstStart.ident, "F1");
    EXPECT_EQ(intercept.firstStart.index, 1);
    EXPECT_STREQ(intercept.firstEnd.ident, "F2");
    EXPECT_EQ(intercept.firstEnd.index, 2);
    EXPECT_DOUBLE_EQ(intercept.firstEnd.latitude, 52.0);
    EXPECT_STREQ(intercept.secondStart.ident, "S0");
    EXPECT_EQ(intercept.secondStart.index, 0);
    EXPECT_STREQ(intercept.secondEnd.ident, "S1");
    EXPECT_DOUBLE_EQ(intercept.secondEnd.longitude, 1.0);

    // Swapped, the first segment of the new first table that crosses wins: S0-S1 meets F1-F2.
    ASSERT_TRUE(manager.ComputeIntercept(second, first));
    intercept = Intercept(manager);
    EXPECT_STREQ(intercept.firstStart.ident, "S0");
    EXPECT_STREQ(intercept.secondStart.ident, "F1");
    EXPECT_NEAR(intercept.latitude, 51.0, 1e-9);
}

TEST(AirwaysInterceptComputeTest, tables_without_a_crossing_leave_the_last_pair_tried)
{
    AirwaysInterceptManager manager;
    const AirwayTable eastWest = Table({{"E0", 50.0, 0.0}, {"E1", 50.0, 10.0}});
    const AirwayTable northSouth = Table({{"N0", 49.0, 5.0}, {"N1", 51.0, 5.0}});
    const AirwayTable through = Table({{"T0", 49.0, 4.0}, {"T1", 51.0, 6.0}, {"T2", 49.0, 8.0}});
    const AirwayTable one = Table({{"O0", 49.0, 0.0}});
    const AirwayTable apart = Table({{"A0", 40.0, 0.0}, {"A1", 41.0, 1.0}, {"A2", 42.0, 2.0}});

    // A segment that runs due north or south crosses.
    ASSERT_TRUE(manager.ComputeIntercept(northSouth, through));
    EXPECT_NEAR(Intercept(manager).latitude, 50.0, 1e-6);
    EXPECT_NEAR(Intercept(manager).longitude, 5.0, 1e-6);

    EXPECT_FALSE(manager.ComputeIntercept(eastWest, northSouth));
    EXPECT_FALSE(manager.ComputeIntercept(through, eastWest));
    EXPECT_FALSE(manager.ComputeIntercept(one, through));
    EXPECT_FALSE(manager.ComputeIntercept(through, one));

    EXPECT_FALSE(manager.ComputeIntercept(through, apart));
    const AirwayIntercept last = Intercept(manager);
    EXPECT_STREQ(last.firstStart.ident, "T1");
    EXPECT_STREQ(last.firstEnd.ident, "T2");
    EXPECT_STREQ(last.secondStart.ident, "A1");
    EXPECT_STREQ(last.secondEnd.ident, "A2");
    EXPECT_EQ(last.secondEnd.index, 2);
}

TEST(AirwaysInterceptComputeTest, a_crossing_lies_within_both_segments_longitudes)
{
    // Two nearly east-west segments nine degrees apart: the guard of the plane crossing moves
    // the meeting point of their lines into both latitude bands, but not onto the second one.
    const AirwayTable first = Table({{"F0", 50.0, 0.0}, {"F1", 50.000000001, 10.0}});
    const AirwayTable second = Table({{"S0", 50.0000000005, 11.0}, {"S1", 50.0000000001, 16.0}});
    AirwaysInterceptManager manager;
    EXPECT_FALSE(manager.ComputeIntercept(first, second));
}

TEST(AirwaysInterceptComputeTest, segments_across_180_degrees_cross_where_they_meet_on_the_earth)
{
    AirwaysInterceptManager manager;
    const AirwayTable eastward = Table({{"E0", 10.0, 179.0}, {"E1", 12.0, -179.0}});
    const AirwayTable westward = Table({{"W0", 12.0, 179.0}, {"W1", 10.0, -179.0}});
    ASSERT_TRUE(manager.ComputeIntercept(eastward, westward));
    EXPECT_NEAR(Intercept(manager).latitude, 11.0, 1e-9);
    EXPECT_NEAR(std::fabs(Intercept(manager).longitude), 180.0, 1e-9);

    const AirwayTable crossingEast = Table({{"C0", 10.0, 179.5}, {"C1", 12.0, -179.5}});
    const AirwayTable fromWest = Table({{"X0", 11.5, 178.0}, {"X1", 10.5, -178.0}});
    ASSERT_TRUE(manager.ComputeIntercept(fromWest, crossingEast));
    const AirwayIntercept intercept = Intercept(manager);
    EXPECT_NEAR(intercept.latitude, 11.0, 1e-9);
    EXPECT_NEAR(std::fabs(intercept.longitude), 180.0, 1e-9);
    EXPECT_DOUBLE_EQ(intercept.secondEnd.longitude, -179.5); // end points as in the tables

    // An airway across 180 degrees does not meet one near 0 degrees.
    const AirwayTable nearGreenwich = Table({{"G0", 9.0, 0.0}, {"G1", 13.0, 1.0}});
    EXPECT_FALSE(manager.ComputeIntercept(eastward, nearGreenwich));
    EXPECT_FALSE(manager.ComputeIntercept(nearGreenwich, eastward));
}

// Two airways of the shipped files that cross at Daventry, each in one run: L10 on the line
// above, A47 entered after it. The intercept file names their common point; crossing their
// tables finds it too, although at a point of both the strict latitude test passes for some of
// the four segment pairs that meet there and not for others.
TEST(AirwaysInterceptShippedDataTest, the_intercept_file_and_the_crossing_of_two_real_airways_agree)
{
    const std::string navData = std::string(ZZ_DATA_DIR) + "/NavData";
    AirwaysInterceptManager manager;
    InterceptPoint common{};
    ASSERT_TRUE(manager.FindIntercept({(navData + "/pssawyint.dat").c_str(), "A47", "L10", &common}))
        << manager.GetErrorText();
    EXPECT_STREQ(common.name, "DTY");
    EXPECT_DOUBLE_EQ(common.latitude, 52.180278);
    EXPECT_DOUBLE_EQ(common.longitude, -1.113889);

    const std::string airways = navData + "/pssawy.dat";
    AirwaysManager lookUp;
    AirwayTable previous{};
    AirwayTable next{};
    ASSERT_TRUE(lookUp.FindAirway({airways.c_str(), "L10", 2})) << lookUp.GetErrorText();
    lookUp.GetAirwayData(&previous);
    ASSERT_TRUE(lookUp.FindAirway({airways.c_str(), "A47", 2})) << lookUp.GetErrorText();
    lookUp.GetAirwayData(&next);
    ASSERT_TRUE(lookUp.ContainsWaypoint("DTY"));

    ASSERT_TRUE(manager.ComputeIntercept(previous, next));
    const AirwayIntercept intercept = Intercept(manager);
    EXPECT_NEAR(intercept.latitude, common.latitude, 0.01);
    EXPECT_NEAR(intercept.longitude, common.longitude, 0.01);
}

} // namespace
