#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Switch and state bytes of the system models; laid out by the system models.
struct SystemBlockExchange
{
    static constexpr std::size_t kStart = 2456;
    static constexpr std::size_t kSize = 1022;

    char crashTextRest[510]; // +2456 crash text from its third byte

    char crashSource[512]; // +2966
};
#pragma pack(pop)

ZZ_RECORD_AREA(SystemBlockExchange);
ZZ_RECORD_FIELD(SystemBlockExchange, crashTextRest, 2456);
ZZ_RECORD_FIELD(SystemBlockExchange, crashSource, 2966);
