// The A320 HYD page drawn through the real system display: pressures rounded to tens with the
// floor below 20, system names, electric pumps, RAT, pump-output triangles and PTU states.
#include "A320PageFixture.h"

#include "core/record/SdA320HydPageData.h"
#include "displays/ecam/SdPageSetup.h"

#include <limits>

namespace a320test {
namespace {

constexpr int kCode = 23;
constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;

class HydPage : public A320PageFixture
{
protected:
    SdA320HydPageData& Data() { return block->a320HydPage; }
    Hyd& Page() { return PageOf<Hyd>(SdPageId::A320Hyd); }

    // Healthy baseline that the other tests disturb one input at a time or in groups. Systems are
    // indexed 0 GREEN, 1 BLUE, 2 YELLOW, the order of the page's labels.
    void AllPressurised()
    {
        SdA320HydPageData& d = Data();
        d.ptuFlags[0] = 1;
        d.engineRunning[0] = 1;
        d.engineRunning[1] = 1;
        for (SdHydSystemData& s : d.systems) {
            s.pressurised = 1;
            s.enginePumpRunning = 1;
            s.fireValveOpen = 1;
            s.reservoirPressurised = 1;
            s.reservoirOk = 1;
            s.enginePumpNormal = 1;
            // Held equal to pressurised; a test that takes a system down has to clear both, as the
            // YELLOW case does.
            s.pressurisedCopy = 1;
            // In bar: 206.84 is about 2999.96 psi, which rounds to the 3000 shown.
            s.pressure = 206.84f;
            s.reservoirLevel = 80.0f;
        }
        d.systems[1].elecPumpRunning = 1;
        d.blueElecPumpOn = 1;
    }
    gdi::Point TextPoint(Hyd::Texts text) { return Page().GetText(text).GetTextPoint(); }
};

TEST_F(HydPage, AllPressurisedWithThePtuIdle)
{
    AllPressurised();
    Show(kCode);
    ExpectPictureTwice("a320_hyd_all_pressurised");
    for (int i = 0; i < Hyd::kSystemCount; ++i) {
        // The flags come from the page's own item, so this checks value, colour and place but does
        // not pin the number format.
        EXPECT_TRUE(ShowsNumber(Page().GetPressure(i).GetValuePoint(), 3000.0f, colour::Green,
                                Page().GetPressure(i).GetNumberFlags()))
            << i;
    }
    EXPECT_TRUE(ShowsText(Page().GetLabelPoint(0), "GREEN", colour::White, kCentred213));
    EXPECT_TRUE(ShowsText(Page().GetLabelPoint(1), "BLUE", colour::White, kCentred213));
    EXPECT_TRUE(ShowsText(Page().GetLabelPoint(2), "YELLOW", colour::White, kCentred213));
    EXPECT_TRUE(ShowsText(TextPoint(Hyd::BlueElec), "ELEC", colour::White, kCentred213));
    EXPECT_EQ(Count(colour::Amber, Page().GetText(Hyd::BlueOvht).GetRect()), 0);
    EXPECT_TRUE(ShowsText(TextPoint(Hyd::Rat), "RAT", colour::White, kCentred213));
    // No RAT flag: the triangle is not drawn.
    EXPECT_EQ(CountNotBlackIn(Page().GetRatTriangle().GetRect()), 0);
}

// One failure scene covering many colours: YELLOW is down while its electric pump still runs, the
// PTU is in its third state, the RAT is out, the BLUE electric pump overheats and engine 2 is
// stopped.
TEST_F(HydPage, YellowLostWithThePtuRunningAndTheRatOut)
{
    AllPressurised();
    SdA320HydPageData& d = Data();
    SdHydSystemData& yellow = d.systems[2];
    yellow.pressurised = 0;
    yellow.pressurisedCopy = 0;
    yellow.enginePumpNormal = 0;
    // 0.3 bar is about 4 psi, which shows as 0; the amber comes from the status set next.
    yellow.pressure = 0.3f;
    yellow.pressureStatus = 2;
    yellow.elecPumpRunning = 1;
    d.ptuFlags[0] = 0;
    d.ptuFlags[2] = 1;
    d.ratFlags[1] = 1;
    d.ratFlags[2] = 1;
    d.blueElecPumpOvht = 1;
    d.engineRunning[1] = 0;
    Show(kCode);
    ExpectPictureTwice("a320_hyd_yellow_lost");
    EXPECT_TRUE(ShowsText(Page().GetLabelPoint(2), "YELLOW", colour::Amber, kCentred213));
    EXPECT_TRUE(ShowsNumber(Page().GetPressure(2).GetValuePoint(), 0.0f, colour::Amber,
                            Page().GetPressure(2).GetNumberFlags()));
    EXPECT_TRUE(ShowsText(TextPoint(Hyd::BlueElec), "ELEC", colour::Amber, kCentred213));
    EXPECT_TRUE(ShowsText(TextPoint(Hyd::BlueOvht), "OVHT", colour::Amber, kCentred213));
    EXPECT_TRUE(ShowsText(Page().GetEngineLabel(1).GetTextPoint(), "2", colour::Amber, kCentred213));
    // Engine 1 still runs, so its label stays white, which shows that each label follows its own
    // engine.
    EXPECT_TRUE(ShowsText(Page().GetEngineLabel(0).GetTextPoint(), "1", colour::White, kCentred213));
    // RAT flags 2 and 3: filled amber, apex right; the running YELLOW pump filled amber on its
    // unpressurised system; the YELLOW output triangle an amber outline.
    EXPECT_EQ(Page().GetRatTriangle().GetDirection(), SystemTriangle::kFilledRight);
    EXPECT_GT(Count(colour::Amber, Page().GetRatTriangle().GetRect()), 0);
    EXPECT_EQ(Page().GetYellowPumpTriangle().GetDirection(), SystemTriangle::kFilledLeft);
    EXPECT_GT(Count(colour::Amber, Page().GetYellowPumpTriangle().GetRect()), 0);
    EXPECT_EQ(Page().GetOutputTriangle(2).GetDirection(), SystemTriangle::kOutlineUp);
    EXPECT_GT(Count(colour::Amber, Page().GetOutputTriangle(2).GetRect()), 0);
    // GREEN is left untouched, so its output triangle must keep the filled form.
    EXPECT_EQ(Page().GetOutputTriangle(0).GetDirection(), SystemTriangle::kFilledUp);
}

// Rounding comes first and the floor second. 1.3 bar is 18.9 psi and rounds to 20, so it stays.
// 1.0 bar is 14.5 psi and rounds to 10, which is below 20 and becomes 0. Negative values also give
// 0.
TEST_F(HydPage, PressuresRoundToTensWithTheFloorBelowTwenty)
{
    const struct
    {
        float bar;
        // A double, because the largest case is 21474836470: the count of tens stops at the
        // largest int and is then multiplied by ten, which neither an int nor a float could hold
        // exactly.
        double shown;
    } cases[] = {
        {206.84f, 3000.0}, {1.3f, 20.0},  {1.0f, 0.0},      {0.3f, 0.0},
        {0.0f, 0.0},       {-50.0f, 0.0}, {100.0f, 1450.0}, {1e30f, 2147483647.0 * 10.0},
        {-1e30f, 0.0},
    };
    Show(kCode);
    for (const auto& c : cases) {
        EXPECT_EQ(Page().ShownPressure(c.bar), c.shown) << c.bar;
    }
    // NaN fails every ordered comparison, so it is tested apart from the table and must give 0.
    EXPECT_EQ(Page().ShownPressure(std::numeric_limits<float>::quiet_NaN()), 0.0);

    // Drawn: 1.3 bar "20", 1.0 bar "0".
    Data().systems[0].pressure = 1.3f;
    Data().systems[1].pressure = 1.0f;
    Frame();
    EXPECT_TRUE(ShowsNumber(Page().GetPressure(0).GetValuePoint(), 20.0f, colour::Green,
                            Page().GetPressure(0).GetNumberFlags()));
    EXPECT_TRUE(ShowsNumber(Page().GetPressure(1).GetValuePoint(), 0.0f, colour::Green,
                            Page().GetPressure(1).GetNumberFlags()));
}

// The second flag fills the triangle and the first alone gives a white outline. The third turns a
// filled triangle amber but has no effect on the outline, as {1, 0, 1} shows.
TEST_F(HydPage, RatTriangleByItsFlags)
{
    const struct
    {
        std::uint8_t flags[3];
        int direction; // -1 not drawn
        gdi::ColorRef colour;
    } cases[] = {
        {{0, 0, 0}, -1, colour::Black},
        {{1, 0, 0}, SystemTriangle::kOutlineRight, colour::White},
        {{0, 1, 0}, SystemTriangle::kFilledRight, colour::Green},
        {{1, 1, 0}, SystemTriangle::kFilledRight, colour::Green},
        {{0, 1, 1}, SystemTriangle::kFilledRight, colour::Amber},
        {{1, 0, 1}, SystemTriangle::kOutlineRight, colour::White},
    };
    for (const auto& c : cases) {
        std::memcpy(Data().ratFlags, c.flags, 3);
        Show(kCode);
        const gdi::Rect area = Page().GetRatTriangle().GetRect();
        if (c.direction < 0) {
            // Not drawn means no pixel of any colour, so the direction is not checked here.
            EXPECT_EQ(CountNotBlackIn(area), 0);
            continue;
        }
        EXPECT_EQ(Page().GetRatTriangle().GetDirection(), c.direction);
        EXPECT_GT(Count(c.colour, area), 0);
    }
}

TEST_F(HydPage, PtuStateByItsFlags)
{
    AllPressurised();
    // Flag 2 wins over 3, 3 over 1; none gives the fourth state.
    const struct
    {
        std::uint8_t flags[3];
        int state;
    } cases[] = {{{1, 1, 1}, 2}, {{1, 0, 1}, 3}, {{1, 0, 0}, 1}, {{0, 0, 0}, 4}};
    for (const auto& c : cases) {
        std::memcpy(Data().ptuFlags, c.flags, 3);
        Show(kCode);
        const gdi::Rect ptu = Page().GetPtu().GetRect();
        // A new reference picture for each case keeps pixels of the previous state out of the
        // comparison.
        ExpectedPicture expected;
        BaseDisplay reference;
        Prepare(reference, expected);
        SdPtu alone;
        // These four numbers must equal the placement the page gives its PTU, or the two drawings
        // would not line up.
        ItemPlacement p = SdPageSetup::Place(init, 69.3, 4.0, 12.9, 25.0);
        p.surface = &reference;
        alone.SetPlacement(p);
        alone.Draw(c.state);
        // Every pixel the PTU draws alone is in the page as drawn.
        int differences = 0;
        int drawn = 0;
        for (int y = ptu.top; y < ptu.bottom; ++y) {
            for (int x = ptu.left; x < ptu.right; ++x) {
                // Pixels the reference leaves black are skipped, since other items of the page may
                // draw inside the same rectangle.
                if (expected.dc.GetPixel(x, y) != colour::Black) {
                    ++drawn;
                    // The comparison adds 1 for each pixel that differs.
                    differences += dc.GetPixel(x, y) != expected.dc.GetPixel(x, y);
                }
            }
        }
        // Without this, a state that drew nothing would pass with zero differences.
        EXPECT_GT(drawn, 0) << c.state;
        EXPECT_EQ(differences, 0) << c.state;
    }
}

} // namespace
} // namespace a320test
