// The A320 HYD page: PTU and RAT flags and the GREEN, BLUE and YELLOW system lines from the
// A320 hydraulic records.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Hyd $Revision: 1.2 $ ";

constexpr double kPressurised = 99.97245156774798;
constexpr int kYellow = 2;
constexpr int kBlue = 1;
// Bytes of the hydraulic panel block: two pump bytes per system, then the PTU and RAT flags.
constexpr int kPanelPtuRunning = 6;
constexpr int kPanelPtuDirection = 7;
constexpr int kPanelPtu = 8;
constexpr int kPanelRat = 9;
constexpr int kPanelBlueElecPump = 3;

// One system's record: byte 0 and the seven flag bytes, the level and the pressure.
struct HydraulicRecord
{
    std::uint8_t bytes[8];
    double level;
    double pressure;
};

HydraulicRecord SystemRecord(const SystemDisplayDataArea& area, int system)
{
    HydraulicRecord out{};
    const std::uint8_t available[3] = {area.a320HydraulicAvailable1, area.a320HydraulicAvailable2,
                                       area.a320HydraulicAvailable3};
    const std::uint8_t* flags[3] = {area.a320Hydraulic1Flags, area.a320Hydraulic2Flags,
                                    area.a320Hydraulic3Flags};
    out.bytes[0] = available[system];
    for (int i = 1; i < 8; ++i) {
        out.bytes[i] = flags[system][i - 1];
    }
    const double levels[3] = {area.a320Hydraulic1Level, area.a320Hydraulic2Level, area.a320Hydraulic3Level};
    const double pressures[3] = {area.a320Hydraulic1Pressure, area.a320Hydraulic2Pressure,
                                 area.a320Hydraulic3Pressure};
    out.level = levels[system];
    out.pressure = pressures[system];
    return out;
}

} // namespace

const char* SdA320HydRevision()
{
    return kRevision;
}

void DisplaySystem::SdHydPageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageHydA320;
    SdA320HydPageData& page = sd.a320HydPage;
    const std::uint8_t* panel = record->systemDisplay.a320HydraulicPanel;

    page.ptuFlags[0] = panel[kPanelPtu];
    page.ptuFlags[1] = panel[kPanelPtuRunning] != 0 && panel[kPanelPtuDirection] != 0;
    page.ptuFlags[2] = panel[kPanelPtuRunning] != 0 && panel[kPanelPtuDirection] == 0;
    for (int i = 0; i < 3; ++i) {
        page.ratFlags[i] = panel[kPanelRat + i];
    }
    page.engineRunning[0] = record->aircraftState.engines[0].engineRunning;
    page.engineRunning[1] = record->aircraftState.engines[1].engineRunning;
    page.yellowElecPumpOn = 0;
    page.yellowElecPumpOvht = 0;
    page.blueElecPumpOvht = 0;
    page.blueElecPumpOn = panel[kPanelBlueElecPump];
    for (int s = 0; s < 3; ++s) {
        SdHydSystemA320(s);
    }
}

void DisplaySystem::SdHydSystemA320(int system)
{
    const HydraulicRecord in = SystemRecord(record->systemDisplay, system);
    const std::uint8_t* panel = record->systemDisplay.a320HydraulicPanel;
    // The system's pump bytes: GREEN +1/+0, BLUE +5/+4, YELLOW +3/+2 of the panel block.
    const int pumpFirst[3] = {1, 5, 3};
    SdHydSystemData& line = record->displayOutputs.sd.a320HydPage.systems[system];
    line.pressurised = in.bytes[0];
    line.elecPumpRunning = system == kYellow ? in.bytes[1] : 0;
    line.elecPumpPowered = system == kYellow ? in.bytes[2] : 0;
    line.enginePumpRunning = panel[pumpFirst[system]];
    line.enginePumpLowPressure = panel[pumpFirst[system] - 1];
    line.fireValveOpen = system == kBlue ? 1 : in.bytes[3];
    line.reservoirPressurised = in.bytes[4];
    line.overheat = in.bytes[5];
    line.reservoirOk = line.reservoirPressurised != 0 && line.overheat == 0 && in.bytes[7] == 0;
    line.enginePumpNormal = line.reservoirOk != 0 && panel[1 + 2 * system] != 0 && panel[2 * system] == 0;
    line.pressurisedCopy = line.pressurised;
    line.pressure = static_cast<float>(in.pressure);
    line.pressureStatus = in.pressure > kPressurised ? 0 : 2;
    line.reservoirLevel = static_cast<float>(in.level);
    line.reservoirStatus = 0;
}
