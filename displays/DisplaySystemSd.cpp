// SD page management: the request from the ECAM control panel keys, the automatic page choice
// and the forced page; the page logic of the requested page; the permanent data; the key lamps.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>
#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSd $Revision: 1.3 $ ";

// Panel key request ids of both families.
constexpr int kAllKey = 15;
constexpr int kAllKeyA320 = 13;
constexpr int kCruiseRequest = 128;
// Goes to lampKey when the page shown has no key of its own, as with cruise, or when the display
// has no power.
constexpr int kNoLamp = 99;
// The same id is among the key words ReadSdRequest ignores, so a word of 16 never becomes a page
// request; 14 plays that part for the A320.
constexpr int kForcedLamp = 16;
constexpr int kForcedLampA320 = 14;

constexpr int kClockLri = 60;
constexpr int kWeightComputerLri = 63;

// The key word: the int at the start of the ECAM control block.
std::int32_t KeyWord(const std::uint8_t* ecamControl)
{
    std::int32_t key = 0;
    // The control block is a plain byte array, so the word is copied out instead of read through a
    // cast pointer, which could break alignment and aliasing rules.
    std::memcpy(&key, ecamControl, sizeof(key));
    return key;
}

std::int16_t LowBits(std::int32_t key)
{
    // Masking in unsigned arithmetic keeps exactly the low 16 bits: -1 stays -1, and 65541 becomes
    // 5.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(key) & 0xFFFFu));
}

} // namespace

void DisplaySystem::RegisterSdVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "DisplaySystem SD ", {kSourceRevision});
}

// Aircraft types other than these four run no page logic and leave the SD outputs as they are.
void DisplaySystem::UpdateSd(double)
{
    switch (record->options.aircraftType) {
    case 8:
    case 9:
        ManageSdA330();
        break;
    case 10:
    case 13:
        ManageSdA320();
        break;
    default:
        break;
    }
}

void DisplaySystem::ResetSd()
{
    // Slot 2 holds the page request, slot 3 the last automatic choice and slot 0 the last key
    // word. A request of 0 matches no page and so shows cruise; -1 is a key word that both panel
    // readers ignore.
    sdMemory[2].SetInt(0);
    sdMemory[3].SetInt(0);
    sdMemory[1].SetInt(0);
    sdMemory[0].SetInt(-1);
    for (int i = 4; i <= 13; ++i) {
        sdMemory[i].SetBool(false);
    }
    sdForcedPage = false;
    sdStatusArmed = false;
    sdApuRunTime = 0.0;
    sdEngPageTime = 0.0;
    sdFltCtlTimer = 0.0;
    for (int e = 0; e < 2; ++e) {
        sdEngineStartPrev[e] = 0;
        sdIgniterB[e] = 0;
        sdBleedHotTime[e] = 0.0;
    }
    for (int g = 0; g < 3; ++g) {
        sdGearStateZero[g] = false;
    }
    sdLampPage = kCruiseRequest;
}

// A key press is taken first, then the automatic choice may replace it, and only then do the page
// and lamp follow the final request. The automatic choice wins only in the pass where it changes:
// with HYD (7) selected and a steady automatic 12, the page stays 7 until the choice moves, say to
// 2.
void DisplaySystem::ManageSdA330()
{
    // Refreshed before the rest of the pass because the key lamp and the lamp test below depend on
    // it.
    sdPowered = record->aircraftState.electricalBuses[elecbus::Dc2].powered != 0;

    int request = sdMemory[2].GetInt();
    int taken = 0;
    if (ReadSdRequest(taken, request)) {
        request = taken;
        sdMemory[2].SetInt(request);
    }

    const int result = SelectAutoPage(request);
    sdMemory[3].SetInt(result);
    // ChangedAndRemember must stay first in this condition: the later tests would short-circuit
    // it, and a change that arrives while sdManualLatch is set would not be remembered in that
    // pass.
    if (sdMemory[3].ChangedAndRemember() && result != request && !sdManualLatch) {
        request = result;
        sdMemory[2].SetInt(request);
    }

    RunSdPage(request);
    UpdatePermanentData();
    WriteSdLamp(request);
    record->mcduFms.sdKeyLamps.lampTest = record->annunciatorLightTest != 0 && sdPowered ? 1 : 0;
    if (inop) {
        inop->CountEntries();
    }
}

// Three numberings meet here. Requests in slot 2 use the A320 key ids, SelectAutoPage and slot 3
// use the A330 ids, and the page and lamp functions use page codes. HYD is key id 6, automatic id
// 7 and page code 23. Mixing them up shows the wrong page.
void DisplaySystem::ManageSdA320()
{
    sdPowered = record->systemDisplay.electricalBusesA320[3].powered != 0;

    int request = sdMemory[2].GetInt();
    int taken = 0;
    if (ReadSdRequestA320(taken, request)) {
        request = taken;
        sdMemory[2].SetInt(request);
    }

    const int result = SelectAutoPage(A320IdToAuto(request));
    sdMemory[3].SetInt(result);
    // Translated before the comparison so that both sides are A320 key ids. An automatic cruise
    // (128) becomes 127, which SdCodeA320 turns into 28, the cruise page.
    const int automatic = AutoIdToA320(result);
    if (sdMemory[3].ChangedAndRemember() && automatic != request && !sdManualLatch) {
        request = automatic;
        sdMemory[2].SetInt(request);
    }

    const int pageCode = SdCodeA320(request);
    RunSdPageA320(pageCode);
    UpdatePermanentData();
    WriteSdLampA320(pageCode);
    record->a320Cockpit.a320SdKeyLamps.lampTest = record->annunciatorLightTest != 0 && sdPowered ? 1 : 0;
    if (inop) {
        inop->CountEntries();
    }
}

void DisplaySystem::EchoSdPanelKey()
{
    record->mcduFms.sdKeyLamps.keyEcho = LowBits(KeyWord(record->panels.ecamControl));
}

void DisplaySystem::EchoSdPanelKeyA320()
{
    record->a320Cockpit.a320SdKeyLamps.keyEcho = LowBits(KeyWord(record->a320Cockpit.ecamControl));
}

// Acts on a change of the key word, so a held key counts once. Returns false and leaves request
// untouched when there is nothing new to select.
bool DisplaySystem::ReadSdRequest(int& request, int current)
{
    EchoSdPanelKey();
    const std::int32_t key = KeyWord(record->panels.ecamControl);
    sdMemory[0].SetInt(key);
    if (!sdMemory[0].ChangedAndRemember()) {
        return false;
    }
    // These words select nothing, yet they are already remembered above. That lets the same key
    // work twice in a row: 5, 0, 5 gives two requests.
    switch (key) {
    case -1:
    case 0:
    case 1:
    case 16:
    case 18:
    case 19:
        return false;
    default:
        break;
    }
    if (key == kAllKey) {
        request = NextSdPage(current);
    } else if (key == current) {
        // Pressing the key of the page already requested drops the manual choice and returns to
        // the page for the flight phase.
        request = PhaseDefaultPage();
    } else {
        // An id without a page of its own is accepted too and ends at the cruise page in
        // RunSdPage.
        request = key;
    }
    return true;
}

bool DisplaySystem::ReadSdRequestA320(int& request, int current)
{
    EchoSdPanelKeyA320();
    const std::int32_t key = KeyWord(record->a320Cockpit.ecamControl);
    sdMemory[0].SetInt(key);
    if (!sdMemory[0].ChangedAndRemember()) {
        return false;
    }
    switch (key) {
    case -1:
    case 0:
    case 1:
    case 14:
    case 16:
    case 17:
        return false;
    default:
        break;
    }
    if (key == kAllKeyA320) {
        request = NextSdPageA320(current);
    } else if (key == current) {
        // PhaseDefaultPage answers in A330 ids, so phase 1 gives 11 (DOOR), which is key id 10
        // here.
        request = AutoIdToA320(PhaseDefaultPage());
    } else {
        request = key;
    }
    return true;
}

// Returns A330 ids: DOOR for phases 1 and 9 to 11, WHEEL for 2, 7 and 8, ENGINE for 3 to 5. Phase
// 6 and any unlisted value give cruise.
int DisplaySystem::PhaseDefaultPage() const
{
    switch (record->autoflight.ecamFlightPhase) {
    case 1:
    case 9:
    case 10:
    case 11:
        return 11;
    case 2:
    case 7:
    case 8:
        return 12;
    case 3:
    case 4:
    case 5:
        return 2;
    default:
        return kCruiseRequest;
    }
}

// One lap runs 2 to 14, then 17 (STATUS), then cruise and back to 2. Ids 15 and 16 are skipped
// since they name no page, and an unknown current id leads to cruise.
int DisplaySystem::NextSdPage(int current)
{
    if (current >= 2 && current <= 13) {
        return current + 1;
    }
    if (current == 14) {
        return 17;
    }
    if (current == kCruiseRequest) {
        return 2;
    }
    return kCruiseRequest;
}

// The ALL sequence in the A330 order, over the pages the A320 has: from the current page's A330
// id the sequence steps on until it names another A320 page (ELEC stands for both ELEC pages,
// and C/B has no A320 page).
int DisplaySystem::NextSdPageA320(int current) const
{
    // Must equal the default result of AutoIdToA320, which is how a missing page is recognised.
    constexpr int kA320NoPage = 127;
    int id = A320IdToAuto(current);
    // The full lap has 15 ids, so 16 steps are enough to pass every page once and the loop cannot
    // run on.
    for (int step = 0; step < 16; ++step) {
        id = NextSdPage(id);
        const int next = AutoIdToA320(id);
        // From ELEC (5), id 6 maps back to 5 and is skipped, then id 7 gives 6. From HYD (6), id 8
        // has no page and id 9 gives 8. Cruise also maps to 127, so it needs its own exception or
        // ALL would never stop there.
        if (next != current && (next != kA320NoPage || id == kCruiseRequest)) {
            return next;
        }
    }
    return AutoIdToA320(kCruiseRequest);
}

void DisplaySystem::RunSdPage(int request)
{
    switch (request) {
    case 2:
        SdEnginePage();
        break;
    case 3:
        SdBleedPage();
        break;
    case 4:
        SdCabPressPage();
        break;
    case 5:
        SdElecAcPage();
        break;
    case 6:
        SdElecDcPage();
        break;
    case 7:
        SdHydPage();
        break;
    case 8:
        SdCbPage();
        break;
    case 9:
        SdApuPage();
        break;
    case 10:
        SdCondPage();
        break;
    case 11:
        SdDoorPage();
        break;
    case 12:
        SdWheelPage();
        break;
    case 13:
        SdFctlPage();
        break;
    case 14:
        SdFuelPage();
        break;
    case 17:
        SdStatusPage();
        break;
    default:
        SdCruisePage();
        break;
    }
}

void DisplaySystem::RunSdPageA320(int pageCode)
{
    switch (pageCode) {
    case 30:
        SdEnginePageA320();
        break;
    case 29:
        SdBleedPageA320();
        break;
    case 8:
    case 31:
        SdCabPressPage();
        break;
    case 21:
        SdElecPageA320();
        break;
    case 23:
        SdHydPageA320();
        break;
    case 22:
        SdFuelPageA320();
        break;
    case 13:
        SdApuPage();
        break;
    case 24:
        SdCondPageA320();
        break;
    case 25:
        SdDoorPageA320();
        break;
    case 26:
        SdWheelPageA320();
        break;
    case 27:
        SdFctlPageA320();
        break;
    case 19:
        SdStatusPage();
        break;
    default:
        SdCruisePageA320();
        break;
    }
}

int DisplaySystem::SdCodeA320(int request) const
{
    switch (request) {
    case 2:
        return 30;
    case 3:
        return 29;
    case 4:
        // Both codes lead to the same cabin pressure page and to the same lamp, 4.
        return a320 ? 31 : 8;
    case 5:
        return 21;
    case 6:
        return 23;
    case 7:
        return 22;
    case 8:
        return 13;
    case 9:
        return 24;
    case 10:
        return 25;
    case 11:
        return 26;
    case 12:
        return 27;
    case 15:
        return 19;
    default:
        return 28;
    }
}

// Undoes AutoIdToA320 except for ELEC: ids 5 and 6 both become 5 there, and 5 comes back as 5.
int DisplaySystem::A320IdToAuto(int id)
{
    switch (id) {
    case 2:
    case 3:
    case 4:
    case 5:
        return id;
    case 6:
        return 7;
    case 7:
        return 14;
    case 8:
        return 9;
    case 9:
        return 10;
    case 10:
        return 11;
    case 11:
        return 12;
    case 12:
        return 13;
    case 15:
        return 17;
    default:
        return kCruiseRequest;
    }
}

int DisplaySystem::AutoIdToA320(int id)
{
    switch (id) {
    case 2:
    case 3:
    case 4:
        return id;
    case 5:
    case 6:
        return 5;
    case 7:
        return 6;
    case 9:
        return 8;
    case 10:
        return 9;
    case 11:
        return 10;
    case 12:
        return 11;
    case 13:
        return 12;
    case 14:
        return 7;
    case 17:
        return 15;
    default:
        return 127;
    }
}

void DisplaySystem::WriteSdLamp(int request)
{
    SdKeyLampBlock& lamps = record->mcduFms.sdKeyLamps;
    if (sdForcedPage && sdPowered) {
        lamps.lampKey = kForcedLamp;
        sdLampPage = request;
        return;
    }
    if (request == sdLampPage) {
        return;
    }
    // The page ids that are also key ids, so the request can serve directly as the lamp id.
    const bool keyed = (request >= 2 && request <= 14) || request == 17;
    const int lamp = keyed ? request : kNoLamp;
    sdLampPage = request;
    lamps.lampKey = static_cast<std::int16_t>(sdPowered ? lamp : kNoLamp);
}

void DisplaySystem::WriteSdLampA320(int pageCode)
{
    SdKeyLampBlock& lamps = record->a320Cockpit.a320SdKeyLamps;
    if (sdForcedPage && sdPowered) {
        lamps.lampKey = kForcedLampA320;
        sdLampPage = pageCode;
        return;
    }
    if (pageCode == sdLampPage) {
        return;
    }
    // The switch turns the page code back into the key id that SdCodeA320 started from, for
    // example 23 into 6. Cruise (28) keeps no lamp.
    int lamp = kNoLamp;
    switch (pageCode) {
    case 30:
        lamp = 2;
        break;
    case 29:
        lamp = 3;
        break;
    case 8:
    case 31: // the CAB PRESS page code of the A320 family
        lamp = 4;
        break;
    case 21:
        lamp = 5;
        break;
    case 23:
        lamp = 6;
        break;
    case 22:
        lamp = 7;
        break;
    case 13:
        lamp = 8;
        break;
    case 24:
        lamp = 9;
        break;
    case 25:
        lamp = 10;
        break;
    case 26:
        lamp = 11;
        break;
    case 27:
        lamp = 12;
        break;
    case 19:
        lamp = 15;
        break;
    default:
        break;
    }
    sdLampPage = pageCode;
    lamps.lampKey = static_cast<std::int16_t>(sdPowered ? lamp : kNoLamp);
}

void DisplaySystem::UpdatePermanentData()
{
    SdPermanentData& data = record->displayOutputs.sd.permanent;
    BusValue value{};
    ReadBusValue(bussignal::kOat, value, bus1);
    data.outsideAirTemperature = value.value;
    data.outsideAirInvalid = value.invalid;

    ReadBusValue(bussignal::kTat, value, bus1);
    data.totalAirTemperature = static_cast<float>(value.value - Units::kZeroCelsius);
    data.totalAirInvalid = value.invalid;

    if (a320) {
        UpdateGrossWeightA320();
    } else {
        ReadBusValue(bussignal::kWeight, value, bus3);
        // Cut down to whole tens, not rounded: 64587 shows as 64580.
        data.grossWeight = static_cast<float>(std::trunc(value.value / 10.0) * 10.0);
        data.grossWeightStatus = value.invalid;
    }

    ReadBusValue(bussignal::kCg, value, bus3);
    data.centreOfGravity = value.value;
    data.centreOfGravityInvalid = value.invalid;

    UpdateUtc();
}

void DisplaySystem::UpdateGrossWeightA320()
{
    SdPermanentData& data = record->displayOutputs.sd.permanent;
    BusValue value{};
    ReadBusValue(bussignal::kWeight, value, bus3);
    data.grossWeight = static_cast<float>(std::trunc(value.value / 10.0) * 10.0);
    const SystemDisplayDataArea& systems = record->systemDisplay;
    // The order of the tests sets the priority: a missing bus or a weight computer with status 0
    // gives 4, fuel data that is not usable gives 1, and only then does the signal's own validity
    // count.
    if (!bus3 || bus3->GetLriStatus(kWeightComputerLri) == 0) {
        data.grossWeightStatus = 4;
    } else if (!(systems.a320FuelValid != 0 && systems.a320FuelStatus == 1)) {
        data.grossWeightStatus = 1;
    } else {
        data.grossWeightStatus = value.invalid;
    }
}

void DisplaySystem::UpdateUtc()
{
    SdPermanentData& data = record->displayOutputs.sd.permanent;
    std::int32_t seconds = 0;
    // The null test must come first. A time of 0 or below counts as no time, while 86400 is
    // accepted and shows 00:00:00.
    if (bus3 && bus3->GetLriStatus(kClockLri) != 0 &&
        bus3->GetSignal(bussignal::kClockTime, &seconds, KWP0001_02_ArincBus::kTypeInteger) && seconds > 0) {
        // Drops whole days: 93784 leaves 7384, which is 02:03:04.
        const std::int32_t ofDay = seconds % 86400;
        data.utcHours = static_cast<std::uint8_t>(ofDay / 3600);
        data.utcMinutes = static_cast<std::uint8_t>(ofDay / 60 % 60);
        data.utcSeconds = static_cast<std::uint8_t>(ofDay % 60);
    } else {
        // Hour 25 and minute 61 cannot occur in a real time, so they mark the clock as
        // unavailable.
        data.utcHours = 25;
        data.utcMinutes = 61;
    }
}
