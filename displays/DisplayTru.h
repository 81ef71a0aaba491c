#pragma once
// Stand-in for the TRU annunciation item of the display management, not built
// yet: placed by the PFD; its draw slot is the item base's.
#include "cockpit/BaseDisplayItem.h"

class DisplayTru : public BaseDisplayItem
{
public:
    DisplayTru() : BaseDisplayItem("--", "--") {}
    void Draw() override {}
};
