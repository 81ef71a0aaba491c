#pragma once

#include "core/record/RecordLayout.h"

#include <cstdint>

#pragma pack(push, 1)
// One IRS as the FMS unit passes it to the FMC.
struct FmsIrsBlock
{
    static constexpr std::size_t kSize = 40;

    double latitude;         // +0 degrees, written only when valid
    double longitude;        // +8 degrees, written only when valid
    float heading;           // +16 degrees, 999.9 when invalid
    float groundSpeed;       // +20 m/s, written only when valid
    float trueTrack;         // +24 degrees, written only when valid
    float displayedTrack;    // +28 degrees, true or magnetic as selected; 999.9 when the track is invalid
    std::uint8_t navigation; // +32 in NAV and the IRS healthy
    std::uint8_t healthy;    // +33
    std::uint8_t trackValid; // +34 the track was read
    std::uint8_t align;      // +35 aligning and the IRS healthy
    std::uint8_t reserved_36[4];
};

// What the FMS unit gathers from the data buses for the FMC, every unit step. The dual FMC
// copies the whole area into both FMC data blocks each call.
struct FmsOutputArea
{
    static constexpr std::size_t kStart = 65712;
    static constexpr std::size_t kSize = 264;

    std::uint8_t trueReference;     // +65712 tracks shown true
    std::uint8_t fmsOutputFlag1;    // +65713 FMS 1 powered
    std::uint8_t fmsOutputFlag2;    // +65714 FMS 2 powered; both zero: FMGS phase DONE returns to PREFLIGHT
    std::uint8_t reserved_65715[1]; // written 0
    std::uint8_t mcduPowerAvailable[3]; // +65716 MCDU 1, MCDU 2, the third unit
    std::uint8_t reserved_65719[1];
    std::uint8_t onGround; // +65720
    std::uint8_t reserved_65721[3];
    std::int32_t clockTime;            // +65724 s
    float totalFuelQuantity;           // +65728 kg
    float totalFuelFlow;               // +65732 kg/h
    std::int32_t autoTuneSelection[2]; // +65736 + 4 s, automatic tuning selection by side
    double aircraftLatitude;           // +65744 degrees
    double aircraftLongitude;          // +65752 degrees
    double centreOfGravity;            // +65760 % MAC
    double grossWeight;                // +65768 kg
    std::int32_t fmsPhase;             // +65776 0 UNDETERMINED .. 8 DONE
    float calibratedAirspeed;          // +65780 m/s
    float irsHeading;                  // +65784 degrees, 999.9 with no IRS heading
    float groundSpeed;                 // +65788 m/s
    float standardAltitude;            // +65792 m
    float altitude;                    // +65796 m
    float windSpeed;                   // +65800 m/s
    float windDirection;               // +65804 degrees 0..360
    float outsideAirTemperature;       // +65808 deg C
    float altitudeRate;                // +65812
    float meanFlapPosition;            // +65816 -99 when invalid
    float meanSlatPosition;            // +65820 -99 when invalid
    float trueAirspeed;                // +65824 m/s
    std::uint8_t reserved_65828[4];
    FmsIrsBlock irs[3];                // +65832 + 40 i
    std::uint16_t fcuSelectedAltitude; // +65952 hundreds of feet
    std::uint8_t reserved_65954[2];
    float fcuMachTarget;               // +65956 copy of the FCU value at +35280
    float fcuSelectedSpeed;            // +65960 m/s
    std::uint8_t autopilotMode12;      // +65964 the active pitch mode is 12
    std::uint8_t managedSpeedSelected; // +65965 copy of +35304, the FCU managed-speed selection
    std::uint8_t climbModeShown;       // +65966
    std::uint8_t descentModeShown;     // +65967
    std::uint8_t enginesNotRunning;    // +65968
    std::uint8_t reserved_65969[7];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(FmsIrsBlock);
ZZ_BLOCK_FIELD(FmsIrsBlock, heading, 16);
ZZ_BLOCK_FIELD(FmsIrsBlock, displayedTrack, 28);
ZZ_BLOCK_FIELD(FmsIrsBlock, navigation, 32);
ZZ_BLOCK_FIELD(FmsIrsBlock, align, 35);

ZZ_RECORD_AREA(FmsOutputArea);
ZZ_RECORD_FIELD(FmsOutputArea, trueReference, 65712);
ZZ_RECORD_FIELD(FmsOutputArea, fmsOutputFlag1, 65713);
ZZ_RECORD_FIELD(FmsOutputArea, fmsOutputFlag2, 65714);
ZZ_RECORD_FIELD(FmsOutputArea, mcduPowerAvailable, 65716);
ZZ_RECORD_FIELD(FmsOutputArea, onGround, 65720);
ZZ_RECORD_FIELD(FmsOutputArea, clockTime, 65724);
ZZ_RECORD_FIELD(FmsOutputArea, totalFuelQuantity, 65728);
ZZ_RECORD_FIELD(FmsOutputArea, totalFuelFlow, 65732);
ZZ_RECORD_FIELD(FmsOutputArea, autoTuneSelection, 65736);
ZZ_RECORD_FIELD(FmsOutputArea, aircraftLatitude, 65744);
ZZ_RECORD_FIELD(FmsOutputArea, aircraftLongitude, 65752);
ZZ_RECORD_FIELD(FmsOutputArea, centreOfGravity, 65760);
ZZ_RECORD_FIELD(FmsOutputArea, grossWeight, 65768);
ZZ_RECORD_FIELD(FmsOutputArea, fmsPhase, 65776);
ZZ_RECORD_FIELD(FmsOutputArea, calibratedAirspeed, 65780);
ZZ_RECORD_FIELD(FmsOutputArea, irsHeading, 65784);
ZZ_RECORD_FIELD(FmsOutputArea, groundSpeed, 65788);
ZZ_RECORD_FIELD(FmsOutputArea, standardAltitude, 65792);
ZZ_RECORD_FIELD(FmsOutputArea, altitude, 65796);
ZZ_RECORD_FIELD(FmsOutputArea, windSpeed, 65800);
ZZ_RECORD_FIELD(FmsOutputArea, windDirection, 65804);
ZZ_RECORD_FIELD(FmsOutputArea, outsideAirTemperature, 65808);
ZZ_RECORD_FIELD(FmsOutputArea, altitudeRate, 65812);
ZZ_RECORD_FIELD(FmsOutputArea, meanFlapPosition, 65816);
ZZ_RECORD_FIELD(FmsOutputArea, meanSlatPosition, 65820);
ZZ_RECORD_FIELD(FmsOutputArea, trueAirspeed, 65824);
ZZ_RECORD_FIELD(FmsOutputArea, irs, 65832);
ZZ_RECORD_FIELD(FmsOutputArea, irs[1], 65872);
ZZ_RECORD_FIELD(FmsOutputArea, irs[2], 65912);
ZZ_RECORD_FIELD(FmsOutputArea, fcuSelectedAltitude, 65952);
ZZ_RECORD_FIELD(FmsOutputArea, fcuMachTarget, 65956);
ZZ_RECORD_FIELD(FmsOutputArea, fcuSelectedSpeed, 65960);
ZZ_RECORD_FIELD(FmsOutputArea, autopilotMode12, 65964);
ZZ_RECORD_FIELD(FmsOutputArea, managedSpeedSelected, 65965);
ZZ_RECORD_FIELD(FmsOutputArea, climbModeShown, 65966);
ZZ_RECORD_FIELD(FmsOutputArea, descentModeShown, 65967);
ZZ_RECORD_FIELD(FmsOutputArea, enginesNotRunning, 65968);
