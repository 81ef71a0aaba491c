#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Key record of one MCDU side: written by the panel, read by the FMC and the page manager.
struct McduKeyRecord
{
    static constexpr std::size_t kSize = 88;

    static constexpr int kScratchpadSize = 25; // 24 characters and the NUL
    static constexpr int kFolderTextSize = 51;

    // Key codes.
    static constexpr std::int32_t kNoKey = 0;
    static constexpr std::int32_t kFirstLeftKey = 1;  // 1L .. 6L are 1 .. 6
    static constexpr std::int32_t kFirstRightKey = 7; // 1R .. 6R are 7 .. 12
    static constexpr std::int32_t kSlewUp = 13;
    static constexpr std::int32_t kSlewDown = 14;
    static constexpr std::int32_t kPreviousPage = 15;
    static constexpr std::int32_t kNextPage = 16;

    // Function key codes.
    static constexpr std::int32_t kDir = 1;
    static constexpr std::int32_t kProg = 2;
    static constexpr std::int32_t kPerf = 3;
    static constexpr std::int32_t kInit = 4;
    static constexpr std::int32_t kFPlan = 5;
    static constexpr std::int32_t kSecFPlan = 6;
    static constexpr std::int32_t kRadNav = 7;
    static constexpr std::int32_t kFuelPred = 8;
    static constexpr std::int32_t kMcduMenu = 9;
    static constexpr std::int32_t kAirport = 10;
    static constexpr std::int32_t kData = 11;

    std::uint8_t messageClearRequest; // +0 CLR pressed without becoming a CLR entry: clear the message
    std::uint8_t clrRequest;          // +1 CLR held with an empty scratchpad: a CLR entry
    std::uint8_t messageTaken;        // +2 the panel took the mailbox's message (five key scans)
    std::uint8_t reserved_3;
    std::int32_t keyCode;             // +4 stays non-zero while the key is held
    std::int32_t functionKey;         // +8 0 when none
    char scratchpad[kScratchpadSize]; // +12 as typed, NUL-terminated
    char folderText[kFolderTextSize]; // +37 start of the flight-plan save path
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(McduKeyRecord);
ZZ_BLOCK_FIELD(McduKeyRecord, messageClearRequest, 0);
ZZ_BLOCK_FIELD(McduKeyRecord, clrRequest, 1);
ZZ_BLOCK_FIELD(McduKeyRecord, messageTaken, 2);
ZZ_BLOCK_FIELD(McduKeyRecord, keyCode, 4);
ZZ_BLOCK_FIELD(McduKeyRecord, functionKey, 8);
ZZ_BLOCK_FIELD(McduKeyRecord, scratchpad, 12);
ZZ_BLOCK_FIELD(McduKeyRecord, folderText, 37);

// The line-select key codes by name: 1L .. 6L and 1R .. 6R.
namespace McduLineKeys {
constexpr int k1L = McduKeyRecord::kFirstLeftKey;
constexpr int k2L = k1L + 1;
constexpr int k3L = k1L + 2;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int k6L = k1L + 5;
constexpr int k1R = McduKeyRecord::kFirstRightKey;
constexpr int k2R = k1R + 1;
constexpr int k3R = k1R + 2;
constexpr int k4R = k1R + 3;
constexpr int k5R = k1R + 4;
constexpr int k6R = k1R + 5;
} // namespace McduLineKeys
