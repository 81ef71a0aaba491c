#pragma once

#include "core/record/RecordLayout.h"

// Power-up state of one flight-control computer (PRIM 1 to 3, SEC 1 and 2).
#pragma pack(push, 1)
struct FlightComputerStatus
{
    static constexpr std::size_t kSize = 24;

    double selfTestDuration; // +0 s
    double elapsed;          // +8 s since power-up
    std::int32_t state;      // +16 1 Unpowered, 2 PowerUp, 3 SelfTest, 4 Operating, 5 SwitchedOff
    std::uint8_t reserved_20[4];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(FlightComputerStatus);
ZZ_BLOCK_FIELD(FlightComputerStatus, selfTestDuration, 0);
ZZ_BLOCK_FIELD(FlightComputerStatus, elapsed, 8);
ZZ_BLOCK_FIELD(FlightComputerStatus, state, 16);
