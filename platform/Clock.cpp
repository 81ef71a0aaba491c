/*
 * Keeps the installed clock in a function-local static, so GetClock() and SetClock() work even
 * during the start-up of other static objects.
 */
#include "platform/Clock.h"

#include "platform/SteadyClock.h"

namespace {

SteadyClock& Steady()
{
    static SteadyClock clock;
    return clock;
}

Clock*& Current()
{
    static Clock* clock = nullptr;
    return clock;
}

} // namespace

Clock& GetClock()
{
    Clock* c = Current();
    return c ? *c : Steady();
}

Clock* SetClock(Clock* clock)
{
    Clock* previous = Current();
    Current() = clock;
    return previous;
}
