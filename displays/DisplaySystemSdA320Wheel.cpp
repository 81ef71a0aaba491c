// The A320 WHEEL page: six wheels' brake temperatures and tyre pressures, the gear codes, the
// spoilers, autobrake and brake flags.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Wheel $Revision: 1.2 $ ";

constexpr double kBrakeRed = 400.0;
constexpr double kBrakeAmber = 300.0;
constexpr double kHottestShown = 100.0;
constexpr double kTyreHigh = 2026500.0;
constexpr double kTyreLow = 303975.0;
constexpr int kAutoBrakeDecelMode = 4;

int AutoBrakeCode(std::int32_t mode, std::int32_t current)
{
    switch (mode) {
    case 0:
    case 1:
    case 2:
        return mode;
    case 3:
        return 4;
    default:
        return current;
    }
}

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
    page.autoBrakeMode = AutoBrakeCode(state.autoBrakeMode, page.autoBrakeMode);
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
    const bool valid = record->systemDisplay.a320WheelDataA != 0 || record->systemDisplay.a320WheelDataB != 0;
    int hottest = -1;
    double highest = 0.0;
    for (int w = 0; w < SdA320WheelPageData::kWheelCount; ++w) {
        const WheelOutputRecord wheel = record->aircraftState.wheelOutputs[w];
        SdA320WheelPageData::Wheel& out = page.wheels[w];
        out.hottest = 0;
        out.releaseMark = wheel.brakesApplied;
        if (!valid) {
            out.brakeTemperature = 0.0f;
            out.temperatureStatus = 1;
            out.tyrePressure = 0.0f;
            out.pressureStatus = 1;
            continue;
        }
        const double temperature = wheel.brakeTemperature;
        out.brakeTemperature = static_cast<float>(temperature);
        out.temperatureStatus = temperature > kBrakeRed ? 3 : (temperature > kBrakeAmber ? 2 : 0);
        const double pressure = wheel.tyrePressure;
        out.tyrePressure = static_cast<float>(pressure);
        out.pressureStatus = pressure > kTyreHigh || pressure < kTyreLow ? 2 : 0;
        if (hottest < 0 || temperature > highest) {
            hottest = w;
            highest = temperature;
        }
    }
    if (hottest >= 0 && highest > kHottestShown) {
        page.wheels[hottest].hottest = 1;
    }
}
