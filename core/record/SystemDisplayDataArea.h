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
    std::uint8_t reserved_105256[104];
    double a320ApuGeneratorLoad; // +105360 % of the A320-family APU generator
    std::uint8_t reserved_105368[300];
    std::uint8_t a320FuelValid; // +105668 A320-family fuel block read by the weight-and-balance computer
    std::uint8_t reserved_105669[3];
    std::int32_t a320FuelStatus; // +105672 1 normal
    std::uint8_t reserved_105676[4];
    float a320Fuel; // +105680 kg
    std::uint8_t reserved_105684[724];
    std::uint8_t a320ApuBleedDemand; // +106408 A320-family APU bleed in use
    std::uint8_t reserved_106409[1087];
};
#pragma pack(pop)

ZZ_RECORD_AREA(SystemDisplayDataArea);
ZZ_RECORD_FIELD(SystemDisplayDataArea, electricalBusesA320, 104584);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuGeneratorLoad, 105360);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320ApuBleedDemand, 106408);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelValid, 105668);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320FuelStatus, 105672);
ZZ_RECORD_FIELD(SystemDisplayDataArea, a320Fuel, 105680);
