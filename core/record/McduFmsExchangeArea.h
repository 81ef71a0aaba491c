#pragma once

#include "core/record/EfisLampBlock.h"
#include "core/record/ElectricalOutputRecords.h"
#include "core/record/FmsOutputArea.h"
#include "core/record/McduScreenBlock.h"
#include "core/record/RecordLayout.h"
#include "core/record/SdKeyLampBlock.h"
#include "core/record/StandbyOutputBlock.h"

#pragma pack(push, 1)
// One waypoint record of the navigation-display transfer.
struct NdWaypointTransfer
{
    static constexpr std::size_t kSize = 160;

    std::uint16_t uniqueId;      // +0
    std::uint16_t transferIndex; // +2 0..count-1 over the active then the secondary plan
    char ident[10];              // +4
    std::uint8_t reserved_14[2];
    float latitude;      // +16
    float longitude;     // +20
    float baseLatitude;  // +24
    float baseLongitude; // +28
    std::uint8_t offsetFlag; // +32 active plan only
    std::uint8_t reserved_33[3];
    std::uint16_t courseToNext;       // +36 whole degrees
    std::uint16_t cumulativeDistance; // +38 whole metres, low 16 bits
    std::uint8_t reserved_40[1];
    char timeText[7];     // +41
    char altitudeText[7]; // +48
    char speedText[5];    // +55
    float turnRadius;     // +60 m
    float turnPoints[6];  // +64 turn start, centre and end, longitude first
    std::uint8_t turnSide; // +88 a climb or descent mode shown for step waypoints
    std::uint8_t reserved_89[3];
    std::int32_t typeCode;       // +92 waypoint type (active plan) or secondary code
    std::uint8_t displayBlock[64]; // +96 hold display block or the runway's two positions
};

// The map's name for one flight-plan object of the ND transfer.
using MapObjectRecord = NdWaypointTransfer;

// The TO-waypoint box of the ND transfer as one record: the layout of +66264 .. +66423, which
// the ND copies whole.
struct ToWaypointRecord
{
    static constexpr std::size_t kSize = 160;
    static constexpr std::size_t kIdentSize = 10;
    static constexpr std::size_t kTimeTextSize = 7;
    static constexpr std::size_t kAltitudeTextSize = 7;
    static constexpr std::size_t kSpeedTextSize = 5;

    std::uint16_t uniqueId; // +0
    std::uint8_t reserved_2[2];
    char ident[kIdentSize]; // +4
    std::uint8_t reserved_14[22];
    std::uint16_t fromLegCourse;          // +36 whole degrees, true or magnetic
    std::uint16_t distance;               // +38 tenths of NM
    std::uint8_t trueReference;           // +40
    char timeText[kTimeTextSize];         // +41
    char altitudeText[kAltitudeTextSize]; // +48
    char speedText[kSpeedTextSize];       // +55
    std::uint8_t reserved_60[100];
};

// FIX INFO for the navigation display: the reference fix of one sub-page and the
// ids of the points inserted from it.
struct FixInfoNdArea
{
    static constexpr std::size_t kSize = 28;

    std::uint8_t inserted;      // +0 1 when a point of this fix has been inserted
    std::uint8_t kind;          // +1 8 an airport, else the waypoint look-up's kind
    char ident[10];             // +2
    float longitude;            // +12 degrees
    float latitude;             // +16 degrees
    std::uint16_t abeamId;      // +20 unique id of the inserted abeam point
    std::uint16_t radialIds[3]; // +22 unique ids of the inserted crossing points
};
#pragma pack(pop)

static_assert(sizeof(FixInfoNdArea) == FixInfoNdArea::kSize);

ZZ_RECORD_BLOCK(NdWaypointTransfer);
ZZ_BLOCK_FIELD(NdWaypointTransfer, ident, 4);
ZZ_BLOCK_FIELD(NdWaypointTransfer, latitude, 16);
ZZ_BLOCK_FIELD(NdWaypointTransfer, offsetFlag, 32);
ZZ_BLOCK_FIELD(NdWaypointTransfer, courseToNext, 36);
ZZ_BLOCK_FIELD(NdWaypointTransfer, timeText, 41);
ZZ_BLOCK_FIELD(NdWaypointTransfer, altitudeText, 48);
ZZ_BLOCK_FIELD(NdWaypointTransfer, speedText, 55);
ZZ_BLOCK_FIELD(NdWaypointTransfer, turnRadius, 60);
ZZ_BLOCK_FIELD(NdWaypointTransfer, turnPoints, 64);
ZZ_BLOCK_FIELD(NdWaypointTransfer, turnSide, 88);
ZZ_BLOCK_FIELD(NdWaypointTransfer, typeCode, 92);
ZZ_BLOCK_FIELD(NdWaypointTransfer, displayBlock, 96);
ZZ_RECORD_BLOCK(ToWaypointRecord);
ZZ_BLOCK_FIELD(ToWaypointRecord, ident, 4);
ZZ_BLOCK_FIELD(ToWaypointRecord, fromLegCourse, 36);
ZZ_BLOCK_FIELD(ToWaypointRecord, distance, 38);
ZZ_BLOCK_FIELD(ToWaypointRecord, trueReference, 40);
ZZ_BLOCK_FIELD(ToWaypointRecord, timeText, 41);
ZZ_BLOCK_FIELD(ToWaypointRecord, altitudeText, 48);
ZZ_BLOCK_FIELD(ToWaypointRecord, speedText, 55);

#pragma pack(push, 1)
// MCDU screen blocks, FMS outputs, targets and phase flags, PLAN reference values and EFIS lamp blocks.
struct McduFmsExchangeArea
{
    static constexpr std::size_t kStart = 64312;
    static constexpr std::size_t kSize = 3124;

    McduScreenBlock mcduScreens[2]; // +64312 side s at +64312 + 700 s
    FmsOutputArea fmsOutputs; // +65712 the FMS unit's view of the aircraft, for the FMC
    // FMC output area (+65984 to +66767): steering, targets and events for the autoflight, the
    // FMS unit and the flight-phase logic, then the navigation-display transfer.
    std::uint8_t reserved_65976[8];
    double courseReferenceLatitude;  // +65984 deg, the TO waypoint or the point the hold leg flies to
    double courseReferenceLongitude; // +65992 deg
    float fmsCourse;                 // +66000 deg; -1 in a hold without a course
    std::uint8_t fmsCourseValid;     // +66004
    std::uint8_t fmsDeviationWanted; // +66005
    std::uint8_t reserved_66006[2];
    std::uint16_t fmsTargetMach; // +66008 Mach x 1000
    std::uint8_t reserved_66010[1];
    std::uint8_t machTargetValid; // +66011
    std::uint16_t fmsTargetSpeed; // +66012 m/s, 0: none
    std::uint8_t reserved_66014[1];
    std::uint8_t speedTargetValid;      // +66015 same value as +66011
    std::uint16_t fmsTargetFlightLevel; // +66016 hundreds of feet
    std::uint8_t reserved_66018[1];
    std::uint8_t altitudeTargetValid; // +66019
    std::uint8_t reserved_66020[4];
    std::int16_t verticalSpeedRequest; // +66024 -10 or 0
    std::uint8_t reserved_66026[6];
    std::uint8_t irsPositionEntered; // +66032 present position entered for the IRS (FMC)
    std::uint8_t reserved_66033[7];
    double irsEnteredLatitude;  // +66040 deg
    double irsEnteredLongitude; // +66048 deg
    std::uint8_t radioManualTuned[2]; // +66056 + s, the side's VOR or ADF tuned by hand
    std::uint8_t reserved_66058[2];
    std::int32_t selectedNavaid[2]; // +66060 + 4 s, RAD NAV navaid selection
    std::int16_t vorCourse[2]; // +66068 + 2 s degrees, selected VOR course by side
    std::int16_t vorStation[2]; // +66072 + 2 s navaid database index
    std::int16_t adfStation[2]; // +66076 + 2 s
    std::uint8_t fmcCruiseLevelReached;          // +66080
    std::uint8_t fmcNewCruiseAltitudeInApproach; // +66081
    std::uint8_t fmcTopOfDescentReached;         // +66082
    std::uint8_t fmcNewDestinationInGoAround;    // +66083
    std::uint8_t fmcFlightDone;                  // +66084 back to preflight allowed (INIT page shown)
    std::uint8_t fmcApproachActivated;           // +66085 ILS decel passed
    std::uint8_t fmcApproachForced;              // +66086 approach activated
    std::uint8_t reserved_66087[1];
    std::uint16_t flexTemperature;  // +66088 deg C, 100 when none applies
    std::uint16_t cruiseFlightLevel; // +66090 hundreds of feet
    float v1Output; // +66092 m/s, -1 when not entered or not in PREFLIGHT/TAKEOFF
    float vrOutput; // +66096
    float v2Output; // +66100
    float fmsLandingElevation; // +66104 m
    float takeOffAccelerationAltitude; // +66108 m, the entry
    float transitionAltitude; // +66112
    std::uint8_t reserved_66116[2];
    std::uint8_t fmcClimb; // +66118 above the thrust-reduction altitude
    std::uint8_t aboveAccelerationAltitude; // +66119
    std::uint8_t fmcDescentStarted; // +66120 near the destination
    std::uint8_t inHold;             // +66121
    std::uint8_t ilsInterceptWindow; // +66122 forward fuel-transfer command of the FMS unit
    std::uint8_t ilsInterceptPoint;  // +66123 an ILS intercept point not named "FAF..."
    std::uint8_t ilsFlagsWritten;    // +66124
    std::uint8_t fromIsIlsIntercept; // +66125
    std::uint8_t dirToUpdateCopy;    // +66126 copy of +66724
    std::uint8_t dclbRequest[2]; // +66127 derated climb 1 and 2 requested
    std::uint8_t reserved_66129[3];
    std::int32_t ilsStation; // +66132 navaid database index
    std::int32_t ilsManual;  // +66136
    std::int32_t ilsCourse; // +66140 degrees, FMS ILS course
    float mdaEntry; // +66144
    float dhEntry;  // +66148
    float verticalDeviation;             // +66152
    std::uint8_t verticalDeviationValid; // +66156
    std::uint8_t reserved_66157[3];
    float finalApproachDeviation; // +66160
    std::uint8_t finalApproachDeviationValid; // +66164
    std::uint8_t reserved_66165[3];
    float descentTargetSpeed; // +66168 m/s
    // The descent speed window, high and low (kt); also copied into the PFD side-stick fields when airborne.
    std::uint16_t fmsStickX; // +66172
    std::uint16_t fmsStickY; // +66174
    float presetValue;        // +66176 kt, or Mach x 1000 above 400
    std::int32_t presetState; // +66180 1 a preset is shown, 2 none
    float managedCas;  // +66184 m/s
    float managedTas;  // +66188 m/s
    float managedMach; // +66192
    std::int32_t takeOffFlaps;     // +66196 1..4
    std::int32_t speedMessageCode; // +66200 9 none, 8 MORE DRAG, 3 SET HOLD SPD
    std::uint8_t reserved_66204[4];
    double ilsFrequency;               // +66208 MHz
    std::uint8_t ilsTunedByFrequency;  // +66216
    std::uint8_t reserved_66217[47];
    // Navigation-display transfer (+66256 .. +66767, copied whole by the ND): the TO box ...
    static constexpr std::size_t kNdAreaStart = 66256;
    static constexpr std::size_t kNdAreaSize = 512;
    ToWaypointRecord toWaypoint; // +66264 the TO box
    // ... and one waypoint record of the active or the secondary plan.
    std::int32_t ndRecordRouteVersion; // +66424 the route change counter of this record
    std::uint8_t reserved_66428[4];
    NdWaypointTransfer ndWaypoint;     // +66432
    float displayPoint1[2];            // +66592 first display point of the performance manager
    std::uint8_t displayPoint1Flag;    // +66600 0
    std::uint8_t reserved_66601[15];
    float displayPoint2[2];            // +66616
    std::uint8_t displayPoint2Flag;    // +66624 0
    std::uint8_t reserved_66625[3];
    float levelOffLatitude;   // +66628 91 when none
    float levelOffLongitude;  // +66632 181 when none
    std::int32_t levelOffKind; // +66636 2 when none
    std::uint8_t fixInfoSubPage; // +66640 1 or 2: the FIX INFO sub-page of the block below
    std::uint8_t reserved_66641[7];
    FixInfoNdArea fixInfoNd; // +66648 copied by the display into the slot of that sub-page
    std::uint8_t reserved_66676[12];
    std::uint16_t ndWaypointCount; // +66688 active count + secondary count
    std::int16_t planReference[2]; // +66690 PLAN reference value of side 0 and 1
    std::uint8_t reserved_66694[2];
    float crossTrackError;        // +66696 m
    std::int32_t ilsApproach;     // +66700
    float descentEndLongitude;    // +66704 181 when none
    float descentEndLatitude;     // +66708 91 when none
    float descentMonitorPoint[2]; // +66712 181 and 91 when none
    std::int32_t routeChangeCounter; // +66720
    std::uint8_t dirToUpdate; // +66724 DIR TO update flag, raised by a direct-to or a reposition
    std::uint8_t reserved_66725[1];
    std::uint8_t secPageShown[2]; // +66726 + s, the MCDU shows a SEC page
    std::int32_t holdState;       // +66728 8 when not in a hold
    std::uint8_t holdEntryPoints[36]; // +66732 written in hold states 6 and 7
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
    std::uint8_t reserved_67187[1];
    SdKeyLampBlock sdKeyLamps; // +67188 SD key echo, lamp and lamp-test words
    std::uint8_t reserved_67194[2];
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
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].annunciators[1], 64316);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].title, 64320);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].dataLines[0], 64370);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].dataLines[5], 64620);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].slewArrows, 64672);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].displayEnabled, 64673);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].busy, 64674);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].mailbox, 64675);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].mailboxColour, 64700);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].labelLines[0], 64704);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[0].labelLines[5], 64954);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[1].title, 65020);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mcduScreens[1].displayEnabled, 65373);
ZZ_RECORD_FIELD(McduFmsExchangeArea, flexTemperature, 66088);
ZZ_RECORD_FIELD(McduFmsExchangeArea, dclbRequest, 66127);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsOutputs, 65712);
ZZ_RECORD_FIELD(McduFmsExchangeArea, vorCourse, 66068);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsCourse, 66140);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsLandingElevation, 66104);
ZZ_RECORD_FIELD(McduFmsExchangeArea, airLamps.cabinPressFaultLamp, 66940);
ZZ_RECORD_FIELD(McduFmsExchangeArea, airLamps.cabinPressManLamp, 66941);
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
ZZ_RECORD_FIELD(McduFmsExchangeArea, dirToUpdate, 66724);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fixInfoSubPage, 66640);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fixInfoNd, 66648);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fixInfoNd.kind, 66649);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fixInfoNd.ident, 66650);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fixInfoNd.longitude, 66660);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fixInfoNd.latitude, 66664);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fixInfoNd.abeamId, 66668);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fixInfoNd.radialIds, 66670);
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
ZZ_RECORD_FIELD(McduFmsExchangeArea, courseReferenceLatitude, 65984);
ZZ_RECORD_FIELD(McduFmsExchangeArea, courseReferenceLongitude, 65992);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsCourse, 66000);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsCourseValid, 66004);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fmsDeviationWanted, 66005);
ZZ_RECORD_FIELD(McduFmsExchangeArea, machTargetValid, 66011);
ZZ_RECORD_FIELD(McduFmsExchangeArea, speedTargetValid, 66015);
ZZ_RECORD_FIELD(McduFmsExchangeArea, altitudeTargetValid, 66019);
ZZ_RECORD_FIELD(McduFmsExchangeArea, verticalSpeedRequest, 66024);
ZZ_RECORD_FIELD(McduFmsExchangeArea, radioManualTuned, 66056);
ZZ_RECORD_FIELD(McduFmsExchangeArea, selectedNavaid, 66060);
ZZ_RECORD_FIELD(McduFmsExchangeArea, vorStation, 66072);
ZZ_RECORD_FIELD(McduFmsExchangeArea, adfStation, 66076);
ZZ_RECORD_FIELD(McduFmsExchangeArea, cruiseFlightLevel, 66090);
ZZ_RECORD_FIELD(McduFmsExchangeArea, v1Output, 66092);
ZZ_RECORD_FIELD(McduFmsExchangeArea, vrOutput, 66096);
ZZ_RECORD_FIELD(McduFmsExchangeArea, v2Output, 66100);
ZZ_RECORD_FIELD(McduFmsExchangeArea, takeOffAccelerationAltitude, 66108);
ZZ_RECORD_FIELD(McduFmsExchangeArea, aboveAccelerationAltitude, 66119);
ZZ_RECORD_FIELD(McduFmsExchangeArea, inHold, 66121);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsInterceptWindow, 66122);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsInterceptPoint, 66123);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsFlagsWritten, 66124);
ZZ_RECORD_FIELD(McduFmsExchangeArea, fromIsIlsIntercept, 66125);
ZZ_RECORD_FIELD(McduFmsExchangeArea, dirToUpdateCopy, 66126);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsStation, 66132);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsManual, 66136);
ZZ_RECORD_FIELD(McduFmsExchangeArea, mdaEntry, 66144);
ZZ_RECORD_FIELD(McduFmsExchangeArea, dhEntry, 66148);
ZZ_RECORD_FIELD(McduFmsExchangeArea, finalApproachDeviationValid, 66164);
ZZ_RECORD_FIELD(McduFmsExchangeArea, descentTargetSpeed, 66168);
ZZ_RECORD_FIELD(McduFmsExchangeArea, presetValue, 66176);
ZZ_RECORD_FIELD(McduFmsExchangeArea, presetState, 66180);
ZZ_RECORD_FIELD(McduFmsExchangeArea, managedCas, 66184);
ZZ_RECORD_FIELD(McduFmsExchangeArea, managedTas, 66188);
ZZ_RECORD_FIELD(McduFmsExchangeArea, managedMach, 66192);
ZZ_RECORD_FIELD(McduFmsExchangeArea, takeOffFlaps, 66196);
ZZ_RECORD_FIELD(McduFmsExchangeArea, speedMessageCode, 66200);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsFrequency, 66208);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsTunedByFrequency, 66216);
ZZ_RECORD_FIELD(McduFmsExchangeArea, toWaypoint, 66264);
ZZ_RECORD_FIELD(McduFmsExchangeArea, toWaypoint.ident, 66268);
ZZ_RECORD_FIELD(McduFmsExchangeArea, toWaypoint.fromLegCourse, 66300);
ZZ_RECORD_FIELD(McduFmsExchangeArea, toWaypoint.distance, 66302);
ZZ_RECORD_FIELD(McduFmsExchangeArea, toWaypoint.timeText, 66305);
ZZ_RECORD_FIELD(McduFmsExchangeArea, toWaypoint.speedText, 66319);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ndRecordRouteVersion, 66424);
static_assert(McduFmsExchangeArea::kStart + offsetof(McduFmsExchangeArea, standbyOutputs) ==
              McduFmsExchangeArea::kNdAreaStart + McduFmsExchangeArea::kNdAreaSize);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ndWaypoint, 66432);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ndWaypoint.typeCode, 66524);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ndWaypoint.displayBlock, 66528);
ZZ_RECORD_FIELD(McduFmsExchangeArea, displayPoint1, 66592);
ZZ_RECORD_FIELD(McduFmsExchangeArea, displayPoint1Flag, 66600);
ZZ_RECORD_FIELD(McduFmsExchangeArea, displayPoint2, 66616);
ZZ_RECORD_FIELD(McduFmsExchangeArea, displayPoint2Flag, 66624);
ZZ_RECORD_FIELD(McduFmsExchangeArea, levelOffLatitude, 66628);
ZZ_RECORD_FIELD(McduFmsExchangeArea, levelOffLongitude, 66632);
ZZ_RECORD_FIELD(McduFmsExchangeArea, levelOffKind, 66636);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ndWaypointCount, 66688);
ZZ_RECORD_FIELD(McduFmsExchangeArea, crossTrackError, 66696);
ZZ_RECORD_FIELD(McduFmsExchangeArea, ilsApproach, 66700);
ZZ_RECORD_FIELD(McduFmsExchangeArea, descentEndLongitude, 66704);
ZZ_RECORD_FIELD(McduFmsExchangeArea, descentEndLatitude, 66708);
ZZ_RECORD_FIELD(McduFmsExchangeArea, descentMonitorPoint, 66712);
ZZ_RECORD_FIELD(McduFmsExchangeArea, routeChangeCounter, 66720);
ZZ_RECORD_FIELD(McduFmsExchangeArea, secPageShown, 66726);
ZZ_RECORD_FIELD(McduFmsExchangeArea, holdState, 66728);
ZZ_RECORD_FIELD(McduFmsExchangeArea, holdEntryPoints, 66732);
ZZ_RECORD_FIELD(McduFmsExchangeArea, sdKeyLamps, 67188);
