#pragma once
// Records of the A320 systems area that the SD pages read.
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One generator of the A320 electrical block.
struct A320GeneratorRecord
{
    static constexpr std::size_t kSize = 40;

    double voltage;      // +0 V
    double load;         // +8 %
    double fourth;       // +16 not shown
    double frequency;    // +24 Hz
    std::uint8_t online; // +32
    std::uint8_t reserved_33[7];
};

struct A320BatteryRecord
{
    static constexpr std::size_t kSize = 24;

    double volts; // +0
    double amps;  // +8
    std::uint8_t reserved_16[8];
};

// A transformer-rectifier.
struct A320TrRecord
{
    static constexpr std::size_t kSize = 24;

    double volts;        // +0
    double amps;         // +8
    std::uint8_t normal; // +16
    std::uint8_t reserved_17[7];
};

struct A320IdgRecord
{
    static constexpr std::size_t kSize = 24;

    double temperature;     // +0 degrees Celsius
    double temperatureRise; // +8
    std::uint8_t flags[4];  // +16 normal, low pressure, over temperature, disconnected
    std::uint8_t reserved_20[4];
};

// One item of the A320 fuel block: a code word and its value.
struct A320FuelItemRecord
{
    static constexpr std::size_t kSize = 12;

    std::int32_t code; // +0 source code, or 1 when the item's data is valid
    std::uint8_t reserved_4[4];
    union {
        float quantity;     // +8 kg (tanks)
        std::int32_t value; // +8 temperature or pump code
        std::uint8_t flag;  // +8 valve open
    };
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(A320GeneratorRecord);
ZZ_BLOCK_FIELD(A320GeneratorRecord, frequency, 24);
ZZ_BLOCK_FIELD(A320GeneratorRecord, online, 32);
ZZ_RECORD_BLOCK(A320BatteryRecord);
ZZ_BLOCK_FIELD(A320BatteryRecord, amps, 8);
ZZ_RECORD_BLOCK(A320TrRecord);
ZZ_BLOCK_FIELD(A320TrRecord, normal, 16);
ZZ_RECORD_BLOCK(A320IdgRecord);
ZZ_BLOCK_FIELD(A320IdgRecord, flags, 16);
ZZ_RECORD_BLOCK(A320FuelItemRecord);
ZZ_BLOCK_FIELD(A320FuelItemRecord, quantity, 8);
ZZ_BLOCK_FIELD(A320FuelItemRecord, value, 8);
ZZ_BLOCK_FIELD(A320FuelItemRecord, flag, 8);
