// The COND page: the valve codes by state, the crossfeed segments, the
// cold-air valve, the colours of the manifolds and texts, the cargo duct
// values on their own items; and pictures in cruise and with every flag clear.
#include "ScriptedSystemDisplay.h"

#include "cockpit/DisplayValve.h"
#include "cockpit/NumberRecord.h"
#include "core/record/SdCondPageData.h"

#include <limits>

namespace {

namespace colour = DisplayColour;

// Draws the COND page from the block and compares valves and numbers with the same items drawn on
// an expected surface, one colour at a time. Where other lines touch an item, single pixels or a
// smaller area are compared instead. Show(14) brings the page up and Redraw() takes in later
// changes. Most tests start from Cruise(), while some depend on the block as the fixture leaves
// it, with its flags clear.
class CondPageTest : public ScriptedSystemDisplay
{
protected:
    SdCondPageData& data() { return block->condPage; }
    DisplayCond& page() { return static_cast<DisplayCond&>(sd->GetPage(SdPageId::Cond)); }

    void Cruise()
    {
        SdCondPageData& d = data();
        const float cabin[6] = {22.0f, 23.0f, 24.0f, 22.5f, 12.0f, 14.0f};
        for (int i = 0; i < 6; ++i) {
            d.compartmentTemperature[i] = cabin[i];
        }
        d.sourceValid = 1;
        for (int z = 0; z < 9; ++z) {
            // The values differ from zone to zone, from {18, 30} for zone 0 to {26, 70} for zone
            // 8, so a value shown at the wrong zone is visible in the picture.
            d.zone[z] = {18.0f + z, 30.0f + 5.0f * z};
        }
        d.hotAir[0].pressureNormal = 1;
        d.hotAir[1].pressureNormal = 1;
        d.hotAirValve1State = 1;
        d.hotAirValve2State = 1;
        d.crossfeedValveState = 2;
        d.leftManifoldNormal = 1;
        d.rightManifoldNormal = 1;
        d.coldAirNormal = 1;
        // coldValveClosed is not written here; with the open flag set it makes no difference to
        // the valve.
        d.coldValveOpen = 1;
    }

    // The valve as the page places it, drawn with a code on the expected surface.
    bool ShowsValve(double x, double y, int code)
    {
        DisplayValve valve;
        PlaceExpected(valve, x, y, 6.0, 6.0);
        Expect();
        valve.ShowPosition(code);
        // Relies on the amber codes being numbered from kVerticalAmber up, after the green ones. A
        // green code added above it would be compared in the wrong colour.
        const bool amber = code >= DisplayValve::kVerticalAmber;
        return ShowsExpected(amber ? colour::Amber : colour::Green);
    }

    gdi::Rect ValveArea(double x, double y) const
    {
        // One pixel is added on the right and at the bottom, so that the far edge of the symbol
        // lies inside the area.
        return {Percent(x), Percent(y), Percent(x + 6.0) + 1, Percent(y + 6.0) + 1};
    }
};

// State 1 is in line and 4 is shut in green for all three valves. State 2 is where they part: the
// hot-air valves turn amber, the crossfeed stays green. Any other value, negative ones included,
// gives the amber diagonal.
TEST_F(CondPageTest, the_valves_by_their_states)
{
    struct Case
    {
        int state;
        int hotAirCode;    // without the flag
        int crossfeedCode; // with it
    } cases[] = {
        {1, DisplayValve::kVerticalGreen, DisplayValve::kVerticalGreen},
        {2, DisplayValve::kHorizontalAmber, DisplayValve::kHorizontalGreen},
        {4, DisplayValve::kHorizontalGreen, DisplayValve::kHorizontalGreen},
        {0, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {3, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {10, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {-1, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
    };
    Cruise();
    Show(14);
    for (const Case& c : cases) {
        // The three valves get the same state in one pass, so the difference in state 2 comes from
        // the valve and not from the data.
        data().hotAirValve1State = c.state;
        data().hotAirValve2State = c.state;
        data().crossfeedValveState = c.state;
        Redraw();
        EXPECT_TRUE(ShowsValve(4.0, 60.0, c.hotAirCode)) << c.state;
        EXPECT_TRUE(ShowsValve(89.0, 60.0, c.hotAirCode)) << c.state;
        EXPECT_TRUE(ShowsValve(44.0, 38.0, c.crossfeedCode)) << c.state;
    }
}

// The open flag wins: with both flags set the valve is drawn open. Closed alone gives the diagonal
// symbol and neither flag the horizontal one, all in green.
TEST_F(CondPageTest, the_cold_air_valve)
{
    struct Case
    {
        std::uint8_t open;
        std::uint8_t closed;
        int code;
    } cases[] = {{1, 0, DisplayValve::kVerticalGreen},
                 {1, 1, DisplayValve::kVerticalGreen},
                 {0, 1, DisplayValve::kDiagonalGreen},
                 {0, 0, DisplayValve::kHorizontalGreen}};
    Cruise();
    Show(14);
    for (const Case& c : cases) {
        data().coldValveOpen = c.open;
        data().coldValveClosed = c.closed;
        Redraw();
        DisplayValve valve;
        PlaceExpected(valve, 39.0, 67.0, 6.0, 6.0);
        Expect();
        valve.ShowPosition(c.code);
        // Compared inside the valve's circle: the cold-air lines meet its edges.
        const gdi::Rect inside = ValveArea(39.0, 67.0);
        int differing = 0;
        for (int y = inside.top + 4; y < inside.bottom - 4; ++y) {
            for (int x = inside.left + 4; x < inside.right - 4; ++x) {
                // Counts pixels that are green on one surface but not on the other. Green is
                // enough here because all four codes are green ones.
                differing +=
                    (expected.dc.GetPixel(x, y) == colour::Green) != (dc.GetPixel(x, y) == colour::Green);
            }
        }
        EXPECT_EQ(differing, 0) << int(c.open) << int(c.closed);
    }
}

TEST_F(CondPageTest, the_crossfeed_in_line_draws_its_two_segments_in_the_lower_manifold_colour)
{
    Cruise();
    Show(14);
    // In state 1 the segments take the manifold's colour, green while its flag is 1 and amber at
    // 0. In states 2 and 4 they are not drawn, so the pixel stays black even though the manifold
    // is normal.
    for (auto [state, normal, drawn] : {std::tuple{1, 1, colour::Green},
                                        {1, 0, colour::Amber},
                                        {2, 1, colour::Black},
                                        {4, 1, colour::Black}}) {
        data().crossfeedValveState = state;
        data().leftManifoldNormal = static_cast<std::uint8_t>(normal);
        Redraw();
        for (int i = 0; i < 2; ++i) {
            const DisplayLine& s = page().GetCrossfeedSegment(i);
            // The middle of the segment, away from the valve and the manifolds.
            const int y = (s.y1 + s.y2) / 2;
            // x1 serves for the whole segment because it is vertical; only y needs a middle.
            EXPECT_EQ(dc.GetPixel(s.x1, y), drawn) << state << " " << normal << " " << i;
        }
    }
}

TEST_F(CondPageTest, all_flags_clear_turns_the_air_supply_amber)
{
    // Shown without Cruise(): the test needs the block with its flags still clear.
    Show(14);
    // The hot-air texts, the cold-air texts and the manifold lines.
    const gdi::Rect hot1 = {0, Percent(69.0), Percent(12.0), Percent(83.0)};
    const gdi::Rect hot2 = {Percent(86.0), Percent(69.0), kSize, Percent(83.0)};
    const gdi::Rect cold = {Percent(45.0), Percent(71.5), Percent(56.0), Percent(80.0)};
    // White must be absent as well, so a text that stayed in its normal colour beside an amber one
    // would fail.
    for (const gdi::Rect& r : {hot1, hot2, cold}) {
        EXPECT_GT(Count(colour::Amber, r), 0);
        EXPECT_EQ(Count(colour::White, r), 0);
    }
    // The cold-air line meets its texts and stays green.
    EXPECT_EQ(Count(colour::Green, hot1), 0);
    EXPECT_EQ(Count(colour::Green, hot2), 0);
    // State 0 is not one of the known positions, so these valves show the amber diagonal.
    EXPECT_TRUE(ShowsValve(4.0, 60.0, DisplayValve::kDiagonalAmber));
    EXPECT_TRUE(ShowsValve(44.0, 38.0, DisplayValve::kDiagonalAmber));
    // The lower manifold's height line, and the upper manifold's descent to valve 2.
    const int lowerY = (page().GetCrossfeedSegment(1).y2);
    EXPECT_EQ(dc.GetPixel(Percent(25.0), lowerY), colour::Amber);
    // The same page must turn back to its normal colours on the next drawing, with no amber left
    // in the hot-air texts.
    Cruise();
    Redraw();
    EXPECT_EQ(dc.GetPixel(Percent(25.0), lowerY), colour::Green);
    for (const gdi::Rect& r : {hot1, hot2}) {
        EXPECT_EQ(Count(colour::Amber, r), 0);
    }
    EXPECT_GT(Count(colour::White, cold), 0);
}

TEST_F(CondPageTest, the_cargo_ducts_show_zones_7_and_8_at_their_own_items)
{
    Cruise();
    // Four different values, so a duct showing its compartment's temperature, or forward and bulk
    // exchanged, cannot match.
    data().zone[7].temperature = 15.0f;
    data().zone[8].temperature = 27.0f;
    data().compartmentTemperature[4] = 11.0f;
    data().compartmentTemperature[5] = 9.0f;
    Show(14);
    struct Case
    {
        gdi::Point at;
        float value;
        std::uint16_t flags;
    } cases[] = {
        {page().GetForwardDuctAnchor(), 15.0f, NumberRecord::kCentre | NumberRecord::kSize160},
        {page().GetBulkDuctAnchor(), 27.0f, NumberRecord::kCentre | NumberRecord::kSize160},
        {page().GetFwdAnchor(), 11.0f, 0},
        {page().GetBulkAnchor(), 9.0f, 0},
    };
    for (const Case& c : cases) {
        NumberRecord r;
        r.x = c.at.x;
        r.y = c.at.y;
        r.value = c.value;
        r.background = colour::Black;
        r.flags = c.flags;
        // The record is drawn on the expected surface with the anchor taken from the page, so
        // value, size and alignment are checked, and the position just as far as the limits below
        // do.
        Expect().DrawNumberRecord(r);
        EXPECT_TRUE(ShowsExpected(colour::Green)) << c.value;
    }
    // The forward duct sits at 27 % across, left of the bulk one at 68 %.
    EXPECT_LT(page().GetForwardDuctAnchor().x, Percent(40.0));
    EXPECT_GT(page().GetBulkDuctAnchor().x, Percent(60.0));
}

TEST_F(CondPageTest, values_beyond_range_draw_without_fault)
{
    Cruise();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 3e38 is finite but close to the largest float, about 3.4e38, so doubling it already
    // overflows to infinity.
    for (float v : {nan, inf, -inf, 3e38f, -1.0f}) {
        for (float& t : data().compartmentTemperature) {
            t = v;
        }
        for (SdCondZone& z : data().zone) {
            // Both members of a zone get the value, not just its temperature.
            z = {v, v};
        }
        Show(14);
        // The numbers themselves are not judged; white anywhere shows that the page was still
        // drawn.
        EXPECT_GT(Count(colour::White, {0, 0, kSize, kSize}), 0);
    }
}

TEST_F(CondPageTest, picture_cruise_with_crossfeed_in_line)
{
    Cruise();
    // Cruise() leaves the crossfeed shut, so the two segments appear in this picture because of
    // state 1.
    data().crossfeedValveState = 1;
    Show(14);
    ExpectPicture("cond_cruise_crossfeed");
    Redraw();
    ExpectPicture("cond_cruise_crossfeed");
}

TEST_F(CondPageTest, picture_all_flags_clear)
{
    // The temperatures and sourceValid stay as in cruise, so the picture shows normal values
    // beside an amber air supply.
    Cruise();
    SdCondPageData& d = data();
    d.hotAir[0].pressureNormal = 0;
    d.hotAir[1].pressureNormal = 0;
    d.hotAirValve1State = 0;
    d.hotAirValve2State = 0;
    d.crossfeedValveState = 0;
    d.leftManifoldNormal = 0;
    d.rightManifoldNormal = 0;
    d.coldAirNormal = 0;
    d.coldValveOpen = 0;
    Show(14);
    ExpectPicture("cond_all_flags_clear");
}

TEST_F(CondPageTest, a_frame_allocates_nothing)
{
    Cruise();
    // Bringing the page up lies outside the count; the limit of zero applies to the frame after
    // it.
    Show(14);
    AllocationCounter::Start();
    Frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

TEST_F(CondPageTest, bad_page_data_draws_without_fault)
{
    for (std::uint8_t byte : kBadBytes) {
        std::memset(block->pageData, byte, sizeof block->pageData);
        // Show runs again for every pattern, so both the first drawing and a redraw meet the bad
        // bytes.
        Show(14);
        Redraw();
        EXPECT_GT(Count(colour::White, {0, 0, kSize, Percent(6.0)}), 0) << int(byte);
    }
}

TEST(CondPageRevisions, the_page_files_then_the_title)
{
    const std::string listing = RevisionListingOf<DisplayCond>("cond");
    // The three page files must come in this order, each after its number, and the title's file
    // after them.
    EXPECT_TRUE(InOrder(listing, {"KW-P-0001-03-1528", "DisplayCond.cpp", "1.1", "KW-P-0001-03-1528",
                                  "DisplayCondInit.cpp", "1.1", "KW-P-0001-03-1528", "DisplayCondUpdate.cpp",
                                  "1.1", "SdTitle.cpp"}));
}

} // namespace
