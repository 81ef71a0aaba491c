#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// A value of the E/WD block with its status word (statuses of the E/WD logic).
struct EwdValueStatus
{
    float value;
    std::int32_t status;
};

// E/WD output block, written by the display management and read by the E/WD unit, its engine
// sections and the ND engine page. Index e: engine 0 or 1.
struct EwdOutputBlock
{
    static constexpr std::size_t kSize = 244;
    static constexpr std::size_t kThrustLimitTextSize = 10;

    std::uint8_t reserved_0[12];
    std::uint8_t sourceAvailable; // +12 non-zero: a display management computer supplies the display
    std::uint8_t powerBits;       // +13 bit n: power of display n (0, 1 PFDs; 2, 3 NDs)
    std::uint8_t reserved_14[2];
    std::int32_t engineType;                    // +16 engine type option
    EwdValueStatus epr[2];                      // +20 + 8 e
    float fuelOnBoard;                          // +36 rounded down to 10
    std::int32_t fuelOnBoardStatus;             // +40
    EwdValueStatus n2[2];                       // +44 + 8 e, %
    EwdValueStatus n3[2];                       // +60 + 8 e, %
    EwdValueStatus egt[2];                      // +76 + 8 e, degrees Celsius
    EwdValueStatus fuelFlow[2];                 // +92 + 8 e, kg/h
    EwdValueStatus n1[2];                       // +108 + 8 e, %
    EwdValueStatus command[2];                  // +124 + 8 e, N1 or EPR command and its low word
    char thrustLimitText[kThrustLimitTextSize]; // +140
    std::uint8_t reserved_150[2];
    std::int32_t thrustLimitStatus; // +152
    float thrustLimit;              // +156
    float thrustLimitSecond;        // +160 A320 only
    float n1LimitLine;              // +164
    float flapSelected;             // +168 selected flap position
    float slatSelected;             // +172 selected slat position
    float flapPosition;             // +176 degrees
    float slatPosition;             // +180 degrees
    float egtAmberLimit[2];         // +184 + 4 e
    float egtRedLimit[2];           // +192 + 4 e
    float n1Command[2];             // +200 + 4 e
    float eprCommand[2];            // +208 + 4 e
    float throttle[2];              // +216 + 4 e
    std::int8_t flapLever;          // +224 flap configuration code; 16, 17 special forms; -3 not available
    std::uint8_t engineHold[2];     // +225 + e
    std::uint8_t flapSlatFlags;     // +227
    std::uint8_t surfacesStopped;   // +228
    std::uint8_t alphaFloor;        // +229
    std::uint8_t reserved_230[2];
    float flexTemperature;             // +232
    std::uint8_t thrustLimitFlag;      // +236
    std::uint8_t bothN1Mode;           // +237
    std::uint8_t weightInPounds;       // +238 1 when weights are shown in pounds
    std::uint8_t engineIndication[2];  // +239 + e, A320 only
    std::uint8_t engineIndicationB[2]; // +241 + e, A320 only
    std::uint8_t reserved_243[1];
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(EwdOutputBlock);
ZZ_BLOCK_FIELD(EwdOutputBlock, sourceAvailable, 12);
ZZ_BLOCK_FIELD(EwdOutputBlock, powerBits, 13);
ZZ_BLOCK_FIELD(EwdOutputBlock, engineType, 16);
ZZ_BLOCK_FIELD(EwdOutputBlock, epr, 20);
ZZ_BLOCK_FIELD(EwdOutputBlock, fuelOnBoard, 36);
ZZ_BLOCK_FIELD(EwdOutputBlock, fuelOnBoardStatus, 40);
ZZ_BLOCK_FIELD(EwdOutputBlock, n2, 44);
ZZ_BLOCK_FIELD(EwdOutputBlock, n3, 60);
ZZ_BLOCK_FIELD(EwdOutputBlock, egt, 76);
ZZ_BLOCK_FIELD(EwdOutputBlock, fuelFlow, 92);
ZZ_BLOCK_FIELD(EwdOutputBlock, fuelFlow[1], 100);
ZZ_BLOCK_FIELD(EwdOutputBlock, n1, 108);
ZZ_BLOCK_FIELD(EwdOutputBlock, command, 124);
ZZ_BLOCK_FIELD(EwdOutputBlock, thrustLimitText, 140);
ZZ_BLOCK_FIELD(EwdOutputBlock, thrustLimitStatus, 152);
ZZ_BLOCK_FIELD(EwdOutputBlock, thrustLimit, 156);
ZZ_BLOCK_FIELD(EwdOutputBlock, thrustLimitSecond, 160);
ZZ_BLOCK_FIELD(EwdOutputBlock, n1LimitLine, 164);
ZZ_BLOCK_FIELD(EwdOutputBlock, flapSelected, 168);
ZZ_BLOCK_FIELD(EwdOutputBlock, slatSelected, 172);
ZZ_BLOCK_FIELD(EwdOutputBlock, flapPosition, 176);
ZZ_BLOCK_FIELD(EwdOutputBlock, slatPosition, 180);
ZZ_BLOCK_FIELD(EwdOutputBlock, egtAmberLimit, 184);
ZZ_BLOCK_FIELD(EwdOutputBlock, egtRedLimit, 192);
ZZ_BLOCK_FIELD(EwdOutputBlock, n1Command, 200);
ZZ_BLOCK_FIELD(EwdOutputBlock, eprCommand, 208);
ZZ_BLOCK_FIELD(EwdOutputBlock, throttle, 216);
ZZ_BLOCK_FIELD(EwdOutputBlock, flapLever, 224);
ZZ_BLOCK_FIELD(EwdOutputBlock, engineHold, 225);
ZZ_BLOCK_FIELD(EwdOutputBlock, flapSlatFlags, 227);
ZZ_BLOCK_FIELD(EwdOutputBlock, surfacesStopped, 228);
ZZ_BLOCK_FIELD(EwdOutputBlock, alphaFloor, 229);
ZZ_BLOCK_FIELD(EwdOutputBlock, flexTemperature, 232);
ZZ_BLOCK_FIELD(EwdOutputBlock, thrustLimitFlag, 236);
ZZ_BLOCK_FIELD(EwdOutputBlock, bothN1Mode, 237);
ZZ_BLOCK_FIELD(EwdOutputBlock, weightInPounds, 238);
ZZ_BLOCK_FIELD(EwdOutputBlock, engineIndication, 239);
ZZ_BLOCK_FIELD(EwdOutputBlock, engineIndicationB, 241);
