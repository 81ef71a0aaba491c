// The SD ELEC DC page: batteries, transformer-rectifiers and the DC network of the electrical
// model.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

// Turns the DC side of the aircraft state into page values, each paired with a status that tells
// the page how to show it. SdElecDcPage does all the work in one pass and holds nothing over to
// the next call. Its emergency flag comes from SdEmergencyConfiguration, defined with the AC page.
const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdElecDc $Revision: 1.3 $ ";

constexpr int kPageCode = 10;
// The page shows BAT 1, BAT 2, then the APU battery; the network lists the APU battery first.
constexpr int kBatteryOrder[3] = {1, 2, 0};
// The limit is strict: 17.5 V still counts as not available, 17.6 V as normal.
constexpr double kBatteryLowVoltage = 17.5;
constexpr int kStatusNormal = 0;
constexpr int kStatusNotAvailable = 1;
constexpr int kStatusAmber = 2;

} // namespace

void DisplaySystem::RegisterSdElecDcVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision});
}

void DisplaySystem::SdElecDcPage()
{
    if (record == nullptr) {
        return;
    }
    SdElecDcPageData& page = record->displayOutputs.sd.elecDcPage;
    const AircraftStateArea& state = record->aircraftState;
    record->displayOutputs.sd.pageCode = kPageCode;
    for (int i = 0; i < 3; ++i) {
        const BatteryOutputRecord& source = state.batteryOutputs[kBatteryOrder[i]];
        const double voltage = source.voltage;
        // The voltage alone sets the status of both volts and amps, so a flat battery's current is
        // marked not available as well. The figures are written in either case.
        const int status = voltage > kBatteryLowVoltage ? kStatusNormal : kStatusNotAvailable;
        page.batteries[i].volts = {static_cast<float>(voltage), status};
        page.batteries[i].amps = {static_cast<float>(source.current), status};
    }
    for (int t = 0; t < SdElecDcPageData::kTrCount; ++t) {
        const TrOutputRecord& source = state.trOutputs[t];
        // A transformer-rectifier that is off turns amber, unlike a low battery, which is marked
        // not available. Its measured voltage does not enter into the choice.
        const int status = source.on != 0 ? kStatusNormal : kStatusAmber;
        page.trs[t].volts = {static_cast<float>(source.voltage), status};
        page.trs[t].amps = {static_cast<float>(source.current), status};
    }
    std::memcpy(page.batteryCharging, state.batteryChargingFlags, sizeof page.batteryCharging);
    // The contactor word goes over whole, so its bit layout is shared between the electrical model
    // and the page and must change in both together.
    page.dcConnectionBits = state.contactorWord;
    std::memcpy(page.busPowered, state.busPoweredFlags, sizeof page.busPowered);
    page.acEssFedByAc1 = state.acEssFedByAc1;
    page.acEssFedByAc2 = state.acEssFedByAc2;
    page.dcEssShed = SdEmergencyConfiguration() ? 1 : 0;
    page.landRecovery = state.emerPanelSwitchACopy;
    page.airborne = state.onGround == 0 ? 1 : 0;
    page.dcBatBusBattery = state.dcBatBusBattery;
    page.apuBatterySupplying = state.apuBatterySupplying;
}
