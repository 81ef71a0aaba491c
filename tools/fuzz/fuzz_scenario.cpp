// A scenario file's [AIRCAFT] section read and checked as the trainer reads it
// on a load, written back from a record holding what was read and read again,
// then the steps of the world model that take the section's position as the
// run-state manager requests it. The run-state manager and the dialog's part
// of the load are left out: the section needs neither.
#include "FuzzSupport.h"
#include "app/ScenarioAircraftSection.h"
#include "core/Ini_File_Reader.h"
#include "core/SettingsFileClass.h"
#include "core/record/GenericSimSharedMemory.h"
#include "navdata/CAirportManager.h"
#include "navdata/Terrain.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {
GenericSimSharedMemory* g_record = nullptr;
FakeClock g_clock;

bool Read(const std::string& path, AircraftScenario& state)
{
    Ini_File_Reader reader;
    if (!reader.OpenFile(path.c_str()))
        return false;
    std::string reason;
    return ScenarioAircraftSection::Read(reader, state, reason);
}

void CheckValue(const char* key, double value, double low, double high)
{
    if (!std::isfinite(value) || value < low || value > high)
        fuzz::Fail("scenario value accepted out of range", std::string(key) + " = " + std::to_string(value));
}

// Saved with six decimals: a value read back is within half a millionth of what was written.
void CheckSame(const char* key, double first, double second)
{
    if (!(std::fabs(first - second) <= 1e-6 * std::fmax(1.0, std::fabs(first))))
        fuzz::Fail("scenario value changed by a save",
                   std::string(key) + " " + std::to_string(first) + " " + std::to_string(second));
}

void Request(RequestValueSlot& slot, double value)
{
    slot.value = value;
    slot.newValue = 1;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetClock(&g_clock);
    g_record = new GenericSimSharedMemory;
    // The shipped airports, so that the world model's nearest-airport search has work.
    CAirportManager airports;
    airports.ReadDataBase((fuzz::DataDir() + "/NavData/PSSAPT.dat").c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteTempFile("scenario.zuz", data, size);
    AircraftScenario state;
    if (!Read(path, state))
        return 0;
    if (fuzz::CheckProperties()) {
        // Whatever the file holds, an accepted section is an aircraft state the models take.
        CheckValue("ALT", state.altitude, -500.0, 16000.0);
        CheckValue("SPD", state.speed, 0.0, 350.0);
        CheckValue("HDG", state.heading, -360.0, 360.0);
        CheckValue("LAT", state.latitude, -90.0, 90.0);
        CheckValue("LON", state.longitude, -180.0, 180.0);
        CheckValue("ZFW", state.zeroFuelWeight, 0.0, 250000.0);
        CheckValue("FUEL", state.fuel, 0.0, 150000.0);
        CheckValue("HAT", state.height, -500.0, 16500.0);
        CheckValue("STAB", state.stabiliser, -90.0, 90.0);
    }

    // The section saved from a record that holds it reads back as it was.
    std::memset(static_cast<void*>(g_record), 0, sizeof *g_record);
    AircraftStateArea& a = g_record->aircraftState;
    a.scenarioAltitude = state.altitude;
    a.scenarioSpeed = state.speed;
    a.headingDegrees = state.heading;
    a.latitudeDegrees = state.latitude;
    a.longitudeDegrees = state.longitude;
    a.fuelOnBoard = state.fuel;
    a.grossWeight = state.zeroFuelWeight + state.fuel;
    a.heightAboveTerrain = state.height;
    a.stabiliserPosition = state.stabiliser;
    a.onGround = state.onGround ? 1 : 0;
    const std::string savedPath = fuzz::TempDir() + "/saved.zuz";
    {
        SettingsFileClass saved(savedPath.c_str(), SettingsFileClass::kWrite);
        if (!saved.IsOpen() || !ScenarioAircraftSection::Write(saved, *g_record))
            return 0;
    }
    AircraftScenario again;
    if (fuzz::CheckProperties()) {
        if (!Read(savedPath, again))
            fuzz::Fail("scenario refused after a save", "");
        CheckSame("LAT", state.latitude, again.latitude);
        CheckSame("LON", state.longitude, again.longitude);
        CheckSame("ALT", state.altitude, again.altitude);
        CheckSame("FUEL", state.fuel, again.fuel);
        if (again.onGround != state.onGround)
            fuzz::Fail("scenario GND changed by a save", "");
    }

    // The world model takes the requested position before the flight model moves.
    const double latitude = state.onGround ? ScenarioAircraftSection::GroundRepositionOf(state).latitude
                                           : ScenarioAircraftSection::AirRepositionOf(state).latitude;
    const double longitude = state.onGround ? ScenarioAircraftSection::GroundRepositionOf(state).longitude
                                            : ScenarioAircraftSection::AirRepositionOf(state).longitude;
    SimRequestArea& r = g_record->requests;
    Request(r.value3Latitude, latitude);
    Request(r.value4Longitude, longitude);
    Request(r.value1Altitude, state.altitude);
    if (state.onGround)
        Request(r.value15GroundElevation, state.altitude - ScenarioAircraftSection::kGroundElevationOffset);
    Terrain terrain(g_record);
    for (int step = 0; step < 3; ++step)
        terrain.Step();
    return 0;
}
