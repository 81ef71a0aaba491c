#pragma once

#include "core/record/RecordLayout.h"

// One flight-control computer's channel block: its blended surface commands, its stabiliser trim
// command and the values of its pitch and roll laws of the step.
#pragma pack(push, 1)
struct FccChannelBlock
{
    static constexpr std::size_t kSize = 232;

    double elevatorCommand;            // +0 deg, blended
    double aileronCommand;             // +8 deg
    double rudderCommand;              // +16 deg
    double trimRateCommand;            // +24 stabiliser trim rate command
    std::uint8_t trimRateCommandValid; // +32
    std::uint8_t reserved_33[31];
    double pitchLawValues[14];  // +64 pitch law of the step, in the law's order
    double rollLawValues[6];    // +176 roll law of the step
    std::uint8_t inertialValid; // +224
    std::uint8_t reserved_225[7];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(FccChannelBlock);
ZZ_BLOCK_FIELD(FccChannelBlock, elevatorCommand, 0);
ZZ_BLOCK_FIELD(FccChannelBlock, aileronCommand, 8);
ZZ_BLOCK_FIELD(FccChannelBlock, rudderCommand, 16);
ZZ_BLOCK_FIELD(FccChannelBlock, trimRateCommand, 24);
ZZ_BLOCK_FIELD(FccChannelBlock, trimRateCommandValid, 32);
ZZ_BLOCK_FIELD(FccChannelBlock, pitchLawValues, 64);
ZZ_BLOCK_FIELD(FccChannelBlock, rollLawValues, 176);
ZZ_BLOCK_FIELD(FccChannelBlock, inertialValid, 224);
