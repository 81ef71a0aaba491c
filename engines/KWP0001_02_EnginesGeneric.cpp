// The half-rate step of the engine container for the generic engine: a simple engine model per
// side under the N1-limit FADEC, with the start logic taken from the cockpit switches.
#include "engines/KWP0001_02_Engines.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/record/GenericSimSharedMemory.h"
#include "engines/SimpleEngineModel.h"

namespace {

// An ambient pressure of 1000 needs a manifold pressure above 1010 before start air counts as
// available.
constexpr double kStartAirMargin = 1.01; // of the ambient pressure

} // namespace

// The start logic runs first because the power check and the engine inputs use the switches it
// stores. Each side then goes from lever to FADEC to engine to record, and the bus is written
// last, from the finished record.
void KWP0001_02_Engines::StepGenericEngines(double dt)
{
    GenericSimSharedMemory& r = *SharedRecord;
    const AircraftStateArea& a = r.aircraftState;
    if (FadecResetTimer > 0.0) {
        GenericEngines[0]->SetRunning();
        GenericEngines[1]->SetRunning();
    }
    UpdateGenericStartLogic();

    const bool failed[2] = {MalfunctionActive(r.systemStatus, SystemStatusArea::kEngine1FailMalfunction),
                            MalfunctionActive(r.systemStatus, SystemStatusArea::kEngine2FailMalfunction)};
    for (int s = 0; s < 2; ++s) {
        GenericEngineInputs& in = GenericInputs[s];
        FADEC& fadec = *Fadecs[s];
        // UpdateFadecPower stands on the left of the || so that it is called at every step, even
        // while the reset timer alone would give power.
        const bool powered =
            UpdateFadecPower(s, in.ModeSelector != 0, in.StartAir != 0) || FadecResetTimer > 0.0;
        in.LeverAngle = LeverAngle(s);
        fadec.SetLeverAngle(in.LeverAngle);
        fadec.SetLeverInput(LeverInputCopy(s));
        // The lever angle and input must be set before Step, and the N1 command is fetched after
        // it, with the engine failure malfunction passed in.
        fadec.Step(r.autoflight.thrustLimitCurrent, powered, a.engineFuelSupply[s]);
        in.LeverCommand = fadec.GetN1Command(failed[s]);
        in.TimeStep = dt;
        in.TrueAirspeed = a.trueAirspeed;
        in.AirDensity = a.airDensity;
        in.AmbientTemperature = a.staticAirTemperatureCelsius;
        in.MachNumber = a.mach;
        in.ManualStart = Byte(ManualStart[s]);

        SimpleEngineModel& engine = *GenericEngines[s];
        engine.SetInputs(in);
        engine.Step();
        engine.CopyOutputs(&r.aircraftState.engines[s]);
        // After the first pass the record holds the new thrust of engine 1 but the old one of
        // engine 2; the call in the second pass sees both new.
        ComputeEngineForces();

        // Here the fuel used is cleared before OutputGenericBus integrates, so the total sent in
        // this step already starts afresh.
        MasterSwitchMemory[s].SetBool(in.MasterSwitch != 0);
        if (MasterSwitchMemory[s].RisingEdge())
            ResetFuelUsed(s);
    }
    OutputGenericBus(dt);
}

void KWP0001_02_Engines::UpdateGenericStartLogic()
{
    const GenericSimSharedMemory& r = *SharedRecord;
    const AircraftStateArea& a = r.aircraftState;
    const std::uint8_t masters[2] = {r.panels.engineStartSwitch1, r.panels.engineStartSwitch2};
    const std::uint8_t fuel[2] = {a.fuelFeedEngine1, a.fuelFeedEngine2};
    for (int s = 0; s < 2; ++s) {
        GenericEngineInputs& in = GenericInputs[s];
        ManualStart[s] = r.panels.manStartSwitch[s] != 0;
        in.ModeSelector = r.panels.engineStartSwitch3;
        // Fuel needs feed and master switch, and is held off while start air is present until the
        // engine runs. With air on and the engine not yet running FuelOn is 0; it becomes 1 in the
        // step after the record reports running.
        in.MasterSwitch = masters[s];
        // StartAir is still the previous step's here.
        in.FuelOn = Byte(fuel[s] && in.MasterSwitch && (!in.StartAir || a.engines[s].engineRunning));
        const double manifold = ManifoldPressure(s);
        // The model gets the pressure above ambient, while the check below compares absolute
        // values. With both pressures at zero the strict comparison fails, so an unwritten record
        // gives no start air.
        in.ManifoldPressure = manifold - a.staticPressure;
        const bool pressureOk = a.staticPressure * kStartAirMargin < manifold;
        SetStarterValve(pressureOk, ManualStart[s], s);
        in.StartAir = Byte(r.panels.engineStartInputA && pressureOk);
    }
}

// Uses the mode selector and master switch already stored for this side, so the caller must fill
// them first. The valve needs selector and pressure together with either manual start or the
// master.
void KWP0001_02_Engines::SetStarterValve(bool pressureOk, bool manualStart, int side)
{
    GenericEngineInputs& in = GenericInputs[Side(side)];
    in.StarterValve = Byte(in.ModeSelector && pressureOk && (manualStart || in.MasterSwitch));
}

void KWP0001_02_Engines::OutputGenericBus(double dt)
{
    for (int s = 0; s < 2; ++s) {
        const int lri = kFirstLri + s;
        const bool powered = Fadecs[s]->IsPowered();
        EngineDataBus->SetLriStatus(Byte(powered), lri);
        const std::uint8_t valid = Byte(powered);
        const EngineRecord& e = SharedRecord->aircraftState.engines[s];
        PutSignal(bussignal::kN1, s, e.engineN1, valid);
        PutSignal(bussignal::kN2, s, e.engineN2, valid);
        PutSignal(bussignal::kEgt, s, e.engineEgt, valid);
        PutSignal(bussignal::kFuelFlow, s, e.engineFuelFlow, valid);
        PutSignal(bussignal::kOilQuantity, s, e.oilQuantity, valid);
        PutSignal(bussignal::kOilTemperature, s, e.oilTemperature, valid);
        PutSignal(bussignal::kOilPressure, s, e.oilPressure, valid);
        PutSignal(bussignal::kVibN2, s, e.n2Vibration, valid);
        PutSignal(bussignal::kVibN1, s, e.n1Vibration, valid);

        FadecOutputWord prediction;
        Fadecs[s]->GetPredictionOutput(prediction);
        // The prediction carries its own status, so it can be invalid while the other signals are
        // valid.
        PutSignal(bussignal::kN1Predict, s, prediction.value,
                  Byte(prediction.status == FadecOutputWord::kValid));

        // The record already holds the fuel flow of this step, as the engines were stepped before
        // this method.
        IntegrateFuelUsed(s, dt);
        PutSignal(bussignal::kFuelUsed, s, FuelUsed[s], valid);
    }
}
