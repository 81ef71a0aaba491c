/*
 * Checks the navigation functions: angle wrapping, great-circle distance and course, destination
 * points, abeam points, radial crossings, wind and slant range. Distances, courses and far
 * destinations are compared with a second computation by vectors on a sphere, made by the helpers
 * at the top, so a mistake in a trigonometric form can't hide in its own expected value. Positions
 * are in degrees with longitude first, distances in metres, and the great-circle courses come back
 * in radians. Several functions write into a result or record from the caller, and the tests
 * preload it to show when it is left alone.
 */
#include "core/NavFcns.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// One degree of arc on this radius is 6378137 * pi / 180 = 111319.49 m, the figure used in many
// checks below.
constexpr double kR = 6378137.0;

double Rad(double deg)
{
    return deg * kPi / 180.0;
}
double Deg(double rad)
{
    return rad * 180.0 / kPi;
}

using Vec = std::array<double, 3>;

// The x axis points to latitude 0, longitude 0, y to 90 east and z to the north pole; the result
// has length 1.
Vec Unit(const GeoPoint& p)
{
    const double lat = Rad(p.latitude);
    const double lon = Rad(p.longitude);
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double Norm(const Vec& a)
{
    return std::sqrt(Dot(a, a));
}

// Reference geometry by vectors, independent of the unit's trigonometric forms.
double VectorDistance(const GeoPoint& p, const GeoPoint& q)
{
    const Vec a = Unit(p);
    const Vec b = Unit(q);
    // The cross product gives the sine of the central angle and the dot product its cosine. Using
    // atan2 on both stays accurate for very short arcs, where an arc cosine loses digits.
    return kR * std::atan2(Norm(Cross(a, b)), Dot(a, b));
}

// Course in degrees of the direction of travel at q on the great circle from p to q.
double VectorFinalCourse(const GeoPoint& p, const GeoPoint& q)
{
    const Vec b = Unit(q);
    // The first cross product is the normal of the great circle; crossing it with b gives the
    // tangent at q pointing away from p. Swapping the operands would turn the course round by 180
    // degrees.
    const Vec travel = Cross(Cross(Unit(p), b), b);
    const double lat = Rad(q.latitude);
    const double lon = Rad(q.longitude);
    const Vec north = {-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
    const Vec east = {-std::sin(lon), std::cos(lon), 0.0};
    // East before north makes the angle run clockwise from north, as a course does. The result
    // lies in -180..180 and the next line lifts it to 0..360.
    double c = Deg(std::atan2(Dot(travel, east), Dot(travel, north)));
    return c < 0.0 ? c + 360.0 : c;
}

// The point reached on a sphere of radius r by rotating p toward the bearing.
GeoPoint VectorDestination(const GeoPoint& p, double bearingDeg, double distance, double r)
{
    const double lat = Rad(p.latitude);
    const double lon = Rad(p.longitude);
    const Vec a = Unit(p);
    const Vec north = {-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
    const Vec east = {-std::sin(lon), std::cos(lon), 0.0};
    const double t = Rad(bearingDeg);
    // The distance becomes a central angle in radians. The new point is then cos(d) of the start
    // plus sin(d) of the unit tangent toward the bearing.
    const double d = distance / r;
    Vec x{};
    for (int i = 0; i < 3; ++i) {
        const double dir = std::cos(t) * north[i] + std::sin(t) * east[i];
        x[i] = std::cos(d) * a[i] + std::sin(d) * dir;
    }
    // The two-argument arctangent keeps the longitude in its true quadrant, also when the path
    // crosses a pole.
    return {Deg(std::atan2(x[1], x[0])), Deg(std::asin(x[2]))};
}

// Aerodrome reference points.
constexpr GeoPoint kEgll{-0.461389, 51.4775};     // London Heathrow
// Longitude comes first, with west and south negative; swapping the two numbers would still
// compile.
constexpr GeoPoint kKjfk{-73.778925, 40.639751};  // New York Kennedy
constexpr GeoPoint kEgcc{-2.275, 53.353744};      // Manchester
constexpr GeoPoint kLfpg{2.547778, 49.009722};    // Paris Charles de Gaulle
constexpr GeoPoint kRjtt{139.781111, 35.553333};  // Tokyo Haneda
constexpr GeoPoint kKsfo{-122.374889, 37.618972}; // San Francisco
constexpr GeoPoint kYssy{151.177222, -33.946111}; // Sydney
constexpr GeoPoint kFaor{28.246, -26.139166};     // Johannesburg

} // namespace

TEST(NavFcnsWraps, bring_angles_into_their_ranges)
{
    // The rows fix where each function stops. Wrap180 removes several turns (725 gives 5), but
    // Wrap360 removes one (730 gives 370). Both limits, 180 and -180, stay as they are. To360
    // answers -1 for 200, which is outside its input range.
    const struct
    {
        double (*f)(double);
        double x;
        double expected;
    } cases[] = {
        {Wrap180, 190, -170},
        {Wrap180, -190, 170},
        {Wrap180, 400, 40},
        {Wrap180, 180, 180},
        {Wrap180, -180, -180},
        {Wrap180, 725, 5},
        {Wrap180, -3.5, -3.5},
        {To360, -90, 270},
        {To360, 200, -1},
        {To360, 90, 90},
        {To360, -180, 180},
        {Wrap360, 370, 10},
        {Wrap360, -10, 350},
        {Wrap360, 730, 370},
        {Wrap360, 360, 360},
        {ReciprocalCourse, 90, 270},
        {ReciprocalCourse, 270, 90},
        {ReciprocalCourse, 10, 190},
        {WrapLatitude, 100, 80},
        {WrapLatitude, -100, -80},
        {WrapLatitude, 45, 45},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.f(c.x), c.expected, 1e-9) << "x = " << c.x;
    }
}

TEST(NavFcnsWraps, differences_are_signed_and_folded)
{
    // 10 - 350 is -340, and adding a full turn gives 20; the sign shows which side the first angle
    // lies on.
    EXPECT_NEAR(AngleDifference(10, 350), 20, 1e-12);
    EXPECT_NEAR(AngleDifference(350, 10), -20, 1e-12);
    EXPECT_NEAR(AngleDifference(90, 45), 45, 1e-12);
    // A raw difference of 110 is more than 90 and folds to 180 - 110 = 70.
    EXPECT_NEAR(DeltaLatitudeFolded(80, -30), 70, 1e-12);
    EXPECT_NEAR(DeltaLatitudeFolded(10, 20), -10, 1e-12);

    const struct
    {
        double a, b, expected;
    } unsigned_[] = {{10, 350, 20},   {350, 10, 20}, {90, 270, 180}, {0, 0, 0},
                     {-170, 170, 20}, {45, 315, 90}, {400, 0, 0}}; // 400 is held at 360
    for (const auto& c : unsigned_) {
        EXPECT_NEAR(AbsAngleBetween(c.a, c.b), c.expected, 1e-9) << c.a << ", " << c.b;
    }
}

TEST(NavFcnsDistance, matches_the_unit_examples)
{
    EXPECT_NEAR(GreatCircleDistance({0, 0}, {1, 0}), 111319.49, 0.01);
    EXPECT_DOUBLE_EQ(GreatCircleDistance(kEgll, kEgll), 0.0);
    // The cosine of 60 degrees is one half, and the sign of the latitude makes no difference.
    EXPECT_NEAR(MetresPerDegreeLongitude(60), 111319.49 / 2, 0.01);
    EXPECT_NEAR(MetresPerDegreeLongitude(-60), 111319.49 / 2, 0.01);
}

TEST(NavFcnsDistance, between_real_airports_matches_an_independent_vector_computation)
{
    const struct
    {
        const char* route;
        GeoPoint from, to;
        double meanSphereNm; // on the mean-radius sphere (6371.0 km), as route tables quote it
    } routes[] = {
        {"EGLL-KJFK", kEgll, kKjfk, 2991}, {"EGCC-LFPG", kEgcc, kLfpg, 317.6},
        {"RJTT-KSFO", kRjtt, kKsfo, 4474}, {"YSSY-FAOR", kYssy, kFaor, 5952},
        {"KJFK-EGLL", kKjfk, kEgll, 2991},
    };
    for (const auto& r : routes) {
        const double d = GreatCircleDistance(r.from, r.to);
        // The vector result must agree within a centimetre. The published-style figures are
        // rounded, so they are scaled to the larger sphere and held only to one part in ten
        // thousand: 2991 becomes about 2994.3 NM, give or take 0.3.
        EXPECT_NEAR(d, VectorDistance(r.from, r.to), 0.01) << r.route;
        // The unit's sphere has the equatorial radius, 0.11 % larger than the mean one.
        EXPECT_NEAR(d / Units::kNm, r.meanSphereNm * 6378137.0 / 6371008.8, r.meanSphereNm * 1e-4) << r.route;
    }
}

TEST(NavFcnsDistance, nearly_equal_positions_never_give_not_a_number)
{
    // Rounding takes the cosine of the central angle past 1 for some of these.
    for (double lat = -89.5; lat < 90.0; lat += 7.3) {
        for (double lon = -179.0; lon < 180.0; lon += 13.7) {
            const GeoPoint p{lon, lat};
            const GeoPoint3 p3{lon, lat, 0.0};
            const double same = CentralAngle(p, p);
            EXPECT_TRUE(std::isfinite(same)) << lon << ", " << lat;
            // Near zero angle the arc cosine magnifies rounding: a cosine of 1 - 1.1e-16 already
            // means 1.5e-8 radian, so an exact zero can't be expected.
            EXPECT_NEAR(same, 0.0, 1e-7);
            EXPECT_TRUE(std::isfinite(DistanceBetween(p3, p3)));
            EXPECT_TRUE(std::isfinite(CentralAngle(p, {lon + 1e-9, lat})));
        }
    }
}

TEST(NavFcnsCourse, is_the_final_course_at_the_second_position)
{
    // The last row separates final from initial course: the great circle from (0, 0) to (10, 10)
    // leaves on 44.56 degrees and arrives on 45.44.
    const struct
    {
        GeoPoint p, q;
        double expectedDeg;
    } cases[] = {
        {{0, 0}, {0, 10}, 0},
        {{0, 0}, {10, 0}, 90},
        {{10, 0}, {0, 0}, 270},
        {{0, 0}, {10, 10}, 45.4385},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Deg(GreatCircleCourse(c.p, c.q)), c.expectedDeg, 1e-4)
            << c.q.longitude << ", " << c.q.latitude;
        EXPECT_DOUBLE_EQ(CourseTo(c.p, c.q), GreatCircleCourse(c.p, c.q));
    }
}

TEST(NavFcnsCourse, between_real_airports_matches_an_independent_vector_computation)
{
    const GeoPoint pairs[][2] = {{kEgll, kKjfk}, {kKjfk, kEgll}, {kEgcc, kLfpg},
                                 {kLfpg, kEgcc}, {kRjtt, kKsfo}, {kYssy, kFaor}};
    for (const auto& pair : pairs) {
        const double course = Deg(GreatCircleCourse(pair[0], pair[1]));
        EXPECT_GE(course, 0.0);
        EXPECT_LT(course, 360.0);
        EXPECT_NEAR(course, VectorFinalCourse(pair[0], pair[1]), 1e-6);
        // The three-field forms must give the same answers as the two-field ones when the third
        // field is 0 at both ends.
        const GeoPoint3 a{pair[0].longitude, pair[0].latitude, 0};
        const GeoPoint3 b{pair[1].longitude, pair[1].latitude, 0};
        EXPECT_DOUBLE_EQ(CourseBetween(a, b), GreatCircleCourse(pair[0], pair[1]));
        EXPECT_NEAR(DistanceBetween(a, b), GreatCircleDistance(pair[0], pair[1]), 1e-6);
    }
    // Heathrow to Kennedy leaves north of west and arrives well south of west.
    EXPECT_NEAR(Deg(GreatCircleCourse(kEgll, kKjfk)), 231.0, 1.0);
}

TEST(NavFcnsDestination, matches_the_unit_examples)
{
    GeoPoint out{};
    ASSERT_TRUE(DestinationPoint({0, 0}, 90, 111319.49, out));
    // The destination uses a slightly smaller sphere than the distance, so the length of one
    // degree carries the point 1.00201 degrees.
    EXPECT_NEAR(out.longitude, 1.00201, 1e-5);
    EXPECT_NEAR(out.latitude, 0.0, 1e-12);

    ASSERT_TRUE(DestinationPoint({179.9, 0}, 90, 100000, out));
    // 179.9 + 0.9 passes the date line at 180 and comes back as -179.2.
    EXPECT_NEAR(out.longitude, -179.2, 0.01);

    const GeoPoint untouched{12.0, 34.0};
    out = untouched;
    // Each of the four calls breaks one range: bearing above 360, latitude above 90, longitude
    // above 180, bearing below 0. The preloaded point must survive them all.
    EXPECT_FALSE(DestinationPoint({0, 0}, 361, 1000, out));
    EXPECT_FALSE(DestinationPoint({0, 91}, 90, 1000, out));
    EXPECT_FALSE(DestinationPoint({181, 0}, 90, 1000, out));
    EXPECT_FALSE(DestinationPoint({0, 0}, -1, 1000, out));
    EXPECT_DOUBLE_EQ(out.longitude, untouched.longitude);
    EXPECT_DOUBLE_EQ(out.latitude, untouched.latitude);
}

TEST(NavFcnsDestination, lands_far_destinations_in_their_own_hemisphere)
{
    // More than 90 degrees of longitude away: over the pole, and far to the west and east.
    const double effectiveRadius = 1.0 / (Units::kNmPerMetreLegacy * 0.0002908882086657216);
    const struct
    {
        GeoPoint from;
        double bearing, distance;
    } cases[] = {
        {{0, 60}, 0, 4.4e6},    {{10, 70}, 300, 6e6},       {{-30, 50}, 315, 7e6},
        {{100, -60}, 200, 5e6}, {{-0.46, 51.48}, 290, 9e6}, {{150, 10}, 45, 3e6},
    };
    for (const auto& c : cases) {
        GeoPoint out{};
        ASSERT_TRUE(DestinationPoint(c.from, c.bearing, c.distance, out));
        // The reference is computed with the same smaller radius, so the two can be compared to
        // 1e-7 degree.
        const GeoPoint expected = VectorDestination(c.from, c.bearing, c.distance, effectiveRadius);
        EXPECT_NEAR(out.latitude, expected.latitude, 1e-7) << c.bearing;
        // The same meridian may appear as 180 or -180. The first case does this: 60 + 39.6 degrees
        // north passes the pole and ends at about 80.4 on the far side. Wrapping the difference
        // removes the full turn.
        EXPECT_NEAR(Wrap180(out.longitude - expected.longitude), 0.0, 1e-7) << c.bearing;
        EXPECT_GE(out.longitude, -180.0);
        EXPECT_LE(out.longitude, 180.0);
    }
}

TEST(NavFcnsDestination, three_field_form_writes_only_on_success)
{
    GeoPoint3 out{5, 6, 7};
    ASSERT_TRUE(DestinationFrom({0, 0, 99}, 0, 111319.49, out));
    EXPECT_NEAR(out.latitude, 1.00201, 1e-5);
    // The third field keeps its preloaded 7; the 99 of the start isn't carried over.
    EXPECT_DOUBLE_EQ(out.other, 7);
    GeoPoint3 kept{5, 6, 7};
    EXPECT_FALSE(DestinationFrom({0, 95, 0}, 0, 1000, kept));
    EXPECT_DOUBLE_EQ(kept.longitude, 5);
    EXPECT_DOUBLE_EQ(kept.latitude, 6);
}

TEST(NavFcnsAbeam, finds_the_abeam_point_on_a_leg_or_none)
{
    const struct
    {
        GeoPoint start, end, point, expected;
    } cases[] = {
        {{0, 0}, {10, 10}, {6, 4}, {5.0637, 4.9678}},
        {{0, 0}, {10, 10}, {-3, -3}, {-99, -99}},            // behind the start
        {{0, 0}, {0.1745, 10}, {-0.1, 5}, {0.0880, 5.0067}}, // across the north direction
        {{0, 0}, {10, 10}, {-5, 5}, {-99, -99}},             // square off the start
        {{0, 0}, {0, 10}, {0.5, 5}, {-99, -99}},             // a meridian leg spans no longitude
    };
    for (const auto& c : cases) {
        // The result starts at (0, 0), so the -99 pair that marks "no abeam point" must have been
        // written by the call.
        AbeamQuery q{c.start, c.end, c.point, {0, 0}};
        ComputeAbeamPoint(q);
        EXPECT_NEAR(q.result.longitude, c.expected.longitude, 1e-4)
            << c.point.longitude << ", " << c.point.latitude;
        EXPECT_NEAR(q.result.latitude, c.expected.latitude, 1e-4)
            << c.point.longitude << ", " << c.point.latitude;
    }
}

TEST(NavFcnsAbeam, between_is_strict_in_both_coordinates)
{
    EXPECT_TRUE(IsBetween({0, 0}, {10, 10}, {5, 5}));
    EXPECT_TRUE(IsBetween({10, 10}, {0, 0}, {5, 5}));
    // A longitude equal to the end's is outside, even though the latitude is well within.
    EXPECT_FALSE(IsBetween({0, 0}, {10, 10}, {10, 5}));
    EXPECT_FALSE(IsBetween({0, 0}, {10, 10}, {5, 11}));
}

TEST(NavFcnsAbeam, tests_a_course_against_both_perpendiculars)
{
    // Course from the first to the second position is 90 (east).
    EXPECT_TRUE(IsAbeam({{0, 0, 0}, {1, 0, 0}, 0, 5}));
    // The perpendiculars to a course of 90 are 0 and 180, and the last value is the tolerance in
    // degrees: 3 is within 5, 10 isn't, and 90 lies along the course.
    EXPECT_TRUE(IsAbeam({{0, 0, 0}, {1, 0, 0}, 180, 5}));
    EXPECT_TRUE(IsAbeam({{0, 0, 0}, {1, 0, 0}, 3, 5}));
    EXPECT_FALSE(IsAbeam({{0, 0, 0}, {1, 0, 0}, 10, 5}));
    EXPECT_FALSE(IsAbeam({{0, 0, 0}, {1, 0, 0}, 90, 5}));
}

TEST(NavFcnsRadials, crossing_of_two_radials_lies_on_both)
{
    // From (0, 0) on 045 and from (2, 0) on 315: they meet near (1, 1). The
    // construction is a flat triangle, so the two legs miss by a little.
    RadialFix fix{{0, 0, 0}, {2, 0, 0}, 315, 45, {0, 0, 0}, 0};
    // The radial of the second position comes before that of the first in the record: 315 belongs
    // to (2, 0) and 45 to (0, 0).
    ASSERT_TRUE(IntersectRadials(fix));
    EXPECT_NEAR(fix.result.longitude, 1.0, 0.01);
    EXPECT_NEAR(fix.result.latitude, 1.0, 0.01);
    EXPECT_LT(fix.missDistance, 1000.0);

    // Two VOR radials near London: from 51.5N 0.5W on 090 and from 51.0N 0.0 on 000.
    RadialFix london{{-0.5, 51.5, 0}, {0.0, 51.0, 0}, 0, 90, {0, 0, 0}, 0};
    ASSERT_TRUE(IntersectRadials(london));
    EXPECT_NEAR(london.result.longitude, 0.0, 0.01);
    EXPECT_NEAR(london.result.latitude, 51.5, 0.01);
}

TEST(NavFcnsRadials, first_radial_through_the_second_position_meets_it_there)
{
    // From (0, 2) on 180 the radial runs through (0, 0): no triangle height.
    RadialFix fix{{0, 2, 0}, {0, 0, 0}, 45, 180, {7, 8, 9}, 0};
    ASSERT_TRUE(IntersectRadials(fix));
    // The base is measured on the 6378137 m sphere and flown on the smaller
    // one of the destination point: 0.2 % beyond.
    EXPECT_NEAR(fix.result.longitude, 0.0, 1e-6);
    // 0.2 % of the 2 degree base is about 0.004 degree, which the tolerance has to take in.
    EXPECT_NEAR(fix.result.latitude, 0.0, 0.005);
    EXPECT_DOUBLE_EQ(fix.result.other, 9);
}

TEST(NavFcnsRadials, rejects_a_second_radial_more_than_square_to_the_base)
{
    // Seen from (0, 0) the base runs north to (0, 2). A radial of 120 is more than 90 away from
    // it, so the call returns false and leaves the preloaded result.
    RadialFix fix{{0, 2, 0}, {0, 0, 0}, 120, 170, {7, 8, 9}, 0};
    EXPECT_FALSE(IntersectRadials(fix));
    EXPECT_DOUBLE_EQ(fix.result.longitude, 7);
    EXPECT_DOUBLE_EQ(fix.result.latitude, 8);
}

TEST(NavFcnsWind, triangle_and_components)
{
    WindTriangleRecord t{100, 100, 90, 0, 0, 0};
    EXPECT_TRUE(WindTriangle(t));
    // The result is a vector difference: two speeds of 100 at right angles give 100 * sqrt(2), and
    // 80 and 50 in the same direction leave 30. The direction is signed, -45 and not 315.
    EXPECT_NEAR(t.resultSpeed, 141.42, 0.01);
    EXPECT_NEAR(t.resultDirection, -45, 1e-9);

    WindTriangleRecord same{50, 80, 30, 30, 0, 0};
    EXPECT_TRUE(WindTriangle(same));
    EXPECT_NEAR(same.resultSpeed, 30, 1e-9);

    WindComponentsRecord w{20, 0, 90, 0, 0};
    WindComponents(w);
    EXPECT_NEAR(w.along, 0, 1e-12);
    EXPECT_NEAR(w.across, 20, 1e-12);
    WindComponentsRecord head{30, 350, 10, 0, 0};
    WindComponents(head);
    // Directions 350 and 10 are 20 degrees apart across north, so 30 splits into about 28.2 along
    // and 10.3 across, both positive.
    EXPECT_NEAR(head.along, 30 * std::cos(Rad(20)), 1e-9);
    EXPECT_NEAR(head.across, 30 * std::sin(Rad(20)), 1e-9);
}

TEST(NavFcnsApproximations, flat_distance_and_slant_range)
{
    EXPECT_NEAR(FlatDistance({0, 0}, {1, 0}), 111319.49, 0.01);
    // The flat form may be up to 500 m off on this route of roughly 588 km.
    EXPECT_NEAR(FlatDistance(kEgcc, kLfpg), GreatCircleDistance(kEgcc, kLfpg), 500.0);
    // A negative second argument gives 0 whatever the distance.
    EXPECT_DOUBLE_EQ(SlantRange(5000, -1, 100), 0.0);
    // With almost no ground distance only the height difference counts, 3000 - 1000 = 2000; its
    // sign doesn't matter, as the last check shows.
    EXPECT_DOUBLE_EQ(SlantRange(0.05, 3000, 1000), 2000);
    EXPECT_NEAR(SlantRange(10000, 0, 0), 10000, 0.01);
    EXPECT_NEAR(SlantRange(0.2, 0, 3000), 3000, 0.01);
}
