#include "displays/ecam/DisplayDoors.h"

#include "cockpit/DisplayColours.h"
#include "cockpit/TextRecord.h"
#include "core/record/SdDoorPageData.h"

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

void DisplayDoors::Update()
{
    if (m_surface == nullptr || m_data == nullptr) {
        return;
    }
    const SdDoorPageData& d = *m_data;
    m_title.DrawTitle("DOORS", true);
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
}

void DisplayDoors::DrawCabinVs(const SdDoorPageData& data)
{
    const float v = HeldFloat(data.cabinVs) * kFeetPerMinutePerMetrePerSecond;
    m_vsLabel.Draw(colour::White);
    m_vsValue.Draw(v, v >= 1000.0f ? 2 : 0);
    m_vsUnits.Draw(colour::Cyan);
}

void DisplayDoors::DrawOxygen(const SdDoorPageData& data)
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

void DisplayDoors::DrawLabel(gdi::Point at, const char* text, gdi::ColorRef textColour)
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

void DisplayDoors::DrawDoor(const SdDoorPageData& data, int i)
{
    const DoorPlace& door = kDoorPlaces[i];
    if (data.doorOpen[i] != 0) {
        m_surface->FillRect(m_doorRects[i], colour::Amber);
        const char* text = door.cargo ? (door.left ? "CARGO - - - -" : "- - - -  CARGO")
                                      : (door.left ? "CABIN - - - -" : "- - - -  CABIN");
        DrawLabel(m_doorLabels[i], text, colour::Amber);
        return;
    }
    m_doorBoxes[i].DrawFrame(colour::Green);
    if (data.doorSlide[i] != 0) {
        DrawLabel(m_slideLabels[i], door.cargo ? " " : "SLIDE", colour::White);
    }
}
