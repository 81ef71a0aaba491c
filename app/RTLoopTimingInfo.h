#pragma once
// The real-time loop's frame period (seconds) and whether it paces on the
// high-resolution counter.
struct RTLoopTimingInfo
{
    double period = 0.0;
    unsigned char hasCounter = 0;
};
