/*
 * Turns a lasting elevator demand into a fixed-size trim output of opposite sign. Demand above a
 * threshold starts an integrator, whose trip starts trimming; low demand or a time limit ends it.
 */
#include "flightcontrols/a320/StabCLaw.h"

#include "core/Limiters.h"

#include <cmath>

namespace {
constexpr double kMaximumTrimTime = 10.0;
}

double StabCLaw::Step(bool flag, double elevatorDemand, double dt, double inhibitInput)
{
    double inhibitLimit;
    if (flag) {
        engageThreshold_ = 1.0;
        releaseThreshold_ = 0.8;
        inhibitLimit = 10.0;
    } else {
        // The release level is below the engage level, so demand hovering near one value does not
        // switch trimming on and off.
        engageThreshold_ = 1.2;
        releaseThreshold_ = 1.0;
        inhibitLimit = 15.0;
    }

    const double x = elevatorDemand;
    if (state_ == Monitoring) {
        threshold_ = engageThreshold_;
        if (std::fabs(x) > threshold_) {
            // With trips at 1 and -1, a rate of 2 delays trimming by about 0.5 s.
            rate_ = x > 0.0 ? 2.0 : -2.0;
            stop_ = false;
        }
        timer_ = 0.0;
    } else if (state_ == TrimmingDown || state_ == TrimmingUp) {
        threshold_ = releaseThreshold_;
        if (std::fabs(x) < threshold_) {
            rate_ = 0.0;
            stop_ = true;
            timer_ = 0.0;
        }
        timer_ += dt;
        // After 10 s trimming stops, and a demand that persists must integrate to the trip again.
        if (timer_ > kMaximumTrimTime) {
            rate_ = 0.0;
            stop_ = true;
            timer_ = 0.0;
        }
    } else {
        threshold_ = 10.0;
    }

    const bool inhibited = std::fabs(inhibitInput) > inhibitLimit;

    if (stop_) {
        integrator_ = 0.0;
        state_ = Monitoring;
        output_ = 0.0;
    } else if (state_ == Monitoring) {
        integrator_ += dt * rate_;
    }

    // The integrator holds its value while trimming, so this runs each step and an inhibit can
    // zero the output without ending the state.
    if (integrator_ > upperTrip_) {
        output_ = inhibited ? 0.0 : outputDown_;
        state_ = TrimmingDown;
    } else if (integrator_ < lowerTrip_) {
        output_ = inhibited ? 0.0 : outputUp_;
        state_ = TrimmingUp;
    }

    integrator_ = Clamp(-15.0, integrator_, 15.0);
    return output_;
}

void StabCLaw::Initialise()
{
    state_ = Monitoring;
    integrator_ = 0.0;
    rate_ = 0.0;
    timer_ = 0.0;
    stop_ = true;
    upperTrip_ = 1.0;
    lowerTrip_ = -1.0;
    outputDown_ = -0.1;
    outputUp_ = 0.1;
}

// Keeps the trip levels and output sizes, so Initialise must have run before.
void StabCLaw::Reset()
{
    state_ = Monitoring;
    integrator_ = 0.0;
    rate_ = 0.0;
    timer_ = 0.0;
    stop_ = true;
    output_ = 0.0;
}
