#pragma once

#include "core/record/RadioReceiverRecords.h"
#include "core/record/BleedAirRecord.h"
#include "core/record/EcsOutputRecord.h"
#include "core/record/FcuInputBlock.h"
#include "core/record/PneumaticRecord.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Approach state of one autopilot side, as the AFCS model publishes it.
struct ApproachState
{
    std::uint8_t apEngaged;        // +0
    std::uint8_t glideSlopeActive; // +1 active pitch mode G/S*, G/S or FLARE
    std::uint8_t glideSlopeArmed;  // +2
    std::uint8_t goAroundActive;   // +3
    std::uint8_t finalApproach;    // +4 FINAL APP active or armed
};

// Autoflight and guidance interface: FCU copy, lamps, autopilot and autothrust modes, flight phases.
struct AutoflightInterfaceArea
{
    static constexpr std::size_t kStart = 34696;
    static constexpr std::size_t kSize = 1608;

    double bleedRightManifoldFlow;        // +34696 kg/s, air source table entry 5
    BleedSource packInletSources[2];      // +34704 + 24 n: air source table entries 6, 7
    BleedSource cabinSupplySource;        // +34752 entry 8
    BleedValveStatus bleedValves;         // +34776
    std::uint8_t ramAirValve[2];          // +34792 ram-air push-button, both bytes
    std::uint8_t reserved_34794[6];
    PackOutputRecord packOutputs[2];      // +34800 + 32 n
    BleedSideMonitor bleedSideMonitor[2]; // +34864 + 12 n
    AirSystemFaults airSystemFaults;      // +34888
    std::uint8_t apuBleedReady; // +34899 APU speed above 70 %
    std::uint8_t apuBleedSpare; // +34900 always 0
    AirSystemFlags airSystemFlags; // +34901
    double hpDuctPressure; // +34936 Pa, HP duct pressure of the pneumatic model
    std::uint8_t reserved_34944[8];
    EcsOutput ecsOutput; // +34952 zone temperature control
    std::uint8_t reserved_35159[1];

    // FCU interface outputs: the panel block copied every step, then the targets it publishes.
    FcuInputBlock fcuInputCopy;           // +35160 copy of the FCU panel's input block
    double fcuSpeedTarget;                // +35224 kt, selected or managed
    double fcuAltitude;                   // +35232 hundreds of feet, the FCU altitude window
    double fmsConstraintAltitude;         // +35240 hundreds of feet, next FMS altitude constraint
    double fmsCruiseAltitude;             // +35248 hundreds of feet, FMS cruise altitude
    double fcuSelectedHeading;            // +35256 degrees, heading or track window
    double fcuVerticalSpeed;              // +35264 ft/min, or FPA x 10 with TRK/FPA: the V/S window
    double fcuFlightPathAngle;            // +35272 degrees with TRK/FPA, else 0
    double fcuMachTarget;                 // +35280 0 with a speed target
    std::int32_t altitudeTargetKind;      // +35288 0 FCU, 1 constraint, 2 cruise, 3 FCU (managed)
    std::uint8_t reserved_35292[4];
    double altitudeTarget;                // +35296 m, the altitude the autopilot flies to
    std::uint8_t managedSpeedSelected;    // +35304 SPD knob pushed and a managed speed given
    std::uint8_t managedAltitudeSelected; // +35305 ALT knob pushed, not since pulled or left VNAV
    std::uint8_t trkFpaSelected;          // +35306
    std::uint8_t fcuByte25;               // +35307 copy of the panel block's byte 25
    std::uint8_t engagementPulse;         // +35308 first AP, FD or A/THR engagement in the air
    std::uint8_t fcuToggle;               // +35309 toggled by the panel's third small button

    std::uint8_t reserved_35310[2];
    std::uint8_t doorFlags[12][2]; // +35312 + 2 n: open and closed byte of door n
    double fcuSpeedMachAltitude;   // +35336 m, altitude used by the FCU speed/Mach toggle
    double athrLeverRate[2];       // +35344 + 8 lever, %/s: autothrust lever-rate command
    std::uint8_t athrOn;      // +35360 A/THR armed or engaged
    std::uint8_t athrEngaged; // +35361
    std::uint8_t athrArmed;   // +35362
    std::uint8_t athrOffWarning;  // +35363 A/THR-off warning (for peer programs)
    std::uint8_t athrTakeOffHold; // +35364 take-off thrust hold (for peer programs)
    std::uint8_t athrMode12; // +35365 the autothrust mode code is 12
    std::uint8_t reserved_35366[2];
    std::int32_t leftThrustLeverDetent;  // +35368 5 TOGA
    std::int32_t rightThrustLeverDetent; // +35372
    std::uint8_t athrTogaLock;           // +35376 mode code 9, TOGA LK
    std::uint8_t athrAlphaFloor;         // +35377 mode code 13, A FLOOR
    std::uint8_t athrThrustMessage; // +35378 a thrust message of FMA row 2 is active (for peer programs)
    std::uint8_t reserved_35379[1];
    std::uint8_t altitudeAlertTest; // +35380 'S' starts the alert test; no writer in this program
    std::uint8_t reserved_35381[51];
    std::uint8_t autopilot1Available; // +35432
    std::uint8_t autopilot1Engaged;   // +35433
    std::uint8_t autopilot2Available; // +35434
    std::uint8_t autopilot2Engaged;   // +35435
    std::uint8_t reserved_35436[4];
    double apPitchCommand; // +35440 autopilot commands to the flight controls
    double apRollCommand;  // +35448
    double apYawCommand;   // +35456
    // Channel 0's mode-law monitor: outer error, pitch integrator, outer damping, outer command,
    // hold altitude, hold actual altitude, outer difference.
    double apLawMonitor[7]; // +35464 + 8 n
    double fdPitchOrderDegrees;   // +35520 90 or more: no order
    double fdRollOrderDegrees;    // +35528
    std::uint8_t fdStatusFlags[5]; // +35536 side 0: 16 FD shown, 17 channel healthy, 18 pitch bar flagged,
                                   // 19 roll bar flagged, 20 yaw mode active
    std::uint8_t reserved_35541[3];
    double fdPitchOrderDegrees2;   // +35544 side 1 order record, as at +35520
    double fdRollOrderDegrees2;    // +35552
    std::uint8_t fdStatusFlags2[5]; // +35560
    std::uint8_t reserved_35565[3];
    double apPitchUpperLimit;   // +35568
    double apPitchLowerLimit;   // +35576
    double apRudderTrimDemand;  // +35584
    double apYawDemand;         // +35592 yaw command of the AP in command
    std::int32_t activePitchMode; // +35600 9 take-off
    std::int32_t armedPitchMode;  // +35604
    std::int32_t activeRollMode;  // +35608 7 LOC*
    std::int32_t armedRollMode;   // +35612
    std::uint8_t climbThrustMode; // +35616 climb-thrust mode of the showing channel
    std::uint8_t idleThrustMode; // +35617 idle-thrust mode of the showing channel
    std::uint8_t navEngaged;           // +35618 the showing channel's active roll mode is NAV
    std::uint8_t fd1On;                // +35619
    std::uint8_t fd2On;                // +35620
    std::uint8_t apDisconnectWarning;  // +35621 either channel
    std::uint8_t apAbnormalDisconnect; // +35622 either channel, or a channel's power-loss latch
    std::uint8_t altCruiseShown;       // +35623 "ALT CRZ" in the active vertical FMA cell of either side
    std::uint8_t expedite; // +35624 expedite of the showing channel
    ApproachState approachState[2]; // +35625 + 5 s, published by the AFCS model after both channels
    std::uint8_t reserved_35635[5];
    // Alpha speeds published by the flight controls, m/s; -1.0 when no computer is valid.
    double vlsNormal;                   // +35640 VLS of the normal law
    double vlsDirect;                   // +35648 VLS of the direct and alternate laws
    double alphaProtSpeed;              // +35656
    double alphaMaxSpeed;               // +35664
    double stallWarningSpeed;           // +35672
    std::uint8_t alphaSpeedsFromNormal; // +35680 published by a computer in NORMAL
    std::uint8_t alphaSpeedsValid;      // +35681
    std::uint8_t reserved_35682[6];
    std::uint8_t dirToUpdateFlag;        // +35688 copy of the FMC's +66126 (FMS unit)
    std::uint8_t aboveTransferAltitude;  // +35689 centre-of-gravity control of the FMS unit
    std::uint8_t aftTransferRequest;     // +35690
    std::uint8_t forwardTransferRequest; // +35691
    std::uint8_t fmsDescentFlag; // +35692 FMS unit, from the vertical deviation in DESCENT
    std::uint8_t approachFlagA; // +35693
    std::uint8_t approachFlagB; // +35694
    std::uint8_t approachFlagC; // +35695
    double v1;                  // +35696 m/s, below 0 when not entered
    double vr;                  // +35704
    double v2;                  // +35712
    float greenDotSpeed;        // +35720 m/s, the FMC's managed CAS (+66184)
    float managedTasCopy;       // +35724 m/s, copy of +66188
    float managedMachCopy;      // +35728 copy of +66192
    std::uint8_t reserved_35732[4];
    RadioManagementBlock radioManagement[2]; // +35736 + 64 s, by side (FMS radio management)
    double thrustLimitCurrent;      // +35864 EPR, or N1 %
    double thrustLimitMax;          // +35872
    char thrustLimitModeText[10];   // +35880 "TOGA", "CLB", "MCT", "FLX", "DCLB1", "DCLB2"
    std::uint8_t thrustLimitSet;    // +35890 the limits above are valid
    std::uint8_t dclb1Selected;     // +35891
    std::uint8_t dclb2Selected;     // +35892
    std::uint8_t thrustLimitFlx;    // +35893 flex take-off limit active
    std::uint8_t reserved_35894[2];
    double flexTemperatureOut;      // +35896 deg C
    double fmsCourseOutput;    // +35904 degrees, the FMS course as put on bus 2
    double fmsDeviationOutput; // +35912 the lateral deviation as put on bus 2
    std::uint8_t reserved_35920[8];
    std::uint8_t adfPowered1; // +35928 left ADF receiver powered
    std::uint8_t vorPowered1; // +35929 left VOR receiver powered
    std::uint8_t ilsSelected1; // +35930 captain
    std::uint8_t adfPowered2; // +35931
    std::uint8_t vorPowered2; // +35932
    std::uint8_t ilsSelected2; // +35933 first officer
    std::uint8_t radioManualFlagCopy[2];  // +35934 by side
    std::int32_t needleSource[2][2];      // +35936 + 8 nd + 4 needle: 0 ADF, 1 VOR, 4 off
    NeedleRecord needles[2][2];           // +35952 + 64 nd + 32 needle
    VorCourseRecord vorCourseOutputs[2];  // +36080 + 24 s
    std::uint8_t ilsReceiving; // +36128
    char ilsIdent[5];          // +36129
    std::uint16_t ilsDistance; // +36134 hundredths of a nautical mile
    float ilsFrequency;        // +36136 MHz
    std::int32_t ilsRunwayIndex; // +36140 runway-database index of the tuned ILS
    std::uint16_t ilsCourse; // +36144 degrees
    std::uint8_t reserved_36146[2];
    float ilsDmeMetres; // +36148 m
    float ilsLocaliserDeviation; // +36152
    float ilsGlideDeviation;     // +36156
    float ilsCourseFloat;        // +36160 degrees, copy of the FMS ILS course
    std::uint8_t ilsValidCopy[2]; // +36164
    std::uint8_t reserved_36166[2];
    float runwayAltitude;            // +36168 m, of the runway the aircraft is near
    float runwayDistance;            // +36172 m, from that runway
    std::int32_t generalFlightPhase; // +36176 1..10; saved as POF
    std::int32_t fmgsFlightPhase;    // +36180 0..8
    std::int32_t ecamFlightPhase;    // +36184 1..11
    std::uint8_t engineFireHandle1; // +36188 copies of the engine fire handles (fire model)
    std::uint8_t engineFireHandle2; // +36189
    std::uint8_t engineFire1;       // +36190 fire flags (fire model)
    std::uint8_t engineFire2;       // +36191
    std::uint8_t apuFire;           // +36192
    std::uint8_t reserved_36193[7];
    std::int32_t forcedSdPage;       // +36200 SD request id forced by the warning side; 127 the phase default
    std::uint8_t forcedSdPageActive; // +36204 the forced SD page is in use
    std::uint8_t reserved_36205[99];
};
#pragma pack(pop)

ZZ_RECORD_AREA(AutoflightInterfaceArea);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, engineFireHandle1, 36188);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, engineFire1, 36190);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apuFire, 36192);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, forcedSdPage, 36200);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, forcedSdPageActive, 36204);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuSpeedMachAltitude, 35336);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrLeverRate, 35344);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrLeverRate[1], 35352);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrMode12, 35365);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, leftThrustLeverDetent, 35368);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, rightThrustLeverDetent, 35372);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrTogaLock, 35376);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrAlphaFloor, 35377);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, autopilot1Engaged, 35433);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, autopilot2Engaged, 35435);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdPitchOrderDegrees, 35520);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdRollOrderDegrees, 35528);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, activePitchMode, 35600);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, altCruiseShown, 35623);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, v1, 35696);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, vr, 35704);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, v2, 35712);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, thrustLimitCurrent, 35864);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, thrustLimitMax, 35872);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, thrustLimitModeText, 35880);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, thrustLimitSet, 35890);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, dclb1Selected, 35891);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, dclb2Selected, 35892);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, flexTemperatureOut, 35896);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, thrustLimitFlx, 35893);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, runwayAltitude, 36168);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, runwayDistance, 36172);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, generalFlightPhase, 36176);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fmgsFlightPhase, 36180);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ecamFlightPhase, 36184);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apuFire, 36192);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuInputCopy, 35160);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuInputCopy.selectedHeading, 35178);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuSpeedTarget, 35224);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuAltitude, 35232);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fmsConstraintAltitude, 35240);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fmsCruiseAltitude, 35248);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuSelectedHeading, 35256);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuVerticalSpeed, 35264);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuFlightPathAngle, 35272);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuMachTarget, 35280);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, altitudeTargetKind, 35288);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, altitudeTarget, 35296);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, managedSpeedSelected, 35304);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, managedAltitudeSelected, 35305);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, trkFpaSelected, 35306);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuByte25, 35307);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, engagementPulse, 35308);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fcuToggle, 35309);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrOn, 35360);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrArmed, 35362);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, autopilot1Available, 35432);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, autopilot2Available, 35434);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, armedPitchMode, 35604);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, armedRollMode, 35612);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdStatusFlags, 35536);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdPitchOrderDegrees2, 35544);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdRollOrderDegrees2, 35552);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdStatusFlags2, 35560);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apPitchCommand, 35440);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apRollCommand, 35448);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apYawCommand, 35456);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apPitchUpperLimit, 35568);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apPitchLowerLimit, 35576);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, activeRollMode, 35608);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, navEngaged, 35618);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apPitchCommand, 35440);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apYawCommand, 35456);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apPitchUpperLimit, 35568);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apRudderTrimDemand, 35584);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fdPitchOrderDegrees, 35520);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, vlsNormal, 35640);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, vlsDirect, 35648);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, alphaProtSpeed, 35656);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, alphaMaxSpeed, 35664);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, stallWarningSpeed, 35672);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, alphaSpeedsFromNormal, 35680);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, alphaSpeedsValid, 35681);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, approachFlagA, 35693);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, approachFlagB, 35694);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, approachFlagC, 35695);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, greenDotSpeed, 35720);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, radioManagement, 35736);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, radioManagement[1], 35800);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, adfPowered1, 35928);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, vorPowered1, 35929);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, adfPowered2, 35931);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, vorPowered2, 35932);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, radioManualFlagCopy, 35934);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, needleSource, 35936);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, needles, 35952);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, needles[1][1], 36048);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, vorCourseOutputs, 36080);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, vorCourseOutputs[1], 36104);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsRunwayIndex, 36140);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsDmeMetres, 36148);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsCourseFloat, 36160);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsValidCopy, 36164);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsSelected1, 35930);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsSelected2, 35933);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsReceiving, 36128);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsIdent, 36129);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsDistance, 36134);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsFrequency, 36136);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsCourse, 36144);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsLocaliserDeviation, 36152);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ilsGlideDeviation, 36156);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, bleedRightManifoldFlow, 34696);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, packInletSources, 34704);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, cabinSupplySource, 34752);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, bleedValves, 34776);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, packOutputs, 34800);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, bleedSideMonitor, 34864);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apuBleedReady, 34899);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, hpDuctPressure, 34936);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ecsOutput, 34952);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, ramAirValve, 34792);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, airSystemFaults, 34888);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, airSystemFlags, 34901);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, airSystemFlags.nacelleTemperature, 34920);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, doorFlags, 35312);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, doorFlags[7][0], 35326);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, aboveTransferAltitude, 35689);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, aftTransferRequest, 35690);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, forwardTransferRequest, 35691);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, airSystemFlags.engAiValve1, 34906);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrEngaged, 35361);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, dirToUpdateFlag, 35688);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fmsDescentFlag, 35692);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, managedTasCopy, 35724);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, managedMachCopy, 35728);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fmsCourseOutput, 35904);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fmsDeviationOutput, 35912);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, idleThrustMode, 35617);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, climbThrustMode, 35616);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrOffWarning, 35363);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrTakeOffHold, 35364);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, athrThrustMessage, 35378);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, expedite, 35624);
static_assert(sizeof(ApproachState) == 5);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, altitudeAlertTest, 35380);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apLawMonitor, 35464);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apLawMonitor[6], 35512);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apYawDemand, 35592);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fd1On, 35619);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, fd2On, 35620);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apDisconnectWarning, 35621);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, apAbnormalDisconnect, 35622);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, approachState, 35625);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, approachState[1], 35630);
ZZ_RECORD_FIELD(AutoflightInterfaceArea, approachState[1].finalApproach, 35634);
