// The C/B page drawn by the real system display: shown entries packed
// upwards, each text cut at its field, and the picture of the page.
#include "SdUnitFixture.h"

#include "cockpit/DisplayEcamLine.h"
#include "displays/ecam/DisplayCb.h"
#include "displays/ecam/SdPageSetup.h"

#include <cstring>

namespace {

using ecamtest::SdUnitFixture;
namespace colour = DisplayColour;

constexpr int kCbCode = 12;

// Writes entries into the block's C/B list, shows the page and checks which line each one lands
// on. The left text is compared with an ECAM line drawn separately at the same place, the right
// text as cyan text at its own point. ListPixels() covers the opposite case, that nothing is drawn
// where no entry belongs. Entries must be written before Show.
class CbPage : public SdUnitFixture
{
protected:
    DisplayCb& Cb() { return dynamic_cast<DisplayCb&>(sd->GetPage(SdPageId::Cb)); }
    // strncpy fills the rest of a field with zeros when the text is short, and writes no
    // terminator when the text fills it, so the page must limit its reading by the field size.
    void Entry(int i, const char* line, const char* second)
    {
        StatusTextEntry& e = block->cbPage.entries[i];
        std::strncpy(e.text, line, sizeof e.text);
        std::strncpy(e.shortText, second, sizeof e.shortText);
    }
    // Line n (from 0) draws the text as a white ECAM line.
    bool LineShows(int n, const char* text)
    {
        const gdi::Rect r = Cb().GetLine(n).GetLineRect();
        return AreaMatches({r.left, r.top, r.right, r.bottom + 1}, [&](const DisplayInit& at) {
            DisplayEcamLine line;
            line.SetLength(24);
            line.SetPlacement(SdPageSetup::Place(at, 70, 3.5, 2, 14 + 4 * n));
            EcamLineRecord record;
            std::strncpy(record.text, text, sizeof record.text - 1);
            record.type = EcamLineRecord::kWhite;
            line.DrawLine(record);
        });
    }
    bool SecondShows(int n, const char* text)
    {
        return ShowsText(Cb().GetSecondPoint(n), text, colour::Cyan, 213);
    }
    // Lit pixels of the list area from a top, the separator left out.
    int ListPixels(int top = Percent(12.5))
    {
        // Counts all pixels of the list, then takes away the black ones and the white ones in the
        // seven columns around the separator. White text inside those columns would be left out
        // too.
        const int separator = Cb().GetSeparatorX();
        const gdi::Rect list{0, top, kSize, Percent(87.5)};
        return kSize * (list.bottom - list.top) - Count(colour::Black, list) -
               Count(colour::White, {separator - 3, list.top, separator + 4, list.bottom});
    }
};

TEST_F(CbPage, with_no_entry_only_the_title_and_the_separator)
{
    Show(kCbCode);
    EXPECT_EQ(ListPixels(), 0);
    // Checked by itself because ListPixels leaves the separator out and would give 0 without it.
    EXPECT_GT(
        Count(colour::White, {Cb().GetSeparatorX() - 3, Percent(20), Cb().GetSeparatorX() + 4, Percent(80)}),
        0);
}

TEST_F(CbPage, shown_entries_are_packed_upwards)
{
    Entry(1, "HYD ... G PUMP", "CB 21");
    Entry(4, "FUEL PUMP 2", "CB 7");
    Show(kCbCode);
    EXPECT_TRUE(LineShows(0, "HYD ... G PUMP"));
    EXPECT_TRUE(SecondShows(0, "CB 21"));
    EXPECT_TRUE(LineShows(1, "FUEL PUMP 2"));
    EXPECT_TRUE(SecondShows(1, "CB 7"));
    // From the third line down the list must be empty, so no entry is also drawn at its own index.
    EXPECT_EQ(ListPixels(Cb().GetLine(2).GetLineRect().top), 0);
}

TEST_F(CbPage, texts_that_fill_their_fields_are_cut_there)
{
    StatusTextEntry& e = block->cbPage.entries[0];
    // Neither text has a terminator, and the fields around them are filled as well, so reading
    // past a field would draw extra letters.
    std::memset(e.text, 'A', sizeof e.text);
    std::memset(e.shortText, 'Q', sizeof e.shortText);
    std::memset(e.reserved_34, 'Z', sizeof e.reserved_34);
    e.key = 0x5A5A5A5A;
    Show(kCbCode);
    EXPECT_TRUE(LineShows(0, "AAAAAAAAAAAAAAAAAAAAAAA")); // 23 of the 24
    const char* const ten = "QQQQQQQQQQ";
    EXPECT_TRUE(SecondShows(0, ten));
    const gdi::Point at = Cb().GetSecondPoint(0);
    // The end of the tenth letter is measured on the surface, and no cyan may follow it on that
    // line.
    const int end = at.x + surface.GetTextWidth(213, ten);
    EXPECT_EQ(Count(colour::Cyan, {end + 1, at.y, kSize, Cb().GetSecondPoint(1).y}), 0);
}

TEST_F(CbPage, picture_of_two_tripped_breakers)
{
    Entry(1, "HYD ... G PUMP", "CB 21");
    Entry(4, "FUEL PUMP 2", "CB 7");
    Show(kCbCode);
    ExpectPicture("cb_two_entries");
    ExpectSameOnRedraw();
}

} // namespace
