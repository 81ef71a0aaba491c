#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// The data screen's three key bytes (one set per aircraft fit family). The page bytes are pressed
// while non-zero; the sub-page byte is a step: 1 forward, 255 back, 0 at rest.
struct DataScreenKeys
{
    static constexpr std::size_t kSize = 3;
    static constexpr std::uint8_t kStepForward = 1;
    static constexpr std::uint8_t kStepBack = 255;

    std::uint8_t nextPage;     // +0
    std::uint8_t previousPage; // +1
    std::uint8_t subPageStep;  // +2
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(DataScreenKeys);
ZZ_BLOCK_FIELD(DataScreenKeys, nextPage, 0);
ZZ_BLOCK_FIELD(DataScreenKeys, previousPage, 1);
ZZ_BLOCK_FIELD(DataScreenKeys, subPageStep, 2);
