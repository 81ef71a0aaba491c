#pragma once
// Level change (pitch mode 5, "OP CLB"/"OP DES", and the level-change sub-mode of VNAV): holds the FCU
// speed or Mach with the pitch, the speed error reaching the law at no more than 1 kt per second, while
// a minimum vertical speed towards the selected altitude is kept by an inner V/S law. The SRS mode
// derives from it and flies its speed reference with the same law.
#include "autoflight/CApBase.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/Limiters.h"

class CLvlChange : public CApBase
{
public:
    CLvlChange();
    // For a derived mode, with its own revision strings.
    CLvlChange(const char* sourceRevision, const char* headerRevision);

    using CApBase::SetUp;
    // The base set-up, then the same on the inner V/S object.
    bool SetUp(APDataBlock* block, GenericSimSharedMemory* record, int side) override;

    // Writes the law's gains for the present fit, sets up and initialises the inner V/S object and
    // resets the speed-error limiter.
    void Initialise();
    // Standard altitude, CAS, speed trend and vertical speed all valid.
    bool CanEngage() const;
    // More than 30 m between the selected and the baro altitude.
    bool IsAltitudeFar() const;
    // Always in GO AROUND; otherwise the selected altitude more than 99 ft above the baro altitude.
    bool IsClimb() const;
    // The LVL CHG step on the FCU speed, or Mach above 0.1; returns the pitch command (degrees).
    double Update(bool firstStep);
    // The speed law on a speed (m/s) or, in Mach mode, a Mach target; returns the pitch command.
    double SpeedLaw(double speed, double mach, bool firstStep);

    double GetSpeedTarget() const { return speedTarget; }
    double GetMachTarget() const { return machTarget; }
    bool IsMachMode() const { return machMode; }
    double GetLimitedSpeedError() const { return limitedSpeedError; }
    const CVerticalSpeed& GetInnerVs() const { return innerVs; }

protected:
    // The speed five seconds ahead is controlled.
    double SpeedError() const;
    // The Mach error as a speed, cut to the margin to the maximum speed five seconds ahead.
    double MachError() const;

    CVerticalSpeed innerVs;
    double speedTarget = 0.0;
    double machTarget = 0.0;
    bool machMode = false;
    RateLimitRecord speedErrorLimit;
    double limitedSpeedError = 0.0;
};
