#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Screen block of one MCDU side; its second part starts at +360. Laid out by the MCDU framework.
struct McduScreenBlock
{
    static constexpr std::size_t kSize = 700;

    std::uint8_t reserved_0[700];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(McduScreenBlock);
