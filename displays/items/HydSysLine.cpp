/*
 * Lays out a hydraulic column from percentages of its own rectangle and paints it from one status
 * record. OnPlaced positions the symbols first and then reads their edge centres to join them with
 * lines, so the lines follow when a symbol moves. It places the optional parts too, whether or not
 * they are wanted; the flags behind the Show methods are read only when drawing. Both public draw
 * calls end in DrawColumn, which picks the colours and hands the pump box, connections and
 * reservoir to helpers.
 */
#include "displays/items/HydSysLine.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1154 HydSysLine.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1154 HydSysLine.h $Revision: 1.1 $";

gdi::ColorRef GreenIf(bool set)
{
    return set ? DisplayColour::Green : DisplayColour::Amber;
}

// A pixel length of a recorded value, truncated; a value that is not a
// number is 0 and one far off the display is held a million pixels away.
int PixelsOf(double v)
{
    if (!std::isfinite(v)) {
        return 0;
    }
    // Converting a double outside the range of int is undefined, so the limits have to be applied
    // before the cast. Infinity never gets this far; it has already become 0 above.
    return static_cast<int>(std::trunc(std::fmax(-1.0e6, std::fmin(v, 1.0e6))));
}

} // namespace

HydSysLine::HydSysLine() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

// OnPlaced alone reads these two flags, so a call after placement has no effect until the item is
// placed again.
void HydSysLine::SetA320Layout(bool pumpLower)
{
    m_a320Layout = true;
    m_pumpLower = pumpLower;
}

// The four numbers are percentages of m_box, which OnPlaced therefore has to set before the first
// call.
void HydSysLine::PlaceInBox(BaseDisplayItem& item, bool centred, double width, double height, double x,
                            double y)
{
    item.SetPlacementInRect(PlacementInRect(m_box, width, height, x, y, m_scale, m_surface, centred));
}

void HydSysLine::VerticalLine(SystemLine& line, int x, int y1, int y2)
{
    line.SetGeometry({m_scale, x, y1, x, y2, true, m_surface});
}

void HydSysLine::HorizontalLine(SystemLine& line, int x1, int x2, int y)
{
    line.SetGeometry({m_scale, x1, y, x2, y, false, m_surface});
}

void HydSysLine::OnPlaced()
{
    m_box = ComputeRect();
    const int l = m_box.left, t = m_box.top, r = m_box.right, b = m_box.bottom;
    const int w = r - l, h = b - t;
    const int cx = l + w / 2;

    // Percent down from the top. In a column 200 pixels high the standard layout puts the pump box
    // at 40 to 60 and the valve at 80 to 100, so the three main lines run from 0 to 40, 60 to 80
    // and 100 to 200.
    const double pumpY = !m_a320Layout ? 20.0 : m_pumpLower ? 50.0 : 45.0;
    PlaceInBox(m_pumpBox, true, 40.0, 10.0, 0.0, pumpY);
    m_centreX = cx;
    m_quantityX = cx - w * 15 / 100;

    gdi::Point boxTop, boxBottom;
    m_pumpBox.GetTopCentre(boxTop);
    m_pumpBox.GetBottomCentre(boxBottom);
    VerticalLine(m_lineTop, cx, t, boxTop.y);

    PlaceInBox(m_valve, true, 40.0, 10.0, 0.0, m_a320Layout ? 60.0 : 40.0);
    gdi::Point vt, vb;
    m_valve.GetTopCentre(vt);
    m_valve.GetBottomCentre(vb);
    // Bridges exactly the height of the valve, so that a column drawn without the valve shows no
    // gap.
    m_lineThroughValve.SetGeometry({m_scale, vt.x, vt.y, vb.x, vb.y, true, m_surface});
    VerticalLine(m_lineBoxToValve, cx, boxBottom.y, vt.y);
    VerticalLine(m_lineValveToBottom, cx, vb.y, b);

    const int d = ScaleLength(50);
    m_boxInset = ScaleLength(5);
    VerticalLine(m_lineStub, cx, vb.y, vb.y + d);
    // The centre goes in first and the box edge second, because DrawConnection puts its slash at
    // the second end. The lower pair leaves the column at the depth where the stub ends.
    HorizontalLine(m_leftLower, cx, l, vb.y + d);
    HorizontalLine(m_leftUpper, cx, l, t);
    HorizontalLine(m_rightLower, cx, r, vb.y + d);
    HorizontalLine(m_rightUpper, cx, r, t);

    const int w10 = w * 10 / 100, w30 = w * 30 / 100, h55 = (b - vb.y) * 55 / 100;
    // For a box 100 wide and 200 high with the valve ending at 100, h55 is 55 and w30 is 30: the
    // upper rectangle spans 145 to 175 and the lower one 170 to 200. The top of the upper
    // rectangle is also the full mark of the gauge.
    m_reservoirUpper = {cx, b - h55, cx + w10, b - h55 + w30};
    m_reservoirLower = {cx, b - w30, cx + w10, b};
    m_pointerDrop = w30 * 40 / 100;
    m_slashHalf = {w * 5 / 100, w * 5 / 100};

    m_elecText = {l - w * 25 / 100, t + h * 8 / 100};
    m_ratText = {cx + w * 30 / 100, t + h * 8 / 100};
    PlaceInBox(m_elecPump, false, 14.0, 5.0, 30.0, 8.0);
    m_elecPump.SetDirection(SystemTriangle::kOutlineRight);
    PlaceInBox(m_ratSymbol, false, 14.0, 5.0, 50.0, 8.0);
    m_ratSymbol.SetDirection(SystemTriangle::kOutlineLeft);
    m_loAirText = {cx + w * 15 / 100, t + h * 85 / 100};
    m_pressText = {cx + w * 15 / 100, t + h * 90 / 100};
}

// Status 0 is not green by itself: it takes the colour of the line below the valve, so a normal
// quantity turns amber along with that line.
gdi::ColorRef HydSysLine::QuantityColour(int status, bool lowerLineGreen)
{
    switch (status) {
    case 0:
        return GreenIf(lowerLineGreen);
    case 3:
        return DisplayColour::Red;
    default:
        return DisplayColour::Amber;
    }
}

// Uses m_surface unchecked, as the other drawing helpers do; DrawColumn has tested it before
// calling them.
void HydSysLine::DrawText(gdi::Point at, const char* text, gdi::ColorRef colour)
{
    m_surface->DrawTextRecord(TextOnBlack(at, text, colour, TextRecord::kSize160));
}

// Low pressure counts only while the pump is on and then replaces the flow line with "LO". A
// running pump shows a vertical line along the column, a stopped one a horizontal bar across it,
// kept m_boxInset short of the frame on both sides.
void HydSysLine::DrawPumpBox(const HydSystemStatus& s, gdi::ColorRef sys)
{
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    if (s.pumpOn != 0 && s.pumpLowPressure != 0) {
        m_pumpBox.DrawCentredText("LO", DisplayColour::Amber);
    } else if (s.pumpOn != 0) {
        m_pumpBox.DrawFrame(sys);
        gdi::Point top, bottom;
        m_pumpBox.GetTopCentre(top);
        m_pumpBox.GetBottomCentre(bottom);
        m_surface->DrawLine({top.x, top.y, bottom.x, bottom.y}, pen, sys);
    } else {
        m_pumpBox.DrawFrame(DisplayColour::Amber);
        gdi::Point left, right;
        m_pumpBox.GetLeftCentre(left);
        m_pumpBox.GetRightCentre(right);
        m_surface->DrawLine({left.x + m_boxInset, left.y, right.x - m_boxInset, left.y}, pen,
                            DisplayColour::Amber);
    }
}

void HydSysLine::DrawConnection(SystemLine& line, gdi::ColorRef sys)
{
    line.Draw(sys);
    int x1, y1, x2, y2;
    line.GetEnds(x1, y1, x2, y2);
    // The far end is the second one; the slash rises to the right.
    const int x = x2, y = y2;
    m_surface->DrawLine({x - m_slashHalf.x, y + m_slashHalf.y, x + m_slashHalf.x, y - m_slashHalf.y},
                        static_cast<unsigned>(m_lineWidth), sys);
}

void HydSysLine::DrawReservoir(const HydSystemStatus& s)
{
    const unsigned pen = static_cast<unsigned>(m_lineWidth);
    const int cx = m_centreX, b = m_box.bottom, qx = m_quantityX;
    m_lineValveToBottom.Draw(GreenIf(s.lowerLineGreen != 0));
    m_surface->DrawRect(m_reservoirUpper, pen, DisplayColour::Green);
    m_surface->DrawRect(m_reservoirLower, pen, DisplayColour::Amber);

    const int span = b - m_reservoirUpper.top;
    // With a span of 55 pixels and the bottom at 200, a quantity of 50 gives 27 pixels and y =
    // 171. The extra 2 pixels keep the top and bottom edges of the gauge apart at quantity 0.
    const int y = b - PixelsOf(s.quantity / 100.0 * span) - 2;
    const gdi::ColorRef colour = QuantityColour(s.quantityStatus, s.lowerLineGreen != 0);
    m_surface->DrawLine({qx, y, qx, b}, pen, colour);
    m_surface->DrawLine({qx, y, cx, y}, pen, colour);
    m_surface->DrawLine({qx, b, cx, b}, pen, colour);
    // The slanted pointer starts m_pointerDrop above the level on the gauge side and comes down to
    // the level at the column centre.
    m_surface->DrawLine({qx, y - m_pointerDrop, cx, y}, pen, colour);

    // "OVHT" uses the same position as "PRESS", so only one of them can be shown, and low air
    // pressure wins.
    if (s.airPressureNormal == 0) {
        DrawText(m_loAirText, "LO AIR", DisplayColour::Amber);
        DrawText(m_pressText, "PRESS", DisplayColour::Amber);
    } else if (s.overheat != 0) {
        DrawText(m_pressText, "OVHT", DisplayColour::Amber);
    }
}

void HydSysLine::DrawColumn(const HydSystemStatus& s, bool withValve)
{
    if (m_surface == nullptr) {
        return;
    }
    const gdi::ColorRef sys = GreenIf(s.pressurised != 0);
    m_lineTop.Draw(GreenIf(s.topLineGreen != 0));
    DrawPumpBox(s, sys);
    m_lineBoxToValve.Draw(GreenIf(s.valveLineGreen != 0));
    if (withValve) {
        m_valve.ShowPosition(s.valveOpen != 0 ? DisplayValve::kVerticalGreen
                                              : DisplayValve::kHorizontalAmber);
    } else {
        m_lineThroughValve.Draw(sys);
    }
    if (m_leftConnections) {
        DrawConnection(m_leftLower, sys);
        DrawConnection(m_leftUpper, sys);
    }
    if (m_rightConnections) {
        DrawConnection(m_rightLower, sys);
        DrawConnection(m_rightUpper, sys);
    }
    if (m_hasRat) {
        DrawText(m_ratText, "RAT", DisplayColour::White);
        m_ratSymbol.Draw(DisplayColour::White);
    }
    if (m_hasElecPump) {
        const bool normal = s.elecPumpNormal != 0, running = s.elecPumpRunning != 0;
        DrawText(m_elecText, "ELEC", normal ? DisplayColour::White : DisplayColour::Amber);
        // Set again on every draw because the running flag can change between frames. Fill and
        // colour are chosen separately: a pump that is running but not normal is a filled amber
        // triangle.
        m_elecPump.SetDirection(running ? SystemTriangle::kFilledRight : SystemTriangle::kOutlineRight);
        m_elecPump.Draw(!normal   ? DisplayColour::Amber
                        : running ? DisplayColour::Green
                                  : DisplayColour::White);
    }
    // The stub stands in for the whole lower part, so quantity, its status, air pressure and
    // overheat are not shown for such a column.
    if (m_noReservoir) {
        m_lineStub.Draw(sys);
    } else {
        DrawReservoir(s);
    }
}

void HydSysLine::Draw(const HydSystemStatus& s)
{
    DrawColumn(s, true);
}

void HydSysLine::DrawA320(const HydSystemStatus& s, bool withValve)
{
    DrawColumn(s, withValve);
}
