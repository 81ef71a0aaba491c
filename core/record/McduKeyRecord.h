#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Key record of one MCDU side. Laid out by the MCDU framework.
struct McduKeyRecord
{
    static constexpr std::size_t kSize = 88;

    std::uint8_t messageClearRequest; // +0 raised by the panel: clear the scratchpad message
    std::uint8_t clrRequest;          // +1 raised by the panel: CLR pressed
    std::uint8_t reserved_2[86];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(McduKeyRecord);
ZZ_BLOCK_FIELD(McduKeyRecord, messageClearRequest, 0);
ZZ_BLOCK_FIELD(McduKeyRecord, clrRequest, 1);
