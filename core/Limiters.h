#pragma once
// Limiters, blends and timers of the maths library: free functions without
// state of their own; a rate limiter's, backlash's or timer's state is kept
// by the caller between model steps and passed in.

// Rate limiter settings, kept by the caller.
struct RateLimitRecord
{
    double rateUp;   // units of the value per second, zero or positive
    double rateDown; // signed rate of decrease, zero or negative
    double timeStep; // seconds
};

// A dead band that the input drags along, kept by the caller.
struct BacklashState
{
    double width;
    double gain;
    double lastInput;
    double output;
    double lowerEdge;
    double upperEdge;
    int state; // 0, 1 inside the band (after a rise, after a fall or at start); 2 below; 3 above
};

// x >= hi gives hi; otherwise x >= lo gives x; otherwise lo (so not-a-number gives lo).
double Clamp(double lo, double x, double hi);
float ClampFloat(float lo, float x, float hi);
double ClampMixed(double lo, float x, double hi);
// x >= hi gives hi; lo > x gives lo; otherwise x (not-a-number passes unchanged).
double ClampToDouble(float lo, double x, double hi);
int ClampInt(int lo, int x, int hi);
// Value first: x >= hi gives hi; x > lo gives x; otherwise lo.
double ClampValueFirst(double x, double hi, double lo);
double AbsValue(double x);

// The new value moving from current toward target at the record's rates; a
// time step of 0 leaves the value where it is.
double RateLimit(double target, double current, const RateLimitRecord& record);

// The output of the dead band for the input x.
double Backlash(double x, BacklashState& state);

// t = Clamp(0, x / range, 1); t a + (1 - t) b; a for a range of 0.
double Blend(double a, double b, double x, double range);
// Clamp(0, x, full) / full; 1 for full = 0.
double RangeFraction(double x, double full);
// 1 - Clamp(0, x, full) / full; 1 for full = 0.
double RangeFractionRemaining(double x, double full);

// True once the input has been true for longer than the delay.
bool OnDelayTimer(bool input, double delay, double& timer, double timeStep);
// True while the input is true and for the delay after it falls.
bool OffDelayTimer(bool input, double delay, double& timer, double timeStep);

void RegisterLimitersVersion();
