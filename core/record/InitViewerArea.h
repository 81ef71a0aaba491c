/*
 * Places the loading components' progress feed at a fixed offset of the shared record.
 */
#pragma once

#include "core/record/InitProgressFeed.h"
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Initialisation viewer area.
struct InitViewerArea
{
    static constexpr std::size_t kStart = 94992;
    static constexpr std::size_t kSize = 4680;

    std::uint8_t reserved_94992[8];
    InitProgressFeed feed; // +95000
    // The feed ends at 95000 + 4160 = 99160; these bytes carry the area to its end at 99672.
    std::uint8_t reserved_99160[512];
};
#pragma pack(pop)

ZZ_RECORD_AREA(InitViewerArea);
ZZ_RECORD_FIELD(InitViewerArea, feed, 95000);
