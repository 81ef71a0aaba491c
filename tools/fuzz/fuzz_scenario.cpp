// A scenario file's [AIRCAFT] section restored by the run-state manager into a
// record of its own, then the steps of the world model that take the requested
// position, as the trainer runs them after a load. The dialog's part of the
// load (message boxes, controls) is left out: it only checks the section exists.
#include "FuzzSupport.h"
#include "app/SimManager.h"
#include "core/SettingsFileClass.h"
#include "core/record/GenericSimSharedMemory.h"
#include "navdata/CAirportManager.h"
#include "navdata/Terrain.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace {
GenericSimSharedMemory* g_record = nullptr;
FakeClock g_clock;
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
    std::memset(static_cast<void*>(g_record), 0, sizeof *g_record);
    SimManager manager(g_record);
    SettingsFileClass file(path, SettingsFileClass::kRead);
    if (!file.IsOpen())
        return 0;
    manager.RestoreAircraftState(&file);
    // Whatever the file holds, no request carries a value that is not a number.
    const SimRequestArea& r = g_record->requests;
    const RequestValueSlot* slots[] = {&r.value1Altitude, &r.value2Speed, &r.value3Latitude, &r.value4Longitude,
                                       &r.value5Heading,  &r.value10Fuel, &r.value14ZeroFuelWeight,
                                       &r.value15GroundElevation};
    for (const RequestValueSlot* slot : slots)
        if (fuzz::CheckProperties() && slot->newValue && !std::isfinite(static_cast<double>(slot->value)))
            fuzz::Fail("scenario request not finite", std::to_string(static_cast<double>(slot->value)));
    if (fuzz::CheckProperties() && !std::isfinite(static_cast<double>(g_record->aircraftState.heightAboveTerrain)))
        fuzz::Fail("scenario height above terrain not finite", "");
    manager.IsAirborne();
    manager.GetFuel();
    manager.GetZeroFuelWeight();
    for (int step = 0; step < 4; ++step)
        manager.Update();
    // The world model takes the requested position before the flight model moves.
    Terrain terrain(g_record);
    for (int step = 0; step < 3; ++step)
        terrain.Step();
    return 0;
}
