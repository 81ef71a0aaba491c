#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// FMC data shared with the SD pages.
struct FlightManagementDataArea
{
    static constexpr std::size_t kStart = 107496;
    static constexpr std::size_t kSize = 3216;

    std::uint8_t reserved_107496[3216];
};
#pragma pack(pop)

ZZ_RECORD_AREA(FlightManagementDataArea);
