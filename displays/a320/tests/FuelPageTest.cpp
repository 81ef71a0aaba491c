// The A320 FUEL page drawn through the real system display: tank quantities always green and
// framed amber for status 2, the pump outlet and feed lines, the APU feed, the cross-feed, fuel on
// board with its frames, the unit and the transfer valves.
#include "A320PageFixture.h"

#include "core/record/SdA320FuelPageData.h"

namespace a320test {
namespace {

constexpr int kCode = 22;
constexpr std::uint16_t kLeft213 = TextRecord::kSize213;

class FuelPage : public A320PageFixture
{
protected:
    SdA320FuelPageData& Data() { return block->a320FuelPage; }
    Fuel& Page() { return PageOf<Fuel>(SdPageId::A320Fuel); }

    // Normal feed in kilograms: all pumps on, LP valves open, APU valve and cross-feed shut.
    void NormalFeed()
    {
        SdA320FuelPageData& d = Data();
        d.unitsKg = 1;
        d.engineAvailable[0] = d.engineAvailable[1] = 1;
        d.engineFeed[0] = d.engineFeed[1] = 1;
        // Position 1 is shut for the APU valve, while the LP valves below are open at 0.
        d.apuValvePosition = 1;
        d.crossFeedState = 4;
        d.lpValvePosition[0] = d.lpValvePosition[1] = 0;
        // Covers every pump, including index 6, which feeds the APU line.
        for (std::int32_t& pump : d.pumpState) {
            pump = 1;
        }
        d.fuelUsed[0] = {1230.0f, 0};
        d.fuelUsed[1] = {1250.0f, 0};
        d.fuelOnBoard = {12480.0f, 0};
        const float tanks[5] = {250.0f, 5200.0f, 1580.0f, 5200.0f, 250.0f};
        for (int i = 0; i < 5; ++i) {
            d.tankQuantity[i] = {tanks[i], 0};
        }
        const std::int32_t temperatures[5] = {-12, 8, 0, 9, -11};
        for (int i = 0; i < 5; ++i) {
            d.fuelTemperature[i] = {temperatures[i], 0};
        }
        d.transferState[0] = d.transferState[1] = 1;
    }
    // Samples just the middle of the line, so anything drawn across that point would decide the
    // result.
    bool LineIs(int number, gdi::ColorRef c)
    {
        return Count(c, Around(Middle(Page().GetLine(number)), 0)) > 0;
    }
    bool LineDark(int number)
    {
        const gdi::Rect at = Around(Middle(Page().GetLine(number)), 0);
        return Count(colour::Green, at) == 0 && Count(colour::Amber, at) == 0;
    }
    // The numbers of a tank quantity at its point, in green, framed or not.
    bool ShowsTank(int i, float value, bool boxed)
    {
        // Rebuilds the number as the page should draw it and looks for its green pixels. The
        // caller passes the value as shown, not as stored: 6000 for a stored 6000.9. Flags and
        // position must match the page's own, or the digits would land on different pixels.
        return DrawsInPicture(colour::Green, [&](BaseDisplay& s) {
            NumberRecord r;
            r.x = Page().GetTankPoint(i).x;
            r.y = Page().GetTankPoint(i).y;
            r.value = value;
            r.background = colour::Black;
            // The cast is needed because combining the flags with | yields an int.
            r.flags = static_cast<std::uint16_t>(NumberRecord::kCentre | NumberRecord::kSize213 |
                                                 (boxed ? NumberRecord::kBox : 0));
            r.lineColour = colour::Amber;
            s.DrawNumberRecord(r);
        });
    }
};

TEST_F(FuelPage, NormalFeedInKgWithTransfersOpen)
{
    NormalFeed();
    Show(kCode);
    ExpectPictureTwice("a320_fuel_normal_feed");
    EXPECT_TRUE(ShowsText(Page().GetUnitLabelPoint(), "KG", colour::Cyan, TextRecord::kSize160));
    EXPECT_TRUE(ShowsText(Page().GetFobLabelPoint(), "FOB", colour::White, kLeft213));
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(Count(colour::Green, Page().GetTransferValve(side).GetRect()), 0) << side;
        // The horizontal stub towards the centre tank.
        const DisplayLine& stub =
            side == 0 ? Page().GetTransferValve(0).GetRightStub() : Page().GetTransferValve(1).GetLeftStub();
        EXPECT_GT(Count(colour::Green, Around({(stub.x1 + stub.x2) / 2, stub.y1}, 0)), 0) << side;
    }
    for (int n : {19, 20, 21}) {
        EXPECT_TRUE(LineIs(n, colour::Cyan)) << n;
    }
    // The feed lines left out are 8, which turns amber with the APU valve, and 15 and 16, which
    // appear only with the cross-feed in state 3.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 17, 18}) {
        EXPECT_TRUE(LineIs(n, colour::Green)) << n;
    }
    EXPECT_TRUE(LineIs(8, colour::Amber)); // the APU valve is shut
    EXPECT_TRUE(LineDark(15));
    EXPECT_TRUE(LineDark(16));
}

// Changes several independent inputs at once so that one picture covers them: the unit, fuel on
// board at status 1, a framed tank, the open cross-feed, two amber transfer valves and one pump
// off.
TEST_F(FuelPage, FobNotAvailableInLbWithCrossFeedOpen)
{
    NormalFeed();
    SdA320FuelPageData& d = Data();
    d.unitsKg = 0;
    d.fuelOnBoard = {12480.0f, 1};
    d.crossFeedState = 3;
    d.tankQuantity[2] = {1580.0f, 2};
    d.transferState[0] = 3;
    d.transferState[1] = 0;
    d.pumpState[2] = 4;
    Show(kCode);
    ExpectPictureTwice("a320_fuel_fob_lb_cross_feed");
    EXPECT_TRUE(ShowsText(Page().GetUnitLabelPoint(), "LB", colour::Cyan, TextRecord::kSize160));
    EXPECT_FALSE(ShowsText(Page().GetFobLabelPoint(), "FOB", colour::White, kLeft213));
    const gdi::Rect fob = Page().GetFob().GetRect();
    // At status 1 the FOB label goes away, but the number stays, still in green, and amber frames
    // are added around it.
    EXPECT_TRUE(ShowsText({fob.left, fob.top}, "12480", colour::Green, kLeft213));
    for (int i = 0; i < 4; ++i) {
        // Averaging both coordinates gives the middle of a side whether it runs across or down, so
        // one expression serves all four.
        const DisplayLine& side = Page().GetFobInnerSide(i);
        EXPECT_GT(Count(colour::Amber, Around({(side.x1 + side.x2) / 2, (side.y1 + side.y2) / 2}, 0)), 0)
            << i;
    }
    EXPECT_TRUE(ShowsTank(2, 1580.0f, true));
    EXPECT_GT(Count(colour::Amber, Around({Page().GetTankPoint(2).x, Page().GetTankPoint(2).y - 1}, 40)), 0);
    EXPECT_TRUE(LineIs(15, colour::Green));
    EXPECT_TRUE(LineIs(16, colour::Green));
    EXPECT_TRUE(LineDark(11)); // pump 3 off
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(Count(colour::Amber, Page().GetTransferValve(side).GetRect()), 0) << side;
        const DisplayLine& stub = Page().GetTransferValve(side).GetDownStub();
        EXPECT_GT(Count(colour::Amber, Around({stub.x1, (stub.y1 + stub.y2) / 2}, 0)), 0) << side;
    }
}

// The fraction is dropped, not rounded: 6000.9 must show as 6000. The status never changes the
// colour of the digits; it only decides on the amber frame, which appears for 2 and for none of
// the other values tried.
TEST_F(FuelPage, TankQuantitiesAlwaysGreen)
{
    NormalFeed();
    for (int status : {0, 1, 2, 3, 4}) {
        Data().tankQuantity[2] = {6000.9f, status};
        Show(kCode);
        EXPECT_TRUE(ShowsTank(2, 6000.0f, status == 2)) << status;
        const gdi::Point p = Page().GetTankPoint(2);
        // The area reaches beyond the digits on each side to take in the frame. Comparing two
        // booleans makes the check work both ways: amber must be there for status 2 and missing
        // otherwise.
        EXPECT_EQ(Count(colour::Amber, {p.x - 40, p.y - 6, p.x + 40, p.y + 16}) > 0, status == 2) << status;
    }
}

TEST_F(FuelPage, ApuFeedLine)
{
    const struct
    {
        std::int32_t valve, pump;
        gdi::ColorRef colour;
    } cases[] = {{0, 1, colour::Green}, {0, 4, colour::Amber}, {1, 1, colour::Amber}, {1, 4, colour::Amber}};
    NormalFeed();
    for (const auto& c : cases) {
        Data().apuValvePosition = c.valve;
        Data().pumpState[6] = c.pump;
        Show(kCode);
        EXPECT_TRUE(LineIs(8, c.colour)) << c.valve << " " << c.pump;
    }
}

TEST_F(FuelPage, PumpOutletsByTheirPumps)
{
    NormalFeed();
    Data().pumpState[0] = 1;
    Data().pumpState[1] = 4;
    Data().pumpState[4] = 11;
    Data().pumpState[5] = 5;
    Show(kCode);
    EXPECT_TRUE(LineIs(9, colour::Green));
    EXPECT_TRUE(LineDark(10));
    EXPECT_TRUE(LineDark(13));
    EXPECT_TRUE(LineDark(14));
    // Each pump draws its own code: off is a short line, low pressure an amber box.
    EXPECT_GT(Count(colour::Amber, Page().GetPump(5).GetRect()), 0);
    EXPECT_GT(Count(colour::Green, Page().GetPump(2).GetRect()), 0);
}

TEST_F(FuelPage, CrossFeedStates)
{
    const struct
    {
        std::int32_t state;
        gdi::ColorRef valve;
        bool stubs;
    } cases[] = {{3, colour::Green, true},  {4, colour::Green, false},  {10, colour::Green, false},
                 {0, colour::Amber, false}, {11, colour::Amber, false}, {-5, colour::Amber, false}};
    NormalFeed();
    for (const auto& c : cases) {
        Data().crossFeedState = c.state;
        Show(kCode);
        EXPECT_GT(Count(c.valve, Page().GetValve(Fuel::CrossFeedValve).GetRect()), 0) << c.state;
        EXPECT_EQ(LineIs(15, colour::Green), c.stubs) << c.state;
        EXPECT_EQ(LineIs(16, colour::Green), c.stubs) << c.state;
        // The headers are drawn whatever the state.
        EXPECT_TRUE(LineIs(3, colour::Green)) << c.state;
        EXPECT_TRUE(LineIs(7, colour::Green)) << c.state;
    }
}

// States 1 and 2 give a green valve with the horizontal stub, and state 4 a green one with the
// downward stub. Every other value tried falls back to amber with the downward stub.
TEST_F(FuelPage, TransferValveStates)
{
    const struct
    {
        std::int32_t state;
        gdi::ColorRef colour;
        bool horizontal;
    } cases[] = {{1, colour::Green, true},  {2, colour::Green, true},  {4, colour::Green, false},
                 {3, colour::Amber, false}, {0, colour::Amber, false}, {5, colour::Amber, false},
                 {-1, colour::Amber, false}};
    NormalFeed();
    for (const auto& c : cases) {
        Data().transferState[1] = c.state;
        Show(kCode);
        // Valve 1 has its horizontal stub on the left; on valve 0 it would be the right one.
        A320FuelXfr& valve = Page().GetTransferValve(1);
        const DisplayLine& left = valve.GetLeftStub();
        const DisplayLine& down = valve.GetDownStub();
        // This check and the next use opposite conditions, so exactly one of the two stubs may
        // carry the valve's colour.
        EXPECT_EQ(Count(c.colour, Around({(left.x1 + left.x2) / 2, left.y1}, 0)) > 0, c.horizontal)
            << c.state;
        EXPECT_EQ(Count(c.colour, Around({down.x1, (down.y1 + down.y2) / 2}, 0)) > 0, !c.horizontal)
            << c.state;
    }
}

} // namespace
} // namespace a320test
