#pragma once

#include "core/record/RecordLayout.h"

#pragma pack(push, 1)
// Frame rate setting and model step counter.
struct FrameControl
{
    static constexpr std::size_t kStart = 2064;
    static constexpr std::size_t kSize = 8;
    // The frame rates the trainer runs at; any other setting selects 30.
    static constexpr bool IsSupportedRate(int rate)
    {
        return rate == 20 || rate == 30 || rate == 50 || rate == 60;
    }

    std::int32_t
        iterationRate; // +2064 frame rate setting, frames per second (20, 30, 50, 60; others select 30)
    std::uint32_t modelStepCounter; // +2068 incremented at every model step
};
#pragma pack(pop)

ZZ_RECORD_AREA(FrameControl);
ZZ_RECORD_FIELD(FrameControl, iterationRate, 2064);
ZZ_RECORD_FIELD(FrameControl, modelStepCounter, 2068);
