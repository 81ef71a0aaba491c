// The A330 WHEEL page of the SD: brakes and tyres, gear and doors, spoilers and autobrake. The
// wheel, gear and spoiler helpers serve the F/CTL page and the A320 pages as well.
#include "displays/DisplaySystem.h"

#include "core/RevisionRegistry.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdWheel $Revision: 1.3 $ ";

// sd.pageCode takes this number whenever the wheel page is filled in.
constexpr int kPageCode = 16;
constexpr int kStatusNormal = 0;
constexpr int kStatusAmber = 2;
constexpr int kStatusRed = 3;
constexpr double kBrakeRed = 400.0;
constexpr double kBrakeAmber = 300.0;
constexpr double kHottestMinimum = 100.0;
constexpr double kTyrePressureHigh = 2026500.0;
constexpr double kTyrePressureLow = 303975.0;
constexpr std::int32_t kAutobrakeModeNone = 4;

// Hydraulic systems, command groups and computers of the twelve spoilers.
enum HydraulicSystem
{
    Green,
    Blue,
    Yellow
};
// Indexed by spoiler and shared by both aircraft types, so a change to one of the first ten
// entries moves a spoiler on the A320 pages too.
constexpr HydraulicSystem kSpoilerSystem[12] = {Yellow, Green, Yellow, Blue,   Blue,  Green,
                                                Green,  Blue,  Blue,   Yellow, Green, Yellow};
// Group 0 answers to commandA alone, group 1 to commandB alone, and group 2 extends only when both
// commands ask for all spoilers.
constexpr int kSpoilerGroup[12] = {2, 0, 0, 0, 0, 2, 2, 1, 1, 1, 1, 2};
// Each entry is an index into SpoilerInputs::computerState, so it must stay within 0 to 4.
constexpr int kSpoilerComputer[12] = {3, 0, 1, 4, 2, 2, 2, 2, 4, 1, 0, 3};
// The A320's ten spoilers take the first ten hydraulic systems of the table.
constexpr int kSpoilerCountA320 = 10;
constexpr int kSpoilerGroupA320[kSpoilerCountA320] = {2, 0, 0, 0, 0, 2, 1, 1, 1, 1};
constexpr int kSpoilerComputerA320[kSpoilerCountA320] = {3, 0, 1, 4, 2, 2, 2, 4, 1, 0};
constexpr double kSystemPressurised = 100.0;
constexpr double kCommandAll = 1.0;
constexpr double kCommandGroup = 0.5;
constexpr std::int32_t kInhibitAll = 1;
constexpr std::int32_t kComputerHealthy = 4;

// Both aircraft types reduce their own records to this one form, which lets a single routine work
// out the spoilers for either.
struct SpoilerInputs
{
    double pressure[3]; // by HydraulicSystem
    std::int32_t computerState[5];
    double commandA;
    double commandB;
    std::int32_t inhibit;
};

// All spoilers extend on both commands unless inhibited, else the group of the command given.
void WriteSpoilers(const SpoilerInputs& in, const int* groups, const int* computers, int count,
                   SdSpoilerPair* pairs)
{
    // Each command must exceed 1.0, so exactly 1.0 is not enough. With both at 1.2 and no inhibit,
    // group 2 extends as well; with the inhibit set, the test falls through to the single commands
    // and commandA wins, leaving only group 0 extended.
    const bool all = in.commandA > kCommandAll && in.commandB > kCommandAll && in.inhibit != kInhibitAll;
    for (int k = 0; k < count; ++k) {
        // Written as a negated less-than, so a pressure of exactly 100 counts as available, and so
        // would one that is not a number.
        const bool available = !(in.pressure[kSpoilerSystem[k]] < kSystemPressurised);
        bool extended = false;
        if (all) {
            extended = available;
        } else if (in.commandA > kCommandGroup) {
            extended = available && groups[k] == 0;
        } else if (in.commandB > kCommandGroup) {
            extended = available && groups[k] == 1;
        }
        pairs[k].extended = extended ? 1 : 0;
        // The computer's state affects only this flag. A pressurised spoiler whose computer is not
        // healthy can therefore be written as extended and not available at once.
        pairs[k].available = available && in.computerState[computers[k]] == kComputerHealthy ? 1 : 0;
    }
}

} // namespace

void DisplaySystem::RegisterSdWheelVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kRevision});
}

// Fills one block per wheel and marks at most one as hottest. It reads record without a test, so
// the caller has to make sure it is set.
void DisplaySystem::SdWheelBlocks(SdWheelBlock* blocks, int count)
{
    // Limits the loop to kWheelCount, the number of wheel blocks the page holds; a count of zero
    // or less writes nothing.
    if (count > SdWheelPageData::kWheelCount) {
        count = SdWheelPageData::kWheelCount;
    }
    int hottest = -1;
    double hottestTemperature = 0.0;
    for (int w = 0; w < count; ++w) {
        const WheelOutputRecord& wheel = record->aircraftState.wheelOutputs[w];
        SdWheelBlock& out = blocks[w];
        const double temperature = wheel.brakeTemperature;
        out.brakeTemperature.value = static_cast<float>(temperature);
        // The limits are exclusive: 300 is still normal, 301 is amber, 400 is still amber and 401
        // is red.
        out.brakeTemperature.status = temperature > kBrakeRed     ? kStatusRed
                                      : temperature > kBrakeAmber ? kStatusAmber
                                                                  : kStatusNormal;
        const double pressure = wheel.tyrePressure;
        out.tyrePressure.value = static_cast<float>(pressure);
        out.tyrePressure.status =
            pressure > kTyrePressureHigh || pressure < kTyrePressureLow ? kStatusAmber : kStatusNormal;
        // Cleared for each wheel, since the block lives in shared memory and may still carry the
        // mark from an earlier frame.
        out.hottest = 0;
        out.brakesApplied = wheel.brakesApplied;
        // The strict comparison keeps the lower index on a tie. Temperatures of 90, 320, 410 and
        // 410 pick wheel 2, not wheel 3.
        if (hottest < 0 || temperature > hottestTemperature) {
            hottest = w;
            hottestTemperature = temperature;
        }
    }
    // The mark waits until the loop has seen all wheels, and is left out when even the hottest is
    // at 100 or below.
    if (hottest >= 0 && hottestTemperature > kHottestMinimum) {
        blocks[hottest].hottest = 1;
    }
}

// Turns the gear state into a position code that also tells the direction of travel. State 2 lies
// between the end states 0 and 1, so the last end state seen decides its code: the states 0, 2, 1,
// 2, 0 give the codes 0, 1, 2, 3, 0. An end state that comes and goes between two calls is not
// remembered.
int DisplaySystem::SdGearCode(int gear)
{
    switch (record->aircraftState.landingGear[gear].state) {
    case 0:
        sdGearStateZero[gear] = true;
        return 0;
    case 1:
        sdGearStateZero[gear] = false;
        return 2;
    case 2:
        return sdGearStateZero[gear] ? 1 : 3;
    default:
        return 0;
    }
}

// Mode 3 becomes code 4, so the codes are not simply the modes. A mode outside 0 to 3, including
// kAutobrakeModeNone, keeps the code passed in.
int DisplaySystem::SdAutobrakeCode(int previous) const
{
    switch (record->aircraftState.autoBrakeMode) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    default:
        return previous;
    }
}

void DisplaySystem::SdSpoilers(bool wheelPage)
{
    const AircraftStateArea& state = record->aircraftState;
    SpoilerInputs in{};
    for (int s = 0; s < 3; ++s) {
        // Copied index for index, so the hydraulic records must stand in the order of
        // HydraulicSystem: green, blue, yellow.
        in.pressure[s] = state.hydSystemOutputs[s].pressure;
    }
    for (int c = 0; c < 5; ++c) {
        in.computerState[c] = state.flightComputers[c].state;
    }
    in.commandA = state.spoilerLeft;
    in.commandB = state.spoilerRight;
    in.inhibit = record->panels.speedBrakeLever;
    SdOutputBlock& sd = record->displayOutputs.sd;
    // The flag only chooses which page receives the pairs; the result is the same for both.
    WriteSpoilers(in, kSpoilerGroup, kSpoilerComputer, SdFctlPageData::kSpoilerCount,
                  wheelPage ? sd.wheelPage.spoilers : sd.fctlPage.spoilerPanel);
}

void DisplaySystem::SdSpoilersA320(bool wheelPage)
{
    const AircraftStateArea& state = record->aircraftState;
    const SystemDisplayDataArea& systems = record->systemDisplay;
    SpoilerInputs in{};
    in.pressure[Green] = systems.a320GreenPressure;
    in.pressure[Blue] = systems.a320BluePressure;
    in.pressure[Yellow] = systems.a320YellowPressure;
    // ELAC 1, ELAC 2, SEC 3, SEC 1, SEC 2 as computers 0 to 4.
    const int computerRecord[5] = {0, 1, 4, 2, 3};
    // Reorders the records to the numbering used by kSpoilerComputerA320. Spoiler 0 names computer
    // 3, which is read from record 2.
    for (int c = 0; c < 5; ++c) {
        in.computerState[c] = state.a320Computers[computerRecord[c]].state;
    }
    in.commandA = state.spoilerLeft;
    in.commandB = state.spoilerRight;
    in.inhibit = record->a320Cockpit.speedBrakeLever;
    SdOutputBlock& sd = record->displayOutputs.sd;
    // Writes ten pairs only; pairs from index 10 on keep what they held.
    WriteSpoilers(in, kSpoilerGroupA320, kSpoilerComputerA320, kSpoilerCountA320,
                  wheelPage ? sd.wheelPage.spoilers : sd.fctlPage.spoilerPanel);
}

void DisplaySystem::SdWheelPage()
{
    // The helpers called below use record without testing it, so this test has to come first.
    if (!record) {
        return;
    }
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kPageCode;
    SdWheelPageData& page = sd.wheelPage;
    SdWheelBlocks(page.wheels, SdWheelPageData::kWheelCount);
    for (int g = 0; g < SdWheelPageData::kGearCount; ++g) {
        // Gear and door share one code, so the door symbol follows the gear state rather than a
        // state of its own.
        const int code = SdGearCode(g);
        page.gearPosition[g] = code;
        page.doorPosition[g] = code;
    }
    SdSpoilers(true);
    // The page's own field serves as the memory for the previous code, so clearing it also loses
    // the code held for mode 4.
    page.autobrakeMode = SdAutobrakeCode(page.autobrakeMode);

    const AircraftStateArea& state = record->aircraftState;
    page.autoBrakeGreen = state.autoBrakeActive;
    // Needs brakePressureLowB to be zero, while the amber legend below copies that same field, so
    // the two are never lit together.
    page.normBrkGreen =
        state.autoBrakeMode == kAutobrakeModeNone && onGround && state.brakePressureLowB == 0 ? 1 : 0;
    page.nwStrgAmber = state.steeringFault;
    page.alwaysZero = 0;
    page.lgCtlAmber = state.gearComputerFault;
    page.antiSkidAmber = state.brakePressureLowA;
    page.normBrkAmber = state.brakePressureLowB;
}
