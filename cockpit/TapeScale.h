#pragma once
// The scale of a scrolling tape, as its owner gives it to Tape::SetScale.
#include <cstdint>

struct TapeScale
{
    double visibleRange = 0.0;       // span of values over the tape's long side
    double majorStep = 0.0;          // value between two major graduations
    double minorStep = 0.0;          // value between two minor ticks
    double labelFloor = 0.0;         // numbers only for values strictly above it
    double referenceTickFloor = 0.0; // the graduation below the window gets a tick only at or above it
    double halfRange = 0.0;          // filled in by the tape
    double majorTickPercent = 0.0;   // of the short side
    double minorTickPercent = 0.0;   // of the short side
    double reserved = 0.0;
    std::int32_t digitCode = 0; // number format of the graduation labels
};
