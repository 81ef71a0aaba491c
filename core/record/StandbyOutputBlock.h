#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Standby instruments block, written by the display management; no unit of the trainer reads it.
struct StandbyOutputBlock
{
    static constexpr std::size_t kSize = 44;

    std::uint8_t attitudeAvailable;  // +0
    std::uint8_t attitudeAligned;    // +1
    std::uint8_t altitudeValid;      // +2
    std::uint8_t attitudeAvailable2; // +3
    std::uint8_t reserved_4[4];
    double pitch;             // +8 degrees
    double roll;              // +16 degrees
    double altitude;          // +24
    double airspeed;          // +32 m/s
    std::int32_t baroSetting; // +40
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(StandbyOutputBlock);
ZZ_BLOCK_FIELD(StandbyOutputBlock, attitudeAvailable2, 3);
ZZ_BLOCK_FIELD(StandbyOutputBlock, pitch, 8);
ZZ_BLOCK_FIELD(StandbyOutputBlock, roll, 16);
ZZ_BLOCK_FIELD(StandbyOutputBlock, altitude, 24);
ZZ_BLOCK_FIELD(StandbyOutputBlock, airspeed, 32);
ZZ_BLOCK_FIELD(StandbyOutputBlock, baroSetting, 40);
