#include "displays/ecam/DisplayDoors.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdPageSetup.h"

namespace {

constexpr DisplaySdValue::Style kValueStyle = {1, 0, 1, 0}; // no tenths, size 213, not centred

} // namespace

void DisplayDoors::Place(BaseDisplayItem& item, double x, double y, double width, double height) const
{
    item.SetPlacement(SdPageSetup::Place(m_init, width, height, x, y));
}

void DisplayDoors::Initialise(const DisplayInit& init)
{
    m_init = init;
    m_surface = init.surface;
    m_record = init.record;
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.doorPage : nullptr;

    Place(m_title, 50.0, 0.0, 100.0, 10.0);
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

    // Design units become pixels from the unit's corner.
    auto unitX = [&init](int x) { return init.left + SdPageSetup::Units(init, x); };
    auto unitY = [&init](int y) { return init.top + SdPageSetup::Units(init, y); };
    gdi::Point nl, nr, tl;
    m_parts[0].GetLeftCentre(nl);
    m_parts[1].GetRightCentre(nr);
    m_parts[2].GetLeftCentre(tl);
    LineGeometry side;
    side.scale = init.scale;
    side.vertical = true;
    side.surface = init.surface;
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
    m_wingLines[0].SetEnds(nl.x, unitY(320), unitX(100), unitY(350));
    m_wingLines[1].SetGeometry(wing);
    m_wingLines[1].SetEnds(nr.x, unitY(320), unitX(700), unitY(350));

    m_slideTextWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, " SLIDE ") : 0;
    m_cargoTextWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "CARGO - - - -") : 0;
    SystemBoxLayout layout;
    layout.fontSize = -1;
    layout.title = "";
    layout.lineCode = 0;
    layout.unitColour = 0x00FF00;
    for (int i = 0; i < kDoors; ++i) {
        const DoorPlace& door = kDoorPlaces[i];
        Place(m_doorBoxes[i], door.x, door.y, door.width, 4.0);
        m_doorBoxes[i].Setup(layout);
        m_doorRects[i] = m_doorBoxes[i].ComputeRect();
        const gdi::Rect& r = m_doorRects[i];
        if (door.left) {
            m_slideLabels[i] = {r.left - m_slideTextWidth, r.top};
            m_doorLabels[i] = {r.left - m_cargoTextWidth, r.top};
        } else {
            m_slideLabels[i] = {r.right + m_slideTextWidth / 5, r.top};
            m_doorLabels[i] = {r.right + m_cargoTextWidth / 5, r.top};
        }
    }

    Place(m_oxyLabel, 80.0, 5.0, 10.0, 10.0);
    Place(m_oxyValue, 70.0, 8.5, 10.0, 10.0);
    Place(m_oxyUnits, 90.0, 8.5, 10.0, 10.0);
    m_oxyLabel.SetText("CKPT OXY", 160);
    m_oxyUnits.SetText("PSI", 160);
    m_oxyValue.SetStyle(kValueStyle);

    m_body = {nl.x, nl.y, nr.x, tl.y};
}
