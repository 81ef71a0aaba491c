#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Flight-plan and navigation exchange of the navigation, FMC and MCDU components.
struct NavigationDataExchange
{
    static constexpr std::size_t kStart = 22870;
    static constexpr std::size_t kSize = 1002;

    std::uint8_t reserved_22870[1002];
};
#pragma pack(pop)

ZZ_RECORD_AREA(NavigationDataExchange);
