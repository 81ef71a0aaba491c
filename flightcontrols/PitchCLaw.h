#pragma once
// The pitch law of one flight-control computer. The normal step is a C* style law with pitch-attitude
// protection, alpha-floor and overspeed limiting, attitude hold and a speed-scheduled gain; the direct
// step takes the stick or the autopilot's command with pitch-rate damping. The law also carries the
// automatic pitch trim and the nose-down bias close to the ground. Elevator commands are degrees,
// negative nose up.
#include "flightcontrols/ControlLawRates.h"
#include "systems/Filters.h"

#include <array>

class PitchCLaw
{
public:
    // The values of the last step that the channel block publishes, in this order.
    enum PublishedValue
    {
        ColumnValue,
        DemandValue,
        AlphaFloorValue,
        OverspeedValue,
        LimitedDemandValue,
        EulerPitchRateValue,
        AttitudeTargetValue,
        RateWeightedDemandValue,
        CStarErrorValue,
        SumValue,
        FeedBackSumValue,
        ScheduledCommandValue,
        WashedPitchRateValue,
        CosRollValue,
        kPublishedCount
    };

    PitchCLaw();

    double NormalStep(double column, double dt, double alphaFloorTerm, double overspeedTerm,
                      const ControlLawRates& rates);
    double DirectStep(double input, double dt, const ControlLawRates& rates, bool apEngaged);

    void SetApLimits(double upper, double lower);
    // The autopilot's pitch limit is cutting its command ("LIMITING").
    bool IsLimiting() const { return limitFactorBelowOne; }
    // Pitch-attitude protection on (NORMAL) or off.
    void SetNormal(bool on) { normal = on; }
    void Recentre(double pitch);
    // The normal law's command as an autopilot pitch command.
    double GetApSync() const;

    void StepLowHeightBias(bool belowTenFeet, double dt);
    double GetLowHeightBias() const { return lowHeightBias; }

    // The trim rate command for the stabiliser: 0, -0.1 or +0.1.
    double AutoTrimStep(bool clean, double elevator, double dt, double roll);

    void Initialise();
    void Reset();

    const std::array<double, kPublishedCount>& GetPublishedValues() const { return published; }

private:
    enum AutoTrimState
    {
        Idle,
        TrimDown,
        TrimUp
    };

    void CopyRates(const ControlLawRates& in, double dt);
    double SpeedGain() const;
    double EulerPitchRate() const;
    double PitchRateWashout(double q);
    double AttitudeFactor(double x) const;
    double ApLimitFactor(double upper, double lower, double x) const;
    double ApGain() const;
    void FollowAttitude();
    void HoldAttitude();

    ControlLawRates rates;

    double upperPitchLimit = 30.0; // deg
    double lowerPitchLimit = -15.0;
    bool normal = false;
    bool limited = false;
    double attitudeTarget = 0.0;
    double storedTarget = 0.0;
    double holdIntegral = 0.0;
    double holdProportional = 0.0;
    double holdIntegralRate = 1.0;
    FilterData pitchRateWashout{};
    double cStarGain = 2.0;
    double holdGain = 4.0;
    double stickGain = 0.2;
    double pitchRateWeight = 0.25;
    double apCommandGain = 0.22;
    double directStickGain = 1.0;
    double apUpperLimit = 30.0;
    double apLowerLimit = -15.0;
    bool limitFactorBelowOne = false;
    double unlimitedCommand = 0.0;
    double lowHeightTimer = 0.0; // s
    double lowHeightBias = 0.0;

    AutoTrimState trimState = Idle;
    double trimStartThreshold = 1.4; // deg of elevator
    double trimStopThreshold = 1.1;
    double trimRate = 0.0;
    double trimAccumulator = 0.0;
    bool trimStopped = true;
    double trimCommand = 0.0;
    double trimTimer = 0.0; // s
    double trimUpperThreshold = 10.0;
    double trimLowerThreshold = -10.0;
    double trimDownCommand = -0.1;
    double trimUpCommand = 0.1;

    std::array<double, kPublishedCount> published{};
};
