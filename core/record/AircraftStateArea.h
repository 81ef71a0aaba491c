#pragma once

#include "core/record/ElectricalBusRecord.h"
#include "core/record/LandingGearRecord.h"
#include "core/record/NearestAirportSlot.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Aircraft state: air data, attitude, position, weights, surfaces, electrics, engines, hydraulics, fuel,
// terrain and undercarriage.
struct AircraftStateArea
{
    static constexpr std::size_t kStart = 26848;
    static constexpr std::size_t kSize = 7848;

    std::uint8_t reserved_26848[40];
    double calibratedAirspeed; // +26888 m/s
    std::uint8_t reserved_26896[8];
    double apuReferenceTemperature; // +26904 288.13 after a reset; read by the APU model
    std::uint8_t reserved_26912[24];
    double mach; // +26936
    std::uint8_t reserved_26944[192];
    double altitude;     // +27136 m
    double trueAirspeed; // +27144 m/s
    std::uint8_t reserved_27152[32];
    double headingDegrees; // +27184 saved as HDG
    double pitchDegrees;   // +27192
    double bankDegrees;    // +27200
    std::uint8_t reserved_27208[16];
    double horizontalVelocity0;  // +27224 m/s
    double horizontalVelocity1;  // +27232 m/s
    double verticalVelocityDown; // +27240 m/s, positive down
    std::uint8_t reserved_27248[248];
    double grossWeight; // +27496 kg
    std::uint8_t reserved_27504[8];
    std::int32_t trimState; // +27512 1 normal, 2..4 trimming, 5 complete, 6 resetting on ground
    std::uint8_t reserved_27516[132];
    double trueHeadingDegrees; // +27648
    std::uint8_t reserved_27656[248];
    double scenarioSpeed; // +27904 saved as SPD
    std::uint8_t reserved_27912[40];
    double scenarioAltitude; // +27952 saved as ALT
    std::uint8_t reserved_27960[40];
    double longitudeDegrees; // +28000 east
    std::uint8_t reserved_28008[40];
    double latitudeDegrees; // +28048 north
    std::uint8_t reserved_28056[744];
    double stabiliserPosition; // +28800 degrees; saved as STAB
    double slatLeft;           // +28808 degrees; above 1.0 counts as extended
    double slatRight;          // +28816 degrees
    double flapLeft;           // +28824 degrees; above 1.0 counts as extended
    double flapRight;          // +28832 degrees
    std::uint8_t reserved_28840[368];
    ElectricalBusRecord electricalBuses[10]; // +29208 bus i at +29208 + 56 i
    std::uint8_t reserved_29768[2952];
    double engine1N1; // +32720 %
    std::uint8_t reserved_32728[90];
    std::uint8_t engine1Running; // +32818
    std::uint8_t reserved_32819[125];
    double engine2N1; // +32944 %
    std::uint8_t reserved_32952[90];
    std::uint8_t engine2Running; // +33042
    std::uint8_t reserved_33043[237];
    double hydraulicValue1; // +33280
    std::uint8_t reserved_33288[16];
    double hydraulicValue2; // +33304
    std::uint8_t reserved_33312[16];
    double hydraulicValue3; // +33328
    std::uint8_t reserved_33336[16];
    std::uint8_t hydraulicFlag1; // +33352
    std::uint8_t reserved_33353[23];
    std::uint8_t hydraulicFlag2; // +33376
    std::uint8_t reserved_33377[23];
    std::uint8_t hydraulicFlag3; // +33400
    std::uint8_t reserved_33401[87];
    double fuelOnBoard; // +33488 kg
    std::uint8_t reserved_33496[152];
    std::uint8_t fuelFeedEngine1; // +33648 also the engine 1 start switch read by the fuel system
    std::uint8_t fuelFeedEngine2; // +33649
    std::uint8_t reserved_33650[70];
    double groundElevation;    // +33720 m, under the aircraft
    double heightAboveTerrain; // +33728 m; saved as HAT
    char nearestAirportIdent[5]; // +33736 ICAO ident of the nearest airport
    std::uint8_t reserved_33741[3];
    std::int32_t surfaceType; // +33744 0 dry runway .. 11 desert (terrain model)
    std::uint8_t reserved_33748[4];
    double magneticVariation;                // +33752 degrees, east positive, filtered
    NearestAirportSlot nearestAirports[10]; // +33760 + 24 n, nearest first
    std::uint8_t reserved_34000[48];
    LandingGearRecord landingGear[3]; // +34048 leg g at +34048 + 16 g
    std::uint8_t reserved_34096[260];
    std::uint8_t onGround;        // +34356 saved as GND
    std::uint8_t weightOnWheels1; // +34357 also gates ground power
    std::uint8_t weightOnWheels2; // +34358
    std::uint8_t reserved_34359[18];
    std::uint8_t gearLeverDown; // +34377
    std::uint8_t gearLeverUp;   // +34378
    std::uint8_t reserved_34379[21];
    double brakeCommand1; // +34400 parking brake: 1.0 on
    double brakeCommand2; // +34408 above 0.5: parking brake set
    double brakeCommand3; // +34416
    std::uint8_t reserved_34424[272];
};
#pragma pack(pop)

ZZ_RECORD_AREA(AircraftStateArea);
ZZ_RECORD_FIELD(AircraftStateArea, calibratedAirspeed, 26888);
ZZ_RECORD_FIELD(AircraftStateArea, apuReferenceTemperature, 26904);
ZZ_RECORD_FIELD(AircraftStateArea, mach, 26936);
ZZ_RECORD_FIELD(AircraftStateArea, altitude, 27136);
ZZ_RECORD_FIELD(AircraftStateArea, trueAirspeed, 27144);
ZZ_RECORD_FIELD(AircraftStateArea, headingDegrees, 27184);
ZZ_RECORD_FIELD(AircraftStateArea, pitchDegrees, 27192);
ZZ_RECORD_FIELD(AircraftStateArea, bankDegrees, 27200);
ZZ_RECORD_FIELD(AircraftStateArea, horizontalVelocity0, 27224);
ZZ_RECORD_FIELD(AircraftStateArea, horizontalVelocity1, 27232);
ZZ_RECORD_FIELD(AircraftStateArea, verticalVelocityDown, 27240);
ZZ_RECORD_FIELD(AircraftStateArea, grossWeight, 27496);
ZZ_RECORD_FIELD(AircraftStateArea, trimState, 27512);
ZZ_RECORD_FIELD(AircraftStateArea, trueHeadingDegrees, 27648);
ZZ_RECORD_FIELD(AircraftStateArea, scenarioSpeed, 27904);
ZZ_RECORD_FIELD(AircraftStateArea, scenarioAltitude, 27952);
ZZ_RECORD_FIELD(AircraftStateArea, longitudeDegrees, 28000);
ZZ_RECORD_FIELD(AircraftStateArea, latitudeDegrees, 28048);
ZZ_RECORD_FIELD(AircraftStateArea, stabiliserPosition, 28800);
ZZ_RECORD_FIELD(AircraftStateArea, slatLeft, 28808);
ZZ_RECORD_FIELD(AircraftStateArea, slatRight, 28816);
ZZ_RECORD_FIELD(AircraftStateArea, flapLeft, 28824);
ZZ_RECORD_FIELD(AircraftStateArea, flapRight, 28832);
ZZ_RECORD_FIELD(AircraftStateArea, electricalBuses, 29208);
ZZ_RECORD_FIELD(AircraftStateArea, electricalBuses[9], 29712);
ZZ_RECORD_FIELD(AircraftStateArea, engine1N1, 32720);
ZZ_RECORD_FIELD(AircraftStateArea, engine1Running, 32818);
ZZ_RECORD_FIELD(AircraftStateArea, engine2N1, 32944);
ZZ_RECORD_FIELD(AircraftStateArea, engine2Running, 33042);
ZZ_RECORD_FIELD(AircraftStateArea, hydraulicValue1, 33280);
ZZ_RECORD_FIELD(AircraftStateArea, hydraulicValue2, 33304);
ZZ_RECORD_FIELD(AircraftStateArea, hydraulicValue3, 33328);
ZZ_RECORD_FIELD(AircraftStateArea, hydraulicFlag1, 33352);
ZZ_RECORD_FIELD(AircraftStateArea, hydraulicFlag2, 33376);
ZZ_RECORD_FIELD(AircraftStateArea, hydraulicFlag3, 33400);
ZZ_RECORD_FIELD(AircraftStateArea, fuelOnBoard, 33488);
ZZ_RECORD_FIELD(AircraftStateArea, fuelFeedEngine1, 33648);
ZZ_RECORD_FIELD(AircraftStateArea, fuelFeedEngine2, 33649);
ZZ_RECORD_FIELD(AircraftStateArea, groundElevation, 33720);
ZZ_RECORD_FIELD(AircraftStateArea, heightAboveTerrain, 33728);
ZZ_RECORD_FIELD(AircraftStateArea, nearestAirportIdent, 33736);
ZZ_RECORD_FIELD(AircraftStateArea, surfaceType, 33744);
ZZ_RECORD_FIELD(AircraftStateArea, magneticVariation, 33752);
ZZ_RECORD_FIELD(AircraftStateArea, nearestAirports, 33760);
ZZ_RECORD_FIELD(AircraftStateArea, nearestAirports[9], 33976);
ZZ_RECORD_FIELD(AircraftStateArea, landingGear, 34048);
ZZ_RECORD_FIELD(AircraftStateArea, landingGear[2], 34080);
ZZ_RECORD_FIELD(AircraftStateArea, onGround, 34356);
ZZ_RECORD_FIELD(AircraftStateArea, weightOnWheels1, 34357);
ZZ_RECORD_FIELD(AircraftStateArea, weightOnWheels2, 34358);
ZZ_RECORD_FIELD(AircraftStateArea, gearLeverDown, 34377);
ZZ_RECORD_FIELD(AircraftStateArea, gearLeverUp, 34378);
ZZ_RECORD_FIELD(AircraftStateArea, brakeCommand1, 34400);
ZZ_RECORD_FIELD(AircraftStateArea, brakeCommand2, 34408);
ZZ_RECORD_FIELD(AircraftStateArea, brakeCommand3, 34416);
