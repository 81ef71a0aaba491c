// Flying over the poles with the real models: the environment (terrain and world grid) and the
// systems executive stepped as the main dialog steps them, on the fake clock, after a reposition
// of the run-state manager, from the repositions and from a scenario file, with the engines
// started and the throttles holding what the trim found.
#include "app/CEnvironment.h"
#include "app/CSystemsExecutive.h"
#include "app/SimManager.h"
#include "app/tests/ShippedNavData.h"
#include "app/tests/TrimFollowers.h"
#include "core/SettingsFileClass.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr double kDt = 1.0 / 60.0;

struct PolarFlight : ::testing::Test
{
    FakeClock clock;
    ScopedClock scopedClock{clock};
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    CEnvironment environment;
    CSystemsExecutive executive;
    SimManager manager;
    ScratchFolder folder;
    TrimFollowers followers;
    double highestLatitude = 0.0; // the greatest |latitude| flown through

    void SetUp() override
    {
        GenericSimSharedMemory& r = *record;
        SetShippedNavDataPaths(r);
        r.options.aircraftType = 7;
        r.options.seaLevelPressure = Units::kIsaSeaLevelPressure;
        r.options.seaLevelTemperature = 288.15;
        ASSERT_TRUE(environment.BuildModels(record.get())) << environment.GetErrorText();
        ASSERT_TRUE(executive.BuildModels(record.get())) << executive.GetErrorText();
        manager.SetRecord(record.get());
        ASSERT_TRUE(manager.RequestTotalFreeze(SimManager::FreezeMode::kRelease)); // the models run
        r.aircraftState.fuelOnBoard = 200000.0 - executive.GetZeroFuelWeight();
        // The engines started as Engines On does, the request held by the run-state manager.
        RequestEnginesOn(r);
        manager.RequestEngineStart();
        for (int i = 0; i < 25 * 60; ++i) // past the 20 s in which Engines On holds the engines at idle
            Step();
    }

    // One model step in the main dialog's order; false once the position or the terrain's
    // outputs leave their ranges.
    bool Step()
    {
        AircraftStateArea& a = record->aircraftState;
        followers.Follow(*record);
        environment.Step(kDt);
        executive.Step(kDt);
        // AC 1 and AC 2 as the Power action leaves them: the FMS unit publishes the thrust limit
        // only on a powered supply.
        a.electricalBuses[0].powered = a.electricalBuses[1].powered = 1;
        manager.Update();
        const double lat = a.latitudeDegrees;
        const double lon = a.longitudeDegrees;
        const double variation = a.magneticVariation;
        highestLatitude = std::max(highestLatitude, std::fabs(lat));
        return lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0 && std::isfinite(variation) &&
               a.surfaceType >= 0 && a.surfaceType <= 11;
    }

    // The reposition's trim under the position hold that a reposition or a scenario load sets,
    // then the hold released as the Pause press does.
    bool FlyTheTrimAndRelease()
    {
        manager.SetFreezeFlag(SimManager::kLatitude, 1);
        manager.SetFreezeFlag(SimManager::kLongitude, 1);
        for (int i = 0; i < 20000 && record->requests.repositionPending; ++i) {
            if (!Step())
                return false;
        }
        manager.SetFreezeFlag(SimManager::kLatitude, 0);
        manager.SetFreezeFlag(SimManager::kLongitude, 0);
        return record->requests.repositionPending == 0;
    }

    // Free flight; the step at which a position or terrain output left its range, or -1.
    int Fly(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            if (!Step())
                return i;
        }
        return -1;
    }

    std::string Where() const
    {
        const AircraftStateArea& a = record->aircraftState;
        return "at " + std::to_string(static_cast<double>(a.latitudeDegrees)) + " " +
               std::to_string(static_cast<double>(a.longitudeDegrees));
    }
};

} // namespace

TEST_F(PolarFlight, flies_north_across_the_pole_to_the_opposite_meridian)
{
    struct Case
    {
        double latitude;
        int steps;             // of free flight
        bool oppositeMeridian; // from the pole itself every way is south
    } cases[] = {{89.9, 80 * 60, true}, {90.0, 20 * 60, false}};
    for (const Case& c : cases) {
        AirReposition r;
        r.latitude = c.latitude;
        r.longitude = 10.0;
        r.heading = 0.0;
        r.altitude = 3000.0;
        r.speed = 250.0;
        ASSERT_TRUE(manager.RepositionInAir(r)) << manager.GetErrorText();
        ASSERT_TRUE(FlyTheTrimAndRelease()) << c.latitude << " " << Where();
        highestLatitude = 0.0;
        EXPECT_EQ(Fly(c.steps), -1) << c.latitude << " " << Where();
        // Over the pole and down the other side of it.
        const AircraftStateArea& a = record->aircraftState;
        EXPECT_GT(highestLatitude, 89.9999) << c.latitude;
        EXPECT_LT(static_cast<double>(a.latitudeDegrees), 89.97) << c.latitude;
        if (c.oppositeMeridian) {
            EXPECT_NEAR(static_cast<double>(a.longitudeDegrees), -170.0, 5.0);
        }
    }
}

TEST_F(PolarFlight, a_scenario_at_the_pole_flies_on_after_the_hold_is_released)
{
    struct Case
    {
        const char* latitude; // as the scenario file gives it
        bool repositioned;
    } cases[] = {{"90.0", true}, {"-90.0", true}, {"999", true}, {"1e309", false}}; // 999 is taken as 90
    for (const Case& c : cases) {
        const std::string path = folder.Path("pole.zuz");
        {
            std::ofstream out(path);
            out << "[AIRCAFT]\nALT     = 3000.000000\nSPD     = 200.000000\nHDG     = 90.000000\n"
                << "LAT     = " << c.latitude << "\nLON     = 0.000000\nZFW     = 150000.000000\n"
                << "FUEL    = 40000.000000\nHAT     = 2900.000000\nPOF     = 6\nSTAB    = 0.000000\n"
                << "GND    = FALSE\n";
        }
        SettingsFileClass file(path.c_str(), SettingsFileClass::kRead);
        manager.RestoreAircraftState(&file);
        ASSERT_EQ(record->requests.repositionPending != 0, c.repositioned) << c.latitude;
        ASSERT_TRUE(FlyTheTrimAndRelease()) << c.latitude << " " << Where();
        // Flying east at the pole turns the longitude round many times a step.
        EXPECT_EQ(Fly(10 * 60), -1) << c.latitude << " " << Where();
    }
}
