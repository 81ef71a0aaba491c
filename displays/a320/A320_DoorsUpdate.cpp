#include "displays/a320/A320_Doors.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>
#include <limits>

namespace {

namespace colour = DisplayColour;

// A double held within the float range (NaN passes), so that no value of the
// page data reaches an undefined conversion.
float HeldFloat(double v)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) {
        return std::numeric_limits<float>::max();
    }
    if (v < -kMax) {
        return -std::numeric_limits<float>::max();
    }
    return static_cast<float>(v);
}

} // namespace

void A320_Doors::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdA320DoorPageData& d = *m_data;
    m_title.DrawTitle("DOORS/OXY", true);
    m_parts[0].Draw(0, colour::White);
    m_parts[1].Draw(1, colour::White);
    m_parts[2].Draw(0, colour::White);
    m_parts[3].Draw(1, colour::White);
    m_surface->FillRect(m_body, colour::Black);
    for (int side = 0; side < 2; ++side) {
        m_sideLines[side].DrawIfWide(colour::White, true, true);
        m_wingLines[side].DrawIfWide(colour::White, true, true);
    }
    if (d.onGround == 0) {
        DrawCabinVs(d);
    }
    DrawOxygen(d);
    for (int i = 0; i < kDoors; ++i) {
        DrawDoor(d, i);
    }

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
        m_surface->FillRectOutlined(m_forwardSymbol[0], colour::Amber);
        m_surface->FillRect(m_forwardSymbol[1], colour::Black);
        m_surface->FillRect(m_forwardSymbol[2], colour::Black);
    }
}

void A320_Doors::DrawCabinVs(const SdA320DoorPageData& data)
{
    const float v = HeldFloat(static_cast<double>(data.cabinVs) * kFeetPerMinutePerMetrePerSecond);
    m_vsLabel.Draw(colour::White);
    if (data.cabinVsStatus != 4) {
        m_vsValue.Draw(v, data.cabinVsStatus);
    }
    m_vsUnits.Draw(colour::Cyan);
}

void A320_Doors::DrawOxygen(const SdA320DoorPageData& data)
{
    // The two oxygen words hold the pressure in pascals as one double.
    double pascals = 0.0;
    static_assert(sizeof pascals == sizeof data.cockpitOxygen);
    std::memcpy(&pascals, data.cockpitOxygen, sizeof pascals);
    const float p = HeldFloat(pascals * kPsiPerPascal);
    const int status = p > 1400.0f && data.oxyNormal != 0 ? 0 : 2;
    m_oxyLabel.Draw(colour::White);
    m_oxyValue.Draw(p, status);
    m_oxyUnits.Draw(colour::Cyan);
}

void A320_Doors::DrawLabel(gdi::Point at, const char* text, gdi::ColorRef textColour)
{
    TextRecord record;
    record.x = at.x;
    record.y = at.y;
    record.text = text;
    record.background = colour::Black;
    record.textColour = textColour;
    record.flags = TextRecord::kSize160;
    record.lineColour = 0;
    m_surface->DrawTextRecord(record);
}

void A320_Doors::DrawDoor(const SdA320DoorPageData& data, int i)
{
    if (i == m_hiddenPositions[0] || i == m_hiddenPositions[1]) {
        return;
    }
    const int type = m_doorBoxes[i].GetTag();
    if (!DoorShown(data.aircraftType, type)) {
        return;
    }
    const bool left = IsLeft(type);
    m_noSlideText = HasNoSlideText(type);
    if (data.doorOpen[i] != 0) {
        m_surface->FillRect(m_doorRects[i], colour::Amber);
        const char* text = IsCargo(type) ? (left ? "CARGO - - - -" : "- - - -  CARGO")
                                         : (left ? "CABIN - - - -" : "- - - -  CABIN");
        DrawLabel(m_doorLabels[i], text, colour::Amber);
        return;
    }
    m_doorBoxes[i].DrawFrame(colour::Green);
    if (data.doorSlide[i] != 0) {
        DrawLabel(m_slideLabels[i], m_noSlideText ? " " : "SLIDE", colour::White);
    }
}
