#include "displays/a320/A320_Doors.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

#include <algorithm>

namespace {

constexpr DisplaySdValue::Style kValueStyle = {1, 0, 1, 0}; // no tenths, size 213, not centred

// The rectangle of two corners, whichever way round they are given.
gdi::Rect Corners(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace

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
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.a320DoorPage : nullptr;
    m_slideTextWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, " SLIDE ") : 0;
    m_cargoTextWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "CARGO - - - -") : 0;
    m_narrowSlideWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "SLIDE") : 0;

    Place(m_title, 35.0, 0.0, 100.0, 10.0);
    Place(m_parts[0], 40.0, 8.0, 15.0, 30.0);
    Place(m_parts[1], 40.0, 8.0, 15.0, 30.0);
    Place(m_parts[2], 40.0, 55.0, 15.0, 30.0);
    Place(m_parts[3], 40.0, 55.0, 15.0, 30.0);
    Place(m_vsLabel, 5.0, 82.0, 10.0, 10.0);
    Place(m_vsValue, 10.0, 82.0, 10.0, 10.0);
    Place(m_vsUnits, 30.0, 82.0, 10.0, 10.0);
    m_vsLabel.SetText("VS", 160);
    m_vsUnits.SetText("FT/MIN", 160);
    m_vsValue.SetStyle(kValueStyle);

    PlaceLines();
    PlaceDoors();

    Place(m_oxyLabel, 80.0, 5.0, 10.0, 10.0);
    Place(m_oxyValue, 70.0, 8.5, 10.0, 10.0);
    Place(m_oxyUnits, 90.0, 8.5, 10.0, 10.0);
    m_oxyLabel.SetText("CKPT OXY", 160);
    m_oxyUnits.SetText("PSI", 160);
    m_oxyValue.SetStyle(kValueStyle);

    PlaceExits();
    PlaceForwardSymbol();
}

void A320_Doors::PlaceLines()
{
    const int top = m_init.top;
    gdi::Point nl, nr, tl;
    m_parts[0].GetLeftCentre(nl);
    m_parts[1].GetRightCentre(nr);
    m_parts[2].GetLeftCentre(tl);
    LineGeometry side;
    side.scale = m_init.scale;
    side.vertical = true;
    side.surface = m_init.surface;
    side.x1 = nl.x;
    side.y1 = nl.y;
    side.x2 = nl.x;
    side.y2 = tl.y;
    m_sideLines[0].SetGeometry(side);
    side.x1 = nr.x;
    side.y1 = nr.y;
    side.x2 = nr.x;
    m_sideLines[1].SetGeometry(side);
    // The wings keep their slant: the set-up gives them their pens, the ends are set as they are.
    LineGeometry wing = side;
    wing.vertical = false;
    m_wingLines[0].SetGeometry(wing);
    m_wingLines[0].SetEnds(nl.x, top + T(320), m_init.left + T(100), top + T(400));
    m_wingLines[1].SetGeometry(wing);
    m_wingLines[1].SetEnds(nr.x, top + T(320), m_init.left + T(700), top + T(400));
    m_wingRoot = {nl.x, top + T(320), nr.x, top + T(320)};
    m_body = {nl.x, nl.y, nr.x, tl.y};
}

void A320_Doors::PlaceDoors()
{
    SystemBoxLayout layout;
    layout.fontSize = -1;
    layout.title = "";
    layout.lineCode = 0;
    layout.unitColour = 0x00FF00;
    int hidden = 0;
    for (int i = 0; i < kDoors; ++i) {
        const DoorPlace& door = kDoorPlaces[i];
        SystemBox& box = m_doorBoxes[i];
        Place(box, door.x, door.y, door.width, 4.0);
        box.Setup(layout);
        box.SetTag(door.type);
        m_doorRects[i] = box.ComputeRect();
        const gdi::Rect& r = m_doorRects[i];
        if (IsLeft(door.type)) {
            m_slideLabels[i] = {r.left - m_slideTextWidth, r.top};
            m_doorLabels[i] = {r.left - m_cargoTextWidth, r.top};
        } else {
            m_slideLabels[i] = {r.right + m_slideTextWidth / 5, r.top};
            m_doorLabels[i] = {r.right + m_cargoTextWidth / 5, r.top};
        }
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
    m_noseSymbols[0] = Corners(l.x - s(8), l.y + s(20), l.x - s(8) - s(20), l.y + s(20) + s(30));
    m_noseSymbols[1] = Corners(r.x + s(8), r.y + s(20), r.x + s(8) + s(20), r.y + s(20) + s(30));
}

void A320_Doors::PlaceExits()
{
    const int xl = m_wingRoot.left;
    const int xr = m_wingRoot.right;
    const int y = m_wingRoot.top;
    m_exits[0] = Corners(xl + T(3), y + T(20), xl + T(25), y + T(45));
    m_exits[1] = Corners(xr - T(3), y + T(20), xr - T(25), y + T(45));
    m_exits[2] = Corners(xl + T(3), y + T(60), xl + T(25), y + T(85));
    m_exits[3] = Corners(xr - T(3), y + T(60), xr - T(25), y + T(85));
    m_exitLabels[0] = {xl - m_narrowSlideWidth, y + T(34)};
    m_exitLabels[1] = {xr + T(9), y + T(34)};
}

void A320_Doors::PlaceForwardSymbol()
{
    gdi::Point p;
    m_doorBoxes[0].GetLeftCentre(p);
    const gdi::Rect outer = {p.x - T(50), p.y - T(10), p.x - T(50) + T(40), p.y + T(10)};
    const gdi::Rect first = {outer.left + T(8), outer.top + 1, outer.left + T(8) + T(10), outer.bottom - 1};
    const gdi::Rect second = {first.right + T(8), outer.top + 1, first.right + T(8) + T(10),
                              outer.bottom - 1};
    m_forwardSymbol[0] = outer;
    m_forwardSymbol[1] = first;
    m_forwardSymbol[2] = second;
}
