#pragma once

#include "core/record/RecordLayout.h"

// The entries of the electrical bus table, and the name each entry carries.
namespace elecbus {

enum Bus : int
{
    Ac1 = 0,
    Ac2 = 1,
    Dc1 = 2,
    Dc2 = 3,
    AcEss = 4,
    AcEssShed = 5,
    DcEss = 6,
    DcEssShed = 7,
    DcBat = 8,
    ApuBat = 9
};
constexpr int kCount = 10;

constexpr const char* kNames[kCount] = {"AC_1",        "AC_2",   "DC_1",        "DC_2",       "AC_ESS",
                                        "AC_ESS_SHED", "DC_ESS", "DC_ESS_SHED", "DC_BAT_BUS", "APU_BAT_BUS"};

} // namespace elecbus

#pragma pack(push, 1)
// One entry of the electrical bus table (0 AC_1, 1 AC_2, 2 DC_1, 3 DC_2, 4 AC_ESS, 5 AC_ESS_SHED,
// 6 DC_ESS, 7 DC_ESS_SHED, 8 DC_BAT_BUS, 9 APU_BAT_BUS), written by the electrical network.
struct ElectricalBusRecord
{
    static constexpr std::size_t kSize = 56;

    std::uint8_t powered; // +0
    std::uint8_t reserved_1[7];
    double voltage;      // +8 V; bus 9's is set to 28.0 by a reset and read by the APU model
    double load;         // +16 A
    char name[20];       // +24 "AC_1" .. "APU_BAT_BUS"
    std::int32_t number; // +44 bus number 0..9
    std::int32_t source; // +48 feeding source: 0 GEN 1, 1 EXT A, 2 APU GEN, 3 GEN 2, 4 EXT B, 5 EMER GEN,
                         // 7 BAT 1, 8 BAT 2, 9 APU BAT, 10 BAT 1 and 2, -1 none
    std::uint8_t reserved_52[4];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(ElectricalBusRecord);
ZZ_BLOCK_FIELD(ElectricalBusRecord, powered, 0);
ZZ_BLOCK_FIELD(ElectricalBusRecord, voltage, 8);
ZZ_BLOCK_FIELD(ElectricalBusRecord, load, 16);
ZZ_BLOCK_FIELD(ElectricalBusRecord, name, 24);
ZZ_BLOCK_FIELD(ElectricalBusRecord, number, 44);
ZZ_BLOCK_FIELD(ElectricalBusRecord, source, 48);
