#pragma once
// NAV and APP NAV: the course law on the FMS course and cross-track deviation. The NAV condition
// (close enough to the leg, data valid, above 50 ft) must hold for 5 s before an armed NAV engages;
// on each new leg the cross-track term waits until the course error is within 45 degrees and then
// fades in over 10 s.
#include "autoflight/CTrack.h"

class CLnav : public CTrack
{
public:
    static constexpr double kConditionDelay = 5.0; // s

    CLnav();

    bool IsNavAvailable() const;
    // Each call advances the on-delay timer: true once the condition has held for more than 5 s, false at
    // once when it drops.
    bool NavCondition();
    // The roll command in degrees; 0 without FMS data (the law is not stepped then).
    double Update(bool firstStep);

    double GetFadeIn() const { return fadeIn; }
    bool IsTrackChangeLatched() const { return trackChangeLatch; }

private:
    // Starts at the delay so that a condition already true at the first call still waits 5 s.
    double navTimer = kConditionDelay; // s
    double lastDesiredTrack = 0.0;     // deg
    double fadeIn = 0.0;               // 0 .. 1
    bool trackChangeLatch = false;
};
