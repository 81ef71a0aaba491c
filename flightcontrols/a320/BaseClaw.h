#pragma once
// Common base of the A320 law library: the pitch and roll inputs of one step, the state the
// pitch laws share (attitude references, integrators, alpha protection) and the roll members
// of the roll laws. The laws return the negated command (elevator and aileron sign convention).
#include "systems/Filters.h"

#include <memory>

class EngineeringFilter;

// Number of doubles in the alpha-speed block that the pitch laws' alpha protection reads.
inline constexpr int kAlphaSpeedCount = 11;
// The block's protection speed; negative when not computed.
inline constexpr int kAlphaProtectionSpeedIndex = 4;

// One step of a pitch law's inputs, filled by the computer.
struct PitchLawInputs
{
    double stick = 0.0;
    double deadBand = 0.0;
    double dt = 0.0;
    double highSpeedTerm = 0.0; // lower command limit
    double vcas = 0.0;          // m/s
    double pitch = 0.0;
    double pitchRate = 0.0; // q
    double bank = 0.0;
    double yawRate = 0.0; // r
    double pitchUpperLimit = 0.0;
    double pitchLowerLimit = 0.0;
    const double* alphaSpeeds = nullptr; // kAlphaSpeedCount doubles; negative entries not computed
};

// One step of a roll law's inputs.
struct RollLawInputs
{
    double stick = 0.0;
    double deadBand = 0.0;
    double dt = 0.0;
    double vcas = 0.0; // m/s
    double bank = 0.0;
    double rollRate = 0.0; // p
    double yawRate = 0.0;
    double bankLimit = 0.0;
    bool reset = false;
};

// The 80 bytes that the normal pitch law copies out.
struct PitchLawOutputs
{
    double stickCommand = 0.0;   // the demand after attitude and rate gains
    double limitedCommand = 0.0; // after the protections, less the attitude-rate term
    double integratorTerm = 0.0;
    double attitudeHoldTerm = 0.0;
    double command = 0.0;
    double lastStick = 0.0;
    double lastPitch = 0.0;
    double attitudeReference = 0.0;
    double pitchRateWashout = 0.0;
    bool referenceCaptured = false;
};
static_assert(sizeof(PitchLawOutputs) == 80, "the normal law's output block is 80 bytes");

class BaseClaw
{
public:
    BaseClaw();
    virtual ~BaseClaw();

    BaseClaw(const BaseClaw&) = delete;
    BaseClaw& operator=(const BaseClaw&) = delete;

    virtual void Initialise();
    virtual double TrimOutput();

    void ResetPitchReference(double pitch);
    void SetProtectionBias(double bias) { protectionBias_ = bias; }
    void SetStickThresholds(double neutral, double second);
    bool IsLowerLimited() const { return lowerLimited_; }
    bool IsUpperLimited() const { return upperLimited_; }
    bool IsProtectionActive() const { return protectionActive_; }
    double GetIntegrator() const { return integrator_; }
    double GetAttitudeReference() const { return attitudeReference_; }
    double GetProtectionIntegrator() const { return protectionIntegrator_; }

    void ResetRollReference(double bank);
    void ResetRollFilter();
    double GetRollCommand() const { return lastRollCommand_; }
    double GetBankReference() const { return bankReference_; }
    double GetBankUpperLimit() const { return bankUpperLimit_; }

    static double DeadBand(double stick, double deadBand);
    // Clamp(0.1, 1.1 - 0.003 vcas, 0.8).
    double SpeedGain() const;

protected:
    double PitchAttitudeGain(bool fullLowerLimit, double x) const;
    double PitchAttitudeGainBetween(double upper, double lower, double x) const;
    double PitchRateGain() const;
    double PitchAttitudeRate() const;
    double LimitAbove(double x, double limit);
    double LimitBelow(double x, double limit);
    void UpdateAttitudeReference(bool follow);
    double PitchIntegrator(double x, double dt);
    double AttitudeHoldTerm(double x) const;
    double PitchRateWashout(double q);
    double DirectSpeedGain() const;
    double AlphaProtection(double dt, const double* block);
    void CopyPitchInputs(const PitchLawInputs& in);
    void SetFilterStep(double dt);
    void InitialiseRoll();
    double FilteredRollRate(const RollLawInputs& in);

    // Inputs copied each step.
    double q_ = 0.0;
    double r_ = 0.0;
    double p_ = 0.0;
    double vcas_ = 0.0;
    double pitch_ = 0.0;
    double bank_ = 0.0;

    FilterData pitchRateWashout_{};
    FilterData bankGainLag_{};

    double pitchUpperLimit_ = 30.0;
    double pitchLowerLimit_ = -15.0;
    bool upperLimited_ = false;
    double directStickGain_ = 0.2;
    double normalStickGain_ = 1.0;

    double attitudeReference_ = 0.0;
    double heldReference_ = 0.0;
    double integrator_ = 0.0;
    double attitudeTerm_ = 0.0;

    double integratorGain_ = 1.0;
    double lawGain_ = 2.0;
    double attitudeHoldGain_ = 4.0;
    double stickGain_ = 0.2;
    double attitudeRateGain_ = 0.25;
    double pitchRateLimit_ = 12.0;

    bool lowerLimited_ = false;
    bool flare_ = false;
    double flareReference_ = 0.0;

    double stickNeutral_ = 0.001;
    double secondStickThreshold_ = 0.001;

    // Roll members.
    std::unique_ptr<EngineeringFilter> rollRateFilter_;
    double filteredRollRate_ = 0.0;
    double lastRollCommand_ = 0.0;
    double bankReference_ = 0.0;
    double rollIntegrator_ = 0.0;
    double rollIntegratorGain_ = 0.0001;
    double bankGain_ = 1.0;
    double rateDamping_ = 0.2;
    double holdReference_ = 0.0;
    double bankUpperLimit_ = 33.0;
    double bankLowerLimit_ = -33.0;
    bool firstStep_ = true;

    // Alpha protection.
    double protectionIntegrator_ = 0.0;
    double alphaSpeeds_[kAlphaSpeedCount]{};
    double protectionBias_ = 0.0;
    double speedMarginGain_ = -1.0;
    double biasGain_ = -8.0;
    double protectionGain_ = 0.75;
    bool protectionActive_ = false;
    bool referenceCaptured_ = false;

    PitchLawOutputs outputs_{};
};
