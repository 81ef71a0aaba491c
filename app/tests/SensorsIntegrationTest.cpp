// The systems executive stepping the flight model and the sensors together: after an in-air trim
// at 250 kt FL100 the data buses carry what the displays need. The engines are started as Engines
// On starts them, the throttles hold what the trim found, and the test writes the height above the
// terrain as the terrain model would over sea-level ground.
#include "app/CSystemsExecutive.h"
#include "app/tests/ShippedNavData.h"
#include "app/tests/TrimFollowers.h"
#include "core/BusSignals.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kDt = 1.0 / 60.0;
enum
{
};

struct SensorsIntegration : ::testing::Test
{
    FakeClock clock;
    ScopedClock scopedClock{clock};
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    CSystemsExecutive executive;
    TrimFollowers followers;

    void SetUp() override
    {
        GenericSimSharedMemory& r = *record;
        SetShippedNavDataPaths(r);
        r.options.aircraftType = 7;
        r.options.seaLevelPressure = Units::kIsaSeaLevelPressure;
        r.options.seaLevelTemperature = 288.15;
        for (int b = 0; b <= 8; ++b)
            r.aircraftState.electricalBuses[b].powered = 1;
        for (int n = 0; n < 3; ++n)
            r.panels.adirsSwitches[n] = 1;
        r.panels.efisControls[0].baroSetting = 1013.25f;
        r.panels.efisControls[1].baroSetting = 1013.25f;
        r.panels.standbyBaroSetting = 1013;
        ASSERT_TRUE(executive.BuildModels(record.get())) << executive.GetErrorText();
        r.aircraftState.fuelOnBoard = 200000.0 - executive.GetZeroFuelWeight();
    }

    void Step()
    {
        AircraftStateArea& a = record->aircraftState;
        followers.Follow(*record);
        a.heightAboveTerrain = a.altitude; // the terrain model's part: sea-level ground
        executive.Step(kDt);
    }

    bool Trim(double trueAirspeed, double altitude, double pitch, double stabiliser)
    {
        SimRequestArea& q = record->requests;
        q.value2Speed.value = trueAirspeed;
        q.value1Altitude.value = altitude;
        q.value5Heading.value = 90.0;
        q.value6.value = pitch;
        q.value7.value = 0.0;
        q.value11StabTrim.value = stabiliser;
        q.repositionPending = 1;
        q.inAirReposition = 1;
        for (int i = 0; i < 20000 && q.repositionPending; ++i)
            Step();
        return q.repositionPending == 0;
    }

    bool Read(int signal, double& value)
    {
        KWP0001_02_ArincBus bus(1, &record->buses[0]);
        return bus.GetSignal(signal, &value, KWP0001_02_ArincBus::kTypeDouble);
    }
};

TEST_F(SensorsIntegration, trimmed_level_flight_at_250_kt_fl100_reads_right_on_data_bus_1)
{
    // 250 kt CAS at 10000 ft in the standard atmosphere.
    const double tas = 148.43;
    const double altitude = 10000.0 * Units::kFoot;

    // The ADIRU align request of the run-state manager, held for a few steps.
    // And the engines started as Engines On does.
    record->requests.irsAlignRequest = 1;
    RequestEnginesOn(*record);
    for (int i = 0; i < 16; ++i)
        Step();
    record->requests.irsAlignRequest = 0;
    record->requests.engineStartRequest = 0;
    for (int i = 0; i < 25 * 60; ++i) // past the 20 s in which Engines On holds the engines at idle
        Step();

    double pitch = 0.0, stabiliser = 0.0;
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(Trim(tas, altitude, pitch, stabiliser));
        pitch = record->aircraftState.pitchDegrees;
        stabiliser = record->aircraftState.trimStabiliserSetting;
    }
    for (int i = 0; i < 300; ++i)
        Step();

    double v = 0.0;
    ASSERT_TRUE(Read(bussignal::kVcas, v));
    EXPECT_NEAR(v / Units::kKnot, 250.0, 5.0);
    ASSERT_TRUE(Read(bussignal::kAltitude, v));
    EXPECT_NEAR(v / Units::kFoot, 10000.0, 150.0);
    ASSERT_TRUE(Read(bussignal::kVtas, v));
    EXPECT_NEAR(v / Units::kKnot, tas / Units::kKnot, 6.0);
    ASSERT_TRUE(Read(bussignal::kMach, v));
    EXPECT_NEAR(v, 0.45, 0.02);

    ASSERT_TRUE(Read(bussignal::kPitch, v));
    EXPECT_GT(v, -2.0);
    EXPECT_LT(v, 8.0);
    ASSERT_TRUE(Read(bussignal::kRoll, v));
    EXPECT_NEAR(v, 0.0, 1.0);
    ASSERT_TRUE(Read(bussignal::kYaw, v));
    EXPECT_NEAR(v, 90.0, 1.0); // no magnetic variation in a zeroed record
    ASSERT_TRUE(Read(bussignal::kGroundSpeed, v));
    EXPECT_NEAR(v, tas, 5.0);
    ASSERT_TRUE(Read(bussignal::kLatitude, v));

    // Far above the terrain the radio height is out of range.
    EXPECT_FALSE(Read(bussignal::kRadioAltitude, v));
    EXPECT_EQ(record->options.irsAligning, 0);
}

} // namespace
