#include "displays/items/SdCAbAlt.h"

#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/Units.h"
#include "displays/items/SdGaugeLayout.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1168 SdCAbAlt.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1168 SdCAbAlt.h $Revision: 1.1 $";

constexpr float kFeetPerMetre = static_cast<float>(Units::kFeetPerMetreShortLegacy);
constexpr double kMaxFeet = 10000.0;

} // namespace

SdCAbAlt::SdCAbAlt() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

SdCAbAlt::~SdCAbAlt() = default;

void SdCAbAlt::OnPlaced()
{
    const gdi::Rect r = ComputeRect();
    m_dial.SetPlacement(sdgauge::DialPlacement(r, m_widthPercent, m_scale, m_surface));
    m_dial.SetDialType(3, 0.0, kMaxFeet);
    const int white = static_cast<int>(DisplayColour::White);
    const int red = static_cast<int>(DisplayColour::Red);
    m_dial.AddTick(0.0, true, 10.0, white);
    m_dial.AddTick(5000.0, true, 10.0, white);
    m_dial.AddLinkedTick(10000.0, true, 10.0, red, 3);
    m_dial.AddTick(11000.0, true, 10.0, red); // beyond the scale: at the 10000 position
    m_dial.UseThickArc();
    m_dial.UseThickTicks();

    auto in = [&](double x, double y, bool centred) {
        return sdgauge::MemberPlacement(r, x, y, centred, 5.0, m_scale, m_surface);
    };
    m_value.SetPlacementInRect(in(50, 80, false));
    m_value.SetStyle({0, 0, 1, 0});
    m_highLabel.SetPlacementInRect(in(60, 42, false));
    m_highLabel.SetText("10", {0, 0, 0, 0});
    m_lowLabel.SetPlacementInRect(in(25, 90, false));
    m_lowLabel.SetText("0", {0, 0, 0, 0});
    m_title.SetPlacementInRect(in(25, 0, false));
    m_title.SetText("CAB ALT", {1, 0, 0, 0});
    m_unitsLabel.SetPlacementInRect(in(0, 15, true));
    m_unitsLabel.SetText("FT", {0, 0, 0, 0});
}

void SdCAbAlt::StatusColours(int status, gdi::ColorRef& arc, gdi::ColorRef& needle)
{
    switch (status) {
    case 0:
    case 4:
        arc = DisplayColour::White;
        needle = DisplayColour::Green;
        break;
    case 3:
        arc = needle = DisplayColour::Red;
        break;
    default: // 1, 2 and statuses outside the codes
        arc = needle = DisplayColour::Amber;
        break;
    }
}

void SdCAbAlt::Draw(float altitude, int status)
{
    const float feet = altitude * kFeetPerMetre;
    gdi::ColorRef arc = 0, needle = 0;
    StatusColours(status, arc, needle);
    m_dial.Draw({Clamp(0.0, feet, kMaxFeet), static_cast<int>(arc), static_cast<int>(needle)});
    if (status != 4) {
        m_value.DrawValue(feet, status);
    }
    m_highLabel.Draw(DisplayColour::White);
    m_lowLabel.Draw(DisplayColour::White);
    m_title.Draw(DisplayColour::White);
    m_unitsLabel.Draw(DisplayColour::Cyan);
}
