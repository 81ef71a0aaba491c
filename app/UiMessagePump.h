#pragma once
// The real-time loop's window messages from the program's message pump: the
// trainer's window code hands one to RTLoop::SetMessagePump. Header only: the
// program links the toolkit's back end; the app library does not.
#include "app/RTLoopMessagePump.h"
#include "platform/Clock.h"
#include "platform/ui/Application.h"

class UiMessagePump : public RTLoopMessagePump
{
public:
    // Dispatches everything that is waiting; the loop then goes on to its
    // clock, so messages still run before the next frame.
    bool DispatchPendingMessage() override
    {
        ui::Application::PumpMessages();
        return false;
    }
    // Blocks in the dispatcher until a message comes or the time has passed
    // (whole milliseconds); less than a millisecond is slept on the clock.
    void WaitForMessage(std::int64_t maxNanoseconds) override
    {
        const std::int64_t ms = maxNanoseconds / 1000000;
        if (ms > 0)
            ui::Application::WaitForMessages(static_cast<int>(ms));
        else if (maxNanoseconds > 0)
            GetClock().SleepNs(maxNanoseconds);
    }
};
