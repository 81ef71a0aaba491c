#pragma once
// Stand-in for the A320 vertical-speed item, not built yet: placed by the
// PFD, drawn only in A320 mode, which nothing selects; draws nothing.
#include "cockpit/BaseDisplayItem.h"

struct PfdOutputBlock;

class A320Vs : public BaseDisplayItem
{
public:
    A320Vs() = default;
    void Update(const PfdOutputBlock*) {}
};
