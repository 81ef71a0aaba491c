/*
 * Binds the doors page to the surface and record of its init data and gives the title, cabin
 * vertical speed, fuselage, door and oxygen items their places, mostly through the SdDoors
 * helpers. The update code draws with what is stored here.
 */
#include "displays/ecam/DisplayDoors.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdDoorsCommon.h"
#include "displays/ecam/SdPageSetup.h"

void DisplayDoors::Place(BaseDisplayItem& item, double x, double y, double width, double height) const
{
    item.SetPlacement(SdPageSetup::Place(m_init, width, height, x, y));
}

void DisplayDoors::Initialise(const DisplayInit& init)
{
    // Place reads m_init, so this copy has to come before the first call to it.
    m_init = init;
    m_surface = init.surface;
    m_record = init.record;
    m_data = init.record != nullptr ? &init.record->displayOutputs.sd.doorPage : nullptr;

    Place(m_title, 50.0, 0.0, 100.0, 10.0);
    SdDoors::PlaceParts(init, m_parts);
    SdDoors::PlaceCabinVs(init, m_vsLabel, m_vsValue, m_vsUnits);
    SdDoors::PlaceFuselage(init, m_parts, m_sideLines, m_wingLines, 350, m_body);

    // Both widths are measured once and shared by the doors; without a surface they are 0.
    m_slideTextWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, " SLIDE ") : 0;
    m_cargoTextWidth = m_surface != nullptr ? m_surface->GetTextWidth(160, "CARGO - - - -") : 0;
    for (int i = 0; i < kDoors; ++i) {
        const DoorPlace& door = kDoorPlaces[i];
        SdDoors::PlaceDoor(init, m_doorBoxes[i], door.x, door.y, door.width, door.left, m_slideTextWidth,
                           m_cargoTextWidth, m_doorRects[i], m_slideLabels[i], m_doorLabels[i]);
    }

    SdDoors::PlaceOxygen(init, m_oxyLabel, m_oxyValue, m_oxyUnits);
}
