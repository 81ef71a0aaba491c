#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Font sizes from the configuration, tenths of a point, for a display 800
// pixels wide (the surfaces scale them as they scale the size codes); 0: not
// given, the size code's own size.
struct FontSizes
{
    static constexpr std::size_t kStart = 3640;
    static constexpr std::size_t kSize = 28;
    // 4 to 72 points: what a display's text can use.
    static constexpr int kMinimum = 40;
    static constexpr int kMaximum = 720;
    static constexpr bool IsUsable(int size) { return size >= kMinimum && size <= kMaximum; }

    std::int32_t largeFont;    // +3640 size code 213
    std::int32_t smallFont;    // +3644 size code 160
    std::int32_t ecamFont;     // +3648 size code 200
    std::int32_t titleFont;    // +3652 size code 266
    std::int32_t fmcLargeFont; // +3656 size code 193
    std::int32_t fmcSmallFont; // +3660 size code 140
    std::int32_t font240;      // +3664 size code 240; nothing writes it
};
#pragma pack(pop)

ZZ_RECORD_AREA(FontSizes);
ZZ_RECORD_FIELD(FontSizes, largeFont, 3640);
ZZ_RECORD_FIELD(FontSizes, smallFont, 3644);
ZZ_RECORD_FIELD(FontSizes, ecamFont, 3648);
ZZ_RECORD_FIELD(FontSizes, titleFont, 3652);
ZZ_RECORD_FIELD(FontSizes, fmcLargeFont, 3656);
ZZ_RECORD_FIELD(FontSizes, fmcSmallFont, 3660);
ZZ_RECORD_FIELD(FontSizes, font240, 3664);
