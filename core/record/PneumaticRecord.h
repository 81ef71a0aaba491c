#pragma once

#include "core/record/RecordLayout.h"

#include <cstdint>

#pragma pack(push, 1)
// Fault bytes of the air systems.
struct AirSystemFaults
{
    static constexpr std::size_t kSize = 11;

    std::uint8_t faults[9];          // +0 0, 1 pack door inhibit; 2 wing anti-ice fault; 3 wing anti-ice
                                     // push-button; 4 crossbleed open; 5, 6 bleed fault; 7, 8 wing
                                     // anti-ice inhibit of sides 1 and 2
    std::uint8_t bleedOverpressure1; // +9 engine IP-port duct above 131722.5 Pa
    std::uint8_t bleedOverpressure2; // +10
};

// Valve and state flags of the air systems with the nacelle temperatures.
struct AirSystemFlags
{
    static constexpr std::size_t kSize = 35;

    std::uint8_t pack1Flowing;         // +0
    std::uint8_t pack2Flowing;         // +1
    std::uint8_t cabinPressPowered;    // +2
    std::uint8_t wingAiValve1;         // +3
    std::uint8_t wingAiValve2;         // +4
    std::uint8_t engAiValve1;          // +5
    std::uint8_t engAiValve2;          // +6
    std::uint8_t safetyValveOpen;      // +7
    std::uint8_t outflowGroundVent1;   // +8
    std::uint8_t outflowGroundVent2;   // +9
    std::uint8_t cabinPress1Active;    // +10
    std::uint8_t cabinPress1Fault;     // +11
    std::uint8_t cabinPress2Active;    // +12
    std::uint8_t cabinPress2Fault;     // +13
    std::uint8_t reserved_14[5];
    double nacelleTemperature[2];      // +19 deg C
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(AirSystemFaults);
ZZ_BLOCK_FIELD(AirSystemFaults, bleedOverpressure2, 10);
ZZ_RECORD_BLOCK(AirSystemFlags);
ZZ_BLOCK_FIELD(AirSystemFlags, cabinPress2Fault, 13);
ZZ_BLOCK_FIELD(AirSystemFlags, nacelleTemperature, 19);
