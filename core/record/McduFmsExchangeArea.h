#pragma once

#include "core/record/EfisLampBlock.h"
#include "core/record/ElectricalOutputRecords.h"
#include "core/record/McduScreenBlock.h"
#include "core/record/RecordLayout.h"
#include "core/record/StandbyOutputBlock.h"

#pragma pack(push, 1)
// MCDU screen blocks, FMS outputs, targets and phase flags, PLAN reference values and EFIS lamp blocks.
struct McduFmsExchangeArea
{
    static constexpr std::size_t kStart = 64312;
    static constexpr std::size_t kSize = 3124;

    McduScreenBlock mcduScreens[2]; // +64312 side s at +64312 + 700 s
    std::uint8_t reserved_65712[1];
    std::uint8_t fmsOutputFlag1; // +65713
    std::uint8_t fmsOutputFlag2; // +65714 both zero: FMGS phase DONE returns to PREFLIGHT
    std::uint8_t reserved_65715[61];
    std::int32_t fmsPhase; // +65776 0..8
    std::uint8_t reserved_65780[228];
    std::uint16_t fmsTargetMach; // +66008 Mach x 1000
    std::uint8_t reserved_66010[2];
    std::uint16_t fmsTargetSpeed; // +66012 m/s, 0: none
    std::uint8_t reserved_66014[2];
    std::uint16_t fmsTargetFlightLevel; // +66016 hundreds of feet
    std::uint8_t reserved_66018[14];
    std::uint8_t irsPositionEntered; // +66032 present position entered for the IRS (FMC)
    std::uint8_t reserved_66033[7];
    double irsEnteredLatitude;  // +66040 deg
    double irsEnteredLongitude; // +66048 deg
    std::uint8_t reserved_66056[12];
    std::int16_t vorCourse[2]; // +66068 + 2 s degrees, selected VOR course by side
    std::uint8_t reserved_66072[8];
    std::uint8_t fmcCruiseLevelReached;          // +66080
    std::uint8_t fmcNewCruiseAltitudeInApproach; // +66081
    std::uint8_t fmcTopOfDescentReached;         // +66082
    std::uint8_t fmcNewDestinationInGoAround;    // +66083
    std::uint8_t fmcFlightDone;                  // +66084 back to preflight allowed
    std::uint8_t fmcApproachActivated;           // +66085
    std::uint8_t fmcApproachForced;              // +66086
    std::uint8_t reserved_66087[1];
    std::uint16_t flexTemperature; // +66088 deg C, 100 when none applies
    std::uint8_t reserved_66090[14];
    float fmsLandingElevation; // +66104 m
    std::uint8_t reserved_66108[4];
    float transitionAltitude; // +66112
    std::uint8_t reserved_66116[2];
    std::uint8_t fmcClimb; // +66118
    std::uint8_t reserved_66119[1];
    std::uint8_t fmcDescentStarted; // +66120
    std::uint8_t reserved_66121[6];
    std::uint8_t dclbRequest[2]; // +66127 derated climb 1 and 2 requested
    std::uint8_t reserved_66129[11];
    std::int32_t ilsCourse; // +66140 degrees, FMS ILS course
    std::uint8_t reserved_66144[8];
    float verticalDeviation;             // +66152
    std::uint8_t verticalDeviationValid; // +66156
    std::uint8_t reserved_66157[3];
    float finalApproachDeviation; // +66160
    std::uint8_t reserved_66164[8];
    std::uint16_t fmsStickX; // +66172 copied into the PFD side-stick fields when airborne
    std::uint16_t fmsStickY; // +66174
    std::uint8_t reserved_66176[514];
    std::int16_t planReference[2]; // +66690 PLAN reference value of side 0 and 1
    std::uint8_t reserved_66694[30];
    std::uint8_t repositionUnderWay; // +66724
    std::uint8_t reserved_66725[43];
    StandbyOutputBlock standbyOutputs; // +66768 standby instruments block of the display outputs
    std::uint8_t reserved_66812[12];
    ElecPanelLampBlock elecPanelLamps; // +66824 overhead ELEC panel lamps (electrical network)
    // The APU's lamps and the lights' outputs share +66873 and +66874 (lamp 6 is the light-test lamp).
    union {
        std::uint8_t
            apuLamps[7]; // +66868 0 master FAULT, 1 master ON, 2 START AVAIL, 3 START ON, 6 panel byte 3
        struct
        {
            std::uint8_t reserved_66868[5];
            std::uint8_t
                lightOutput1; // +66873 light of overhead light switch 1, with panel power (lights model)
            std::uint8_t lightTestLamp; // +66874 light-test lamp (lights model)
        } lights;
    };
    std::uint8_t reserved_66875[2];
    std::uint8_t overheadLamps[16]; // +66877 air-data lamps 0..5, IRS lamps 6..15
    std::uint8_t hydPanelLamps[20]; // +66893 hydraulic panel lamps: bytes 2 s and 2 s + 1 of switch s
    std::uint8_t reserved_66913[3];
    // The air panels' lamps, +66916 + n: the pneumatic system writes 0, 1, 8, 9, 12, 13, 16 .. 23, 26
    // and 27, the pack system 2 .. 7, 10, 11, 14, 15, the pressure controller 24 and 25.
    union {
        std::uint8_t airPanelLamps[31]; // +66916 + n
        struct
        {
            std::uint8_t reserved_66916[2];
            std::uint8_t bleedLamps[14]; // +66918 air panel lamps 2..15
            std::uint8_t reserved_66932[8];
            std::uint8_t cabinPressFaultLamp; // +66940
            std::uint8_t cabinPressManLamp;   // +66941
            std::uint8_t reserved_66942[5];
        } airLamps;
    };
    std::uint8_t fuelPanelLamps[24]; // +66947 fault and off lamp of each fuel push-button, in panel order
    std::uint8_t reserved_66971[5];
    // Flight-control panel: FAULT and OFF lights of the five computers and the lamp tests.
    std::uint8_t prim1FaultLight; // +66976
    std::uint8_t prim1OffLight;   // +66977
    std::uint8_t sec1FaultLight;  // +66978
    std::uint8_t sec1OffLight;    // +66979
    std::uint8_t fctlLampTest1;   // +66980
    std::uint8_t reserved_66981[2];
    std::uint8_t prim2FaultLight; // +66983
    std::uint8_t prim2OffLight;   // +66984
    std::uint8_t prim3FaultLight; // +66985
    std::uint8_t prim3OffLight;   // +66986
    std::uint8_t sec2FaultLight;  // +66987
    std::uint8_t sec2OffLight;    // +66988
    std::uint8_t fctlLampTest2;   // +66989
    std::uint8_t reserved_66990[2];
    std::uint8_t apuFireLamps[5]; // +66992 2 test only, 3 APU agent, 4 APU fire
    std::uint8_t reserved_66997[4];
    // +67001 0, 2 / 4, 6 squib lamps of engines 1 / 2; 1, 3 / 5, 7 their agents discharged; 8, 10 fire
    // handles
    std::uint8_t engineFireLamps[11];
    std::uint8_t reserved_67012[6];
    std::uint8_t fuelJettisonLamps[8]; // +67018 4 spare, 5 jettison arm, 6 jettison, 7 jettison active
    std::uint8_t reserved_67026[3];
    std::uint8_t emerElecLampA; // +67029 emergency electrical panel lamps (electrical network)
    std::uint8_t emerElecLampB; // +67030
    std::uint8_t reserved_67031[4];
    std::uint8_t emerElecLampC; // +67035
    std::uint8_t emerElecLampD; // +67036
    std::uint8_t reserved_67037[3];
    // +67040 0 forward smoke, 1 forward agent discharging, 2 aft smoke, 3 aft agent discharging,
    // 4 bottle 1 discharged, 5 bottle 2 discharged
    std::uint8_t cargoSmokeLamps[6];
    std::uint8_t reserved_67046[5];
    std::uint8_t fireTestLamps[8]; // +67051 bytes 0, 2, 3, 5, 7 lit in the annunciator light test
    std::uint8_t reserved_67059[5];
    std::uint8_t airCondLamp; // +67064 air-conditioning push-button released
    std::uint8_t reserved_67065[7];
    std::uint8_t n1ModeAvailable; // +67072 the engine type is EPR-rated (engine container)
    std::uint8_t reserved_67073[1];
    std::uint8_t manStartLamps[4]; // +67074 + 2 side: MAN START lamps of engines 1, 2
    std::uint8_t n1ModeLamps[4];   // +67078 + 2 side: N1 MODE lamps of engines 1, 2
    std::uint8_t reserved_67082[2];
    std::uint8_t zoneLamps[8]; // +67084 + 2 n test, + 2 n + 1 zone push-button n released
    std::uint8_t reserved_67092[88];
    std::uint8_t enginePanelFireLamps[2]; // +67180 engine-panel FIRE lamps of engines 1, 2
    std::uint8_t engineFaultLamps[2];     // +67182 engine-panel FAULT lamps
    std::uint8_t reserved_67184[1];
    std::uint8_t startRequestLamps[2]; // +67185 start-request lamps; only the second is ever lit
    std::uint8_t reserved_67187[9];
    float stabiliserPositionCopy; // +67196 degrees; no reader in this program
    std::uint8_t reserved_67200[4];
    char rudderTrimText[6];          // +67204 rudder trim indication, e.g. "L2.5"
    std::uint8_t rudderTrimLampTest; // +67210
    std::uint8_t reserved_67211[121];
    std::uint8_t gearLamps[20];       // +67332 gear lamp n at +67332 + n
    std::uint8_t gearDownCommandFlag; // +67352
    std::uint8_t gearUpCommandFlag;   // +67353
    EfisLampBlock efisLamps[2];       // +67354 side s at +67354 + 17 s
    // Glareshield blocks of the captain (+67388) and the first officer (+67403).
    std::uint8_t captainGlareLampTest[2]; // +67388
    std::uint8_t reserved_67390[9];
    std::uint8_t captainStickDeflected; // +67399
    std::uint8_t captainStickLampTest;  // +67400
    std::uint8_t reserved_67401[2];
    std::uint8_t firstOfficerGlareLampTest[2]; // +67403
    std::uint8_t reserved_67405[9];
    std::uint8_t firstOfficerStickDeflected; // +67414
    std::uint8_t firstOfficerStickLampTest;  // +67415
    std::uint8_t reserved_67416[2];
    std::uint8_t trueReference; // +67418 headings shown true
    char clockUtcText[7];       // +67419 clock UTC text "hhmmss"
    char clockChronoText[5];    // +67426 clock chronometer text "mmss"
    std::uint8_t reserved_67431[5];
};
#pragma pack(pop)

ZZ_RECORD_AREA(McduFmsExchangeArea);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens, 64312);
ZZ_RECORD_FIELD(McduFmsExchangeArea, apuLamps, 66868);
ZZ_RECORD_FIELD(McduFmsExchangeArea, airPanelLamps, 66916);
ZZ_RECORD_FIELD(McduFmsExchangeArea, airLamps.bleedLamps, 66918);
ZZ_RECORD_FIELD(McduFmsExchangeArea, airCondLamp, 67064);
ZZ_RECORD_FIELD(McduFmsExchangeArea, zoneLamps, 67084);
ZZ_RECORD_FIELD(McduFmsExchangeArea, prim1FaultLight, 66976);
ZZ_RECORD_FIELD(McduFmsExchangeArea, sec1OffLight, 66979);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fctlLampTest1, 66980);
ZZ_RECORD_FIELD(McduFmsExchangeArea, prim2FaultLight, 66983);
ZZ_RECORD_FIELD(McduFmsExchangeArea, sec2OffLight, 66988);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fctlLampTest2, 66989);
ZZ_RECORD_FIELD(McduFmsExchangeArea, rudderTrimText, 67204);
ZZ_RECORD_FIELD(McduFmsExchangeArea, rudderTrimLampTest, 67210);
ZZ_RECORD_FIELD(McduFmsExchangeArea, captainGlareLampTest, 67388);
ZZ_RECORD_FIELD(McduFmsExchangeArea, captainStickDeflected, 67399);
ZZ_RECORD_FIELD(McduFmsExchangeArea, captainStickLampTest, 67400);
ZZ_RECORD_FIELD(McduFmsExchangeArea, firstOfficerGlareLampTest, 67403);
ZZ_RECORD_FIELD(McduFmsExchangeArea, firstOfficerStickDeflected, 67414);
ZZ_RECORD_FIELD(McduFmsExchangeArea, firstOfficerStickLampTest, 67415);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[1], 65012);
ZZ_RECORD_FIELD(McduFmsExchangeArea, flexTemperature, 66088);
ZZ_RECORD_FIELD(McduFmsExchangeArea, dclbRequest, 66127);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsOutputFlag1, 65713);
ZZ_RECORD_FIELD(McduFmsExchangeArea, vorCourse, 66068);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsCourse, 66140);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsLandingElevation, 66104);
ZZ_RECORD_FIELD(McduFmsExchangeArea, airLamps.cabinPressFaultLamp, 66940);
ZZ_RECORD_FIELD(McduFmsExchangeArea, airLamps.cabinPressManLamp, 66941);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsOutputFlag2, 65714);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsPhase, 65776);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsTargetMach, 66008);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsTargetSpeed, 66012);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsTargetFlightLevel, 66016);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcCruiseLevelReached, 66080);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcNewCruiseAltitudeInApproach, 66081);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcTopOfDescentReached, 66082);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcNewDestinationInGoAround, 66083);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcFlightDone, 66084);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcApproachActivated, 66085);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcApproachForced, 66086);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcClimb, 66118);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmcDescentStarted, 66120);
ZZ_RECORD_FIELD(McduFmsExchangeArea, planReference, 66690);
ZZ_RECORD_FIELD(McduFmsExchangeArea, clockUtcText, 67419);
ZZ_RECORD_FIELD(McduFmsExchangeArea, planReference[1], 66692);
ZZ_RECORD_FIELD(McduFmsExchangeArea, repositionUnderWay, 66724);
ZZ_RECORD_FIELD(McduFmsExchangeArea, gearLamps, 67332);
ZZ_RECORD_FIELD(McduFmsExchangeArea, gearDownCommandFlag, 67352);
ZZ_RECORD_FIELD(McduFmsExchangeArea, gearUpCommandFlag, 67353);
ZZ_RECORD_FIELD(McduFmsExchangeArea, efisLamps, 67354);
ZZ_RECORD_FIELD(McduFmsExchangeArea, efisLamps[1], 67371);
ZZ_RECORD_FIELD(McduFmsExchangeArea, transitionAltitude, 66112);
ZZ_RECORD_FIELD(McduFmsExchangeArea, verticalDeviation, 66152);
ZZ_RECORD_FIELD(McduFmsExchangeArea, verticalDeviationValid, 66156);
ZZ_RECORD_FIELD(McduFmsExchangeArea, finalApproachDeviation, 66160);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsStickX, 66172);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsStickY, 66174);
ZZ_RECORD_FIELD(McduFmsExchangeArea, trueReference, 67418);
ZZ_RECORD_FIELD(McduFmsExchangeArea, standbyOutputs, 66768);
ZZ_RECORD_FIELD(McduFmsExchangeArea, irsPositionEntered, 66032);
ZZ_RECORD_FIELD(McduFmsExchangeArea, irsEnteredLatitude, 66040);
ZZ_RECORD_FIELD(McduFmsExchangeArea, irsEnteredLongitude, 66048);
ZZ_RECORD_FIELD(McduFmsExchangeArea, overheadLamps, 66877);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fuelPanelLamps, 66947);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fuelJettisonLamps, 67018);
ZZ_RECORD_FIELD(McduFmsExchangeArea, clockChronoText, 67426);
ZZ_RECORD_FIELD(McduFmsExchangeArea, elecPanelLamps, 66824);
ZZ_RECORD_FIELD(McduFmsExchangeArea, emerElecLampA, 67029);
ZZ_RECORD_FIELD(McduFmsExchangeArea, emerElecLampB, 67030);
ZZ_RECORD_FIELD(McduFmsExchangeArea, emerElecLampC, 67035);
ZZ_RECORD_FIELD(McduFmsExchangeArea, emerElecLampD, 67036);
ZZ_RECORD_FIELD(McduFmsExchangeArea, hydPanelLamps, 66893);
ZZ_RECORD_FIELD(McduFmsExchangeArea, lights.lightOutput1, 66873);
ZZ_RECORD_FIELD(McduFmsExchangeArea, lights.lightTestLamp, 66874);
ZZ_RECORD_FIELD(McduFmsExchangeArea, apuFireLamps, 66992);
ZZ_RECORD_FIELD(McduFmsExchangeArea, engineFireLamps, 67001);
ZZ_RECORD_FIELD(McduFmsExchangeArea, cargoSmokeLamps, 67040);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fireTestLamps, 67051);
ZZ_RECORD_FIELD(McduFmsExchangeArea, n1ModeAvailable, 67072);
ZZ_RECORD_FIELD(McduFmsExchangeArea, manStartLamps, 67074);
ZZ_RECORD_FIELD(McduFmsExchangeArea, n1ModeLamps, 67078);
ZZ_RECORD_FIELD(McduFmsExchangeArea, enginePanelFireLamps, 67180);
ZZ_RECORD_FIELD(McduFmsExchangeArea, engineFaultLamps, 67182);
ZZ_RECORD_FIELD(McduFmsExchangeArea, stabiliserPositionCopy, 67196);
ZZ_RECORD_FIELD(McduFmsExchangeArea, startRequestLamps, 67185);
