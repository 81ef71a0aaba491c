#pragma once
// Stand-in for the navaid station-data item of the display management, not
// built yet: placed by the PFD, draws nothing.
#include "cockpit/DisplayItemRegistry.h"

class StationData : public StationDataItem
{
public:
    StationData() : StationDataItem("--", "--") {}
    void Draw(const std::uint8_t*) override {}
};
