// The SD FUEL page: tank quantities and the fuel management discretes of the fuel quantity
// computer on bus 3, the pump and valve states and temperatures of the fuel model, fuel used
// and fuel on board.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

// Gathers the fuel page from two sides: quantities and discretes of the fuel computer on bus 3,
// and pump states, temperatures and jettison bytes of the aircraft state. SdFuelPage leads, and
// its helpers rely on its null test of the record but check the bus themselves. SdEngineFuelUsed,
// shared with the ENGINE page, must run before SdFuelUsedTotal because it stores the figures the
// total adds. The health of the fuel computer decides whether pump and transfer states are real or
// take their not-valid codes.
const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdFuel $Revision: 1.3 $ ";

constexpr int kPageCode = 18;
constexpr int kFuelLri = 41; // slot 0
constexpr int kFirstEngineLri = 54;
// Tank quantity signals: left outer, mid, inner, right outer, mid, inner, centre, trim.
constexpr int kTankSignals[SdFuelPageData::kTankCount] = {
    bussignal::kQtyOutL, bussignal::kQtyMidL,   bussignal::kQtyInnerL, bussignal::kQtyOutR,
    bussignal::kQtyMidR, bussignal::kQtyInnerR, bussignal::kQtyCentre, bussignal::kQtyTail};
// The fuel model's tanks whose temperatures the page shows.
constexpr int kTemperatureTanks[3] = {0, 2, 5};
// Pump and valve states copied from the fuel model; 3, 4 and 5 are not.
constexpr int kCopiedStates[] = {0, 1, 2, 9, 10, 6, 7, 8};
constexpr int kStateNotValid = 5;
constexpr int kTransferNotValid = 3;
constexpr int kStatusNormal = 0;
constexpr int kStatusNotAvailable = 1;

} // namespace

void DisplaySystem::RegisterSdFuelVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision});
}

void DisplaySystem::SdFuelPage()
{
    if (record == nullptr) {
        return;
    }
    SdFuelPageData& page = record->displayOutputs.sd.fuelPage;
    const AircraftStateArea& state = record->aircraftState;
    record->displayOutputs.sd.pageCode = kPageCode;
    for (int t = 0; t < SdFuelPageData::kTankCount; ++t) {
        // A missing bus is turned into a null slot here, so one test below covers both that and an
        // invalid slot.
        const BusSlot* slot = bus3 != nullptr ? bus3->GetSourceSlot(kFuelLri, kTankSignals[t], 0) : nullptr;
        if (slot != nullptr && slot->valid != 0) {
            // Quantities are cut to tens toward zero: 12347 shows as 12340.
            page.tankQuantity[t] = {static_cast<float>(std::trunc(slot->GetDouble() / 10.0) * 10.0),
                                    kStatusNormal};
        } else {
            // Only the status changes, so the last good quantity stays in the block.
            page.tankQuantity[t].status = kStatusNotAvailable;
        }
    }
    for (int i = 0; i < 3; ++i) {
        page.fuelTemperature[i] = {static_cast<float>(state.tankFuelTemperature[kTemperatureTanks[i]]), 0};
    }
    // The cast to double comes before the division, which would otherwise lose the units early if
    // the member were of an integer type. The status is taken over as held in the member.
    const double onBoard = std::trunc(static_cast<double>(fuelOnBoard) / 10.0) * 10.0;
    page.fuelOnBoard = {static_cast<float>(onBoard), fuelOnBoardStatus};

    // The pump states come from the fuel model, but they are shown only while the fuel computer is
    // present on the bus.
    const bool healthy = bus3 != nullptr && bus3->GetLriStatus(kFuelLri) != 0;
    if (healthy) {
        for (int k : kCopiedStates) {
            SdFuelPumpState(k);
        }
    } else {
        for (std::int32_t& pumpState : page.pumpState) {
            pumpState = kStateNotValid;
        }
    }
    for (int e = 0; e < 2; ++e) {
        SdEngineFuelUsed(e, page.fuelUsed[e]);
    }
    // Follows the loop above on purpose, since that loop refreshes sdFuelUsed. The total is always
    // marked normal, even when an engine's own figure is not available.
    page.fuelUsedTotal = {SdFuelUsedTotal(), kStatusNormal};
    const CockpitPanelArea& panels = record->panels;
    // The shown LP valve position is derived from each engine's own start switch, not from a valve
    // signal.
    page.lpValveOpen[0] = panels.engineStartSwitch1 != 0 ? 1 : 0;
    page.lpValveOpen[1] = panels.engineStartSwitch2 != 0 ? 1 : 0;
    page.crossFeedPosition = ReadFuelDiscrete(bussignal::kFmu270, 4) ? 1 : 0;
    SdFuelValves();
    page.apuFeed = ReadFuelDiscrete(bussignal::kFmu272, 3) ? 1 : 0;
    page.trimValveClosed = ReadFuelDiscrete(bussignal::kFmu272, 4) ? 1 : 0;
    SdFuelWords();
    page.engineAvailable[0] = state.engine1Running;
    page.engineAvailable[1] = state.engine2Running;
}

// Gives false for a missing bus, so discretes read through it fall back to 0 and callers need no
// bus test of their own.
bool DisplaySystem::ReadFuelDiscrete(int signal, int position)
{
    return bus3 != nullptr && bus3->ReadDiscrete(signal, position, kFuelLri, 0);
}

void DisplaySystem::SdFuelPumpState(int k)
{
    record->displayOutputs.sd.fuelPage.pumpState[k] = record->aircraftState.fuelPumpStatus[k];
}

// Adds the figures already cut to tens, so the total matches the two shown: 1230 and 1240 give
// 2470. An engine whose slot is not valid is left out, although its last figure is still stored,
// and without a bus the total is 0.
float DisplaySystem::SdFuelUsedTotal()
{
    double total = 0.0;
    for (int e = 0; e < 2 && bus3 != nullptr; ++e) {
        if (bus3->GetSourceSlot(kFirstEngineLri + e, bussignal::kFuelUsed, e)->valid != 0) {
            total += sdFuelUsed[e];
        }
    }
    return static_cast<float>(total);
}

// The health test stands here as well as in SdFuelPage because a discrete from a silent computer
// would read as 0, which means something other than code 3.
void DisplaySystem::SdFuelValves()
{
    SdFuelPageData& page = record->displayOutputs.sd.fuelPage;
    if (bus3 == nullptr || bus3->GetLriStatus(kFuelLri) == 0) {
        page.outerTransfer[0] = page.outerTransfer[1] = kTransferNotValid;
        page.trimTransfer[0] = page.trimTransfer[1] = kTransferNotValid;
        return;
    }
    page.outerTransfer[0] = ReadFuelDiscrete(bussignal::kFmu272, 5) ? 1 : 0;
    page.outerTransfer[1] = ReadFuelDiscrete(bussignal::kFmu272, 6) ? 1 : 0;
    page.trimTransfer[0] = ReadFuelDiscrete(bussignal::kFmu270, 5) ? 1 : 0;
    page.trimTransfer[1] = ReadFuelDiscrete(bussignal::kFmu270, 6) ? 1 : 0;
    // Written only while the computer is healthy; the early return above leaves it at its last
    // value.
    page.centreTransfer = ReadFuelDiscrete(bussignal::kFmu272, 7) ? 1 : 0;
}

void DisplaySystem::SdFuelWords()
{
    SdFuelPageData& page = record->displayOutputs.sd.fuelPage;
    const std::uint8_t* jettison = record->aircraftState.jettisonIndication;
    for (int side = 0; side < 2; ++side) {
        // The state holds the bytes in pairs by side: side 0 takes 0 and 1, side 1 takes 2 and 3.
        page.jettison[side][0] = jettison[2 * side];
        page.jettison[side][1] = jettison[2 * side + 1];
    }
}
