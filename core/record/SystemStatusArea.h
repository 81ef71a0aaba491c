#pragma once

#include "core/record/InoperativeSystemsList.h"
#include "core/record/RecordLayout.h"
#include "core/record/StatusTextEntry.h"

#pragma pack(push, 1)
// System status entries, MCDU maintenance exchange, the inoperative-systems list and the status-text table.
struct SystemStatusArea
{
    static constexpr std::size_t kStart = 99672;
    static constexpr std::size_t kSize = 4892;

    std::uint8_t reserved_99672[1062];
    std::uint8_t adrFailure1; // +100734 malfunction entry 19
    std::uint8_t reserved_100735[49];
    std::uint8_t adrFailure2; // +100784 malfunction entry 20
    std::uint8_t reserved_100785[2951];
    InoperativeSystemsList inoperativeSystems; // +103736
    StatusTextEntry statusTexts[10];           // +104164
};
#pragma pack(pop)

ZZ_RECORD_AREA(SystemStatusArea);
ZZ_RECORD_FIELD(SystemStatusArea, inoperativeSystems, 103736);
ZZ_RECORD_FIELD(SystemStatusArea, statusTexts, 104164);
ZZ_RECORD_FIELD(SystemStatusArea, statusTexts[9], 104524);
ZZ_RECORD_FIELD(SystemStatusArea, adrFailure1, 100734);
ZZ_RECORD_FIELD(SystemStatusArea, adrFailure2, 100784);
