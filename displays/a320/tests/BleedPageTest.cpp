// The A320 BLEED page drawn through the real system display: its own pack-valve and ram-air
// mappings, the pressurised pack-supply ducts always drawn at the exact threshold, grey engine
// boxes, the APU label whatever the flag and the three outlet triangles.
#include "A320PageFixture.h"

#include "core/record/SdA320BleedPageData.h"

namespace a320test {
namespace {

// Fills the bleed data block, lets the system display draw the page and then looks for colours at
// places asked from the page object, so the tests follow its layout. BothEngines gives the common
// starting state, and single fields are changed after it. Show selects the page and draws it,
// while Frame draws again after a later change. Pressures are set in pascals even where the page
// shows PSI.
constexpr int kCode = 29;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;

class BleedPage : public A320PageFixture
{
protected:
    SdA320BleedPageData& Data() { return block->a320BleedPage; }
    // Gives the page that the display really draws, so its rectangles and points match the pixels
    // in the picture.
    A320_SdBleed& Page() { return PageOf<A320_SdBleed>(SdPageId::A320Bleed); }

    // Both engines bleeding, crossbleed shut, packs flowing with limit colours.
    void BothEngines()
    {
        SdA320BleedPageData& d = Data();
        d.bleedValve1 = d.bleedValve2 = 1;
        d.hpValve1 = d.hpValve2 = 3;
        d.apuValve = 2;
        d.crossbleedValve = 4;
        d.ramAirValve = 2;
        // Code 1 draws the first pack valve as a vertical green bar, code 2 the second as a
        // horizontal green one.
        d.packValves[0] = 1;
        d.packValves[1] = 2;
        d.engineAvailable[0] = d.engineAvailable[1] = 1;
        // The values go by position, temperature before pressure, although the page shows the
        // pressure first.
        d.engines[0] = {180.0f, 280000.0f, 1, 1, {}};
        d.engines[1] = {185.0f, 290000.0f, 1, 1, {}};
        d.packs[0] = {0.6f, 0.9f, 160.0f, 12.0f};
        d.packs[1] = {0.4f, 0.05f, 235.0f, 95.0f};
        // Both ducts are well above the 121590 Pa threshold, so both pack supplies start out
        // green.
        d.ducts[0].pressure = d.ducts[1].pressure = 250000.0f;
        d.outletPressure = 150000.0f;
    }
    // Samples the middle of the line, away from whatever is drawn over its ends.
    bool LineIs(SystemLine& line, gdi::ColorRef c) { return Count(c, Around(Middle(line), 0)) > 0; }
    bool Segment(int i, gdi::ColorRef c)
    {
        // Takes the middle in x but the y of the first end, which fits horizontal segments only.
        const DisplayLine& s = Page().GetCrossbleedSegment(i);
        return Count(c, Around({(s.x1 + s.x2) / 2, s.y1}, 0)) > 0;
    }
};

TEST_F(BleedPage, BothEnginesWithPackValve2ShutGreenAcross)
{
    BothEngines();
    Show(kCode);
    ExpectPictureTwice("a320_bleed_both_engines");
    // A closed pack valve is a green cross-line here.
    const gdi::Rect valve = Page().GetPackValve(1).GetRect();
    // A quarter is cut off on each side, so only the inner part of the valve is counted: a valve
    // 20 pixels wide gives w = 5 and an area 10 pixels wide.
    const int w = (valve.right - valve.left) / 4;
    const gdi::Rect inside{valve.left + w, valve.top + w, valve.right - w, valve.bottom - w};
    EXPECT_GT(Count(colour::Green, inside), 0);
    EXPECT_EQ(Count(colour::Amber, inside), 0);
    EXPECT_TRUE(LineIs(Page().GetPressurisedPackSupply(0), colour::Green));
    EXPECT_TRUE(LineIs(Page().GetPressurisedPackSupply(1), colour::Green));
    // Three outlet triangles centred at 30, 50 and 70 %, two percent from the top.
    for (int k = 0; k < A320_SdBleed::kOutletTriangleCount; ++k) {
        const gdi::Rect r = Page().GetOutletTriangle(k).GetRect();
        EXPECT_EQ(r.top, Percent(2.0)) << k;
        // The middle of whole-pixel edges can fall between two pixels, and Percent gives a pixel
        // position of its own, hence the tolerance.
        EXPECT_NEAR((r.left + r.right) / 2.0, Percent(30.0 + 20.0 * k), 1.5) << k;
        EXPECT_GT(Count(colour::Green, r), 0) << k;
    }
    // Index 3 lies after the three outlet triangles; the page has such an item but must leave its
    // area black.
    EXPECT_EQ(CountNotBlackIn(Page().GetOutletTriangle(3).GetRect()), 0);
}

TEST_F(BleedPage, Engine1OffWithRamAirAmberAndTheExactThreshold)
{
    BothEngines();
    SdA320BleedPageData& d = Data();
    d.engineAvailable[0] = 0;
    d.engines[0] = {20.0f, 0.0f, 0, 0, {}};
    d.ramAirValve = 6;
    // 121590 has an exact float representation, so the page compares with the threshold itself and
    // not with a neighbouring value. The other duct keeps 250000 and serves as the green
    // counterpart.
    d.ducts[0].pressure = 121590.0f;
    d.crossbleedValve = 3;
    Show(kCode);
    ExpectPictureTwice("a320_bleed_engine_1_off");
    // Exactly 121590 Pa is not above the threshold: duct 1 amber and the left stub only.
    EXPECT_TRUE(LineIs(Page().GetPressurisedPackSupply(0), colour::Amber));
    EXPECT_TRUE(LineIs(Page().GetPressurisedPackSupply(1), colour::Green));
    EXPECT_TRUE(Segment(DisplayBleed::LeftStub, colour::Green));
    EXPECT_FALSE(Segment(DisplayBleed::LeftExtension, colour::Green));
    EXPECT_TRUE(Segment(DisplayBleed::RightExtension, colour::Green));
    // Ram air 6: amber vertical bar.
    EXPECT_GT(Count(colour::Amber, Page().GetRamAirValve().GetRect()), 0);
}

TEST_F(BleedPage, ValveCodeMappings)
{
    const struct
    {
        int code;
        int ramAir;
        // The two mappings differ only for code 6, where the ram-air valve shows a vertical amber
        // bar and a pack valve a diagonal one. Codes outside the known ones, such as 0, 11 and -1,
        // give the amber diagonal too.
        int packValve;
    } cases[] = {
        {1, DisplayValve::kVerticalGreen, DisplayValve::kVerticalGreen},
        {2, DisplayValve::kHorizontalGreen, DisplayValve::kHorizontalGreen},
        {3, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {4, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {5, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {6, DisplayValve::kVerticalAmber, DisplayValve::kDiagonalAmber},
        {7, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {10, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {0, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {11, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
        {-1, DisplayValve::kDiagonalAmber, DisplayValve::kDiagonalAmber},
    };
    BothEngines();
    for (const auto& c : cases) {
        EXPECT_EQ(A320_SdBleed::RamAirDrawingCode(c.code), c.ramAir) << c.code;
        EXPECT_EQ(A320_SdBleed::PackValveDrawingCode(c.code), c.packValve) << c.code;
        // Drawn: the ram-air valve shows exactly what the valve draws for its drawing code.
        Data().ramAirValve = c.code;
        Show(kCode);
        const gdi::Rect r = Page().GetRamAirValve().GetRect();
        std::vector<gdi::ColorRef> page;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                // The page's pixels are saved first, because ShowPosition below paints over the
                // same area of the same surface.
                page.push_back(dc.GetPixel(x, y));
            }
        }
        // Makes the valve draw the expected code directly. If the page used another code, the
        // repainted pixels differ from the saved ones.
        Page().GetRamAirValve().ShowPosition(c.ramAir);
        std::size_t i = 0;
        int differences = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                // Both loops run row by row over the same rectangle, which keeps i on the matching
                // pixel. A true comparison adds 1.
                differences += dc.GetPixel(x, y) != page[i++];
            }
        }
        EXPECT_EQ(differences, 0) << c.code;
    }
}

TEST_F(BleedPage, ApuLabelWhateverTheFlag)
{
    BothEngines();
    Data().apuValve = 1;
    Show(kCode);
    EXPECT_TRUE(ShowsText(Page().GetApuLabelPoint(), "APU", colour::White, kCentred160));
    // The label is there without the flag, but the duct is not green although the APU valve code
    // is 1. Setting apuShown changes only the duct.
    EXPECT_FALSE(LineIs(Page().GetApuDuct(), colour::Green));
    Data().apuShown = 1;
    Frame();
    EXPECT_TRUE(ShowsText(Page().GetApuLabelPoint(), "APU", colour::White, kCentred160));
    EXPECT_TRUE(LineIs(Page().GetApuDuct(), colour::Green));
}

TEST_F(BleedPage, EngineBoxesGreyWithTheirValueColours)
{
    BothEngines();
    // Only the second engine loses its normal flag, so its pressure alone turns amber while its
    // temperature stays green.
    Data().engines[1].pressureNormal = 0;
    Show(kCode);
    for (int k = 0; k < 2; ++k) {
        const gdi::Rect box = Page().GetEngineBox(k).GetBox();
        EXPECT_GT(Count(colour::Grey, box), 0) << k;
        EXPECT_EQ(Count(colour::White, box), 0) << k; // the frame is black
        const gdi::Point pressure = Page().GetEngineBox(k).GetValuePoint(0);
        const gdi::ColorRef c = k == 0 ? colour::Green : colour::Amber;
        // 280000 Pa and 290000 Pa in PSI, truncated: "40" and "42".
        EXPECT_TRUE(ShowsTextOn(pressure, k == 0 ? "40" : "42", c, colour::Grey)) << k;
        EXPECT_TRUE(ShowsTextOn(Page().GetEngineBox(k).GetValuePoint(1), k == 0 ? "180" : "185",
                                colour::Green, colour::Grey))
            << k;
    }
}

} // namespace
} // namespace a320test
