#include "displays/items/SdFusalage.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "displays/items/SdGaugeLayout.h"

#include <cstdint>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1165 SdFusalage.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1165 SdFusalage.h $Revision: 1.1 $";

// Size 213, left-aligned.
constexpr std::uint8_t kTextStyle[4] = {1, 0, 0, 0};
// No tenths, size 213, left-aligned.
constexpr std::uint8_t kValueStyle[4] = {0, 0, 1, 0};

} // namespace

SdFusalage::SdFusalage() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

SdFusalage::~SdFusalage() = default;

void SdFusalage::PlaceText(SdText& text, const char* name, double x)
{
    text.SetPlacementInRect(sdgauge::MemberPlacement(m_rect, x, 12, false, 5, m_scale, m_surface));
    text.SetText(name, kTextStyle);
}

void SdFusalage::PlaceValue(DisplaySdValue& value, double x, double y)
{
    value.SetPlacementInRect(sdgauge::MemberPlacement(m_rect, x, y, false, 10, m_scale, m_surface));
    value.SetStyle(kValueStyle);
}

DisplayLine SdFusalage::Line(double x1, double y1, double x2, double y2) const
{
    gdi::Point a, b;
    ToPixel(x1, y1, a);
    ToPixel(x2, y2, b);
    return {a.x, a.y, b.x, b.y};
}

void SdFusalage::OnPlaced()
{
    m_rect = ComputeRect();
    PlaceText(m_ckpt, "CKPT", 10);
    PlaceText(m_fwd, "FWD", 30);
    PlaceText(m_mid, "MID", 55);
    PlaceText(m_aft, "AFT", 80);
    PlaceText(m_aftA320, "AFT", 55);
    PlaceValue(m_ckptT, 10, 28);
    PlaceValue(m_fwdT, 30, 28);
    PlaceValue(m_midT, 50, 28);
    PlaceValue(m_aftT, 75, 28);
    PlaceValue(m_aftA320T, 50, 28);
    PlaceValue(m_fwdCargoT, 30, 60);
    PlaceValue(m_aftCargoT, 75, 60);

    // Cabin top, cabin floor, cockpit wall, mid wall, aft wall, forward and
    // aft cargo floors.
    m_a330Lines[0] = Line(15, 8, 90, 8);
    m_a330Lines[1] = Line(8, 50, 90, 50);
    m_a330Lines[2] = Line(27, 8, 27, 80);
    m_a330Lines[3] = Line(50, 30, 50, 80);
    m_a330Lines[4] = Line(75, 30, 75, 80);
    m_a330Lines[5] = Line(27, 80, 50, 80);
    m_a330Lines[6] = Line(75, 80, 90, 80);
    m_a320Lines[0] = Line(15, 8, 70, 8);
    m_a320Lines[1] = Line(8, 50, 70, 50);
    m_a320Lines[2] = Line(27, 8, 27, 50);
    m_a320Lines[3] = Line(50, 30, 50, 50);
    // The floor gaps, black.
    m_gaps[0] = Line(8, 52, 90, 52);
    m_gaps[1] = Line(8, 54, 90, 54);

    gdi::Point p, q;
    ToPixel(90, 8, p);
    ToPixel(90, 80, q);
    int left = p.x - ScaleLength(50);
    int right = left + ScaleLength(80);
    m_a330Tail = {{left, p.y, right, q.y}, {right - ScaleLength(30), q.y}, {right - ScaleLength(30), p.y}};
    m_a330TailFill = {p.x, p.y + ScaleLength(30), right, q.y - ScaleLength(30)};

    ToPixel(70, 8, p);
    ToPixel(70, 50, q);
    left = p.x - ScaleLength(50);
    right = left + ScaleLength(80);
    m_a320Tail = {{left, p.y, right, q.y}, {right - ScaleLength(30), q.y}, {right - ScaleLength(30), p.y}};
    m_a320TailFill = {p.x, p.y + ScaleLength(10), right + ScaleLength(10), q.y - ScaleLength(10)};

    ToPixel(9, 20, p);
    ToPixel(9, 50, q);
    left = p.x - ScaleLength(50);
    right = left + ScaleLength(70);
    m_nose = {{left, p.y, right, q.y}, {right - ScaleLength(30), p.y}, {right - ScaleLength(30), q.y}};
}

void SdFusalage::DrawOutline(const DisplayLine* lines, int count, const CurvedEnd& tail,
                             const gdi::Rect& tailFill)
{
    const unsigned thin = static_cast<unsigned>(m_lineWidth);
    for (int i = 0; i < count; ++i) {
        m_surface->DrawLine(lines[i], thin, DisplayColour::White);
    }
    for (const DisplayLine& gap : m_gaps) {
        m_surface->DrawLine(gap, static_cast<unsigned>(m_thickLineWidth), DisplayColour::Black);
    }
    m_surface->DrawArc(tail.box, tail.start, tail.end, thin, DisplayColour::White);
    m_surface->FillRect(tailFill, DisplayColour::Black);
    m_surface->DrawArc(m_nose.box, m_nose.start, m_nose.end, thin, DisplayColour::White);
}

void SdFusalage::DrawA330(const CabinTemperatures& t)
{
    if (!m_surface) {
        return;
    }
    m_ckpt.Draw(DisplayColour::White);
    m_mid.Draw(DisplayColour::White);
    m_fwd.Draw(DisplayColour::White);
    m_aft.Draw(DisplayColour::White);
    DrawOutline(m_a330Lines, kA330Lines, m_a330Tail, m_a330TailFill);
    m_ckptT.Draw(t.cockpit.temperature, t.cockpit.status);
    m_fwdT.Draw(t.forward.temperature, t.forward.status);
    m_midT.Draw(t.mid.temperature, t.mid.status);
    m_aftT.Draw(t.aft.temperature, t.aft.status);
    m_fwdCargoT.Draw(t.forwardCargo.temperature, t.forwardCargo.status);
    m_aftCargoT.Draw(t.aftCargo.temperature, t.aftCargo.status);
}

void SdFusalage::DrawA320(const CabinTemperatures& t)
{
    if (!m_surface) {
        return;
    }
    m_ckpt.Draw(DisplayColour::White);
    m_fwd.Draw(DisplayColour::White);
    m_aftA320.Draw(DisplayColour::White);
    DrawOutline(m_a320Lines, kA320Lines, m_a320Tail, m_a320TailFill);
    m_ckptT.Draw(t.cockpit.temperature, t.cockpit.status);
    m_fwdT.Draw(t.forward.temperature, t.forward.status);
    m_aftA320T.Draw(t.aft.temperature, t.aft.status);
}
