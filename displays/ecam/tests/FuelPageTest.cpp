// The FUEL page drawn through the system-display unit: its two reference pictures, the tank
// sums, the feed and cross-feed lines, the valves with the cross-feed code kept between draws,
// the trim transfer, the temperatures cut to four characters and the jettison indications.
#include "PageUnitFixture.h"

#include "core/record/SdFuelPageData.h"

namespace {

using namespace pageunit;

// Reads the FUEL page back mainly by sampling: LineIs() and LineDark() look at the middle of a
// numbered line, and Has() searches a rectangle for a colour. Valve codes and arrow directions are
// asked of the page object, because a colour alone does not tell them. Tests write to the fuel
// data and then draw with Show() or Frame(). Some build on earlier draws within the same test,
// above all the cross-feed steps, so their order must be kept.
constexpr int kCode = 18;
constexpr std::uint16_t kTemperatureFlags = TextRecord::kSize160;

class FuelPage : public PageUnit
{
protected:
    SdFuelPageData& data() { return block->fuelPage; }
    DisplayFuel& page() { return PageOf<DisplayFuel>(SdPageId::Fuel); }

    // Every pump at a state, every other value zero.
    void Pumps(int state)
    {
        // Writes the whole array, including slots 3 to 5, which the table in the feed-line test
        // does not use.
        for (std::int32_t& pump : data().pumpState) {
            pump = state;
        }
    }
    void Cruise()
    {
        SdFuelPageData& d = data();
        d.engineAvailable[0] = d.engineAvailable[1] = 1;
        d.lpValveOpen[0] = d.lpValveOpen[1] = 1;
        // Position 4 gives valve code 0, which is green and draws no cross-feed lines even while
        // pumps are feeding.
        d.crossFeedPosition = 4;
        Pumps(1);
        d.fuelUsed[0] = {1230.0f, 0};
        d.fuelUsed[1] = {1250.0f, 0};
        d.fuelUsedTotal = {2480.0f, 0};
        d.fuelOnBoard = {48600.0f, 0};
        const float tanks[8] = {3200.0f, 1234.9f, 500.0f, 3200.0f, 1230.0f, 510.0f, 21000.0f, 2800.0f};
        for (int i = 0; i < 8; ++i) {
            d.tankQuantity[i] = {tanks[i], 0};
        }
        // With status 2 the inner quantity still counts in the mid tank's sum and is also shown by
        // itself in amber: 1234.9 + 500 reads 1734.
        d.tankQuantity[2].status = 2;
        d.fuelTemperature[0] = {-12.3f, 0};
        d.fuelTemperature[1] = {10.0f, 0};
        d.fuelTemperature[2] = {20.0f, 0};
        d.outerTransfer[0] = d.outerTransfer[1] = 0;
        // State 2 here draws the centre trim arrow upwards; state 4 in the other element means no
        // transfer.
        d.trimTransfer[0] = 2;
        d.trimTransfer[1] = 4;
        d.centreTransfer = 0;
    }
    // Samples the midpoint with no margin, so another line crossing exactly there would be seen as
    // well.
    bool LineIs(int number, gdi::ColorRef c) { return HasAt(c, Middle(page().GetLine(number)), 0); }
    // Dark means neither green nor amber, the two colours a flow line takes in these tests;
    // another colour at the midpoint would still pass.
    bool LineDark(int number)
    {
        const gdi::Point m = Middle(page().GetLine(number));
        return !HasAt(colour::Green, m, 0) && !HasAt(colour::Amber, m, 0);
    }
};

TEST_F(FuelPage, cruise_with_the_trim_transfer_matches_its_reference)
{
    Cruise();
    Show(kCode);
    ExpectReferenceTwice("fuel_cruise");
}

TEST_F(FuelPage, cross_feed_in_transit_with_one_pump_and_jettison_matches_its_reference)
{
    Cruise();
    // The fill has to come before pump 1 is set, or it would overwrite it.
    Pumps(4);
    data().pumpState[0] = 1;
    data().crossFeedPosition = 9;
    // Both elements are now 4, as Cruise() set the second, so no trim transfer is running.
    data().trimTransfer[0] = 4;
    data().jettison[0][0] = data().jettison[0][1] = 1;
    data().jettison[1][0] = data().jettison[1][1] = 1;
    Show(kCode);
    ExpectReferenceTwice("fuel_cross_feed_jettison");
}

TEST_F(FuelPage, the_inner_tank_adds_to_the_mid_tank_and_shows_alone_above_it)
{
    const gdi::Rect mid = TextArea(page().GetTankPoint(1), 22);
    const gdi::Rect inner = TextArea(page().GetTankPoint(2), 16, 9);
    // Sets both quantities, draws and returns the picture, which lets whole pictures be compared
    // instead of digits being read. The inner quantity always gets status 2 here.
    const auto mid_pixels = [this, &mid](float slot1, float slot2) {
        data().tankQuantity[1] = {slot1, 0};
        data().tankQuantity[2] = {slot2, 2};
        Show(kCode);
        return Snapshot();
    };
    // The sum is 1734.9. Its picture must equal that of 1234 + 500 = 1734 and differ from that of
    // 1235 + 500 = 1735, so the sum is cut and not rounded.
    const std::vector<gdi::ColorRef> shown = mid_pixels(1234.9f, 500.0f);
    EXPECT_TRUE(Has(colour::Green, mid));
    EXPECT_FALSE(Has(colour::Amber, mid));
    EXPECT_TRUE(Has(colour::Amber, inner));
    EXPECT_FALSE(Has(colour::Green, inner));
    mid_pixels(1234.0f, 500.0f);
    EXPECT_EQ(DifferencesFrom(shown), 0) << "1234.9 + 500 shows 1734";
    mid_pixels(1235.0f, 500.0f);
    EXPECT_GT(DifferencesFrom(shown), 0);
    // With status 1 on both quantities the sum and the separate inner value must go blank.
    data().tankQuantity[1].status = 1;
    data().tankQuantity[2].status = 1;
    Frame();
    EXPECT_FALSE(Has(colour::Green, mid));
    EXPECT_FALSE(Has(colour::Amber, inner));
}

TEST_F(FuelPage, feed_lines_follow_their_pumps)
{
    struct Case
    {
        int pump[8]; // pumps 1 to 8
        std::vector<int> green, amber, dark;
    };
    const Case cases[] = {
        {{3, 1, 3, 0, 0, 0, 0, 0}, {3, 9}, {}, {1, 5, 13, 15, 10, 11}},
        {{0, 0, 0, 7, 0, 0, 0, 0}, {10}, {2, 14}, {4, 6, 9}},
        {{0, 0, 0, 0, 8, 10, 0, 0}, {10}, {4, 6, 16}, {2, 14}},
        {{1, 0, 0, 0, 0, 0, 1, 10}, {1, 13, 9, 7}, {8}, {3, 5}},
        {{2, 4, 5, 6, 9, 11, 3, 0}, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    // Pumps 1 to 3 use slots 0 to 2, but pumps 4 to 8 use slots 6 to 10.
    const int slot[8] = {0, 1, 2, 6, 7, 8, 9, 10};
    for (const Case& c : cases) {
        // Clears the states of the previous case, also in the slots the table does not reach.
        Pumps(0);
        for (int k = 0; k < 8; ++k) {
            data().pumpState[slot[k]] = c.pump[k];
        }
        Show(kCode);
        for (int line : c.green) {
            EXPECT_TRUE(LineIs(line, colour::Green)) << "line " << line;
        }
        for (int line : c.amber) {
            EXPECT_TRUE(LineIs(line, colour::Amber)) << "line " << line;
        }
        for (int line : c.dark) {
            EXPECT_TRUE(LineDark(line)) << "line " << line;
        }
    }
}

TEST_F(FuelPage, the_cross_feed_valve_keeps_its_code_for_an_unlisted_position)
{
    struct Step
    {
        int position;
        int code;
    };
    EXPECT_EQ(page().GetValveCode(DisplayFuel::CrossFeedValve), 0) << "before the first listed position";
    // Positions 3, 4 and 8 set codes 1, 0 and 5; an unlisted one leaves the code as it was.
    // Position 6 therefore reads 0 at first, 1 after position 3 and 0 again after position 4.
    // Reordering the steps would change the expected codes.
    const Step steps[] = {{6, 0}, {3, 1},  {6, 1}, {4, 0},  {6, 0}, {8, 5},
                          {0, 5}, {10, 5}, {9, 5}, {-1, 5}, {3, 1}};
    block->pageCode = kCode;
    for (const Step& s : steps) {
        data().crossFeedPosition = s.position;
        Frame();
        EXPECT_EQ(page().GetValveCode(DisplayFuel::CrossFeedValve), s.code) << s.position;
    }
}

TEST_F(FuelPage, cross_feed_lines_need_a_drawing_code_and_a_feeding_pump)
{
    // Shut (no pump gives a colour): the green bar across, no line.
    data().crossFeedPosition = 3;
    Show(kCode);
    EXPECT_TRUE(Has(colour::Green, page().GetValve(DisplayFuel::CrossFeedValve).GetRect()));
    EXPECT_TRUE(LineDark(11));
    EXPECT_TRUE(LineDark(12));
    // Open with pump 3: green lines 11 and 12 and the right branch.
    data().pumpState[2] = 1;
    // The valve position is still 3, so the pump alone brings in the lines.
    Frame();
    EXPECT_TRUE(LineIs(11, colour::Green));
    EXPECT_TRUE(LineIs(12, colour::Green));
    EXPECT_TRUE(LineIs(23, colour::Green));
    EXPECT_TRUE(LineDark(22));
    // In transit with pump 1 alone: amber valve and lines, line 23 only.
    data().pumpState[2] = 0;
    data().pumpState[0] = 1;
    // Position 9 turns the valve and its lines amber although pump 1 itself feeds normally.
    data().crossFeedPosition = 9;
    Frame();
    EXPECT_TRUE(Has(colour::Amber, page().GetValve(DisplayFuel::CrossFeedValve).GetRect()));
    EXPECT_TRUE(LineIs(11, colour::Amber));
    EXPECT_TRUE(LineIs(12, colour::Amber));
    EXPECT_TRUE(LineIs(23, colour::Amber));
    EXPECT_FALSE(LineIs(22, colour::Amber));
    // Code 0 (position 4) is green but draws no line.
    data().crossFeedPosition = 4;
    Frame();
    // Pump 1 is still feeding, so the dark line is due to the valve code alone.
    EXPECT_TRUE(LineDark(11));
}

TEST_F(FuelPage, the_trim_valve_opens_with_a_transfer_or_the_apu_feed)
{
    struct Case
    {
        std::uint8_t apuFeed, closed;
        int transfer0, transfer1;
        int code;
    };
    // Code 0 is open and 1 is shut. The APU feed opens the valve, and so does either transfer
    // element when it is not 4. The closed flag overrides both: {1, 1, 4, 4} and {0, 1, 1, 1} both
    // give 1.
    const Case cases[] = {
        {0, 0, 4, 4, 1}, {1, 0, 4, 4, 0}, {1, 1, 4, 4, 1}, {0, 0, 1, 4, 0}, {0, 0, 4, 0, 0}, {0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        data().apuFeed = c.apuFeed;
        data().trimValveClosed = c.closed;
        data().trimTransfer[0] = c.transfer0;
        data().trimTransfer[1] = c.transfer1;
        Show(kCode);
        EXPECT_EQ(page().GetValveCode(DisplayFuel::TrimValve), c.code);
        EXPECT_EQ(LineIs(17, colour::Green), c.code == 0);
        EXPECT_EQ(LineIs(18, colour::Green), c.code == 0);
    }
}

TEST_F(FuelPage, trim_transfers_draw_their_arrows_and_lines)
{
    const auto arrow = [this](int a, gdi::ColorRef c) { return Has(c, page().GetArrow(a).GetRect()); };
    data().trimTransfer[0] = 2;
    data().trimTransfer[1] = 4;
    Show(kCode);
    EXPECT_FALSE(arrow(DisplayFuel::TrimUpperLeft, colour::Green));
    EXPECT_FALSE(arrow(DisplayFuel::TrimUpperRight, colour::Green));
    EXPECT_TRUE(arrow(DisplayFuel::TrimCentre, colour::Green));
    // The colour check would pass for an arrow pointing either way, so the direction is asked
    // separately.
    EXPECT_EQ(page().GetArrow(DisplayFuel::TrimCentre).GetDirection(), SystemTriangle::kFilledUp);
    EXPECT_TRUE(LineIs(21, colour::Green));
    EXPECT_TRUE(LineDark(19));

    data().trimTransfer[0] = 3;
    data().trimTransfer[1] = 2;
    Frame();
    EXPECT_TRUE(arrow(DisplayFuel::TrimUpperLeft, colour::Amber));
    EXPECT_TRUE(arrow(DisplayFuel::TrimUpperRight, colour::Amber));
    EXPECT_TRUE(arrow(DisplayFuel::TrimLowerLeft, colour::Green));
    EXPECT_EQ(page().GetArrow(DisplayFuel::TrimLowerRight).GetDirection(), SystemTriangle::kFilledDown);
    EXPECT_TRUE(LineIs(19, colour::Green)) << "the lower transfer draws the risers last";
    EXPECT_FALSE(arrow(DisplayFuel::TrimCentre, colour::Green));
}

TEST_F(FuelPage, temperatures_are_cut_to_four_characters)
{
    // One decimal is printed and the text is then cut: "-12.3" becomes "-12." and 1234.5 becomes
    // "1234". Slot 1 is far from the others, so including it in the mean would be noticed.
    data().fuelTemperature[0] = {-12.3f, 0};
    data().fuelTemperature[1] = {1234.5f, 0};
    data().fuelTemperature[2] = {20.0f, 0};
    Show(kCode);
    // The mean of slots 0 and 2, -12.3 and 20 in single precision, is just below 3.85.
    const struct
    {
        // Points 0 to 2 show their own slots; point 3 shows the mean of slots 0 and 2, padded to
        // four characters as " 3.8".
        int point;
        const char* text;
    } shown[] = {{0, "-12."}, {1, "1234"}, {2, "20.0"}, {3, " 3.8"}};
    for (const auto& s : shown) {
        const gdi::Point p = page().GetTemperaturePoint(s.point);
        EXPECT_TRUE(
            ShowsText(p, s.text, colour::Cyan, kTemperatureFlags, {p.x - 2, p.y - 2, p.x + 40, p.y + 12}))
            << s.text;
    }
    // The mean becomes (10 + 20) / 2 = 15.0, which fills all four characters without padding.
    data().fuelTemperature[0].value = 10.0f;
    Frame();
    const gdi::Point mean = page().GetTemperaturePoint(3);
    EXPECT_TRUE(ShowsText(mean, "15.0", colour::Cyan, kTemperatureFlags,
                          {mean.x - 2, mean.y - 2, mean.x + 40, mean.y + 12}));
}

TEST_F(FuelPage, jettison_shows_only_with_its_first_byte)
{
    const gdi::Point label = page().GetJettisonLabelPoint(0);
    const gdi::Rect text{label.x, label.y, label.x + 45, label.y + 10};
    const gdi::Rect arrow = page().GetJettisonArrow(0).GetRect();
    // The second byte is set by itself, which must show nothing: it only chooses the colours once
    // the first byte is set.
    data().jettison[0][0] = 0;
    data().jettison[0][1] = 1;
    Show(kCode);
    EXPECT_EQ(CountNotBlackIn(text), 0);
    // The box is one pixel larger to the right and below, so that a pixel drawn on the arrow's
    // edge is counted too.
    EXPECT_EQ(CountNotBlackIn({arrow.left, arrow.top, arrow.right + 1, arrow.bottom + 1}), 0);
    data().jettison[0][0] = 1;
    Frame();
    EXPECT_TRUE(Has(colour::Amber, text));
    EXPECT_TRUE(Has(colour::Amber, arrow));
    EXPECT_TRUE(LineIs(26, colour::Amber));
    data().jettison[0][1] = 0;
    Frame();
    EXPECT_TRUE(Has(colour::White, text));
    EXPECT_TRUE(Has(colour::Green, arrow));
    EXPECT_TRUE(LineIs(26, colour::Green));
}

TEST_F(FuelPage, transfer_arrows_and_engine_numbers_follow_their_states)
{
    struct Case
    {
        int outer;
        int direction; // of the left arrow; -1 not drawn
        gdi::ColorRef c;
    };
    // State 2 differs from 1 by its filled arrow, and state 3 from 1 by its amber colour. State 4
    // and the out-of-range -7 draw no arrow, and the colour given for them is never read.
    const Case cases[] = {{1, SystemTriangle::kOutlineRight, colour::Green},
                          {2, SystemTriangle::kFilledRight, colour::Green},
                          {3, SystemTriangle::kOutlineRight, colour::Amber},
                          {4, -1, colour::Black},
                          {-7, -1, colour::Black}};
    // Kept as a reference so that GetDirection() reports what the latest draw set and not an
    // earlier copy.
    SystemTriangle& left = page().GetArrow(DisplayFuel::OuterLeft);
    for (const Case& c : cases) {
        data().outerTransfer[0] = c.outer;
        Show(kCode);
        if (c.direction < 0) {
            EXPECT_EQ(CountNotBlackIn(left.GetRect()), 0) << c.outer;
        } else {
            EXPECT_EQ(left.GetDirection(), c.direction);
            EXPECT_TRUE(Has(c.c, left.GetRect())) << c.outer;
        }
    }
    // State 3 means amber for the centre transfer too, as for the outer one.
    data().centreTransfer = 3;
    // Only engine 1 is made available, so its number must be white and engine 2's amber in the
    // same frame.
    data().engineAvailable[0] = 1;
    Frame();
    EXPECT_TRUE(Has(colour::Amber, page().GetArrow(DisplayFuel::CentreLeft).GetRect()));
    EXPECT_TRUE(LineIs(24, colour::Green));
    EXPECT_TRUE(Has(colour::White, TextArea(page().GetEngineNumberPoint(0), 5)));
    EXPECT_TRUE(Has(colour::Amber, TextArea(page().GetEngineNumberPoint(1), 5)));
}

} // namespace
