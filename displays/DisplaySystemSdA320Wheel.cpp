// The A320 WHEEL page: six wheels' brake temperatures and tyre pressures, the gear codes, the
// spoilers, autobrake and brake flags.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Wheel $Revision: 1.2 $ ";

constexpr int kAutoBrakeDecelMode = 4;

} // namespace

const char* SdA320WheelRevision()
{
    return kRevision;
}

void DisplaySystem::SdWheelPageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageWheelA320;
    SdA320WheelPageData& page = sd.a320WheelPage;
    const AircraftStateArea& state = record->aircraftState;
    const SystemDisplayDataArea& systems = record->systemDisplay;

    SdWheelsA320();
    for (int g = 0; g < 3; ++g) {
        const int code = SdGearCode(g);
        page.doorWords[g] = code;
        page.gearWords[g] = code;
    }
    systems.CopySpan(SystemDisplayDataArea::kA320SpoilerBlock, page.spoilers);
    page.autoBrakeMode = SdAutobrakeCode(page.autoBrakeMode);
    page.autoBrakeState = state.autoBrakeState;
    page.autoBrakeActive = state.autoBrakeActive;
    page.normBrakeGreen =
        state.autoBrakeMode == kAutoBrakeDecelMode && onGround && state.brakePressureLowB == 0;
    page.gearControlFault = systems.a320GearControlFault != 0;
    page.gearIndicatorA = systems.a320WheelDataA;
    page.gearIndicatorB = systems.a320WheelDataB;
    page.antiSkidFlag = 1;
    page.normBrakeFlagA = 1;
    const bool steering = systems.a320SteeringValid != 0;
    page.steeringFlags[0] = steering ? systems.a320SteeringFlags[0] : 0;
    page.steeringFlags[1] = steering ? systems.a320SteeringFlags[1] : 0;
}

void DisplaySystem::SdWheelsA320()
{
    SdA320WheelPageData& page = record->displayOutputs.sd.a320WheelPage;
    if (record->systemDisplay.a320WheelDataA != 0 || record->systemDisplay.a320WheelDataB != 0) {
        SdWheelBlocks(page.wheels, SdA320WheelPageData::kWheelCount);
        return;
    }
    // Without wheel data: no values, not available, no hottest wheel.
    for (int w = 0; w < SdA320WheelPageData::kWheelCount; ++w) {
        SdWheelBlock& out = page.wheels[w];
        out.brakeTemperature = {0.0f, 1};
        out.tyrePressure = {0.0f, 1};
        out.hottest = 0;
        out.brakesApplied = record->aircraftState.wheelOutputs[w].brakesApplied;
    }
}
