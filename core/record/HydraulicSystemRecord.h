#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Outputs of one hydraulic system (0 green, 1 blue, 2 yellow), written by the hydraulic model.
struct HydSystemOutput
{
    static constexpr std::size_t kSize = 24;

    double pressure;         // +0 bar
    double reservoirLevel;   // +8 %
    double fluidTemperature; // +16 deg C
};

// Status of one hydraulic system, written by its monitoring unit and electric-pump logic.
struct HydSystemStatus
{
    static constexpr std::size_t kSize = 24;

    std::uint8_t pressureNormal;       // +0 pressure above 100 bar
    std::uint8_t elecPumpRunning;      // +1
    std::uint8_t elecPumpPowered;      // +2
    std::uint8_t fireValveOpen;        // +3
    std::uint8_t reservoirPressurised; // +4
    std::uint8_t overheat;             // +5 fluid above 200 deg C
    std::uint8_t reserved_6[2];
    double reservoirLevelCopy; // +8 %
    std::uint8_t reserved_16[8];
};

// Low-pressure state of one engine-driven pump (0 green engine 1, 1 blue engine 1, 2 yellow engine 2,
// 3 green engine 2).
struct HydPumpLowPressure
{
    static constexpr std::size_t kSize = 2;

    std::uint8_t lowPressure; // +0 below 50 bar for 10 s with its engine running
    std::uint8_t pumpSwitch;  // +1
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(HydSystemOutput);
ZZ_BLOCK_FIELD(HydSystemOutput, pressure, 0);
ZZ_BLOCK_FIELD(HydSystemOutput, reservoirLevel, 8);
ZZ_BLOCK_FIELD(HydSystemOutput, fluidTemperature, 16);
ZZ_RECORD_BLOCK(HydSystemStatus);
ZZ_BLOCK_FIELD(HydSystemStatus, pressureNormal, 0);
ZZ_BLOCK_FIELD(HydSystemStatus, elecPumpRunning, 1);
ZZ_BLOCK_FIELD(HydSystemStatus, elecPumpPowered, 2);
ZZ_BLOCK_FIELD(HydSystemStatus, fireValveOpen, 3);
ZZ_BLOCK_FIELD(HydSystemStatus, reservoirPressurised, 4);
ZZ_BLOCK_FIELD(HydSystemStatus, overheat, 5);
ZZ_BLOCK_FIELD(HydSystemStatus, reservoirLevelCopy, 8);
ZZ_RECORD_BLOCK(HydPumpLowPressure);
ZZ_BLOCK_FIELD(HydPumpLowPressure, lowPressure, 0);
ZZ_BLOCK_FIELD(HydPumpLowPressure, pumpSwitch, 1);
