// Cost of one flight-control-system step in normal law: three computers with their bus reads and
// laws, nine servos and the stabiliser trim, with the pilot holding a little stick.
#include "core/record/GenericSimSharedMemory.h"
#include "flightcontrols/FlightControlSystem.h"
#include "flightcontrols/tests/FccSensorWriter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void FlightControlSystemStep(benchmark::State& state)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    // Loads 7, 8 and 9 take buses 6, 2 and 3 in turn, all with bus 8 as the alternate. The loop
    // below powers exactly those four buses.
    const int primary[3] = {6, 2, 3};
    for (int i = 0; i < 3; ++i) {
        record->aircraftState.electricalLoads[7 + i].primaryBus = primary[i];
        record->aircraftState.electricalLoads[7 + i].alternateBus = 8;
    }
    for (int bus : {2, 3, 6, 8})
        record->aircraftState.electricalBuses[bus].powered = 1;
    CockpitPanelArea& p = record->panels;
    p.resetPanelSwitch1 = p.resetPanelSwitch2 = p.resetPanelSwitch3 = p.resetPanelSwitch4 = p.resetPanelSwitch5 = 1;
    for (auto& h : record->aircraftState.hydSystemOutputs)
        h.pressure = 3000.0;
    for (auto& h : record->aircraftState.hydSystemStatus)
        h.pressureNormal = 1;
    record->aircraftState.trueAirspeed = 150.0;
    record->aircraftState.airDataTrueAirspeed = 150.0;
    fcctest::SensorWriter sensors(*record);
    sensors.Flying(280.0);
    FlightControlSystem fcs(record.get());
    // The request is held for one step only and cleared before the 120 settling steps. All of this
    // runs outside the timed loop, so start-up does not enter the measured cost.
    record->requests.panelRequest4 = 1;
    fcs.Update(fcctest::kDt);
    record->requests.panelRequest4 = 0;
    for (int i = 0; i < 120; ++i)
        fcs.Update(fcctest::kDt);
    // The stick moves once the system has settled and then stays constant, so the timed steps all
    // see the same demand.
    record->pilotInputs.pitchInput = 2.0;
    record->pilotInputs.rollInput = 3.0;
    for (auto _ : state) {
        fcs.Update(fcctest::kDt);
        benchmark::DoNotOptimize(record->aircraftState.elevatorPosition);
    }
    // The label reports the mode computer 0 ended in. A time labelled "not in normal law" belongs
    // to another path and must not be compared with the rest.
    state.SetLabel(fcs.GetComputer(0)->GetMode() == FccNormal ? "normal law" : "not in normal law");
}
BENCHMARK(FlightControlSystemStep);

} // namespace
