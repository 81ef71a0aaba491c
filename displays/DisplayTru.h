#pragma once
// The boxed cyan "TRU" legend shown while the true reference is selected,
// drawn at the top-left corner of its rectangle; on the compass rose and on
// the PFD.
#include "cockpit/BaseDisplayItem.h"

class DisplayTru : public BaseDisplayItem
{
public:
    DisplayTru();
    ~DisplayTru() override;

    void Draw() override;
    void OnPlaced() override;

    gdi::Point GetAnchor() const { return m_anchor; }

private:
    gdi::Point m_anchor; // top centre; not used for drawing
};
