#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// FCU input block, written by the FCU panel and read by the autoflight.
struct FcuInputBlock
{
    static constexpr std::size_t kSize = 64;

    std::uint8_t reserved_0[64];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(FcuInputBlock);
