#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One entry of the electrical bus table (0 AC_1, 1 AC_2, 2 DC_1, 3 DC_2, 4 AC_ESS, 5 AC_ESS_SHED,
// 6 DC_ESS, 7 DC_ESS_SHED, 8 DC_BAT_BUS, 9 APU_BAT_BUS); the electrical system gives the rest.
struct ElectricalBusRecord
{
    static constexpr std::size_t kSize = 56;

    std::uint8_t powered; // +0
    std::uint8_t reserved_1[7];
    double value; // +8 bus 9's is set to 28.0 by a reset and read by the APU model
    std::uint8_t reserved_16[32];
    std::int32_t modelWord; // +48 electrical model word (bus 0's and bus 1's are set by ground power)
    std::uint8_t reserved_52[4];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(ElectricalBusRecord);
ZZ_BLOCK_FIELD(ElectricalBusRecord, powered, 0);
ZZ_BLOCK_FIELD(ElectricalBusRecord, value, 8);
ZZ_BLOCK_FIELD(ElectricalBusRecord, modelWord, 48);
