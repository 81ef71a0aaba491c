/*
 * Draws one frame of the doors page from the record block that Initialise bound: title and
 * fuselage first, then the cabin vertical speed, the oxygen and the doors. The Draw methods after
 * Update rely on its null check and make none of their own.
 */
#include "displays/ecam/DisplayDoors.h"

#include "cockpit/DisplayColours.h"
#include "core/record/SdDoorPageData.h"
#include "displays/ecam/SdDoorsCommon.h"
#include "displays/ecam/SdPageDraw.h"

namespace {

namespace colour = DisplayColour;

using SdPageDraw::HeldFloat;

} // namespace

void DisplayDoors::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdDoorPageData& d = *m_data;
    m_title.DrawTitle("DOORS", true);
    SdDoors::DrawFuselage(*m_surface, m_parts, m_body, m_sideLines, m_wingLines);
    // The cabin vertical speed is left out while onGround is set.
    if (d.onGround == 0) {
        DrawCabinVs(d);
    }
    DrawOxygen(d);
    for (int i = 0; i < kDoors; ++i) {
        DrawDoor(d, i);
    }
}

void DisplayDoors::DrawCabinVs(const SdDoorPageData& data)
{
    const float v = HeldFloat(data.cabinVs) * kFeetPerMinutePerMetrePerSecond;
    m_vsLabel.Draw(colour::White);
    // From 1000 up the second argument is 2, below that 0: 5.1 m/s gives about 1004 and so 2.
    m_vsValue.Draw(v, v >= 1000.0f ? 2 : 0);
    m_vsUnits.Draw(colour::Cyan);
}

void DisplayDoors::DrawOxygen(const SdDoorPageData& data)
{
    SdDoors::DrawOxygen(m_oxyLabel, m_oxyValue, m_oxyUnits, data.cockpitOxygen, data.oxyNormal != 0,
                        kPsiPerPascal);
}

void DisplayDoors::DrawDoor(const SdDoorPageData& data, int i)
{
    const DoorPlace& door = kDoorPlaces[i];
    SdDoors::DrawDoor(*m_surface, m_doorBoxes[i], m_doorRects[i], m_slideLabels[i], m_doorLabels[i],
                      data.doorOpen[i] != 0, data.doorSlide[i] != 0, door.left, door.cargo, door.cargo);
}
