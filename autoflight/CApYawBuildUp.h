#pragma once
// The yaw command of one autopilot channel, ahead of its yaw law: the roll-out object's steering law
// on the runway (by the yaw mode), blended in over 0.25 s whenever the yaw mode changes, plus a sideslip
// term that fades out towards the ground. The channel owns one and hands its result to CApYaw; it also
// answers the roll dispatch's runway-align test.
#include "autoflight/CApBase.h"
#include "core/Units.h"

class CApYawBuildUp : public CApBase
{
public:
    static constexpr double kBlendRate = 4.0;           // per second: a new mode is in after 0.25 s
    static constexpr double kSideslipLimit = 20.0;      // degrees of yaw command
    static constexpr double kSideslipFadeHeight = 10.0; // m of radio altitude
    static constexpr double kRunwayAlignHeight = 30.0 * Units::kFoot; // m, 30 ft
    static constexpr double kRunwayAlignHeading = 20.0; // degrees off the ILS course

    CApYawBuildUp();
    ~CApYawBuildUp() override = default;

    // The total yaw command of this step. sideslipGain and sideslipRateGain weigh the sideslip and its
    // rate, rollOutGain the roll-out law on the runway (the channel's gains of its fit).
    double YawCommand(double dt, double sideslipGain, double sideslipRateGain, double rollOutGain);
    double SideslipYawCommand(double sideslipGain, double sideslipRateGain) const;
    // Below 30 ft on a valid localiser within 20 degrees of its course.
    bool IsRunwayAlignPossible() const;

    double GetBlendFactor() const { return blendFactor; }
    double GetBlendedCommand() const { return blendedCommand; }
    double GetHeldCommand() const { return heldCommand; }
    double GetSideslipCommand() const { return sideslipCommand; }
    double GetTotalYawCommand() const { return totalYawCommand; }
    int GetPreviousYawMode() const { return previousYawMode; }

    // Weight of the roll-out law in the unassigned yaw mode; one for the whole program.
    static void SetNotAssignedFactor(double factor) { notAssignedFactor = factor; }
    static double GetNotAssignedFactor() { return notAssignedFactor; }

private:
    double ModeCommand(int mode, double rollOutGain);

    static double notAssignedFactor;

    double blendFactor = 0.0;
    double blendedCommand = 0.0;
    double heldCommand = 0.0;
    double sideslipCommand = 0.0;
    double totalYawCommand = 0.0;
    int previousYawMode = 0;
};
