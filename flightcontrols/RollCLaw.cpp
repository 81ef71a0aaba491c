/*
 * Turns a wheel or bank command into an aileron command, carrying bank targets, an integral, bank
 * limits and two filters from step to step. The normal step scales the wheel by a lagged
 * protection factor, then either follows it as a roll-rate demand or, once the command is neutral,
 * holds the last captured bank. The direct step closes a loop on bank angle with washed roll-rate
 * damping. Both steps reverse the sign, apply the Mach fade, limit the result and fill the same
 * published array.
 */
#include "flightcontrols/RollCLaw.h"

#include "core/Limiters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWashoutTimeConstant = 0.1; // s
constexpr double kBankLagTimeConstant = 0.3; // s
constexpr double kInitialTimeStep = 0.1;     // s
constexpr double kWheelDeadBand = 0.01;
constexpr double kProtectedBankLimit = 67.0; // deg, with the wheel out of neutral
constexpr double kHeldBankLimit = 30.0;      // deg, with the wheel neutral
constexpr double kOutputLimit = 67.0;        // deg
constexpr double kDirectBankLimit = 88.0;    // deg
constexpr double kBankLead = 3.0;            // s of roll rate ahead

} // namespace

RollCLaw::RollCLaw() : rollRateWashout(EngineeringFilter::Washout, kWashoutTimeConstant, kWashoutTimeConstant)
{
    bankProtectionLag.TimeConstant1 = kBankLagTimeConstant;
    bankProtectionLag.TimeStep = kInitialTimeStep;
    rollRateWashout.SetTimeStep(kInitialTimeStep);
}

double RollCLaw::MachGain() const
{
    // The fade starts at Mach 0.6 and ends at a gain of 0.1 from Mach 0.9; Mach 0.8 gives 1 - 0.6
    // = 0.4.
    return 1.0 - Clamp(0.0, 3.0 * (mach - 0.6), 0.9);
}

double RollCLaw::BankFactor(double wheel)
{
    // The roll-rate lead brings the limit nearer while the bank rolls towards it; rolling back, it
    // never gives the wheel authority again while the bank is still beyond the limit.
    const double lead = kBankLead * rates.p;
    // Only a wheel that deepens the bank is cut, over the last degree before the limit. With a
    // limit of 67, a bank of 60 and a roll rate of 2.2, the lead is 6.6 and the factor 67 - 66.6 =
    // 0.4. A wheel towards level keeps the target factor at 1.
    double f = 1.0;
    if (rates.roll <= 0.0 && wheel < 0.0)
        f = (std::min(lead, 0.0) + rates.roll) - lowerBankLimit;
    else if (rates.roll > 0.0 && wheel > 0.0)
        f = upperBankLimit - (std::max(lead, 0.0) + rates.roll);
    return FirstOrderLag(Clamp(0.0, f, 1.0), bankProtectionLag);
}

double RollCLaw::NormalStep(double wheel, double dt, const ControlLawRates& in)
{
    rates = in;
    // The normal step does not use the washed rate, but running the filter here keeps its state
    // current for a change to the direct step.
    washedRollRate = rollRateWashout.Filter(rates.p, dt);
    // Must be set before BankFactor runs, because the lag there reads its step time from this
    // structure.
    bankProtectionLag.TimeStep = dt;

    double cmd = wheel;
    if (normal)
        cmd = wheel * BankFactor(wheel);
    const double rateTerm = rateGain * rates.p;
    sync = cmd;

    // The new limits reach the bank factor in the next step.
    const double limit = std::fabs(wheel) > kWheelDeadBand ? kProtectedBankLimit : kHeldBankLimit;
    upperBankLimit = limit;
    lowerBankLimit = -limit;

    double e = 0.0;
    double error = 0.0;
    // The test is on the protected command, not the wheel: when the factor cuts a deflected wheel
    // to almost 0, the law changes to bank hold, with the wider limits still in force.
    if (std::fabs(cmd) > kWheelDeadBand) {
        // The targets follow the bank while the command is active, so the hold starts from the
        // current bank. After a release at 45 deg, the neutral limit pulls the targets back to 30.
        integralTarget = proportionalTarget = Clamp(lowerBankLimit, rates.roll, upperBankLimit);
        integral = 0.0;
        e = cmd - rateTerm;
    } else {
        integralTarget = Clamp(lowerBankLimit, integralTarget, upperBankLimit);
        proportionalTarget = Clamp(lowerBankLimit, proportionalTarget, upperBankLimit);
        // The integral is slow: 10 deg of error over 1 s adds only 0.001.
        integral += (integralTarget - rates.roll) * bankGain * integralGain * dt;
        integral = Clamp(-20.0, integral, 20.0);
        const double proportional = Clamp(-30.0, (proportionalTarget - rates.roll) * bankGain, 30.0);
        // The roll rate is subtracted twice, once through its gain and once in full, so the hold
        // is damped by 1.2 times the rate.
        e = proportional + integral - rateTerm - rates.p;
        error = rates.p;
    }
    const double output = -e * MachGain();

    published[CommandValue] = cmd;
    published[ErrorValue] = error;
    published[ProportionalTargetValue] = proportionalTarget;
    published[IntegralValue] = integral;
    published[RateTermValue] = rateTerm;
    // Published before the output limit, so it can exceed the returned command.
    published[OutputValue] = output;

    return Clamp(-kOutputLimit, output, kOutputLimit);
}

double RollCLaw::DirectStep(double input, double dt, const ControlLawRates& in)
{
    rates = in;
    washedRollRate = rollRateWashout.Filter(rates.p, dt);
    const double bankCommand = Clamp(-kDirectBankLimit, input, kDirectBankLimit);
    // A command of 20 with a bank of 15 and a washed rate of 2 leaves an error of 3, which gives
    // -3 at full gain.
    const double e = bankCommand - (washedRollRate * directRateGain + rates.roll);
    const double output = -e * MachGain();

    published[CommandValue] = bankCommand;
    published[ErrorValue] = e;
    // In this step the slots carry other quantities than their names say: the unlimited input
    // here, then the bank and the washed rate.
    published[ProportionalTargetValue] = input;
    published[IntegralValue] = rates.roll;
    published[RateTermValue] = washedRollRate;
    published[OutputValue] = output;

    return Clamp(-kOutputLimit, output, kOutputLimit);
}

void RollCLaw::Recentre(double roll)
{
    // Both targets take the given bank and the integral is emptied, so a following hold starts
    // without an old error.
    integralTarget = proportionalTarget = roll;
    integral = 0.0;
    rollRateWashout.Reset(0.0);
}

void RollCLaw::Reset()
{
    rollRateWashout.Reset(0.0);
}
