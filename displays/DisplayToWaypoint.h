#pragma once
// The TO-waypoint block in the upper right corner of the ARC and ROSE NAV
// pages: the waypoint's identifier, its bearing (with a cyan "T" when true),
// the distance in nautical miles (tenths below 10 NM, amber dashes beyond
// 9999.9 NM) and the estimated time.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/NumberRecord.h"

#include <cstddef>
#include <cstdint>

// The map's record of the TO waypoint, copied whole each frame.
struct ToWaypointText
{
    char ident[10] = {};   // terminated
    char timeText[8] = {}; // terminated
    std::uint16_t bearing = 0;
    std::uint8_t reserved_20[4] = {};
    double distance = 0.0; // tenths of a nautical mile
    std::uint8_t trueBearing = 0;
    std::uint8_t reserved_33[7] = {};
};
static_assert(sizeof(ToWaypointText) == 40);
static_assert(offsetof(ToWaypointText, timeText) == 10);
static_assert(offsetof(ToWaypointText, bearing) == 18);
static_assert(offsetof(ToWaypointText, distance) == 24);
static_assert(offsetof(ToWaypointText, trueBearing) == 32);

class DisplayToWaypoint : public BaseDisplayItem
{
public:
    DisplayToWaypoint();
    ~DisplayToWaypoint() override;

    void OnPlaced() override;
    void Draw(const ToWaypointText& text);

    const ToWaypointText& GetLast() const { return m_last; }
    gdi::Point GetIdentAnchor() const { return m_identAnchor; }
    gdi::Point GetBearingAnchor() const { return m_bearingAnchor; }
    gdi::Point GetDistanceAnchor() const { return m_distanceAnchor; }
    gdi::Point GetNmAnchor() const { return m_nmAnchor; }
    gdi::Point GetTimeAnchor() const { return m_timeAnchor; }
    gdi::Point GetTrueMark() const { return m_trueMark; }

private:
    using BaseDisplayItem::Draw;

    ToWaypointText m_last;
    gdi::Point m_identAnchor;
    gdi::Point m_bearingAnchor;
    gdi::Point m_distanceAnchor;
    gdi::Point m_nmAnchor;
    gdi::Point m_timeAnchor;
    gdi::Point m_trueMark;
    NumberRecord m_distance;
};
