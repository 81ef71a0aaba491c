/*
 * Draws one frame of the door page from the geometry stored by Initialise and the record's current
 * values. Update draws the fuselage first, then the cabin and oxygen figures, the doors, and last
 * the nose, exit and forward symbols. Which doors and exits appear depends on the aircraft type
 * read in each frame, so a change of type needs no new placement.
 */
#include "displays/a320/A320_Doors.h"

#include "cockpit/DisplayColours.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/ecam/SdDoorsCommon.h"
#include "displays/ecam/SdPageDraw.h"

namespace {

namespace colour = DisplayColour;

using SdPageDraw::HeldFloat;

} // namespace

void A320_Doors::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdA320DoorPageData& d = *m_data;
    m_title.DrawTitle("DOORS/OXY", true);
    SdDoors::DrawFuselage(*m_surface, m_parts, m_body, m_sideLines, m_wingLines);
    // The cabin vertical speed, with its label and units, is left out entirely on the ground.
    if (d.onGround == 0) {
        DrawCabinVs(d);
    }
    DrawOxygen(d);
    for (int i = 0; i < kDoors; ++i) {
        DrawDoor(d, i);
    }

    // The symbols and exits borrow the line width of the first door box, so all these outlines
    // match it.
    const unsigned width = static_cast<unsigned>(m_doorBoxes[0].GetLineWidth());
    m_surface->DrawRect(m_noseSymbols[0], width, colour::Green);
    m_surface->DrawRect(m_noseSymbols[1], width, colour::Green);
    m_surface->DrawRect(m_exits[0], width, colour::Green);
    m_surface->DrawRect(m_exits[1], width, colour::Green);
    DrawLabel(m_exitLabels[0], "SLIDE", colour::White);
    DrawLabel(m_exitLabels[1], "SLIDE", colour::White);
    if (SecondExitRowShown(d.aircraftType)) {
        m_surface->DrawRect(m_exits[2], width, colour::Green);
        m_surface->DrawRect(m_exits[3], width, colour::Green);
    }
    if (d.forwardSymbol != 0) {
        // The order matters: the amber box is filled first and the two black windows are then
        // painted over it.
        m_surface->FillRectOutlined(m_forwardSymbol[0], colour::Amber);
        m_surface->FillRect(m_forwardSymbol[1], colour::Black);
        m_surface->FillRect(m_forwardSymbol[2], colour::Black);
    }
}

void A320_Doors::DrawCabinVs(const SdA320DoorPageData& data)
{
    // The value is widened to double before the conversion, so the product is formed in double and
    // only then goes through HeldFloat.
    const float v = HeldFloat(static_cast<double>(data.cabinVs) * kFeetPerMinutePerMetrePerSecond);
    m_vsLabel.Draw(colour::White);
    // Status 4 suppresses the number only; the label and units are still drawn.
    if (data.cabinVsStatus != 4) {
        m_vsValue.Draw(v, data.cabinVsStatus);
    }
    m_vsUnits.Draw(colour::Cyan);
}

void A320_Doors::DrawOxygen(const SdA320DoorPageData& data)
{
    SdDoors::DrawOxygen(m_oxyLabel, m_oxyValue, m_oxyUnits, data.cockpitOxygen, data.oxyNormal != 0,
                        kPsiPerPascal);
}

void A320_Doors::DrawLabel(gdi::Point at, const char* text, gdi::ColorRef textColour)
{
    SdDoors::DrawLabel(*m_surface, at, text, textColour);
}

void A320_Doors::DrawDoor(const SdA320DoorPageData& data, int i)
{
    // This test is by position in the door table, while DoorShown below works on the door type
    // held in the box's tag. The two numbers differ: position 1 holds type 2.
    if (i == m_hiddenPositions[0] || i == m_hiddenPositions[1]) {
        return;
    }
    const int type = m_doorBoxes[i].GetTag();
    if (!DoorShown(data.aircraftType, type)) {
        return;
    }
    m_noSlideText = HasNoSlideText(type);
    // The open and slide flags are indexed by table position, like the rectangles and labels, and
    // not by door type. Reordering kDoorPlaces would therefore pair doors with other doors' flags.
    SdDoors::DrawDoor(*m_surface, m_doorBoxes[i], m_doorRects[i], m_slideLabels[i], m_doorLabels[i],
                      data.doorOpen[i] != 0, data.doorSlide[i] != 0, IsLeft(type), IsCargo(type),
                      m_noSlideText);
}
