// The FUEL page: placement of its items, lines and points, once.
#include "displays/ecam/DisplayFuel.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

#include <cmath>

namespace {

using SdPageSetup::Bottom;
using SdPageSetup::Horizontal;
using SdPageSetup::Left;
using SdPageSetup::Right;
using SdPageSetup::Top;
using SdPageSetup::Vertical;

} // namespace

// Scales first, cuts the fraction towards zero, then adds the page origin. With scale 0.5 and left
// 10, x = 235 becomes 117.5, then 117, then 127. Cutting before the addition keeps the rounding
// independent of where the page sits.
gdi::Point DisplayFuel::DesignPoint(const DisplayInit& init, int x, int y) const
{
    return {static_cast<int>(std::trunc(x * init.scale)) + init.left,
            static_cast<int>(std::trunc(y * init.scale)) + init.top};
}

// Must run before Update can draw anything. The order of the steps counts, because several measure
// items placed earlier: the feed lines use the centre arrows, pumps and valves, the trim lines use
// the trim valve, the last temperature uses the trim box, and the jettison lines use the centre
// trim arrow.
void DisplayFuel::Initialise(const DisplayInit& init)
{
    m_surface = init.surface;
    m_record = init.record;
    // Points into the shared record instead of copying it, so the record must outlive this page's
    // draws. With a null record it stays null and Update returns without drawing.
    m_data = m_record != nullptr ? &m_record->displayOutputs.sd.fuelPage : nullptr;

    PlaceTitle(init);
    PlaceOutline(init);
    PlaceCentreArrows(init);
    PlacePumps(init);
    PlaceValves(init);
    PlaceFeedLines(init);
    PlaceFuelUsed(init);
    PlaceTrim(init);
    PlaceFob(init);
    SetPumpMap();
    PlaceOuterArrows(init);
    PlaceApu(init);
    PlaceTemperatures(init);
    PlaceJettison(init);

    // Slot i shows tankQuantity[i]. Slots 2 and 5 lie higher than the rest, at y 340, and are the
    // ones DrawTankQuantities draws in the smaller size.
    constexpr int kTankPoints[kTankCount][2] = {{100, 400}, {240, 400}, {260, 340}, {700, 400},
                                                {560, 400}, {540, 340}, {400, 400}, {400, 650}};
    for (int i = 0; i < kTankCount; ++i) {
        m_tankPoints[i] = DesignPoint(init, kTankPoints[i][0], kTankPoints[i][1]);
    }
    m_engineNumberPoints[0] = DesignPoint(init, 250, 7);
    m_engineNumberPoints[1] = DesignPoint(init, 550, 7);
    m_fuelUsedLabelPoints[0] = DesignPoint(init, 400, 20);
    m_fuelUsedLabelPoints[1] = DesignPoint(init, 400, 60);
}

void DisplayFuel::PlaceTitle(const DisplayInit& init)
{
    m_title.SetPlacement(SdPageSetup::Place(init, 100.0, 10.0, 2.0, 0.0));
}

void DisplayFuel::PlaceOutline(const DisplayInit& init)
{
    m_outline.SetPlacement(SdPageSetup::Place(init, 100.0, 100.0, 0.0, 0.0));
}

void DisplayFuel::PlaceCentreArrows(const DisplayInit& init)
{
    m_arrows[CentreLeft].SetPlacement(SdPageSetup::Place(init, 2.5, 2.5, 39.0, 47.3));
    m_arrows[CentreLeft].SetDirection(SystemTriangle::kOutlineLeft);
    m_arrows[CentreRight].SetPlacement(SdPageSetup::Place(init, 2.5, 2.5, 59.0, 47.3));
    m_arrows[CentreRight].SetDirection(SystemTriangle::kOutlineRight);
}

void DisplayFuel::PlacePumps(const DisplayInit& init)
{
    // The order of this table is what the feed-line code depends on: indices 0 to 2 are the left
    // group from the outside inwards, 3 to 5 the right group in the same way, and 6 and 7 the
    // centre pair.
    constexpr double kPumpPlaces[kPumpCount][2] = {{22, 39}, {29, 36}, {34, 36}, {74, 39},
                                                   {67, 36}, {62, 36}, {44, 41}, {52, 41}};
    for (int i = 0; i < kPumpCount; ++i) {
        m_pumps[i]->SetPlacement(SdPageSetup::Place(init, 4.0, 4.0, kPumpPlaces[i][0], kPumpPlaces[i][1]));
    }
}

void DisplayFuel::PlaceValves(const DisplayInit& init)
{
    m_valves[LpValve1].symbol->SetPlacement(SdPageSetup::Place(init, 5.0, 5.0, 28.5, 10.0));
    m_valves[LpValve2].symbol->SetPlacement(SdPageSetup::Place(init, 5.0, 5.0, 66.5, 10.0));
    m_valves[CrossFeedValve].symbol->SetPlacement(SdPageSetup::Place(init, 5.0, 5.0, 47.5, 20.0));
    m_valves[TrimValve].symbol->SetPlacement(SdPageSetup::Place(init, 5.0, 5.0, 47.5, 72.0));
}

void DisplayFuel::PlaceFeedLines(const DisplayInit& init)
{
    SystemPump& p1 = *m_pumps[0];
    SystemPump& p2 = *m_pumps[1];
    SystemPump& p3 = *m_pumps[2];
    SystemPump& p4 = *m_pumps[3];
    SystemPump& p5 = *m_pumps[4];
    SystemPump& p6 = *m_pumps[5];
    DisplayValve& lp1 = *m_valves[LpValve1].symbol;
    DisplayValve& lp2 = *m_valves[LpValve2].symbol;
    DisplayValve& crossFeed = *m_valves[CrossFeedValve].symbol;
    // Common height at which the lines of the six side pumps meet, measured up from the top of
    // pump 3. Each side uses the same value, so the horizontal links below join the risers
    // exactly.
    const int f = Top(p3).y - m_title.ScaleLength(70);

    Vertical(m_lines[0], init, Top(p1), f);
    Vertical(m_lines[1], init, Top(p4), f);
    Vertical(m_lines[2], init, Top(p2), f);
    Vertical(m_lines[3], init, Top(p5), f);
    Vertical(m_lines[4], init, Top(p3), f);
    Vertical(m_lines[5], init, Top(p6), f);
    // The centre pumps have no link to the side groups; each gets a short stub running down from
    // its bottom edge.
    const gdi::Point p7 = Bottom(*m_pumps[6]);
    Vertical(m_lines[6], init, p7, p7.y + m_title.ScaleLength(30));
    const gdi::Point p8 = Bottom(*m_pumps[7]);
    Vertical(m_lines[7], init, p8, p8.y + m_title.ScaleLength(30));
    // The shared column of each side stands above its middle pump, pump 2 or pump 5. It carries
    // the flow of all three pumps of that side from the junction height to the LP valve.
    Vertical(m_lines[8], init, {Top(p2).x, f}, Bottom(lp1).y);
    Vertical(m_lines[9], init, {Top(p5).x, f}, Bottom(lp2).y);
    const gdi::Point crossLeft = Left(crossFeed);
    Horizontal(m_lines[10], init, {Top(p2).x, crossLeft.y}, crossLeft.x);
    Horizontal(m_lines[11], init, Right(crossFeed), Top(p5).x);
    // Links at the junction height from the outer and inner pumps to the column of the middle one.
    // DrawFeedLines colours each link together with the riser of its own pump.
    Horizontal(m_lines[12], init, {Top(p1).x, f}, Top(p2).x);
    Horizontal(m_lines[13], init, {Top(p4).x, f}, Top(p5).x);
    Horizontal(m_lines[14], init, {Top(p2).x, f}, Top(p3).x);
    Horizontal(m_lines[15], init, {Top(p6).x, f}, Top(p5).x);

    const gdi::Point lp1Bottom = Bottom(lp1);
    const gdi::Point lp2Bottom = Bottom(lp2);
    // These cover only the upper part of each column, from the cross-feed height to the LP valve.
    // They show fuel arriving through the cross-feed when that side has no pump line of its own.
    Vertical(m_secondLines[0], init, {lp1Bottom.x, crossLeft.y}, lp1Bottom.y);
    Vertical(m_secondLines[1], init, {lp2Bottom.x, crossLeft.y}, lp2Bottom.y);
    int x1, y1, x2, y2;
    // The link between the centre arrows takes its height from the lower end of the pump 8 stub,
    // so that stub has to be placed before this point.
    m_lines[7].GetEnds(x1, y1, x2, y2);
    Horizontal(m_secondLines[2], init, {Right(m_arrows[CentreLeft]).x, y2}, Left(m_arrows[CentreRight]).x);
}

void DisplayFuel::PlaceFuelUsed(const DisplayInit& init)
{
    const DisplaySdValue::Style style = {1, 0, 1, 1};
    m_fuelUsed[0].SetPlacement(SdPageSetup::Place(init, 10.0, 10.0, 26.0, 5.0));
    m_fuelUsed[1].SetPlacement(SdPageSetup::Place(init, 10.0, 10.0, 64.0, 5.0));
    m_fuelUsed[2].SetPlacement(SdPageSetup::Place(init, 10.0, 10.0, 45.0, 13.0));
    for (DisplaySdValue& value : m_fuelUsed) {
        value.SetStyle(style);
    }
}

void DisplayFuel::PlaceTrim(const DisplayInit& init)
{
    const gdi::Point galleyFrom = DesignPoint(init, 200, 550);
    const int gallery = galleyFrom.y;
    Horizontal(m_trimGallery, init, galleyFrom, DesignPoint(init, 600, 550).x);

    m_trimBox.SetPlacement(SdPageSetup::Place(init, 12.0, 6.0, 44.0, 80.0));
    SystemBoxLayout none;
    none.fontSize = 0;
    m_trimBox.Setup(none);
    // Runs between the trim box and the underside of the trim valve, so both must already be
    // placed.
    Vertical(m_lines[16], init, Top(m_trimBox), Bottom(*m_valves[TrimValve].symbol).y);

    m_trimArrowColumns[0] = 32.0;
    m_trimArrowColumns[1] = 66.0;
    for (int side = 0; side < 2; ++side) {
        SystemTriangle& upper = m_arrows[side == 0 ? TrimUpperLeft : TrimUpperRight];
        SystemTriangle& lower = m_arrows[side == 0 ? TrimLowerLeft : TrimLowerRight];
        // The upper arrows sit at 56 and the lower ones at 66, in the same two columns. The
        // jettison arrows later take 61 in these columns, between the two.
        upper.SetPlacement(SdPageSetup::Place(init, 2.5, 2.5, m_trimArrowColumns[side], 61.0 - 5.0));
        upper.SetDirection(SystemTriangle::kOutlineUp);
        lower.SetPlacement(SdPageSetup::Place(init, 2.5, 2.5, m_trimArrowColumns[side], 71.0 - 5.0));
        lower.SetDirection(SystemTriangle::kOutlineDown);
    }
    // The rectangles are taken once, after placement, and DrawTrim blanks them before it draws an
    // arrow. If an arrow is moved later, its rectangle must be computed again or the wrong area is
    // cleared.
    m_trimArrowBoxes[0] = m_arrows[TrimUpperLeft].ComputeRect();
    m_trimArrowBoxes[1] = m_arrows[TrimUpperRight].ComputeRect();
    m_trimArrowBoxes[2] = m_arrows[TrimLowerLeft].ComputeRect();
    m_trimArrowBoxes[3] = m_arrows[TrimLowerRight].ComputeRect();
    m_arrows[TrimCentre].SetPlacement(SdPageSetup::Place(init, 2.5, 2.5, 48.75, 56.0));
    m_arrows[TrimCentre].SetDirection(SystemTriangle::kOutlineDown);

    // All four lines end at the gallery height. The two side lines start at the top of the upper
    // arrows and so pass through the arrow boxes, which is why DrawTrim clears those boxes after
    // drawing the lines.
    Vertical(m_lines[17], init, Top(*m_valves[TrimValve].symbol), gallery);
    Vertical(m_lines[18], init, Top(m_arrows[TrimUpperLeft]), gallery);
    Vertical(m_lines[19], init, Top(m_arrows[TrimUpperRight]), gallery);
    // The centre line stands in the column of the trim box but starts at the height of the upper
    // side arrows, the same 56 used for the centre arrow.
    Vertical(m_lines[20], init, {Top(m_trimBox).x, Top(m_arrows[TrimUpperRight]).y}, gallery);
}

void DisplayFuel::PlaceFob(const DisplayInit& init)
{
    m_fobLabelPoints[0] = DesignPoint(init, 20, 655);
    m_fobLabelPoints[1] = DesignPoint(init, 220, 655);
    m_fob.SetPlacement(SdPageSetup::Place(init, 10.0, 10.0, 14.0, 82.0));
    const DisplaySdValue::Style style = {1, 0, 1, 1};
    m_fob.SetStyle(style);
}

// Translates a pump index into its place in pumpState, where entries 3 to 5 are not used by this
// page. Pump 4, index 3, reads pumpState[6]. DrawPumps and DrawFeedLines both go through this map,
// so a symbol and its lines follow the same state.
void DisplayFuel::SetPumpMap()
{
    constexpr int kMap[kPumpCount] = {0, 1, 2, 6, 7, 8, 9, 10};
    for (int i = 0; i < kPumpCount; ++i) {
        m_pumpMap[i] = kMap[i];
    }
}

void DisplayFuel::PlaceOuterArrows(const DisplayInit& init)
{
    // Both arrows point inwards at first. DrawOuterArrow sets the direction again whenever it
    // draws one.
    m_arrows[OuterLeft].SetPlacement(SdPageSetup::Place(init, 2.5, 2.5, 18.0, 47.0));
    m_arrows[OuterLeft].SetDirection(SystemTriangle::kOutlineRight);
    m_arrows[OuterRight].SetPlacement(SdPageSetup::Place(init, 2.5, 2.5, 80.0, 47.0));
    m_arrows[OuterRight].SetDirection(SystemTriangle::kOutlineLeft);
}

void DisplayFuel::PlaceApu(const DisplayInit& init)
{
    m_arrows[ApuArrow].SetPlacement(SdPageSetup::Place(init, 3.0, 3.0, 30.0, 71.0));
    m_arrows[ApuArrow].SetDirection(SystemTriangle::kOutlineDown);
    // The label is measured from the arrow's left edge, so the arrow has to be placed first.
    const gdi::Point left = Left(m_arrows[ApuArrow]);
    m_apuLabelPoint = {left.x - m_title.ScaleLength(70), left.y - m_title.ScaleLength(10)};
}

void DisplayFuel::PlaceTemperatures(const DisplayInit& init)
{
    m_temperaturePoints[0] = DesignPoint(init, 80, 450);
    m_temperaturePoints[1] = DesignPoint(init, 190, 450);
    m_temperaturePoints[2] = DesignPoint(init, 570, 450);
    // The fourth reading belongs beside the trim box and is measured from its right edge, so it
    // follows the box if that is moved.
    const gdi::Point right = Right(m_trimBox);
    m_temperaturePoints[3] = {right.x + m_title.ScaleLength(15), right.y - m_title.ScaleLength(10)};
}

void DisplayFuel::PlaceJettison(const DisplayInit& init)
{
    // Each jettison line runs from its arrow up to the height of the centre trim arrow, which
    // PlaceTrim must have set.
    const int trimCentreTop = Top(m_arrows[TrimCentre]).y;
    for (int side = 0; side < 2; ++side) {
        SystemTriangle& arrow = m_jettisonArrows[side];
        arrow.SetPlacement(SdPageSetup::Place(init, 2.5, 2.5, side == 0 ? 32.0 : 66.0, 61.0));
        arrow.SetDirection(SystemTriangle::kOutlineDown);
        Vertical(m_jettisonLines[side], init, Top(arrow), trimCentreTop);
    }
    // The labels stand on the outer side of each arrow. The left one starts 115 scaled units out,
    // against 10 on the right, because its text runs back towards the arrow.
    const gdi::Point left = Left(m_jettisonArrows[0]);
    m_jettisonLabelPoints[0] = {left.x - m_title.ScaleLength(115), left.y - m_title.ScaleLength(10)};
    const gdi::Point right = Right(m_jettisonArrows[1]);
    m_jettisonLabelPoints[1] = {right.x + m_title.ScaleLength(10), right.y - m_title.ScaleLength(10)};
}
