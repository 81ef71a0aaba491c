#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Tyre pressure and brake state of one wheel, written by the undercarriage.
struct WheelOutputRecord
{
    static constexpr std::size_t kSize = 24;

    double tyrePressure;        // +0 Pa
    double brakeTemperature;    // +8 deg C
    std::uint8_t brakesApplied; // +16
    std::uint8_t reserved_17[7];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(WheelOutputRecord);
ZZ_BLOCK_FIELD(WheelOutputRecord, tyrePressure, 0);
ZZ_BLOCK_FIELD(WheelOutputRecord, brakeTemperature, 8);
ZZ_BLOCK_FIELD(WheelOutputRecord, brakesApplied, 16);
