/*
 * Fades the stick by a bank-protection gain into a roll command and, once that command falls
 * inside the dead band, holds a captured bank instead. Compute calls FilteredRollRate first for
 * its side effect: it copies bank_ and p_, which the gain and damping read. The bank limits
 * Compute chooses act on the references at once, but on the protection gain only in the next step.
 */
#include "flightcontrols/a320/A320_AileronNormal.h"

#include "core/Limiters.h"

#include <cmath>

namespace {
constexpr double kHoldBankLimit = 33.0;
}

void A320_AileronNormal::Initialise()
{
    InitialiseRoll();
}

double A320_AileronNormal::BankProtectionGain(double x)
{
    // Three times the roll rate leads the bank, so the gain fades before the limit is reached:
    // limit 33, bank 20 and rate 4.2 give 33 - 32.6 = 0.4.
    const double d = 3.0 * p_;
    double e = 1.0;
    if (bank_ > 0.0 && x > 0.0) {
        e = bankUpperLimit_ - (d + bank_);
    } else if (bank_ <= 0.0 && x < 0.0) {
        e = (d + bank_) - bankLowerLimit_;
    }
    return FirstOrderLag(Clamp(0.0, e, 1.0), bankGainLag_);
}

double A320_AileronNormal::Compute(double lateralDemand, RollLawInputs& in)
{
    FilteredRollRate(in);
    bankGainLag_.TimeStep = in.dt;
    const double s = DeadBand(in.stick, in.deadBand);

    const double command = s * BankProtectionGain(s);
    lastRollCommand_ = command;
    const double damping = p_ * rateDamping_;

    if (std::fabs(lateralDemand) > in.deadBand) {
        bankUpperLimit_ = in.bankLimit;
        bankLowerLimit_ = -in.bankLimit;
    } else {
        bankUpperLimit_ = kHoldBankLimit;
        bankLowerLimit_ = -kHoldBankLimit;
    }

    double out;
    if (std::fabs(command) > in.deadBand) {
        // The reference tracks the bank while the stick commands, so release holds the last bank,
        // or the limit if beyond it.
        bankReference_ = Clamp(bankLowerLimit_, bank_, bankUpperLimit_);
        holdReference_ = bankReference_;
        rollIntegrator_ = 0.0;
        out = command - damping;
    } else {
        // The first release after initialisation levels the wings.
        if (firstStep_) {
            bankReference_ = 0.0;
            holdReference_ = 0.0;
            firstStep_ = false;
        }
        bankReference_ = Clamp(bankLowerLimit_, bankReference_, bankUpperLimit_);
        holdReference_ = Clamp(bankLowerLimit_, holdReference_, bankUpperLimit_);
        if (in.reset) {
            bankReference_ = 0.0;
            holdReference_ = 0.0;
        }
        rollIntegrator_ += (bankReference_ - bank_) * bankGain_ * rollIntegratorGain_ * in.dt;
        rollIntegrator_ = Clamp(-20.0, rollIntegrator_, 20.0);
        const double hold = Clamp(-kHoldBankLimit, (holdReference_ - bank_) * bankGain_, kHoldBankLimit);
        out = hold + rollIntegrator_ - damping - p_;
    }
    return -SpeedGain() * out;
}
