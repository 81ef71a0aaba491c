#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// SD and system page data of the ECAM pages.
struct SystemDisplayDataArea
{
    static constexpr std::size_t kStart = 104576;
    static constexpr std::size_t kSize = 2920;

    std::uint8_t reserved_104576[2920];
};
#pragma pack(pop)

ZZ_RECORD_AREA(SystemDisplayDataArea);
