#pragma once

#include "core/record/BleedAirRecord.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/ElectricalLoadRecord.h"
#include "core/record/ElectricalOutputRecords.h"
#include "core/record/EngineRecord.h"
#include "core/record/FccChannelBlock.h"
#include "core/record/FlightComputerStatus.h"
#include "core/record/HydraulicSystemRecord.h"
#include "core/record/LandingGearRecord.h"
#include "core/record/NearestAirportSlot.h"
#include "core/record/RecordLayout.h"
#include "core/record/ThrottleBoxOut.h"
#include "core/record/WheelOutputRecord.h"

#pragma pack(push, 1)
// Aircraft state: air data, attitude, position, weights, surfaces, electrics, engines, hydraulics, fuel,
// terrain and undercarriage.
struct AircraftStateArea
{
    static constexpr std::size_t kStart = 26848;
    static constexpr std::size_t kSize = 7848;
    // The fuel on board a reader takes, kg: at most far more than any tanks hold (a test may load
    // an aircraft beyond its limits); a value that is not finite is ignored.
    static constexpr double kMaxFuelOnBoard = 1.0e6;

    std::uint8_t reserved_26848[8];

    double impactPressure; // +26856 Pa; air-data block of fifteen doubles from here

    double staticPressure; // +26864 Pa

    double totalPressure; // +26872 Pa

    double airDataTrueAirspeed;         // +26880 m/s
    double calibratedAirspeed;          // +26888 m/s
    double equivalentAirspeed;          // +26896 m/s
    double staticAirTemperature;        // +26904 K; also read by the APU model (288.13 after a reset)
    double totalAirTemperature;         // +26912 K
    double airDensity;                  // +26920 kg/m3
    double speedOfSound;                // +26928 m/s
    double mach;                        // +26936
    double densityRatio;                // +26944
    double dynamicPressure;             // +26952 Pa, 0.5 rho0 EAS^2
    double pressureAltitude;            // +26960 m
    double staticAirTemperatureCelsius; // +26968 deg C
    double aeroLift;                    // +26976 N; aerodynamic output block from here
    double aeroDrag;                    // +26984 N, with the speed-brake drag
    double aeroSideForce;               // +26992 N
    double aeroPitchingMoment;          // +27000 N m
    double aeroRollingMoment;           // +27008 N m, stability axes
    double aeroYawingMoment;            // +27016 N m, stability axes
    double aeroCL;                      // +27024
    double aeroCD;                      // +27032
    double aeroCY;                      // +27040
    double aeroCm;                      // +27048 the trim criterion
    double aeroCn;                      // +27056
    double aeroCl;                      // +27064
    std::uint8_t reserved_27072[8];
    double aeroTailLiftPitchTerm; // +27080 diagnostic
    double aeroTailOwnPitchTerm;  // +27088 diagnostic
    std::uint8_t reserved_27096[40];
    double altitude;             // +27136 m
    double trueAirspeed;         // +27144 m/s
    double flightPathAngle;      // +27152 rad
    double pitch;                // +27160 rad
    double roll;                 // +27168 rad, -pi .. pi
    double heading;              // +27176 rad, 0 .. 2 pi
    double headingDegrees;       // +27184 saved as HDG
    double pitchDegrees;         // +27192
    double bankDegrees;          // +27200
    double alpha;                // +27208 rad
    double beta;                 // +27216 rad
    double horizontalVelocity0;  // +27224 m/s
    double horizontalVelocity1;  // +27232 m/s
    double verticalVelocityDown; // +27240 m/s, positive down
    double downAcceleration;     // +27248 m/s2
    double normalLoadFactor;     // +27256 g
    std::uint8_t stateSpare0;    // +27264 written 0
    std::uint8_t stateSpare1;    // +27265 written 0
    std::uint8_t reserved_27266[6];
    double trimStabiliserCopy; // +27272 copy of trimStabiliserSetting
    double trimThrustCopy;     // +27280 copy of thrustCorrection
    double bodyVelocityU;      // +27288 m/s, ground-relative, body axes
    double bodyVelocityV;      // +27296
    double bodyVelocityW;      // +27304
    double bodyAccelerationU;  // +27312 m/s2
    double bodyAccelerationV;  // +27320
    double bodyAccelerationW;  // +27328
    double specificForceX;     // +27336 m/s2, total force with weight over mass
    double specificForceY;     // +27344
    double specificForceZ;     // +27352
    double rollRate;           // +27360 rad/s, body p
    double pitchRate;          // +27368 rad/s, body q
    double yawRate;            // +27376 rad/s, body r
    double rollAcceleration;   // +27384 rad/s2
    double pitchAcceleration;  // +27392
    double yawAcceleration;    // +27400
    double stateZero[4];       // +27408 four doubles written 0
    std::uint8_t reserved_27440[48];
    double trueAirspeedKnots; // +27488
    double grossWeight;       // +27496 kg
    double weight;            // +27504 N
    std::int32_t trimState;   // +27512 1 normal, 2..4 trimming, 5 complete, 6 ground reset, 7 failed
    std::uint8_t reserved_27516[4];
    double stateZero2;                 // +27520 written 0
    double groundSpeed;                // +27528 m/s
    double eqmRollAngleRate;           // +27536 rad/s; equations-of-motion block from here
    double eqmHeadingAngleRate;        // +27544
    double eqmPitchAngleRate;          // +27552
    double eqmRoll;                    // +27560 rad, -pi .. pi
    double eqmHeading;                 // +27568 rad, 0 .. 2 pi
    double eqmPitch;                   // +27576
    double eqmCosPitch;                // +27584
    double eqmCosRoll;                 // +27592
    double eqmCosHeading;              // +27600
    double eqmSinPitch;                // +27608
    double eqmSinRoll;                 // +27616
    double eqmSinHeading;              // +27624
    double eqmPitchDegrees;            // +27632
    double eqmRollDegrees;             // +27640
    double eqmHeadingDegrees;          // +27648
    double eqmPitchAngleRateDegrees;   // +27656
    double eqmRollAngleRateDegrees;    // +27664
    double eqmHeadingAngleRateDegrees; // +27672
    double eqmPDot;                    // +27680 rad/s2
    double eqmQDot;                    // +27688
    double eqmRDot;                    // +27696
    double eqmP;                       // +27704 rad/s
    double eqmQ;                       // +27712
    double eqmR;                       // +27720
    double eqmU;                       // +27728 m/s
    double eqmV;                       // +27736
    double eqmW;                       // +27744
    double eqmUDot;                    // +27752 m/s2
    double eqmVDot;                    // +27760
    double eqmWDot;                    // +27768
    double eqmNorthVelocity;           // +27776 m/s
    double eqmEastVelocity;            // +27784
    double eqmDownVelocity;            // +27792
    double eqmNorthAcceleration;       // +27800 m/s2
    double eqmEastAcceleration;        // +27808
    double eqmDownAcceleration;        // +27816
    double eqmSpecificForceX;          // +27824 m/s2
    double eqmSpecificForceY;          // +27832
    double eqmSpecificForceZ;          // +27840
    std::uint8_t trimInProgress;       // +27848
    std::uint8_t reserved_27849[7];
    double trimStabiliserSetting;  // +27856 stabiliser units, -8 .. 5
    std::uint8_t thrustTrimActive; // +27864
    std::uint8_t reserved_27865[7];
    double thrustCorrection;                    // +27872 demand from the residual longitudinal specific force
    double eqmGroundSpeed;                      // +27880 m/s
    double eqmNorthVelocity2;                   // +27888 m/s, read back by the position update
    double eqmEastVelocity2;                    // +27896 m/s
    double scenarioSpeed;                       // +27904 saved as SPD
    double eqmAlpha;                            // +27912 rad
    double eqmAlphaRate;                        // +27920 rad/s
    double eqmBeta;                             // +27928 rad
    double eqmBetaRate;                         // +27936 rad/s
    double eqmFlightPathAngle;                  // +27944 rad
    double scenarioAltitude;                    // +27952 saved as ALT
    std::int32_t positionLongitudeWholeDegrees; // +27960 position block from here
    std::int32_t positionLongitudeMinutes;      // +27964
    double positionLongitudeSeconds;            // +27968
    char positionLongitudeText[24];             // +27976
    double longitudeDegrees;                    // +28000 east
    std::int32_t positionLatitudeWholeDegrees;  // +28008
    std::int32_t positionLatitudeMinutes;       // +28012
    double positionLatitudeSeconds;             // +28016
    char positionLatitudeText[24];              // +28024
    double latitudeDegrees;                     // +28048 north
    double positionAltitude;                    // +28056 m
    // +28064 side s at +28064 + 232 s
    FccChannelBlock fccChannels[3];
    double elevatorPosition;   // +28760 deg
    double aileronPosition;    // +28768 deg
    double rudderPosition;     // +28776 deg
    double spoilerLeft;        // +28784 deg, 0 .. 45
    double spoilerRight;       // +28792 deg, 0 .. 45
    double stabiliserPosition; // +28800 degrees; saved as STAB
    double slatLeft;           // +28808 degrees; above 1.0 counts as extended
    double slatRight;          // +28816 degrees
    double flapLeft;           // +28824 degrees; above 1.0 counts as extended
    double flapRight;          // +28832 degrees
    double noseWheelSteeringCommand; // +28840 deg; no writer in this program
    std::uint8_t reserved_28848[48];
    std::uint8_t controlLawFlags[3]; // +28896 channel i active (flying a law with hydraulics)
    std::uint8_t flapStatusBits; // +28899 slat/flap status bits (1, 2 no flap, slat hydraulics; 4 load relief;
                                 // 8, 16 slats, flaps locked; 32 slat retraction inhibit)
    float selectedFlap;           // +28900
    float selectedSlat;           // +28904
    std::int32_t rudderTrimWhole; // +28908 rudder trim, degrees truncated
    std::uint8_t reserved_28912[1];
    std::uint8_t slatRetractionInhibit; // +28913 the slats hold while set (alpha-protection speed reached)
    std::uint8_t overspeedFlag;         // +28914 no writer in this program
    std::uint8_t slatsMoving;   // +28915 slats in motion (slat/flap control unit)
    std::uint8_t flapsMoving;   // +28916 flaps in motion
    std::uint8_t stickOverride; // +28917 pilot overrides the autopilot
    std::uint8_t flapsUpAtRest; // +28918 flap setting code 1: UP and at rest, no load relief
    std::uint8_t groundSpoilersArmed;  // +28919
    std::uint8_t speedBrakeExtended;   // +28920 lever at a quarter or more
    std::uint8_t allChannelsAlternate; // +28921
    std::uint8_t allChannelsDirect;    // +28922
    std::uint8_t manualPitchTrimOnlyRequest; // +28923 no writer in this program
    std::uint8_t manualPitchTrimInUse;       // +28924 no writer in this program
    std::uint8_t reserved_28925[3];
    FlightComputerStatus flightComputers[5]; // +28928 PRIM 1, PRIM 2, PRIM 3, SEC 1, SEC 2
    // The A320 computers ELAC 1, ELAC 2, SEC 1, SEC 2, SEC 3 (state 4 operating); no writer here.
    FlightComputerStatus a320Computers[5]; // +29048
    double rudderTravelLimit; // +29168 deg
    std::uint8_t reserved_29176[24];
    std::uint8_t betaTargetActive[2]; // +29200
    std::uint8_t reserved_29202[2];
    float betaTarget;                        // +29204 degrees
    ElectricalBusRecord electricalBuses[10]; // +29208 bus i at +29208 + 56 i
    std::uint8_t busPoweredFlags[10];        // +29768 copy of each bus's powered byte
    std::uint8_t reserved_29778[6];
    GeneratorOutputRecord generatorOutputs[4]; // +29784 GEN 1, GEN 2, APU generator, emergency generator
    BatteryOutputRecord batteryOutputs[3];     // +29944 APU battery, BAT 1, BAT 2
    TrOutputRecord trOutputs[4];               // +30016 TR 1, TR 2, essential TR, APU TR
    IdgOutputRecord idgOutputs[2];             // +30112 engine 1, engine 2
    std::uint8_t acEssFedByAc1;                // +30160
    std::uint8_t acEssFedByAc2;                // +30161
    std::uint8_t apuBatterySupplying;          // +30162
    std::uint8_t galleyOneOff;                 // +30163
    std::uint8_t galleyShedFlag;               // +30164
    std::uint8_t emerPanelSwitchACopy;         // +30165
    std::uint8_t emerPanelSwitchBCopy;         // +30166
    std::uint8_t emergencyGeneratorOn;         // +30167
    std::uint8_t galleyTwoOff;                 // +30168
    std::uint8_t busTieOff;                    // +30169
    std::uint8_t acEssOnStaticInverter;        // +30170 also lights the IRS self-test lamp
    std::uint8_t dcBatBusBattery;              // +30171 1 BAT 1, 2 BAT 2, else 0
    std::uint16_t contactorWord;               // +30172 contactor bits of the electrical network
    std::uint8_t reserved_30174[4];
    std::uint8_t batteryChargingFlags[3]; // +30178 BAT 1, BAT 2, APU battery
    std::uint8_t reserved_30181[3];
    ElectricalLoadRecord electricalLoads[76]; // +30184 load n at +30184 + 32 n
    // The APU output area, written by the APU model; +32656 .. +32719 copy the APU block's outputs.
    std::int32_t apuOutputMarker;   // +32616 12345
    std::uint8_t apuFuelRequest;    // +32620 written by the APU model
    std::uint8_t apuGeneratorDrive; // +32621 the APU drives its generator
    std::uint8_t apuStartingFlag;   // +32622
    std::uint8_t apuTrFault;        // +32623
    std::uint8_t apuFuelLow;        // +32624
    std::uint8_t apuRunningFlag;    // +32625
    std::uint8_t apuBleedDemand;    // +32626
    std::uint8_t reserved_32627[5];
    double apuEgtLimit;           // +32632 deg C
    double apuAmbientTemperature; // +32640 deg C
    double apuFlapPosition;       // +32648 %
    double apuSpeedOut;           // +32656 rpm
    double apuEgtOut;             // +32664 deg C
    double apuLoadOut;            // +32672
    std::uint8_t apuRunning;      // +32680
    std::uint8_t apuStarting;     // +32681
    std::uint8_t apuRunning2;     // +32682
    std::uint8_t reserved_32683[5];
    double apuFuelFlow;        // +32688 kg/s, taken by the fuel system unscaled
    std::uint8_t apuStarting2; // +32696
    std::uint8_t apuSpare;     // +32697
    std::uint8_t reserved_32698[6];
    double apuSpeed;    // +32704 %
    double apuAmbientC; // +32712 deg C
    // The engine area: the two engine records, and the names the other models read them by.
    union {
        EngineRecord engines[2]; // +32720 + 224 side
        struct
        {
            double engine1N1; // +32720 %
            std::uint8_t reserved_32728[16];
            double engine1Egt; // +32744 exhaust gas temperature, degrees Celsius
            std::uint8_t reserved_32752[8];
            double engine1FuelFlow; // +32760 kg/h
            std::uint8_t reserved_32768[48];
            std::uint8_t engine1N1Above17; // +32816
            std::uint8_t engine1N1Above19; // +32817 drives the engine 1 hydraulic pumps
            std::uint8_t engine1Running;   // +32818
            std::uint8_t engine1Starting;  // +32819
            std::uint8_t reserved_32820[124];
            double engine2N1; // +32944 %
            std::uint8_t reserved_32952[16];
            double engine2Egt; // +32968 degrees Celsius
            std::uint8_t reserved_32976[8];
            double engine2FuelFlow; // +32984 kg/h
            std::uint8_t reserved_32992[48];
            std::uint8_t engine2N1Above17; // +33040
            std::uint8_t engine2N1Above19; // +33041 drives the engine 2 hydraulic pumps
            std::uint8_t engine2Running;   // +33042
            std::uint8_t engine2Starting;  // +33043
            std::uint8_t reserved_33044[124];
        };
    };
    double engineForceX;  // +33168 N, body axes
    double engineForceY;  // +33176
    double engineForceZ;  // +33184
    double engineMomentL; // +33192 N m
    double engineMomentM; // +33200
    double engineMomentN; // +33208
    ThrottleBoxOut throttleBoxOut[2]; // +33216 + 32 lever: lever 0 left, 1 right
    HydSystemOutput hydSystemOutputs[3];      // +33280 + 24 i by system: 0 green, 1 blue, 2 yellow
    HydSystemStatus hydSystemStatus[3];       // +33352 + 24 i
    HydPumpLowPressure hydPumpLowPressure[4]; // +33424 + 2 p by engine-driven pump position
    std::uint8_t reserved_33432[8];
    std::int32_t fuelPumpStatus[11]; // +33440 + 4 pump: 5 switched off, 11 low pressure, 1 running, 4 stopped
    std::uint8_t reserved_33484[4];
    double fuelOnBoard;              // +33488 kg
    double tankFuel[8];              // +33496 kg, by tank: LO, LM, LI, RO, RM, RI, centre, trim
    double tankFuelTemperature[8];   // +33560 deg C, by tank
    double engineFuelSupply[2];      // +33624 supply fraction of engines 1 and 2, 0 .. 1
    double apuFuelSupply;            // +33640
    std::uint8_t fuelFeedEngine1;    // +33648 fuel available to engine 1; set by Engines On
    std::uint8_t fuelFeedEngine2;    // +33649
    std::uint8_t apuFuelAvailable;   // +33650
    std::uint8_t fuelLowLevel;       // +33651 below 2000 kg on board
    std::uint8_t fuelVeryLowLevel;   // +33652 below 1000 kg
    std::uint8_t fuelQuantityRising; // +33653
    std::uint8_t reserved_33654[2];
    std::uint8_t trimTankStatus[7];       // +33656
    std::uint8_t tankLowLevel[8];         // +33663 by tank: below 500 kg
    std::uint8_t fuelPumpSwitchState[11]; // +33671 by pump
    std::uint8_t fuelPumpDryRunFault[11]; // +33682 by pump
    std::uint8_t fuelPumpLowPressure[9];  // +33693 by pump
    std::uint8_t centreLowPumpOn[2];      // +33702
    std::uint8_t fuelWarningBytes[8];     // +33704
    std::uint8_t wingPumpsLost[2];        // +33712 left, right
    std::uint8_t jettisonIndication[4];   // +33714
    std::uint8_t reserved_33718[2];
    double groundElevation;      // +33720 m, under the aircraft
    double heightAboveTerrain;   // +33728 m; saved as HAT
    char nearestAirportIdent[5]; // +33736 ICAO ident of the nearest airport (terrain model)
    std::uint8_t reserved_33741[3];
    std::int32_t surfaceType; // +33744 0 dry runway .. 11 desert (terrain model)
    std::uint8_t reserved_33748[4];
    double magneticVariation;               // +33752 degrees, east positive, filtered (terrain model)
    NearestAirportSlot nearestAirports[10]; // +33760 + 24 n, nearest first (terrain model)
    double gearForceX;                      // +34000 N, body axes
    double gearForceY;                      // +34008
    double gearForceZ;                      // +34016
    double gearMomentL;                     // +34024 N m
    double gearMomentM;                     // +34032
    double gearMomentN;                     // +34040
    LandingGearRecord landingGear[3];       // +34048 leg g at +34048 + 16 g
    WheelOutputRecord wheelOutputs[10];     // +34096 wheel number n at +34096 + 24 n
    std::uint8_t reserved_34336[20];
    std::uint8_t onGround;               // +34356 saved as GND
    std::uint8_t weightOnWheels1;        // +34357 also gates ground power
    std::uint8_t weightOnWheels2;        // +34358
    std::uint8_t gearOnGroundPowered[3]; // +34359 nose, left, right leg on ground with bus 2 or 3 powered
    std::uint8_t reserved_34362[15];
    std::uint8_t gearLeverDown; // +34377
    std::uint8_t gearLeverUp;   // +34378
    std::uint8_t reserved_34379[5];
    double noseWheelSteeringAngle;  // +34384 deg, from the landing-gear computer
    std::uint8_t gearSystemFault;   // +34392
    std::uint8_t gearComputerFault; // +34393 the landing-gear computer is unpowered
    std::uint8_t steeringFault;     // +34394 nose-wheel steering not available
    std::uint8_t reserved_34395[5];
    double brakeCommand1;           // +34400 parking brake: 1.0 on
    double brakeCommand2;           // +34408 above 0.5: parking brake set
    double brakeCommand3;           // +34416
    std::uint8_t autoBrakeActive;   // +34424 autobrake armed, braking or in RTO
    std::uint8_t parkingBrakeOn;    // +34425 parking brake set on the ground with pressure
    std::uint8_t brakePressureLowA; // +34426
    std::uint8_t brakePressureLowB; // +34427
    std::int32_t autoBrakeMode;     // +34428 0 LO, 1 MED, 2 MAX, 3 none
    std::int32_t autoBrakeState;    // +34432 0 off, 1 armed, 3 braking, 4 unpowered, 5 RTO
    std::uint8_t reserved_34436[4];
    double landingElevation;     // +34440 m, pressure controller
    double cabinAltitude;        // +34448 m
    double cabinVerticalSpeed;   // +34456 m/s, lagged
    double cabinTemperature[4];  // +34464 K, the same value four times
    double cabinPressure;        // +34496 Pa
    double cabinSpare;           // +34504 the cabin's unset output
    double outflowValve2;   // +34512 0 closed .. 1 open (cabin pressure controller)
    double outflowValve1;   // +34520
    double cabinRateTarget; // +34528 m/s
    double cabinDeltaP;                  // +34536 Pa, cabin minus ambient
    std::uint8_t cabinAltitudeHigh;      // +34544 above 2910.84 m
    std::uint8_t cabinAltitudeVeryHigh;  // +34545 above 3017.52 m
    std::uint8_t reserved_34546[2];
    std::int32_t cabinPressStatus;       // +34548 pressure controller status
    std::uint8_t landingElevationAuto;   // +34552
    std::uint8_t reserved_34553[7];
    BleedSource bleedSources[4];          // +34560 + 24 n: air source table entries 0..3
    double bleedLeftManifoldTemperature;  // +34656 deg C, bleed source table entry 4
    double bleedLeftManifoldPressure;     // +34664 Pa, bleed source table entry 4
    double bleedLeftManifoldFlow;         // +34672 kg/s
    double bleedRightManifoldTemperature; // +34680 deg C, entry 5
    double bleedRightManifoldPressure;    // +34688 Pa, bleed source table entry 5
};
#pragma pack(pop)

ZZ_RECORD_AREA(AircraftStateArea);
ZZ_RECORD_FIELD(AircraftStateArea, calibratedAirspeed, 26888);
ZZ_RECORD_FIELD(AircraftStateArea, staticAirTemperature, 26904);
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
ZZ_RECORD_FIELD(AircraftStateArea, engines, 32720);
ZZ_RECORD_FIELD(AircraftStateArea, engines[1], 32944);
ZZ_RECORD_FIELD(AircraftStateArea, engine1N1, 32720);
ZZ_RECORD_FIELD(AircraftStateArea, engine1Running, 32818);
ZZ_RECORD_FIELD(AircraftStateArea, engine1Egt, 32744);
ZZ_RECORD_FIELD(AircraftStateArea, engine2Egt, 32968);
ZZ_RECORD_FIELD(AircraftStateArea, engine2N1, 32944);
ZZ_RECORD_FIELD(AircraftStateArea, engine2Running, 33042);
ZZ_RECORD_FIELD(AircraftStateArea, hydSystemOutputs, 33280);
ZZ_RECORD_FIELD(AircraftStateArea, hydSystemOutputs[1].pressure, 33304);
ZZ_RECORD_FIELD(AircraftStateArea, hydSystemOutputs[2].pressure, 33328);
ZZ_RECORD_FIELD(AircraftStateArea, hydSystemStatus, 33352);
ZZ_RECORD_FIELD(AircraftStateArea, hydSystemStatus[1].pressureNormal, 33376);
ZZ_RECORD_FIELD(AircraftStateArea, hydSystemStatus[2].pressureNormal, 33400);
ZZ_RECORD_FIELD(AircraftStateArea, hydPumpLowPressure, 33424);
ZZ_RECORD_FIELD(AircraftStateArea, hydPumpLowPressure[3], 33430);
ZZ_RECORD_FIELD(AircraftStateArea, slatsMoving, 28915);
ZZ_RECORD_FIELD(AircraftStateArea, flapsMoving, 28916);
ZZ_RECORD_FIELD(AircraftStateArea, engine1N1Above19, 32817);
ZZ_RECORD_FIELD(AircraftStateArea, engine2N1Above19, 33041);
ZZ_RECORD_FIELD(AircraftStateArea, gearOnGroundPowered, 34359);
ZZ_RECORD_FIELD(AircraftStateArea, landingElevation, 34440);
ZZ_RECORD_FIELD(AircraftStateArea, cabinTemperature, 34464);
ZZ_RECORD_FIELD(AircraftStateArea, cabinSpare, 34504);
ZZ_RECORD_FIELD(AircraftStateArea, cabinDeltaP, 34536);
ZZ_RECORD_FIELD(AircraftStateArea, cabinPressStatus, 34548);
ZZ_RECORD_FIELD(AircraftStateArea, landingElevationAuto, 34552);
ZZ_RECORD_FIELD(AircraftStateArea, outflowValve2, 34512);
ZZ_RECORD_FIELD(AircraftStateArea, outflowValve1, 34520);
ZZ_RECORD_FIELD(AircraftStateArea, cabinRateTarget, 34528);
ZZ_RECORD_FIELD(AircraftStateArea, bleedSources, 34560);
ZZ_RECORD_FIELD(AircraftStateArea, bleedLeftManifoldTemperature, 34656);
ZZ_RECORD_FIELD(AircraftStateArea, bleedLeftManifoldPressure, 34664);
ZZ_RECORD_FIELD(AircraftStateArea, bleedRightManifoldTemperature, 34680);
ZZ_RECORD_FIELD(AircraftStateArea, apuSpeed, 32704);
ZZ_RECORD_FIELD(AircraftStateArea, bleedRightManifoldPressure, 34688);
ZZ_RECORD_FIELD(AircraftStateArea, fuelOnBoard, 33488);
ZZ_RECORD_FIELD(AircraftStateArea, apuFuelRequest, 32620);
ZZ_RECORD_FIELD(AircraftStateArea, apuFuelFlow, 32688);
ZZ_RECORD_FIELD(AircraftStateArea, apuOutputMarker, 32616);
ZZ_RECORD_FIELD(AircraftStateArea, apuBleedDemand, 32626);
ZZ_RECORD_FIELD(AircraftStateArea, apuEgtLimit, 32632);
ZZ_RECORD_FIELD(AircraftStateArea, apuFlapPosition, 32648);
ZZ_RECORD_FIELD(AircraftStateArea, apuSpeedOut, 32656);
ZZ_RECORD_FIELD(AircraftStateArea, apuRunning, 32680);
ZZ_RECORD_FIELD(AircraftStateArea, apuStarting2, 32696);
ZZ_RECORD_FIELD(AircraftStateArea, apuSpeed, 32704);
ZZ_RECORD_FIELD(AircraftStateArea, apuAmbientC, 32712);
ZZ_RECORD_FIELD(AircraftStateArea, bleedSources[3].flow, 34648); // the APU bleed flow
ZZ_RECORD_FIELD(AircraftStateArea, engine1FuelFlow, 32760);
ZZ_RECORD_FIELD(AircraftStateArea, engine1Starting, 32819);
ZZ_RECORD_FIELD(AircraftStateArea, engine2FuelFlow, 32984);
ZZ_RECORD_FIELD(AircraftStateArea, engine2Starting, 33043);
ZZ_RECORD_FIELD(AircraftStateArea, fuelPumpStatus, 33440);
ZZ_RECORD_FIELD(AircraftStateArea, tankFuel, 33496);
ZZ_RECORD_FIELD(AircraftStateArea, tankFuelTemperature, 33560);
ZZ_RECORD_FIELD(AircraftStateArea, engineFuelSupply, 33624);
ZZ_RECORD_FIELD(AircraftStateArea, apuFuelSupply, 33640);
ZZ_RECORD_FIELD(AircraftStateArea, apuFuelAvailable, 33650);
ZZ_RECORD_FIELD(AircraftStateArea, fuelLowLevel, 33651);
ZZ_RECORD_FIELD(AircraftStateArea, fuelVeryLowLevel, 33652);
ZZ_RECORD_FIELD(AircraftStateArea, fuelQuantityRising, 33653);
ZZ_RECORD_FIELD(AircraftStateArea, trimTankStatus, 33656);
ZZ_RECORD_FIELD(AircraftStateArea, tankLowLevel, 33663);
ZZ_RECORD_FIELD(AircraftStateArea, fuelPumpSwitchState, 33671);
ZZ_RECORD_FIELD(AircraftStateArea, fuelPumpDryRunFault, 33682);
ZZ_RECORD_FIELD(AircraftStateArea, fuelPumpLowPressure, 33693);
ZZ_RECORD_FIELD(AircraftStateArea, centreLowPumpOn, 33702);
ZZ_RECORD_FIELD(AircraftStateArea, fuelWarningBytes, 33704);
ZZ_RECORD_FIELD(AircraftStateArea, wingPumpsLost, 33712);
ZZ_RECORD_FIELD(AircraftStateArea, jettisonIndication, 33714);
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
ZZ_RECORD_FIELD(AircraftStateArea, wheelOutputs, 34096);
ZZ_RECORD_FIELD(AircraftStateArea, wheelOutputs[9], 34312);
ZZ_RECORD_FIELD(AircraftStateArea, noseWheelSteeringAngle, 34384);
ZZ_RECORD_FIELD(AircraftStateArea, gearSystemFault, 34392);
ZZ_RECORD_FIELD(AircraftStateArea, gearComputerFault, 34393);
ZZ_RECORD_FIELD(AircraftStateArea, steeringFault, 34394);
ZZ_RECORD_FIELD(AircraftStateArea, autoBrakeActive, 34424);
ZZ_RECORD_FIELD(AircraftStateArea, parkingBrakeOn, 34425);
ZZ_RECORD_FIELD(AircraftStateArea, brakePressureLowA, 34426);
ZZ_RECORD_FIELD(AircraftStateArea, brakePressureLowB, 34427);
ZZ_RECORD_FIELD(AircraftStateArea, autoBrakeMode, 34428);
ZZ_RECORD_FIELD(AircraftStateArea, autoBrakeState, 34432);
ZZ_RECORD_FIELD(AircraftStateArea, weightOnWheels1, 34357);
ZZ_RECORD_FIELD(AircraftStateArea, weightOnWheels2, 34358);
ZZ_RECORD_FIELD(AircraftStateArea, gearLeverDown, 34377);
ZZ_RECORD_FIELD(AircraftStateArea, gearLeverUp, 34378);
ZZ_RECORD_FIELD(AircraftStateArea, brakeCommand1, 34400);
ZZ_RECORD_FIELD(AircraftStateArea, brakeCommand2, 34408);
ZZ_RECORD_FIELD(AircraftStateArea, brakeCommand3, 34416);
ZZ_RECORD_FIELD(AircraftStateArea, impactPressure, 26856);
ZZ_RECORD_FIELD(AircraftStateArea, staticPressure, 26864);
ZZ_RECORD_FIELD(AircraftStateArea, totalPressure, 26872);
ZZ_RECORD_FIELD(AircraftStateArea, airDataTrueAirspeed, 26880);
ZZ_RECORD_FIELD(AircraftStateArea, equivalentAirspeed, 26896);
ZZ_RECORD_FIELD(AircraftStateArea, totalAirTemperature, 26912);
ZZ_RECORD_FIELD(AircraftStateArea, airDensity, 26920);
ZZ_RECORD_FIELD(AircraftStateArea, speedOfSound, 26928);
ZZ_RECORD_FIELD(AircraftStateArea, densityRatio, 26944);
ZZ_RECORD_FIELD(AircraftStateArea, dynamicPressure, 26952);
ZZ_RECORD_FIELD(AircraftStateArea, pressureAltitude, 26960);
ZZ_RECORD_FIELD(AircraftStateArea, staticAirTemperatureCelsius, 26968);
ZZ_RECORD_FIELD(AircraftStateArea, aeroLift, 26976);
ZZ_RECORD_FIELD(AircraftStateArea, aeroDrag, 26984);
ZZ_RECORD_FIELD(AircraftStateArea, aeroSideForce, 26992);
ZZ_RECORD_FIELD(AircraftStateArea, aeroPitchingMoment, 27000);
ZZ_RECORD_FIELD(AircraftStateArea, aeroRollingMoment, 27008);
ZZ_RECORD_FIELD(AircraftStateArea, aeroYawingMoment, 27016);
ZZ_RECORD_FIELD(AircraftStateArea, aeroCL, 27024);
ZZ_RECORD_FIELD(AircraftStateArea, aeroCD, 27032);
ZZ_RECORD_FIELD(AircraftStateArea, aeroCY, 27040);
ZZ_RECORD_FIELD(AircraftStateArea, aeroCm, 27048);
ZZ_RECORD_FIELD(AircraftStateArea, aeroCn, 27056);
ZZ_RECORD_FIELD(AircraftStateArea, aeroCl, 27064);
ZZ_RECORD_FIELD(AircraftStateArea, aeroTailLiftPitchTerm, 27080);
ZZ_RECORD_FIELD(AircraftStateArea, aeroTailOwnPitchTerm, 27088);
ZZ_RECORD_FIELD(AircraftStateArea, flightPathAngle, 27152);
ZZ_RECORD_FIELD(AircraftStateArea, pitch, 27160);
ZZ_RECORD_FIELD(AircraftStateArea, roll, 27168);
ZZ_RECORD_FIELD(AircraftStateArea, heading, 27176);
ZZ_RECORD_FIELD(AircraftStateArea, alpha, 27208);
ZZ_RECORD_FIELD(AircraftStateArea, beta, 27216);
ZZ_RECORD_FIELD(AircraftStateArea, downAcceleration, 27248);
ZZ_RECORD_FIELD(AircraftStateArea, normalLoadFactor, 27256);
ZZ_RECORD_FIELD(AircraftStateArea, stateSpare0, 27264);
ZZ_RECORD_FIELD(AircraftStateArea, stateSpare1, 27265);
ZZ_RECORD_FIELD(AircraftStateArea, trimStabiliserCopy, 27272);
ZZ_RECORD_FIELD(AircraftStateArea, trimThrustCopy, 27280);
ZZ_RECORD_FIELD(AircraftStateArea, bodyVelocityU, 27288);
ZZ_RECORD_FIELD(AircraftStateArea, bodyVelocityV, 27296);
ZZ_RECORD_FIELD(AircraftStateArea, bodyVelocityW, 27304);
ZZ_RECORD_FIELD(AircraftStateArea, bodyAccelerationU, 27312);
ZZ_RECORD_FIELD(AircraftStateArea, bodyAccelerationV, 27320);
ZZ_RECORD_FIELD(AircraftStateArea, bodyAccelerationW, 27328);
ZZ_RECORD_FIELD(AircraftStateArea, specificForceX, 27336);
ZZ_RECORD_FIELD(AircraftStateArea, specificForceY, 27344);
ZZ_RECORD_FIELD(AircraftStateArea, specificForceZ, 27352);
ZZ_RECORD_FIELD(AircraftStateArea, rollRate, 27360);
ZZ_RECORD_FIELD(AircraftStateArea, pitchRate, 27368);
ZZ_RECORD_FIELD(AircraftStateArea, yawRate, 27376);
ZZ_RECORD_FIELD(AircraftStateArea, rollAcceleration, 27384);
ZZ_RECORD_FIELD(AircraftStateArea, pitchAcceleration, 27392);
ZZ_RECORD_FIELD(AircraftStateArea, yawAcceleration, 27400);
ZZ_RECORD_FIELD(AircraftStateArea, stateZero, 27408);
ZZ_RECORD_FIELD(AircraftStateArea, trueAirspeedKnots, 27488);
ZZ_RECORD_FIELD(AircraftStateArea, weight, 27504);
ZZ_RECORD_FIELD(AircraftStateArea, stateZero2, 27520);
ZZ_RECORD_FIELD(AircraftStateArea, groundSpeed, 27528);
ZZ_RECORD_FIELD(AircraftStateArea, eqmRollAngleRate, 27536);
ZZ_RECORD_FIELD(AircraftStateArea, eqmHeadingAngleRate, 27544);
ZZ_RECORD_FIELD(AircraftStateArea, eqmPitchAngleRate, 27552);
ZZ_RECORD_FIELD(AircraftStateArea, eqmRoll, 27560);
ZZ_RECORD_FIELD(AircraftStateArea, eqmHeading, 27568);
ZZ_RECORD_FIELD(AircraftStateArea, eqmPitch, 27576);
ZZ_RECORD_FIELD(AircraftStateArea, eqmCosPitch, 27584);
ZZ_RECORD_FIELD(AircraftStateArea, eqmCosRoll, 27592);
ZZ_RECORD_FIELD(AircraftStateArea, eqmCosHeading, 27600);
ZZ_RECORD_FIELD(AircraftStateArea, eqmSinPitch, 27608);
ZZ_RECORD_FIELD(AircraftStateArea, eqmSinRoll, 27616);
ZZ_RECORD_FIELD(AircraftStateArea, eqmSinHeading, 27624);
ZZ_RECORD_FIELD(AircraftStateArea, eqmPitchDegrees, 27632);
ZZ_RECORD_FIELD(AircraftStateArea, eqmRollDegrees, 27640);
ZZ_RECORD_FIELD(AircraftStateArea, eqmHeadingDegrees, 27648);
ZZ_RECORD_FIELD(AircraftStateArea, eqmPitchAngleRateDegrees, 27656);
ZZ_RECORD_FIELD(AircraftStateArea, eqmRollAngleRateDegrees, 27664);
ZZ_RECORD_FIELD(AircraftStateArea, eqmHeadingAngleRateDegrees, 27672);
ZZ_RECORD_FIELD(AircraftStateArea, eqmPDot, 27680);
ZZ_RECORD_FIELD(AircraftStateArea, eqmQDot, 27688);
ZZ_RECORD_FIELD(AircraftStateArea, eqmRDot, 27696);
ZZ_RECORD_FIELD(AircraftStateArea, eqmP, 27704);
ZZ_RECORD_FIELD(AircraftStateArea, eqmQ, 27712);
ZZ_RECORD_FIELD(AircraftStateArea, eqmR, 27720);
ZZ_RECORD_FIELD(AircraftStateArea, eqmU, 27728);
ZZ_RECORD_FIELD(AircraftStateArea, eqmV, 27736);
ZZ_RECORD_FIELD(AircraftStateArea, eqmW, 27744);
ZZ_RECORD_FIELD(AircraftStateArea, eqmUDot, 27752);
ZZ_RECORD_FIELD(AircraftStateArea, eqmVDot, 27760);
ZZ_RECORD_FIELD(AircraftStateArea, eqmWDot, 27768);
ZZ_RECORD_FIELD(AircraftStateArea, eqmNorthVelocity, 27776);
ZZ_RECORD_FIELD(AircraftStateArea, eqmEastVelocity, 27784);
ZZ_RECORD_FIELD(AircraftStateArea, eqmDownVelocity, 27792);
ZZ_RECORD_FIELD(AircraftStateArea, eqmNorthAcceleration, 27800);
ZZ_RECORD_FIELD(AircraftStateArea, eqmEastAcceleration, 27808);
ZZ_RECORD_FIELD(AircraftStateArea, eqmDownAcceleration, 27816);
ZZ_RECORD_FIELD(AircraftStateArea, eqmSpecificForceX, 27824);
ZZ_RECORD_FIELD(AircraftStateArea, eqmSpecificForceY, 27832);
ZZ_RECORD_FIELD(AircraftStateArea, eqmSpecificForceZ, 27840);
ZZ_RECORD_FIELD(AircraftStateArea, trimInProgress, 27848);
ZZ_RECORD_FIELD(AircraftStateArea, trimStabiliserSetting, 27856);
ZZ_RECORD_FIELD(AircraftStateArea, thrustTrimActive, 27864);
ZZ_RECORD_FIELD(AircraftStateArea, thrustCorrection, 27872);
ZZ_RECORD_FIELD(AircraftStateArea, eqmGroundSpeed, 27880);
ZZ_RECORD_FIELD(AircraftStateArea, eqmNorthVelocity2, 27888);
ZZ_RECORD_FIELD(AircraftStateArea, eqmEastVelocity2, 27896);
ZZ_RECORD_FIELD(AircraftStateArea, eqmAlpha, 27912);
ZZ_RECORD_FIELD(AircraftStateArea, eqmAlphaRate, 27920);
ZZ_RECORD_FIELD(AircraftStateArea, eqmBeta, 27928);
ZZ_RECORD_FIELD(AircraftStateArea, eqmBetaRate, 27936);
ZZ_RECORD_FIELD(AircraftStateArea, eqmFlightPathAngle, 27944);
ZZ_RECORD_FIELD(AircraftStateArea, positionLongitudeWholeDegrees, 27960);
ZZ_RECORD_FIELD(AircraftStateArea, positionLongitudeMinutes, 27964);
ZZ_RECORD_FIELD(AircraftStateArea, positionLongitudeSeconds, 27968);
ZZ_RECORD_FIELD(AircraftStateArea, positionLongitudeText, 27976);
ZZ_RECORD_FIELD(AircraftStateArea, positionLatitudeWholeDegrees, 28008);
ZZ_RECORD_FIELD(AircraftStateArea, positionLatitudeMinutes, 28012);
ZZ_RECORD_FIELD(AircraftStateArea, positionLatitudeSeconds, 28016);
ZZ_RECORD_FIELD(AircraftStateArea, positionLatitudeText, 28024);
ZZ_RECORD_FIELD(AircraftStateArea, positionAltitude, 28056);
ZZ_RECORD_FIELD(AircraftStateArea, elevatorPosition, 28760);
ZZ_RECORD_FIELD(AircraftStateArea, aileronPosition, 28768);
ZZ_RECORD_FIELD(AircraftStateArea, rudderPosition, 28776);
ZZ_RECORD_FIELD(AircraftStateArea, noseWheelSteeringCommand, 28840);
ZZ_RECORD_FIELD(AircraftStateArea, spoilerLeft, 28784);
ZZ_RECORD_FIELD(AircraftStateArea, spoilerRight, 28792);
ZZ_RECORD_FIELD(AircraftStateArea, flapStatusBits, 28899);
ZZ_RECORD_FIELD(AircraftStateArea, slatRetractionInhibit, 28913);
ZZ_RECORD_FIELD(AircraftStateArea, overspeedFlag, 28914);
ZZ_RECORD_FIELD(AircraftStateArea, engineForceX, 33168);
ZZ_RECORD_FIELD(AircraftStateArea, engineForceY, 33176);
ZZ_RECORD_FIELD(AircraftStateArea, engineForceZ, 33184);
ZZ_RECORD_FIELD(AircraftStateArea, engineMomentL, 33192);
ZZ_RECORD_FIELD(AircraftStateArea, engineMomentM, 33200);
ZZ_RECORD_FIELD(AircraftStateArea, engineMomentN, 33208);
ZZ_RECORD_FIELD(AircraftStateArea, throttleBoxOut, 33216);
ZZ_RECORD_FIELD(AircraftStateArea, throttleBoxOut[0].leverAngle, 33224);
ZZ_RECORD_FIELD(AircraftStateArea, throttleBoxOut[1].leverMin, 33272);
ZZ_RECORD_FIELD(AircraftStateArea, gearForceX, 34000);
ZZ_RECORD_FIELD(AircraftStateArea, gearForceY, 34008);
ZZ_RECORD_FIELD(AircraftStateArea, gearForceZ, 34016);
ZZ_RECORD_FIELD(AircraftStateArea, gearMomentL, 34024);
ZZ_RECORD_FIELD(AircraftStateArea, gearMomentM, 34032);
ZZ_RECORD_FIELD(AircraftStateArea, gearMomentN, 34040);
ZZ_RECORD_FIELD(AircraftStateArea, controlLawFlags, 28896);
ZZ_RECORD_FIELD(AircraftStateArea, selectedFlap, 28900);
ZZ_RECORD_FIELD(AircraftStateArea, selectedSlat, 28904);
ZZ_RECORD_FIELD(AircraftStateArea, flapStatusBits, 28899);
ZZ_RECORD_FIELD(AircraftStateArea, slatRetractionInhibit, 28913);
ZZ_RECORD_FIELD(AircraftStateArea, flapsUpAtRest, 28918);
ZZ_RECORD_FIELD(AircraftStateArea, allChannelsAlternate, 28921);
ZZ_RECORD_FIELD(AircraftStateArea, allChannelsDirect, 28922);
ZZ_RECORD_FIELD(AircraftStateArea, fccChannels, 28064);
ZZ_RECORD_FIELD(AircraftStateArea, fccChannels[1], 28296);
ZZ_RECORD_FIELD(AircraftStateArea, fccChannels[2], 28528);
ZZ_RECORD_FIELD(AircraftStateArea, rudderTrimWhole, 28908);
ZZ_RECORD_FIELD(AircraftStateArea, stickOverride, 28917);
ZZ_RECORD_FIELD(AircraftStateArea, groundSpoilersArmed, 28919);
ZZ_RECORD_FIELD(AircraftStateArea, speedBrakeExtended, 28920);
ZZ_RECORD_FIELD(AircraftStateArea, flightComputers, 28928);
ZZ_RECORD_FIELD(AircraftStateArea, flightComputers[3], 29000);
ZZ_RECORD_FIELD(AircraftStateArea, a320Computers[0].state, 29064);
ZZ_RECORD_FIELD(AircraftStateArea, a320Computers[4].state, 29160);
ZZ_RECORD_FIELD(AircraftStateArea, rudderTravelLimit, 29168);
ZZ_RECORD_FIELD(AircraftStateArea, betaTargetActive, 29200);
ZZ_RECORD_FIELD(AircraftStateArea, betaTarget, 29204);
ZZ_RECORD_FIELD(AircraftStateArea, busPoweredFlags, 29768);
ZZ_RECORD_FIELD(AircraftStateArea, generatorOutputs, 29784);
ZZ_RECORD_FIELD(AircraftStateArea, generatorOutputs[1].loadPercent, 29832);
ZZ_RECORD_FIELD(AircraftStateArea, batteryOutputs, 29944);
ZZ_RECORD_FIELD(AircraftStateArea, trOutputs, 30016);
ZZ_RECORD_FIELD(AircraftStateArea, idgOutputs, 30112);
ZZ_RECORD_FIELD(AircraftStateArea, acEssFedByAc1, 30160);
ZZ_RECORD_FIELD(AircraftStateArea, acEssFedByAc2, 30161);
ZZ_RECORD_FIELD(AircraftStateArea, apuBatterySupplying, 30162);
ZZ_RECORD_FIELD(AircraftStateArea, galleyOneOff, 30163);
ZZ_RECORD_FIELD(AircraftStateArea, galleyShedFlag, 30164);
ZZ_RECORD_FIELD(AircraftStateArea, emerPanelSwitchACopy, 30165);
ZZ_RECORD_FIELD(AircraftStateArea, emerPanelSwitchBCopy, 30166);
ZZ_RECORD_FIELD(AircraftStateArea, emergencyGeneratorOn, 30167);
ZZ_RECORD_FIELD(AircraftStateArea, galleyTwoOff, 30168);
ZZ_RECORD_FIELD(AircraftStateArea, busTieOff, 30169);
ZZ_RECORD_FIELD(AircraftStateArea, acEssOnStaticInverter, 30170);
ZZ_RECORD_FIELD(AircraftStateArea, dcBatBusBattery, 30171);
ZZ_RECORD_FIELD(AircraftStateArea, contactorWord, 30172);
ZZ_RECORD_FIELD(AircraftStateArea, batteryChargingFlags, 30178);
ZZ_RECORD_FIELD(AircraftStateArea, apuGeneratorDrive, 32621);
ZZ_RECORD_FIELD(AircraftStateArea, engine1N1Above17, 32816);
ZZ_RECORD_FIELD(AircraftStateArea, engine2N1Above17, 33040);
ZZ_RECORD_FIELD(AircraftStateArea, electricalLoads, 30184);
ZZ_RECORD_FIELD(AircraftStateArea, manualPitchTrimOnlyRequest, 28923);
ZZ_RECORD_FIELD(AircraftStateArea, manualPitchTrimInUse, 28924);
