#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One entry of the hold acknowledgement table.
struct HoldAcknowledgement
{
    static constexpr std::size_t kSize = 4;

    std::uint8_t registered; // +0 non-zero: the entry takes part in reset holds
    std::uint8_t reserved_1[1];
    std::int16_t acknowledgement; // +2 non-zero: the hold is acknowledged
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(HoldAcknowledgement);
ZZ_BLOCK_FIELD(HoldAcknowledgement, registered, 0);
ZZ_BLOCK_FIELD(HoldAcknowledgement, acknowledgement, 2);
