#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Key record of one MCDU side. Laid out by the MCDU framework.
struct McduKeyRecord
{
    static constexpr std::size_t kSize = 88;

    std::uint8_t reserved_0[88];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(McduKeyRecord);
