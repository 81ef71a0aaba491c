// The A330 CRUISE page of the SD: fuel used, oil quantity and vibrations of both engines, the
// cabin zone temperatures and the cabin pressure without the advisory latches.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

// Writes cruisePage from two sources. SdCruisePress takes zone temperatures and cabin pressure
// straight from the record, and SdCruiseEngines takes the engine values from bus3, where each one
// can be missing on its own. Both rely on the null test in SdCruisePage. The status beside a value
// tells how to show it, and no advisory state is held here between calls.
const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdCruise $Revision: 1.3 $ ";

constexpr int kPageCode = 20;
constexpr int kStatusNormal = 0;
constexpr int kStatusNotAvailable = 1;
constexpr int kStatusAmber = 2;
constexpr int kStatusOff = 4;
constexpr int kFirstEngineLri = 54; // engine e on LRI 54 + e, slot e
constexpr double kFuelUsedMinimum = 10.0;
constexpr double kOilQuantityRed = 3.0;
constexpr double kOilQuantityAmber = 3.1;
constexpr double kVibrationRed = 0.9;
constexpr double kVibrationAmber = 0.7;
constexpr float kNotValid = -1.0f;
// Cabin altitude above 9550 ft, vertical speed beyond 1800 ft/min, differential pressure above
// 8.85 psi.
constexpr double kCabinAltitudeLimit = 9550.0 * Units::kFootLegacy;
constexpr double kCabinVsLimit = 9.1441111923921;
constexpr double kDeltaPLimit = 61017.66871548756;
constexpr std::int32_t kThreeSpoolEngines = 0;

} // namespace

void DisplaySystem::RegisterSdCruiseVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kRevision});
}

void DisplaySystem::SdCruisePage()
{
    if (!record) {
        return;
    }
    record->displayOutputs.sd.pageCode = kPageCode;
    SdCruisePress();
    SdCruiseEngines();
}

void DisplaySystem::SdCruisePress()
{
    SdCruisePageData& page = record->displayOutputs.sd.cruisePage;
    const EcsOutput& ecs = record->autoflight.ecsOutput;
    const bool zonesValid = ecs.zoneTemperaturesWritten != 0;
    // The six zones share one written flag, so they turn to -1 together.
    for (int z = 0; z < 6; ++z) {
        page.zoneTemperature[z] = zonesValid ? static_cast<float>(ecs.zoneTemperature[z]) : kNotValid;
    }
    page.zoneTemperaturesValid = ecs.zoneTemperaturesWritten;

    const AircraftStateArea& state = record->aircraftState;
    // A value over its limit alternates between amber and off with the fast blink. With no latch
    // behind it, the status returns to normal in the first call in which the value is back within
    // the limit.
    const int warning = record->blink.fast != 0 ? kStatusOff : kStatusAmber;
    page.landingElevation = static_cast<float>(state.landingElevation);
    const double altitude = state.cabinAltitude;
    page.cabinAltitude = {static_cast<float>(altitude),
                          altitude > kCabinAltitudeLimit ? warning : kStatusNormal};
    // Limited in both directions: 9.2 m/s and -9.2 m/s both warn. The cabin differential pressure
    // below is tested only against its upper limit.
    const double vs = state.cabinVerticalSpeed;
    page.cabinVerticalSpeed = {static_cast<float>(vs),
                               vs > kCabinVsLimit || vs < -kCabinVsLimit ? warning : kStatusNormal};
    const double deltaP = state.cabinDeltaP;
    page.cabinDeltaP = {static_cast<float>(deltaP), deltaP > kDeltaPLimit ? warning : kStatusNormal};
    page.cabinShown = 1;
    page.landingElevationManual = state.landingElevationAuto == 0 ? 1 : 0;
    page.cabinRateArrowMode = state.cabinPressStatus;
}

void DisplaySystem::SdCruiseEngines()
{
    SdCruisePageData& page = record->displayOutputs.sd.cruisePage;
    // Engine e's value when its computer's slot is valid; else the value stays and shows as not
    // available.
    const auto read = [this](int engine, int signal, SdValueStatus& out, double& value) {
        // Engine 0 is read from LRI 54 in slot 0, engine 1 from LRI 55 in slot 1. A missing bus
        // takes the same path as a missing or invalid slot.
        const BusSlot* slot = bus3 ? bus3->GetSourceSlot(kFirstEngineLri + engine, signal, engine) : nullptr;
        if (slot == nullptr || slot->valid == 0) {
            out.status = kStatusNotAvailable;
            return false;
        }
        value = slot->GetDouble();
        return true;
    };
    for (int e = 0; e < 2; ++e) {
        double value = 0.0;
        SdValueStatus& fuelUsed = page.fuelUsed[e];
        if (read(e, bussignal::kFuelUsed, fuelUsed, value)) {
            // Cuts down to whole tens before the minimum is tested: 1237 shows as 1230, while 9.9
            // becomes 0 and is marked not available. From 10 on the status is normal.
            const double rounded = std::trunc(value / 10.0) * 10.0;
            fuelUsed = {static_cast<float>(rounded),
                        rounded < kFuelUsedMinimum ? kStatusNotAvailable : kStatusNormal};
        }
        const int vibrationSignals[3] = {bussignal::kVibN1, bussignal::kVibN2, bussignal::kVibN3};
        SdValueStatus* vibrations[3] = {&page.vibration[e].n1, &page.vibration[e].n2, &page.vibration[e].n3};
        for (int v = 0; v < 3; ++v) {
            // When the read fails, the status is already set and value may still hold another
            // signal's number, so it must be used only after a true result.
            if (read(e, vibrationSignals[v], *vibrations[v], value)) {
                *vibrations[v] = {static_cast<float>(value),
                                  ColourAbove(kVibrationRed, kVibrationAmber, value)};
            }
        }
        SdValueStatus& oil = page.oil[e].quantity;
        if (read(e, bussignal::kOilQuantity, oil, value)) {
            // The oil quantity warns when low, so it goes through ColourBelow, where the
            // vibrations use ColourAbove. The amber limit of 3.1 lies just above the red one of
            // 3.0.
            oil = {static_cast<float>(value), ColourBelow(kOilQuantityRed, kOilQuantityAmber, value)};
        }
    }
    // The N3 vibration is read for every engine type; this flag alone tells whether it belongs on
    // the page, and it is 1 only for engine type 0.
    page.showN3Vibration = record->options.engineType == kThreeSpoolEngines ? 1 : 0;
}
