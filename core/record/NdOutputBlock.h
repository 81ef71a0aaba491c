#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// ND output block of one side, written by the display management every model step and read by
// the ND unit and its pages. Value and invalid-word pairs: the value counts only while its word is
// 0. The mode area from +96 holds the fields of the current mode; the map modes' fields are named
// here.
struct NdOutputBlock
{
    static constexpr std::size_t kSize = 368;
    static constexpr std::size_t kChronoTextSize = 8;

    // Mode codes.
    static constexpr std::int32_t kRoseVor = 1;
    static constexpr std::int32_t kRoseIls = 2;
    static constexpr std::int32_t kArc = 3;
    static constexpr std::int32_t kRoseNav = 4;
    static constexpr std::int32_t kPlan = 5;
    static constexpr std::int32_t kEngine = 32;

    std::uint8_t reserved_0[8];
    std::int32_t mode;            // +8 1 ROSE VOR, 2 ROSE ILS, 3 ARC, 4 ROSE NAV, 5 PLAN, 32 engine page
    std::uint8_t sourceAvailable; // +12 non-zero: a display management computer supplies the display
    std::uint8_t powerBits;       // +13 bit n: power of display n (0, 1 PFDs; 2, 3 NDs)
    std::uint8_t reserved_14[2];
    float mapHeading;                    // +16 degrees
    std::int32_t mapHeadingInvalid;      // +20
    float heading;                       // +24 degrees, the wind arrow's reference
    std::int32_t headingInvalid;         // +28
    float groundSpeed;                   // +32 m/s
    std::int32_t groundSpeedInvalid;     // +36
    float trueAirspeed;                  // +40 m/s
    std::int32_t trueAirspeedInvalid;    // +44
    float selectedHeading;               // +48 degrees, -999 hidden
    std::int32_t selectedHeadingInvalid; // +52
    float track;                         // +56 degrees, -999
    std::int32_t trackInvalid;           // +60
    float ilsCourse;                     // +64 degrees, -999
    std::int32_t ilsCourseInvalid;       // +68
    float windSpeed;                     // +72 knots
    float windDirection;                 // +76 degrees 0 .. 360, toward which the wind blows
    char chronoText[kChronoTextSize];    // +80 clock text: "hhmm" shown as hh:mm
    std::uint8_t trueReference;          // +88
    std::uint8_t offsideFmControl;       // +89 "OFFSIDE FM CNTL"
    std::uint8_t navAccuracyDowngrade;   // +90 "NAV ACCUR DOWNGRADE"
    std::uint8_t gpsPrimaryLost;         // +91 "GPS PRIMARY LOST"
    std::uint8_t reserved_92[68];
    double latitude;              // +160 map modes: aircraft latitude as the bus gives it
    double longitude;             // +168 map modes: aircraft longitude
    std::uint16_t range;          // +176 map modes: NM
    std::uint8_t showWaypoints;   // +178
    std::uint8_t showAirports;    // +179
    std::uint8_t showVorDme;      // +180
    std::uint8_t showNdb;         // +181
    std::uint8_t showConstraints; // +182
    std::uint8_t positionValid;   // +183
    std::uint8_t lateralNav;      // +184
    std::uint8_t managedVertical; // +185
    std::uint8_t fcuLamp;         // +186
    std::uint8_t reserved_187[181];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(NdOutputBlock);
ZZ_BLOCK_FIELD(NdOutputBlock, mode, 8);
ZZ_BLOCK_FIELD(NdOutputBlock, sourceAvailable, 12);
ZZ_BLOCK_FIELD(NdOutputBlock, powerBits, 13);
ZZ_BLOCK_FIELD(NdOutputBlock, mapHeading, 16);
ZZ_BLOCK_FIELD(NdOutputBlock, mapHeadingInvalid, 20);
ZZ_BLOCK_FIELD(NdOutputBlock, heading, 24);
ZZ_BLOCK_FIELD(NdOutputBlock, headingInvalid, 28);
ZZ_BLOCK_FIELD(NdOutputBlock, groundSpeed, 32);
ZZ_BLOCK_FIELD(NdOutputBlock, groundSpeedInvalid, 36);
ZZ_BLOCK_FIELD(NdOutputBlock, trueAirspeed, 40);
ZZ_BLOCK_FIELD(NdOutputBlock, trueAirspeedInvalid, 44);
ZZ_BLOCK_FIELD(NdOutputBlock, selectedHeading, 48);
ZZ_BLOCK_FIELD(NdOutputBlock, selectedHeadingInvalid, 52);
ZZ_BLOCK_FIELD(NdOutputBlock, track, 56);
ZZ_BLOCK_FIELD(NdOutputBlock, trackInvalid, 60);
ZZ_BLOCK_FIELD(NdOutputBlock, ilsCourse, 64);
ZZ_BLOCK_FIELD(NdOutputBlock, ilsCourseInvalid, 68);
ZZ_BLOCK_FIELD(NdOutputBlock, windSpeed, 72);
ZZ_BLOCK_FIELD(NdOutputBlock, windDirection, 76);
ZZ_BLOCK_FIELD(NdOutputBlock, chronoText, 80);
ZZ_BLOCK_FIELD(NdOutputBlock, trueReference, 88);
ZZ_BLOCK_FIELD(NdOutputBlock, offsideFmControl, 89);
ZZ_BLOCK_FIELD(NdOutputBlock, navAccuracyDowngrade, 90);
ZZ_BLOCK_FIELD(NdOutputBlock, gpsPrimaryLost, 91);
ZZ_BLOCK_FIELD(NdOutputBlock, latitude, 160);
ZZ_BLOCK_FIELD(NdOutputBlock, longitude, 168);
ZZ_BLOCK_FIELD(NdOutputBlock, range, 176);
ZZ_BLOCK_FIELD(NdOutputBlock, showWaypoints, 178);
ZZ_BLOCK_FIELD(NdOutputBlock, showConstraints, 182);
ZZ_BLOCK_FIELD(NdOutputBlock, positionValid, 183);
ZZ_BLOCK_FIELD(NdOutputBlock, lateralNav, 184);
ZZ_BLOCK_FIELD(NdOutputBlock, fcuLamp, 186);
