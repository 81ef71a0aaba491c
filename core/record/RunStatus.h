#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Run-state word and status bytes of the main program.
struct RunStatus
{
    static constexpr std::size_t kStart = 23872;
    static constexpr std::size_t kSize = 7;

    std::int32_t runState; // +23872 0 closing, 2 frozen/running, 4 reposition, 5 loaded not ready, 6 not
                           // loaded, 7 live, 9 reposition done on hold
    std::uint8_t loaded;   // +23876
    std::uint8_t ready;    // +23877
    std::uint8_t closing;  // +23878
};
#pragma pack(pop)

ZZ_RECORD_AREA(RunStatus);
ZZ_RECORD_FIELD(RunStatus, runState, 23872);
ZZ_RECORD_FIELD(RunStatus, loaded, 23876);
ZZ_RECORD_FIELD(RunStatus, ready, 23877);
ZZ_RECORD_FIELD(RunStatus, closing, 23878);
