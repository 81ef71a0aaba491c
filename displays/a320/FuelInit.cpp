// The A320 FUEL page: placement of its items, lines, points and frames, once.
#include "displays/a320/Fuel.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

using SdPageSetup::Bottom;
using SdPageSetup::Left;
using SdPageSetup::Right;
using SdPageSetup::Top;

// Takes the position before the size, the reverse of SdPageSetup::Place, so the arguments change
// order in the call.
void Place(BaseDisplayItem& item, const DisplayInit& init, double x, double y, double width, double height)
{
    item.SetPlacement(SdPageSetup::Place(init, width, height, x, y));
}

// Straight from the first point: vertical through its x to the y, or horizontal at its y to the x.
void PlaceLine(SystemLine& line, const DisplayInit& init, gdi::Point from, int to, bool vertical)
{
    if (vertical)
        SdPageSetup::Vertical(line, init, from, to);
    else
        SdPageSetup::Horizontal(line, init, from, to);
}

// Short names for the last argument of PlaceLine, to keep the direction of each line readable in
// the lists of calls.
constexpr bool V = true;
constexpr bool H = false;

} // namespace

// Reads m_scale, which is 0 until Initialise sets it, so an earlier call gives 0. At a scale of
// 1.5, Units(55) is 82, cut from 82.5.
int Fuel::Units(int n) const
{
    return SdPageSetup::HeldInt(n * m_scale);
}

// Scales first and adds the page's origin afterwards. At a scale of 1.5 with left at 10, an x of
// 100 becomes 160.
gdi::Point Fuel::DesignPoint(int x, int y) const
{
    return {Units(x) + m_left, Units(y) + m_top};
}

// Runs the placement steps in a fixed order, since later ones read what earlier ones leave behind:
// the scale and origin come first, then the pumps and valves whose edges are kept as anchors, then
// the collectors, and then the lines that start from them.
void Fuel::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.a320FuelPage : nullptr;
    m_scale = init.scale;
    m_left = init.left;
    m_top = init.top;

    PlaceTitle(init);
    PlaceOutline(init);
    SetTankPoints(init);
    PlacePumps(init);
    for (SystemPump& pump : m_pumps) {
        pump.UseNormalPen();
    }
    // Kept as soon as the pumps are placed, because the collector, feed and branch lines start
    // from these points. Pump n has index n - 1.
    m_pump1Top = Top(m_pumps[0]);
    m_pump6Top = Top(m_pumps[5]);
    m_pump3Top = Top(m_pumps[2]);
    m_pump4Top = Top(m_pumps[3]);
    PlaceValves(init);
    m_lp1Bottom = Bottom(m_valves[LpValve1]);
    m_crossFeedLeft = Left(m_valves[CrossFeedValve]);
    m_crossFeedRight = Right(m_valves[CrossFeedValve]);
    m_apuBottom = Bottom(m_valves[ApuValve]);
    m_apuTop = Top(m_valves[ApuValve]);
    m_lp1Top = Top(m_valves[LpValve1]);
    // Needs just the pump anchors, and has to run before the two levels are read back below.
    PlaceCollectors(init);
    int x1, y1, x2, y2;
    m_lines[19].GetEnds(x1, y1, x2, y2);
    m_wingLevel = y2;
    m_lines[20].GetEnds(x1, y1, x2, y2);
    m_centreLevel = y2;
    PlaceFeedLines(init);
    PlaceBranchLines(init);
    SetLabelPoints(init);
    PlaceFob(init);
    PlaceTemperatures(init);
    PlaceFuelUsed(init);
    PlaceTransferValves(init);
}

void Fuel::PlaceTitle(const DisplayInit& init)
{
    Place(m_title, init, 45.0, 0.0, 100.0, 10.0);
}

void Fuel::PlaceOutline(const DisplayInit& init)
{
    Place(m_outline, init, 0.0, 0.0, 100.0, 100.0);
}

void Fuel::SetTankPoints(const DisplayInit&)
{
    // Design units, mirrored about x = 400: 100 pairs with 700 and 250 with 550. The outer two lie
    // 10 units higher than the rest.
    constexpr int kTank[kTankCount][2] = {{100, 555}, {250, 565}, {400, 565}, {550, 565}, {700, 555}};
    for (int i = 0; i < kTankCount; ++i) {
        m_tankPoints[i] = DesignPoint(kTank[i][0], kTank[i][1]);
    }
}

void Fuel::PlacePumps(const DisplayInit& init)
{
    // Left edges, mirrored about the page's middle. Pump 1 has its middle at 16.6 + 6.8 / 2 = 20,
    // and LP valve 1 has 16.5 + 7.0 / 2 = 20, so a straight vertical line joins them. Pump 6 and
    // LP valve 2 meet at 80 in the same way.
    constexpr double kX[kPumpCount] = {16.6, 26.6, 40.1, 53.1, 66.6, 76.6};
    constexpr double kY[kPumpCount] = {54.0, 54.0, 58.0, 58.0, 54.0, 54.0};
    for (int k = 0; k < kPumpCount; ++k) {
        Place(m_pumps[k], init, kX[k], kY[k], 6.8, 6.8);
    }
}

void Fuel::PlaceValves(const DisplayInit& init)
{
    Place(m_valves[LpValve1], init, 16.5, 23.0, 7.0, 7.0);
    Place(m_valves[LpValve2], init, 76.5, 23.0, 7.0, 7.0);
    Place(m_valves[CrossFeedValve], init, 46.5, 33.0, 7.0, 7.0);
    Place(m_valves[ApuValve], init, 31.5, 26.0, 7.0, 7.0);
}

void Fuel::PlaceCollectors(const DisplayInit& init)
{
    // y grows downwards, so the collectors lie 30 units above the pump tops. The centre pumps are
    // placed lower than the wing pumps, which gives them a level of their own.
    const int w = m_pump1Top.y - Units(30);
    const int c = m_pump3Top.y - Units(30);
    const int x2 = Top(m_pumps[1]).x;
    const int x5 = Top(m_pumps[4]).x;
    PlaceLine(m_lines[18], init, {m_pump1Top.x - Units(55), w}, x2 + Units(80), H);
    PlaceLine(m_lines[19], init, {m_pump6Top.x + Units(55), w}, x5 - Units(80), H);
    PlaceLine(m_lines[20], init, {m_pump3Top.x - Units(55), c}, m_pump4Top.x + Units(55), H);
}

void Fuel::PlaceFeedLines(const DisplayInit& init)
{
    const int w = m_wingLevel;
    const int c = m_centreLevel;
    PlaceLine(m_lines[0], init, {m_pump1Top.x, w}, m_lp1Bottom.y, V);
    PlaceLine(m_lines[1], init, {m_pump3Top.x, c}, m_crossFeedLeft.y, V);
    PlaceLine(m_lines[2], init, {m_pump3Top.x, m_crossFeedLeft.y}, m_pump1Top.x, H);
    PlaceLine(m_lines[3], init, m_apuBottom, m_crossFeedLeft.y, V);
    // Both LP valves share a row.
    PlaceLine(m_lines[4], init, {m_pump6Top.x, w}, m_lp1Bottom.y, V);
    PlaceLine(m_lines[5], init, {m_pump4Top.x, c}, m_crossFeedRight.y, V);
    PlaceLine(m_lines[6], init, {m_pump4Top.x, m_crossFeedRight.y}, m_pump6Top.x, H);
}

void Fuel::PlaceBranchLines(const DisplayInit& init)
{
    const int w = m_wingLevel;
    const int c = m_centreLevel;
    PlaceLine(m_lines[7], init, m_apuTop, m_apuTop.y - Units(20), V);
    PlaceLine(m_lines[8], init, {m_pump1Top.x, w}, m_pump1Top.y, V);
    PlaceLine(m_lines[9], init, Top(m_pumps[1]), w, V);
    PlaceLine(m_lines[10], init, m_pump3Top, c, V);
    PlaceLine(m_lines[11], init, m_pump4Top, c, V);
    PlaceLine(m_lines[12], init, Top(m_pumps[4]), w, V);
    PlaceLine(m_lines[13], init, {m_pump6Top.x, w}, m_pump6Top.y, V);
    PlaceLine(m_lines[14], init, {m_pump3Top.x, m_crossFeedLeft.y}, m_crossFeedLeft.x, H);
    PlaceLine(m_lines[15], init, {m_pump4Top.x, m_crossFeedRight.y}, m_crossFeedRight.x, H);
    PlaceLine(m_lines[16], init, {m_pump1Top.x, m_lp1Top.y}, m_lp1Top.y - Units(20), V);
    // Takes its y from LP valve 1, which works because both LP valves are placed at 23.0. Moving
    // one of them alone would detach this stub.
    PlaceLine(m_lines[17], init, {m_pump6Top.x, m_lp1Top.y}, m_lp1Top.y - Units(20), V);
}

void Fuel::SetLabelPoints(const DisplayInit&)
{
    m_fuelUsedLabelPoints[0] = DesignPoint(100, 80);
    m_fuelUsedLabelPoints[1] = DesignPoint(580, 80);
    for (int k = 0; k < 2; ++k) {
        // Follows the label point, so the engine number moves with its label, 120 units to the
        // right.
        m_engineNumberPoints[k] = {m_fuelUsedLabelPoints[k].x + Units(120), m_fuelUsedLabelPoints[k].y};
    }
    m_fobLabelPoint = DesignPoint(370, 100);
    m_tankLabelPoints[0] = DesignPoint(30, 350);
    m_tankLabelPoints[1] = DesignPoint(685, 350);
    m_tankLabelPoints[2] = DesignPoint(370, 350);
    m_unitLabelPoint = DesignPoint(500, 10);
    m_apuLabelPoint = DesignPoint(250, 155);
}

void Fuel::PlaceFob(const DisplayInit& init)
{
    Place(m_fob, init, 46.0, 20.0, 10.0, 2.0);
    const DisplaySdValue::Style style = {1, 0, 1, 1};
    m_fob.SetStyle(style);
    // The frame is built from the placed rectangle, so this must follow SetPlacement. The margin
    // is 20 units, but half that at the top: at a scale of 1, a rectangle of 460, 200, 560, 220
    // gives an outer frame of 440, 190, 580, 240.
    const gdi::Rect r = m_fob.GetRect();
    const int d = Units(20);
    const int l = r.left - d;
    const int t = r.top - d / 2;
    const int rr = r.right + d;
    const int b = r.bottom + d;
    m_fobOuter[0] = {l, t, l, b};
    m_fobOuter[1] = {l, t, rr, t};
    m_fobOuter[2] = {rr, t, rr, b};
    m_fobOuter[3] = {l, b, rr, b};
    // The inner frame lies 8 units in at the left, top and right but 5 at the bottom. The outer
    // frame above then gives 448, 198, 572, 235.
    const int in = m_fob.ScaleLength(8);
    const int up = m_fob.ScaleLength(5);
    const int il = l + in;
    const int it = t + in;
    const int ir = rr - in;
    const int ib = b - up;
    m_fobInner[0] = {il, it, il, ib};
    m_fobInner[1] = {il, it, ir, it};
    m_fobInner[2] = {ir, it, ir, ib};
    m_fobInner[3] = {il, ib, ir, ib};
}

void Fuel::PlaceTemperatures(const DisplayInit& init)
{
    constexpr double kX[4] = {8.0, 22.0, 66.0, 80.0};
    const DisplaySdValue::Style style = {1, 0, 0, 1};
    for (int k = 0; k < 4; ++k) {
        Place(m_temperatures[k], init, kX[k], 79.5, 10.0, 10.0);
        m_temperatures[k].SetStyle(style);
    }
    constexpr double kBoxX[2] = {20.0, 80.0};
    for (int k = 0; k < 2; ++k) {
        Place(m_celsiusBoxes[k], init, kBoxX[k], 79.5, 10.0, 10.0);
        m_celsiusBoxes[k].SetFontSize(160);
    }
}

void Fuel::PlaceFuelUsed(const DisplayInit& init)
{
    // The values are 60 apart, like the LP valves at 16.5 and 76.5, so each one stands above its
    // own engine's column.
    constexpr double kX[2] = {14.8, 74.8};
    const DisplaySdValue::Style style = {1, 0, 1, 1};
    for (int k = 0; k < 2; ++k) {
        Place(m_fuelUsed[k], init, kX[k], 15.0, 10.0, 10.0);
        m_fuelUsed[k].SetStyle(style);
    }
}

void Fuel::PlaceTransferValves(const DisplayInit& init)
{
    // At 20 and 79.5 % less a third of their width, at 67.5 % less their height less 1 %.
    constexpr double kWidth = 2.0;
    // Works out to about 19.33 and 78.83, and the height below to 67.5 - 2 - 1 = 64.5.
    constexpr double kX[2] = {20.0 - kWidth / 3.0, 79.5 - kWidth / 3.0};
    constexpr double kY = 67.5 - kWidth - 1.0;
    for (int k = 0; k < 2; ++k) {
        m_transferValves[k].SetLengthFactor(6);
        Place(m_transferValves[k], init, kX[k], kY, kWidth, kWidth);
        // The side index doubles as the direction, so the two valves get different ones, 0 and 1.
        m_transferValves[k].SetDirection(k);
    }
}
