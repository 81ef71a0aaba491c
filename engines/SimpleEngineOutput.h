#pragma once
// The generic engine's output image: one 224-byte engine record of the shared record's engine
// area, which the owner copies over the record whole. Fields the generic engine does not fill
// stay zero.
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
struct SimpleEngineOutput
{
    static constexpr std::size_t kSize = 224;

    double EngineN1; // +0 %
    double EngineN2; // +8 %
    std::uint8_t reserved_16[8];
    double EngineEgt; // +24 deg C
    std::uint8_t reserved_32[8];
    double EngineFuelFlow; // +40 kg/h
    double EngineThrust;   // +48 N, net
    double EngineThrustY;  // +56
    double EngineThrustZ;  // +64
    std::uint8_t reserved_72[24];
    std::uint8_t EngineN1Above17; // +96
    std::uint8_t EngineN1Above19; // +97
    std::uint8_t EngineRunning;   // +98
    std::uint8_t EngineStarting;  // +99
    std::uint8_t reserved_100[4];
    double LeverAngle;     // +104
    double N1Drive;        // +112 N1 rpm x 0.3, 0..450
    double OilPressure;    // +120
    double OilTemperature; // +128 deg C
    double OilQuantity;    // +136
    std::uint8_t reserved_144[8];
    double N1Vibration; // +152
    double N2Vibration; // +160
    std::uint8_t reserved_168[32];
    double N1Rpm;       // +200
    double GrossThrust; // +208 N
    double N2Rpm;       // +216
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SimpleEngineOutput);
ZZ_BLOCK_FIELD(SimpleEngineOutput, EngineN2, 8);
ZZ_BLOCK_FIELD(SimpleEngineOutput, EngineEgt, 24);
ZZ_BLOCK_FIELD(SimpleEngineOutput, EngineFuelFlow, 40);
ZZ_BLOCK_FIELD(SimpleEngineOutput, EngineThrust, 48);
ZZ_BLOCK_FIELD(SimpleEngineOutput, EngineThrustZ, 64);
ZZ_BLOCK_FIELD(SimpleEngineOutput, EngineN1Above17, 96);
ZZ_BLOCK_FIELD(SimpleEngineOutput, EngineStarting, 99);
ZZ_BLOCK_FIELD(SimpleEngineOutput, LeverAngle, 104);
ZZ_BLOCK_FIELD(SimpleEngineOutput, N1Drive, 112);
ZZ_BLOCK_FIELD(SimpleEngineOutput, OilQuantity, 136);
ZZ_BLOCK_FIELD(SimpleEngineOutput, N1Vibration, 152);
ZZ_BLOCK_FIELD(SimpleEngineOutput, N2Vibration, 160);
ZZ_BLOCK_FIELD(SimpleEngineOutput, N1Rpm, 200);
ZZ_BLOCK_FIELD(SimpleEngineOutput, GrossThrust, 208);
ZZ_BLOCK_FIELD(SimpleEngineOutput, N2Rpm, 216);
