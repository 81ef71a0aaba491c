/*
 * Checks the magnetic variation and surface type that BaseWorlf gives for a position against
 * kWorldGrid, a table indexed by quadrant, row and column. Rows step through longitude and columns
 * through latitude in cells of 10 degrees, both counted outward from 0. Quadrants 0 to 3 are
 * north-west, south-west, south-east and north-east. GetSurfaceType() takes no position and
 * reports on the latest ComputeMagVar() call, so the order of the two calls matters.
 */
#include "navdata/BaseWorlf.h"
#include "navdata/WorldGridTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(WorldGrid, interpolates_between_the_four_corners_of_a_cell)
{
    BaseWorlf world;
    // The middle of a cell weighs its corners equally: (-5.922 - 3.008 - 2.731 - 0.73) / 4 =
    // -3.09775.
    EXPECT_NEAR(world.ComputeMagVar(5.0, 5.0), -3.09775, 1e-9);
    EXPECT_DOUBLE_EQ(world.ComputeMagVar(0.0, 0.0), -5.922);
    EXPECT_EQ(world.GetSurfaceType(), BaseWorlf::WATER);
}

TEST(WorldGrid, keeps_the_given_rows_exactly)
{
    const double q3row0[9] = {-5.922, -3.008, -1.387, -0.563, -0.466, -1.224, -2.758, -4.408, -5.496};
    const int q3row0Types[9] = {5, 11, 11, 11, 5, 5, 5, 5, 10};
    const double q0row7[9] = {-8.568, -9.832, -11.113, -12.653, -14.824, -18.526, -25.615, -38.842, -57.209};
    const double q2row14[9] = {3.207, 4.704, 6.048, 7.655, 9.831, 13.065, 22.124, -177.726, -170.232};
    const double q1row4[9] = {-20.475, -22.71, -23.454, -21.788, -16.941, -9.078, -1.162, 4.735, 8.664};
    for (int c = 0; c < 9; ++c) {
        // Exact comparison of doubles works here because nothing is computed: equal literals give
        // equal values.
        EXPECT_EQ(kWorldGrid[3][0][c].magVar, q3row0[c]);
        EXPECT_EQ(kWorldGrid[3][0][c].surfaceType, q3row0Types[c]);
        EXPECT_EQ(kWorldGrid[0][0][c].magVar, q3row0[c]); // row 0 of quadrants 0 and 3 are equal
        EXPECT_EQ(kWorldGrid[0][7][c].magVar, q0row7[c]);
        EXPECT_EQ(kWorldGrid[2][14][c].magVar, q2row14[c]);
        EXPECT_EQ(kWorldGrid[1][4][c].magVar, q1row4[c]);
    }
    EXPECT_EQ(kWorldGrid[0][7][0].surfaceType, 9);
    EXPECT_EQ(kWorldGrid[3][1][0].magVar, -2.731);
    EXPECT_EQ(kWorldGrid[3][1][1].magVar, -0.73);
}

TEST(WorldGrid, is_continuous_across_the_equator_and_the_meridian)
{
    // Column 0 is the equator, which the northern and southern quadrants both store, so the two
    // copies must agree or the variation would jump there.
    for (int row = 0; row < 18; ++row) {
        EXPECT_NEAR(kWorldGrid[0][row][0].magVar, kWorldGrid[1][row][0].magVar, 0.0005) << row;
        EXPECT_NEAR(kWorldGrid[3][row][0].magVar, kWorldGrid[2][row][0].magVar, 0.0005) << row;
    }
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(kWorldGrid[1][0][c].magVar, kWorldGrid[2][0][c].magVar);
    BaseWorlf world;
    // Each pair lies 0.0002 degrees apart across the meridian. Just east of it on the equator the
    // table climbs from -5.922 to -2.731 over 10 degrees, about 0.00003 per 0.0001 degrees, so the
    // 0.01 allowed covers the slope but not a wrong quadrant.
    for (double lat : {-45.0, -0.001, 0.0, 0.001, 30.0})
        for (double lon : {-0.0001, 0.0001})
            EXPECT_NEAR(world.ComputeMagVar(lat, lon), world.ComputeMagVar(lat, -lon), 0.01)
                << lat << " " << lon;
    for (double lon : {-120.0, -20.0, 15.0, 100.0})
        EXPECT_NEAR(world.ComputeMagVar(0.0001, lon), world.ComputeMagVar(-0.0001, lon), 0.01) << lon;
}

TEST(WorldGrid, agrees_with_the_magnetic_variation_of_the_region)
{
    // Published variation for late 2013, to the grid's coarse accuracy.
    struct Case
    {
        const char* where;
        // North and east are positive; a negative variation is to the west.
        double lat, lon, variation, tolerance;
    } cases[] = {{"Manchester", 53.35, -2.27, -2.1, 1.0},
                 {"Paris", 49.0, 2.55, 0.1, 1.0},
                 {"New York", 40.64, -73.78, -13.1, 1.5},
                 {"Reykjavik", 64.1, -21.9, -14.0, 2.5}};
    BaseWorlf world;
    for (const Case& c : cases)
        EXPECT_NEAR(world.ComputeMagVar(c.lat, c.lon), c.variation, c.tolerance) << c.where;
}

TEST(WorldGrid, cells_stop_at_the_last_row_and_column)
{
    BaseWorlf world;
    double at85 = world.ComputeMagVar(85.0, 5.0);
    double at89 = world.ComputeMagVar(89.0, 5.0);
    EXPECT_DOUBLE_EQ(at85, at89); // no interpolation beyond column 8: both corners are column 8
    // Both longitudes fall in row 17, the last one, so there is no further row to interpolate
    // towards.
    double at175 = world.ComputeMagVar(45.0, 175.0);
    double at179 = world.ComputeMagVar(45.0, 179.0);
    EXPECT_DOUBLE_EQ(at175, at179);
    // 90 / 10 would be column 9 and 180 / 10 row 18, each one past the end, so the poles and the
    // date line need the indices held to 8 and 17.
    EXPECT_TRUE(std::isfinite(world.ComputeMagVar(90.0, 180.0)));
    EXPECT_TRUE(std::isfinite(world.ComputeMagVar(-90.0, -180.0)));
    // 75 W, 45 N: row 7, column 4 of quadrant 0
    world.ComputeMagVar(45.0, -75.0);
    EXPECT_EQ(world.GetSurfaceType(), kWorldGrid[0][7][4].surfaceType);
}

TEST(WorldGrid, surface_type_texts)
{
    EXPECT_STREQ(BaseWorlf::GetSurfaceTypeText(5), "Water");
    EXPECT_STREQ(BaseWorlf::GetSurfaceTypeText(7), "Fields");
    EXPECT_STREQ(BaseWorlf::GetSurfaceTypeText(3), "Wet Rnwy");
    EXPECT_STREQ(BaseWorlf::GetSurfaceTypeText(11), "Desert");
    EXPECT_STREQ(BaseWorlf::GetSurfaceTypeText(12), "Moon");
    // A negative type cannot index a table but must still give a text, the same one as 12.
    EXPECT_STREQ(BaseWorlf::GetSurfaceTypeText(-1), "Moon");
}

TEST(WorldGrid, a_position_far_out_of_range_reads_the_edge_cells_of_the_table)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        // 3.4e9 is too large for a 32-bit int as it stands, and 2.2e10 still is after division by
        // the cell size. Converting such a value, an infinity or a NaN to int is undefined, so the
        // position has to be limited first. A NaN counts as 0.
        double lat, lon;
        double sameAsLat, sameAsLon; // the in-range position it reads like
    } cases[] = {
        {inf, 5.0, 90.0, 5.0},        {-inf, 5.0, -90.0, 5.0},   {45.0, 1e12, 45.0, 180.0},
        {45.0, -1e300, 45.0, -180.0}, {inf, -inf, 90.0, -180.0}, {95.0, 181.0, 90.0, 180.0},
        {3.4e9, 2.2e10, 90.0, 180.0}, {nan, 5.0, 0.0, 5.0},      {45.0, nan, 45.0, 0.0},
    };
    BaseWorlf world;
    for (const Case& c : cases) {
        const double expected = world.ComputeMagVar(c.sameAsLat, c.sameAsLon);
        // Taken before the next ComputeMagVar() call, which replaces it.
        const int expectedType = world.GetSurfaceType();
        const double variation = world.ComputeMagVar(c.lat, c.lon);
        // This also fails if a NaN comes through, since a NaN equals nothing.
        EXPECT_DOUBLE_EQ(variation, expected) << c.lat << " " << c.lon;
        EXPECT_EQ(world.GetSurfaceType(), expectedType) << c.lat << " " << c.lon;
    }
}
