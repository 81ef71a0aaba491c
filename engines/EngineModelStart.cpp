/*
 * Carries an engine model through starting and running down, working on the model's shared In,
 * Out, State and Sequence. StepStartModes picks the manual, alternate or automatic start from the
 * inputs, and a finished start moves State to Running. RunDown lets the spools and EGT decay,
 * clears the start bookkeeping and returns to Starting once the inputs ask for it, so a start that
 * follows it carries over no failed attempts.
 */
#include "engines/EngineModel.h"

#include "core/Limiters.h"

namespace {

// An automatic start that has not lit after this long is retried once, then aborted.
constexpr double kLightOffTimeout = 70.0; // s

} // namespace

void EngineModel::ResetStart()
{
    Sequence = SequenceNot;
    FuelCommand = 0;
    StartTimer = 0.0;
    FailedAttempts = 0;
    LightOff = 0;
    AbortLatch = 0;
}

void EngineModel::StepStartModes(double startSpool, double fuelCommandAbove, bool filterEpr, bool runOnN1)
{
    bool done;
    if (In.ManualStart != 0) {
        Mode = ManualMode;
        done = StepManualStart();
    } else if (In.StartInputA != 0) {
        Mode = AlternateMode;
        done = StepAlternateStart();
    } else {
        Mode = AutomaticMode;
        done = StepAutomaticStart(startSpool, fuelCommandAbove);
    }
    FilterEgt();
    if (filterEpr) {
        FilterEpr();
    }
    FilterFuelFlow();
    // With runOnN1 set, an N1 above 19 % with fuel available and the master on counts as running,
    // even if the start sequence has not reported that it is done.
    if (done || (runOnN1 && Out.N1 > 19.0 && In.FuelAvailable != 0 && In.MasterOn != 0)) {
        State = Running;
    }
    if (Sequence == SequenceStable) {
        AddFluctuationScaled(0.2);
    }
}

bool EngineModel::StepManualStart()
{
    if (In.MasterOn != 0) {
        FuelCommand = 1;
    }
    FailedAttempts = 0;
    AbortLatch = 0;
    if (In.IgnStartSelected == 0 && Sequence != SequenceNot) {
        State = Stopping;
        Sequence = SequenceNot;
    }
    return StepStart();
}

bool EngineModel::StepAutomaticStart(double startSpool, double fuelCommandAbove)
{
    if (startSpool > fuelCommandAbove) {
        FuelCommand = 1;
    }
    if (In.MasterOn == 0 && Sequence != SequenceNot) {
        State = Stopping;
        Sequence = SequenceNot;
    }
    if (Sequence != SequenceNot) {
        StartTimer += Dt;
    }
    // The first timeout takes FailedAttempts from 0 to 1 and gives SequenceRetry; a second takes
    // it to 2 and gives SequenceAborted. Zeroing the timer gives the retry its own full 70 s.
    if (StartTimer > kLightOffTimeout && LightOff == 0) {
        ++FailedAttempts;
        Sequence = FailedAttempts < 2 ? SequenceRetry : SequenceAborted;
        StartTimer = 0.0;
    }
    // The count of a second failure stays until IgnStartSelected is back at 0, which gives the
    // next start two attempts again.
    if (FailedAttempts > 1 && In.IgnStartSelected == 0) {
        FailedAttempts = 0;
        AbortLatch = 0;
    }
    return StepStart();
}

void EngineModel::RunDown(bool withEpr)
{
    const double oat = In.AmbientTemperature;
    const double v = In.TrueAirspeed;
    const double r3 = Clamp(0.2, Out.N3 / 80.0, 10.0);
    const double r2 = Clamp(0.2, Out.N2 / 100.0, 10.0);
    const double r1 = Clamp(0.3, Out.N1 / 200.0, 10.0);

    // This fast decay adds to the slow one below: at 58 % N1 it takes 5 %/s, and r1, raised to its
    // floor of 0.3, takes another 0.3 %/s.
    if (Out.N1 > 18.0) {
        Out.N1 -= Clamp(0.5, Out.N1 - 18.0, 5.0) * Dt;
    }
    if (withEpr && Out.Epr > 1.2) {
        Out.Epr -= Clamp(0.5, (Out.Epr - 1.2) * 10.0, 5.0) * Dt;
    }
    if (Out.N2 > 35.0) {
        Out.N2 -= 2.0 * Dt;
    }
    if (Out.N3 > 40.0) {
        Out.N3 -= 2.0 * Dt;
    }
    const double rEgt = Clamp(0.1, (Out.Egt - oat) / 200.0 * Out.N1, 2.0);

    Out.LeverAngle = In.LeverCommand;
    Out.FuelFlow = 0.0;
    Out.N3 -= r3 * Dt;
    Out.N2 -= r2 * Dt;
    Out.N1 -= r1 * Dt;
    if (withEpr) {
        Out.Epr -= r1 * Dt;
    }
    Out.Egt -= rEgt * Dt;

    // The airstream keeps the spools windmilling.
    Out.N3 = Clamp(v / 5.0, Out.N3, 200.0);
    Out.N2 = Clamp(v / 7.0, Out.N2, 200.0);
    Out.N1 = Clamp(v / 8.0, Out.N1, 200.0);
    if (withEpr) {
        Out.Epr = Clamp(1.0, Out.Epr, 200.0);
    }
    Out.Egt = Clamp(oat, Out.Egt, 1000.0);

    Out.Thrust = 100.0 * Out.N1;
    SetN1Demand(Out.N1);
    SetN2Demand(Out.N2);
    ResetStart();
    FilterFuelFlow();

    if ((In.IgnStartSelected != 0 && In.StartRequest != 0 && Out.Egt < 190.0) ||
        (In.MasterOn != 0 && In.FuelAvailable != 0) || (In.StartInputA != 0 && Out.N1 < 10.0)) {
        State = Starting;
    }
}

void EngineModel::EndStartStep()
{
    // During this phase EPR simply follows N1: 20 % gives 1.002.
    Out.Epr = Out.N1 / 10000.0 + 1.0;
    SetN1Demand(Out.N1);
    SetN2Demand(Out.N2);
    FilterFuelFlow();
    Out.Thrust = 100.0 * Out.N1;
}
