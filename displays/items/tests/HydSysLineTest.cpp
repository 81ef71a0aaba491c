// One hydraulic column of the HYD page: its layout computed from the item
// rectangle, and what each flag of the system's record shows, checked at
// pixels computed here from that layout.
#include "ItemFixture.h"

#include "displays/items/HydSysLine.h"

#include <cmath>
#include <limits>

namespace {

namespace colour = DisplayColour;

using Status = HydSysLine::HydSystemStatus;

// 20 % × 60 % at (20 %, 10 %) at the trainer's scale: L 67, T 33, R 134,
// B 235, W 67, H 202, the supply line at x 100.
constexpr int kL = 67, kT = 33, kR = 134, kB = 235, kW = 67, kH = 202, kCx = 100;

// A percentage of the item's width or height, as the placements in the box
// compute it.
int OfW(double p)
{
    return static_cast<int>(p / 100.0 * kW);
}
int OfH(double p)
{
    return static_cast<int>(p / 100.0 * kH);
}

Status Normal()
{
    Status s{};
    s.pressurised = s.elecPumpRunning = s.elecPumpNormal = s.pumpOn = 1;
    s.valveOpen = s.airPressureNormal = s.lowerLineGreen = s.valveLineGreen = s.topLineGreen = 1;
    s.quantity = 50.0f;
    return s;
}

class HydSysLineTest : public ItemFixture
{
protected:
    void Place(HydSysLine& column) { column.SetPlacement(At(20.0, 60.0, 20.0, 10.0)); }
    static void ExpectRect(const gdi::Rect& r, int l, int t, int rr, int b, const char* what)
    {
        EXPECT_EQ(r.left, l) << what;
        EXPECT_EQ(r.top, t) << what;
        EXPECT_EQ(r.right, rr) << what;
        EXPECT_EQ(r.bottom, b) << what;
    }
    int CountIn(gdi::ColorRef c, const gdi::Rect& area) const { return FindIn(c, area).count; }
    int CountNotBlackIn(const gdi::Rect& a) const
    {
        return (a.right - a.left) * (a.bottom - a.top) - CountIn(colour::Black, a);
    }
};

TEST_F(HydSysLineTest, the_column_is_laid_out_from_the_item_rectangle)
{
    struct Case
    {
        bool a320, pumpLower;
        double pumpY, valveY;
    } const cases[] = {{false, false, 20.0, 40.0}, {true, false, 45.0, 60.0}, {true, true, 50.0, 60.0}};
    for (const Case& c : cases) {
        HydSysLine column;
        if (c.a320) {
            column.SetA320Layout(c.pumpLower);
        }
        Place(column);
        // Centred 40 % wide: from 30 % of the width.
        const int boxL = kL + OfW(30.0), boxR = boxL + OfW(40.0);
        const int pumpT = kT + OfH(c.pumpY), valveT = kT + OfH(c.valveY);
        ExpectRect(column.GetPumpBoxRect(), boxL, pumpT, boxR, pumpT + OfH(10.0), "pump box");
        ExpectRect(column.GetValveRect(), boxL, valveT, boxR, valveT + OfH(10.0), "valve");

        const int vb = valveT + OfH(10.0), d = 21; // 50 units at the trainer's scale
        int x1, y1, x2, y2;
        column.GetLineTop().GetEnds(x1, y1, x2, y2);
        EXPECT_EQ(x1, kCx);
        EXPECT_EQ(y1, kT);
        EXPECT_EQ(y2, pumpT);
        column.GetLineBoxToValve().GetEnds(x1, y1, x2, y2);
        EXPECT_EQ(y1, pumpT + OfH(10.0));
        EXPECT_EQ(y2, valveT);
        column.GetLineValveToBottom().GetEnds(x1, y1, x2, y2);
        EXPECT_EQ(y1, vb);
        EXPECT_EQ(y2, kB);
        column.GetLineStub().GetEnds(x1, y1, x2, y2);
        EXPECT_EQ(x2, kCx);
        EXPECT_EQ(y2, vb + d);
        column.GetLeftLower().GetEnds(x1, y1, x2, y2);
        EXPECT_EQ(x1, kCx);
        EXPECT_EQ(x2, kL);
        EXPECT_EQ(y2, vb + d);
        column.GetRightUpper().GetEnds(x1, y1, x2, y2);
        EXPECT_EQ(x2, kR);
        EXPECT_EQ(y2, kT);

        const int h55 = (kB - vb) * 55 / 100, w10 = kW * 10 / 100, w30 = kW * 30 / 100;
        ExpectRect(column.GetReservoirUpper(), kCx, kB - h55, kCx + w10, kB - h55 + w30, "upper");
        ExpectRect(column.GetReservoirLower(), kCx, kB - w30, kCx + w10, kB, "lower");
        EXPECT_EQ(column.GetQuantityX(), kCx - kW * 15 / 100);
        EXPECT_EQ(column.GetPointerDrop(), w30 * 40 / 100);
        EXPECT_EQ(column.GetSlashHalf().x, 3);
        EXPECT_EQ(column.GetElecText().x, kL - kW * 25 / 100);
        EXPECT_EQ(column.GetElecText().y, kT + kH * 8 / 100);
        EXPECT_EQ(column.GetRatText().x, kCx + kW * 30 / 100);
        EXPECT_EQ(column.GetLoAirText().y, kT + kH * 85 / 100);
        EXPECT_EQ(column.GetPressText().x, kCx + kW * 15 / 100);
        EXPECT_EQ(column.GetPressText().y, kT + kH * 90 / 100);
        const int symbolT = kT + OfH(8.0);
        ExpectRect(column.GetElecPumpRect(), kL + OfW(30.0), symbolT, kL + OfW(30.0) + OfW(14.0),
                   symbolT + OfH(5.0), "elec pump");
        ExpectRect(column.GetRatSymbolRect(), kL + OfW(50.0), symbolT, kL + OfW(50.0) + OfW(14.0),
                   symbolT + OfH(5.0), "rat");
    }
}

TEST_F(HydSysLineTest, the_quantity_gauge_stands_at_its_level_in_the_colour_of_its_status)
{
    // A330: the valve ends at 133, the upper reservoir frame starts at
    // 235 − 56 = 179; the level line runs from x 90 to the supply line.
    const int span = kB - 179, qx = 90;
    struct Case
    {
        float quantity;
        int status;
        bool lowerLineGreen;
        gdi::ColorRef colour;
    } const cases[] = {
        {0.0f, 0, true, colour::Green},
        {100.0f, 0, false, colour::Amber},
        {50.0f, 3, true, colour::Red},
        {50.0f, 1, true, colour::Amber},
        {50.0f, 2, true, colour::Amber},
        {50.0f, 4, true, colour::Amber},
        // Statuses outside 0 to 4 are amber too.
        {50.0f, 5, true, colour::Amber},
        {50.0f, -1, true, colour::Amber},
        {25.0f, 99, true, colour::Amber},
        {120.0f, 0, true, colour::Green},
    };
    for (const Case& c : cases) {
        Clear();
        HydSysLine column;
        Place(column);
        Status s = Normal();
        s.quantity = c.quantity;
        s.quantityStatus = c.status;
        s.lowerLineGreen = c.lowerLineGreen;
        column.Draw(s);
        // 0 % two pixels above the bottom, 100 % two above the upper frame.
        const int y = kB - static_cast<int>(c.quantity / 100.0 * span) - 2;
        EXPECT_EQ(Pixel(qx + 3, y), c.colour) << c.quantity << " " << c.status;
        EXPECT_EQ(Pixel(qx, y + 2), c.colour) << c.status;
        EXPECT_EQ(Pixel(qx + 3, kB), c.colour) << c.status;
        EXPECT_NE(Pixel(qx + 3, y - 3), c.colour) << c.status;
    }
    EXPECT_EQ(kB - 0 - 2, 233);
    EXPECT_EQ(kB - span - 2, 179 - 2);

    // Quantities that are no numbers or far off draw without harm.
    for (float q :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1.0e30f}) {
        HydSysLine column;
        Place(column);
        Status s = Normal();
        s.quantity = q;
        column.Draw(s);
    }
}

TEST_F(HydSysLineTest, the_pump_box_shows_lo_running_or_off)
{
    // Pump box (87, 73)–(113, 93), its centre line at y 83.
    const gdi::Rect inside{88, 74, 113, 93};
    struct Case
    {
        std::uint8_t pumpOn, lowPressure, pressurised;
        gdi::ColorRef frame;
        bool vertical, horizontal;
    } const cases[] = {
        {1, 1, 1, colour::Amber, false, false}, // "LO" whatever the system colour
        {1, 0, 1, colour::Green, true, false},  {1, 0, 0, colour::Amber, true, false},
        {0, 0, 1, colour::Amber, false, true},  {0, 1, 1, colour::Amber, false, true},
    };
    for (const Case& c : cases) {
        Clear();
        HydSysLine column;
        Place(column);
        Status s = Normal();
        s.pumpOn = c.pumpOn;
        s.pumpLowPressure = c.lowPressure;
        s.pressurised = c.pressurised;
        column.Draw(s);
        EXPECT_EQ(Pixel(87, 83), c.frame) << int(c.pumpOn) << int(c.lowPressure);
        EXPECT_EQ(Pixel(100, 76) == c.frame, c.vertical) << int(c.pumpOn) << int(c.lowPressure);
        EXPECT_EQ(Pixel(92, 83) == colour::Amber, c.horizontal) << int(c.pumpOn) << int(c.lowPressure);
        if (c.pumpOn && c.lowPressure) {
            EXPECT_EQ(CountIn(colour::Green, inside), 0);
            EXPECT_GT(CountIn(colour::Amber, inside), 0);
        }
    }
}

TEST_F(HydSysLineTest, the_valve_lines_and_connections_take_their_colours)
{
    HydSysLine column;
    column.ShowLeftConnections();
    column.ShowRightConnections();
    Place(column);
    Status s = Normal();
    s.pressurised = 0; // amber connections
    s.topLineGreen = 0;
    s.valveLineGreen = 1;
    s.lowerLineGreen = 0;
    s.valveOpen = 0;
    column.Draw(s);
    EXPECT_EQ(Pixel(kCx, 50), colour::Amber);  // top line
    EXPECT_EQ(Pixel(kCx, 100), colour::Green); // pump box to valve
    EXPECT_EQ(Pixel(kCx, 165), colour::Amber); // valve to bottom
    // Closed valve: amber bar across the circle (87, 113)–(113, 133).
    EXPECT_EQ(Pixel(92, 123), colour::Amber);
    EXPECT_EQ(Pixel(kCx, 116), colour::Black);
    // Lower connections at y 133 + 21, upper at the top; slashes of half-size
    // 3 rising to the right at the far ends (a line leaves out its last pixel).
    EXPECT_EQ(Pixel(80, 154), colour::Amber);
    EXPECT_EQ(Pixel(120, 154), colour::Amber);
    for (gdi::Point end :
         {gdi::Point{kL, 154}, gdi::Point{kL, kT}, gdi::Point{kR, 154}, gdi::Point{kR, kT}}) {
        EXPECT_EQ(Pixel(end.x - 3, end.y + 3), colour::Amber) << end.x << "," << end.y;
        EXPECT_EQ(Pixel(end.x + 2, end.y - 2), colour::Amber) << end.x << "," << end.y;
    }

    Clear();
    s.valveOpen = 1;
    column.Draw(s);
    EXPECT_EQ(Pixel(kCx, 116), colour::Green);
    EXPECT_EQ(Pixel(92, 123), colour::Black);
}

TEST_F(HydSysLineTest, the_electric_pump_and_the_rat_show_their_state)
{
    // Electric pump triangle (87, 49)–(96, 59), apex right; inside at (90, 54).
    struct Case
    {
        std::uint8_t running, normal;
        gdi::ColorRef symbol, text;
        bool filled;
    } const cases[] = {{1, 1, colour::Green, colour::White, true},
                       {0, 1, colour::White, colour::White, false},
                       {1, 0, colour::Amber, colour::Amber, true},
                       {0, 0, colour::Amber, colour::Amber, false}};
    for (const Case& c : cases) {
        Clear();
        HydSysLine column;
        column.ShowElecPump();
        Place(column);
        Status s = Normal();
        s.elecPumpRunning = c.running;
        s.elecPumpNormal = c.normal;
        column.Draw(s);
        EXPECT_EQ(Pixel(87, 54), c.symbol) << int(c.running) << int(c.normal);
        EXPECT_EQ(Pixel(90, 54) == c.symbol, c.filled) << int(c.running) << int(c.normal);
        // "ELEC" from (51, 49), left of the pump box.
        TextRecord text{51, 49, "ELEC", colour::Black, c.text, TextRecord::kSize160, 0};
        expectedSurface.DrawTextRecord(text);
        EXPECT_EQ(DifferencesIn({30, 40, 86, 70}), 0) << int(c.running) << int(c.normal);
        EXPECT_GT(CountIn(c.text, {30, 40, 86, 70}), 0);
    }

    Clear();
    HydSysLine column;
    column.ShowRat();
    Place(column);
    column.Draw(Normal());
    // Outline apex left in (100, 49)–(109, 59): its base on the right edge.
    EXPECT_EQ(Pixel(109, 54), colour::White);
    EXPECT_EQ(Pixel(105, 54), colour::Black);
    TextRecord text{120, 49, "RAT", colour::Black, colour::White, TextRecord::kSize160, 0};
    expectedSurface.DrawTextRecord(text);
    EXPECT_EQ(DifferencesIn({115, 40, 160, 70}), 0);
}

TEST_F(HydSysLineTest, reservoir_warnings_and_the_stub_only_column)
{
    // Texts from x 110 at y 204 ("LO AIR") and 214 ("PRESS", "OVHT").
    const gdi::Rect texts{108, 200, 200, kB};
    struct Case
    {
        std::uint8_t airNormal, overheat;
        const char* lower; // at the press line
        bool loAir;
    } const cases[] = {
        {0, 0, "PRESS", true}, {0, 1, "PRESS", true}, {1, 1, "OVHT", false}, {1, 0, nullptr, false}};
    for (const Case& c : cases) {
        Clear();
        HydSysLine column;
        Place(column);
        Status s = Normal();
        s.airPressureNormal = c.airNormal;
        s.overheat = c.overheat;
        column.Draw(s);
        if (c.loAir) {
            TextRecord t{110, 204, "LO AIR", colour::Black, colour::Amber, TextRecord::kSize160, 0};
            expectedSurface.DrawTextRecord(t);
        }
        if (c.lower != nullptr) {
            TextRecord t{110, 214, c.lower, colour::Black, colour::Amber, TextRecord::kSize160, 0};
            expectedSurface.DrawTextRecord(t);
        }
        EXPECT_EQ(DifferencesIn(texts), 0) << int(c.airNormal) << int(c.overheat);
        EXPECT_EQ(CountIn(colour::Amber, texts) > 0, c.lower != nullptr);
    }

    Clear();
    HydSysLine column;
    column.ShowStubOnly();
    Place(column);
    Status s = Normal();
    s.airPressureNormal = 0;
    s.pressurised = 0;
    column.Draw(s);
    // The amber stub from the valve's bottom (133) 21 pixels down, nothing below.
    EXPECT_EQ(Pixel(kCx, 150), colour::Amber);
    EXPECT_EQ(CountNotBlackIn({0, 157, kSize, kSize}), 0);
}

TEST_F(HydSysLineTest, the_a320_column_without_valve_draws_a_line_in_its_place)
{
    for (bool withValve : {true, false}) {
        Clear();
        HydSysLine column;
        column.SetA320Layout(false);
        Place(column);
        Status s = Normal();
        s.pressurised = 0;
        column.DrawA320(s, withValve);
        // Valve (87, 154)–(113, 174): its circle's left edge at (87, 164).
        EXPECT_EQ(Pixel(87, 164) == colour::Green, withValve);
        EXPECT_EQ(Pixel(kCx, 164), withValve ? colour::Green : colour::Amber);
    }
}

} // namespace
