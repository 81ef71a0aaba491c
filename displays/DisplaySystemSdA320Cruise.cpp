// The A320 CRUISE page: fuel used, oil quantity and vibrations of both engines, the cabin
// zone temperatures and the cabin pressure values.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"
#include "displays/DisplaySystemSdHelpers.h"

#include <cmath>

using namespace sdpages;

namespace {

const char* const kRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Cruise $Revision: 1.2 $ ";

constexpr int kStatusNotAvailable = 1;

} // namespace

const char* SdA320CruiseRevision()
{
    return kRevision;
}

void DisplaySystem::SdCruisePageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageCruiseA320;
    SdCruisePressA320(sd.a320CruisePage);
    SdCruiseEnginesA320(sd.a320CruisePage);
}

void DisplaySystem::SdCruisePressA320(SdA320CruisePageData& page)
{
    const SdA320CondPageData& cond = record->systemDisplay.a320Conditioning;
    // The three A320 zones sit at slots 0, 1 and 3; the other slots hold 0.
    page.zoneTemperature[0] = cond.airframeValues[0];
    page.zoneTemperature[1] = cond.airframeValues[1];
    page.zoneTemperature[2] = 0.0f;
    page.zoneTemperature[3] = cond.airframeValues[2];
    page.zoneTemperature[4] = 0.0f;
    page.zoneTemperature[5] = 0.0f;
    page.zoneTemperaturesValid =
        cond.zoneDataValid[0] != 0 || cond.zoneDataValid[1] != 0 || cond.zoneDataValid[2] != 0;
    const AircraftStateArea& state = record->aircraftState;
    page.press.landingElevation = static_cast<float>(state.landingElevation);
    SdPressStatus(page.press);
    page.pressureShown = record->autoflight.airSystemFlags.cabinPressPowered;
    page.landingElevationManual = state.landingElevationAuto == 0;
    page.cabinRateArrowMode = state.cabinPressStatus;
}

void DisplaySystem::SdCruiseEnginesA320(SdA320CruisePageData& page)
{
    for (int e = 0; e < 2; ++e) {
        double value = 0.0;
        if (ReadEngineValue(bus3, bussignal::kFuelUsed, e, value)) {
            page.fuelUsed[e] = {static_cast<float>(std::trunc(value / 10.0) * 10.0),
                                value < 10.0 ? kStatusNotAvailable : 0};
        } else {
            page.fuelUsed[e].status = kStatusNotAvailable;
        }
        if (ReadEngineValue(bus3, bussignal::kOilQuantity, e, value)) {
            page.oil[e].quantity = {static_cast<float>(value), ColourBelow(3.0, 3.1, value)};
        } else {
            page.oil[e].quantity.status = kStatusNotAvailable;
        }
        const int signals[2] = {bussignal::kVibN1, bussignal::kVibN2};
        SdValueStatus* values[2] = {&page.vibration[e].n1, &page.vibration[e].n2};
        for (int i = 0; i < 2; ++i) {
            if (ReadEngineValue(bus3, signals[i], e, value)) {
                *values[i] = {static_cast<float>(value), ColourAbove(0.9, 0.7, value)};
            } else {
                values[i]->status = kStatusNotAvailable;
            }
        }
    }
}
