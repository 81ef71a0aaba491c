/*
 * Forwards each paced frame to one process-wide frame step, which must stay valid while frames
 * run.
 */
#include "app/RealTimeLoop.h"

#include "app/FrameStep.h"

FrameStep* RealTimeLoop::s_dialog = nullptr;

RealTimeLoop::RealTimeLoop(FrameStep* dialog, int rate) : RTLoop(rate)
{
    s_dialog = dialog;
}

RealTimeLoop::~RealTimeLoop()
{
    s_dialog = nullptr;
}

int RealTimeLoop::OnFrame(int, int)
{
    if (s_dialog)
        s_dialog->RunFrame();
    return 0;
}
