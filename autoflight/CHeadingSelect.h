#pragma once
// HDG and heading hold: flies the FCU heading, or the heading present at engagement, with a
// proportional law on the heading error damped by the lagged yaw rate. The damping weakens with
// speed; its two gains live in the record cells that the initialisation fills.
#include "autoflight/CApBase.h"
#include "core/EngineeringFilter.h"
#include "core/Table.h"

class CHeadingSelect : public CApBase
{
public:
    static constexpr double kHeadingErrorGain = 1.9;
    static constexpr double kYawRateGain = 2.5;
    static constexpr double kSpareGain = 1.0;

    CHeadingSelect();
    ~CHeadingSelect() override = default;

    CHeadingSelect(const CHeadingSelect&) = delete;
    CHeadingSelect& operator=(const CHeadingSelect&) = delete;

    // Writes the law's gains into the record.
    void Initialise();
    bool CanEngage() const;
    // HDG: the roll command in degrees.
    double Update(bool firstStep);
    // Heading hold: the heading of the first step is held whatever the FCU heading does.
    double UpdateHold(bool firstStep);

    // The heading error in degrees, -180 .. +180 (+180 itself is kept).
    static double HeadingError(double target, double heading);

    double GetTargetHeading() const { return targetHeading; }
    bool IsHolding() const { return holdLatch; }

private:
    double targetHeading = 0.0; // deg
    bool holdLatch = false;
    EngineeringFilter yawRateFilter;
    Table speedGainTable;
};
