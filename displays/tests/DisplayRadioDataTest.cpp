// The bearing-source blocks of the ND's lower corners and the navaid
// station column of the ND pages and the PFD, drawn offscreen at the
// trainer's scale and compared with pictures drawn from the surface's
// primitives at the positions the layout gives.
#include "displays/DisplayRadioData.h"
#include "displays/StationData.h"

#include "cockpit/DisplayItemRegistry.h"
#include "core/TextFunctions.h"
#include "displays/items/tests/ItemFixture.h"

#include <cstring>
#include <string>

namespace {

namespace colour = DisplayColour;

// The raw value counts hundredths of a mile, and the text is four characters wide. 999 is 9.99 and
// rounds to 10.0 in the tenths format, while 1000 already drops the decimals and becomes 10 with
// two leading blanks; 12345 loses its .45.
TEST(RadioDataDme, whole_miles_above_999_hundredths_else_tenths)
{
    struct Case
    {
        unsigned raw;
        const char* text;
    } const cases[] = {
        {999, "10.0"}, {1000, "  10"}, {12345, " 123"}, {543, " 5.4"}, {0, " 0.0"}, {65535, " 655"},
    };
    for (const Case& c : cases) {
        char text[DisplayRadioData::kDmeTextSize];
        DisplayRadioData::FormatDme(text, c.raw);
        EXPECT_STREQ(text, c.text) << c.raw;
    }
}

// The distance is narrowed to 16 signed bits, so a value above 32767 would not arrive as given;
// 65535 is tested on FormatDme directly. BoundedCopy keeps the strings within their fields.
NdPointerRecord Entry(int source, const char* ident, const char* tune, int dme, std::uint8_t shown = 1)
{
    NdPointerRecord entry{};
    entry.shown = shown;
    entry.source = source;
    BoundedCopy(entry.ident, ident, sizeof entry.ident);
    BoundedCopy(entry.tuneMode, tune, sizeof entry.tuneMode);
    entry.dmeDistance = static_cast<std::int16_t>(dme);
    return entry;
}

// The boxes the ND base item gives at the trainer's scale: 40 .. 75 and
// 640 .. 675 across, 666 .. 812 down, scaled by 337 / 800. H = 62, so the pen
// is 1, dy = 10 and the symbol's half-width 6.
class RadioDataTest : public ItemFixture
{
protected:
    // The scaled values are cut to whole pixels: 40 × 337 / 800 = 16.85 gives 16, 675 gives 284.3
    // and so 284, and 812 gives 342.
    static constexpr int kTop = 280, kBottom = 342;
    static constexpr int kLeft[2] = {16, 269}, kRight[2] = {31, 284};

    void SetUp() override
    {
        ItemFixture::SetUp();
        // One object serves both corners. The side in the layout tells SetLayout which corner the
        // box belongs to, so it is called once for each.
        for (int side = 0; side < 2; ++side) {
            RadioDataLayout layout;
            layout.left = kLeft[side];
            layout.top = kTop;
            layout.right = kRight[side];
            layout.bottom = kBottom;
            layout.side = side;
            layout.scale = 1.0;
            radio.SetLayout(layout);
        }
    }

    void Draw(const NdPointerRecord& first, const NdPointerRecord& second, std::uint8_t magenta = 0)
    {
        RadioDataFrame frame;
        frame.surface = &surface;
        frame.first = first;
        frame.second = second;
        frame.magenta = magenta;
        radio.Draw(frame);
    }

    // What one side should show, drawn with the surface's primitives.
    void Expect(int side, const char* label, const char* ident, const char* letter, const char* dme,
                gdi::ColorRef c, gdi::ColorRef dmeColour)
    {
        BaseDisplay& e = expectedSurface;
        // Row height and column offsets come from the surface's own text metrics, so the expected
        // positions follow the font: the letter stands one "XX.XX XX" to the right of the label,
        // and NM one "XXX.XX" to the right of the distance.
        const int h = e.GetTextHeight(160, "XX");
        const int wA = e.GetTextWidth(160, "XXX.XX");
        const int wB = e.GetTextWidth(160, "XX.XX XX");
        const int x = kRight[side];
        // A null label leaves out all three source texts and a null dme the distance row; the
        // symbol is drawn in either case.
        if (label) {
            e.DrawText({x, kTop}, label, colour::Black, c, 160);
            e.DrawText({x, kTop + h}, ident, colour::Black, c, 160);
            e.DrawText({x + wB, kTop}, letter, colour::Black, c, 160);
        }
        if (dme) {
            e.DrawText({x, kTop + 2 * h}, dme, colour::Black, dmeColour, 160);
            e.DrawText({x + wA, kTop + 2 * h}, "NM", colour::Black, colour::White, 160);
        }
        const int sx = kLeft[side], sy = kTop + 10;
        e.DrawUpTriangle(sx, sy, 1, 10, 6, c);
        // The left symbol has one shaft, the right one two, 3 pixels either side of the centre,
        // matching the single and the double pointer.
        if (side == 0) {
            e.DrawLine({sx, sy, sx, kTop + 2 * h}, 1, c);
        } else {
            e.DrawLine({sx - 3, sy, sx - 3, kTop + 2 * h}, 1, c);
            e.DrawLine({sx + 3, sy, sx + 3, kTop + 2 * h}, 1, c);
        }
    }

    DisplayRadioData radio;
    const NdPointerRecord none = Entry(4, "", "", 0);
};

TEST_F(RadioDataTest, vor_on_the_left_with_its_dme_and_adf_on_the_right_without)
{
    // The number in the label comes from the side, not the source: source 0 on the right reads
    // ADF2. Its distance of 12345 is filled in to show that an ADF source gets no distance row.
    Draw(Entry(1, "TOU", "M", 999), Entry(0, "FOX", "A", 12345));
    Expect(0, "VOR1", "TOU", "M", "10.0", colour::White, colour::Green);
    Expect(1, "ADF2", "FOX", "A", nullptr, colour::Green, colour::Green);
    EXPECT_EQ(Differences(), 0);
    EXPECT_GT(Find(colour::White).count, 0);
    EXPECT_GT(Find(colour::Green).count, 0);
}

TEST_F(RadioDataTest, true_reference_draws_magenta_but_nm_stays_white)
{
    // Magenta replaces the source colour and the green of the distance alike. The distances 1000
    // and 543 take the whole-mile and the tenths format.
    Draw(Entry(1, "TOU", "M", 1000), Entry(1, "GAI", "A", 543), 1);
    Expect(0, "VOR1", "TOU", "M", "  10", colour::Magenta, colour::Magenta);
    Expect(1, "VOR2", "GAI", "A", " 5.4", colour::Magenta, colour::Magenta);
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(Find(colour::Green).count, 0);
    EXPECT_EQ(Find(colour::Magenta).count + Find(colour::White).count, CountNotBlack());
}

TEST_F(RadioDataTest, no_source_shows_nothing_and_no_bearing_only_the_symbol)
{
    // A real source with shown = 0 still draws its symbol, unlike source 4, which leaves the
    // corner empty.
    Draw(none, Entry(0, "FOX", "A", 0, 0));
    Expect(1, nullptr, nullptr, nullptr, nullptr, colour::Green, colour::Green);
    EXPECT_EQ(Differences(), 0);
    EXPECT_EQ(FindIn(colour::Green, {0, 0, 150, kSize}).count, 0);
}

TEST_F(RadioDataTest, texts_without_terminators_are_cut_at_their_fields)
{
    NdPointerRecord left = Entry(1, "", "", 500);
    // The copies leave no room for a terminator, and the last character gives way to one on
    // screen: ABCDE shows as ABCD and MX as M.
    std::memcpy(left.ident, "ABCDE", sizeof left.ident);
    std::memcpy(left.tuneMode, "MX", sizeof left.tuneMode);
    Draw(left, none);
    Expect(0, "VOR1", "ABCD", "M", " 5.0", colour::White, colour::Green);
    EXPECT_EQ(Differences(), 0);
}

// The PFD's placement of the station column: 25 % × 12 % at (1 %, 85 %).
class StationDataTest : public ItemFixture
{
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // On a surface 337 pixels wide 1 % is 3.37 and 85 % is 286.45, which puts the corner at
        // (3, 286).
        item.SetPlacement(At(25, 12, 1, 85));
    }

    StationData item;
};

TEST_F(StationDataTest, anchors_in_percent_of_the_box)
{
    // The box: left 3, top 286, 84 × 40 pixels; the anchors are taken of its
    // unrounded 84.25 × 40.44.
    EXPECT_EQ(item.GetAnchorC().x, 3);
    EXPECT_EQ(item.GetAnchorC().y, 286);
    EXPECT_EQ(item.GetAnchorB().y, 286 + 13);
    EXPECT_EQ(item.GetAnchorA().y, 286 + 25);
    EXPECT_EQ(item.GetAnchorD().x, 3 + 29);
    EXPECT_EQ(item.GetAnchorD().y, 286 + 26);
}

TEST_F(StationDataTest, pfd_ils_ident_frequency_and_dme)
{
    IlsStationText station{};
    // Five characters without a terminator: the ident shows four.
    std::memcpy(station.ident, "ISAUX", sizeof station.ident);
    // The distance is in hundredths, as on the ND, so 543 prints as 5.4 with a leading blank.
    station.distance = 543;
    station.frequency = 110.30f;
    item.Draw(station);
    expectedSurface.DrawText(item.GetAnchorC(), "ISAU", colour::Black, colour::Magenta, 213);
    expectedSurface.DrawText(item.GetAnchorB(), "110.30", colour::Black, colour::Magenta, 213);
    expectedSurface.DrawText(item.GetAnchorA(), " 5.4", colour::Black, colour::Magenta, 213);
    expectedSurface.DrawText(item.GetAnchorD(), "NM", colour::Black, colour::Cyan, 160);
    EXPECT_EQ(Differences(), 0);

    // The same through the PFD block's bytes.
    surface.FillRect({0, 0, kSize, kSize}, colour::Black);
    std::uint8_t bytes[sizeof station];
    std::memcpy(bytes, &station, sizeof bytes);
    item.Draw(bytes);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(StationDataTest, nd_navaid_lines_in_the_colour_of_their_mode)
{
    struct Case
    {
        int mode;
        gdi::ColorRef colour;
    } const cases[] = {{0, colour::Cyan}, {1, colour::Magenta}, {2, colour::White}};
    for (const Case& c : cases) {
        Clear();
        NavaidText navaid;
        navaid.colourMode = c.mode;
        BoundedCopy(navaid.ident, "TOU", sizeof navaid.ident);
        // The ND uses the anchors differently from the PFD: A takes the frequency and B the
        // course, padded to three digits, so 45 reads 045.
        navaid.course = 45;
        navaid.frequency = 117.7;
        item.DrawNavaid(navaid);
        expectedSurface.DrawText(item.GetAnchorA(), "117.70", colour::Black, c.colour, 213);
        expectedSurface.DrawText(item.GetAnchorB(), "045", colour::Black, c.colour, 213);
        expectedSurface.DrawText(item.GetAnchorC(), "TOU", colour::Black, c.colour, 213);
        EXPECT_EQ(Differences(), 0) << c.mode;
        EXPECT_EQ(Find(c.colour).count, CountNotBlack()) << c.mode;
    }
}

TEST_F(StationDataTest, the_registry_gives_the_pfd_this_item)
{
    std::unique_ptr<StationDataItem> registered = DisplayItems::MakeStationData();
    // ASSERT ends the test on failure, since the lines below dereference the pointer.
    ASSERT_NE(dynamic_cast<StationData*>(registered.get()), nullptr);
    registered->SetPlacement(At(25, 12, 1, 85));
    IlsStationText station{};
    std::memcpy(station.ident, "ISAU", 4);
    station.frequency = 110.3f;
    std::uint8_t bytes[sizeof station];
    std::memcpy(bytes, &station, sizeof bytes);
    registered->Draw(bytes);
    EXPECT_GT(Find(colour::Magenta).count, 0);
    // The test passes if a null block is survived; nothing is compared afterwards.
    registered->Draw(nullptr);
}

} // namespace
