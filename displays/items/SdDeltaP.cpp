#include "displays/items/SdDeltaP.h"

#include "cockpit/DisplayColours.h"
#include "displays/items/SdGaugeLayout.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1166 SdDeltaP.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1166 SdDeltaP.h $Revision: 1.1 $";

constexpr float kPsiPerPascal = 1.45039958e-4f;

} // namespace

SdDeltaP::SdDeltaP() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

SdDeltaP::~SdDeltaP() = default;

void SdDeltaP::OnPlaced()
{
    const gdi::Rect r = ComputeRect();
    m_dial.SetPlacement(sdgauge::DialPlacement(r, m_widthPercent, m_scale, m_surface));
    m_dial.SetDialType(3, 0.0, 10.0);
    const int white = static_cast<int>(DisplayColour::White);
    const int amber = static_cast<int>(DisplayColour::Amber);
    m_dial.AddTick(0.0, true, 10.0, white);
    m_dial.AddTick(5.0, true, 10.0, white);
    m_dial.AddLinkedTick(9.0, true, 10.0, amber, 3); // the amber band from 9 to 10
    m_dial.AddTick(10.0, true, 10.0, amber);
    m_dial.UseThickArc();
    m_dial.UseThickTicks();

    auto in = [&](double x, double y, bool centred, double size) {
        return sdgauge::MemberPlacement(r, x, y, centred, size, m_scale, m_surface);
    };
    m_value.SetPlacementInRect(in(50, 80, false, 5));
    m_value.SetStyle({0, 1, 1, 0});
    m_highLabel.SetPlacementInRect(in(60, 42, false, 5));
    m_highLabel.SetText("10", {0, 0, 0, 0});
    m_lowLabel.SetPlacementInRect(in(25, 90, false, 5));
    m_lowLabel.SetText("0", {0, 0, 0, 0});
    m_title.SetPlacementInRect(in(53, 0, false, 5));
    m_title.SetText("P", {1, 0, 0, 0});
    m_unitsLabel.SetPlacementInRect(in(0, 15, true, 5));
    m_unitsLabel.SetText("PSI", {0, 0, 0, 0});
    m_deltaSymbol.SetPlacementInRect(in(42, 0, false, 10));
}

void SdDeltaP::Draw(float deltaP, int status)
{
    const float psi = deltaP * kPsiPerPascal;
    const bool caution = status == 2;
    const gdi::ColorRef arc = caution ? DisplayColour::Amber : DisplayColour::White;
    const gdi::ColorRef needle = caution ? DisplayColour::Amber : DisplayColour::Green;
    m_dial.Draw({psi, static_cast<int>(arc), static_cast<int>(needle)});
    if (status != 4) {
        m_value.DrawValue(psi, status);
    }
    m_highLabel.Draw(DisplayColour::White);
    m_lowLabel.Draw(DisplayColour::White);
    m_title.Draw(DisplayColour::White);
    m_unitsLabel.Draw(DisplayColour::Cyan);
    m_deltaSymbol.Draw(DisplayColour::White);
}
