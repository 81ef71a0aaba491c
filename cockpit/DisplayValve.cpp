/*
 * Turns a valve's state code into a circle with a bar. OnPlaced stores the bar's possible end
 * points; SetState maps the state code to a drawing code, and ShowPosition draws from the stored
 * points, so placement has to come before the first draw.
 */
#include "cockpit/DisplayValve.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-015 DisplayValve.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 ZZ-COCKPIT-015 DisplayValve.h $Revision: 1.1 $";
constexpr double kPi = 3.14159265358979323846;

} // namespace

DisplayValve::DisplayValve() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

void DisplayValve::OnPlaced()
{
    gdi::Rect rect;
    ComputeRect(rect);
    gdi::Point centre;
    ToPixel(50.0, 50.0, centre);
    const int r = (rect.right - rect.left) / 2;
    gdi::Point offset;
    // The two angles, -135 and 45 degrees, lie half a turn apart, so the bar passes through the
    // centre.
    BaseDisplay::PolarPoint(offset, r, -3.0 * kPi / 4.0);
    m_diagonalStart = {centre.x + offset.x, centre.y + offset.y};
    BaseDisplay::PolarPoint(offset, r, kPi / 4.0);
    m_diagonalEnd = {centre.x + offset.x, centre.y + offset.y};
    ToPixel(50.0, 100.0, m_bottom);
    ToPixel(0.0, 50.0, m_left);
    ToPixel(100.0, 50.0, m_right);
    ToPixel(50.0, 0.0, m_top);
}

// No state code yields kVerticalAmber or kHorizontalAmber; only a direct ShowPosition call does.
int DisplayValve::DrawingCodeOf(int stateCode)
{
    switch (stateCode) {
    case 1:
    case 4:
        return kVerticalGreen;
    case 2:
    case 3:
        return kHorizontalGreen;
    case 5:
        return kDiagonalAmber;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return kDiagonalGreen;
    default:
        return -1;
    }
}

void DisplayValve::SetState(int stateCode)
{
    ShowPosition(DrawingCodeOf(stateCode));
}

void DisplayValve::ShowPosition(int drawingCode)
{
    BaseDisplay* surface = GetSurface();
    // Has to precede the modulo: an unknown state's -1 gives -1 % 3 = -1 and would draw a green
    // diagonal.
    if (surface == nullptr || drawingCode < kVerticalGreen || drawingCode > kDiagonalAmber) {
        return;
    }
    const gdi::ColorRef colour = drawingCode < kVerticalAmber ? DisplayColour::Green : DisplayColour::Amber;
    gdi::Point from;
    gdi::Point to;
    // Both colours list their directions in the same order: 5 is not below 3, hence amber, and 5 %
    // 3 = 2 picks the diagonal.
    switch (drawingCode % 3) {
    case 0:
        from = m_bottom;
        to = m_top;
        break;
    case 1:
        from = m_left;
        to = m_right;
        break;
    default:
        from = m_diagonalStart;
        to = m_diagonalEnd;
        break;
    }
    gdi::Rect rect;
    ComputeRect(rect);
    surface->DrawEllipse(rect, GetLineWidth(), colour);
    surface->DrawLine({from.x, from.y, to.x, to.y}, GetLineWidth(), colour);
}
