#pragma once
// The roll law of one flight-control computer: a roll-rate command with bank hold and bank protection
// (normal step) or a bank command (direct step). Aileron commands are degrees.
#include "core/EngineeringFilter.h"
#include "flightcontrols/ControlLawRates.h"
#include "systems/Filters.h"

#include <array>

class RollCLaw
{
public:
    // The values of the last step that the channel block publishes, in this order.
    enum PublishedValue
    {
        CommandValue,
        ErrorValue,
        ProportionalTargetValue,
        IntegralValue,
        RateTermValue,
        OutputValue,
        kPublishedCount
    };

    RollCLaw();

    double NormalStep(double wheel, double dt, const ControlLawRates& rates);
    double DirectStep(double input, double dt, const ControlLawRates& rates);
    // Bank protection on (NORMAL) or off.
    void SetNormal(bool on) { normal = on; }
    void Recentre(double roll);
    void Reset();
    // The step's roll command.
    double GetApSync() const { return sync; }

    const std::array<double, kPublishedCount>& GetPublishedValues() const { return published; }

private:
    double BankFactor(double wheel);
    double MachGain() const;

    ControlLawRates rates;

    double upperBankLimit = 30.0; // deg
    double lowerBankLimit = -30.0;
    bool normal = false;
    double sync = 0.0;
    FilterData bankProtectionLag{};
    double integralTarget = 0.0;
    double integral = 0.0;
    double proportionalTarget = 0.0;
    double integralGain = 0.0001;
    double bankGain = 1.0;
    double rateGain = 0.2;
    double directRateGain = 1.0;
    EngineeringFilter rollRateWashout;
    double washedRollRate = 0.0;
    // Mach number of the output fade; nothing sets it, so the fade stays at 1.
    double mach = 0.0;

    std::array<double, kPublishedCount> published{};
};
