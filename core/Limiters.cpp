#include "core/Limiters.h"

#include "core/RevisionRegistry.h"

void RegisterLimitersVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr,
                          {"%Z% KW-P-0001-02 ZZ-CORE-016 Limiters.cpp $Revision: 1.1 $",
                           "%Z% KW-P-0001-02 ZZ-CORE-016 Limiters.h $Revision: 1.1 $"});
}

double Clamp(double lo, double x, double hi)
{
    if (x >= hi)
        return hi;
    if (x >= lo)
        return x;
    return lo;
}

float ClampFloat(float lo, float x, float hi)
{
    if (x >= hi)
        return hi;
    if (x >= lo)
        return x;
    return lo;
}

double ClampMixed(double lo, float x, double hi)
{
    return Clamp(lo, static_cast<double>(x), hi);
}

double ClampToDouble(float lo, double x, double hi)
{
    if (x >= hi)
        return hi;
    if (static_cast<double>(lo) > x)
        return static_cast<double>(lo);
    return x;
}

int ClampInt(int lo, int x, int hi)
{
    return static_cast<int>(Clamp(lo, x, hi));
}

double ClampValueFirst(double x, double hi, double lo)
{
    if (x >= hi)
        return hi;
    if (x > lo)
        return x;
    return lo;
}

double AbsValue(double x)
{
    return x * (x < 0 ? -1.0 : 1.0);
}

double RateLimit(double target, double current, const RateLimitRecord& record)
{
    // No time has passed: the value stays where it is.
    if (record.timeStep == 0.0)
        return current;
    double diff = target - current;
    if (target > current) {
        double step = record.rateUp * record.timeStep;
        return diff > step ? current + step : target;
    }
    double step = record.rateDown * record.timeStep;
    return diff < step ? current + step : target;
}

double Backlash(double x, BacklashState& s)
{
    switch (s.state) {
    case 0:
        if (x < s.lowerEdge)
            s.state = 2;
        if (x > s.upperEdge)
            s.state = 3;
        break;
    case 1:
        if (x > s.upperEdge)
            s.state = 3;
        if (x < s.lowerEdge)
            s.state = 2;
        break;
    case 2:
        if (x > s.lastInput)
            s.state = 1;
        s.lowerEdge = x;
        s.upperEdge = x + s.width;
        s.output = (x + s.width / 2) * s.gain;
        break;
    case 3:
        if (x < s.lastInput)
            s.state = 0;
        s.lowerEdge = x - s.width;
        s.upperEdge = x;
        s.output = (x - s.width / 2) * s.gain;
        break;
    default:
        s.state = 1;
        break;
    }
    s.lastInput = x;
    return s.output;
}

double Blend(double a, double b, double x, double range)
{
    if (range == 0.0)
        return a;
    double t = Clamp(0.0, x / range, 1.0);
    return t * a + (1.0 - t) * b;
}

double RangeFraction(double x, double full)
{
    if (full == 0.0)
        return 1.0;
    return Clamp(0.0, x, full) / full;
}

double RangeFractionRemaining(double x, double full)
{
    if (full == 0.0)
        return 1.0;
    return 1.0 - Clamp(0.0, x, full) / full;
}

bool OnDelayTimer(bool input, double delay, double& timer, double timeStep)
{
    if (input)
        timer -= timeStep;
    else
        timer = delay;
    return timer < 0.0;
}

bool OffDelayTimer(bool input, double delay, double& timer, double timeStep)
{
    if (input)
        timer = delay;
    else
        timer -= timeStep;
    return timer > 0.0;
}
