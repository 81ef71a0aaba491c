#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One engine's record in the engine area (engine 1 at +32720, engine 2 at +32944). The engine
// container is its only writer; the generic engine model copies an image of the same layout over it.
struct EngineRecord
{
    static constexpr std::size_t kSize = 224;

    double engineN1;              // +0 %
    double engineN2;              // +8 %
    double engineN3;              // +16 % (three-spool types)
    double engineEgt;             // +24 exhaust gas temperature, deg C
    std::uint8_t reserved_32[8];  //
    double engineFuelFlow;        // +40 kg/h
    double engineThrust;          // +48 N, net thrust along the body x axis
    double engineThrustY;         // +56 N
    double engineThrustZ;         // +64 N
    std::uint8_t reserved_72[24]; //
    std::uint8_t engineN1Above17; // +96
    std::uint8_t engineN1Above19; // +97
    std::uint8_t engineRunning;   // +98
    std::uint8_t engineStarting;  // +99
    std::uint8_t reserved_100[4]; //
    double leverAngle;            // +104 lever command the engine ran on
    double n1Drive;               // +112 generic engine: N1 rpm x 0.3, 0..450
    double oilPressure;           // +120
    double oilTemperature;        // +128 deg C, generic engine only
    double oilQuantity;           // +136 generic engine only
    std::uint8_t reserved_144[8]; //
    double n1Vibration;           // +152
    double n2Vibration;           // +160
    double n3Vibration;           // +168
    double a320ThrustLimitSecond; // +176 A320 engines: second thrust-limit value
    double a320ThrustLimit;       // +184 A320 engines: thrust limit
    // +192 A320 engines: the 10-character thrust-limit text, over +192 to +201
    // (its byte +198 is the both-engines N1 mode flag); the generic engine
    // keeps n1Rpm over its last two bytes.
    std::uint8_t a320ThrustLimitText[8];
    double n1Rpm;       // +200 generic engine
    double grossThrust; // +208 N, generic engine
    double n2Rpm;       // +216 generic engine
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EngineRecord);
ZZ_BLOCK_FIELD(EngineRecord, engineN1, 0);
ZZ_BLOCK_FIELD(EngineRecord, engineN2, 8);
ZZ_BLOCK_FIELD(EngineRecord, engineN3, 16);
ZZ_BLOCK_FIELD(EngineRecord, engineEgt, 24);
ZZ_BLOCK_FIELD(EngineRecord, engineFuelFlow, 40);
ZZ_BLOCK_FIELD(EngineRecord, engineThrust, 48);
ZZ_BLOCK_FIELD(EngineRecord, engineThrustY, 56);
ZZ_BLOCK_FIELD(EngineRecord, engineThrustZ, 64);
ZZ_BLOCK_FIELD(EngineRecord, engineN1Above17, 96);
ZZ_BLOCK_FIELD(EngineRecord, engineN1Above19, 97);
ZZ_BLOCK_FIELD(EngineRecord, engineRunning, 98);
ZZ_BLOCK_FIELD(EngineRecord, engineStarting, 99);
ZZ_BLOCK_FIELD(EngineRecord, leverAngle, 104);
ZZ_BLOCK_FIELD(EngineRecord, n1Drive, 112);
ZZ_BLOCK_FIELD(EngineRecord, oilPressure, 120);
ZZ_BLOCK_FIELD(EngineRecord, oilTemperature, 128);
ZZ_BLOCK_FIELD(EngineRecord, oilQuantity, 136);
ZZ_BLOCK_FIELD(EngineRecord, n1Vibration, 152);
ZZ_BLOCK_FIELD(EngineRecord, n2Vibration, 160);
ZZ_BLOCK_FIELD(EngineRecord, n3Vibration, 168);
ZZ_BLOCK_FIELD(EngineRecord, a320ThrustLimitSecond, 176);
ZZ_BLOCK_FIELD(EngineRecord, a320ThrustLimit, 184);
ZZ_BLOCK_FIELD(EngineRecord, a320ThrustLimitText, 192);
ZZ_BLOCK_FIELD(EngineRecord, n1Rpm, 200);
ZZ_BLOCK_FIELD(EngineRecord, grossThrust, 208);
ZZ_BLOCK_FIELD(EngineRecord, n2Rpm, 216);

#pragma pack(push, 1)
// The A320 engine indication bytes of one engine (+68576 + 24 e).
struct EngineIndication
{
    static constexpr std::size_t kSize = 24;

    std::uint8_t second; // +0
    std::uint8_t shown;  // +1 set while the indication shows
    std::uint8_t reserved_2[22];
};

// The start-fault flags of one engine (+68640 + 24 side), kept by the engine container.
struct EngineStartFaults
{
    static constexpr std::size_t kSize = 24;

    std::uint8_t anyFault;       // +0 any of the three below
    std::uint8_t startAborted;   // +1
    std::uint8_t startFault;     // +2
    std::uint8_t retrying;       // +3
    std::uint8_t startValveOpen; // +4 A320 ENGINE page
    std::uint8_t reserved_5[2];
    std::uint8_t ignitionOn; // +7 A320 ENGINE page: the ignition code below is shown
    std::uint8_t reserved_8[12];
    std::uint8_t ignitionCode; // +20 0 none, 1 A, 2 B, 4 A and B
    std::uint8_t reserved_21[3];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EngineIndication);
ZZ_BLOCK_FIELD(EngineIndication, second, 0);
ZZ_BLOCK_FIELD(EngineIndication, shown, 1);

ZZ_RECORD_BLOCK(EngineStartFaults);
ZZ_BLOCK_FIELD(EngineStartFaults, anyFault, 0);
ZZ_BLOCK_FIELD(EngineStartFaults, startAborted, 1);
ZZ_BLOCK_FIELD(EngineStartFaults, startFault, 2);
ZZ_BLOCK_FIELD(EngineStartFaults, retrying, 3);
ZZ_BLOCK_FIELD(EngineStartFaults, startValveOpen, 4);
ZZ_BLOCK_FIELD(EngineStartFaults, ignitionOn, 7);
ZZ_BLOCK_FIELD(EngineStartFaults, ignitionCode, 20);
