#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Initialisation progress feed of the loading components.
struct InitProgressFeed
{
    static constexpr std::size_t kSize = 4160;

    std::int32_t errorCount; // +0
    std::int32_t stepCount;  // +4
    char source[50];         // +8 source of the last step
    char message[512];       // +58 message of the last step
    std::uint8_t reserved_570[2];
    std::int32_t feedState;     // +572 2 after an error report, 3 after an extended report
    char extendedText1[512];    // +576
    char extendedText3[512];    // +1088
    char extendedText2[512];    // +1600
    char extendedText4[512];    // +2112
    char errorProblem[512];     // +2624 error: the problem
    char errorConsequence[512]; // +3136 error: the consequence
    char errorWhatToCheck[512]; // +3648 error: what to check
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(InitProgressFeed);
ZZ_BLOCK_FIELD(InitProgressFeed, errorCount, 0);
ZZ_BLOCK_FIELD(InitProgressFeed, stepCount, 4);
ZZ_BLOCK_FIELD(InitProgressFeed, source, 8);
ZZ_BLOCK_FIELD(InitProgressFeed, message, 58);
ZZ_BLOCK_FIELD(InitProgressFeed, feedState, 572);
ZZ_BLOCK_FIELD(InitProgressFeed, extendedText1, 576);
ZZ_BLOCK_FIELD(InitProgressFeed, extendedText3, 1088);
ZZ_BLOCK_FIELD(InitProgressFeed, extendedText2, 1600);
ZZ_BLOCK_FIELD(InitProgressFeed, extendedText4, 2112);
ZZ_BLOCK_FIELD(InitProgressFeed, errorProblem, 2624);
ZZ_BLOCK_FIELD(InitProgressFeed, errorConsequence, 3136);
ZZ_BLOCK_FIELD(InitProgressFeed, errorWhatToCheck, 3648);
