#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// EFIS lamp block of one side, filled by the display management (the FD and LS
// lamps by the autoflight) and read by the EFIS panel. A byte is set when it is not 0.
struct EfisLampBlock
{
    static constexpr std::size_t kSize = 17;

    std::uint8_t reserved_0[1];
    std::uint8_t cstrLamp; // +1
    std::uint8_t reserved_2[1];
    std::uint8_t wptLamp; // +3
    std::uint8_t reserved_4[1];
    std::uint8_t vorDLamp; // +5
    std::uint8_t reserved_6[1];
    std::uint8_t ndbLamp; // +7
    std::uint8_t reserved_8[1];
    std::uint8_t arptLamp; // +9
    std::uint8_t reserved_10[1];
    std::uint8_t fdLamp; // +11
    std::uint8_t reserved_12[1];
    std::uint8_t lsLamp;    // +13
    std::uint8_t lampTest;  // +14
    std::uint8_t baroBlank; // +15 window blank, baro light off (panel unpowered)
    std::uint8_t reserved_16[1];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EfisLampBlock);
ZZ_BLOCK_FIELD(EfisLampBlock, cstrLamp, 1);
ZZ_BLOCK_FIELD(EfisLampBlock, wptLamp, 3);
ZZ_BLOCK_FIELD(EfisLampBlock, vorDLamp, 5);
ZZ_BLOCK_FIELD(EfisLampBlock, ndbLamp, 7);
ZZ_BLOCK_FIELD(EfisLampBlock, arptLamp, 9);
ZZ_BLOCK_FIELD(EfisLampBlock, fdLamp, 11);
ZZ_BLOCK_FIELD(EfisLampBlock, lsLamp, 13);
ZZ_BLOCK_FIELD(EfisLampBlock, lampTest, 14);
ZZ_BLOCK_FIELD(EfisLampBlock, baroBlank, 15);
