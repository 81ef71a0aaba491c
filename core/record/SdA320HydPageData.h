#pragma once
// The A320 HYD page (code 23).
#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// One hydraulic system line of the HYD pages.
struct SdHydSystemLine
{
    std::uint8_t pressurised; // +0
    std::uint8_t flags[10];   // +1 pump, valve, reservoir and warning flags; +10 a copy of +0
    std::uint8_t reserved_11;
    float pressure;              // +12
    std::int32_t pressureStatus; // +16 0 pressurised, else 2
    float level;                 // +20 reservoir level
    std::int32_t levelStatus;    // +24
};

struct SdA320HydPageData
{
    static constexpr std::size_t kSize = 96;

    std::uint8_t ptuFlags[3];        // +0
    std::uint8_t ratFlags[3];        // +3
    std::uint8_t engineRunning[2];   // +6
    std::uint8_t yellowElecPumpOn;   // +8 always 0
    std::uint8_t yellowElecPumpOvht; // +9 always 0
    std::uint8_t blueElecPumpOvht;   // +10 always 0
    std::uint8_t blueElecPumpOn;     // +11
    SdHydSystemLine systems[3];      // +12 GREEN, BLUE, YELLOW
};
#pragma pack(pop)

static_assert(sizeof(SdHydSystemLine) == 28);
static_assert(offsetof(SdHydSystemLine, pressure) == 12);
static_assert(offsetof(SdHydSystemLine, level) == 20);
ZZ_RECORD_BLOCK(SdA320HydPageData);
ZZ_BLOCK_FIELD(SdA320HydPageData, ratFlags, 3);
ZZ_BLOCK_FIELD(SdA320HydPageData, engineRunning, 6);
ZZ_BLOCK_FIELD(SdA320HydPageData, blueElecPumpOn, 11);
ZZ_BLOCK_FIELD(SdA320HydPageData, systems, 12);
ZZ_BLOCK_FIELD(SdA320HydPageData, systems[2], 68);
