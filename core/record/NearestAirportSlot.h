#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One of the ten nearest airports that the terrain model publishes.
struct NearestAirportSlot
{
    static constexpr std::size_t kSize = 24;

    std::int32_t airportIndex; // +0 index in the airport table
    std::uint8_t reserved_4[4];
    double distance; // +8 m
    double course;   // +16 radians, from the aircraft to the airport
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(NearestAirportSlot);
ZZ_BLOCK_FIELD(NearestAirportSlot, airportIndex, 0);
ZZ_BLOCK_FIELD(NearestAirportSlot, distance, 8);
ZZ_BLOCK_FIELD(NearestAirportSlot, course, 16);
