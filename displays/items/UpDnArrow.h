#pragma once
// The trend arrow of the system-display pages: a short stem from the item's
// left edge to its centre, then a slope up to the top-right corner or down
// to the bottom-right corner, ending in an open two-line head.
#include "cockpit/BaseDisplayItem.h"
#include "cockpit/DisplayLine.h"
#include "platform/gdi/GdiTypes.h"

class UpDnArrow : public BaseDisplayItem
{
public:
    UpDnArrow();
    ~UpDnArrow() = default;

    void OnPlaced() override;
    void Draw(bool up, gdi::ColorRef colour);

    DisplayLine GetStem() const { return m_stem; }
    DisplayLine GetSlope(bool up) const { return up ? m_upSlope : m_downSlope; }
    DisplayLine GetHead1(bool up) const { return up ? m_upHead1 : m_downHead1; }
    DisplayLine GetHead2(bool up) const { return up ? m_upHead2 : m_downHead2; }

private:
    DisplayLine m_stem;
    DisplayLine m_upSlope;
    DisplayLine m_downSlope;
    DisplayLine m_upHead1;
    DisplayLine m_upHead2;
    DisplayLine m_downHead1;
    DisplayLine m_downHead2;
};
