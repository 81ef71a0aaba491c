/*
 * Turns the lever angle into a limited lever command and a predicted N1, using one lever-to-N1
 * relation read in both directions. The setters must run before Step, which does the limiting and
 * fills both output words; GetN1Command then hands the engine the result, or runs the last command
 * down after a failure.
 */
#include "engines/FADEC.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/Table.h"
#include "engines/FadecLeverTable.h"

#include <algorithm>

namespace {
constexpr double kMinimumN1Limit = 70.0;
constexpr double kMaximumN1Limit = 110.0;
constexpr double kRunDownPerCall = 0.01;
} // namespace

void FADEC::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "FADEC Class ",
                          {"%Z% FADEC KW2061 FADEC.h $Revision: 1.3 $",
                           "%Z% FADEC KW2061 FADEC.cpp $Revision: 1.6 $",
                           "%Z% FADEC KW2061 FADEC_Out.h $Revision: 1.2 $",
                           "%Z% FADEC KW2061 N1Limit.cpp $Revision: 1.1 $"});
}

FADEC::FADEC()
{
    RegisterVersion();
    N1ToLever = new Table(&kFadecN1Percent, &kFadecLeverPercent);
    LeverToN1 = new Table(&kFadecLeverPercent, &kFadecN1Percent);
}

FADEC::~FADEC()
{
    delete N1ToLever;
    delete LeverToN1;
}

double FADEC::LeverPercent(double angle) const
{
    // Angle 0 gives 1 % and angle 100 gives 0.99 * 100 + 1 = 100 %.
    return Clamp(1.0, angle * LeverGain + 1.0, 100.0);
}

double FADEC::LeverForN1(double n1) const
{
    return N1ToLever->Lookup(n1);
}

double FADEC::N1ForLever(double lever) const
{
    return LeverToN1->Lookup(lever);
}

void FADEC::Step(double limit, bool powered, double fuelSupply)
{
    // Without power the counters still advance while the values and LimitedLever keep their last
    // state, so a reader must check the status.
    if (!powered) {
        CommandOutput.status = FadecOutputWord::kNotValid;
        PredictionOutput.status = FadecOutputWord::kNotValid;
        CommandOutput.counter += 1;
        PredictionOutput.counter += 1;
        Powered = false;
        return;
    }
    Powered = true;
    N1Limit = Clamp(kMinimumN1Limit, limit, kMaximumN1Limit);
    const double limitLever = LeverForN1(N1Limit);
    // A limit of 92 % corresponds to lever 80, so an angle of 90, which is 90.1 %, is held to 80.
    LimitedLever = std::min(LeverPercent(LeverAngle), limitLever);
    PredictedN1 = N1ForLever(std::min(LeverPercent(LeverInput), limitLever));

    CommandOutput.value = LimitedLever;
    PredictionOutput.value = PredictedN1;
    CommandOutput.status = FadecOutputWord::kValid;
    PredictionOutput.status = FadecOutputWord::kValid;
    CommandOutput.counter += 1;
    PredictionOutput.counter += 1;

    // The fuel cut comes after the output word is filled: a supply of 0.3 caps the engine's lever
    // at 30 while the word may still show 80.
    LimitedLever = Clamp(0.0, LimitedLever, fuelSupply * LeverPercent(100.0));
}

double FADEC::GetN1Command(bool engineFailed)
{
    if (engineFailed) {
        N1CommandOut -= kRunDownPerCall;
        if (N1CommandOut < 0.0)
            N1CommandOut = 0.0;
    } else {
        N1CommandOut = LimitedLever;
    }
    return N1CommandOut;
}
