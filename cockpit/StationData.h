#pragma once
// Stand-in for the navaid station-data item of the display management, not
// built yet: placed by the PFD, draws nothing.
#include "cockpit/BaseDisplayItem.h"

#include <cstdint>

class StationData : public BaseDisplayItem
{
public:
    StationData() = default;
    void Draw(const std::uint8_t*) {}

private:
    using BaseDisplayItem::Draw;
};
