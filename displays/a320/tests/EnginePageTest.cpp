// The A320 ENGINE page drawn through the real system display: the nacelle and start views, the
// start-air pressure in its two-character field and its status, the igniters, the fuel unit and
// the filter clog legends.
#include "A320PageFixture.h"

#include "core/record/SdA320EnginePageData.h"

namespace a320test {
namespace {

constexpr int kCode = 30;
constexpr std::uint16_t kCentred160 = TextRecord::kCentre | TextRecord::kSize160;
constexpr std::uint16_t kCentred213 = TextRecord::kCentre | TextRecord::kSize213;

class EnginePage : public A320PageFixture
{
protected:
    // Returns a reference into the shared block, so a write here changes the page's input at once.
    // The pixels follow only at the next Show or Frame, so call one of them between a change and a
    // check.
    SdA320EnginePageData& Data() { return block->a320EnginePage; }
    CA320SdEng& Page() { return PageOf<CA320SdEng>(SdPageId::A320Engine); }

    // Baseline for every engine test, called directly or through EngineOneStart. Each braced pair
    // is a value and its status, here 0 throughout. Fuel used comes out as 1250 and 1280, so the
    // two engines can be told apart in the picture. The start flags are not touched, which leaves
    // the nacelle view showing.
    void Cruise()
    {
        SdA320EnginePageData& d = Data();
        for (int k = 0; k < 2; ++k) {
            d.fuelUsed[k] = {1250.0f + 30.0f * k, 0};
            d.oil[k].quantity = {12.5f, 0};
            d.oil[k].pressure = {55.0f, 0};
            d.oil[k].temperature = {85.0f, 0};
            d.vibration[k].n1 = {0.8f, 0};
            d.vibration[k].n2 = {1.2f, 0};
            d.nacelleTemperature[k] = {120.0f, 0};
        }
    }
    // Builds on Cruise and then overrides it, so Cruise must come first or it would put oil
    // pressure 1 back to 55 with status 0. The engines get different inputs on purpose: engine 1
    // has the open valve, air at status 2 and an igniter, engine 2 has air at status 1 and the
    // clogged fuel filter.
    void EngineOneStart()
    {
        Cruise();
        SdA320EnginePageData& d = Data();
        d.fuelInPounds = 1;
        d.startView[0] = 1;
        d.startValveOpen[0] = 1;
        d.startAirPressure[0] = {230000.0f, 2};
        d.startAirPressure[1] = {0.0f, 1};
        d.ignition[0] = 1;
        d.fuelFilterClog[1] = 1;
        d.oil[0].pressure = {20.0f, 2};
    }
    // Below the point, where a centred size-160 text of two characters is drawn.
    static gdi::Rect TextArea(gdi::Point p) { return {p.x - 6, p.y, p.x + 7, p.y + 8}; }
    bool ShowsIgniter(int engine, const char* letter)
    {
        // A string starting with 'A' selects igniter point 0 and any other string selects point 1,
        // so pass just "A" or "B".
        return ShowsText(Page().GetIgniterPoint(engine, letter[0] == 'A' ? 0 : 1), letter, colour::Green,
                         TextRecord::kSize160);
    }
};

TEST_F(EnginePage, CruiseInKgWithTheNacelleView)
{
    Cruise();
    Show(kCode);
    ExpectPictureTwice("a320_engine_cruise");
    EXPECT_STREQ(Page().GetFuelUnit(), "KG");
    EXPECT_STREQ(Page().GetFuelUsedLabel().GetUnits(), "KG");
    EXPECT_TRUE(ShowsText(Page().GetFuelFilterPoint(), " F. FILTER", colour::Green, kCentred213));
    EXPECT_TRUE(ShowsText(Page().GetOilFilterPoint(), "OIL  FILTER", colour::Green, kCentred213));
    // IGN belongs to the start view, so its absence shows that the page chose the nacelle view.
    EXPECT_FALSE(ShowsText(Page().GetIgnPoint(), "IGN", colour::White, kCentred160));
    // All clog bytes clear: no amber in the filter rows.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Count(colour::Amber, Around(Page().GetFuelFilterClogPoint(k), 8)), 0);
        EXPECT_EQ(Count(colour::Amber, Around(Page().GetOilFilterClogPoint(k), 8)), 0);
    }
    // The divider: white, 15 design units wide at the scale.
    EXPECT_EQ(Page().GetDividerWidth(), 6);
    const DisplayLine& d = Page().GetDivider();
    EXPECT_GT(Count(colour::White, Around({d.x1, (d.y1 + d.y2) / 2}, 1)), 0);
}

TEST_F(EnginePage, EngineOneStartInLbs)
{
    EngineOneStart();
    Show(kCode);
    ExpectPictureTwice("a320_engine_start_lbs");
    EXPECT_STREQ(Page().GetFuelUsedLabel().GetUnits(), "LBS");
    EXPECT_TRUE(ShowsText(Page().GetIgnPoint(), "IGN", colour::White, kCentred160));
    EXPECT_TRUE(ShowsIgniter(0, "A"));
    // 230000 Pa is 33 psi, amber for status 2; status 1 shows a blank.
    EXPECT_TRUE(ShowsText(Page().GetStartAirPoint(0), "33", colour::Amber, kCentred160));
    EXPECT_EQ(Count(colour::Green, TextArea(Page().GetStartAirPoint(1))), 0);
    EXPECT_TRUE(ShowsText(Page().GetFuelFilterClogPoint(1), "CLOG", colour::Amber, kCentred213));
    // The nacelle view is gone.
    EXPECT_FALSE(ShowsText(Page().GetNacelleLabel().GetNameAnchor(), "NAC", colour::White, kCentred213));
}

// Pins down what a field of two characters does with longer numbers: the leading characters stay
// and the rest is cut. 1000000 Pa is 145 psi and shows "14". 1e30 is held at the largest int,
// 2147483647, and shows "21", while -1e30 ends at the smallest and shows "-2". -1000 Pa is about
// -0.1 psi and shows "0" without a sign.
TEST_F(EnginePage, StartAirPressureInItsTwoCharacterField)
{
    const struct
    {
        float pascals;
        int status;
        const char* text;
        gdi::ColorRef colour;
    } cases[] = {
        {200000.0f, 0, "29", colour::Green}, {1000000.0f, 0, "14", colour::Green},
        {50000.0f, 2, "7", colour::Amber},   {-1000.0f, 0, "0", colour::Green},
        {1e30f, 0, "21", colour::Green},     {-1e30f, 2, "-2", colour::Amber},
    };
    // The start view is needed because the start-air pressure is drawn there.
    EngineOneStart();
    Show(kCode);
    for (const auto& c : cases) {
        Data().startAirPressure[0] = {c.pascals, c.status};
        Frame();
        EXPECT_TRUE(ShowsText(Page().GetStartAirPoint(0), c.text, c.colour, kCentred160)) << c.pascals;
    }
    // Of the statuses tried, 0 gives green and 2 gives amber; these others, the negative one
    // included, must leave the field blank even though the value itself is valid.
    for (int status : {1, 3, 4, -1}) {
        Data().startAirPressure[0] = {200000.0f, status};
        Frame();
        const gdi::Rect area = TextArea(Page().GetStartAirPoint(0));
        EXPECT_EQ(Count(colour::Green, area) + Count(colour::Amber, area), 0) << status;
    }
}

// The bits have a priority rather than adding up: bit 0 gives "A" whatever else is set, then bit 1
// gives "B", and bit 2 gives both letters only when it stands alone. So 3 and 7 show "A", 6 shows
// "B" and 4 shows the pair.
TEST_F(EnginePage, IgnitersByTheirBits)
{
    const struct
    {
        std::uint8_t ignition;
        bool a, b;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {4, true, true},
                 {3, true, false},  {6, false, true}, {7, true, false}};
    EngineOneStart();
    Show(kCode);
    // On engine 2 "B" sits 10 design units left of "A"; with both, "B" is drawn over the left
    // part of "A", whose right part stays.
    for (const auto& c : cases) {
        Data().ignition[1] = c.ignition;
        Frame();
        const gdi::Point a = Page().GetIgniterPoint(1, 0);
        const gdi::Point b = Page().GetIgniterPoint(1, 1);
        // With both letters drawn, a full match for "A" cannot be expected because "B" covers part
        // of it. The strip starts 6 pixels right of the "B" point, past that letter, and any green
        // there must come from "A".
        if (c.a && c.b) {
            EXPECT_TRUE(ShowsIgniter(1, "B"));
            EXPECT_GT(Count(colour::Green, {b.x + 6, a.y, a.x + 8, a.y + 8}), 0);
            continue;
        }
        // Comparing with the expected flag also checks that the other letter is absent.
        EXPECT_EQ(ShowsIgniter(1, "A"), c.a) << int{c.ignition};
        EXPECT_EQ(ShowsIgniter(1, "B"), c.b) << int{c.ignition};
    }
}

TEST_F(EnginePage, StartViewWithEitherFlag)
{
    Cruise();
    // Only engine 2 asks for the start view here, and EngineOneStart sets only engine 1, so
    // between them the tests cover each flag alone.
    Data().startView[1] = 1;
    Show(kCode);
    EXPECT_TRUE(ShowsText(Page().GetIgnPoint(), "IGN", colour::White, kCentred160));
    // Both start valves drawn, the shut one with its bar across the ducts.
    for (int k = 0; k < 2; ++k) {
        EXPECT_GT(Count(colour::Green, Page().GetStartValve(k).GetRect()), 0) << k;
        // Index 3 * k + 1 picks duct 1 for engine 1 and duct 4 for engine 2. The check samples a
        // single point halfway along it.
        const DisplayLine& duct = Page().GetDuct(3 * k + 1);
        EXPECT_GT(Count(colour::Green, Around({(duct.x1 + duct.x2) / 2, duct.y1}, 0)), 0) << k;
    }
    EXPECT_FALSE(ShowsText(Page().GetNacelleLabel().GetNameAnchor(), "NAC", colour::White, kCentred213));
}

TEST_F(EnginePage, OilQuantityPointerStopsAtTwenty)
{
    Cruise();
    const gdi::Rect dial = Page().GetOilQuantityDial(0).GetRect();
    // Collects the green pixels row by row from the picture as it is at the time of the call. The
    // fixed scan order lets two lists be compared index by index.
    const auto pointerPixels = [&]() {
        std::vector<gdi::Point> green;
        for (int y = dial.top; y < dial.bottom; ++y) {
            for (int x = dial.left; x < dial.right; ++x) {
                if (dc.GetPixel(x, y) == colour::Green) {
                    green.push_back({x, y});
                }
            }
        }
        return green;
    };
    // The value texts differ, so compare only the green pointer above the value.
    const auto pointerOnly = [&](std::vector<gdi::Point> pixels) {
        const gdi::Point value = Page().GetOilQuantityDial(0).GetValuePoint(false);
        std::vector<gdi::Point> kept;
        for (const gdi::Point& p : pixels) {
            if (p.y < value.y - 1) {
                kept.push_back(p);
            }
        }
        return kept;
    };
    Data().oil[0].quantity = {20.0f, 0};
    Show(kCode);
    const std::vector<gdi::Point> at20 = pointerOnly(pointerPixels());
    Data().oil[0].quantity = {25.0f, 0};
    Frame();
    const std::vector<gdi::Point> at25 = pointerOnly(pointerPixels());
    // A quantity inside the range is the control: without it, a pointer that never moved would
    // pass the comparison of 20 with 25.
    Data().oil[0].quantity = {10.0f, 0};
    Frame();
    const std::vector<gdi::Point> at10 = pointerOnly(pointerPixels());
    // Two empty lists would compare equal, so the test stops here if no pointer was found.
    ASSERT_FALSE(at20.empty());
    EXPECT_EQ(at20.size(), at25.size());
    bool same = at20.size() == at25.size();
    // The size comparison seeds the flag, so at25 is never indexed past its end.
    for (std::size_t i = 0; same && i < at20.size(); ++i) {
        same = at20[i].x == at25[i].x && at20[i].y == at25[i].y;
    }
    EXPECT_TRUE(same);
    bool differs = at10.size() != at20.size();
    for (std::size_t i = 0; !differs && i < at10.size(); ++i) {
        differs = at10[i].x != at20[i].x || at10[i].y != at20[i].y;
    }
    EXPECT_TRUE(differs);
}

} // namespace
} // namespace a320test
