#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Position and state word of one landing-gear leg.
struct LandingGearRecord
{
    static constexpr std::size_t kSize = 16;

    double position;    // +0 0 up .. 1 down
    std::int32_t state; // +8 1 up (below 0.1), 2 in transit, 0 down and locked
    std::uint8_t reserved_12[4];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(LandingGearRecord);
ZZ_BLOCK_FIELD(LandingGearRecord, position, 0);
ZZ_BLOCK_FIELD(LandingGearRecord, state, 8);
