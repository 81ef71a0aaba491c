#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// FCU lamp and target block, filled by the autoflight FCU interface and read by the FCU panel.
// A byte is set when it is not 0. While a target-given byte is set the panel's
// knob takes the float beside it. Its extent runs to the next field of the record.
struct FcuLampBlock
{
    static constexpr std::size_t kSize = 152;

    std::uint8_t speedTargetGiven; // +0
    std::uint8_t reserved_1[3];
    float speedTarget;               // +4 kt, or Mach when below 1.0
    std::uint8_t headingTargetGiven; // +8
    std::uint8_t reserved_9[3];
    float headingTarget;              // +12 deg
    std::uint8_t altitudeTargetGiven; // +16
    std::uint8_t reserved_17[3];
    float altitudeTarget;        // +20 hundreds of feet
    std::uint8_t fpaTargetGiven; // +24 used in TRK-FPA
    std::uint8_t reserved_25[3];
    float fpaTarget;            // +28 tenths of a degree
    std::uint8_t vsTargetGiven; // +32 used in HDG-V/S
    std::uint8_t reserved_33[3];
    float vsTarget; // +36 ft/min
    std::uint8_t reserved_40[3];
    std::uint8_t locLamp;  // +43
    std::uint8_t apprLamp; // +44
    std::uint8_t altLamp;  // +45 A320 fits: EXPED
    std::uint8_t reserved_46[1];
    std::uint8_t speedManaged;    // +47 speed dot lit, speed window dashed
    std::uint8_t headingManaged;  // +48 heading dot lit, heading window dashed
    std::uint8_t altitudeManaged; // +49 altitude dot lit, vertical-speed window dashed
    std::uint8_t reserved_50[2];
    float baroAltitude;        // +52 m, the altitude the speed/Mach conversion uses
    std::int32_t managedSpeed; // +56 the speed the speed knob takes while its window is dashed
    std::uint8_t lampTest;     // +60
    std::uint8_t fcuBlank;     // +61 unpowered
    std::uint8_t reserved_62[1];
    std::uint8_t managedSpeedAvailable; // +63 the FMS gives a managed speed target
    std::uint8_t navValid;              // +64 copy of the FMS NAV-valid flag
    std::uint8_t ap1Available;          // +65
    std::uint8_t ap2Available;          // +66
    std::uint8_t athrOn;                // +67
    std::uint8_t ap1Lamp;            // +68
    std::uint8_t ap2Lamp;            // +69
    std::uint8_t athrLamp;           // +70
    std::uint8_t selectSpeedRequest; // +71 leave Mach
    std::uint8_t selectMachRequest;  // +72
    std::uint8_t reserved_73[27];
    std::uint8_t presetSwitchesA[3]; // +100 set to 1 by a panel preset of the run-state manager
    std::uint8_t reserved_103[4];
    std::uint8_t presetSwitchesB[4]; // +107 set to 1 by the same preset
    std::uint8_t reserved_111[41];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(FcuLampBlock);
ZZ_BLOCK_FIELD(FcuLampBlock, speedTargetGiven, 0);
ZZ_BLOCK_FIELD(FcuLampBlock, speedTarget, 4);
ZZ_BLOCK_FIELD(FcuLampBlock, headingTargetGiven, 8);
ZZ_BLOCK_FIELD(FcuLampBlock, headingTarget, 12);
ZZ_BLOCK_FIELD(FcuLampBlock, altitudeTargetGiven, 16);
ZZ_BLOCK_FIELD(FcuLampBlock, altitudeTarget, 20);
ZZ_BLOCK_FIELD(FcuLampBlock, fpaTargetGiven, 24);
ZZ_BLOCK_FIELD(FcuLampBlock, fpaTarget, 28);
ZZ_BLOCK_FIELD(FcuLampBlock, vsTargetGiven, 32);
ZZ_BLOCK_FIELD(FcuLampBlock, vsTarget, 36);
ZZ_BLOCK_FIELD(FcuLampBlock, locLamp, 43);
ZZ_BLOCK_FIELD(FcuLampBlock, apprLamp, 44);
ZZ_BLOCK_FIELD(FcuLampBlock, altLamp, 45);
ZZ_BLOCK_FIELD(FcuLampBlock, speedManaged, 47);
ZZ_BLOCK_FIELD(FcuLampBlock, headingManaged, 48);
ZZ_BLOCK_FIELD(FcuLampBlock, altitudeManaged, 49);
ZZ_BLOCK_FIELD(FcuLampBlock, baroAltitude, 52);
ZZ_BLOCK_FIELD(FcuLampBlock, managedSpeed, 56);
ZZ_BLOCK_FIELD(FcuLampBlock, lampTest, 60);
ZZ_BLOCK_FIELD(FcuLampBlock, fcuBlank, 61);
ZZ_BLOCK_FIELD(FcuLampBlock, managedSpeedAvailable, 63);
ZZ_BLOCK_FIELD(FcuLampBlock, navValid, 64);
ZZ_BLOCK_FIELD(FcuLampBlock, ap1Available, 65);
ZZ_BLOCK_FIELD(FcuLampBlock, ap2Available, 66);
ZZ_BLOCK_FIELD(FcuLampBlock, athrOn, 67);
ZZ_BLOCK_FIELD(FcuLampBlock, ap1Lamp, 68);
ZZ_BLOCK_FIELD(FcuLampBlock, ap2Lamp, 69);
ZZ_BLOCK_FIELD(FcuLampBlock, athrLamp, 70);
ZZ_BLOCK_FIELD(FcuLampBlock, selectSpeedRequest, 71);
ZZ_BLOCK_FIELD(FcuLampBlock, selectMachRequest, 72);
ZZ_BLOCK_FIELD(FcuLampBlock, presetSwitchesA, 100);
ZZ_BLOCK_FIELD(FcuLampBlock, presetSwitchesB, 107);
