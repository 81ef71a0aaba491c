// The A330 F/CTL page of the SD: surface positions from bus 4 as fractions of their travel,
// the hydraulic letters of each surface, the computers and the spoilers.
#include "displays/DisplaySystem.h"

#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

// Fills the flight control page from bus 4 positions, hydraulic pressures and computer states.
// SdFctlPage checks the record, then runs SdFltCtlSurfaces, SdHydLetters, the computer loop and
// SdSpoilers; the first two use the record without testing it. Each bus pointer is tested where it
// is used, so a missing bus leads to the same result as a signal that is not valid.
// SdAileronCondition is asked only when the aileron signal is valid and decides whether the outer
// ailerons are held at zero.
const char* const kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7024 DisplaySystemSdFctl $Revision: 1.3 $ ";

constexpr int kPageCode = 17;
constexpr double kElevatorTravel = 25.0;
constexpr double kAileronTravel = 28.0;
constexpr double kRudderTravel = 30.0;
// Shown for a surface whose signal is not valid.
constexpr float kNotValidPosition = 0.75f;
// The outer ailerons droop to three quarters of the inner ones unless locked out at speed.
constexpr float kOuterAileronShare = 0.75f;
constexpr double kOuterAileronLockCasClean = 300.0 * Units::kKnotLegacy;
constexpr double kOuterAileronLockCas = 190.0 * Units::kKnotLegacy;
constexpr std::int32_t kFlapSettingClean = 1;
// A strict limit for the letters: a system at exactly 100 still gets a lower-case letter.
constexpr double kSystemPressurised = 100.0;
// The one state value of a flight computer that counts as healthy; any other value clears its
// flag.
constexpr std::int32_t kComputerHealthy = 4;
// Bus 4 sources of PRIM 1, PRIM 2, PRIM 3, SEC 1, SEC 2.
constexpr int kComputerLri[5] = {7, 8, 9, 7, 8};

// The letter of a hydraulic system: upper case while pressurised.
char HydLetter(char letter, double pressure)
{
    // Shifts the letter by the distance between the two cases, so 'G' becomes 'g'. It works only
    // for the capitals A to Z.
    return pressure > kSystemPressurised ? letter : static_cast<char>(letter - 'A' + 'a');
}

} // namespace

void DisplaySystem::RegisterSdFctlVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, nullptr, {kRevision});
}

// Gives the share of travel used, from 0 to 1, without the sign of the input: with limits 28 and
// -28 both 7 and -7 give 0.25, and 40 is held at 1. The negative limit must itself be negative, or
// deflections that way would come out as 0. Neither limit may be zero.
float DisplaySystem::SdNormalise(double value, double positive, double negative)
{
    const double fraction = value > 0.0 ? value / positive : value / negative;
    if (fraction >= 1.0) {
        return 1.0f;
    }
    return fraction >= 0.0 ? static_cast<float>(fraction) : 0.0f;
}

// True when the outer ailerons are locked out at speed. It needs at least one control law flag set
// and a valid airspeed; without either the answer is false and the outer ailerons follow the inner
// ones.
bool DisplaySystem::SdAileronCondition()
{
    const std::uint8_t* laws = record->aircraftState.controlLawFlags;
    if (laws[0] == 0 && laws[1] == 0 && laws[2] == 0) {
        return false;
    }
    double cas = 0.0;
    if (!bus1 || !bus1->GetSignal(bussignal::kVcas, &cas, KWP0001_02_ArincBus::kTypeDouble)) {
        return false;
    }
    std::int32_t flapSetting = 0;
    const bool flapValid =
        bus3 && bus3->GetSignal(bussignal::kFlapSetting, &flapSetting, KWP0001_02_ArincBus::kTypeInteger);
    // A missing flap setting counts as clean, which picks the higher limit of 300 knots. With
    // valid flaps at any setting other than 1 the limit is 190 knots, so 250 knots locks the
    // ailerons out only in the second case.
    const bool clean = !flapValid || flapSetting == kFlapSettingClean;
    return cas > (clean ? kOuterAileronLockCasClean : kOuterAileronLockCas);
}

void DisplaySystem::SdFltCtlSurfaces()
{
    SdFctlPageData& page = record->displayOutputs.sd.fctlPage;

    double aileron = 0.0;
    const bool aileronValid =
        bus4 && bus4->GetSignal(bussignal::kAileronSurface, &aileron, KWP0001_02_ArincBus::kTypeDouble);
    if (aileronValid) {
        // One aileron signal drives all four surfaces; the right side takes the left side's value
        // with the sign turned. A signal of 14 gives 0.5 for the left inner and 0.375 for the left
        // outer, and -0.5 and -0.375 on the right.
        const float a = SdNormalise(aileron, kAileronTravel, -kAileronTravel);
        const bool lockedOut = SdAileronCondition();
        page.leftAileron.position = a;
        page.leftOuterAileron.position = lockedOut ? 0.0f : a * kOuterAileronShare;
        page.rightAileron.position = -a;
        page.rightOuterAileron.position = lockedOut ? 0.0f : -(a * kOuterAileronShare);
    } else {
        page.leftAileron.position = kNotValidPosition;
        page.leftOuterAileron.position = kNotValidPosition;
        page.rightAileron.position = kNotValidPosition;
        page.rightOuterAileron.position = kNotValidPosition;
    }
    // Entries 2 and 3 of surfaceOk belong to the ailerons, 0 and 1 to the elevators. Both of a
    // pair always agree, since one signal feeds them.
    page.surfaceOk[2] = aileronValid ? 1 : 0;
    page.surfaceOk[3] = aileronValid ? 1 : 0;

    double elevator = 0.0;
    const bool elevatorValid =
        bus4 && bus4->GetSignal(bussignal::kElevatorSurface, &elevator, KWP0001_02_ArincBus::kTypeDouble);
    const float e =
        elevatorValid ? SdNormalise(elevator, kElevatorTravel, -kElevatorTravel) : kNotValidPosition;
    page.leftElevator.position = e;
    page.rightElevator.position = e;
    page.surfaceOk[0] = elevatorValid ? 1 : 0;
    page.surfaceOk[1] = elevatorValid ? 1 : 0;

    double stabiliser = 0.0;
    const bool stabiliserValid =
        bus4 && bus4->GetSignal(bussignal::kStabPosition, &stabiliser, KWP0001_02_ArincBus::kTypeDouble);
    // The trim is passed on in the signal's own unit, not as a share of travel like the other
    // surfaces. Its validity goes only into pitchTrimOk.
    page.pitchTrim.position = static_cast<float>(stabiliser);
    page.pitchTrimOk = stabiliserValid ? 1 : 0;

    double rudder = 0.0;
    const bool rudderValid =
        bus4 && bus4->GetSignal(bussignal::kRudderSurface, &rudder, KWP0001_02_ArincBus::kTypeDouble);
    page.rudder.position = SdNormalise(rudder, kRudderTravel, -kRudderTravel);
    page.rudderOk = rudderValid ? 1 : 0;

    const AircraftStateArea& state = record->aircraftState;
    // The travel limit and the trim come from the aircraft state, not the bus, so they are filled
    // even when the rudder signal is not valid.
    page.rudderTravelLimit = SdNormalise(state.rudderTravelLimit, kRudderTravel, -kRudderTravel);
    // The flight controls write the rudder trim as whole degrees.
    page.rudderTrim = SdNormalise(static_cast<double>(state.rudderTrimWhole), kRudderTravel, -kRudderTravel);
}

void DisplaySystem::SdHydLetters()
{
    SdFctlPageData& page = record->displayOutputs.sd.fctlPage;
    const HydSystemOutput* systems = record->aircraftState.hydSystemOutputs;
    // The pressures are taken in the fixed order green, blue, yellow; a change of order in the
    // hydraulic outputs would swap the letters.
    const char g = HydLetter('G', systems[0].pressure);
    const char b = HydLetter('B', systems[1].pressure);
    const char y = HydLetter('Y', systems[2].pressure);
    struct Letters
    {
        char* field;
        char first;
        char second;
        char third;
    };
    // Each row ties a surface's text field to its systems in display order. A third letter of 0
    // ends the text after two letters.
    const Letters fields[] = {
        {page.leftElevator.systems, b, g, 0}, {page.rightElevator.systems, g, y, 0},
        {page.leftAileron.systems, y, g, 0},  {page.leftOuterAileron.systems, g, b, 0},
        {page.rightAileron.systems, y, g, 0}, {page.rightOuterAileron.systems, g, b, 0},
        {page.pitchTrim.systems, b, y, g},    {page.rudder.systems, g, b, y},
        {page.spoilerSystems, g, b, y},
    };
    for (const Letters& f : fields) {
        f.field[0] = f.first;
        f.field[1] = f.second;
        f.field[2] = f.third;
        // Closes the three-letter texts too, so every field must hold at least four characters.
        f.field[3] = 0;
    }
}

void DisplaySystem::SdFctlPage()
{
    if (!record) {
        return;
    }
    SdOutputBlock& sd = record->displayOutputs.sd;
    sd.pageCode = kPageCode;
    SdFltCtlSurfaces();
    SdHydLetters();
    SdFctlPageData& page = sd.fctlPage;
    for (int c = 0; c < 5; ++c) {
        // PRIM 1 and SEC 1 share source 7, and PRIM 2 and SEC 2 share source 8. Losing one source
        // therefore clears two computers, and only the state test can tell the pair apart.
        const bool sourceHealthy = bus4 && bus4->GetLriStatus(kComputerLri[c]) != 0;
        page.computerOk[c] =
            sourceHealthy && record->aircraftState.flightComputers[c].state == kComputerHealthy ? 1 : 0;
    }
    SdSpoilers(false);
}
