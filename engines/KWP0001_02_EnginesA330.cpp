// The half-rate step of the engine container for the A330 engine types: the Trent 700, the CF6
// and the PW4000 run one procedure that differs by type only where the type is rated in N1.
#include "engines/KWP0001_02_Engines.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"
#include "engines/Cf6Engine.h"
#include "engines/Pw4000Engine.h"
#include "engines/Trent700Engine.h"

namespace {

constexpr double kDefaultEprLimit = 1.35;
constexpr double kDefaultN1Limit = 100.0; // % for the CF6
constexpr double kFluctuationScale[2] = {0.94635, 0.96755};
constexpr double kN1LimitThreshold = 85.0; // a thrust limit above this is an N1
constexpr double kMaxPredictionRate = 3.0; // %/s
constexpr double kMinPredictionRate = 0.1; // %/s
constexpr double kPredictionTime = 5.0;    // s ahead

} // namespace

// A limit above 85 is taken to be an N1 already and comes back unchanged. Anything lower, such as
// an EPR of 1.35, is replaced by an N1 that falls by 0.1 % per degree and stays within 90 to 104:
// 15 degrees gives 98.5, while at -56 degrees the 105.6 is cut to 104.
double KWP0001_02_Engines::N1ModeLimit(double limit, double temperature)
{
    if (limit > kN1LimitThreshold)
        return limit;
    return Clamp(90.0, 100.0 - 0.1 * temperature, 104.0);
}

// Both sides share the one Inputs block. Air data, start selectors and limits are set before the
// loop, and the loop overwrites the per-side fields ahead of SetInputs. A new per-side field must
// be written on both passes, or engine 2 runs with the value of engine 1.
void KWP0001_02_Engines::StepTableEngines(int type, double dt)
{
    GenericSimSharedMemory& r = *SharedRecord;
    const AircraftStateArea& a = r.aircraftState;
    const bool eprType = type != kCf6;
    EngineModel* models[2] = {GetTypeModel(type, 0), GetTypeModel(type, 1)};

    // While the reset timer runs, both models are put back to running at every step, before they
    // take new inputs.
    if (FadecResetTimer > 0.0) {
        models[0]->SetRunning();
        models[1]->SetRunning();
    }

    Inputs.TrueAirspeed = a.trueAirspeed;
    Inputs.Altitude = a.altitude;
    Inputs.AirDensity = a.airDensity;
    Inputs.AmbientTemperature = a.staticAirTemperatureCelsius;
    Inputs.MachNumber = a.mach;
    Inputs.SimFrozen = r.requests.frozen;
    Inputs.IgnStartSelected = r.panels.engineStartSwitch3;
    Inputs.StartInputA = r.panels.engineStartInputA;
    Inputs.StartInputB = r.panels.engineStartInputB;

    // The limits the A330 FADECs published at the previous step.
    const bool limitValid = r.autoflight.thrustLimitSet != 0;
    const double current = r.autoflight.thrustLimitCurrent;
    // With no limit set selected the published value is ignored: the EPR types get 1.35 and the
    // CF6 gets 100 %.
    const double limit = limitValid ? current : kDefaultEprLimit;
    Inputs.EprLimit = limit;
    Inputs.N1Limit = eprType ? limit : (limitValid ? current : kDefaultN1Limit);
    if (!eprType)
        Inputs.N1Mode = 1;

    const std::uint8_t masters[2] = {r.panels.engineStartSwitch1, r.panels.engineStartSwitch2};
    const bool faultInput[2] = {
        MalfunctionActive(r.systemStatus, SystemStatusArea::kEngine1FaultInputMalfunction),
        MalfunctionActive(r.systemStatus, SystemStatusArea::kEngine2FaultInputMalfunction)};
    for (int s = 0; s < 2; ++s) {
        KWP0001_A330_FADEC& fadec = *Fadecs[s];
        // The order matters: UpdateEquivalentLever schedules the lever against the limits selected
        // here, and CommandedLever below starts from the lever it stores.
        fadec.SelectLimits();
        fadec.UpdateEquivalentLever();
        Inputs.FuelAvailable = s == 0 ? a.fuelFeedEngine1 : a.fuelFeedEngine2;
        Inputs.LeverCommand = fadec.CommandedLever(r.autoflight.athrEngaged != 0, Autothrust[s]);
        // The CF6 got its N1 mode ahead of the loop. Each EPR engine follows its own latch, so one
        // side can run in N1 mode while the other stays in EPR.
        if (eprType)
            Inputs.N1Mode = Byte(N1ModeLatch[s]);
        Inputs.Side = s;
        Inputs.FluctuationScale = kFluctuationScale[s];
        Inputs.LightOffInhibit = Byte(faultInput[s]);
        Inputs.MasterOn = masters[s];
        Inputs.ManualStart = r.panels.manStartSwitch[s];
        // Either the master switch or the manual start switch alone is enough to request a start.
        Inputs.StartRequest = Byte(masters[s] || r.panels.manStartSwitch[s]);
        // No air state yet (a record the atmosphere has not written) gives no start air, not a NaN.
        Inputs.StartAirRatio =
            a.staticPressure > 0.0 ? (ManifoldPressure(s) - a.staticPressure) / a.staticPressure : 0.0;
        Inputs.MasterSwitch = masters[s];
        // The side's FADEC has just published its limit: in N1 mode it is an N1.
        if (eprType && Inputs.N1Mode && EprEngineType)
            Inputs.N1Limit = N1ModeLimit(r.autoflight.thrustLimitCurrent, Inputs.AmbientTemperature);

        EngineModel& model = *models[s];
        model.SetInputs(Inputs);
        // Inputs and outputs pass through the EngineModel base, but Step is called on the concrete
        // type, so a new engine type needs its own case; the default steps the PW4000.
        switch (type) {
        case kTrent700:
            TrentEngines[s]->Step(dt);
            break;
        case kCf6:
            Cf6Engines[s]->Step(dt);
            break;
        default:
            Pw4000Engines[s]->Step(dt);
            break;
        }
        model.GetOutputs(Outputs);
        const EngineOutputBlock& out = Outputs;
        ModelN1[s] = out.N1;
        // The CF6 leaves ModelEpr as it was, and likewise engineN3 and n3Vibration in the record
        // below.
        if (eprType)
            ModelEpr[s] = out.Epr;

        // Keep this ahead of the record writes: the lever predictions made inside it test
        // engineRunning, which for this side is still the value of the previous step.
        OutputTableEngineBus(type, s, dt, out);

        EngineRecord& e = r.aircraftState.engines[s];
        e.engineThrust = out.Thrust;
        e.engineThrustY = 0.0;
        e.engineThrustZ = 0.0;
        e.engineN1 = out.N1;
        e.engineN2 = out.N2;
        if (eprType)
            e.engineN3 = out.N3;
        e.leverAngle = out.LeverAngle;
        e.engineEgt = out.Egt;
        e.engineFuelFlow = out.FuelFlow;
        e.engineN1Above17 = Byte(out.N1 > 17.0);
        e.engineN1Above19 = Byte(out.N1 > 19.0);
        e.engineRunning = Byte(out.RunningState == EngineModel::Running);
        e.engineStarting = out.Starting;
        e.oilPressure = out.OilPressure;
        e.n1Vibration = out.Unused1[0];
        e.n2Vibration = out.Unused1[1];
        if (eprType)
            e.n3Vibration = out.Unused1[2];

        // The switch state is stored at every step so that only a change from off to on clears the
        // fuel used. The total for this step has already been integrated and put on the bus by
        // then.
        MasterSwitchMemory[s].SetBool(Inputs.MasterSwitch != 0);
        if (MasterSwitchMemory[s].RisingEdge())
            ResetFuelUsed(s);
        UpdateStartFaults(s);
        // Only the Trent fills Predictions here; under the other types the entries keep what they
        // held.
        if (type == kTrent700)
            model.GetPrediction(Predictions[s]);
    }
    // Called after the loop, once the new thrust of both sides is in the record.
    ComputeEngineForces();
}

void KWP0001_02_Engines::OutputTableEngineBus(int type, int side, double dt, const EngineOutputBlock& out)
{
    const int s = Side(side);
    const int lri = kFirstLri + s;
    // This one power result sets both the unit's bus status and the validity of its signals, so an
    // unpowered FADEC still sends values but marks them invalid.
    const bool powered = UpdateFadecPower(s, Inputs.IgnStartSelected != 0, Inputs.StartInputA != 0);
    EngineDataBus->SetLriStatus(Byte(powered), lri);
    const std::uint8_t valid = Byte(powered);
    PutSignal(bussignal::kN1, s, out.N1, valid);
    PutSignal(bussignal::kN2, s, out.N2, valid);
    PutSignal(bussignal::kEgt, s, out.Egt, valid);
    PutSignal(bussignal::kFuelFlow, s, out.FuelFlow, valid);
    PutSignal(bussignal::kOilQuantity, s, out.OilQuantity, valid);
    PutSignal(bussignal::kOilTemperature, s, out.OilTemperature, valid);
    PutSignal(bussignal::kOilPressure, s, out.OilPressure, valid);
    PutSignal(bussignal::kVibN2, s, out.N2Vibration, valid);
    PutSignal(bussignal::kVibN1, s, out.N1Vibration, valid);
    PutSignal(bussignal::kVibN3, s, out.N3Vibration, valid);
    PutSignal(bussignal::kN3, s, out.N3, valid);
    // EPR is also marked invalid while the side is latched in N1 mode, even with the FADEC
    // powered.
    PutSignal(bussignal::kEpr, s, out.Epr, Byte(powered && !N1ModeLatch[s]));

    // The record still holds the previous step's fuel flow: it is written after this call.
    IntegrateFuelUsed(s, dt);
    PutSignal(bussignal::kFuelUsed, s, FuelUsed[s], valid);

    // Just one of the two prediction signals is written, the one in which the engine type is
    // rated.
    if (type == kCf6)
        PutSignal(bussignal::kN1Predict, s, Fadecs[s]->GetPredictedN1(), valid);
    else
        PutSignal(bussignal::kEprPredict, s, Fadecs[s]->GetPredictedEpr(), valid);

    // This covers both sides and so runs twice per step. On the second run the record of engine 1
    // is already new and that of engine 2 is not.
    UpdateLeverPredictions(type);
}

void KWP0001_02_Engines::UpdateLeverPredictions(int type)
{
    OptionsArea& o = SharedRecord->options;
    if (!SharedRecord->autoflight.athrEngaged) {
        for (int s = 0; s < 2; ++s) {
            o.leverPredictedN1[s] = 0.0;
            o.leverPredictedEpr[s] = 0.0;
        }
        return;
    }
    for (int s = 0; s < 2; ++s) {
        // The rate is held to 3 %/s either way, and a rate smaller than 0.1 %/s counts as a lever
        // at rest and leaves both predictions at zero. A rate of 4 becomes 3, which moves the
        // lever by 15 % in the 5 s ahead.
        const double rate = Clamp(-kMaxPredictionRate, LeverRate[s], kMaxPredictionRate);
        double n1 = 0.0;
        double epr = 0.0;
        if (rate >= kMinPredictionRate || rate <= -kMinPredictionRate) {
            if (type == kTrent700)
                epr = PredictLeverTrent(s, rate);
            else if (type == kCf6)
                n1 = PredictLeverCf6(s, rate);
            else if (type == kPw4000)
                epr = PredictLeverPw4000(s, rate);
        }
        o.leverPredictedN1[s] = n1;
        o.leverPredictedEpr[s] = epr;
    }
}

double KWP0001_02_Engines::PredictedLever(int side, double rate) const
{
    // From a lever of 60 at 3 %/s this gives 75; from 95 the sum of 110 is cut to 100.
    return Clamp(0.0, kPredictionTime * rate + LeverAngle(side), 100.0);
}

double KWP0001_02_Engines::PredictLeverTrent(int side, double rate)
{
    // An engine that is not running predicts zero. The side indexes the arrays directly here and
    // in the two methods below, so it must be 0 or 1.
    if (!SharedRecord->aircraftState.engines[side].engineRunning)
        return 0.0;
    return TrentEngines[side]->GetSteadyStateEpr(PredictedLever(side, rate));
}

double KWP0001_02_Engines::PredictLeverCf6(int side, double rate)
{
    if (!SharedRecord->aircraftState.engines[side].engineRunning)
        return 0.0;
    // The density and temperature are those StepTableEngines put into Inputs earlier in the same
    // step.
    return Cf6Engines[side]->PredictN1(PredictedLever(side, rate), Inputs.AirDensity,
                                       Inputs.AmbientTemperature);
}

double KWP0001_02_Engines::PredictLeverPw4000(int side, double rate)
{
    if (!SharedRecord->aircraftState.engines[side].engineRunning)
        return 0.0;
    return Pw4000Engines[side]->PredictEpr(PredictedLever(side, rate), Inputs.AirDensity,
                                           Inputs.AmbientTemperature);
}
