/*
 * Moves a position over an ellipsoid with north and east velocities and checks where it ends up.
 * Most tests follow one path: build a CGeogPos on an ellipsoid, place it with SetPosition, pass
 * one step from Move to Update, then compare the returned output or the getters with a value
 * worked out by hand. SetPosition takes longitude before latitude, while Move takes north before
 * east, so the two orders are easily swapped. Update returns null for a step it refuses, and the
 * position must then be unchanged.
 */
#include "flightmodel/CGeogPos.h"
#include "core/MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr double kWgs84A = 6378137.0;
// In metres; it must equal the radius behind CGeogPos::Sphere1000km, or the angles made by
// SphereVelocityFor no longer come out as whole test values.
constexpr double kSphereR = 1000000.0;

// The struct wants altitude first, so the arguments are reordered here. Mode 1 leaves the text
// fields empty and mode 0 fills them.
GeogPosInput Move(double north, double east, double dt = 1.0, double altitude = 0.0, int mode = 1)
{
    return GeogPosInput{altitude, north, east, dt, mode};
}

// A velocity that moves a sphere-of-1000-km position by the given degrees in one second.
double SphereVelocityFor(double degrees)
{
    // Arc length is angle times radius: 0.0002 degrees gives about 3.49 m/s. This holds for a
    // one-second step at zero altitude, and for east velocities only on the equator, where the
    // parallel has the full radius.
    return degrees * MathConstants::kDegToRad * kSphereR;
}
} // namespace

TEST(CGeogPos, flying_east_on_the_equator_moves_by_the_equatorial_radius)
{
    CGeogPos pos(CGeogPos::Wgs84);
    pos.SetPosition(0.0, 0.0);
    const GeogPosOutput* out = pos.Update(Move(0.0, 250.0));
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->longitude, 250.0 / kWgs84A * MathConstants::kRadToDeg, 1e-12);
    // A literal result, so that a wrong constant shared by the test and the class still shows up.
    EXPECT_NEAR(out->longitude, 0.0022458, 1e-7);
    EXPECT_DOUBLE_EQ(out->latitude, 0.0);
}

TEST(CGeogPos, flying_north_uses_the_meridian_radius_at_height)
{
    CGeogPos pos(CGeogPos::Wgs84);
    pos.SetPosition(0.0, 0.0);
    const double meridianAtEquator = kWgs84A * (1.0 - 0.0066943799901413165); // a (1 - e^2)
    const GeogPosOutput* out = pos.Update(Move(100.0, 0.0, 2.0, 1000.0));
    ASSERT_NE(out, nullptr);
    // 100 m/s for 2 s is 200 m; the height is added to the radius, so the angle is 200 / 6336439.3
    // rad, about 0.0018085 degrees.
    EXPECT_NEAR(out->latitude, 200.0 / (meridianAtEquator + 1000.0) * MathConstants::kRadToDeg, 1e-9);
    EXPECT_DOUBLE_EQ(out->altitude, 1000.0);
}

TEST(CGeogPos, crosses_the_antimeridian_both_ways)
{
    CGeogPos pos(CGeogPos::Sphere1000km);
    pos.SetPosition(179.9999, 0.0);
    ASSERT_TRUE(pos.IsEast());
    // 179.9999 + 0.0002 = 180.0001, which wraps by a full turn to -179.9999 and must flip the
    // hemisphere flag too.
    pos.Update(Move(0.0, SphereVelocityFor(0.0002)));
    EXPECT_NEAR(pos.GetLongitude(), -179.9999, 1e-9);
    EXPECT_FALSE(pos.IsEast());

    pos.SetPosition(-179.9999, 0.0);
    ASSERT_FALSE(pos.IsEast());
    pos.Update(Move(0.0, -SphereVelocityFor(0.0002)));
    EXPECT_NEAR(pos.GetLongitude(), 179.9999, 1e-9);
    EXPECT_TRUE(pos.IsEast());
}

TEST(CGeogPos, crossing_a_pole_moves_to_the_opposite_meridian_and_keeps_going)
{
    struct Case
    {
        double longitude;
        double expectedLongitude;
    };
    for (const Case& c : {Case{10.0, -170.0}, Case{-10.0, 170.0}}) {
        CGeogPos pos(CGeogPos::Sphere1000km);
        pos.SetPosition(c.longitude, 89.9999);
        // 89.9999 + 0.0003 = 90.0002 folds back to 180 - 90.0002 = 89.9998, and longitude 10 turns
        // by 180 to 190, which wraps to -170.
        pos.Update(Move(SphereVelocityFor(0.0003), 0.0));
        EXPECT_NEAR(pos.GetLatitude(), 89.9998, 1e-9) << c.longitude;
        // The sign remembers the crossing: with -1 the same north velocity now lowers the
        // latitude, so the next step gives 89.9998 - 0.0003 = 89.9995. Without it the position
        // would bounce back over the pole.
        EXPECT_DOUBLE_EQ(pos.GetLatitudeSign(), -1.0);
        EXPECT_NEAR(pos.GetLongitude(), c.expectedLongitude, 1e-9) << c.longitude;
        // Still flying "north": now away from the pole.
        pos.Update(Move(SphereVelocityFor(0.0003), 0.0));
        EXPECT_NEAR(pos.GetLatitude(), 89.9995, 1e-9);
    }
    CGeogPos south(CGeogPos::Sphere1000km);
    south.SetPosition(45.0, -89.9999);
    // Mirror case: -90.0002 folds to -89.9998, and 45 + 180 = 225 wraps to -135.
    south.Update(Move(-SphereVelocityFor(0.0003), 0.0));
    EXPECT_NEAR(south.GetLatitude(), -89.9998, 1e-9);
    EXPECT_NEAR(south.GetLongitude(), -135.0, 1e-9);
}

TEST(CGeogPos, set_position_clamps_and_sets_the_hemispheres)
{
    CGeogPos pos(CGeogPos::Wgs84);
    // SetPosition clamps where Update wraps: 200 becomes 180, not -160.
    pos.SetPosition(200.0, -95.0);
    EXPECT_DOUBLE_EQ(pos.GetLongitude(), 180.0);
    EXPECT_DOUBLE_EQ(pos.GetLatitude(), -90.0);
    EXPECT_TRUE(pos.IsEast());
    EXPECT_FALSE(pos.IsNorth());

    // Zero belongs to neither the east nor the north side, since both flags mean strictly greater
    // than zero.
    pos.SetPosition(0.0, 0.0);
    EXPECT_FALSE(pos.IsEast());
    EXPECT_FALSE(pos.IsNorth());
}

TEST(CGeogPos, formats_degrees_minutes_and_seconds)
{
    char text[24];
    int d = 0, m = 0;
    double s = 0.0;
    // The last argument picks the letters, 2 for N or S and 1 for E or W. Here 0.7001 * 60 =
    // 42.006 minutes, and 0.006 * 60 = 0.36 seconds.
    CGeogPos::FormatDms(text, d, m, s, 45.7001, 2);
    EXPECT_EQ(d, 45);
    EXPECT_EQ(m, 42);
    EXPECT_NEAR(s, 0.36, 1e-6);
    EXPECT_STREQ(text, "N  45:42:0.360");

    // 0.00435 * 3600 = 15.66 seconds. The sign survives only in the letter, because zero degrees
    // cannot carry it.
    CGeogPos::FormatDms(text, d, m, s, -0.00435, 1);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(m, 0);
    EXPECT_NEAR(s, 15.66, 1e-6);
    EXPECT_EQ(text[0], 'W');

    // Seconds that would print as 60.000 carry into the minutes and degrees.
    CGeogPos::FormatDms(text, d, m, s, 0.9999999, 2);
    // The input is 0 degrees, 59 minutes and 59.99964 seconds, which rounds to 60.000 at three
    // decimals.
    EXPECT_EQ(d, 1);
    EXPECT_EQ(m, 0);
    EXPECT_STREQ(text, "N   1:00:0.000");

    // No angle of a position is beyond a full turn; a value that is (or no number) stays in the text.
    CGeogPos::FormatDms(text, d, m, s, 1e300, 1);
    // Converting such a value, or NaN, to int is undefined in C++, so it has to be bounded before
    // the conversion.
    EXPECT_EQ(d, 360);
    EXPECT_STREQ(text, "E  360:00:0.000");
    CGeogPos::FormatDms(text, d, m, s, std::nan(""), 2);
    EXPECT_EQ(d, 0);
}

TEST(CGeogPos, text_mode_fills_the_degree_minute_second_fields)
{
    CGeogPos pos(CGeogPos::Wgs84);
    pos.SetPosition(-0.00435, 45.7001);
    // Zero velocity keeps the position still. The numeric step runs first to show that the text
    // stays empty until mode 0 asks for it.
    const GeogPosOutput* numeric = pos.Update(Move(0.0, 0.0, 1.0, 0.0, 1));
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(numeric->latitudeText[0], '\0');
    const GeogPosOutput* texts = pos.Update(Move(0.0, 0.0, 1.0, 0.0, 0));
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->latitudeText[0], 'N');
    EXPECT_EQ(texts->latitudeDegrees, 45);
    EXPECT_EQ(texts->longitudeText[0], 'W');
}

TEST(CGeogPos, metres_per_degree_use_the_meridian_and_the_parallel)
{
    CGeogPos pos(CGeogPos::Wgs84);
    pos.SetPosition(0.0, 0.0);
    // 6335439.327 is a (1 - e^2), the meridian radius at the equator. It grows towards the poles,
    // hence the longer degree expected at latitude 60 below.
    EXPECT_NEAR(pos.MetresPerDegreeLatitude(), 2.0 * M_PI * 6335439.327 / 360.0, 0.01);
    EXPECT_NEAR(pos.MetresPerDegreeLatitude(), 110574.28, 0.01);
    // A degree of longitude spans the parallel: the normal radius at the equator is a.
    EXPECT_NEAR(pos.MetresPerDegreeLongitude(), 2.0 * M_PI * kWgs84A / 360.0, 0.01);

    pos.SetPosition(0.0, 60.0);
    const double e2 = 0.0066943799901413165;
    const double s = std::sin(60.0 * MathConstants::kDegToRad);
    const double normal = kWgs84A / std::sqrt(1.0 - e2 * s * s);
    // The 0.5 is cos 60: the parallel's radius is the normal radius times the cosine of the
    // latitude.
    EXPECT_NEAR(pos.MetresPerDegreeLongitude(), 2.0 * M_PI * normal * 0.5 / 360.0, 0.01);
    EXPECT_NEAR(pos.MetresPerDegreeLongitude(), 55800.0, 5.0);
    EXPECT_NEAR(pos.MetresPerDegreeLatitude(), 111412.0, 5.0);
}

TEST(CGeogPos, unknown_ellipsoids_are_a_sphere_of_1000_m_and_bad_axes_are_refused)
{
    CGeogPos pos(42);
    EXPECT_DOUBLE_EQ(pos.GetSemiMajorAxis(), 1000.0);
    EXPECT_DOUBLE_EQ(pos.GetSemiMinorAxis(), 1000.0);
    // A refused call must leave the earlier axes in force.
    EXPECT_FALSE(pos.SetEllipsoid(-1.0, 1000.0));
    EXPECT_DOUBLE_EQ(pos.GetSemiMajorAxis(), 1000.0);
    EXPECT_TRUE(pos.SetEllipsoid(2000.0, 1000.0));
    EXPECT_DOUBLE_EQ(pos.GetSemiMajorAxis(), 2000.0);
}

TEST(CGeogPos, a_height_at_minus_the_radius_gives_no_output_and_no_move)
{
    CGeogPos pos(CGeogPos::Sphere1000km);
    pos.SetPosition(5.0, 5.0);
    // cos(0) is 1, so the altitude is exactly minus the radius and the distance from the centre,
    // by which the step is divided, becomes zero.
    EXPECT_EQ(pos.Update(Move(100.0, 100.0, 1.0, -kSphereR * std::cos(0.0))), nullptr);
    EXPECT_DOUBLE_EQ(pos.GetLongitude(), 5.0);
    EXPECT_DOUBLE_EQ(pos.GetLatitude(), 5.0);
}

TEST(CGeogPos, circling_over_a_pole_keeps_the_longitude_in_range)
{
    // At the pole the parallel has almost no length: any east velocity turns the longitude round
    // many times a step. Near it the longitude changes fast but by a true amount.
    for (double latitude : {90.0, -90.0, 89.9999, -89.99999, 89.9}) {
        CGeogPos pos(CGeogPos::Wgs84);
        pos.SetPosition(10.0, latitude);
        for (int i = 0; i < 600; ++i) {
            // Each step covers about 2 m. At 89.99999 degrees the parallel's radius is only about
            // 1.12 m, so 250 m/s turns the longitude by about 107 degrees per step.
            const GeogPosOutput* out = pos.Update(Move(0.0, i % 2 ? 250.0 : -240.0, 1.0 / 120.0, 10000.0));
            ASSERT_NE(out, nullptr);
            ASSERT_GE(out->longitude, -180.0) << latitude << " step " << i;
            ASSERT_LE(out->longitude, 180.0) << latitude << " step " << i;
            // The flag has to follow the wrapped longitude, not the value before wrapping.
            ASSERT_EQ(pos.IsEast(), out->longitude > 0.0) << latitude << " step " << i;
            ASSERT_DOUBLE_EQ(out->latitude, latitude);
        }
    }
}

TEST(CGeogPos, a_step_of_any_size_folds_over_the_poles_into_range)
{
    struct Case
    {
        double north, east; // degrees moved in one step
        // Start is longitude 10, latitude 0. A move of 200 north gives 180 - 200 = -20 with one
        // crossing, so the longitude flips and the sign is -1; 300 crosses twice, giving 300 - 360
        // = -60 with both restored. For the large east step, 10 + 280 + 20 = 310, which wraps to
        // -50.
        double latitude, longitude, sign;
    } cases[] = {
        {200.0, 0.0, -20.0, -170.0, -1.0}, // over the north pole and on past the equator
        {300.0, 0.0, -60.0, 10.0, 1.0},    // over both poles, back on the first meridian
        {-100.0, 0.0, -80.0, -170.0, -1.0}, {720.0, 0.0, 0.0, 10.0, 1.0},
        {0.0, 1e6 + 20.0, 0.0, -50.0, 1.0}, // 1e6 is 2777 turns and 280 degrees
        {0.0, -725.0, 0.0, 5.0, 1.0},
    };
    for (const Case& c : cases) {
        CGeogPos pos(CGeogPos::Sphere1000km);
        pos.SetPosition(10.0, 0.0);
        const GeogPosOutput* out = pos.Update(Move(SphereVelocityFor(c.north), SphereVelocityFor(c.east)));
        ASSERT_NE(out, nullptr);
        EXPECT_NEAR(out->latitude, c.latitude, 1e-6) << c.north << " " << c.east;
        EXPECT_NEAR(out->longitude, c.longitude, 1e-6) << c.north << " " << c.east;
        EXPECT_DOUBLE_EQ(pos.GetLatitudeSign(), c.sign) << c.north << " " << c.east;
    }
}

TEST(CGeogPos, a_step_that_is_no_number_gives_no_output_and_no_move)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN fails every ordered comparison, so a plain range check can let it through; each of the
    // three inputs spoils a different term of the step.
    for (const GeogPosInput& input : {Move(nan, 0.0), Move(0.0, inf), Move(100.0, 100.0, nan)}) {
        CGeogPos pos(CGeogPos::Wgs84);
        // A start away from zero exposes a reset to the origin as well as a move.
        pos.SetPosition(5.0, 5.0);
        EXPECT_EQ(pos.Update(input), nullptr);
        EXPECT_DOUBLE_EQ(pos.GetLongitude(), 5.0);
        EXPECT_DOUBLE_EQ(pos.GetLatitude(), 5.0);
    }
}
