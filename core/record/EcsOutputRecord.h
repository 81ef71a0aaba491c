#pragma once

#include "core/record/RecordLayout.h"

#include <cstdint>

#pragma pack(push, 1)
// Outputs of the zone temperature control, written by the air-conditioning zone model.
struct EcsOutput
{
    static constexpr std::size_t kSize = 207;

    double zoneTemperature[6];            // +0 deg C
    double ductTemperature[9];            // +48 deg C
    double trimValvePosition[9];          // +120 %
    std::int32_t hotAirValveState[3];     // +192 1 open, 7 opening, 2 closed, 6 closing
    std::uint8_t zoneTemperaturesWritten; // +204
    std::uint8_t hotAirSupplied1;         // +205
    std::uint8_t hotAirSupplied2;         // +206
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EcsOutput);
ZZ_BLOCK_FIELD(EcsOutput, ductTemperature, 48);
ZZ_BLOCK_FIELD(EcsOutput, trimValvePosition, 120);
ZZ_BLOCK_FIELD(EcsOutput, hotAirValveState, 192);
ZZ_BLOCK_FIELD(EcsOutput, zoneTemperaturesWritten, 204);
ZZ_BLOCK_FIELD(EcsOutput, hotAirSupplied1, 205);
ZZ_BLOCK_FIELD(EcsOutput, hotAirSupplied2, 206);
