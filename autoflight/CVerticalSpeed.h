#pragma once
// V/S mode (pitch mode 1): holds the FCU vertical speed, followed at 1 m/s per second and eased off
// while the speed is predicted to leave its limits. Its output law (`Command`) is also the inner law
// of the level-change, SRS, glide-slope, flare and ALT* modes, and `Ramp` serves the VNAV descent.
#include "autoflight/CApBase.h"
#include "core/Limiters.h"

class CVerticalSpeed : public CApBase
{
public:
    CVerticalSpeed();

    // Writes the law's gains into the record and sets the selection rate limit.
    void Initialise();
    bool CanEngage() const;
    // The mode step; returns the pitch command (degrees).
    double Update(bool firstStep);
    // The output law on a vertical-speed target (m/s); returns the pitch command.
    double Command(double targetVs);
    // The output law on a target reached linearly within 5 s of the start.
    double Ramp(bool start, double targetVs, double initialVs);

    double GetCommand() const { return command; }
    double GetLimitedSelection() const { return limitedSelection; }
    bool IsProtectionActive() const { return protectionActive; }
    double GetRampValue() const { return rampValue; }

private:
    double ComputeTarget();

    double rampValue = 0.0;
    double rampStart = 0.0;
    double rampRate = 0.0;
    RateLimitRecord selectionLimit{1.0, -1.0, 0.0};
    double limitedSelection = 0.0;
    double command = 0.0;
    bool protectionActive = false;
};
