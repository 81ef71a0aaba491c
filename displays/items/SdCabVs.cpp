#include "displays/items/SdCabVs.h"

#include "cockpit/DisplayColours.h"
#include "core/Limiters.h"
#include "core/Units.h"
#include "displays/items/SdGaugeLayout.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1167 SdCabVs.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1167 SdCabVs.h $Revision: 1.1 $";

constexpr double kFullScaleFpm = 2000.0;

} // namespace

SdCabVs::SdCabVs() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

SdCabVs::~SdCabVs() = default;

void SdCabVs::OnPlaced()
{
    const gdi::Rect r = ComputeRect();
    m_dial.SetPlacement(sdgauge::DialPlacement(r, m_widthPercent, m_scale, m_surface));
    m_dial.SetDialType(4, 0.0, 4.0);
    for (int i = 0; i <= 4; ++i) {
        m_dial.AddTick(i, true, 10.0, static_cast<int>(DisplayColour::White));
    }
    m_dial.UseThickArc();
    m_dial.UseThickTicks();

    auto in = [&](double x, double y, bool centred) {
        return sdgauge::MemberPlacement(r, x, y, centred, 5.0, m_scale, m_surface);
    };
    m_value.SetPlacementInRect(in(70, 60, false));
    m_value.SetStyle({0, 0, 1, 0});
    m_lowerLabel.SetPlacementInRect(in(48, 90, false));
    m_lowerLabel.SetText("2", {0, 0, 0, 0});
    m_upperLabel.SetPlacementInRect(in(48, 40, false));
    m_upperLabel.SetText("2", {0, 0, 0, 0});
    m_title.SetPlacementInRect(in(53, 0, false));
    m_title.SetText("V/S", {1, 0, 0, 0});
    m_unitsLabel.SetPlacementInRect(in(0, 15, true));
    m_unitsLabel.SetText("FT/MN", {0, 0, 0, 0});
}

void SdCabVs::Draw(float verticalSpeed, int status)
{
    const double fpm = verticalSpeed * Units::kFpmPerMpsLegacy;
    const double dialValue = Clamp(-kFullScaleFpm, fpm, kFullScaleFpm) / 1000.0 + 2.0;
    const bool caution = status == 2;
    const gdi::ColorRef arc = caution ? DisplayColour::Amber : DisplayColour::White;
    const gdi::ColorRef needle = caution ? DisplayColour::Amber : DisplayColour::Green;
    m_dial.Draw({dialValue, static_cast<int>(arc), static_cast<int>(needle)});
    if (status != 4) {
        m_value.DrawValue(fpm, status);
    }
    m_upperLabel.Draw(DisplayColour::White);
    m_lowerLabel.Draw(DisplayColour::White);
    if (!m_labelsHidden) {
        m_title.Draw(DisplayColour::White);
        m_unitsLabel.Draw(DisplayColour::Cyan);
    }
}
