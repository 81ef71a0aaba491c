#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// The ILS station as the PFD block carries it (+144 .. +159 of the block).
struct PfdIlsStation
{
    static constexpr std::size_t kSize = 16;
    static constexpr std::size_t kIdentSize = 5;

    char ident[kIdentSize]; // +0 up to 4 characters and a NUL
    std::uint8_t reserved_5[1];
    std::uint16_t distance; // +6 hundredths of a nautical mile
    std::uint16_t course;   // +8 degrees
    std::uint8_t reserved_10[2];
    float frequency; // +12 MHz
};

// PFD output block of one side, written by the display management and read by the PFD unit and its items.
// Speeds are m/s, altitudes m, angles degrees unless a name says otherwise; statuses are 0 when valid.
struct PfdOutputBlock
{
    static constexpr std::size_t kSize = 224;

    std::uint8_t reserved_0[12];
    std::uint8_t sourceAvailable; // +12 non-zero: a display management computer supplies the display
    std::uint8_t powerBits;       // +13 bit n: power of display n (0, 1 PFDs; 2, 3 NDs)
    std::uint8_t reserved_14[2];
    float pitchDeg;                   // +16
    std::int32_t pitchStatus;         // +20 2 CHECK ATT, 4 ATT flag
    float rollDeg;                    // +24
    std::int32_t rollStatus;          // +28 0 valid
    float headingDeg;                 // +32
    std::int32_t headingStatus;       // +36
    float airspeedMps;                // +40 calibrated airspeed
    std::int32_t airspeedStatus;      // +44 non-zero: failed speed tape
    float altitudeM;                  // +48
    std::int32_t altitudeStatus;      // +52 non-zero: failed altitude tape
    float verticalSpeedMps;           // +56 positive upward
    std::int32_t verticalSpeedStatus; // +60
    float radioHeightM;               // +64
    std::int32_t radioHeightStatus;   // +68 0 valid, 1 no computed data, other failed
    float localiserDeviation;         // +72
    std::int32_t localiserStatus;     // +76
    float speedTrendMps;              // +80 speed-trend end speed
    std::int32_t speedTrendStatus;    // +84 non-zero hides the trend arrow
    float mach;                       // +88
    std::int32_t machStatus;          // +92 0, 2, 3 show the read-out
    float overspeedMps;               // +96
    std::int32_t overspeedStatus;     // +100 non-zero hides the overspeed band
    float lowSpeedMps[3];             // +104 first, second and third low-speed limits
    float fdPitchCommand;             // +116 90: bar removed
    float fdRollCommand;              // +120 90: bar removed
    float sideslipRad;                // +124 held within +-0.12
    std::int32_t fdDisplayMode;       // +128 0 to 7
    float flightPathAngleDeg;         // +132
    float driftDeg;                   // +136
    std::uint8_t fpvShown;            // +140 flight path vector shown
    std::uint8_t reserved_141[3];
    // +144 navaid station sub-record of the station-data item, filled with the ILS receiver's station.
    union {
        std::uint8_t stationData[16];
        PfdIlsStation ils;
    };
    char baroText[5];                   // +160 "Std", "%4d" of the setting or "xxxx"
    std::uint8_t lowSpeedThreeLimit;    // +165 non-zero: three-limit low-speed bands
    std::uint8_t lowSpeedBandsShown;    // +166
    std::uint8_t groundPhase;           // +167 holds the speed-symbol timer (take-off markers) and inhibits
                                        //      the flight path vector and the radio-height ground line
    std::uint8_t metricAltitudeOn;      // +168
    std::uint8_t altitudeFlash;         // +169 altitude window flash request
    std::uint8_t verticalDeviationKind; // +170 1 glide slope, 2 deviation circle, 4 V/DEV
    std::uint8_t reserved_171;
    std::uint8_t truShown; // +172 TRU annunciation on
    std::uint8_t reserved_173;
    // The speed tape reads +174 and +176 as the target speed range, the attitude indicator as the sidestick
    // positions: the display management writes whichever the phase needs.
    union {
        std::uint16_t targetRangeLowerKt; // +174
        std::uint16_t sidestickPitch;     // +174 0 to 99, 111 or more hides the indicator
    };
    union {
        std::uint16_t targetRangeUpperKt; // +176
        std::uint16_t sidestickRoll;      // +176 0 to 99
    };
    std::uint8_t targetRangeShown; // +178 only while +167 is 0
    std::uint8_t reserved_179;
    std::uint16_t machTargetThousandths; // +180 0: no Mach target
    std::uint8_t machTargetShown;        // +182 written 0
    std::uint8_t machTargetManaged;      // +183 copy of the FCU lamp byte
    std::uint16_t speedTargetKt;         // +184 selected or managed speed target
    std::uint8_t speedTargetShown;       // +186 written 1
    std::uint8_t speedTargetManaged;     // +187 magenta rather than cyan
    std::uint16_t fcuAltitudeHundredsFt; // +188
    std::uint8_t reserved_190;
    std::uint8_t altitudeTargetManaged; // +191 magenta rather than cyan
    std::uint16_t selectedHeadingDeg;   // +192
    std::uint8_t showSelectedHeading;   // +194
    std::uint8_t fcuPanelFlag;          // +195 copy of the FCU heading-managed lamp
    std::uint8_t reserved_196[4];
    float verticalDeviation;              // +200 of the kind at +170
    std::int32_t verticalDeviationStatus; // +204
    // Take-off phase: first and second take-off speeds at +208, +212; flight phase: the dot, "F", "S" and
    // amber equals-sign marker speeds at +208 .. +220.
    float markerSpeedMps[4]; // +208
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(PfdIlsStation);
ZZ_BLOCK_FIELD(PfdIlsStation, distance, 6);
ZZ_BLOCK_FIELD(PfdIlsStation, course, 8);
ZZ_BLOCK_FIELD(PfdIlsStation, frequency, 12);
ZZ_RECORD_BLOCK(PfdOutputBlock);
ZZ_BLOCK_FIELD(PfdOutputBlock, ils, 144);
ZZ_BLOCK_FIELD(PfdOutputBlock, sourceAvailable, 12);
ZZ_BLOCK_FIELD(PfdOutputBlock, powerBits, 13);
ZZ_BLOCK_FIELD(PfdOutputBlock, pitchDeg, 16);
ZZ_BLOCK_FIELD(PfdOutputBlock, pitchStatus, 20);
ZZ_BLOCK_FIELD(PfdOutputBlock, rollDeg, 24);
ZZ_BLOCK_FIELD(PfdOutputBlock, rollStatus, 28);
ZZ_BLOCK_FIELD(PfdOutputBlock, headingDeg, 32);
ZZ_BLOCK_FIELD(PfdOutputBlock, headingStatus, 36);
ZZ_BLOCK_FIELD(PfdOutputBlock, airspeedMps, 40);
ZZ_BLOCK_FIELD(PfdOutputBlock, airspeedStatus, 44);
ZZ_BLOCK_FIELD(PfdOutputBlock, altitudeM, 48);
ZZ_BLOCK_FIELD(PfdOutputBlock, altitudeStatus, 52);
ZZ_BLOCK_FIELD(PfdOutputBlock, verticalSpeedMps, 56);
ZZ_BLOCK_FIELD(PfdOutputBlock, verticalSpeedStatus, 60);
ZZ_BLOCK_FIELD(PfdOutputBlock, radioHeightM, 64);
ZZ_BLOCK_FIELD(PfdOutputBlock, radioHeightStatus, 68);
ZZ_BLOCK_FIELD(PfdOutputBlock, localiserDeviation, 72);
ZZ_BLOCK_FIELD(PfdOutputBlock, localiserStatus, 76);
ZZ_BLOCK_FIELD(PfdOutputBlock, speedTrendMps, 80);
ZZ_BLOCK_FIELD(PfdOutputBlock, speedTrendStatus, 84);
ZZ_BLOCK_FIELD(PfdOutputBlock, mach, 88);
ZZ_BLOCK_FIELD(PfdOutputBlock, machStatus, 92);
ZZ_BLOCK_FIELD(PfdOutputBlock, overspeedMps, 96);
ZZ_BLOCK_FIELD(PfdOutputBlock, overspeedStatus, 100);
ZZ_BLOCK_FIELD(PfdOutputBlock, lowSpeedMps, 104);
ZZ_BLOCK_FIELD(PfdOutputBlock, fdPitchCommand, 116);
ZZ_BLOCK_FIELD(PfdOutputBlock, fdRollCommand, 120);
ZZ_BLOCK_FIELD(PfdOutputBlock, sideslipRad, 124);
ZZ_BLOCK_FIELD(PfdOutputBlock, fdDisplayMode, 128);
ZZ_BLOCK_FIELD(PfdOutputBlock, flightPathAngleDeg, 132);
ZZ_BLOCK_FIELD(PfdOutputBlock, driftDeg, 136);
ZZ_BLOCK_FIELD(PfdOutputBlock, fpvShown, 140);
ZZ_BLOCK_FIELD(PfdOutputBlock, stationData, 144);
ZZ_BLOCK_FIELD(PfdOutputBlock, baroText, 160);
ZZ_BLOCK_FIELD(PfdOutputBlock, lowSpeedThreeLimit, 165);
ZZ_BLOCK_FIELD(PfdOutputBlock, lowSpeedBandsShown, 166);
ZZ_BLOCK_FIELD(PfdOutputBlock, groundPhase, 167);
ZZ_BLOCK_FIELD(PfdOutputBlock, metricAltitudeOn, 168);
ZZ_BLOCK_FIELD(PfdOutputBlock, altitudeFlash, 169);
ZZ_BLOCK_FIELD(PfdOutputBlock, verticalDeviationKind, 170);
ZZ_BLOCK_FIELD(PfdOutputBlock, truShown, 172);
ZZ_BLOCK_FIELD(PfdOutputBlock, targetRangeLowerKt, 174);
ZZ_BLOCK_FIELD(PfdOutputBlock, sidestickPitch, 174);
ZZ_BLOCK_FIELD(PfdOutputBlock, targetRangeUpperKt, 176);
ZZ_BLOCK_FIELD(PfdOutputBlock, sidestickRoll, 176);
ZZ_BLOCK_FIELD(PfdOutputBlock, targetRangeShown, 178);
ZZ_BLOCK_FIELD(PfdOutputBlock, machTargetThousandths, 180);
ZZ_BLOCK_FIELD(PfdOutputBlock, speedTargetKt, 184);
ZZ_BLOCK_FIELD(PfdOutputBlock, speedTargetManaged, 187);
ZZ_BLOCK_FIELD(PfdOutputBlock, fcuAltitudeHundredsFt, 188);
ZZ_BLOCK_FIELD(PfdOutputBlock, altitudeTargetManaged, 191);
ZZ_BLOCK_FIELD(PfdOutputBlock, selectedHeadingDeg, 192);
ZZ_BLOCK_FIELD(PfdOutputBlock, verticalDeviation, 200);
ZZ_BLOCK_FIELD(PfdOutputBlock, verticalDeviationStatus, 204);
ZZ_BLOCK_FIELD(PfdOutputBlock, markerSpeedMps, 208);
ZZ_BLOCK_FIELD(PfdOutputBlock, machTargetShown, 182);
ZZ_BLOCK_FIELD(PfdOutputBlock, machTargetManaged, 183);
ZZ_BLOCK_FIELD(PfdOutputBlock, speedTargetShown, 186);
ZZ_BLOCK_FIELD(PfdOutputBlock, showSelectedHeading, 194);
ZZ_BLOCK_FIELD(PfdOutputBlock, fcuPanelFlag, 195);
