// The DOOR/OXY page: the cabin V/S in flight with its amber limit, the oxygen
// pressure limit, open doors and slides by kind and side, the title; and
// pictures on the ground and in flight.
#include "ScriptedSystemDisplay.h"

#include "core/Units.h"
#include "core/record/SdDoorPageData.h"
#include "displays/items/DisplaySdValue.h"
#include "displays/items/SystemBox.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

namespace colour = DisplayColour;

// Checks the DOOR/OXY page by filling its record, drawing page code 15 and examining the surface.
// Show follows the first writes, and Redraw or Frame has to follow later ones before pixels are
// read. Values and the title are compared with an item drawn separately on an expected surface:
// place the item, call Expect, draw it, then ask ShowsExpected for one colour. Doors and slides
// are judged by text and by colour counts in rectangles the page reports, and whole pictures cover
// the ground and flight layouts.
class DoorsPageTest : public ScriptedSystemDisplay
{
protected:
    SdDoorPageData& data() { return block->doorPage; }
    // The cast is not checked at run time: it relies on the registered maker building a
    // DisplayDoors for this id.
    DisplayDoors& page() { return static_cast<DisplayDoors&>(sd->GetPage(SdPageId::Doors)); }

    void SetOxygenPsi(double psi)
    {
        // The record holds pascals while the tests speak in psi. The factor gives psi for one
        // pascal, hence the division.
        const double pascals = psi / DisplayDoors::kPsiPerPascal;
        // The bytes of the double are copied because the field is written as raw storage, not
        // assigned as a number.
        std::memcpy(data().cockpitOxygen, &pascals, sizeof pascals);
    }

    // A value item drawn where the page places one, on the expected surface.
    void ExpectValue(double x, double y, float value, int status)
    {
        DisplaySdValue item;
        PlaceExpected(item, x, y, 10.0, 10.0);
        const DisplaySdValue::Style style = {1, 0, 1, 0};
        item.SetStyle(style);
        // Has to come after the placement and before Draw, so that the item lands on the expected
        // surface and not on the page under test.
        Expect();
        item.Draw(value, status);
    }

    // Holds the whole cabin V/S group: the value is placed at 82 per cent down, inside the 81 to
    // 88 band.
    const gdi::Rect vsArea = {0, Percent(81.0), Percent(39.0), Percent(88.0)};
};

TEST_F(DoorsPageTest, the_cabin_vs_turns_amber_from_1000_ft_per_minute)
{
    // Status 2 stands for amber and 0 for green. 5.0 m/s is about 984 ft/min and stays green, 5.1
    // is about 1004 and turns amber. The limit has a sign: a descent of -12.0, far beyond 1000
    // ft/min in size, stays green. The last case sits just above the limit, computed from the same
    // factor the page value uses.
    struct Case
    {
        double metresPerSecond;
        int status;
    } cases[] = {{5.1, 2}, {5.0, 0}, {-12.0, 0}, {0.0, 0}, {1000.0 / Units::kFpmPerMpsLegacy + 0.001, 2}};
    data().oxyNormal = 1;
    Show(15);
    for (const Case& c : cases) {
        data().cabinVs = c.metresPerSecond;
        Redraw();
        // Both factors are narrowed to float before the multiplication. A product formed in double
        // and narrowed afterwards could differ in its last bit and so in the digits drawn.
        const float v = static_cast<float>(c.metresPerSecond) * static_cast<float>(Units::kFpmPerMpsLegacy);
        ExpectValue(10.0, 82.0, v, c.status);
        EXPECT_TRUE(ShowsExpected(c.status == 2 ? colour::Amber : colour::Green)) << c.metresPerSecond;
        // The other colour must be absent as well, or a value left over from the previous case
        // could go unnoticed.
        EXPECT_EQ(Count(c.status == 2 ? colour::Green : colour::Amber, vsArea), 0) << c.metresPerSecond;
        EXPECT_GT(Count(colour::Cyan, vsArea), 0);  // "FT/MIN"
        EXPECT_GT(Count(colour::White, vsArea), 0); // "VS"
    }
}

TEST_F(DoorsPageTest, on_the_ground_the_vs_group_is_absent_and_the_rest_is_drawn)
{
    // A rate that would be amber in flight, so the group would show up if the ground flag were
    // ignored.
    data().cabinVs = 5.1;
    data().onGround = 1;
    data().oxyNormal = 1;
    SetOxygenPsi(1850.0);
    data().doorOpen[2] = 1;
    Show(15);
    // Counts cannot be negative, so a sum of zero proves that each of the three colours is absent.
    EXPECT_EQ(Count(colour::White, vsArea) + Count(colour::Amber, vsArea) + Count(colour::Cyan, vsArea), 0);
    ExpectValue(70.0, 8.5, 1850.0f, 0);
    EXPECT_TRUE(ShowsExpected(colour::Green));
    EXPECT_GT(Count(colour::Amber, page().GetDoorRect(2)), 0);
}

TEST_F(DoorsPageTest, the_oxygen_is_green_only_above_1400_psi_and_normal)
{
    // Green needs both conditions: 1400 psi exactly is still amber, 1401 is green, and 1401
    // without the normal flag is amber again.
    struct Case
    {
        double psi;
        std::uint8_t normal;
        int status;
    } cases[] = {{1400.0, 1, 2}, {1401.0, 1, 0}, {1401.0, 0, 2}, {0.0, 1, 2}, {1850.0, 1, 0}};
    Show(15);
    for (const Case& c : cases) {
        SetOxygenPsi(c.psi);
        data().oxyNormal = c.normal;
        Redraw();
        ExpectValue(70.0, 8.5, static_cast<float>(c.psi), c.status);
        EXPECT_TRUE(ShowsExpected(c.status == 0 ? colour::Green : colour::Amber))
            << c.psi << " " << int(c.normal);
    }
}

TEST_F(DoorsPageTest, open_doors_and_slides_by_kind_and_side)
{
    // The dashes lie on the side of the text nearest the door. The case with both open and slide
    // set expects the door text, at the door label point.
    struct Case
    {
        int position;
        std::uint8_t open;
        std::uint8_t slide;
        const char* text; // at the door label point when open, else at the slide label point
        gdi::ColorRef textColour;
    } cases[] = {
        {6, 1, 0, "- - - -  CARGO", colour::Amber}, {0, 1, 0, "CABIN - - - -", colour::Amber},
        {4, 1, 0, "- - - -  CABIN", colour::Amber}, {3, 1, 1, "- - - -  CABIN", colour::Amber},
        {1, 0, 1, "SLIDE", colour::White},          {9, 0, 1, "SLIDE", colour::White},
    };
    Show(15);
    for (const Case& c : cases) {
        // Clears what the previous case set, so only one position is active in each drawing.
        std::memset(data().doorOpen, 0, sizeof data().doorOpen);
        std::memset(data().doorSlide, 0, sizeof data().doorSlide);
        data().doorOpen[c.position] = c.open;
        data().doorSlide[c.position] = c.slide;
        Redraw();
        const gdi::Point at =
            c.open != 0 ? page().GetDoorLabelPoint(c.position) : page().GetSlideLabelPoint(c.position);
        EXPECT_TRUE(ShowsText(at.x, at.y, c.text, c.textColour, TextRecord::kSize160)) << c.position;
        const gdi::Rect box = page().GetDoorRect(c.position);
        // Two pixels off each side leave out the frame. An open door must fill the rest
        // completely: a box of 20 by 10 leaves 16 by 6, so 96 amber pixels.
        const gdi::Rect inside = {box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
        if (c.open != 0) {
            EXPECT_EQ(Count(colour::Amber, inside),
                      (inside.right - inside.left) * (inside.bottom - inside.top));
        } else {
            EXPECT_EQ(Count(colour::Amber, inside), 0);
            EXPECT_GT(Count(colour::Green, box), 0);
        }
    }
    // A left door's text ends left of its box; a right door's starts right of it.
    const int width = surface.GetTextWidth(160, "CABIN - - - -");
    // The label point is the left end of the text, so the measured width is added to find where a
    // left door's label stops.
    EXPECT_LE(page().GetDoorLabelPoint(0).x + width, page().GetDoorRect(0).left);
    EXPECT_GT(page().GetDoorLabelPoint(6).x, page().GetDoorRect(6).right);
}

TEST_F(DoorsPageTest, a_cargo_slide_shows_a_frame_and_no_text)
{
    Show(15);
    // The SLIDE text is white, so an unchanged white count shows that the cargo position gained no
    // text; the green in its box shows the frame.
    const int before = Count(colour::White, {0, 0, kSize, Percent(88.0)});
    data().doorSlide[7] = 1;
    Redraw();
    EXPECT_EQ(Count(colour::White, {0, 0, kSize, Percent(88.0)}), before);
    EXPECT_GT(Count(colour::Green, page().GetDoorRect(7)), 0);
}

TEST_F(DoorsPageTest, the_title_reads_doors)
{
    Show(15);
    SdTitle title;
    PlaceExpected(title, 50.0, 0.0, 100.0, 10.0);
    Expect();
    title.DrawTitle("DOORS", true);
    EXPECT_TRUE(ShowsExpected(colour::White));
}

TEST_F(DoorsPageTest, values_beyond_range_draw_without_fault)
{
    data().onGround = 0;
    // Covers NaN, infinity, values too large for a float, and 3e9, which fits a float but exceeds
    // a signed 32-bit integer (2147483647). The oxygen field receives the same raw number, here in
    // pascals.
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -1e300, 1e300, 3e9}) {
        data().cabinVs = v;
        std::memcpy(data().cockpitOxygen, &v, sizeof v);
        Show(15);
        EXPECT_GT(Count(colour::White, {0, 0, kSize, kSize}), 0) << v;
    }
}

TEST_F(DoorsPageTest, picture_on_the_ground)
{
    data().onGround = 1;
    data().oxyNormal = 1;
    SetOxygenPsi(1850.0);
    data().doorOpen[0] = 1;
    data().doorOpen[6] = 1;
    data().doorSlide[3] = 1;
    data().doorSlide[7] = 1;
    Show(15);
    ExpectPicture("doors_ground_open");
    // The second comparison with the same picture shows that drawing again leaves no trace of the
    // first pass.
    Redraw();
    ExpectPicture("doors_ground_open");
}

TEST_F(DoorsPageTest, picture_in_flight)
{
    data().onGround = 0;
    data().oxyNormal = 1;
    SetOxygenPsi(1850.0);
    data().cabinVs = 5.1;
    Show(15);
    ExpectPicture("doors_flight_vs_amber");
}

TEST_F(DoorsPageTest, a_frame_allocates_nothing)
{
    data().doorOpen[0] = 1;
    data().doorSlide[3] = 1;
    Show(15);
    // Counting starts after Show, so whatever building and first drawing allocate is left out;
    // only the one repeated frame must be free of allocations.
    AllocationCounter::Start();
    Frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

TEST_F(DoorsPageTest, bad_page_data_draws_without_fault)
{
    for (std::uint8_t byte : kBadBytes) {
        // Overwrites the entire page data area, so flags, numbers and raw bytes are all filled
        // with the same pattern. White in the top 6 per cent proves that drawing still took place.
        std::memset(block->pageData, byte, sizeof block->pageData);
        Show(15);
        Redraw();
        EXPECT_GT(Count(colour::White, {0, 0, kSize, Percent(6.0)}), 0) << int(byte);
    }
}

// Needs no display. InOrder looks at sequence, so the page's three source files have to be listed
// before the title's, and a changed revision string in one of them has to be changed here too.
TEST(DoorsPageRevisions, the_page_files_then_the_title)
{
    const std::string listing = RevisionListingOf<DisplayDoors>("doors");
    EXPECT_TRUE(InOrder(listing, {"KW-P-0001-02", "KW-P-0001-03-1531", "DisplayDoors.cpp", "1.1",
                                  "KW-P-0001-03-1531", "DisplayDoorsInit.cpp", "1.1", "KW-P-0001-03-1531",
                                  "DisplayDoorsUpdate.cpp", "1.1", "SdTitle.cpp"}));
}

} // namespace
