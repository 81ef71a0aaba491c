// The A320 FUEL page: valves, pumps, transfers, fuel used, fuel on board and the tanks of the
// A320 fuel block.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Fuel $Revision: 1.2 $ ";

// A valve item's drawing code: valid (code 1) and open, valid and shut, or not valid.
int ValveCode(const A320FuelItemRecord& item, int open, int shut, int invalid)
{
    if (item.code != 1) {
        return invalid;
    }
    return item.flag != 0 ? open : shut;
}

int PumpCode(const A320FuelItemRecord& pump)
{
    if (pump.code != 1) {
        return 5;
    }
    switch (pump.value) {
    case 2:
    case 6:
        return 11;
    case 3:
        return 1;
    case 7:
        return 4;
    default:
        return 5;
    }
}

} // namespace

const char* SdA320FuelRevision()
{
    return kRevision;
}

void DisplaySystem::SdFuelPageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageFuelA320;
    SdA320FuelPageData& page = sd.a320FuelPage;
    const SystemDisplayDataArea& fuel = record->systemDisplay;

    page.unitsKg = record->options.weightsInKilograms;
    page.engineAvailable[0] = record->aircraftState.engines[0].engineRunning;
    page.engineAvailable[1] = record->aircraftState.engines[1].engineRunning;
    page.apuValvePosition = fuel.a320ApuFuelValveOpen == 0 ? 1 : 0;
    page.crossFeedState = ValveCode(fuel.a320FuelCrossFeed, 3, 4, 10);
    for (int e = 0; e < 2; ++e) {
        const A320FuelItemRecord valve = fuel.a320FuelLpValves[e];
        page.lpValvePosition[e] = valve.code == 1 && valve.flag != 0 ? 0 : 4;
        page.engineFeed[e] = page.lpValvePosition[e] == 0;
    }
    for (int v = 0; v < 7; ++v) {
        page.pumpState[v] = PumpCode(fuel.a320FuelPumps[v]);
    }
    SdEngineFuelUsed(0, page.fuelUsed[0]);
    SdEngineFuelUsed(1, page.fuelUsed[1]);
    page.fuelOnBoard = {fuelOnBoard, fuelOnBoardStatus};
    for (int k = 0; k < 5; ++k) {
        const A320FuelItemRecord tank = fuel.a320FuelTanks[k];
        page.tankQuantity[k] = {tank.quantity * weightFactor, GaugeTypeIndex(tank.code)};
        const A320FuelItemRecord temperature = fuel.a320FuelTemperatures[k];
        page.fuelTemperature[k] = {temperature.value, GaugeTypeIndex(temperature.code)};
    }
    page.transferState[0] = ValveCode(fuel.a320FuelTransfer1, 1, 4, 3);
    page.transferState[1] = ValveCode(fuel.a320FuelTransfer2, 1, 4, 3);
}
