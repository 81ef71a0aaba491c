#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Start-up and status message slot of one model (slot 0 is never written).
struct MessageSlot
{
    static constexpr std::size_t kSize = 624;

    char source[100];   // +0
    char text[512];     // +100
    std::int32_t count; // +612
    std::uint8_t reserved_616[4];
    std::int32_t status; // +620
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(MessageSlot);
ZZ_BLOCK_FIELD(MessageSlot, source, 0);
ZZ_BLOCK_FIELD(MessageSlot, text, 100);
ZZ_BLOCK_FIELD(MessageSlot, count, 612);
ZZ_BLOCK_FIELD(MessageSlot, status, 620);
