// The A320 ELEC page: bus and contactor words, generators, IDGs, batteries and
// transformer-rectifiers of the A320 electrical block.
#include "displays/DisplaySystem.h"

#include "core/record/GenericSimSharedMemory.h"
#include "displays/DisplaySystemSdA320.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdA320Elec $Revision: 1.2 $ ";

constexpr int kApuGenerator = 2;
constexpr double kApuGeneratorOnLine = 100.0;
constexpr double kBatteryVoltsLow = 25.0;
constexpr double kBatteryVoltsHigh = 31.0;
constexpr double kBatteryAmpsHigh = 5.0;
constexpr int kAcEssShedBus = 5;
constexpr int kDcEssShedBus = 7;
constexpr int kAcEssBus = 4;
constexpr int kAcEssSourceEmerGen = 4;

} // namespace

const char* SdA320ElecRevision()
{
    return kRevision;
}

void DisplaySystem::SdElecPageA320()
{
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kSdPageElecA320;
    SdElecPageData& page = sd.elecPage;
    const SystemDisplayDataArea& elec = record->systemDisplay;
    const bool onGroundFlag = record->aircraftState.onGround != 0;
    const std::uint8_t* external = record->a320Cockpit.a320ExternalPower;

    page.dcConnectionBits = elec.a320DcConnectionBits;
    page.acConnectionBits = elec.a320AcConnectionBits;
    for (int i = 0; i < 12; ++i) {
        page.busPowered[i] = elec.a320ElecBusPowered[i];
    }
    const bool apuGenOnLine = elec.a320ApuGeneratorOn != 0 &&
                              elec.a320ApuGeneratorVoltage > kApuGeneratorOnLine &&
                              elec.a320ApuGeneratorFrequency > kApuGeneratorOnLine;
    page.apuMasterOn = record->aircraftState.apuGeneratorDrive;
    page.apuGenShown = apuGenOnLine;
    page.extOn = onGroundFlag ? external[1] : 0;
    page.extShown = onGroundFlag && (external[0] != 0 || external[1] != 0);
    page.apuGenOnLine = apuGenOnLine;
    page.galleyShed = elec.a320GalleyShed;
    page.airborne = !onGroundFlag;
    page.acEssShed = elec.electricalBusesA320[kAcEssShedBus].powered == 0;
    page.landRecovery = elec.a320LandRecovery;
    page.emerGenAvailable = elec.a320EmerGenAvailable;
    page.emerGenOnLine = elec.electricalBusesA320[kAcEssBus].source == kAcEssSourceEmerGen;
    page.elecFlags[0] = elec.a320ElecFlags[0];
    page.elecFlags[1] = elec.a320ElecFlags[1];

    for (int g = 0; g < 3; ++g) {
        SdElecGeneratorA320(g);
    }
    page.generators[kApuGenerator].normal = record->aircraftState.apuGeneratorDrive != 0 && apuGenOnLine;

    for (int s = 0; s < 2; ++s) {
        const A320IdgRecord idg = elec.a320Idgs[s];
        SdElecIdg& out = page.idgs[s];
        out.temperature = static_cast<float>(idg.temperature);
        out.temperatureRise = static_cast<float>(idg.temperatureRise);
        out.engineRunning = record->aircraftState.engines[s].engineRunning;
        out.normal = idg.flags[0];
        out.lowPressure = idg.flags[1];
        out.overTemperature = idg.flags[2];
        out.disconnected = idg.flags[3];
    }
    page.batteryCharging[0] = elec.a320BatteryCharging[0];
    page.batteryCharging[1] = elec.a320BatteryCharging[1];

    for (int b = 0; b < 2; ++b) {
        const double volts = elec.a320Batteries[b].volts;
        const double amps = elec.a320Batteries[b].amps;
        const bool switchedOn = record->a320Cockpit.a320Panel.idgFlags[b] != 0;
        page.batteries[b].volts = {switchedOn ? static_cast<float>(volts) : -1.0f,
                                   volts > kBatteryVoltsLow && volts < kBatteryVoltsHigh ? 0 : 2};
        page.batteries[b].amps = {static_cast<float>(amps), amps >= kBatteryAmpsHigh ? 2 : 0};
    }
    for (int t = 0; t < 3; ++t) {
        const A320TrRecord tr = elec.a320Trs[t];
        // TR 1 and TR 2 are amber when abnormal; the ESS TR is not available when not in use.
        const int abnormal = t < 2 ? 2 : 1;
        const int status = tr.normal == 0 ? abnormal : 0;
        page.trs[t].volts = {static_cast<float>(tr.volts), status};
        page.trs[t].amps = {static_cast<float>(tr.amps), status};
    }
    page.dcEssShed = elec.electricalBusesA320[kDcEssShedBus].powered == 0;
    page.dcFlag = elec.a320DcFlag;
}

void DisplaySystem::SdElecGeneratorA320(int generator)
{
    const SystemDisplayDataArea& elec = record->systemDisplay;
    SdElecGenerator& out = record->displayOutputs.sd.elecPage.generators[generator];
    if (generator < 2) {
        const A320GeneratorRecord gen = elec.a320Generators[generator];
        out.voltage = static_cast<float>(gen.voltage);
        out.load = static_cast<float>(gen.load);
        out.frequency = static_cast<float>(gen.frequency);
        out.fourth = static_cast<float>(gen.fourth);
        out.normal = gen.online != 0 && record->a320Cockpit.a320Panel.generatorContactors[generator] != 0;
        return;
    }
    // The APU generator's on-line byte is written by the page.
    out.voltage = static_cast<float>(elec.a320ApuGeneratorVoltage);
    out.load = static_cast<float>(elec.a320ApuGeneratorLoad);
    out.frequency = static_cast<float>(elec.a320ApuGeneratorFrequency);
    out.fourth = static_cast<float>(elec.a320ApuGeneratorFourth);
}
