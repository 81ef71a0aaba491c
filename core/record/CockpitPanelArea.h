#pragma once

#include "core/record/DataScreenKeys.h"
#include "core/record/EfisControlBlock.h"
#include "core/record/FcuInputBlock.h"
#include "core/record/FcuLampBlock.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Cockpit panel blocks: FCU lamps, FCU and EFIS inputs, MCDU key records and cockpit switch bytes.
struct CockpitPanelArea
{
    static constexpr std::size_t kStart = 67436;
    static constexpr std::size_t kSize = 868;
    // Bytes of the ELEC panel's switch block read by the lights model.
    static constexpr int kLightSwitch1 = 42;         // +67578
    static constexpr int kLightTestSwitchTest = 49;  // +67585 overhead light-test switch at TEST
    static constexpr int kLightTestSwitchOther = 50; // +67586 its other position

    // The FCU lamp block's tail holds the overhead ELEC panel's switch bytes, one per switch
    // (the panel preset sets some of them through the block).
    union {
        FcuLampBlock fcuLamps; // +67436
        struct
        {
            std::uint8_t reserved_67436[100];
            std::uint8_t switches[52]; // +67536
        } elecPanel;
    };
    std::uint8_t adirsSwitches[6]; // +67588 air data and inertial reference panel switches (1 on reset)
    std::uint8_t reserved_67594[2];
    std::int32_t adirsSelector1;     // +67596 0 on reset
    std::int32_t adirsSelector2;     // +67600
    std::int32_t adirsSelector3;     // +67604
    std::uint8_t presetSwitches[10]; // +67608 hydraulic panel switches; 1 after a run-state panel preset
    std::uint8_t reserved_67618[6];
    std::uint8_t airPanelButtons[12]; // +67624 0 ram air, 1, 2 packs, 3 engine 1 bleed, 4 hot air 1, 5 APU bleed,
                                      // 6 hot air 2, 7 engine 2 bleed, 8 wing, 9, 10 engine, 11 further anti-ice
    std::uint8_t cabinPressModeSelMan; // +67636 cabin pressure panel
    std::uint8_t ditchingButton;       // +67637
    std::uint8_t outflowValve1Hold; // +67638
    std::uint8_t outflowValve2Hold; // +67639
    std::uint8_t cabinVsCtlUp;      // +67640
    std::uint8_t cabinVsCtlDown;    // +67641
    std::uint8_t reserved_67642[2];
    std::int32_t packFlowSelector; // +67644
    std::int32_t cockpitTempSelector; // +67648 0 .. 7
    std::int32_t cabinTempSelector;   // +67652 0 .. 7
    std::uint8_t reserved_67656[4];
    std::int32_t landingElevationKnob; // +67660 0 AUTO, 1..7 -2000 .. 10000 ft
    std::int32_t crossbleedSelector; // +67664 X-BLEED: 1 open, 7 shut
    // +67668 left main 1, 2, standby, right main 1, 2, standby; 1 on ground power
    std::uint8_t fuelPanelSwitches[6];
    std::uint8_t fuelSwitchCrossfeed;          // +67674
    std::uint8_t fuelSwitchTrimForwardInhibit; // +67675
    std::uint8_t fuelSwitchOuterTransfer;      // +67676 0 opens both outer transfer valves
    std::uint8_t fuelPanelSwitch7;             // +67677 left centre pump
    std::uint8_t fuelSwitchCentreAuto;         // +67678
    std::uint8_t fuelPanelSwitch8;             // +67679 right centre pump
    std::uint8_t fuelSwitchTrimIsolate;        // +67680
    std::uint8_t fuelSwitchTrimForward;        // +67681
    std::uint8_t reserved_67682[3];
    std::uint8_t resetPanelSwitch1; // +67685 1 on reset and ground power
    std::uint8_t resetPanelSwitch2; // +67686
    std::uint8_t reserved_67687[5];
    std::uint8_t resetPanelSwitch3; // +67692
    std::uint8_t resetPanelSwitch4; // +67693
    std::uint8_t resetPanelSwitch5; // +67694
    std::uint8_t reserved_67695[5];
    std::uint8_t apuFirePanel[3]; // +67700 APU fire test, agent push-button, fire push-button
    std::uint8_t reserved_67703[5];
    std::uint8_t
        engineFirePanel[7]; // +67708 agent push-buttons 0..3, fire handles of engines 1 and 2, fire test
    std::uint8_t reserved_67715[2];
    std::uint8_t fuelSwitchJettisonArm;    // +67717
    std::uint8_t fuelSwitchJettisonActive; // +67718
    std::uint8_t emerPanelSwitchA;         // +67719 emergency electrical panel bytes
    std::uint8_t reserved_67720[1];
    std::uint8_t emerPanelSwitchB; // +67721
    std::uint8_t reserved_67722[1];
    std::uint8_t cargoSmokePanel[4]; // +67723 forward discharge, aft discharge, (spare), smoke test
    std::uint8_t reserved_67727[4];
    std::uint8_t manStartSwitch[2]; // +67731 MAN START pushbuttons of engines 1, 2
    // The engines read +67733 as N1 MODE 1 and the air systems as an air-conditioning push-button.
    union {
        std::uint8_t n1ModeSwitch[2]; // +67733 N1 MODE pushbuttons of engines 1, 2
        std::uint8_t airCondButton;   // +67733 air-conditioning panel push-button
    };
    std::uint8_t reserved_67735[1];
    std::uint8_t zoneButtons[4]; // +67736 zone push-buttons of the air-conditioning panel
    std::int32_t zone7Step;      // +67740 zone 7 selector step 0 .. 7
    std::int32_t zone7Type;      // +67744 zone 7 selector type 0 .. 7
    std::uint8_t reserved_67748[48];
    std::uint8_t gearLeverUp; // +67796
    std::uint8_t reserved_67797[3];
    std::uint8_t autoBrakeLoButton;  // +67800
    std::uint8_t autoBrakeMedButton; // +67801
    std::uint8_t autoBrakeMaxButton; // +67802
    std::uint8_t reserved_67803[1];
    std::uint8_t brakeFansOn;             // +67804
    std::uint8_t noseWheelSteeringSwitch; // +67805 1 normal
    std::uint8_t reserved_67806[6];
    FcuInputBlock fcuInput;           // +67812
    EfisControlBlock efisControls[2]; // +67876 side s at +67876 + 32 s
    std::uint8_t clockButtons[2][5];  // +67940 left, right clock button groups; byte 3 the chronometer button
    std::uint8_t reserved_67950[2];
    std::uint8_t headingRefTrueSwitch; // +67952 heading reference TRUE
    std::uint8_t standbyHorizonReset; // +67953 standby horizon reset, set while pressed
    std::uint8_t reserved_67954[2];
    std::int32_t standbyBaroSetting; // +67956 hPa
    std::uint8_t ecamDmcSelector;    // +67960 0 normal, 1 DMC 2, 3 DMC 3, 7 DMC 1
    std::uint8_t reserved_67961[3];
    std::uint8_t captainDisplaySwitching; // +67964 5-byte block: 1 PFD on, 2 ND on, 4 DMC selector
    std::uint8_t startupPanelSwitch1;     // +67965 1 at start-up
    std::uint8_t startupPanelSwitch2;     // +67966
    std::uint8_t reserved_67967[1];
    std::uint8_t captainDmcSelector;           // +67968
    std::uint8_t firstOfficerDisplaySwitching; // +67969 same layout
    std::uint8_t startupPanelSwitch3;          // +67970
    std::uint8_t startupPanelSwitch4;          // +67971
    std::uint8_t reserved_67972[1];
    std::uint8_t firstOfficerDmcSelector; // +67973
    DataScreenKeys dataScreenKeys;        // +67974 data-screen keys of fits 7 to 9
    std::uint8_t reserved_67977[29];
    std::uint8_t parkingBrakeSet;    // +68006 no component of this system writes it
    std::uint8_t flapLeverUp;        // +68007
    std::uint8_t flapLever1;         // +68008
    std::uint8_t flapLever2;         // +68009
    std::uint8_t flapLever3;         // +68010
    std::uint8_t flapLeverFull;      // +68011
    std::uint8_t engineStartSwitch1; // +68012 set by Engines On
    std::uint8_t engineStartSwitch2; // +68013
    std::uint8_t engineStartInputA;  // +68014 start inputs handed to the engine models
    std::uint8_t engineStartInputB;  // +68015
    std::uint8_t engineStartSwitch3; // +68016
    std::uint8_t reserved_68017[3];
    std::int32_t attitudeHeadingSourceSelector; // +68020 7 captain on 3, 1 first officer on 3
    std::int32_t airDataSourceSelector;         // +68024 same coding
    std::int32_t fmsSourceSelector;             // +68028 1 first officer's FM on both sides, 7 captain's on both
    std::uint8_t reserved_68032[4];
    std::uint8_t ecamControl[9]; // +68036 ECAM control block: int key word at 0, 7 E/WD on, 8 SD on
    std::uint8_t reserved_68045[3];
    std::int32_t speedBrakeLever;      // +68048 0 ARMED, 1 retracted, 2 .. 5 a quarter to full
    float manualTrimWheelPosition;     // +68052 degrees; no writer in this program
    std::uint8_t manualTrimWheelInUse; // +68056 no writer in this program
    std::uint8_t reserved_68057[3];
    std::uint8_t rudderTrimLeftSwitch;  // +68060 no writer in this program
    std::uint8_t rudderTrimRightSwitch; // +68061
    std::uint8_t reserved_68062[1];
    std::uint8_t rudderTrimResetSwitch; // +68063
    std::uint8_t reserved_68064[52];
    McduKeyRecord mcduKeys[2]; // +68116 side s at +68116 + 88 s
    std::uint8_t reserved_68292[12];
};
#pragma pack(pop)

ZZ_RECORD_AREA(CockpitPanelArea);
ZZ_RECORD_FIELD(CockpitPanelArea, fcuLamps, 67436);
ZZ_RECORD_FIELD(CockpitPanelArea, elecPanel.switches, 67536);
ZZ_RECORD_FIELD(CockpitPanelArea, elecPanel.switches[18], 67554); // the APU panel
ZZ_RECORD_FIELD(CockpitPanelArea, airPanelButtons, 67624);
ZZ_RECORD_FIELD(CockpitPanelArea, ditchingButton, 67637);
ZZ_RECORD_FIELD(CockpitPanelArea, cockpitTempSelector, 67648);
ZZ_RECORD_FIELD(CockpitPanelArea, standbyHorizonReset, 67953);
ZZ_RECORD_FIELD(CockpitPanelArea, cabinTempSelector, 67652);
ZZ_RECORD_FIELD(CockpitPanelArea, airCondButton, 67733);
ZZ_RECORD_FIELD(CockpitPanelArea, zoneButtons, 67736);
ZZ_RECORD_FIELD(CockpitPanelArea, zone7Type, 67744);
ZZ_RECORD_FIELD(CockpitPanelArea, packFlowSelector, 67644);
ZZ_RECORD_FIELD(CockpitPanelArea, crossbleedSelector, 67664);
ZZ_RECORD_FIELD(CockpitPanelArea, cabinPressModeSelMan, 67636);
ZZ_RECORD_FIELD(CockpitPanelArea, outflowValve1Hold, 67638);
ZZ_RECORD_FIELD(CockpitPanelArea, cabinVsCtlDown, 67641);
ZZ_RECORD_FIELD(CockpitPanelArea, landingElevationKnob, 67660);
ZZ_RECORD_FIELD(CockpitPanelArea, emerPanelSwitchA, 67719);
ZZ_RECORD_FIELD(CockpitPanelArea, emerPanelSwitchB, 67721);
ZZ_RECORD_FIELD(CockpitPanelArea, n1ModeSwitch, 67733);
ZZ_RECORD_FIELD(CockpitPanelArea, adirsSwitches, 67588);
ZZ_RECORD_FIELD(CockpitPanelArea, adirsSwitches[5], 67593);
ZZ_RECORD_FIELD(CockpitPanelArea, adirsSelector1, 67596);
ZZ_RECORD_FIELD(CockpitPanelArea, adirsSelector2, 67600);
ZZ_RECORD_FIELD(CockpitPanelArea, adirsSelector3, 67604);
ZZ_RECORD_FIELD(CockpitPanelArea, presetSwitches, 67608);
ZZ_RECORD_FIELD(CockpitPanelArea, presetSwitches[9], 67617);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelPanelSwitches, 67668);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelPanelSwitches[5], 67673);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelPanelSwitch7, 67677);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelPanelSwitch8, 67679);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelSwitchCrossfeed, 67674);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelSwitchOuterTransfer, 67676);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelSwitchCentreAuto, 67678);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelSwitchTrimForward, 67681);
ZZ_RECORD_FIELD(CockpitPanelArea, apuFirePanel, 67700);
ZZ_RECORD_FIELD(CockpitPanelArea, engineFirePanel, 67708);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelSwitchJettisonArm, 67717);
ZZ_RECORD_FIELD(CockpitPanelArea, fuelSwitchJettisonActive, 67718);
ZZ_RECORD_FIELD(CockpitPanelArea, resetPanelSwitch1, 67685);
ZZ_RECORD_FIELD(CockpitPanelArea, resetPanelSwitch2, 67686);
ZZ_RECORD_FIELD(CockpitPanelArea, resetPanelSwitch3, 67692);
ZZ_RECORD_FIELD(CockpitPanelArea, resetPanelSwitch4, 67693);
ZZ_RECORD_FIELD(CockpitPanelArea, resetPanelSwitch5, 67694);
ZZ_RECORD_FIELD(CockpitPanelArea, gearLeverUp, 67796);
ZZ_RECORD_FIELD(CockpitPanelArea, autoBrakeLoButton, 67800);
ZZ_RECORD_FIELD(CockpitPanelArea, autoBrakeMedButton, 67801);
ZZ_RECORD_FIELD(CockpitPanelArea, autoBrakeMaxButton, 67802);
ZZ_RECORD_FIELD(CockpitPanelArea, brakeFansOn, 67804);
ZZ_RECORD_FIELD(CockpitPanelArea, noseWheelSteeringSwitch, 67805);
ZZ_RECORD_FIELD(CockpitPanelArea, fcuInput, 67812);
ZZ_RECORD_FIELD(CockpitPanelArea, efisControls, 67876);
ZZ_RECORD_FIELD(CockpitPanelArea, fmsSourceSelector, 68028);
ZZ_RECORD_FIELD(CockpitPanelArea, efisControls[1], 67908);
ZZ_RECORD_FIELD(CockpitPanelArea, startupPanelSwitch1, 67965);
ZZ_RECORD_FIELD(CockpitPanelArea, startupPanelSwitch2, 67966);
ZZ_RECORD_FIELD(CockpitPanelArea, startupPanelSwitch3, 67970);
ZZ_RECORD_FIELD(CockpitPanelArea, startupPanelSwitch4, 67971);
ZZ_RECORD_FIELD(CockpitPanelArea, dataScreenKeys, 67974);
ZZ_RECORD_FIELD(CockpitPanelArea, parkingBrakeSet, 68006);
ZZ_RECORD_FIELD(CockpitPanelArea, flapLeverUp, 68007);
ZZ_RECORD_FIELD(CockpitPanelArea, flapLever1, 68008);
ZZ_RECORD_FIELD(CockpitPanelArea, flapLever2, 68009);
ZZ_RECORD_FIELD(CockpitPanelArea, flapLever3, 68010);
ZZ_RECORD_FIELD(CockpitPanelArea, flapLeverFull, 68011);
ZZ_RECORD_FIELD(CockpitPanelArea, engineStartSwitch1, 68012);
ZZ_RECORD_FIELD(CockpitPanelArea, engineStartSwitch2, 68013);
ZZ_RECORD_FIELD(CockpitPanelArea, engineStartSwitch3, 68016);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys, 68116);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys[1], 68204);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys[0].clrRequest, 68117);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys[0].messageTaken, 68118);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys[0].keyCode, 68120);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys[0].functionKey, 68124);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys[0].scratchpad, 68128);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys[0].folderText, 68153);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys[1].scratchpad, 68216);
ZZ_RECORD_FIELD(CockpitPanelArea, ecamDmcSelector, 67960);
ZZ_RECORD_FIELD(CockpitPanelArea, captainDisplaySwitching, 67964);
ZZ_RECORD_FIELD(CockpitPanelArea, captainDmcSelector, 67968);
ZZ_RECORD_FIELD(CockpitPanelArea, firstOfficerDisplaySwitching, 67969);
ZZ_RECORD_FIELD(CockpitPanelArea, firstOfficerDmcSelector, 67973);
ZZ_RECORD_FIELD(CockpitPanelArea, attitudeHeadingSourceSelector, 68020);
ZZ_RECORD_FIELD(CockpitPanelArea, airDataSourceSelector, 68024);
ZZ_RECORD_FIELD(CockpitPanelArea, ecamControl, 68036);
ZZ_RECORD_FIELD(CockpitPanelArea, speedBrakeLever, 68048);
ZZ_RECORD_FIELD(CockpitPanelArea, manualTrimWheelPosition, 68052);
ZZ_RECORD_FIELD(CockpitPanelArea, rudderTrimLeftSwitch, 68060);
ZZ_RECORD_FIELD(CockpitPanelArea, rudderTrimResetSwitch, 68063);
ZZ_RECORD_FIELD(CockpitPanelArea, mcduKeys, 68116);
ZZ_RECORD_FIELD(CockpitPanelArea, manualTrimWheelInUse, 68056);
ZZ_RECORD_FIELD(CockpitPanelArea, clockButtons, 67940);
ZZ_RECORD_FIELD(CockpitPanelArea, headingRefTrueSwitch, 67952);
ZZ_RECORD_FIELD(CockpitPanelArea, standbyBaroSetting, 67956);
ZZ_RECORD_FIELD(CockpitPanelArea, engineFirePanel, 67708);
ZZ_RECORD_FIELD(CockpitPanelArea, engineFirePanel[4], 67712);
ZZ_RECORD_FIELD(CockpitPanelArea, cargoSmokePanel, 67723);
ZZ_RECORD_FIELD(CockpitPanelArea, elecPanel.switches[CockpitPanelArea::kLightSwitch1], 67578);
ZZ_RECORD_FIELD(CockpitPanelArea, elecPanel.switches[CockpitPanelArea::kLightTestSwitchTest], 67585);
ZZ_RECORD_FIELD(CockpitPanelArea, elecPanel.switches[CockpitPanelArea::kLightTestSwitchOther], 67586);
ZZ_RECORD_FIELD(CockpitPanelArea, manStartSwitch, 67731);
ZZ_RECORD_FIELD(CockpitPanelArea, engineStartSwitch1, 68012);
ZZ_RECORD_FIELD(CockpitPanelArea, engineStartInputA, 68014);
ZZ_RECORD_FIELD(CockpitPanelArea, engineStartInputB, 68015);
ZZ_RECORD_FIELD(CockpitPanelArea, engineStartSwitch3, 68016);
