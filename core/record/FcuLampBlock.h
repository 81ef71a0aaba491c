#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// FCU lamp and target block, filled by the autoflight FCU interface and read by the FCU panel.
// Its extent runs to the next field of the record.
struct FcuLampBlock
{
    static constexpr std::size_t kSize = 152;

    std::uint8_t reserved_0[100];
    std::uint8_t presetSwitchesA[3]; // +100 set to 1 by a panel preset of the run-state manager
    std::uint8_t reserved_103[4];
    std::uint8_t presetSwitchesB[4]; // +107 set to 1 by the same preset
    std::uint8_t reserved_111[41];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(FcuLampBlock);
ZZ_BLOCK_FIELD(FcuLampBlock, presetSwitchesA, 100);
ZZ_BLOCK_FIELD(FcuLampBlock, presetSwitchesB, 107);
