/*
 * Computes the door page's geometry once, so that drawing only uses stored rectangles and points.
 * The order of steps in Initialise matters: text widths come first because the door and exit
 * labels use them, the fuselage lines give the wing root that the exits hang from, and the door
 * boxes give the edges that the nose and forward symbols are measured from.
 */
#include "displays/a320/A320_Doors.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdDoorsCommon.h"
#include "displays/ecam/SdPageSetup.h"

#include <algorithm>

namespace {

// The rectangle of two corners, whichever way round they are given.
gdi::Rect Corners(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace

// Takes the position before the size and swaps them for SdPageSetup::Place, which wants width and
// height first.
void A320_Doors::Place(BaseDisplayItem& item, double x, double y, double width, double height) const
{
    item.SetPlacement(SdPageSetup::Place(m_init, width, height, x, y));
}

int A320_Doors::T(double v) const
{
    return SdPageSetup::Units(m_init, v);
}

void A320_Doors::Initialise(const DisplayInit& init)
{
    m_init = init;
    m_surface = init.surface;
    m_record = init.record;
    // Without a record the pointer stays null, and Update then draws nothing.
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.a320DoorPage : nullptr;
    // The widths are measured on the surface at size 160. Without a surface they are 0 and
    // placement still goes ahead.
    m_slideTextWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, " SLIDE ") : 0;
    m_cargoTextWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "CARGO - - - -") : 0;
    m_narrowSlideWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "SLIDE") : 0;

    Place(m_title, 35.0, 0.0, 100.0, 10.0);
    SdDoors::PlaceParts(init, m_parts);
    SdDoors::PlaceCabinVs(init, m_vsLabel, m_vsValue, m_vsUnits);

    PlaceLines();
    PlaceDoors();

    SdDoors::PlaceOxygen(init, m_oxyLabel, m_oxyValue, m_oxyUnits);

    PlaceExits();
    PlaceForwardSymbol();
}

void A320_Doors::PlaceLines()
{
    SdDoors::PlaceFuselage(m_init, m_parts, m_sideLines, m_wingLines, 400, m_body);
    // The wing root is kept as a rectangle of no height, 320 scaled units below the page top. Its
    // left and right give the body edges and its top the row that PlaceExits measures down from.
    const int root = m_init.top + T(320);
    m_wingRoot = {m_body.left, root, m_body.right, root};
}

void A320_Doors::PlaceDoors()
{
    int hidden = 0;
    for (int i = 0; i < kDoors; ++i) {
        const DoorPlace& door = kDoorPlaces[i];
        m_doorBoxes[i].SetTag(door.type);
        SdDoors::PlaceDoor(m_init, m_doorBoxes[i], door.x, door.y, door.width, IsLeft(door.type),
                           m_slideTextWidth, m_cargoTextWidth, m_doorRects[i], m_slideLabels[i],
                           m_doorLabels[i]);
        // Records positions in the table, not door types. With the present table type 4 sits at 2,
        // type 5 at 6 and type 11 at 11, the same as the members' initial values. The hidden count
        // keeps a further match from writing past the two entries.
        if (door.type == 11) {
            m_nosePosition = i;
        } else if ((door.type == 4 || door.type == 5) && hidden < 2) {
            m_hiddenPositions[hidden++] = i;
        }
    }
    SystemBox& nose = m_doorBoxes[m_nosePosition];
    gdi::Point l, r;
    nose.GetLeftCentre(l);
    nose.GetRightCentre(r);
    auto s = [&nose](int n) { return nose.ScaleLength(n); };
    // The two symbols mirror each other about the nose box, each 8 units clear of its side, 20
    // wide and 30 high, starting 20 below the side's centre. The left one is given from right to
    // left, which Corners puts in order.
    m_noseSymbols[0] = Corners(l.x - s(8), l.y + s(20), l.x - s(8) - s(20), l.y + s(20) + s(30));
    m_noseSymbols[1] = Corners(r.x + s(8), r.y + s(20), r.x + s(8) + s(20), r.y + s(20) + s(30));
}

void A320_Doors::PlaceExits()
{
    const int xl = m_wingRoot.left;
    const int xr = m_wingRoot.right;
    const int y = m_wingRoot.top;
    // Each exit lies inside the body edge, from 3 to 25 units in. The rows run from 20 to 45 and
    // from 60 to 85 units below the wing root. The right-hand ones are given from the edge inwards
    // and sorted by Corners.
    m_exits[0] = Corners(xl + T(3), y + T(20), xl + T(25), y + T(45));
    m_exits[1] = Corners(xr - T(3), y + T(20), xr - T(25), y + T(45));
    m_exits[2] = Corners(xl + T(3), y + T(60), xl + T(25), y + T(85));
    m_exits[3] = Corners(xr - T(3), y + T(60), xr - T(25), y + T(85));
    // The left label starts one text width outside the body so that it ends at the edge; the right
    // one starts 9 units beyond the other edge.
    m_exitLabels[0] = {xl - m_narrowSlideWidth, y + T(34)};
    m_exitLabels[1] = {xr + T(9), y + T(34)};
}

void A320_Doors::PlaceForwardSymbol()
{
    gdi::Point p;
    m_doorBoxes[0].GetLeftCentre(p);
    // Measured from the left side of the door box at position 0, which must already be placed.
    // Before rounding, the outer box is 40 units wide and ends 10 short of the door; the windows
    // cover 8 to 18 and 26 to 36 of that width. Their unscaled inset of 1 leaves a rim of the
    // outer box above and below.
    const gdi::Rect outer = {p.x - T(50), p.y - T(10), p.x - T(50) + T(40), p.y + T(10)};
    const gdi::Rect first = {outer.left + T(8), outer.top + 1, outer.left + T(8) + T(10), outer.bottom - 1};
    const gdi::Rect second = {first.right + T(8), outer.top + 1, first.right + T(8) + T(10),
                              outer.bottom - 1};
    m_forwardSymbol[0] = outer;
    m_forwardSymbol[1] = first;
    m_forwardSymbol[2] = second;
}
