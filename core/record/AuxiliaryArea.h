#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Auxiliary area: target of self-pointer slot 9; no field of it is used.
struct AuxiliaryArea
{
    static constexpr std::size_t kStart = 1096;
    static constexpr std::size_t kSize = 912;

    std::uint8_t reserved_1096[912];
};
#pragma pack(pop)

ZZ_RECORD_AREA(AuxiliaryArea);
