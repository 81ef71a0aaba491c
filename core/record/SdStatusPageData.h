#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One shown entry of the STATUS page.
struct SdStatusEntry
{
    static constexpr std::size_t kSize = 24;
    static constexpr std::size_t kNameSize = 16;

    std::int32_t zero;    // +0 always 0
    std::int32_t id;      // +4 the inoperative system's id; 0 for an unused record
    char name[kNameSize]; // +8 zero-terminated
};

// SD page data of the STATUS page (code 19): the used entries of the inoperative-systems list,
// packed from record 0 in list order. The level words follow in the SD block.
struct SdStatusPageData
{
    static constexpr std::size_t kSize = 408;
    static constexpr int kEntryCount = 17;

    SdStatusEntry entries[kEntryCount]; // +24 n
};
#pragma pack(pop)

ZZ_RECORD_BLOCK(SdStatusEntry);
ZZ_BLOCK_FIELD(SdStatusEntry, id, 4);
ZZ_BLOCK_FIELD(SdStatusEntry, name, 8);
ZZ_RECORD_BLOCK(SdStatusPageData);
ZZ_BLOCK_FIELD(SdStatusPageData, entries[16], 384);
