/*
 * Runs the two engines of the type selected in the shared record and keeps that record's lamps,
 * start faults and summed engine forces up to date. The constructor builds a pair of models for
 * each of the four types and a pair of FADECs, so a change of type needs no allocation. Update is
 * the per-step entry: lamps first, then the models of the current type, then the lever rates and
 * the debug page. The helpers read SharedRecord without a check, so they may run only when a
 * record was given.
 */
#include "engines/KWP0001_02_Engines.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "engines/Cf6Engine.h"
#include "engines/EngineModelPredictor.h"
#include "engines/Pw4000Engine.h"
#include "engines/SimpleEngineModel.h"
#include "engines/Trent700Engine.h"

#include <memory>
#include <utility>

namespace {

constexpr int kEngineBusEntry = 2; // BusTableA330 entry of engine 1's FADEC; engine 2 is the next
constexpr int kLampBusEntry = 3;   // the engine panel's lamps
constexpr int kLeverRateInterval = 5;
constexpr double kMinimumRateInterval = 0.001; // s
constexpr int kStartRequestLampSteps = 8;
constexpr double kAntiIceLoss = 0.00425; // of the thrust with the engine anti-ice on
constexpr double kBleedLossFlow = 200.0; // kg/s of bleed that would take all of the thrust

// The signals of each engine, in the order their sources are declared.
constexpr int kDeclaredSignals[] = {
    bussignal::kN1,          bussignal::kN2,          bussignal::kEgt,       bussignal::kFuelFlow,
    bussignal::kFuelUsed,    bussignal::kVibN1,       bussignal::kVibN2,     bussignal::kOilTemperature,
    bussignal::kOilPressure, bussignal::kOilQuantity, bussignal::kN1Predict, bussignal::kEprPredict,
    bussignal::kVibN3,       bussignal::kN3,          bussignal::kEpr};

const GenericEngineData kGenericEngineData = {0.0595368, 4000.0, 12000.0, 21.0, 66.0, 316000.0, 30.0};

constexpr double kTrentWear[2] = {0.824523, 0.92645};
constexpr double kCf6Wear[2] = {0.83623, 0.96345};
constexpr double kPw4000Wear[2] = {0.91623, 0.96345};
constexpr double kGenericVariation[2] = {0.0012, 0.0034};

using TrentPredictor = EngineModelPredictor<Trent700Engine, &Trent700Engine::PredictEpr>;
using Cf6Predictor = EngineModelPredictor<Cf6Engine, &Cf6Engine::PredictN1>;
using Pw4000Predictor = EngineModelPredictor<Pw4000Engine, &Pw4000Engine::PredictEpr>;

} // namespace

KWP0001_02_Engines::KWP0001_02_Engines(GenericSimSharedMemory* record) : SharedRecord(record)
{
    ResetState();
    // Needed before InitialiseFadecData, which reports failed bus declarations through it.
    InitMessage = new KWP0001_02_InitMessage(record, kMessageSlot);
    InitMessage->SetIdentity("KWP0001_02_Engines", "$Revision: 1.7 $", "FADEC Reset");

    for (int s = 0; s < 2; ++s)
        GenericEngines[s] = new SimpleEngineModel(kGenericVariation[s]);
    for (int s = 0; s < 2; ++s)
        TrentEngines[s] = new Trent700Engine();
    for (int s = 0; s < 2; ++s)
        Cf6Engines[s] = new Cf6Engine();
    for (int s = 0; s < 2; ++s)
        Pw4000Engines[s] = new Pw4000Engine();
    for (SimpleEngineModel* engine : GenericEngines)
        engine->SetEngineData(kGenericEngineData);
    // Each FADEC gets its own set of three predictors and takes ownership of it through the move,
    // so the two sides share no prediction state.
    for (int s = 0; s < 2; ++s) {
        A330Predictors predictors;
        predictors.Trent = std::make_unique<TrentPredictor>(record);
        predictors.Cf6 = std::make_unique<Cf6Predictor>(record);
        predictors.Pw4000 = std::make_unique<Pw4000Predictor>(record);
        Fadecs[s] = new KWP0001_A330_FADEC(s, record, std::move(predictors));
    }

    // ManifoldPressure dereferences the record, so without one the starter valves keep their
    // default of closed. With one, a valve starts open if its master is on and the manifold
    // pressure exceeds the static pressure.
    if (record) {
        const AircraftStateArea& a = record->aircraftState;
        for (int s = 0; s < 2; ++s) {
            const bool master =
                (s == 0 ? record->panels.engineStartSwitch1 : record->panels.engineStartSwitch2) != 0;
            GenericInputs[s].StarterValve = Byte(master && ManifoldPressure(s) > a.staticPressure);
        }
    }

    InitialiseFadecData();
    for (int s = 0; s < 2; ++s) {
        MasterSwitchMemory[s].SetBool(false);
        EngineFault[s] = false;
    }
    for (int s = 0; s < 2; ++s) {
        TrentEngines[s]->Initialise(s, kTrentWear[s], record);
        Cf6Engines[s]->Initialise(s, kCf6Wear[s], record);
        Pw4000Engines[s]->Initialise(s, kPw4000Wear[s], record);
    }
    for (int s = 0; s < 2; ++s) {
        PreviousLeverAngle[s] = 0.0;
        LeverRate[s] = 0.0;
    }
    LeverRateCounter = 0;

    DataDisplaySetUp page;
    page.PageId = kDebugPageId;
    page.LastSubPage = 3;
    BoundedCopy(page.Title, "A330 ENGINES", sizeof page.Title);
    page.SharedRecord = record;
    Display.Initialise(page);

    for (AutothrustLeverBlock& block : Autothrust)
        block = AutothrustLeverBlock{};
    // ComputeEngineForces ignores yaw moments up to this size in either direction.
    YawMomentDeadBand = 300000.0;
}

// The models, FADECs, message object and bus are owned through raw pointers and released here; the
// shared record belongs to the caller and is left alone.
KWP0001_02_Engines::~KWP0001_02_Engines()
{
    for (SimpleEngineModel*& engine : GenericEngines) {
        delete engine;
        engine = nullptr;
    }
    for (int s = 0; s < 2; ++s) {
        delete TrentEngines[s];
        delete Cf6Engines[s];
        delete Pw4000Engines[s];
        TrentEngines[s] = nullptr;
        Cf6Engines[s] = nullptr;
        Pw4000Engines[s] = nullptr;
    }
    for (KWP0001_A330_FADEC*& fadec : Fadecs) {
        delete fadec;
        fadec = nullptr;
    }
    delete InitMessage;
    InitMessage = nullptr;
    delete EngineDataBus;
    EngineDataBus = nullptr;
}

void KWP0001_02_Engines::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KWP0001_02_Engines",
                          {"%Z% KW-P-00001-02 KW-P-0001-02-7002:01 Engines.cpp $Revision: 1.8 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7002:02 Engines.h $Revision: 1.3 $",
                           "%Z% KW-P-00001-02 KW-P-0001-02-7002:03 FlightControlSystemOut.h $Revision: 1.2 $",
                           "%Z% Engines KW-P-0001-02-7002 AngleFunctions.cpp $Revision: 1.4 $",
                           "%Z% Engines KW-P-0001-02-7002 AngleFunctions.h $Revision: 1.3 $"});
}

void KWP0001_02_Engines::ResetState()
{
    FadecPowerTimer[0] = 0.0;
    FadecPowerTimer[1] = 0.0;
    FadecResetTimer = 0.0;
    EprEngineType = false;
    StartRequestLampCounter = 0;
}

void KWP0001_02_Engines::InitialiseFadecData()
{
    FuelUsed[0] = 0.0;
    FuelUsed[1] = 0.0;
    // Bus numbers count from 1 while the record's array counts from 0. Without a record the bus
    // object still exists, but has no shared storage to work on.
    EngineDataBus = new KWP0001_02_ArincBus(kBus, SharedRecord ? &SharedRecord->buses[kBus - 1] : nullptr);
    // Declares 15 signals for each of two sides, 30 in all, each side with its own source unit. A
    // refused declaration is reported and the loop goes on with the rest.
    for (int s = 0; s < 2; ++s)
        for (int signal : kDeclaredSignals)
            if (!EngineDataBus->SetSource(signal, s, kFirstLri + s))
                InitMessage->Report("KWP0001_02_Engines::InitialiseFadecData", EngineDataBus->GetErrorText());
    for (int s = 0; s < 2; ++s)
        Loads[s].SetUp(SharedRecord, kFirstLoad + s);
}

// Returns null for the generic engine, which is not one of these three types, so callers must test
// the result. The models stay owned by this object.
EngineModel* KWP0001_02_Engines::GetTypeModel(int type, int side) const
{
    switch (type) {
    case kTrent700:
        return TrentEngines[Side(side)];
    case kCf6:
        return Cf6Engines[Side(side)];
    case kPw4000:
        return Pw4000Engines[Side(side)];
    default:
        return nullptr;
    }
}

void KWP0001_02_Engines::Update(double dt)
{
    TimeStep = dt;
    // A freeze stops the timers, lamps, models and lever rates together, so they resume from where
    // they stood.
    if (!SharedRecord || SharedRecord->requests.frozen)
        return;
    // While the request is present the timer is reloaded on each step; afterwards it counts down
    // and passes below zero.
    if (SharedRecord->requests.engineStartRequest)
        FadecResetTimer = kFadecResetTime;
    FadecResetTimer -= dt;

    UpdateStartRequestLamp();
    UpdateFireAndFaultLamps();
    UpdateManStartAndN1ModeLamps();

    // The flag is set after the step, so the step and the lamps see the previous step's type.
    switch (SharedRecord->options.engineType) {
    case kTrent700:
        StepTrentEngines(dt);
        EprEngineType = true;
        break;
    case kCf6:
        StepCf6Engines(dt);
        EprEngineType = false;
        break;
    case kPw4000:
        StepPw4000Engines(dt);
        EprEngineType = true;
        break;
    // Any type value other than the three above runs the generic engines.
    default:
        StepGenericEngines(dt);
        EprEngineType = false;
        break;
    }

    LeverRateCounter += 1;
    // The rate is taken over five steps rather than one, which smooths small lever movements;
    // between updates LeverRate holds its last value.
    if (LeverRateCounter >= kLeverRateInterval) {
        LeverRate[0] = ComputeLeverRate(0, kLeverRateInterval);
        LeverRate[1] = ComputeLeverRate(1, kLeverRateInterval);
        LeverRateCounter = 0;
    }

    UpdateDebugPage();
}

// Gives the mean lever speed over n steps, taking the current TimeStep for all of them. With n = 5
// and steps of 0.02 s, a movement of 2 gives 2 / 0.1 = 20 per second.
double KWP0001_02_Engines::ComputeLeverRate(int side, int n)
{
    const double interval = n * TimeStep;
    // Keeps the division away from zero. PreviousLeverAngle is left as it was, so the movement is
    // counted in the next rate instead of being lost.
    if (interval < kMinimumRateInterval)
        return 0.0;
    const int s = Side(side);
    const double lever = LeverAngle(s);
    const double rate = (lever - PreviousLeverAngle[s]) / interval;
    PreviousLeverAngle[s] = lever;
    return rate;
}

// Decides whether a side's FADEC has power, and must run once per step because it detects an edge
// and counts time. Ground power gives kFadecPowerTime from the moment it appears, not for as long
// as it lasts. A running engine keeps reloading the timer, so the FADEC stays powered for that
// time after the engine stops. The mode selector or start air powers it regardless of the timer.
bool KWP0001_02_Engines::UpdateFadecPower(int side, bool modeSelector, bool startAir)
{
    const int s = Side(side);
    const AircraftStateArea& a = SharedRecord->aircraftState;
    // Being on the ground is part of the condition, so arriving there with a live bus also counts
    // as power appearing.
    const bool powered = a.onGround != 0 && a.electricalBuses[kEngineBusEntry + s].powered != 0;
    const bool running = a.engines[s].engineRunning != 0;
    FadecPowerMemory[s].SetBool(powered);
    if (FadecPowerMemory[s].RisingEdge())
        FadecPowerTimer[s] = kFadecPowerTime;
    else if (running)
        FadecPowerTimer[s] = kFadecPowerTime;
    FadecPowerTimer[s] -= TimeStep;
    return FadecPowerTimer[s] > 0.0 || modeSelector || startAir || running;
}

void KWP0001_02_Engines::UpdateStartFaults(int side)
{
    // Other helpers pass the side through Side(); here a side out of range is ignored, so no fault
    // of a valid engine is changed.
    if (side < 0 || side > 1)
        return;
    GenericSimSharedMemory& r = *SharedRecord;
    EngineStartFaults& faults = r.options.startFaults[side];
    const bool master = (side == 0 ? r.panels.engineStartSwitch1 : r.panels.engineStartSwitch2) != 0;
    // The faults are latched: a fault that the model no longer reports stays set until the engine
    // runs, or until both its own master and engineStartSwitch3 are off.
    if (r.aircraftState.engines[side].engineRunning || (!master && !r.panels.engineStartSwitch3)) {
        faults.startAborted = 0;
        faults.startFault = 0;
        faults.retrying = 0;
    }
    // Reading the model after the clearing above lets a fault that it still reports win in the
    // same step. The generic engine yields null here and adds no fault.
    if (EngineModel* model = GetTypeModel(r.options.engineType, side)) {
        if (model->HasStartFault())
            faults.startFault = 1;
        if (model->IsStartAborted())
            faults.startAborted = 1;
        if (model->IsStartRetrying())
            faults.retrying = 1;
    }
    faults.anyFault = Byte(faults.startFault || faults.startAborted || faults.retrying);
    EngineFault[side] = faults.anyFault != 0;
}

void KWP0001_02_Engines::UpdateStartRequestLamp()
{
    McduFmsExchangeArea& lamps = SharedRecord->mcduFms;
    if (SharedRecord->requests.engineStartRequest) {
        lamps.startRequestLamps[1] = 1;
        // The counter drops in the request's own step too, from 8 to 7, and reaches -1 in the
        // ninth step. The lamp is thus lit for eight steps, and a new request starts the count
        // again.
        StartRequestLampCounter = kStartRequestLampSteps;
    }
    StartRequestLampCounter -= 1;
    if (StartRequestLampCounter < 0) {
        lamps.startRequestLamps[0] = 0;
        lamps.startRequestLamps[1] = 0;
    }
}

void KWP0001_02_Engines::UpdateFireAndFaultLamps()
{
    GenericSimSharedMemory& r = *SharedRecord;
    const bool powered = r.aircraftState.electricalBuses[kLampBusEntry].powered != 0;
    const bool test = r.annunciatorLightTest != 0;
    const bool fire[2] = {r.autoflight.engineFire1 != 0, r.autoflight.engineFire2 != 0};
    for (int s = 0; s < 2; ++s) {
        // The light test stands in for the fire or fault signal but not for power, so an unpowered
        // panel stays dark even during the test.
        r.mcduFms.enginePanelFireLamps[s] = Byte((fire[s] || test) && powered);
        r.mcduFms.engineFaultLamps[s] = Byte((EngineFault[s] || test) && powered);
    }
}

void KWP0001_02_Engines::UpdateManStartAndN1ModeLamps()
{
    GenericSimSharedMemory& r = *SharedRecord;
    const bool powered = r.aircraftState.electricalBuses[kLampBusEntry].powered != 0;
    const bool test = r.annunciatorLightTest != 0;
    for (int s = 0; s < 2; ++s)
        r.mcduFms.manStartLamps[2 * s] = Byte((r.panels.manStartSwitch[s] || test) && powered);
    if (EprEngineType) {
        r.mcduFms.n1ModeAvailable = 1;
        for (int s = 0; s < 2; ++s) {
            N1ModeLatch[s] = r.panels.n1ModeSwitch[s] != 0;
            r.mcduFms.n1ModeLamps[2 * s] = Byte((N1ModeLatch[s] || test) && powered);
        }
    } else {
        r.mcduFms.n1ModeAvailable = 0;
        // Dropping the latches keeps a selection made on an EPR type from staying active on a type
        // that is already controlled by N1.
        N1ModeLatch[0] = false;
        N1ModeLatch[1] = false;
    }
}

void KWP0001_02_Engines::IntegrateFuelUsed(int side, double dt)
{
    const int s = Side(side);
    // The flow is per hour and dt in seconds: 7200 per hour adds 2 per second, or 0.04 in a step
    // of 0.02 s. The flow comes from the record, so the total follows what was last published
    // there.
    FuelUsed[s] += SharedRecord->aircraftState.engines[s].engineFuelFlow / 3600.0 * dt;
}

void KWP0001_02_Engines::ResetFuelUsed(int side)
{
    FuelUsed[Side(side)] = 0.0;
}

// Sums both engines' thrust into the aircraft's force and yaw moment. Bleed and anti-ice losses
// reduce the X force and the moment, while the Y and Z forces are added as they stand; roll and
// pitch moments are set to zero.
void KWP0001_02_Engines::ComputeEngineForces()
{
    GenericSimSharedMemory& r = *SharedRecord;
    AircraftStateArea& a = r.aircraftState;
    const bool antiIce[2] = {r.autoflight.airSystemFlags.engAiValve1 != 0,
                             r.autoflight.airSystemFlags.engAiValve2 != 0};
    double net[2];
    for (int s = 0; s < 2; ++s) {
        const double thrust = a.engines[s].engineThrust;
        ThrustLosses[s].AntiIce = antiIce[s] ? kAntiIceLoss * thrust : 0.0;
        // Both losses scale with the thrust: at 300000 N, anti-ice takes 1275 N and a bleed flow
        // of 10 kg/s takes 15000 N, which leaves 283725 N.
        ThrustLosses[s].Bleed = a.bleedSources[s].flow / kBleedLossFlow * thrust;
        net[s] = thrust - ThrustLosses[s].Bleed - ThrustLosses[s].AntiIce;
    }
    a.engineForceX = net[0] + net[1];
    a.engineForceY = a.engines[0].engineThrustY + a.engines[1].engineThrustY;
    a.engineForceZ = a.engines[0].engineThrustZ + a.engines[1].engineThrustZ;
    a.engineMomentL = 0.0;
    a.engineMomentM = 0.0;
    // More net thrust on engine 1 gives a positive moment. Subtracting the dead band, rather than
    // just testing against it, makes the output grow from zero without a jump: 450000 gives
    // 150000, and -450000 gives -150000.
    const double m = kEngineArm * net[0] - kEngineArm * net[1];
    if (m > YawMomentDeadBand)
        a.engineMomentN = m - YawMomentDeadBand;
    else if (m < -YawMomentDeadBand)
        a.engineMomentN = m + YawMomentDeadBand;
    else
        a.engineMomentN = 0.0;
}

// The source unit is built as in InitialiseFadecData, so a signal goes out under the source
// declared for its side. The side is not limited here and must be 0 or 1. The pointer refers to
// the parameter and is valid only during the call.
void KWP0001_02_Engines::PutSignal(int signal, int side, double value, std::uint8_t valid)
{
    EngineDataBus->PutSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble, kFirstLri + side, side, valid);
}

double KWP0001_02_Engines::ManifoldPressure(int side) const
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    // Any side other than 0 reads the right manifold.
    return side == 0 ? a.bleedLeftManifoldPressure : a.bleedRightManifoldPressure;
}

double KWP0001_02_Engines::LeverAngle(int side) const
{
    return SharedRecord->aircraftState.throttleBoxOut[Side(side)].leverAngle;
}

double KWP0001_02_Engines::LeverInputCopy(int side) const
{
    return SharedRecord->aircraftState.throttleBoxOut[Side(side)].leverInputCopy;
}
