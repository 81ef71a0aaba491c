#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One bearing pointer of the ND, copied from the side's bearing receiver.
struct NdPointerRecord
{
    static constexpr std::size_t kSize = 32;
    static constexpr std::size_t kIdentSize = 5;

    std::uint8_t status;    // +0 0 in the map modes; in the rose modes the side's VOR TO flag
    std::uint8_t shown;     // +1 the receiver delivers a bearing
    char tuneMode[2];       // +2 "M" manual tuning, "A" automatic
    char ident[kIdentSize]; // +4 up to 4 characters and a terminator
    std::uint8_t reserved_9[1];
    std::int16_t dmeDistance;     // +10 hundredths of a nautical mile
    std::int32_t source;          // +12 0 ADF, 1 VOR, 4 no source
    float bearing;                // +16 degrees to the station
    float frequency;              // +20 MHz
    std::int32_t stationFlag;     // +24 navigation database index of the tuned navaid
    std::uint16_t selectedCourse; // +28 degrees
    std::uint8_t reserved_30[2];
};

// The ROSE VOR view of the ND mode area, which starts at block +96; the offsets are the block's.
struct NdRoseVorArea
{
    static constexpr std::size_t kSize = 120;

    std::uint8_t vorStatus; // +96 1 TO, 0 FROM
    std::uint8_t vorValid;  // +97
    std::uint8_t reserved_98[2];
    float vorFrequency;                         // +100 MHz
    char vorIdent[NdPointerRecord::kIdentSize]; // +104
    std::uint8_t reserved_109[3];
    float vorCourse;             // +112 degrees
    float vorDeviation;          // +116 course deviation, degrees
    NdPointerRecord pointers[2]; // +120, +152
    std::uint8_t reserved_184[32];
};

// The ROSE ILS view of the ND mode area, which starts at block +96; the offsets are the block's.
struct NdRoseIlsArea
{
    static constexpr std::size_t kSize = 120;

    double locDeviation;                        // +96
    double glideDeviation;                      // +104
    float ilsValue;                             // +112 ILS frequency, MHz
    char ilsIdent[NdPointerRecord::kIdentSize]; // +116
    std::uint8_t reserved_121[3];
    float ilsCourseFloat;    // +124 degrees
    float ilsDeviationFloat; // +128 localiser deviation
    std::uint8_t reserved_132[4];
    double ilsCourseDouble; // +136 degrees, -366.0 invalid
    std::uint8_t ilsValid;  // +144
    std::uint8_t reserved_145[3];
    NdPointerRecord pointers[2]; // +148, +180
    std::uint8_t reserved_212[4];
};

// ND output block of one side, written by the display management every model step and read by
// the ND unit and its pages. Value and invalid-word pairs: the value counts only while its word is
// 0. The mode area from +96 holds the fields of the current mode; each page reads only its own
// mode's fields.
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
    std::uint8_t reserved_92[4];
    // +96 mode area: the map modes' fields, or the ROSE VOR or ROSE ILS view over the same bytes.
    union {
        struct
        {
            NdPointerRecord pointers[2];  // +96, +128
            double latitude;              // +160 aircraft latitude as the bus gives it
            double longitude;             // +168 aircraft longitude
            std::uint16_t range;          // +176 NM
            std::uint8_t showWaypoints;   // +178
            std::uint8_t showAirports;    // +179
            std::uint8_t showVorDme;      // +180
            std::uint8_t showNdb;         // +181
            std::uint8_t showConstraints; // +182
            std::uint8_t positionValid;   // +183
            std::uint8_t lateralNav;      // +184
            std::uint8_t managedVertical; // +185
            std::uint8_t fcuLamp;         // +186
            std::uint8_t reserved_187[29];
        };
        NdRoseVorArea roseVor;
        NdRoseIlsArea roseIls;
    };
    double presentLatitude;  // +216 every mode: the bus latitude of the last step
    double presentLongitude; // +224
    std::uint8_t reserved_232[136];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(NdPointerRecord);
ZZ_BLOCK_FIELD(NdPointerRecord, shown, 1);
ZZ_BLOCK_FIELD(NdPointerRecord, ident, 4);
ZZ_BLOCK_FIELD(NdPointerRecord, dmeDistance, 10);
ZZ_BLOCK_FIELD(NdPointerRecord, source, 12);
ZZ_BLOCK_FIELD(NdPointerRecord, stationFlag, 24);
ZZ_BLOCK_FIELD(NdPointerRecord, selectedCourse, 28);
ZZ_RECORD_BLOCK(NdRoseVorArea);
ZZ_BLOCK_FIELD(NdRoseVorArea, vorFrequency, 4);
ZZ_BLOCK_FIELD(NdRoseVorArea, vorIdent, 8);
ZZ_BLOCK_FIELD(NdRoseVorArea, vorCourse, 16);
ZZ_BLOCK_FIELD(NdRoseVorArea, pointers, 24);
ZZ_RECORD_BLOCK(NdRoseIlsArea);
ZZ_BLOCK_FIELD(NdRoseIlsArea, ilsValue, 16);
ZZ_BLOCK_FIELD(NdRoseIlsArea, ilsIdent, 20);
ZZ_BLOCK_FIELD(NdRoseIlsArea, ilsCourseFloat, 28);
ZZ_BLOCK_FIELD(NdRoseIlsArea, ilsCourseDouble, 40);
ZZ_BLOCK_FIELD(NdRoseIlsArea, ilsValid, 48);
ZZ_BLOCK_FIELD(NdRoseIlsArea, pointers, 52);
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
ZZ_BLOCK_FIELD(NdOutputBlock, pointers, 96);
ZZ_BLOCK_FIELD(NdOutputBlock, roseVor, 96);
ZZ_BLOCK_FIELD(NdOutputBlock, roseIls, 96);
ZZ_BLOCK_FIELD(NdOutputBlock, latitude, 160);
ZZ_BLOCK_FIELD(NdOutputBlock, longitude, 168);
ZZ_BLOCK_FIELD(NdOutputBlock, range, 176);
ZZ_BLOCK_FIELD(NdOutputBlock, showWaypoints, 178);
ZZ_BLOCK_FIELD(NdOutputBlock, showConstraints, 182);
ZZ_BLOCK_FIELD(NdOutputBlock, positionValid, 183);
ZZ_BLOCK_FIELD(NdOutputBlock, lateralNav, 184);
ZZ_BLOCK_FIELD(NdOutputBlock, fcuLamp, 186);
ZZ_BLOCK_FIELD(NdOutputBlock, presentLatitude, 216);
ZZ_BLOCK_FIELD(NdOutputBlock, presentLongitude, 224);
