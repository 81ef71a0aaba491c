/*
 * Drives the terrain model step by step against a zeroed shared record and reads the results back
 * from that record. A test sets inputs in the record, runs a number of steps and compares the
 * ground altitude, magnetic variation, surface type and nearest airports. The model stays passive
 * until it has seen a flagged set-up position, so most tests flag one, run a single step and clear
 * the flags. Times follow from step counts: 4500 steps make 600 s, or 7.5 steps a second.
 */
#include "navdata/Terrain.h"
#include "core/record/GenericSimSharedMemory.h"
#include "navdata/CAirportManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

// Owns the record that each Terrain points into. The models are locals of the test bodies, so they
// are gone before the record is freed.
class TerrainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAirportManager::UnloadForTest();
        record = std::make_unique<GenericSimSharedMemory>();
        // The whole record is cleared to bytes of zero, so no request is flagged and a value that
        // the model never writes reads as 0.
        std::memset(record.get(), 0, sizeof(GenericSimSharedMemory));
        // This manager goes out of scope at the end of the set-up, but the table it loads stays
        // for the Terrain objects. EGCC gets index 0 and EGGP index 1.
        CAirportManager airports;
        ASSERT_TRUE(
            airports.ReadDataBase(folder
                                      .Write("PSSAPT.dat", "header\n"
                                                           "EGCC 53.353744 -2.274950 257 ;MANCHESTER INTL\n"
                                                           "EGGP 53.333611 -2.849722 80 ;LIVERPOOL\n")
                                      .c_str()));
    }
    void TearDown() override { CAirportManager::UnloadForTest(); }

    // The set-up position flagged, as a reposition does.
    void SetPosition(double latitude, double longitude)
    {
        // The flagged request and the aircraft's own position are set together, so the model
        // starts with the aircraft already at the place asked for.
        record->requests.value3Latitude.newValue = 1;
        record->requests.value3Latitude.value = latitude;
        record->requests.value4Longitude.newValue = 1;
        record->requests.value4Longitude.value = longitude;
        record->aircraftState.latitudeDegrees = latitude;
        record->aircraftState.longitudeDegrees = longitude;
    }
    // Ends the reposition while the aircraft position stays; the model goes on from there, having
    // already seen a set-up position.
    void ClearPositionFlags()
    {
        record->requests.value3Latitude.newValue = 0;
        record->requests.value4Longitude.newValue = 0;
    }
    void Run(Terrain& terrain, int steps)
    {
        for (int i = 0; i < steps; ++i)
            terrain.Step();
    }

    TestFolder folder;
    std::unique_ptr<GenericSimSharedMemory> record;
};

} // namespace

TEST_F(TerrainTest, stays_passive_until_a_set_up_position_is_flagged)
{
    Terrain terrain(record.get());
    record->aircraftState.altitude = 1000.0;
    record->aircraftState.latitudeDegrees = 53.35;
    record->aircraftState.longitudeDegrees = -2.27;
    // 500 steps are more than a full airport sweep, so nothing starts by itself even with a valid
    // aircraft position. The height above terrain is still kept up to date from the initial
    // ground: 1000 - 93.75 = 906.25.
    Run(terrain, 500);
    double ground = record->aircraftState.groundElevation;
    double hat = record->aircraftState.heightAboveTerrain;
    EXPECT_DOUBLE_EQ(ground, 93.75);
    EXPECT_DOUBLE_EQ(hat, 1000.0 - 93.75);
    EXPECT_EQ(record->aircraftState.surfaceType, 0);
    double variation = record->aircraftState.magneticVariation;
    EXPECT_DOUBLE_EQ(variation, 0.0);
}

TEST_F(TerrainTest, publishes_variation_surface_and_nearest_airports_after_a_sweep)
{
    Terrain terrain(record.get());
    SetPosition(53.36, -2.26);
    record->aircraftState.weightOnWheels1 = 1;
    Run(terrain, 1);
    ClearPositionFlags();
    Run(terrain, 400); // the sweep's sort comes at the 401st step
    // Exactly four characters are taken from the field, so the comparison does not depend on a
    // terminating zero behind the ident.
    EXPECT_STREQ(std::string(record->aircraftState.nearestAirportIdent, 4).c_str(), "EGCC");
    std::int32_t first = record->aircraftState.nearestAirports[0].airportIndex;
    std::int32_t second = record->aircraftState.nearestAirports[1].airportIndex;
    std::int32_t third = record->aircraftState.nearestAirports[2].airportIndex;
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // With two airports loaded, the third entry is unused and marked by -1, because 0 is a valid
    // airport index.
    EXPECT_EQ(third, -1);
    double distance = record->aircraftState.nearestAirports[0].distance;
    // The position is about 1.2 km from the EGCC reference point.
    EXPECT_LT(distance, 2000.0);
    // The UK cell is water in the grid; within 50 km of an airport it counts as fields.
    EXPECT_EQ(record->aircraftState.surfaceType, BaseWorlf::FIELDS);
    double variation = record->aircraftState.magneticVariation;
    double gridVariation = terrain.ComputeMagVar(53.36, -2.26);
    // 401 steps are about 53 s, more than ten time constants of the filter.
    EXPECT_NEAR(variation, gridVariation, 0.01); // the 5 s filter has settled
    EXPECT_LT(variation, -1.0);
}

// The request is answered in the next step without any lag, and its flag is taken down to show
// that it was used. The published elevation is checked after one further step.
TEST_F(TerrainTest, a_ground_altitude_request_is_served_at_once)
{
    Terrain terrain(record.get());
    SetPosition(53.36, -2.26);
    Run(terrain, 1);
    record->requests.value15GroundElevation.newValue = 1;
    record->requests.value15GroundElevation.value = 120.0;
    Run(terrain, 1);
    EXPECT_EQ(record->requests.value15GroundElevation.newValue, 0);
    EXPECT_DOUBLE_EQ(terrain.GetGroundAltitude(), 120.0);
    Run(terrain, 1);
    double ground = record->aircraftState.groundElevation;
    EXPECT_DOUBLE_EQ(ground, 120.0);
}

TEST_F(TerrainTest, follows_the_runway_altitude_with_a_slow_lag_after_600_s)
{
    Terrain terrain(record.get());
    SetPosition(53.36, -2.26);
    record->aircraftState.altitude = 1500.0;
    Run(terrain, 1);
    ClearPositionFlags();
    record->autoflight.runwayAltitude = 80.0f;
    record->autoflight.runwayDistance = 30000.0f;
    // With the first step this makes 4401 steps, or about 587 s, just short of the time when the
    // model begins to follow the runway.
    Run(terrain, 4400);
    EXPECT_DOUBLE_EQ(terrain.GetGroundAltitude(), 93.75); // held until 600 s
    // The 99 steps complete 4500, which is 600 s, and 375 more are 50 s. The gap of 93.75 - 80 =
    // 13.75 then shrinks to 13.75 / e = 5.06, so about 85.06 is expected.
    Run(terrain, 99 + 375);                               // 50 s beyond 600 s: one time constant
    double ground = terrain.GetGroundAltitude();
    EXPECT_LT(ground, 93.75);
    EXPECT_NEAR(ground, 80.0 + 13.75 * std::exp(-1.0), 0.5);
    double hat = record->aircraftState.heightAboveTerrain;
    EXPECT_DOUBLE_EQ(hat, 1500.0 - ground);
}

TEST_F(TerrainTest, over_open_water_the_ground_decays_to_sea_level)
{
    Terrain terrain(record.get());
    SetPosition(45.0, -30.0); // mid-Atlantic, no airport within the search
    Run(terrain, 1);
    ClearPositionFlags();
    // At this runway distance the ground goes towards sea level; at the 30000 of the previous test
    // it goes towards the runway altitude.
    record->autoflight.runwayDistance = 100000.0f;
    // Runs past the 600 s hold and through another sweep, so the surface type is settled and the
    // decay has begun before the first reading. The 3000 steps that follow are 400 s.
    Run(terrain, 4500 + 401);
    EXPECT_EQ(record->aircraftState.surfaceType, BaseWorlf::WATER);
    double before = terrain.GetGroundAltitude();
    Run(terrain, 3000);
    double after = terrain.GetGroundAltitude();
    EXPECT_LT(after, before);
    EXPECT_LT(after, 20.0);
    // With no airport found, the ident is left empty.
    EXPECT_EQ(record->aircraftState.nearestAirportIdent[0], '\0');
}

TEST_F(TerrainTest, writes_its_debug_page_when_selected)
{
    Terrain terrain(record.get());
    // The page is written during a step and needs no set-up position, so a single step is enough
    // here.
    record->options.dataScreenPage = Terrain::kDebugPage;
    record->aircraftState.eqmHeadingDegrees = 90.0;
    Run(terrain, 1);
    EXPECT_EQ(std::string(record->options.dataScreenLines[0], 24), std::string("     TERRAIN MODEL  (FEE"));
    // The page shows feet: the initial 93.75 m are 307.58 ft. Only the start of each line is
    // compared, which leaves the rest of the line free to change.
    EXPECT_EQ(std::string(record->options.dataScreenLines[2], 18), "GND ALT ... 307.58");
    EXPECT_EQ(std::string(record->options.dataScreenLines[6], 18), "TRU HDG ...  90.00");
    EXPECT_EQ(record->options.dataScreenLines[1][0], '\0');
    EXPECT_EQ(std::string(record->options.dataScreenLines[15], 11), "RNW ALT ...");
    EXPECT_EQ(record->options.dataScreenLines[16][0], '\0');
}

TEST_F(TerrainTest, a_grid_only_model_gives_the_variation_without_a_record)
{
    Terrain grid;
    EXPECT_FALSE(grid.IsInitialised());
    EXPECT_NEAR(grid.ComputeMagVar(5.0, 5.0), -3.09775, 1e-9);
    grid.Step(); // does nothing without the record
    // The two airports come from the table loaded in the set-up, which this model reaches without
    // a record of its own.
    EXPECT_EQ(grid.GetAirports().GetNumberOfAirports(), 2);
}

TEST_F(TerrainTest, a_set_up_position_off_the_globe_is_refused_and_a_far_position_reads_the_edge_of_the_grid)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Pairs of latitude and longitude: infinite, huge and not-a-number values, and one only half a
    // degree beyond the pole.
    const double cases[][2] = {
        {inf, 0.0}, {45.0, -1e300}, {std::nan(""), 2.2e10}, {999.0, 1e15}, {90.5, 0.0}};
    for (const auto& c : cases) {
        // Refused: the terrain has seen no set-up position and stays passive.
        {
            Terrain terrain(record.get());
            SetPosition(c[0], c[1]);
            Run(terrain, 401);
            // The record is shared by all cases, so any variation left by the previous one has to
            // be overwritten with 0 by the passive model.
            EXPECT_EQ(record->aircraftState.magneticVariation, 0.0) << c[0] << " " << c[1];
            EXPECT_EQ(record->aircraftState.groundElevation, Terrain::kInitialGroundAltitude)
                << c[0] << " " << c[1];
            ClearPositionFlags();
        }
        // After a set-up position, an aircraft position as far out reads the edge of the world grid.
        Terrain terrain(record.get());
        SetPosition(45.0, 5.0);
        Run(terrain, 1);
        ClearPositionFlags();
        // Written straight into the aircraft state with the flags down, so it passes as a flown
        // position and not as a set-up request to be refused.
        record->aircraftState.latitudeDegrees = c[0];
        record->aircraftState.longitudeDegrees = c[1];
        Run(terrain, 400); // the 5 s variation filter settles
        const double variation = record->aircraftState.magneticVariation;
        EXPECT_TRUE(std::isfinite(variation)) << c[0] << " " << c[1];
        // ComputeMagVar is given the same wild position and must also return a finite number,
        // since a comparison with a not-a-number value fails.
        EXPECT_NEAR(variation, terrain.ComputeMagVar(c[0], c[1]), 0.5) << c[0] << " " << c[1];
        const int type = record->aircraftState.surfaceType;
        EXPECT_GE(type, 0);
        EXPECT_LE(type, 11);
    }
}
