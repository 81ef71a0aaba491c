#pragma once
// FPA mode (pitch mode 2): holds the selected flight-path angle, eased off while the speed is
// predicted to leave its limits. The final-approach mode derives from it and drives it with its
// own target.
#include "autoflight/CApBase.h"

class CFpa : public CApBase
{
public:
    CFpa();
    // For a derived mode, with its own revision strings.
    CFpa(const char* sourceRevision, const char* headerRevision);

    // Writes the law's gains into the record.
    void Initialise();
    // The mode step on the selected flight-path angle; returns the pitch command (degrees).
    double Update(bool firstStep);
    // The mode step on a given flight-path angle (degrees).
    double Update(bool firstStep, double targetFpa);
    // The output law on a flight-path angle target; 0 while the flight-path angle is invalid.
    double Command(double targetFpa);

    double GetCommand() const { return command; }
    bool IsProtectionActive() const { return protectionActive; }

private:
    double ComputeTarget(double targetFpa);

    double command = 0.0;
    bool protectionActive = false;
};
