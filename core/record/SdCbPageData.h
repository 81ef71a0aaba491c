#pragma once

#include "core/record/StatusTextEntry.h"

#pragma pack(push, 1)
// SD page data of the C/B page (code 12): the tripped circuit breakers, as the table holds them.
struct SdCbPageData
{
    static constexpr std::size_t kSize = 400;
    static constexpr int kEntryCount = 10;

    StatusTextEntry entries[kEntryCount]; // +40 n
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdCbPageData);
ZZ_BLOCK_FIELD(SdCbPageData, entries[9], 360);
