// The A320 COND page: the hot-air valve state colouring the manifold, ducts
// and texts, the fan texts, the cargo duct value, the zones drawn on every
// second zone item, the mode text read within its field, the temperature unit;
// and pictures of the normal and the faulty page.
#include "A320PageUnit.h"

#include "cockpit/NumberRecord.h"
#include "core/record/SdA320CondPageData.h"
#include "displays/items/TempCtl.h"

namespace {

using namespace a320test;

// Each test here fills the block with Normal(), changes the fields it is about, shows the page and
// compares pixels. Expected colours and shapes come from drawing the same item classes, or a plain
// text or number record, onto a separate expected picture at the same place.
class A320CondPageTest : public A320PageUnit
{
protected:
    SdA320CondPageData& data() { return block->a320CondPage; }
    // The cast is unchecked, so it holds only while the page registered under this id is an
    // A320_Cond.
    A320_Cond& page() { return static_cast<A320_Cond&>(sd->GetPage(SdPageId::A320Cond)); }

    // The fault-free starting point: the hot air is green, both fans are normal and no cargo duct
    // is hot. The three zones get different temperatures and trims, so a zone drawn from the wrong
    // entry shows up as a pixel difference.
    void Normal()
    {
        SdA320CondPageData& d = data();
        d.hotAirValveState = 3;
        // Eleven bytes are the ten characters and the terminating zero.
        std::memcpy(d.modeText, "PACK 1 REG", 11);
        d.fan1Normal = 1;
        d.fan2Normal = 1;
        d.airframeValues[0] = 22.0f;
        d.airframeValues[1] = 23.0f;
        d.airframeValues[2] = 24.0f;
        const float temperatures[3] = {22.0f, 23.0f, 24.0f};
        for (int z = 0; z < 3; ++z) {
            d.zones[z].temperature = temperatures[z];
            // Gives trims of 30, 50 and 70 for zones 0, 1 and 2, the values the zone tests pass on
            // as literals.
            d.zoneTrimValve[z] = 30.0f + 20.0f * z;
        }
        d.unitFlag = 1;
        d.cargoDuctTemperature = 18.0f;
        d.cargoTrimValve = 40.0f;
        d.cargoTemperature = 15.0f;
        d.cargoValveAState = 1;
        d.cargoValveBState = 1;
    }
    // Pixels of a colour along a line, a pixel to each side.
    int OnLine(gdi::ColorRef c, const SystemLine& line) const
    {
        int x1, y1, x2, y2;
        line.GetEnds(x1, y1, x2, y2);
        // The ends may come in either order, hence min and max. The right and bottom of a
        // rectangle are exclusive, so a vertical line at x = 100 is searched over columns 99 to
        // 101, from 99 up to but not including 102.
        return Count(
            c, {std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 2, std::max(y1, y2) + 2});
    }
    // A zone temperature item drawn as the page draws zone item i.
    bool ShowsZoneItem(int item, float temperature, float trim, gdi::ColorRef duct)
    {
        TempCtl expectedZone;
        // Items stand 12 percent apart: item 0 starts at 17 percent, item 2 at 41 and item 4 at
        // 65.
        PlaceExpected(expectedZone, 5.0 + 12.0 + 12.0 * item, 35.5, 8.0, 10.0);
        Expect();
        expectedZone.Draw(temperature, trim, static_cast<int>(duct));
        // With a green duct the first search already covers it. With an amber duct both colours
        // must be found, because the temperature stays green while the duct changes.
        return ContainsExpected(colour::Green) && (duct == colour::Green || ContainsExpected(duct));
    }
};

TEST_F(A320CondPageTest, the_hot_air_valve_state_colours_the_hot_air_parts)
{
    // State 3 is the only one here with green hot air. State 4 shows a green valve turned across
    // the line but amber hot air, so the two colours must be tested apart. States 0 and -9 expect
    // the same result, which covers values outside the known states, negative ones included.
    struct Case
    {
        std::int32_t state;
        int valveCode;
        gdi::ColorRef hotAir;
    } cases[] = {{3, DisplayValve::kHorizontalGreen, colour::Green},
                 {4, DisplayValve::kVerticalGreen, colour::Amber},
                 {0, DisplayValve::kDiagonalAmber, colour::Amber},
                 {-9, DisplayValve::kDiagonalAmber, colour::Amber}};
    Normal();
    Show(24);
    for (const Case& c : cases) {
        data().hotAirValveState = c.state;
        Redraw();
        A320_Cond& p = page();
        DisplayValve valve;
        PlaceExpected(valve, 74.0, 42.5, 6.0, 6.0);
        Expect();
        valve.ShowPosition(c.valveCode);
        // The valve's own colour follows its position code, not hotAir: for state 4 green is
        // looked for here and amber on the lines below.
        EXPECT_TRUE(
            ContainsExpected(c.valveCode == DisplayValve::kDiagonalAmber ? colour::Amber : colour::Green))
            << c.state;
        for (int line = 0; line < 2; ++line) {
            EXPECT_GT(OnLine(c.hotAir, p.GetHotAirLine(line)), 0) << c.state << " line " << line;
        }
        EXPECT_GT(OnLine(c.hotAir, p.GetForwardCargo().horizontal), 0) << c.state;
        EXPECT_GT(OnLine(c.hotAir, p.GetForwardCargo().vertical), 0) << c.state;
        for (int i = 0; i < 2; ++i) {
            const gdi::Point at = p.GetHotAirText(i).GetTextPoint();
            EXPECT_TRUE(
                ShowsText(at, i == 0 ? "HOT" : "AIR", c.hotAir, TextRecord::kSize213 | TextRecord::kCentre))
                << c.state;
        }
        // Item 0 carries zone 0, so 22 and 30 are the temperature and trim set by Normal().
        EXPECT_TRUE(ShowsZoneItem(0, 22.0f, 30.0f, c.hotAir)) << c.state;
    }
}

TEST_F(A320CondPageTest, zones_one_and_two_are_drawn_on_zone_items_two_and_four)
{
    Normal();
    Show(24);
    // Zone z belongs on item 2 * z, with its temperature and trim taken from the same entry.
    EXPECT_TRUE(ShowsZoneItem(0, 22.0f, 30.0f, colour::Green));
    EXPECT_TRUE(ShowsZoneItem(2, 23.0f, 50.0f, colour::Green));
    EXPECT_TRUE(ShowsZoneItem(4, 24.0f, 70.0f, colour::Green));
    // Items 1 and 3 are not drawn (5 and 6 lie under the hot-air valve and texts).
    for (int item : {1, 3}) {
        // The top centre of the item: its left edge plus 4, half its width of 8 percent. For item
        // 1 that is 33 percent. Sixteen pixels around it, over the full height of 10 percent, must
        // hold no green.
        const gdi::Point t = {Percent(5.0 + 12.0 + 12.0 * item + 4.0), Percent(35.5)};
        EXPECT_EQ(Count(colour::Green, {t.x - 8, t.y, t.x + 8, t.y + Percent(10.0)}), 0) << item;
    }
}

TEST_F(A320CondPageTest, fan_texts_show_only_for_a_fan_not_normal)
{
    struct Case
    {
        std::uint8_t fan1;
        std::uint8_t fan2;
    } cases[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
    Normal();
    Show(24);
    for (const Case& c : cases) {
        data().fan1Normal = c.fan1;
        data().fan2Normal = c.fan2;
        Redraw();
        for (int i = 0; i < 2; ++i) {
            // A flag of 0 means the fan is not normal and its text is due. The pair {0, 1}
            // therefore expects the text of fan 0 only, which catches swapped flags.
            const bool shown = (i == 0 ? c.fan1 : c.fan2) == 0;
            const gdi::Point at = page().GetFanText(i).GetTextPoint();
            EXPECT_EQ(ShowsText(at, "FAN", colour::Amber, TextRecord::kSize160 | TextRecord::kCentre), shown)
                << int(c.fan1) << int(c.fan2) << " fan " << i;
        }
    }
    const gdi::Rect fanRow = {0, Percent(16.0), kSize, Percent(19.5)};
    // Relies on the loop ending with {0, 0}, so both fan texts are on the page at this point. It
    // proves the row covers them before the same row is expected empty.
    EXPECT_GT(Count(colour::Amber, fanRow), 0);
    data().fan1Normal = 1;
    data().fan2Normal = 1;
    Redraw();
    EXPECT_EQ(Count(colour::Amber, fanRow), 0);
}

TEST_F(A320CondPageTest, the_cargo_duct_value_turns_amber_when_hot)
{
    Normal();
    for (std::uint8_t hot : {0, 1}) {
        // Set before the page is shown, so each pass draws the flag on a newly opened page.
        data().cargoDuctHot = hot;
        Show(24);
        const A320CondCargoSection& c = page().GetForwardCargo();
        NumberRecord value;
        value.x = c.value1.x;
        value.y = c.value1.y;
        value.value = 18.0f;
        // Status 2 draws the number in amber and status 0 in green.
        value.status = hot != 0 ? 2 : 0;
        value.background = colour::Black;
        value.flags = 0;
        Expect().DrawNumberRecord(value);
        EXPECT_TRUE(ShowsExpected(hot != 0 ? colour::Amber : colour::Green)) << int(hot);
        value.x = c.value2.x;
        value.y = c.value2.y;
        value.value = 15.0f;
        // The record is reused, so the 2 left by the hot pass has to be cleared before the second
        // value is drawn.
        value.status = 0;
        Expect().DrawNumberRecord(value);
        EXPECT_TRUE(ShowsExpected(colour::Green)) << "the cargo temperature stays green";
        // Leaves the page, so that the next pass opens it anew instead of redrawing it.
        block->pageCode = 0;
        Frame();
    }
}

TEST_F(A320CondPageTest, the_mode_text_is_read_within_its_field)
{
    Normal();
    Show(24);
    const gdi::Point at = page().GetModeText().GetTextPoint();
    EXPECT_TRUE(ShowsText(at, "PACK 1 REG", colour::White, TextRecord::kSize213));
    // No terminating zero: the 15 characters and nothing of the fan byte behind them.
    std::memset(data().modeText, 'M', sizeof data().modeText);
    // Any value but 0 keeps the fan normal. A letter is used so that a read running past the field
    // would draw a visible W.
    data().fan1Normal = 'W';
    Redraw();
    EXPECT_TRUE(ShowsText(at, "MMMMMMMMMMMMMMM", colour::White, TextRecord::kSize213));
    // The expected picture still holds the fifteen letters ShowsText drew, so its white box gives
    // the exact end of the text. On the page, nothing white may follow on those rows.
    const PixelBox text = FindColour(expected.dc, colour::White, {0, 0, kSize, kSize});
    EXPECT_EQ(Count(colour::White, {text.right + 1, text.top, kSize, text.bottom + 1}), 0);
    // An empty text draws nothing.
    data().modeText[0] = '\0';
    Redraw();
    EXPECT_EQ(Count(colour::White, {at.x, at.y, at.x + Percent(30.0), at.y + Percent(3.0)}), 0);
}

TEST_F(A320CondPageTest, the_temperature_unit_follows_the_unit_flag)
{
    Normal();
    // Only the first pair spells out its type; the second converts to it.
    for (auto [flag, marker] : {std::pair<std::uint8_t, const char*>{1, "&"}, {0, "|"}}) {
        data().unitFlag = flag;
        Show(24);
        const gdi::Point t = page().GetTempAnchor();
        EXPECT_TRUE(ShowsText(t, "TEMP : ", colour::White, TextRecord::kSize213));
        // The unit marker is a text of its own, 110 units to the right of the label's anchor.
        EXPECT_TRUE(ShowsText(t.x + Units(110), t.y, marker, colour::Cyan, TextRecord::kSize213)) << marker;
        block->pageCode = 0;
        Frame();
    }
}

TEST_F(A320CondPageTest, picture_hot_air_in_line_celsius)
{
    Normal();
    Show(24);
    ExpectPictureTwice("a320_cond_normal");
}

TEST_F(A320CondPageTest, picture_valve_state_4_fan_fault_fahrenheit_duct_hot)
{
    // The faults are laid over the normal values, so whatever is not set below appears as in the
    // normal picture.
    Normal();
    data().hotAirValveState = 4;
    data().fan1Normal = 0;
    data().unitFlag = 0;
    data().cargoDuctHot = 1;
    data().cargoDuctTemperature = 75.0f;
    data().cargoValveBState = 2;
    // Ten bytes, zero included. The zero lands on the G of "PACK 1 REG", so nothing of the longer
    // text remains visible.
    std::memcpy(data().modeText, "ALTN MODE", 10);
    Show(24);
    ExpectPicture("a320_cond_faults");
}

TEST(A320CondPageRevisions, class_header_init_update)
{
    const std::vector<std::string> lines = RevisionLines(RevisionListingOf<A320_Cond>("a320_cond"));
    const std::vector<std::string> expected = {
        "KW-P-0023 KW-P-0023-1000 Fuel.cpp 1.1", "KW-P-0023 KW-P-0023-01-1002 A320_Cond.h 1.1",
        "KW-P-0023 KW-P-0023-1000 Init.cpp 1.1", "KW-P-0023 KW-P-0023-1000 Update.cpp 1.1"};
    // Comparing whole vectors checks the order and the number of the lines as well as their text.
    EXPECT_EQ(lines, expected);
}

} // namespace
