#pragma once
// Stand-in for the A320 vertical-speed item, not built yet: placed by the
// PFD, drawn only in A320 mode, which nothing selects; draws nothing.
#include "cockpit/DisplayItemRegistry.h"

class A320Vs : public VerticalSpeedItem
{
public:
    A320Vs() : VerticalSpeedItem("--", "--") {}
    void Update(const PfdOutputBlock*) override {}
};
