#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Feed of the loading banner program.
struct BannerFeed
{
    static constexpr std::size_t kStart = 3720;
    static constexpr std::size_t kSize = 1084;

    char programName[50];  // +3720
    char statusText[1024]; // +3770
    std::uint8_t done;     // +4794 1 when start-up succeeded
    std::uint8_t warning;  // +4795
    std::uint8_t error;    // +4796 1 when start-up failed
    std::uint8_t spare[3]; // +4797
    std::int32_t progress; // +4800 percent
};
#pragma pack(pop)

ZZ_RECORD_AREA(BannerFeed);
ZZ_RECORD_FIELD(BannerFeed, programName, 3720);
ZZ_RECORD_FIELD(BannerFeed, statusText, 3770);
ZZ_RECORD_FIELD(BannerFeed, done, 4794);
ZZ_RECORD_FIELD(BannerFeed, warning, 4795);
ZZ_RECORD_FIELD(BannerFeed, error, 4796);
ZZ_RECORD_FIELD(BannerFeed, spare, 4797);
ZZ_RECORD_FIELD(BannerFeed, spare[2], 4799);
ZZ_RECORD_FIELD(BannerFeed, progress, 4800);
