#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Switch and state bytes of the system models; laid out by the system models.
struct SystemBlockExchange
{
    static constexpr std::size_t kStart = 2456;
    static constexpr std::size_t kSize = 1022;

    std::uint8_t reserved_2456[1022];
};
#pragma pack(pop)

ZZ_RECORD_AREA(SystemBlockExchange);
