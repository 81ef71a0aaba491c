#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Simulated time in whole seconds.
struct SimulatedTime
{
    static constexpr std::size_t kStart = 4808;
    static constexpr std::size_t kSize = 8;

    std::int32_t utc;       // +4808 seconds since 1970-01-01 00:00:00
    std::int32_t localTime; // +4812 UTC plus whole hours from the longitude
};
#pragma pack(pop)

ZZ_RECORD_AREA(SimulatedTime);
ZZ_RECORD_FIELD(SimulatedTime, utc, 4808);
ZZ_RECORD_FIELD(SimulatedTime, localTime, 4812);
