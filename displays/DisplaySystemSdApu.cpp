// The SD APU page: speed, EGT and its limit, bleed and generator of the APU, by aircraft family.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdApu $Revision: 1.3 $ ";

constexpr int kPageCode = 13;
constexpr int kApuGenerator = 2;
// The ELEC panel's switch byte that tells the A330 APU bleed is available.
constexpr int kApuBleedAvailableSwitch = 11;
constexpr double kApuAvailableSpeed = 95.0;  // %
constexpr double kA320EgtAmberMargin = 33.0; // deg C below the limit
constexpr int kStatusNormal = 0;
constexpr int kStatusNotAvailable = 1;
constexpr int kStatusAmber = 2;
constexpr int kStatusRed = 3;
constexpr int kStatusOff = 4;

int SpeedStatus(double n)
{
    if (n > 107.0) {
        return kStatusRed;
    }
    if (n > 102.0) {
        return kStatusAmber;
    }
    return n > 2.0 ? kStatusNormal : kStatusNotAvailable;
}

} // namespace

void DisplaySystem::RegisterSdApuVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision});
}

void DisplaySystem::SdApuPage()
{
    if (record == nullptr) {
        return;
    }
    SdApuPageData& page = record->displayOutputs.sd.apuPage;
    const AircraftStateArea& state = record->aircraftState;
    record->displayOutputs.sd.pageCode = kPageCode;
    const int type = record->options.aircraftType;
    if (type >= 7 && type <= 9) {
        SdApuA330();
    } else if (type >= 10 && type <= 13) {
        SdApuA320();
    }
    page.flapOpen = state.apuFlapPosition > 99.9 ? 1 : 0;
    page.fuelLowPressure = state.apuFuelLow;
    page.lowOilLevel = state.apuTrFault;
    page.running = state.apuRunningFlag;
    page.egtLimit = static_cast<float>(state.apuEgtLimit);
}

void DisplaySystem::SdApuA330()
{
    SdApuPageData& page = record->displayOutputs.sd.apuPage;
    const AircraftStateArea& state = record->aircraftState;
    const double n = state.apuSpeed;
    page.speed = {static_cast<float>(n), SpeedStatus(n)};
    const double egt = state.apuEgtOut;
    int egtStatus = kStatusNotAvailable;
    if (egt > 800.0) {
        egtStatus = kStatusRed;
    } else if (egt > 650.0) {
        egtStatus = kStatusAmber;
    } else if (egt > 50.0) {
        egtStatus = kStatusNormal;
    }
    page.egt = {static_cast<float>(egt), egtStatus};
    // Entry 3 of the air source table is the APU bleed.
    const BleedSource bleed = state.bleedSources[3];
    if (bleed.flow > 0.0) {
        page.bleedValveOpen = 1;
        page.bleedPressure.value = static_cast<float>(bleed.pressure);
    } else {
        page.bleedValveOpen = 0;
    }
    page.bleedPressure.status = kStatusNormal;
    const bool available = n > kApuAvailableSpeed;
    page.bleedAvailable =
        record->panels.elecPanel.switches[kApuBleedAvailableSwitch] != 0 && available ? 1 : 0;
    const GeneratorOutputRecord& generator = state.generatorOutputs[kApuGenerator];
    page.generatorVoltage = static_cast<float>(generator.voltage);
    page.generatorLoad = static_cast<float>(generator.loadPercent);
    page.generatorFrequency = static_cast<float>(generator.frequency);
    page.available = available ? 1 : 0;
}

void DisplaySystem::SdApuA320()
{
    SdApuPageData& page = record->displayOutputs.sd.apuPage;
    const AircraftStateArea& state = record->aircraftState;
    const SystemDisplayDataArea& systems = record->systemDisplay;
    const A320CockpitArea& cockpit = record->a320Cockpit;
    const double n = state.apuSpeed;
    page.speed = {static_cast<float>(n), SpeedStatus(n)};
    const double egt = state.apuEgtOut;
    const double limit = state.apuEgtLimit;
    int egtStatus = kStatusNotAvailable;
    if (egt > limit) {
        egtStatus = kStatusRed;
    } else if (egt > limit - kA320EgtAmberMargin) {
        egtStatus = record->blink.fast != 0 ? kStatusAmber : kStatusOff;
    } else if (state.apuGeneratorDrive != 0 || state.apuStartingFlag != 0 || egt > 50.0) {
        egtStatus = kStatusNormal;
    }
    page.egt = {static_cast<float>(egt), egtStatus};
    page.bleedValveOpen = systems.a320ApuBleedDemand;
    page.bleedPressure.value = systems.a320ApuBleedPressure;
    const bool bleedFault = cockpit.alternateLampTable[2] != 0 || cockpit.alternateLampTable[3] != 0 ||
                            cockpit.a320Panel.apuBleedPressureValid == 0;
    page.bleedPressure.status = bleedFault ? kStatusNotAvailable : kStatusNormal;
    const bool available = n > kApuAvailableSpeed;
    page.bleedAvailable = cockpit.a320Panel.apuBleedAvailable != 0 && available ? 1 : 0;
    page.generatorVoltage = static_cast<float>(systems.a320ApuGeneratorVoltage);
    page.generatorLoad = static_cast<float>(systems.a320ApuGeneratorLoad);
    page.generatorFrequency = static_cast<float>(systems.a320ApuGeneratorFrequency);
    page.available = available ? 1 : 0;
}
