// The SD ELEC AC page: the AC network of the electrical model, its generators, the engines'
// drive generators, bus ties and external power.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/record/ElectricalBusRecord.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cstring>

namespace {

// Rebuilds the AC page block in the shared record from the aircraft state on each call and keeps
// no page data of its own between calls. SdElecAcPage tests the record for null once, then copies
// the generators and lets SdAcBusTies and SdEngineSide fill the connection word and the two drive
// blocks through the same pointer, which they use untested. SdEmergencyConfiguration only reads
// the state, and the DC page calls it too, so both pages agree on the emergency case.
const char* const kSourceRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdElecAc $Revision: 1.3 $ ";

constexpr int kPageCode = 9;
constexpr int kApuGenerator = 2;
constexpr double kOnLineMinimum = 100.0; // V and Hz
// The four external-power lamp bytes of the ELEC panel (panel lamps 36 to 39).
constexpr int kExternalPowerLamps = 36 - ElecPanelLampBlock::kFirstLamp;
// Bits of each AC bus's source code 0 to 4.
constexpr std::uint16_t kAc1SourceBits[5] = {0x0001, 0x0010, 0x0100, 0x0400, 0x0004};
// 0x0400 stands in both tables, for source 3 of AC 1 and source 0 of AC 2, so that bit alone does
// not tell which bus set it.
constexpr std::uint16_t kAc2SourceBits[5] = {0x0400, 0x0020, 0x0200, 0x0002, 0x0008};
constexpr std::uint16_t kAc1FeedsAcEss = 0x0040;
constexpr std::uint16_t kAc2FeedsAcEss = 0x0080;

// A source outside 0 to 4 adds no bit, so a bus without a listed source leaves the connection word
// as it was. The array reference fixes the table length at five, the same bound the test uses.
std::uint16_t SourceBits(const std::uint16_t (&bits)[5], std::int32_t source)
{
    return source >= 0 && source < 5 ? bits[source] : 0;
}

} // namespace

void DisplaySystem::RegisterSdElecAcVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kSourceRevision});
}

// True only with all five conditions met: DC ESS powered, AC 1 and AC 2 both dead, the panel
// switch copy zero and the aircraft off the ground. The record is used without a null test, so
// callers must have made it.
bool DisplaySystem::SdEmergencyConfiguration() const
{
    const AircraftStateArea& state = record->aircraftState;
    return state.electricalBuses[elecbus::DcEss].powered != 0 &&
           state.electricalBuses[elecbus::Ac1].powered == 0 &&
           state.electricalBuses[elecbus::Ac2].powered == 0 && state.emerPanelSwitchBCopy == 0 &&
           state.onGround == 0;
}

void DisplaySystem::SdElecAcPage()
{
    if (record == nullptr) {
        return;
    }
    SdElecAcPageData& page = record->displayOutputs.sd.elecAcPage;
    const AircraftStateArea& state = record->aircraftState;
    record->displayOutputs.sd.pageCode = kPageCode;
    for (int g = 0; g < SdElecAcPageData::kGeneratorCount; ++g) {
        const GeneratorOutputRecord& source = state.generatorOutputs[g];
        SdElecGenerator& generator = page.generators[g];
        generator.voltage = static_cast<float>(source.voltage);
        generator.load = static_cast<float>(source.loadPercent);
        generator.frequency = static_cast<float>(source.frequency);
        generator.fourth = static_cast<float>(source.temperature);
        generator.normal = source.ok;
    }
    SdAcBusTies();
    SdEngineSide(0);
    SdEngineSide(1);

    // The size comes from the page's array, so the state's flags must be at least that long and in
    // the same order.
    std::memcpy(page.busPowered, state.busPoweredFlags, sizeof page.busPowered);
    page.apuGeneratorDrive = state.apuGeneratorDrive;
    const GeneratorOutputRecord& apu = state.generatorOutputs[kApuGenerator];
    // The limits are strict and all three tests must hold: 115 V at 400 Hz with ok set gives 1,
    // while exactly 100 V gives 0.
    page.apuGenOnLine = apu.ok != 0 && apu.voltage > kOnLineMinimum && apu.frequency > kOnLineMinimum ? 1 : 0;
    const bool onGround = state.onGround != 0;
    // The pointer starts at panel lamp 36, so ext[0] to ext[3] are lamps 36 to 39. External power
    // B uses the first pair and A the second. For each, the upper lamp of the pair means on, and
    // either lamp is enough to show the box. In flight all four outputs are forced to 0 whatever
    // the lamps hold.
    const std::uint8_t* ext = &record->mcduFms.elecPanelLamps.lamps[kExternalPowerLamps];
    page.extAOn = onGround ? ext[3] : 0;
    page.extBOn = onGround ? ext[1] : 0;
    page.extAShown = onGround && (ext[2] != 0 || ext[3] != 0) ? 1 : 0;
    page.extBShown = onGround && (ext[0] != 0 || ext[1] != 0) ? 1 : 0;
    page.alwaysSet = 1;
    page.galleyPartialShed = state.galleyShedFlag;
    page.commercialOff = state.galleyOneOff;
    page.airborne = onGround ? 0 : 1;
    const std::uint8_t emergency = SdEmergencyConfiguration() ? 1 : 0;
    page.staticInverterOn = emergency;
    page.acEssShed = emergency;
    page.landRecovery = state.emerPanelSwitchACopy;
    page.emerGenNormal = state.emergencyGeneratorOn;
}

// Builds the word in a local and stores it once, so the page never holds a half-built value. With
// AC 1 on source 1, AC 2 on source 0 and AC ESS fed by AC 1 it is 0x0010 | 0x0400 | 0x0040 =
// 0x0450.
void DisplaySystem::SdAcBusTies()
{
    const AircraftStateArea& state = record->aircraftState;
    std::uint16_t bits = 0;
    if (state.acEssFedByAc1 != 0) {
        bits |= kAc1FeedsAcEss;
    }
    if (state.acEssFedByAc2 != 0) {
        bits |= kAc2FeedsAcEss;
    }
    bits |= SourceBits(kAc1SourceBits, state.electricalBuses[elecbus::Ac1].source);
    bits |= SourceBits(kAc2SourceBits, state.electricalBuses[elecbus::Ac2].source);
    record->displayOutputs.sd.elecAcPage.connectionBits = bits;
}

// The side indexes the drive outputs, the page's drive blocks and the engines alike, so it must be
// 0 or 1 and the three arrays must keep the same order.
void DisplaySystem::SdEngineSide(int side)
{
    const IdgOutputRecord& source = record->aircraftState.idgOutputs[side];
    SdElecIdg& idg = record->displayOutputs.sd.elecAcPage.idgs[side];
    idg.temperature = static_cast<float>(source.temperature);
    idg.temperatureRise = static_cast<float>(source.scaledTemperature);
    idg.engineRunning = record->aircraftState.engines[side].engineRunning;
    idg.normal = source.ok;
    idg.lowPressure = source.fault;
    idg.overTemperature = source.overheat;
    idg.disconnected = source.disconnected;
}
