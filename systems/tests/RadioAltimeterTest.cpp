/*
 * These tests check how the radio altimeter turns height above terrain and attitude into a bus
 * signal, a copy in the record and inoperative messages. Each case writes inputs to the record,
 * calls Update and reads the results back through the SensorTestRecord helpers. Validity, source
 * health and the stored value are checked separately, because they change under different
 * conditions.
 */
#include "core/BusSignals.h"
#include "systems/KWP0001_02_RadioAltimeter.h"
#include "systems/tests/SensorTestRecord.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr int kSignal = bussignal::kRadioAltitude;

struct RadioAltimeterTest : ::testing::Test, SensorTestRecord
{
    RadioAltimeterTest()
    {
        // Power comes on before the altimeter is built, so tests start from a supplied unit and
        // switch buses off themselves.
        PowerBuses(true);
        altimeter = std::make_unique<KWP0001_02_RadioAltimeter>(record.get());
    }
    std::unique_ptr<KWP0001_02_RadioAltimeter> altimeter;
};

TEST_F(RadioAltimeterTest, height_validity_and_record_copy)
{
    const struct
    {
        const char* name;
        double heightAboveTerrain, pitchDeg, rollDeg;
        double height;
        bool valid;
    } cases[] = {
        {"level on the ground", 5.0, 0.0, 0.0, 0.0, true},
        {"60 degrees of bank doubles the height term", 100.0, 0.0, 60.0, 195.0, true},
        {"pitch stretches the height", 100.0, 10.0, 0.0, 100.0 / std::cos(10.0 * M_PI / 180.0) - 5.0, true},
        {"1524 m is still valid", 1529.0, 0.0, 0.0, 1524.0, true},
        {"1524.01 m is invalid but written", 1529.01, 0.0, 0.0, 1524.01, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R().aircraftState.heightAboveTerrain = c.heightAboveTerrain;
        R().aircraftState.pitch = c.pitchDeg * M_PI / 180.0;
        R().aircraftState.roll = c.rollDeg * M_PI / 180.0;
        // One step per case on the same altimeter is enough, so the output follows the input
        // directly, with no smoothing from the case before.
        altimeter->Update(kDt);
        double v;
        // Read reports validity, while SlotValue gives the stored number even when invalid. Above
        // 1524 only validity drops: the value is still written and the source stays healthy.
        EXPECT_EQ(Read(1, kSignal, v), c.valid);
        EXPECT_NEAR(SlotValue(1, kSignal, 0), c.height, 1e-6);
        EXPECT_NEAR(R().options.radioAltitude, c.height, 1e-6);
        EXPECT_EQ(R().buses[0].lriHealth[KWP0001_02_RadioAltimeter::kLri], 1);
    }
}

TEST_F(RadioAltimeterTest, inoperative_entries_follow_the_two_supplies)
{
    const struct
    {
        bool bus0, bus1;
        bool both, one, two;
    } cases[] = {
        {true, true, false, false, false}, {false, true, false, true, false},
        {true, false, false, false, true}, {false, false, true, false, false},
        {true, true, false, false, false},
    };
    // The altimeters' own load fed from bus 2, apart from the two supplies.
    R().aircraftState.electricalLoads[KWP0001_02_RadioAltimeter::kLoad].primaryBus = 2;
    R().aircraftState.electricalLoads[KWP0001_02_RadioAltimeter::kLoad].alternateBus = -1;
    altimeter = std::make_unique<KWP0001_02_RadioAltimeter>(record.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bus0 << c.bus1);
        R().aircraftState.electricalBuses[0].powered = c.bus0;
        R().aircraftState.electricalBuses[1].powered = c.bus1;
        altimeter->Update(kDt);
        EXPECT_EQ(Listed(KWP0001_02_RadioAltimeter::kInopBoth), c.both);
        EXPECT_EQ(Listed(KWP0001_02_RadioAltimeter::kInopOne), c.one);
        EXPECT_EQ(Listed(KWP0001_02_RadioAltimeter::kInopTwo), c.two);
    }
}

TEST_F(RadioAltimeterTest, without_power_the_source_goes_unhealthy_and_the_record_keeps_its_value)
{
    R().aircraftState.heightAboveTerrain = 305.0;
    altimeter->Update(kDt);
    // Load 58 is fed from AC 2, else DC 2.
    R().aircraftState.electricalBuses[1].powered = 0;
    // Bus 0 is still powered here, yet the combined entry is listed, because the altimeters' own
    // load has lost both feeds. The record keeps 305 - 5 = 300 and not the new 800.
    R().aircraftState.electricalBuses[3].powered = 0;
    R().aircraftState.heightAboveTerrain = 805.0;
    altimeter->Update(kDt);
    double v;
    EXPECT_FALSE(Read(1, kSignal, v));
    EXPECT_EQ(R().buses[0].lriHealth[KWP0001_02_RadioAltimeter::kLri], 0);
    EXPECT_NEAR(R().options.radioAltitude, 300.0, 1e-6);
    EXPECT_TRUE(Listed(KWP0001_02_RadioAltimeter::kInopBoth));
}

TEST_F(RadioAltimeterTest, frozen_skips_the_step)
{
    // An unfrozen step would have stored 105 - 5 = 100 and set the health to 1; both stay at 0.
    R().requests.frozen = 1;
    R().aircraftState.heightAboveTerrain = 105.0;
    altimeter->Update(kDt);
    EXPECT_EQ(R().options.radioAltitude, 0.0);
    EXPECT_EQ(R().buses[0].lriHealth[KWP0001_02_RadioAltimeter::kLri], 0);
}

} // namespace
