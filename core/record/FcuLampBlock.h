#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// FCU lamp and target block, filled by the autoflight FCU interface and read by the FCU panel.
// Its extent runs to the next field of the record.
struct FcuLampBlock
{
    static constexpr std::size_t kSize = 152;

    std::uint8_t reserved_0[152];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(FcuLampBlock);
