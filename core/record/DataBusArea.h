#pragma once

#include "core/record/RecordLayout.h"

#include <cstring>

#pragma pack(push, 1)
// One source slot of a bus signal: valid byte, source LRI and an 8-byte value that holds a
// double, an int32 in its first four bytes, or a discrete word (byte p = logical position p).
struct BusSlot
{
    static constexpr std::size_t kSize = 16;

    std::uint8_t valid;     // +0 non-zero: the value is valid
    std::uint8_t spare[3];  // +1
    std::int32_t sourceLri; // +4 LRI number 0..76
    std::uint8_t value[8];  // +8

    double GetDouble() const
    {
        double v;
        std::memcpy(&v, value, sizeof v);
        return v;
    }
    void SetDouble(double v) { std::memcpy(value, &v, sizeof v); }
    std::int32_t GetInt() const
    {
        std::int32_t v;
        std::memcpy(&v, value, sizeof v);
        return v;
    }
    void SetInt(std::int32_t v) { std::memcpy(value, &v, sizeof v); }
};

// The three source slots of one signal.
struct BusSignal
{
    static constexpr std::size_t kSize = 48;

    BusSlot slot[3];
};

// One simulated data bus: a health byte per LRI and three source slots per signal.
struct DataBusArea
{
    static constexpr std::size_t kSize = 6176;
    static constexpr int kLriCount = 77;
    static constexpr int kSignalCount = 127;
    static constexpr int kSlotCount = 3;

    std::uint8_t lriHealth[kLriCount]; // +0 non-zero: the LRI is healthy
    std::uint8_t spare[3];             // +77
    BusSignal signal[kSignalCount];    // +80 + 48 s
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(BusSlot);
ZZ_BLOCK_FIELD(BusSlot, valid, 0);
ZZ_BLOCK_FIELD(BusSlot, sourceLri, 4);
ZZ_BLOCK_FIELD(BusSlot, value, 8);
ZZ_RECORD_BLOCK(BusSignal);
ZZ_BLOCK_FIELD(BusSignal, slot[2], 32);
ZZ_RECORD_BLOCK(DataBusArea);
ZZ_BLOCK_FIELD(DataBusArea, lriHealth[76], 76);
ZZ_BLOCK_FIELD(DataBusArea, signal, 80);
ZZ_BLOCK_FIELD(DataBusArea, signal[126].slot[2], 80 + 48 * 126 + 32);
