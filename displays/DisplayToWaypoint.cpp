#include "displays/DisplayToWaypoint.h"

#include "cockpit/BaseDisplay.h"
#include "cockpit/DisplayColours.h"
#include "core/TextFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-03 KW-P-0001-03-1226 DisplayToWaypoint.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-03 KW-P-0001-03-1226 DisplayToWaypoint.h $Revision: 1.1 $";

// Above this many nautical miles the distance shows dashes.
constexpr double kLargestDistanceNm = 9999.9;
// Below this many tenths (10 NM) the distance keeps its tenths digit.
constexpr double kTenthsBelow = 100.0;

} // namespace

DisplayToWaypoint::DisplayToWaypoint() : BaseDisplayItem(kSourceRevision, kHeaderRevision) {}

DisplayToWaypoint::~DisplayToWaypoint() = default;

void DisplayToWaypoint::OnPlaced()
{
    ToPixel(0.0, 0.0, m_identAnchor);
    ToPixel(65.0, 0.0, m_bearingAnchor);
    ToPixel(45.0, 43.0, m_distanceAnchor);
    ToPixel(80.0, 43.0, m_nmAnchor);
    ToPixel(40.0, 80.0, m_timeAnchor);
    m_trueMark = {m_bearingAnchor.x + ScaleLength(50), m_bearingAnchor.y + ScaleLength(5)};
    m_distance = NumberRecord{};
    m_distance.x = m_distanceAnchor.x;
    m_distance.y = m_distanceAnchor.y;
    m_distance.status = 0;
    m_distance.background = DisplayColour::Black;
}

void DisplayToWaypoint::Draw(const ToWaypointText& text)
{
    m_last = text;
    // The texts come from another program: cut them at their field sizes.
    m_last.ident[sizeof m_last.ident - 1] = '\0';
    m_last.timeText[sizeof m_last.timeText - 1] = '\0';
    if (m_surface == nullptr) {
        return;
    }
    m_surface->FillRect(GetRect(), DisplayColour::Black);
    const gdi::ColorRef black = DisplayColour::Black;

    m_surface->DrawTextAt(m_identAnchor.x, m_identAnchor.y, m_last.ident, black, DisplayColour::White, 213);

    char bearing[8];
    BoundedFormat(bearing, sizeof bearing, "%03d", std::min<int>(m_last.bearing, 359));
    m_surface->DrawTextAt(m_bearingAnchor.x, m_bearingAnchor.y, bearing, black, DisplayColour::Green, 213);
    if (m_last.trueBearing != 0) {
        m_surface->DrawTextAt(m_trueMark.x, m_trueMark.y, "T", black, DisplayColour::Cyan, 160);
    }

    const double tenths = m_last.distance;
    if (!(tenths / 10.0 <= kLargestDistanceNm)) {
        m_surface->DrawTextAt(m_distanceAnchor.x, m_distanceAnchor.y, "----", black, DisplayColour::Amber,
                              213);
    } else {
        // The middle of the tenth the distance lies in: a float of it keeps
        // the whole miles and the tenths digit that truncation shows (9.9 as
        // a float is 9.8999996, whose tenths digit would read 8). A negative
        // distance shows 0.
        const double wholeTenths = std::floor(std::max(tenths, 0.0));
        m_distance.value = static_cast<float>((wholeTenths + 0.5) / 10.0);
        m_distance.flags = NumberRecord::kSize213;
        if (tenths < kTenthsBelow) {
            m_distance.flags |= NumberRecord::kSmallTenths;
        }
        m_surface->DrawNumberRecord(m_distance);
    }

    m_surface->DrawTextAt(m_nmAnchor.x, m_nmAnchor.y, "NM", black, DisplayColour::Cyan, 160);
    m_surface->DrawTextAt(m_timeAnchor.x, m_timeAnchor.y, m_last.timeText, black, DisplayColour::Green, 213);
}
