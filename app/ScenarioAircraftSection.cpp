#include "app/ScenarioAircraftSection.h"

#include "core/Ini_File_Reader.h"
#include "core/ScenarioSection.h"
#include "core/SettingsFileClass.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>

namespace {

// Reposition phase codes (see CPhaseOfFlight).
constexpr std::int32_t kCodeTaxi = 0;
constexpr std::int32_t kCodeParked = 1;
constexpr std::int32_t kCodeClimb = 2;
constexpr std::int32_t kCodeCruise = 4;
constexpr std::int32_t kCodeDescent = 5;
constexpr std::int32_t kCodeApproach = 6;

// A number of the [AIRCAFT] section and the range a real aircraft state can have. A value
// beyond a clamped range is taken at its end (the pole, the date line), as the flight model
// takes it; any other value outside its range, and every value that is not finite, is refused.
struct ScenarioValue
{
    const char* key;
    double low;
    double high;
    bool clamped;
    double AircraftScenario::*field;
};

constexpr double kAnyLatitude = 1e300; // a finite latitude or longitude is taken at the pole or the date line
constexpr ScenarioValue kScenarioValues[] = {
    {"ALT", -500.0, 16000.0, false, &AircraftScenario::altitude},     // m
    {"SPD", 0.0, 350.0, false, &AircraftScenario::speed},             // m/s
    {"HDG", -360.0, 360.0, false, &AircraftScenario::heading},        // degrees
    {"LAT", -90.0, 90.0, true, &AircraftScenario::latitude},          // degrees
    {"LON", -180.0, 180.0, true, &AircraftScenario::longitude},       // degrees
    {"ZFW", 0.0, 250000.0, false, &AircraftScenario::zeroFuelWeight}, // kg
    {"FUEL", 0.0, 150000.0, false, &AircraftScenario::fuel},          // kg
    {"HAT", -500.0, 16500.0, false, &AircraftScenario::height},       // m
    {"STAB", -90.0, 90.0, false, &AircraftScenario::stabiliser},      // degrees
};
// The general flight phases the phase monitor gives (0 before it has run).
constexpr int kLastFlightPhase = 10;

// Reads one number of the section; false, with the section's refusal, when it is missing,
// not a finite number or out of its range.
bool ReadScenarioValue(ScenarioSection& section, const ScenarioValue& range, AircraftScenario& state)
{
    const double low = range.clamped ? -kAnyLatitude : range.low;
    const double high = range.clamped ? kAnyLatitude : range.high;
    double read = 0.0;
    if (!section.Double(range.key, low, high, read)) {
        return false;
    }
    state.*range.field = std::clamp(read, range.low, range.high);
    return true;
}

// The reposition phase code for a general flight phase saved in a scenario.
std::int32_t RepositionCodeForPhase(bool found, int phase)
{
    if (!found) {
        return kCodeCruise;
    }
    switch (phase) {
    case 1:
    case 2:
        return kCodeParked;
    case 3:
        return kCodeTaxi;
    case 4:
    case 5:
        return kCodeClimb;
    case 6:
        return kCodeCruise;
    case 7:
        return kCodeDescent;
    case 8:
    case 9:
    case 10:
        return kCodeApproach;
    default:
        return kCodeCruise;
    }
}

} // namespace

bool ScenarioAircraftSection::Read(Ini_File_Reader& reader, AircraftScenario& state, std::string& reason)
{
    // Without its section, or with a key missing or refused, the scenario holds no aircraft
    // state: nothing is moved.
    ScenarioSection section(reader, kName);
    AircraftScenario read;
    for (const ScenarioValue& v : kScenarioValues) {
        ReadScenarioValue(section, v, read);
    }
    read.heightGiven = section.Ok();
    int phase = 0;
    section.Int("POF", 0, kLastFlightPhase, phase);
    section.Bool("GND", read.onGround);
    if (!section.Ok()) {
        reason = section.GetReason();
        return false;
    }
    read.repositionPhase = RepositionCodeForPhase(true, phase);
    state = read;
    return true;
}

bool ScenarioAircraftSection::Write(SettingsFileClass& file, const GenericSimSharedMemory& record)
{
    const AircraftStateArea& state = record.aircraftState;
    const double grossWeight = state.grossWeight;
    const double fuel = state.fuelOnBoard;
    bool ok = file.WriteLine("[AIRCAFT]");
    ok = file.WriteFormattedLine("ALT     = %f", static_cast<double>(state.scenarioAltitude)) && ok;
    ok = file.WriteFormattedLine("SPD     = %f", static_cast<double>(state.scenarioSpeed)) && ok;
    ok = file.WriteFormattedLine("HDG     = %f", static_cast<double>(state.headingDegrees)) && ok;
    ok = file.WriteFormattedLine("LAT     = %f", static_cast<double>(state.latitudeDegrees)) && ok;
    ok = file.WriteFormattedLine("LON     = %f", static_cast<double>(state.longitudeDegrees)) && ok;
    ok = file.WriteFormattedLine("ZFW     = %f", grossWeight - fuel) && ok;
    ok = file.WriteFormattedLine("FUEL    = %f", fuel) && ok;
    ok = file.WriteFormattedLine("HAT     = %f", static_cast<double>(state.heightAboveTerrain)) && ok;
    ok =
        file.WriteFormattedLine("POF     = %d", static_cast<int>(record.autoflight.generalFlightPhase)) && ok;
    ok = file.WriteFormattedLine("STAB    = %f", static_cast<double>(state.stabiliserPosition)) && ok;
    ok = file.WriteLine(state.onGround != 0 ? "GND    = TRUE" : "GND    = FALSE") && ok;
    return ok;
}

GroundReposition ScenarioAircraftSection::GroundRepositionOf(const AircraftScenario& state)
{
    GroundReposition ground;
    ground.latitude = state.latitude;
    ground.longitude = state.longitude;
    ground.heading = state.heading;
    ground.altitude = state.altitude;
    ground.fuel = state.fuel;
    return ground;
}

AirReposition ScenarioAircraftSection::AirRepositionOf(const AircraftScenario& state)
{
    AirReposition air;
    air.latitude = state.latitude;
    air.longitude = state.longitude;
    air.heading = state.heading;
    air.altitude = state.altitude;
    air.fuel = state.fuel;
    air.speed = state.speed;
    return air;
}
