#pragma once
// The wing tank outline of the A320 FUEL page: the tank row between the two
// partitions, the slanted wing ends and their joins, in white.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"

class A320WingOutline : public BaseDisplayItem
{
public:
    static constexpr int kPointCount = 12;
    static constexpr int kSegmentCount = 10;

    A320WingOutline();
    ~A320WingOutline() override;

    void OnPlaced() override;
    void Draw() override;

    // Points A to L (0 to 11) and the segments in their drawing order.
    gdi::Point GetPoint(int i) const { return m_points[i]; }
    const DisplayLine& GetSegment(int i) const { return m_segments[i]; }

private:
    gdi::Point m_points[kPointCount];
    DisplayLine m_segments[kSegmentCount];
};
