// The A320 DOOR/OXY page: the door set and the second exit row by aircraft
// type, the open-door and slide texts, the exit "SLIDE" labels, the cabin V/S
// with its status, the oxygen threshold, the forward symbol; and pictures on
// the ground and in flight.
#include "A320PageUnit.h"

#include "core/Units.h"
#include "core/record/SdA320DoorPageData.h"
#include "displays/items/DisplaySdValue.h"

namespace {

using namespace a320test;

// About 6894.65 Pa to the psi. It is the inverse of the factor the oxygen test multiplies by, so a
// pressure set in psi comes back as the same number of psi, apart from floating-point rounding.
constexpr double kPascalsPerPsi = 1.0 / 0.0001450399562340815;

// The tests pick an aircraft type through OnGround(), set door, slide or pressure fields and check
// the page at the rectangles and points it reports. This way they do not depend on the layout
// figures of the single doors.
class A320DoorsPageTest : public A320PageUnit
{
protected:
    SdA320DoorPageData& data() { return block->a320DoorPage; }
    const A320_Doors& page() { return static_cast<const A320_Doors&>(sd->GetPage(SdPageId::A320Doors)); }

    void SetOxygen(double psi)
    {
        const double pascals = psi * kPascalsPerPsi;
        // The pressure is a double in pascals stored as raw bytes. Copying it with memcpy needs
        // neither a matching type nor alignment of the field.
        std::memcpy(data().cockpitOxygen, &pascals, sizeof pascals);
    }
    // Sets four things only: type, ground flag, oxygen flag and a normal pressure of 1850 psi.
    // Door, slide and V/S fields keep what the test gave them.
    void OnGround(int type)
    {
        data().aircraftType = type;
        data().onGround = 1;
        data().oxyNormal = 1;
        SetOxygen(1850.0);
    }
    // Green pixels on the frame of door box i.
    int FrameGreen(int i) { return Count(colour::Green, Grow(page().GetDoorRect(i))); }
    // Adds a pixel on each side, because the outline may fall just outside the rectangle. The far
    // edges get 2, as the last column is the door's right + 1 and right and bottom are exclusive.
    static gdi::Rect Grow(const gdi::Rect& r) { return {r.left - 1, r.top - 1, r.right + 2, r.bottom + 2}; }
    // The area of a size-160 text drawn left-aligned from a point.
    static gdi::Rect TextFrom(gdi::Point p, int width) { return {p.x, p.y, p.x + width, p.y + 9}; }
};

TEST_F(A320DoorsPageTest, the_door_set_and_exit_rows_follow_the_aircraft_type)
{
    // Types 12 and 14 lack position 10 and the second exit row. Types 11 and 3 add positions 1 and
    // 5. Type 3 has position 10 but no second row, so neither can be worked out from the other.
    struct Case
    {
        int type;
        bool drawn[A320_Doors::kDoors]; // by position
        bool secondRow;
    } cases[] = {
        {13, {true, false, false, true, true, false, false, true, true, true, true, true}, true},
        {10, {true, false, false, true, true, false, false, true, true, true, true, true}, true},
        {12, {true, false, false, true, true, false, false, true, true, true, false, true}, false},
        {14, {true, false, false, true, true, false, false, true, true, true, false, true}, false},
        {11, {true, true, false, true, true, true, false, true, true, true, true, true}, true},
        {3, {true, true, false, true, true, true, false, true, true, true, true, true}, false},
    };
    for (const Case& c : cases) {
        OnGround(c.type);
        Show(25);
        for (int i = 0; i < A320_Doors::kDoors; ++i) {
            if (i == 6) {
                continue; // shares its rectangle with position 10
            }
            EXPECT_EQ(FrameGreen(i) > 0, c.drawn[i]) << "type " << c.type << " position " << i;
        }
        for (int e = 0; e < A320_Doors::kExits; ++e) {
            // Exits 0 and 1 form the first row, which each type has; the others appear only with
            // the second row.
            const bool drawn = e < 2 || c.secondRow;
            EXPECT_EQ(Count(colour::Green, Grow(page().GetExitRect(e))) > 0, drawn)
                << c.type << " exit " << e;
        }
        // The exit labels whatever the slide flags.
        for (int side = 0; side < 2; ++side) {
            EXPECT_TRUE(
                ShowsText(page().GetExitLabelPoint(side), "SLIDE", colour::White, TextRecord::kSize160));
        }
        // Closes the page, so that the next type is applied to a newly opened one.
        block->pageCode = 0;
        Frame();
    }
}

TEST_F(A320DoorsPageTest, open_doors_and_slides_by_door_type)
{
    // Position 4 has both flags set and expects the open-door text, so open takes precedence over
    // slide. Position 0 has its dashes after the word, the right-hand and cargo cases before it.
    struct Case
    {
        int position;
        std::uint8_t open;
        std::uint8_t slide;
        const char* text; // at the door label point when open, the slide point otherwise
    } cases[] = {
        {0, 1, 0, "CABIN - - - -"},   {4, 1, 1, "- - - -  CABIN"}, {10, 1, 0, "- - - -  CABIN"},
        {11, 1, 0, "- - - -  CABIN"}, {8, 1, 0, "- - - -  CARGO"}, {3, 0, 1, "SLIDE"},
        {7, 0, 1, "SLIDE"},
    };
    OnGround(11);
    Show(25);
    for (const Case& c : cases) {
        // Both arrays are cleared each round, or a door from an earlier case would stay open
        // beside the one under test.
        std::memset(data().doorOpen, 0, sizeof data().doorOpen);
        std::memset(data().doorSlide, 0, sizeof data().doorSlide);
        data().doorOpen[c.position] = c.open;
        data().doorSlide[c.position] = c.slide;
        Redraw();
        if (c.open != 0) {
            EXPECT_TRUE(
                ShowsText(page().GetDoorLabelPoint(c.position), c.text, colour::Amber, TextRecord::kSize160))
                << c.position;
            const gdi::Rect r = page().GetDoorRect(c.position);
            // An open door is filled completely: amber pixels must equal width times height.
            EXPECT_EQ(Count(colour::Amber, r), (r.right - r.left) * (r.bottom - r.top)) << c.position;
        } else {
            EXPECT_TRUE(
                ShowsText(page().GetSlideLabelPoint(c.position), c.text, colour::White, TextRecord::kSize160))
                << c.position;
        }
    }
}

TEST_F(A320DoorsPageTest, boxes_without_slide_text_show_a_blank)
{
    OnGround(11);
    Show(25);
    for (int position : {8, 9, 10, 11}) {
        const gdi::Rect area = TextFrom(page().GetSlideLabelPoint(position), 30);
        std::memset(data().doorSlide, 0, sizeof data().doorSlide);
        Redraw();
        // Measured with all slide flags at 0, as the base for the comparison after the flag is
        // set. White from neighbouring parts may already lie in the area, so zero cannot be
        // expected.
        const int white = Count(colour::White, area);
        data().doorSlide[position] = 1;
        Redraw();
        EXPECT_GT(FrameGreen(position), 0) << position;
        // The blank's black background may cut the outline; it adds no white.
        EXPECT_LE(Count(colour::White, area), white) << position;
    }
    // A cabin door's slide shows its text there.
    data().doorSlide[7] = 1;
    Redraw();
    EXPECT_TRUE(ShowsText(page().GetSlideLabelPoint(7), "SLIDE", colour::White, TextRecord::kSize160));
}

TEST_F(A320DoorsPageTest, the_cabin_vs_in_flight_with_its_status)
{
    // Status decides only the value, the ground flag the whole group. The last case has a good
    // status of 0, yet on the ground neither the value nor the labels appear.
    struct Case
    {
        std::uint8_t onGround;
        std::int32_t status;
        gdi::ColorRef value; // black: no value
        bool labels;
    } cases[] = {{0, 0, colour::Green, true},
                 {0, 2, colour::Amber, true},
                 {0, 4, colour::Black, true},
                 {0, 1, colour::Black, true},
                 {1, 0, colour::Black, false}};
    const gdi::Rect group = {0, Percent(81.0), Percent(38.0), Percent(87.5)}; // left of the tail
    OnGround(13);
    data().cabinVs = 5.1f;
    Show(25);
    for (const Case& c : cases) {
        data().onGround = c.onGround;
        data().cabinVsStatus = c.status;
        Redraw();
        if (c.value != colour::Black) {
            DisplaySdValue value;
            PlaceExpected(value, 10.0, 82.0, 10.0, 10.0);
            value.SetStyle({1, 0, 1, 0});
            Expect();
            // The record holds metres per second and the page shows feet per minute, so 5.1
            // appears as about 1004. The product is formed in float, so that the last digit does
            // not depend on a wider type.
            value.Draw(5.1f * static_cast<float>(Units::kFpmPerMpsLegacy), c.status);
            EXPECT_TRUE(ShowsExpected(c.value)) << c.status;
        } else {
            // Both value colours must be missing, as a value in the wrong colour would be an error
            // too.
            EXPECT_EQ(Count(colour::Green, group) + Count(colour::Amber, group), 0) << c.status;
        }
        EXPECT_EQ(Count(colour::White, group) > 0, c.labels) << "VS";
        EXPECT_EQ(Count(colour::Cyan, group) > 0, c.labels) << "FT/MIN";
    }
}

TEST_F(A320DoorsPageTest, oxygen_is_amber_at_1400_psi_and_below)
{
    // The limit itself counts as low: 1400 is amber and 1401 green. The third case shows that a
    // cleared normal flag gives amber even at 1850 psi.
    struct Case
    {
        double psi;
        std::uint8_t normal;
        int status;
    } cases[] = {{1400.0, 1, 2}, {1401.0, 1, 0}, {1850.0, 0, 2}, {0.0, 1, 2}};
    OnGround(13);
    Show(25);
    for (const Case& c : cases) {
        SetOxygen(c.psi);
        data().oxyNormal = c.normal;
        Redraw();
        DisplaySdValue value;
        PlaceExpected(value, 70.0, 8.5, 10.0, 10.0);
        value.SetStyle({1, 0, 1, 0});
        Expect();
        // Goes through pascals and back as the data does, so rounding at 1401 or 1850 is the same
        // in the expected number.
        value.Draw(static_cast<float>(c.psi * kPascalsPerPsi * 0.0001450399562340815), c.status);
        EXPECT_TRUE(ShowsExpected(c.status == 0 ? colour::Green : colour::Amber)) << c.psi;
    }
}

TEST_F(A320DoorsPageTest, the_forward_symbol_left_of_the_forward_left_door)
{
    OnGround(13);
    Show(25);
    const gdi::Rect outer = page().GetForwardSymbolRect(0);
    // The rectangle is available while the symbol is off, which allows the empty place to be
    // checked first.
    EXPECT_EQ(Count(colour::Amber, {outer.left, outer.top, outer.right + 1, outer.bottom + 1}), 0);
    data().forwardSymbol = 1;
    Redraw();
    const A320_Doors& p = page();
    const gdi::Rect r = p.GetDoorRect(0);
    // The middle of the door's left edge, from which the symbol's place is measured: its right
    // side lies 10 units further left, and it is 40 units long and 20 high.
    const gdi::Point centre = {r.left, (r.top + r.bottom) / 2};
    EXPECT_EQ(outer.right, outer.left + Units(40));
    EXPECT_EQ(outer.bottom - outer.top, 2 * Units(10));
    EXPECT_NEAR(outer.right, centre.x - Units(10), 1);
    EXPECT_NEAR((outer.top + outer.bottom) / 2, centre.y, 1);
    for (int w = 1; w <= 2; ++w) {
        const gdi::Rect window = p.GetForwardSymbolRect(w);
        // Rectangles 1 and 2 are the windows cut out of the symbol; each must be black throughout.
        EXPECT_EQ(Count(colour::Black, window), (window.right - window.left) * (window.bottom - window.top));
    }
    const PixelBox amber =
        FindIn(colour::Amber, {outer.left - 2, outer.top - 2, outer.right + 3, outer.bottom + 3});
    EXPECT_EQ(amber.left, outer.left);
    EXPECT_EQ(amber.top, outer.top);
}

TEST_F(A320DoorsPageTest, picture_type_13_on_the_ground)
{
    OnGround(13);
    data().doorOpen[0] = 1;
    data().doorSlide[3] = 1;
    data().doorSlide[7] = 1;
    data().forwardSymbol = 1;
    Show(25);
    ExpectPictureTwice("a320_doors_type_13_ground");
}

TEST_F(A320DoorsPageTest, picture_type_12_in_flight)
{
    OnGround(12);
    // Has to follow OnGround(), which sets the flag to 1.
    data().onGround = 0;
    data().cabinVs = 4.2f;
    data().cabinVsStatus = 2;
    // Below the 1400 psi limit, so the oxygen value is amber in this picture, as is the V/S with
    // status 2.
    SetOxygen(1320.0);
    Show(25);
    ExpectPicture("a320_doors_type_12_flight");
}

TEST(A320DoorsPageRevisions, class_header_init_update)
{
    const std::vector<std::string> lines = RevisionLines(RevisionListingOf<A320_Doors>("a320_doors"));
    const std::vector<std::string> expected = {
        "A320_Dooors KW-P-0023-1000 Doors.cpp 1.1", "A320Doors KW-P-0023 Doors.h 1.1",
        "A320_Doors KW-P-0023-1000 Init.cpp 1.1", "A320_Doors KW-P-0023-1000 Update.cpp 1.1"};
    // The strings are compared character by character, so the expected list has to repeat each one
    // exactly as the listing gives it.
    EXPECT_EQ(lines, expected);
}

} // namespace
