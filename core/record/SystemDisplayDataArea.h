#pragma once

#include "core/record/ElectricalBusRecord.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// SD and system page data of the ECAM pages.
struct SystemDisplayDataArea
{
    static constexpr std::size_t kStart = 104576;
    static constexpr std::size_t kSize = 2920;

    std::uint8_t reserved_104576[8];
    ElectricalBusRecord electricalBusesA320[12]; // +104584 A320-family bus table, bus i at +104584 + 56 i
    std::uint8_t reserved_105256[2240];
};
#pragma pack(pop)

ZZ_RECORD_AREA(SystemDisplayDataArea);
ZZ_RECORD_FIELD(SystemDisplayDataArea, electricalBusesA320, 104584);
