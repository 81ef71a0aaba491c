#include "displays/items/TempCtl.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "displays/items/SdGaugeLayout.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1162 TempCtl.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1162 TempCtl.h $Revision: 1.1 $";

constexpr int kLabelSize = 160;

} // namespace

TempCtl::TempCtl() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

TempCtl::~TempCtl() = default;

void TempCtl::OnPlaced()
{
    const gdi::Rect r = ComputeRect();
    m_dial.SetPlacement(sdgauge::DialPlacement(r, m_widthPercent, m_scale, m_surface));
    // The needle from upper left at 0 over the top to upper right at 100;
    // the arrowhead's rear points at 70 % of the radius.
    m_dial.SetDialType(1, 0.0, 100.0);
    m_dial.SetMarker(30.0);

    m_value.SetPlacementInRect(sdgauge::MemberPlacement(r, 0.0, 0.0, true, 5.0, m_scale, m_surface));
    m_value.SetStyle({0, 0, 0, 1});

    m_dial.GetCentre(m_dialCentre);
    GetBottomCentre(m_bottomCentre);
    const int labelY = m_dialCentre.y - ScaleLength(10);
    m_coldPos = {r.left - ScaleLength(12), labelY};
    m_hotPos = {r.right + ScaleLength(8), labelY};
    gdi::Point dialTop;
    m_dial.GetTopCentre(dialTop);
    m_stubTop = {dialTop.x, dialTop.y, dialTop.x, dialTop.y - ScaleLength(8)};
}

void TempCtl::Draw(float temperature, float trimValve, int ductColour)
{
    if (!m_surface) {
        return;
    }
    m_dial.Draw({trimValve, static_cast<int>(DisplayColour::White), static_cast<int>(DisplayColour::Green)});
    if (m_showValue) {
        m_value.DrawValue(temperature);
    }
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    m_surface->DrawLine(GetDuct(), thin, static_cast<gdi::ColorRef>(ductColour));
    m_surface->DrawLine(m_stubTop, thin, DisplayColour::White);
    if (m_hotLabel) {
        m_surface->DrawTextAt(m_hotPos.x, m_hotPos.y, "H", DisplayColour::Black, DisplayColour::White,
                              kLabelSize);
    }
    if (m_coldLabel) {
        m_surface->DrawTextAt(m_coldPos.x, m_coldPos.y, "C", DisplayColour::Black, DisplayColour::White,
                              kLabelSize);
    }
}
