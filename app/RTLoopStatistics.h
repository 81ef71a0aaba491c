/*
 * Plain values that RTLoop refreshes after each frame and hands out as a copy.
 */
#pragma once
// The published timing statistics of the real-time loop (seconds).
struct RTLoopStatistics
{
    static constexpr int kHistorySize = 16;

    unsigned char reserved = 0;
    double lastInterval = 0.0;
    int framesRun = 0;
    int callbackOverruns = 0;
    int intervalOverruns = 0;
    double maxCallback = 0.0;
    double meanCallback = 0.0;
    double lastCallback = 0.0;
    double maxBusy = 0.0;
    double meanBusy = 0.0;
    double lastBusy = 0.0;
    // Published after the index advances: block index 0 fills slot 1, 15 fills slot 0.
    double callbackHistory[kHistorySize] = {};
    double totalRunTime = 0.0;
};
