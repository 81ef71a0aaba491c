// The polar map projection: points by course and distance from the reference,
// turned by the up direction and scaled by range over radius, truncated
// towards zero.
#include "cockpit/BaseMap.h"
#include "core/Units.h"

#include <gtest/gtest.h>

namespace {

// One degree of a great circle on the 6378137 m sphere.
constexpr double kOneDegreeMetres = 6378137.0 * 3.14159265358979323846 / 180.0;

struct ProjectionCase
{
    const char* name;
    double longitude;
    double latitude;
    double upDeg;
    int x;
    int y;
};

// Radius 101 pixels for one degree: half a degree is 50.5 pixels, so every
// result shows the truncation.
const ProjectionCase kCases[] = {
    {"the reference itself is the centre", 0.0, 0.0, 0.0, 200, 150},
    {"north with north up lies above", 0.0, 0.5, 0.0, 200, 100},
    {"east with north up lies to the right", 0.5, 0.0, 0.0, 250, 150},
    {"south with north up lies below", 0.0, -0.5, 0.0, 200, 200},
    {"west with north up lies to the left", -0.5, 0.0, 0.0, 150, 150},
    {"east with east up lies above", 0.5, 0.0, 90.0, 200, 100},
    {"north with east up lies to the left", 0.0, 0.5, 90.0, 150, 150},
    {"north with south up lies below", 0.0, 0.5, 180.0, 200, 200},
    {"a point just inside the range lies inside the circle", 0.0, 0.99, 0.0, 200, 51},
    {"a point beyond the range is projected too", 0.0, 1.5, 0.0, 200, -1},
    {"0.9 pixel west truncates onto the centre column", -0.9 / 101.0, 0.0, 0.0, 200, 150},
    {"1.9 pixels east truncates to one", 1.9 / 101.0, 0.0, 0.0, 201, 150},
};

class BaseMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Radius 101 pixels around the centre 200, 150.
        map.SetScreen({101, 200, 150});
        map.SetReference(0.0, 0.0);
    }
    BaseMap map;
};

TEST_F(BaseMapTest, projects_points_by_course_and_distance_from_the_reference)
{
    for (const ProjectionCase& c : kCases) {
        MapPoint point;
        // With a range of one degree the radius stands for one degree. Half a degree is 50.5
        // pixels, and the offset is truncated before it is applied to the centre: north gives 150
        // - 50 = 100, whereas truncating the sum 99.5 would give 99.
        point.rangeMetres = kOneDegreeMetres;
        point.longitude = c.longitude;
        point.latitude = c.latitude;
        point.upDirectionDeg = c.upDeg;
        ASSERT_TRUE(map.RangeBearingToPixel(point)) << c.name;
        EXPECT_EQ(point.x, c.x) << c.name;
        EXPECT_EQ(point.y, c.y) << c.name;
    }
}

TEST_F(BaseMapTest, the_reference_maps_to_the_centre_away_from_the_equator)
{
    map.SetReference(-2.4619, 51.4706); // EGLL
    MapPoint point;
    point.rangeMetres = 40.0 * Units::kNmLegacy;
    point.longitude = -2.4619;
    point.latitude = 51.4706;
    // At zero distance there is no course, so the up direction must have no effect, and any
    // rounding left in the distance has to stay below one pixel.
    point.upDirectionDeg = 273.0;
    ASSERT_TRUE(map.RangeBearingToPixel(point));
    EXPECT_EQ(point.x, 200);
    EXPECT_EQ(point.y, 150);
}

TEST_F(BaseMapTest, a_range_not_above_zero_leaves_the_point_unchanged)
{
    // The range is the divisor of the scale, so zero and negative values are refused with false
    // before anything is written.
    for (double range : {0.0, -1.0}) {
        MapPoint point;
        point.rangeMetres = range;
        point.latitude = 0.5;
        // Marker values that no projection here would leave in place by chance.
        point.x = 7;
        point.y = 8;
        EXPECT_FALSE(map.RangeBearingToPixel(point));
        EXPECT_EQ(point.x, 7);
        EXPECT_EQ(point.y, 8);
    }
}

TEST_F(BaseMapTest, reset_clears_the_screen_and_the_reference)
{
    map.SetReference(10.0, 20.0);
    EXPECT_DOUBLE_EQ(map.GetReferenceLongitude(), 10.0);
    EXPECT_DOUBLE_EQ(map.GetReferenceLatitude(), 20.0);
    // Both halves of the state go back to zero, so SetScreen and SetReference are needed again
    // before points land in a useful place.
    map.ResetPolar();
    EXPECT_DOUBLE_EQ(map.GetReferenceLongitude(), 0.0);
    EXPECT_EQ(map.GetScreen().radius, 0);
    EXPECT_EQ(map.GetScreen().centreX, 0);
}

TEST_F(BaseMapTest, an_absurd_range_stays_within_the_int_range)
{
    MapPoint point;
    point.rangeMetres = 1e-300;
    point.latitude = 10.0;
    ASSERT_TRUE(map.RangeBearingToPixel(point));
    // The offset is held at 1000000000 pixels before the conversion to int. That leaves room to
    // add or subtract the centre without overflow.
    EXPECT_EQ(point.y, 150 - 1000000000);
}

} // namespace
