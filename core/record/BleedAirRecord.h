#pragma once

#include "core/record/RecordLayout.h"

#include <cstdint>

#pragma pack(push, 1)
// One entry of the air source table: 0, 1 engine bleeds, 2 unused, 3 APU bleed, 4, 5 left and right
// manifold, 6, 7 pack inlets, 8 cabin supply.
struct BleedSource
{
    static constexpr std::size_t kSize = 24;

    double temperature; // +0 deg C
    double pressure;    // +8 Pa
    double flow;        // +16 kg/s
};

// Valve commands and positions of the bleed and pack network.
struct BleedValveStatus
{
    static constexpr std::size_t kSize = 16;

    std::uint8_t engBleedValveCommand1; // +0
    std::uint8_t engBleedValveOpen1;    // +1
    std::uint8_t engBleedValveCommand2; // +2
    std::uint8_t engBleedValveOpen2;    // +3
    std::uint8_t hpValveCommand1;       // +4
    std::uint8_t hpValveOpen1;          // +5
    std::uint8_t hpValveCommand2;       // +6
    std::uint8_t hpValveOpen2;          // +7
    std::uint8_t apuBleedAvailable;     // +8
    std::uint8_t apuBleedValveOpen;     // +9
    std::uint8_t crossbleedCommand;     // +10
    std::uint8_t crossbleedOpen;        // +11
    std::uint8_t packValveCommand1;     // +12
    std::uint8_t packValveOpen1;        // +13
    std::uint8_t packValveCommand2;     // +14
    std::uint8_t packValveOpen2;        // +15
};

// Outputs of one pack.
struct PackOutputRecord
{
    static constexpr std::size_t kSize = 32;

    double compressorTemperature; // +0 deg C
    double outletTemperature;     // +8 deg C
    double flow;                  // +16 kg/s
    double bypassValve;           // +24 0.2 .. 1
};

// Bleed monitor of one side.
struct BleedSideMonitor
{
    static constexpr std::size_t kSize = 12;

    float temperature;               // +0 deg C
    float pressureAboveAmbient;      // +4 Pa
    std::uint8_t temperatureInRange; // +8
    std::uint8_t pressureAvailable;  // +9
    std::uint8_t reserved_10[2];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(BleedSource);
ZZ_BLOCK_FIELD(BleedSource, pressure, 8);
ZZ_BLOCK_FIELD(BleedSource, flow, 16);
ZZ_RECORD_BLOCK(BleedValveStatus);
ZZ_BLOCK_FIELD(BleedValveStatus, apuBleedAvailable, 8);
ZZ_BLOCK_FIELD(BleedValveStatus, packValveOpen2, 15);
ZZ_RECORD_BLOCK(PackOutputRecord);
ZZ_BLOCK_FIELD(PackOutputRecord, bypassValve, 24);
ZZ_RECORD_BLOCK(BleedSideMonitor);
ZZ_BLOCK_FIELD(BleedSideMonitor, pressureAboveAmbient, 4);
ZZ_BLOCK_FIELD(BleedSideMonitor, pressureAvailable, 9);
