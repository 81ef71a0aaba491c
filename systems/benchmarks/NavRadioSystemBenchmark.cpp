// Cost of one navigation-receiver step with the two ILS receivers tuned to different runways,
// so the ILS outputs of both sides are written at every needle routing.
#include "core/record/GenericSimSharedMemory.h"
#include "navdata/CAirportManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "systems/CNavRadioSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void NavRadioStepTwoIls(benchmark::State& state)
{
    const std::string navData = std::string(ZZ_DATA_DIR) + "/NavData";
    CAirportManager airports;
    CRunwayManager runways;
    CNavAidManager navaids;
    if (!airports.ReadDataBase((navData + "/PSSAPT.dat").c_str()) ||
        !runways.ReadDataBase((navData + "/pssrwy.dat").c_str()) || !navaids.ReadDataBase(navData.c_str())) {
        state.SkipWithError("navigation data not found");
        return;
    }
    auto record = std::make_unique<GenericSimSharedMemory>();
    AircraftStateArea& aircraft = record->aircraftState;
    aircraft.electricalBuses[CNavRadioSystem::kLeftBus].powered = 1;
    aircraft.electricalBuses[CNavRadioSystem::kRightBus].powered = 1;
    aircraft.latitudeDegrees = 53.30;
    aircraft.longitudeDegrees = -2.35;
    aircraft.positionAltitude = 900.0;
    int mct[4] = {};
    navaids.FindNavAids("MCT", mct, 4);
    auto& rm = record->autoflight.radioManagement;
    rm[0].ilsRunwayIndex = runways.FindRunway("EGCC05L");
    rm[1].ilsRunwayIndex = runways.FindRunway("EGCC05R");
    rm[0].vorNavaidIndex = rm[1].vorNavaidIndex = mct[0];
    rm[0].adfNavaidIndex = rm[1].adfNavaidIndex = -1;
    for (auto& efis : record->panels.efisControls)
        efis.switch1Vor = efis.switch2Vor = 1;
    CNavRadioSystem radios(record.get());
    for (int i = 0; i < 10; ++i)
        radios.Update(4.0 / 60.0);
    for (auto _ : state) {
        radios.Update(4.0 / 60.0);
        benchmark::DoNotOptimize(record->autoflight.ilsLocaliserDeviation);
    }
}
BENCHMARK(NavRadioStepTwoIls);

} // namespace
