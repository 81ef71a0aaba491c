#pragma once
// Stand-in for the flight mode annunciator of the display-items library, not
// built yet: placed by the PFD, draws nothing.
#include "cockpit/BaseDisplayItem.h"

struct FmaBlock;

class Fma : public BaseDisplayItem
{
public:
    Fma() = default;
    void Update(const FmaBlock*) {}
};
