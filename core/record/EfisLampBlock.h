#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// EFIS lamp block of one side, filled by the display management.
struct EfisLampBlock
{
    static constexpr std::size_t kSize = 17;

    std::uint8_t reserved_0[17];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EfisLampBlock);
