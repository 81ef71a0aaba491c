#pragma once
// The trainer's real-time loop: each frame runs the main dialog's frame step.
// One loop per process.
#include "app/RTLoop.h"

class FrameStep;

class RealTimeLoop : public RTLoop
{
public:
    RealTimeLoop(FrameStep* dialog, int rate);
    ~RealTimeLoop() override;

    int OnFrame(int blockIndex, int state) override;

    // The frame step that the loop of this process serves.
    static FrameStep* GetDialog() { return s_dialog; }

private:
    static FrameStep* s_dialog;
};
