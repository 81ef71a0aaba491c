/*
 * Advances a two-spool engine by one time step through its stopping, starting and running states.
 * Step refreshes the idle speeds for the ambient temperature, runs the handler of the current
 * state, then updates vibration, oil, rates and status flags. During a start a mode method decides
 * on fuel, retries and stops, and StepStart then moves the spools and the sequence. RunDown clears
 * the start memory, so a later start begins afresh. Initialise has to succeed before the first
 * Step, because its filter resets build lookup tables.
 */
#include "engines/TwoSpoolEngine.h"

#include "core/Limiters.h"
#include "core/Table.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStartTimeout = 70.0; // s without light-off before a retry or an abort
constexpr double kLightOffN1 = 59.1;
constexpr double kLightOffN2 = 53.5;

} // namespace

// The engine keeps a reference to the data, so the caller's object must outlive the engine.
TwoSpoolEngine::TwoSpoolEngine(const TwoSpoolEngineData& data) : Data(data) {}

// Defined here, where Table is a complete type: the header merely declares Table, and unique_ptr
// needs the full type to delete it.
TwoSpoolEngine::~TwoSpoolEngine() = default;

bool TwoSpoolEngine::Initialise(std::int32_t engineIndex, double wearFactor, GenericSimSharedMemory* record)
{
    // A second call returns false and changes nothing. When the base fails, Initialised stays
    // zero, so the call can be repeated.
    if (Initialised != 0 || !EngineModel::Initialise(engineIndex, wearFactor, record)) {
        return false;
    }
    Out = EngineOutputBlock{};
    ResetFuelFlowFilter();
    ResetN1Filter();
    ResetN2Filter();
    ResetEgtFilter();
    if (Data.hasEpr) {
        ResetEprFilter();
    }
    State = Starting;
    Sequence = SequenceNot;
    ResetStart();
    LightOffN1 = kLightOffN1;
    LightOffN2 = kLightOffN2;
    ThrustScale = Data.thrustScale;
    Initialised = 1;
    return true;
}

void TwoSpoolEngine::Step(double dt)
{
    if (UpdateCounter < 1) {
        SetName(Data.name);
    }
    ++UpdateCounter;
    Dt = dt;

    const double oat = In.AmbientTemperature;
    // At 15 deg C idle is 54.25 % N2 and 21.55 % N1.
    IdleN2 = 53.5 + 0.05 * oat;
    IdleN1 = 21.4 + 0.01 * oat;
    MaxFuelFlow = Data.fuelFlowNormaliser + oat;

    if (State != PreviousState) {
        SetN1Demand(Out.N1);
        SetN2Demand(Out.N2);
    }
    switch (State) {
    case Stopping:
        RunDown();
        break;
    case Starting:
        StepStarting();
        break;
    case Running:
        if (Out.N1 < 0.0 || In.FuelAvailable == 0 || In.MasterOn == 0) {
            // The running step below still executes this once; the run-down begins at the next
            // Step.
            State = Stopping;
        }
        StepRunningEngine();
        break;
    default:
        break;
    }
    PreviousState = State;
    Out.RunningState = State;

    StepVibration();
    StepOil();
    UpdateRates(Out.N1, Out.Epr, dt);
    SetStatusFlags();
}

double TwoSpoolEngine::StepN2Dynamics(double ratio)
{
    return StepDynamics(N2Dynamics, N2DynamicsOut, GetN2Target(ratio, 0.0));
}

void TwoSpoolEngine::KeepPrediction(double lever, double fuelFlow, double n1, double epr)
{
    Prediction.PredictedLever = lever;
    Prediction.PredictedFuelFlow = fuelFlow;
    Prediction.Unused2[0] = 0.0;
    Prediction.Unused2[1] = 0.0;
    Prediction.PredictedN1 = n1;
    Prediction.PredictedEpr = epr;
}

void TwoSpoolEngine::RunDown()
{
    const double oat = In.AmbientTemperature;
    const double v = In.TrueAirspeed;
    // The base rates shrink with speed but have a floor, so a spool gets to its end speed instead
    // of creeping towards it: N3 loses 1 %/s at 80 % and a steady 0.2 %/s below 16 %.
    const double r3 = Clamp(0.2, Out.N3 / 80.0, 10.0);
    const double r2 = Clamp(0.2, Out.N2 / 100.0, 10.0);
    const double r1 = Clamp(0.3, Out.N1 / 200.0, 10.0);

    if (Out.N1 > 18.0) {
        // N1 at 60 % loses 5 %/s here and about 0.3 %/s by the base rate, 5.3 in all.
        Out.N1 -= Clamp(0.5, Out.N1 - 18.0, 5.0) * Dt;
    }
    if (Data.hasEpr && Out.Epr > 1.2) {
        Out.Epr -= Clamp(0.5, (Out.Epr - 1.2) * 10.0, 5.0) * Dt;
    }
    if (Out.N2 > 35.0) {
        Out.N2 -= 2.0 * Dt;
    }
    if (Out.N3 > 40.0) {
        Out.N3 -= 2.0 * Dt;
    }
    // Cooling slows near ambient and at low N1: 40 degrees above ambient with 5 % N1 gives 1
    // degree per second.
    const double rEgt = Clamp(0.1, (Out.Egt - oat) / 200.0 * Out.N1, 2.0);

    Out.LeverAngle = In.LeverCommand;
    Out.FuelFlow = 0.0;
    Out.N3 -= r3 * Dt;
    Out.N2 -= r2 * Dt;
    Out.N1 -= r1 * Dt;
    if (Data.hasEpr) {
        Out.Epr -= r1 * Dt;
    }
    Out.Egt -= rEgt * Dt;

    // The windmilling floors.
    Out.N3 = Clamp(v / 5.0, Out.N3, 200.0);
    // At a true airspeed of 280 the floors are N3 56, N2 40 and N1 35, so the spools keep turning
    // in flight.
    Out.N2 = Clamp(v / 7.0, Out.N2, 200.0);
    Out.N1 = Clamp(v / 8.0, Out.N1, 200.0);
    if (Data.hasEpr) {
        Out.Epr = Clamp(1.0, Out.Epr, 200.0);
    }
    Out.Egt = Clamp(oat, Out.Egt, 1000.0);

    Out.Thrust = 100.0 * Out.N1;
    SetN1Demand(Out.N1);
    SetN2Demand(Out.N2);
    // Runs on every stopping step, so failed attempts, a past light-off and the abort latch do not
    // carry over into the next start.
    ResetStart();
    FilterFuelFlow();

    if ((In.IgnStartSelected != 0 && In.StartRequest != 0 && Out.Egt < 190.0) ||
        (In.MasterOn != 0 && In.FuelAvailable != 0) || (In.StartInputA != 0 && Out.N1 < 10.0)) {
        State = Starting;
    }
}

void TwoSpoolEngine::StepStarting()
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
        done = StepAutomaticStart();
    }
    FilterEgt();
    if (Data.hasEpr) {
        FilterEpr();
    }
    FilterFuelFlow();
    // N1 above 19 % with fuel and master on ends the start even if N2 has not yet settled at idle.
    if (done || (Out.N1 > 19.0 && In.FuelAvailable != 0 && In.MasterOn != 0)) {
        State = Running;
    }
    if (Sequence == SequenceStable) {
        AddFluctuationScaled(0.2);
    }
}

bool TwoSpoolEngine::StepManualStart()
{
    if (In.MasterOn != 0) {
        FuelCommand = 1;
    }
    // The manual start has no timeout of its own, and it wipes the failure count and latch that
    // automatic attempts may have left.
    FailedAttempts = 0;
    AbortLatch = 0;
    if (In.IgnStartSelected == 0 && Sequence != SequenceNot) {
        State = Stopping;
        Sequence = SequenceNot;
    }
    return StepStart();
}

bool TwoSpoolEngine::StepAutomaticStart()
{
    // The command stays set if N2 drops back below the threshold; ResetStart clears it.
    if (Out.N2 > Data.fuelCommandN2) {
        FuelCommand = 1;
    }
    if (In.MasterOn == 0 && Sequence != SequenceNot) {
        State = Stopping;
        Sequence = SequenceNot;
    }
    if (Sequence != SequenceNot) {
        StartTimer += Dt;
    }
    if (StartTimer > kStartTimeout && LightOff == 0) {
        ++FailedAttempts;
        // The first timeout makes FailedAttempts 1 and retries, the second makes it 2 and aborts.
        // LightOff stays set until ResetStart, so this timeout no longer applies once the engine
        // has lit.
        Sequence = FailedAttempts < 2 ? SequenceRetry : SequenceAborted;
        StartTimer = 0.0;
    }
    if (FailedAttempts > 1 && In.IgnStartSelected == 0) {
        FailedAttempts = 0;
        AbortLatch = 0;
    }
    return StepStart();
}

void TwoSpoolEngine::ResetStart()
{
    Sequence = SequenceNot;
    FuelCommand = 0;
    StartTimer = 0.0;
    FailedAttempts = 0;
    LightOff = 0;
    AbortLatch = 0;
}

void TwoSpoolEngine::UpdateStartFuelFlow(bool fuelOn)
{
    // The cap follows the ambient temperature: 515 kg/h at 15 deg C.
    StartFuelFlow = fuelOn ? Clamp(0.0, GetStartFuelFlow(Out.N2), In.AmbientTemperature + 500.0) : 0.0;
    Out.FuelFlow = StartFuelFlow;
}

bool TwoSpoolEngine::StepStart()
{
    const bool fuelOn = In.FuelAvailable != 0 && FuelCommand != 0;
    const double oat = In.AmbientTemperature;
    double& n1 = Out.N1;
    double& n2 = Out.N2;
    bool done = false;

    switch (Sequence) {
    case SequenceNot:
        StartFuelFlow = 0.0;
        if ((In.StartRequest != 0 || In.StartInputA != 0) && AbortLatch == 0) {
            Sequence = SequenceInitial;
        }
        if (n2 > Data.stableN2) {
            Sequence = SequenceStable;
        } else if (n2 > 40.0) {
            Sequence = SequenceInitial;
        }
        // In this class EgtRise holds a whole temperature, not a rise: Out.Egt is filtered from it
        // below without adding ambient.
        EgtRise = oat;
        break;
    case SequenceInitial: {
        // The starter alone.
        const double drive = n2 > 35.0 ? Clamp(0.0, 1.0 - n2 / 39.0, 1.0) : 1.0;
        // Past 35 % N2 the drive drops from full to 1 - 36 / 39 = 0.08 at 36 % and to zero at 39
        // %. An N1 drive given by the type does not fade this way.
        const double n1Drive = Data.initialN1Drive > 0.0 ? Data.initialN1Drive : drive;
        n2 = StartAccelerationN2(drive, n2, Dt);
        n1 = StartAccelerationN1(n1Drive, n1, Dt);
        if (fuelOn) {
            Sequence = SequenceFuelOn;
        }
        EgtRise = n2 + 1.5;
        Out.FuelFlow = 0.0;
        break;
    }
    case SequenceFuelOn: {
        UpdateStartFuelFlow(fuelOn);
        const bool lit =
            fuelOn && In.LightOffInhibit == 0 && In.FuelAvailable != 0 && In.IgnStartSelected != 0;
        double g2;
        double g1;
        double drive;
        if (lit) {
            LightOff = 1;
            g2 = 4.0;
            g1 = 2.0;
            drive = 1.0;
        } else {
            g2 = n2 < 30.0 ? 0.7 : 0.5;
            g1 = n1 < 10.0 ? 0.7 : 0.5;
            // Fades like the starter drive, but later: 1 - 44 / 47 = 0.06 at 44 % N2 and zero from
            // 47 %.
            drive = n2 > 42.0 ? Clamp(0.0, 1.0 - n2 / 47.0, 1.0) : 1.0;
        }
        n2 = StartAccelerationN2(g2 * drive, n2, Dt);
        n1 = StartAccelerationN1(g1 * drive, n1, Dt);
        // Reset on every step, so that SequenceStable filters onwards from the present speeds
        // without a jump.
        SettleN1.Reset(n1);
        SettleN2.Reset(n2);
        if (n2 > 56.0) {
            Sequence = SequenceStable;
        }
        // The targets of SequenceStable if the fuel goes off: leaving here at 57 % N2 gives 52.84.
        LightOffN1 = n1 - 1.56;
        LightOffN2 = n2 - 4.16;
        EgtRise = fuelOn ? Out.FuelFlow / 2.0 + n2 : n2 + 5.0;
        break;
    }
    case SequenceStable:
        UpdateStartFuelFlow(fuelOn);
        n2 = SettleN2.Filter(fuelOn ? IdleN2 : LightOffN2, Dt);
        n1 = SettleN1.Filter(fuelOn ? IdleN1 : LightOffN1, Dt);
        done = std::fabs(n1 - IdleN1) < 3.0 && std::fabs(n2 - IdleN2) < 3.0;
        EgtRise = fuelOn ? Out.FuelFlow / 2.0 + n2 : n2 + 5.0;
        break;
    case SequenceRetry:
    case SequenceAborted: {
        n2 = std::max(0.0, n2 - 1.0 * Dt);
        n1 = std::max(0.0, n1 - 1.0 * Dt);
        Out.FuelFlow = 0.0;
        EgtRise = oat;
        if (Sequence == SequenceAborted) {
            AbortLatch = 1;
        }
        // A retry may start again once N2 is below 5 %; an abort runs on until N2 is below 1 %.
        const double restartBelow = Sequence == SequenceRetry ? 5.0 : 1.0;
        if (n2 < restartBelow) {
            Sequence = SequenceNot;
        }
        break;
    }
    default:
        Sequence = SequenceNot;
        break;
    }

    Out.Epr = n1 / 10000.0 + 1.0;
    Out.Egt = EgtLag.Filter(EgtRise, Dt);
    SetN1Demand(n1);
    SetN2Demand(n2);
    FilterFuelFlow();
    Out.Thrust = 100.0 * n1;
    return done;
}

void TwoSpoolEngine::ResetN2Filter()
{
    InitialiseN2Tables();
    N2Dynamics = Dynamics(1.0, 0.5, 1.0, 2.0, 1.0, 1.0);
    N2DynamicsOut = 0.0;
}

void TwoSpoolEngine::ResetFuelFlowFilter()
{
    InitialiseFuelFlowTables();
    FuelFlowDynamics = Dynamics(1.0, 0.5, 1.0, 2.0, 1.0, 1.0);
    FuelFlowDynamicsOut = 0.0;
    FuelFlowScale = 1.0;
    FuelFlowUpperLimit = 500.0;
}

void TwoSpoolEngine::InitialiseN1Tables()
{
    // The table builders of this class dereference the pointers in Data, so none of the four may
    // be null.
    N1Target = NewTable(*Data.n1Target);
}

void TwoSpoolEngine::InitialiseN2Tables()
{
    N2Target = NewTable(*Data.n2Target);
}

void TwoSpoolEngine::InitialiseFuelFlowTables()
{
    FuelFlowTarget = NewTable(*Data.fuelFlowTarget);
    StartFuelFlowTable = NewTable(*Data.startFuelFlow);
    FuelFlowCorrection = NewTable(kSharedFuelFlowCorrection);
}

void TwoSpoolEngine::InitialiseEgtTables()
{
    EgtTarget = NewTable(kSharedEgtTarget);
}

double TwoSpoolEngine::GetN1Target(double x, double y)
{
    return LookupTable(N1Target, x, y);
}

double TwoSpoolEngine::GetN2Target(double x, double y)
{
    return LookupTable(N2Target, x, y);
}

double TwoSpoolEngine::GetFuelFlowTarget(double x, double y)
{
    return LookupTable(FuelFlowTarget, x, y);
}

double TwoSpoolEngine::GetEgtTarget(double x, double y)
{
    return LookupTable(EgtTarget, x, y);
}

double TwoSpoolEngine::GetFuelFlowCorrection(double x)
{
    return LookupTable(FuelFlowCorrection, x);
}

double TwoSpoolEngine::GetStartFuelFlow(double spoolSpeed)
{
    return LookupTable(StartFuelFlowTable, spoolSpeed);
}
