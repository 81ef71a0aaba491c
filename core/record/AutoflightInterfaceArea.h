#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Autoflight and guidance interface: FCU copy, lamps, autopilot and autothrust modes, flight phases.
struct AutoflightInterfaceArea
{
    static constexpr std::size_t kStart = 34696;
    static constexpr std::size_t kSize = 1608;

    std::uint8_t reserved_34696[640];
    double fcuSpeedMachAltitude; // +35336 m, altitude used by the FCU speed/Mach toggle
    std::uint8_t reserved_35344[24];
    std::int32_t leftThrustLeverDetent;  // +35368 5 TOGA
    std::int32_t rightThrustLeverDetent; // +35372
    std::uint8_t reserved_35376[57];
    std::uint8_t autopilot1Engaged; // +35433
    std::uint8_t reserved_35434[1];
    std::uint8_t autopilot2Engaged; // +35435
    std::uint8_t reserved_35436[84];
    double fdPitchOrderDegrees; // +35520 90 or more: no order
    double fdRollOrderDegrees;  // +35528
    std::uint8_t reserved_35536[64];
    std::int32_t activePitchMode; // +35600 9 take-off
    std::uint8_t reserved_35604[19];
    std::uint8_t cruiseLevelFlag; // +35623
    std::uint8_t reserved_35624[72];
    double v1; // +35696 m/s, below 0 when not entered
    double vr; // +35704
    double v2; // +35712
    std::uint8_t reserved_35720[170];
    std::uint8_t thrustLimitSet; // +35890
    std::uint8_t reserved_35891[2];
    std::uint8_t thrustLimitFlx; // +35893
    std::uint8_t reserved_35894[274];
    float runwayAltitude; // +36168 m, of the runway the aircraft is near
    float runwayDistance; // +36172 m, from that runway
    std::int32_t generalFlightPhase; // +36176 1..10; saved as POF
    std::int32_t fmgsFlightPhase;    // +36180 0..8
    std::int32_t ecamFlightPhase;    // +36184 1..11
    std::uint8_t reserved_36188[116];
};
#pragma pack(pop)

ZZ_RECORD_AREA(AutoflightInterfaceArea);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuSpeedMachAltitude, 35336);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, leftThrustLeverDetent, 35368);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, rightThrustLeverDetent, 35372);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, autopilot1Engaged, 35433);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, autopilot2Engaged, 35435);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdPitchOrderDegrees, 35520);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdRollOrderDegrees, 35528);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, activePitchMode, 35600);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, cruiseLevelFlag, 35623);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, v1, 35696);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, vr, 35704);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, v2, 35712);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, thrustLimitSet, 35890);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, thrustLimitFlx, 35893);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, runwayAltitude, 36168);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, runwayDistance, 36172);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, generalFlightPhase, 36176);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fmgsFlightPhase, 36180);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ecamFlightPhase, 36184);
