// The moving map's frame on an offscreen surface: the range rings and their
// labels on the rose and ARC layouts, RANGE CHANGE after a range change, the
// database query window and the frame's texts.
#include "MapFixture.h"
#include "core/MathConstants.h"
#include "core/Units.h"

#include <string>
#include <vector>

namespace {

namespace colour = DisplayColour;

// Draws single parts of the moving map and checks them pixel for pixel, or reads back its query
// window and projection. A test sets position, heading and range with Frame, calls a Draw method
// of map, repeats the drawing by hand on expectedSurface and asks Differences for the pixels that
// disagree. Frame has to come first, because the rings, the window and the projection depend on
// what it hands over. The expected coordinates rest on the centre (168, 168) and a map radius R of
// 150 pixels.
class MapFrame : public MapFixture
{
protected:
    // A ring tick at radius r and angle a: between r + t and r - t.
    void ExpectTick(int r, double degrees, gdi::ColorRef c)
    {
        const int t = map->GetTickHalfLength();
        const gdi::Point outer = Polar(r + t, degrees), inner = Polar(r - t, degrees);
        expectedSurface.DrawLine({outer.x, outer.y, inner.x, inner.y}, 2, c);
    }
    void ExpectLabel(int x, int y, const char* text)
    {
        expectedSurface.DrawTextAt(x, y, text, colour::Black, colour::Cyan, 160);
    }
};

TEST_F(MapFrame, rose_half_range_ring_as_ticks_below_range_6_and_dashed_above_with_its_labels)
{
    // With a half-length of 0 both ends of an expected tick would fall on one point, and the range
    // 5 case would say little.
    ASSERT_GT(map->GetTickHalfLength(), 0);
    struct Case
    {
        std::uint16_t range;
        const char* half; // at (cx - R/7, cy + R/2 - R/10) = (147, 228), or none
        const char* full; // at (cx - R/3, cy + R - R/7) = (118, 297)
    } const cases[] = {{5, nullptr, "  5"}, {10, "  5", " 10"}, {20, " 10", " 20"}};
    for (const Case& c : cases) {
        Clear();
        Frame(45.7, 0.2, 0.0, c.range);
        map->DrawRangeRings();
        // Below 6 the half-range ring is twelve ticks 30 degrees apart at R/2 = 75, so range 5
        // gets ticks and no half label, while 10 and 20 get the dashed ring.
        if (c.range < 6) {
            for (int i = 0; i < 12; ++i) {
                ExpectTick(75, 30.0 * i, colour::White);
            }
        } else {
            // The box is 168 plus and minus 75; equal start and end points ask for the full
            // circle.
            expectedSurface.DrawDashedArc({93, 93, 243, 243}, {168, 243}, {168, 243}, 1, colour::White);
        }
        if (c.half != nullptr) {
            ExpectLabel(147, 228, c.half);
        }
        ExpectLabel(118, 297, c.full);
        EXPECT_EQ(Differences(), 0) << "range " << c.range;
    }
}

TEST_F(MapFrame, arc_rings_with_labels_at_125_degrees_and_ticks_for_the_inner_ring_at_range_10)
{
    map->SetArcLayout();
    struct Case
    {
        std::uint16_t range;
        // Ring k stands for k quarters of the range: 2.5, 5.0 and 7.5 at range 10. A null label
        // marks the ring drawn as ticks.
        const char* labels[3]; // k = 1, 2, 3
    } const cases[] = {{10, {nullptr, "5.0", "7.5"}}, {40, {" 10", " 20", " 30"}}};
    // Rings at k (R / 4) = 37, 74, 111; label offsets (r sin 125, r cos 125).
    const int radii[3] = {37, 74, 111};
    // The products are cut towards zero: 111 sin 125 = 90.9 gives 90, 111 cos 125 = -63.7 gives
    // -63. As y grows downwards, the negative values put the labels above the centre.
    const gdi::Point offsets[3] = {{30, -21}, {60, -42}, {90, -63}};
    for (const Case& c : cases) {
        Clear();
        Frame(45.7, 0.2, 0.0, c.range);
        map->DrawRangeRings();
        for (int k = 3; k >= 1; --k) {
            const int r = radii[k - 1];
            if (c.labels[k - 1] == nullptr) {
                for (double a : {120.0, 150.0, 180.0, 210.0, 240.0}) {
                    ExpectTick(37, a, colour::White);
                }
                continue;
            }
            expectedSurface.DrawDashedArc({kCx - r, kCy - r, kCx + r, kCy + r}, Polar(r, 125.0),
                                          Polar(r, -125.0), 1, colour::White);
            const gdi::Point o = offsets[k - 1];
            ExpectLabel(kCx - o.x, kCy + o.y, c.labels[k - 1]);
            ExpectLabel(kCx + o.x, kCy + o.y, c.labels[k - 1]);
        }
        EXPECT_EQ(Differences(), 0) << "range " << c.range;
    }
}

TEST_F(MapFrame, an_invalid_heading_turns_the_rings_red)
{
    // The rose goes first because nothing here switches the map back from the ARC layout.
    for (bool arc : {false, true}) {
        Clear();
        if (arc) {
            map->SetArcLayout();
        }
        Frame(45.7, 0.2, -401.0, 20);
        EXPECT_EQ(map->GetRingColour(), colour::Red);
        map->DrawRangeRings();
        EXPECT_GT(Find(colour::Red).count, 100) << arc;
        EXPECT_EQ(Find(colour::White).count, 0) << arc;
    }
}

TEST_F(MapFrame, range_change_shows_for_14_frames_and_a_new_change_restarts_the_count)
{
    const gdi::Rect textBand{0, kCy - 60, kSize, kCy - 20}; // about cy - S(100) = 126
    // One call is one frame and so one step of the notice's count; an extra call would shift the
    // results after it.
    auto frameShows = [&](std::uint16_t range) {
        Clear();
        Frame(45.7, 0.2, 0.0, range);
        map->DrawRangeChange();
        return FindColour(dc, colour::Green, textBand).count > 0;
    };
    // Twenty frames outlast the 14 of a notice that the first range itself may have started.
    for (int i = 0; i < 20; ++i) {
        frameShows(10);
    }
    EXPECT_FALSE(frameShows(10));

    std::vector<bool> shown;
    shown.push_back(frameShows(20));
    for (int i = 0; i < 5; ++i) {
        shown.push_back(frameShows(20));
    }
    // Changed again at the seventh frame: 14 frames from there.
    for (int i = 0; i < 16; ++i) {
        shown.push_back(frameShows(40));
    }
    // Six frames at range 20, then 14 at range 40 and 2 blank ones. Without the restart the notice
    // would end 14 frames after the first change, that is after the eighth frame at 40.
    std::vector<bool> wanted(6, true);
    wanted.insert(wanted.end(), 14, true);
    wanted.insert(wanted.end(), 2, false);
    EXPECT_EQ(shown, wanted);
}

TEST_F(MapFrame, query_window_widens_in_longitude_with_latitude_and_collapses_beyond_the_earth_radius)
{
    struct Case
    {
        double latitude, longitude;
        std::uint16_t range;
        // Half-latitude is asin(1.2 x range / earth's radius) in degrees: 12 NM gives 0.1996.
        // Half-longitude divides that by the cosine of the latitude: at 52 degrees 0.1996 / 0.6157
        // = 0.3242.
        double halfLatitude, halfLongitude;
    } const cases[] = {
        {0.0, 0.0, 10, 0.19959931907863276, 0.19959931907863276},
        {52.0, -1.0, 10, 0.19959931907863276, 0.3242030353987203},
        {52.0, -1.0, 160, 3.1952385904375915, 5.189927774427413},
        // 1.2 x 3000 NM is beyond the earth's radius: the window is the centre.
        {52.0, -1.0, 3000, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Frame(c.latitude, c.longitude, 0.0, c.range);
        const MapQueryWindow& q = map->GetQueryWindow();
        ASSERT_EQ(q.boxCount, 1);
        EXPECT_NEAR(q.box[0][0], c.latitude + c.halfLatitude, 1e-9);
        EXPECT_NEAR(q.box[0][1], c.latitude - c.halfLatitude, 1e-9);
        EXPECT_NEAR(q.box[0][2], c.longitude - c.halfLongitude, 1e-9);
        EXPECT_NEAR(q.box[0][3], c.longitude + c.halfLongitude, 1e-9);
        EXPECT_NEAR(map->GetRangeMetres(), c.range * Units::kNmLegacy, 1e-9);
    }
    // Near the pole the longitude half-width is capped at the whole circle.
    Frame(89.99, 10.0, 0.0, 40);
    // At 89.99 the division by the cosine gives thousands of degrees. Capped at 180 either side of
    // longitude 10, the window's edge falls at -170, and points on both sides of it must be
    // inside.
    EXPECT_TRUE(map->GetQueryWindow().Contains(89.9, -169.0));
    EXPECT_TRUE(map->GetQueryWindow().Contains(89.9, -171.0));
    EXPECT_TRUE(map->GetQueryWindow().Contains(89.9, 100.0));
    // The cap concerns longitude alone: 88.9 is below the south edge at 89.99 - 0.80 = 89.19.
    EXPECT_FALSE(map->GetQueryWindow().Contains(88.9, 100.0));
}

TEST_F(MapFrame, a_query_window_across_the_date_line_is_split_in_two)
{
    for (double longitude : {179.9, -179.9}) {
        Frame(0.0, longitude, 0.0, 40); // half-width 0.798 degrees
        const MapQueryWindow& q = map->GetQueryWindow();
        // For 179.9 one box runs from 179.102 to 180 and the other from -180 to -179.302; for
        // -179.9 the figures are mirrored.
        EXPECT_EQ(q.boxCount, 2) << longitude;
        EXPECT_TRUE(q.Contains(0.5, 179.5)) << longitude;
        EXPECT_TRUE(q.Contains(0.5, -179.5)) << longitude;
        // Just short of 180: the boxes must reach the date line without a gap.
        EXPECT_TRUE(q.Contains(0.0, 180.0 - 1e-9)) << longitude;
        EXPECT_FALSE(q.Contains(0.0, longitude > 0 ? 178.9 : -178.9)) << longitude;
        EXPECT_FALSE(q.Contains(0.0, longitude > 0 ? -178.9 : 178.9)) << longitude;
        EXPECT_FALSE(q.Contains(0.9, 179.95)) << longitude;
    }
}

TEST_F(MapFrame, projection_puts_the_map_heading_up_and_fails_at_range_0)
{
    Frame(45.0, 0.0, 0.0, 10);
    gdi::Point p;
    // 5 NM north: half the radius straight up.
    ASSERT_TRUE(
        map->ProjectPoint(45.0 + 5.0 * Units::kNmLegacy / 6378137.0 * MathConstants::kRadToDeg, 0.0, p));
    // 5 NM at range 10 is half of R, so 75 pixels. The latitude step is the distance over the
    // earth's radius, turned into degrees.
    EXPECT_EQ(p.x, kCx);
    EXPECT_NEAR(p.y, kCy - 75, 1);
    Frame(45.0, 0.0, 90.0, 10); // heading east: north lies to the left
    ASSERT_TRUE(
        map->ProjectPoint(45.0 + 5.0 * Units::kNmLegacy / 6378137.0 * MathConstants::kRadToDeg, 0.0, p));
    EXPECT_NEAR(p.x, kCx - 75, 1);
    EXPECT_EQ(p.y, kCy);
    Frame(45.0, 0.0, 0.0, 0);
    // Range 0 gives no scale to project with. p still held the point of the last call, so the
    // zeros show that a failure overwrites the output.
    EXPECT_FALSE(map->ProjectPoint(45.1, 0.0, p));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

TEST_F(MapFrame, cross_track_error_beside_the_centre_green_to_2_nm_then_yellow)
{
    struct Case
    {
        // Up to 0.1 either way nothing is drawn. The sign picks the side, right for plus, and is
        // not written. 2.05 reads 2.0 but is yellow, so the colour follows the error and not the
        // text.
        double error;
        const char* text;
        int x;
        gdi::ColorRef colour;
    } const cases[] = {{0.1, nullptr, 0, 0},
                       {-0.1, nullptr, 0, 0},
                       {0.15, "0.1", kCx + 50, colour::Green},
                       {-2.0, "2.0", kCx - 50, colour::Green},
                       {2.05, "2.0", kCx + 50, colour::Yellow},
                       {-12.34, "12.3", kCx - 50, colour::Yellow}};
    Frame(45.0, 0.0, 0.0, 10);
    for (const Case& c : cases) {
        Clear();
        map->DrawCrossTrack(c.error);
        if (c.text != nullptr) {
            expectedSurface.DrawText({c.x, kCy}, c.text, colour::Black, c.colour, 160);
        }
        EXPECT_EQ(Differences(), 0) << c.error;
    }
}

TEST_F(MapFrame, map_not_avail_in_red_centred_on_the_map_centre)
{
    Frame(45.0, 0.0, 0.0, 10);
    map->DrawMapNotAvailable();
    expectedSurface.DrawTextCentred({kCx, kCy}, "MAP NOT AVAIL", colour::Black, colour::Red, 200);
    EXPECT_EQ(Differences(), 0);
    // Two empty pictures would also agree, so red pixels are required as well.
    EXPECT_GT(Find(colour::Red).count, 0);
}

} // namespace
