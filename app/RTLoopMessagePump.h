#pragma once
// The window messages that the real-time loop dispatches between frames. The
// trainer's window code implements it on the toolkit's event dispatcher; a
// loop without a pump only paces frames.
#include <cstdint>

class RTLoopMessagePump
{
public:
    virtual ~RTLoopMessagePump() = default;

    // Removes, translates and dispatches one pending message (or the batch
    // that is waiting); false when nothing was pending.
    virtual bool DispatchPendingMessage() = 0;
    // Blocks until a message is pending or the time has passed, whichever
    // comes first. Pending messages may be dispatched here as well.
    virtual void WaitForMessage(std::int64_t maxNanoseconds) = 0;
};
