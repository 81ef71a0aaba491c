#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// EFIS control block of one side, written by the EFIS panel.
struct EfisControlBlock
{
    static constexpr std::size_t kSize = 32;

    std::uint8_t reserved_0[32];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EfisControlBlock);
