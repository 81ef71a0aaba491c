#pragma once

#include "core/record/HoldFlagSlot.h"
#include "core/record/RecordLayout.h"
#include "core/record/RequestValueSlot.h"

#pragma pack(push, 1)
// Run-state request area: panel requests, reposition flags and phase, hold flags and value slots
// (numbered by request type 1 to 15). Written only through the run-state manager.
struct SimRequestArea
{
    static constexpr std::size_t kStart = 2072;
    static constexpr std::size_t kSize = 384;
    // The ranges the readers take from the value slots; a value outside its range, or one
    // that is not finite, is refused (an altitude above the ceiling is held at it).
    static constexpr double kMaxLatitude = 90.0;     // degrees
    static constexpr double kMaxLongitude = 180.0;   // degrees
    static constexpr double kMinAltitude = -2000.0;  // m, altitude and ground elevation
    static constexpr double kMaxAltitude = 30000.0;  // m
    static constexpr double kMaxSpeed = 5000.0;      // m/s
    static constexpr double kMaxHeading = 1.0e6;     // degrees, any turn count a pilot may enter
    static constexpr double kMaxAngle = 180.0;       // degrees: pitch, roll, angle of attack
    static constexpr double kMaxStabiliser = 90.0;   // degrees
    static constexpr double kMaxLeverPreset = 100.0; // %

    std::uint8_t engineStartRequest; // +2072
    std::uint8_t irsAlignRequest;    // +2073
    std::uint8_t panelRequest3;      // +2074 third panel request
    std::uint8_t panelRequest4;      // +2075 fourth panel request
    std::uint8_t reserved_2076[5];
    std::uint8_t repositionPending; // +2081 set by a reposition request, cleared by the flight model
    std::uint8_t reserved_2082[6];
    std::int32_t
        repositionPhase; // +2088 0 taxi, 1 parked, 2 climb, 3 parked, 4 cruise, 5 descent, 6 approach
    std::uint8_t reserved_2092[5];
    std::uint8_t onGroundReposition; // +2097
    std::uint8_t reserved_2098[31];
    std::uint8_t frozen; // +2129 1 while the run state is FROZEN
    std::uint8_t reserved_2130[7];
    std::uint8_t groundHold; // +2137 free-body ground hold; no writer in this program
    std::uint8_t reserved_2138[6];
    HoldFlagSlot holdFuel;                   // +2144 hold flag 10
    HoldFlagSlot holdSpeed;                  // +2152 hold flag 2
    HoldFlagSlot holdAltitude;               // +2160 hold flag 1
    HoldFlagSlot hold6;                      // +2168 hold flag 6
    HoldFlagSlot hold7;                      // +2176 hold flag 7
    HoldFlagSlot holdPosition;               // +2184 hold flags 3 and 4
    RequestValueSlot value6;                 // +2192 request value 6 (in-air reposition)
    RequestValueSlot value7;                 // +2208 request value 7 (in-air reposition)
    RequestValueSlot value1Altitude;         // +2224
    RequestValueSlot value2Speed;            // +2240
    RequestValueSlot value5Heading;          // +2256
    RequestValueSlot value4Longitude;        // +2272
    RequestValueSlot value3Latitude;         // +2288
    RequestValueSlot value10Fuel;            // +2304 fuel quantity, kg
    RequestValueSlot value8;                 // +2320 request value 8 (in-air reposition)
    RequestValueSlot value9;                 // +2336
    RequestValueSlot value12;                // +2352
    RequestValueSlot value11StabTrim;        // +2368 stabiliser trim
    RequestValueSlot value14ZeroFuelWeight;  // +2384 kg
    RequestValueSlot value15GroundElevation; // +2400 altitude minus 4.0 on a ground reposition
    std::uint8_t reserved_2416[1];
    std::uint8_t attitudeResetRequest; // +2417 free-body attitude reset; no writer in this program
    std::uint8_t reserved_2418[14];
    RequestValueSlot value13;          // +2432 1.0 on an on-ground reposition
    std::uint8_t groundStateFlag1;     // +2448
    std::uint8_t groundStateFlag2;     // +2449
    std::uint8_t onGroundState;        // +2450 1 after an on-ground reposition, 0 after an in-air one
    std::uint8_t inAirReposition;      // +2451 set by an in-air reposition, cleared by the flight model
    std::uint8_t groundPowerAvailable; // +2452
    std::uint8_t crashFlag;            // +2453
    char crashTextStart[2];            // +2454 first bytes of the 512-byte crash text, continued at +2456
};
#pragma pack(pop)

ZZ_RECORD_AREA(SimRequestArea);
ZZ_RECORD_FIELD(SimRequestArea, engineStartRequest, 2072);
ZZ_RECORD_FIELD(SimRequestArea, irsAlignRequest, 2073);
ZZ_RECORD_FIELD(SimRequestArea, panelRequest3, 2074);
ZZ_RECORD_FIELD(SimRequestArea, panelRequest4, 2075);
ZZ_RECORD_FIELD(SimRequestArea, repositionPending, 2081);
ZZ_RECORD_FIELD(SimRequestArea, repositionPhase, 2088);
ZZ_RECORD_FIELD(SimRequestArea, onGroundReposition, 2097);
ZZ_RECORD_FIELD(SimRequestArea, frozen, 2129);
ZZ_RECORD_FIELD(SimRequestArea, holdFuel, 2144);
ZZ_RECORD_FIELD(SimRequestArea, holdSpeed, 2152);
ZZ_RECORD_FIELD(SimRequestArea, holdAltitude, 2160);
ZZ_RECORD_FIELD(SimRequestArea, hold6, 2168);
ZZ_RECORD_FIELD(SimRequestArea, hold7, 2176);
ZZ_RECORD_FIELD(SimRequestArea, holdPosition, 2184);
ZZ_RECORD_FIELD(SimRequestArea, value6, 2192);
ZZ_RECORD_FIELD(SimRequestArea, value7, 2208);
ZZ_RECORD_FIELD(SimRequestArea, value1Altitude, 2224);
ZZ_RECORD_FIELD(SimRequestArea, value2Speed, 2240);
ZZ_RECORD_FIELD(SimRequestArea, value5Heading, 2256);
ZZ_RECORD_FIELD(SimRequestArea, value4Longitude, 2272);
ZZ_RECORD_FIELD(SimRequestArea, value3Latitude, 2288);
ZZ_RECORD_FIELD(SimRequestArea, value10Fuel, 2304);
ZZ_RECORD_FIELD(SimRequestArea, value8, 2320);
ZZ_RECORD_FIELD(SimRequestArea, value9, 2336);
ZZ_RECORD_FIELD(SimRequestArea, value12, 2352);
ZZ_RECORD_FIELD(SimRequestArea, value11StabTrim, 2368);
ZZ_RECORD_FIELD(SimRequestArea, value14ZeroFuelWeight, 2384);
ZZ_RECORD_FIELD(SimRequestArea, value15GroundElevation, 2400);
ZZ_RECORD_FIELD(SimRequestArea, value13, 2432);
ZZ_RECORD_FIELD(SimRequestArea, groundStateFlag1, 2448);
ZZ_RECORD_FIELD(SimRequestArea, groundStateFlag2, 2449);
ZZ_RECORD_FIELD(SimRequestArea, onGroundState, 2450);
ZZ_RECORD_FIELD(SimRequestArea, inAirReposition, 2451);
ZZ_RECORD_FIELD(SimRequestArea, groundPowerAvailable, 2452);
ZZ_RECORD_FIELD(SimRequestArea, groundHold, 2137);
ZZ_RECORD_FIELD(SimRequestArea, attitudeResetRequest, 2417);
ZZ_RECORD_FIELD(SimRequestArea, crashFlag, 2453);
ZZ_RECORD_FIELD(SimRequestArea, crashTextStart, 2454);
