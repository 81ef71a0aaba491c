/*
 * Checks the air data that the real-time atmosphere publishes in the shared record from the
 * altitude, the airspeed and the sea-level settings. Altitude and airspeed act at the next Update,
 * while changed sea-level settings wait for every eleventh call and then pass a filter, unless a
 * reposition is pending.
 */
#include "flightmodel/RealTimeAtmosphere.h"

#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
struct Atmosphere : ::testing::Test
{
    Atmosphere() : rec(std::make_unique<GenericSimSharedMemory>())
    {
        // Set before the atmosphere is built, because the first test reads the block without any
        // Update.
        rec->options.seaLevelPressure = Units::kIsaSeaLevelPressure;
        rec->options.seaLevelTemperature = 288.15;
        atmosphere = std::make_unique<RealTimeAtmosphere>(rec.get());
    }
    // At altitude 0 the static pressure is the sea-level pressure in force.
    double AppliedSeaLevelPressure() const { return rec->aircraftState.staticPressure; }
    std::unique_ptr<GenericSimSharedMemory> rec;
    std::unique_ptr<RealTimeAtmosphere> atmosphere;
};
} // namespace

TEST_F(Atmosphere, the_block_holds_sea_level_air_at_rest_before_the_first_step)
{
    const AircraftStateArea& a = rec->aircraftState;
    EXPECT_DOUBLE_EQ(a.staticPressure, Units::kIsaSeaLevelPressure);
    EXPECT_DOUBLE_EQ(a.staticAirTemperature, 288.15);
    EXPECT_NEAR(a.airDensity, 1.2250123, 1e-6);
    EXPECT_NEAR(a.speedOfSound, 340.2923, 1e-3);
    EXPECT_EQ(a.airDataTrueAirspeed, 0.0);
    EXPECT_NEAR(a.staticAirTemperatureCelsius, 15.0, 1e-9);
}

TEST_F(Atmosphere, sea_level_values_are_applied_every_eleventh_call_through_the_filters)
{
    rec->options.seaLevelPressure = 102000.0;
    for (int i = 0; i < 10; ++i) {
        atmosphere->Update();
        EXPECT_DOUBLE_EQ(AppliedSeaLevelPressure(), Units::kIsaSeaLevelPressure) << "call " << i + 1;
    }
    atmosphere->Update();
    // One filter step closes 1 % of the gap: 101325 + 0.01 * 675 = 101331.75.
    EXPECT_NEAR(AppliedSeaLevelPressure(), 101331.75, 1e-6);
    EXPECT_EQ(atmosphere->GetCounter(), 0);
}

TEST_F(Atmosphere, a_reposition_applies_the_record_values_unfiltered_and_limited)
{
    rec->options.seaLevelPressure = 110000.0;
    rec->requests.repositionPending = 1;
    for (int i = 0; i < 11; ++i) {
        atmosphere->Update();
    }
    // Unfiltered, the value arrives in one step, but 110000 is cut to the upper limit of 105000.
    EXPECT_NEAR(AppliedSeaLevelPressure(), 105000.0, 1e-6);
}

TEST_F(Atmosphere, altitude_and_speed_are_limited)
{
    rec->aircraftState.altitude = 20000.0;
    rec->aircraftState.trueAirspeed = -50.0;
    atmosphere->Update();
    const AircraftStateArea& a = rec->aircraftState;
    // The pressure at 15000 m, where the altitude is capped; the negative airspeed counts as 0.
    EXPECT_NEAR(a.staticPressure, 12044.41, 0.01);
    EXPECT_NEAR(a.pressureAltitude, 15000.0, 0.01);
    EXPECT_EQ(a.airDataTrueAirspeed, 0.0);
    EXPECT_EQ(a.mach, 0.0);

    // 3048 m is 10000 ft, where this true airspeed corresponds to 250 kt calibrated, or 128.611
    // m/s.
    rec->aircraftState.altitude = 3048.0;
    rec->aircraftState.trueAirspeed = 148.52;
    atmosphere->Update();
    EXPECT_NEAR(a.calibratedAirspeed, 128.611, 0.01);
    EXPECT_NEAR(a.mach, 148.52 / a.speedOfSound, 1e-12);
}
