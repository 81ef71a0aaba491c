/*
 * Runs the computer KWP0001_02_Wbc on a shared record and checks the centre of gravity, zero fuel
 * weight and gross weight it works out. A test writes the inputs into the record (tank contents,
 * mass, weight on wheels and the fuel reported on data bus 3), steps the computer, then reads the
 * results from its getters and from data bus 3. The zero fuel weight depends on earlier steps, so
 * the order of inputs and steps within a test matters.
 */
#include "core/BusSignals.h"
#include "systems/KWP0001_02_Wbc.h"
#include "systems/tests/SensorTestRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Seconds per update: 60 updates make 4 s and also take the computer past its first fifty steps,
// which follow rules of their own.
constexpr double kFuelStep = 4.0 / 60.0;
constexpr int kWbcBus = 2; // the scripted load-table bus of the computer

// The record helper is a base class, so the record and its electrical network exist before the
// constructor body runs and outlive the computer held as a member.
struct WbcTest : ::testing::Test, SensorTestRecord
{
    WbcTest()
    {
        // Done after the network has filled the load table and before the computer is built. With
        // no alternate (-1), switching this one bus decides whether the computer has power.
        R().aircraftState.electricalLoads[KWP0001_02_Wbc::kLoad].primaryBus = kWbcBus;
        R().aircraftState.electricalLoads[KWP0001_02_Wbc::kLoad].alternateBus = -1;
        wbc = std::make_unique<KWP0001_02_Wbc>(record.get());
    }
    // What the fuel management unit reports on data bus 3.
    void ReportFuel(double kg)
    {
        // Buses are indexed from 0, so index 2 is data bus 3.
        BusSlot& slot = R().buses[2].signal[bussignal::kTotalFuelQuantity].slot[0];
        slot.valid = 1;
        slot.SetDouble(kg);
    }
    // The reference to an array of eight makes the compiler refuse a list of another length.
    void SetTanks(const double (&kg)[8])
    {
        for (int t = 0; t < 8; ++t)
            R().aircraftState.tankFuel[t] = kg[t];
    }
    void OnGround(bool on)
    {
        R().aircraftState.weightOnWheels1 = on;
        R().aircraftState.weightOnWheels2 = on;
    }
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            wbc->Update(kFuelStep);
    }
    std::unique_ptr<KWP0001_02_Wbc> wbc;
};

TEST_F(WbcTest, the_centre_of_gravity_follows_the_outer_inner_and_trim_tanks)
{
    PowerBuses(true, kWbcBus, kWbcBus);
    OnGround(true);
    struct Case
    {
        double tanks[8];
        double cg;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 35.706},
        {{200, 5000, 999.837, 200, 5000, 999.837, 100, 350}, 35.013},
        {{200, 30000, 999.837, 200, 30000, 999.837, 30000, 350},
         35.013}, // middle and centre tanks do not count
    };
    // The last two rows differ in tanks 1, 4 and 6 alone and expect the same 35.013, which shows
    // that those tanks are left out.
    for (const Case& c : cases) {
        SetTanks(c.tanks);
        Run(1);
        EXPECT_NEAR(wbc->GetCentreOfGravity(), c.cg, 5e-4);
        double cg = 0.0;
        ASSERT_TRUE(Read(3, bussignal::kCg, cg));
        EXPECT_EQ(cg, wbc->GetCentreOfGravity());
    }
}

TEST_F(WbcTest, on_the_ground_the_zero_fuel_weight_comes_from_the_mass_and_the_reported_fuel)
{
    PowerBuses(true, kWbcBus, kWbcBus);
    OnGround(true);
    struct Case
    {
        double mass, fuel, zfw, gw;
    } cases[] = {
        {180000, 40000, 140000, 180000}, {100000, 20000, 112000, 132000}, {300000, 20000, 210000, 230000}};
    // The zero fuel weight is mass less fuel, held within 112000 and 210000, and the gross weight
    // adds the fuel back. 100000 - 20000 = 80000 is raised to 112000, giving 132000; 300000 -
    // 20000 = 280000 is cut to 210000, giving 230000.
    for (const Case& c : cases) {
        R().aircraftState.grossWeight = c.mass;
        ReportFuel(c.fuel);
        Run(60);
        EXPECT_DOUBLE_EQ(wbc->GetZeroFuelWeight(), c.zfw) << c.mass;
        EXPECT_DOUBLE_EQ(wbc->GetGrossWeight(), c.gw) << c.mass;
        double gw = 0.0;
        ASSERT_TRUE(Read(3, bussignal::kWeight, gw));
        EXPECT_DOUBLE_EQ(gw, c.gw);
    }
}

TEST_F(WbcTest, in_flight_the_zero_fuel_weight_holds_and_burnt_fuel_lowers_the_gross_weight)
{
    PowerBuses(true, kWbcBus, kWbcBus);
    OnGround(true);
    R().aircraftState.grossWeight = 180000;
    ReportFuel(40000);
    Run(60);
    OnGround(false);
    // The new mass must be ignored in flight: the gross weight is the held 140000 plus the
    // reported 35000, not 150000.
    R().aircraftState.grossWeight = 150000;
    ReportFuel(35000);
    Run(1);
    EXPECT_DOUBLE_EQ(wbc->GetZeroFuelWeight(), 140000);
    EXPECT_DOUBLE_EQ(wbc->GetGrossWeight(), 175000);

    // A reposition makes the computer take the mass again even in the air: 150000 - 35000 =
    // 115000, which is within the limits.
    R().requests.repositionPending = 1;
    R().aircraftState.fuelOnBoard = 35000;
    Run(1);
    EXPECT_DOUBLE_EQ(wbc->GetZeroFuelWeight(), 115000);
}

TEST_F(WbcTest, the_first_fifty_steps_compute_on_the_ground_even_unpowered_and_in_the_air)
{
    OnGround(false);
    R().aircraftState.grossWeight = 180000;
    ReportFuel(40000);
    Run(1);
    EXPECT_DOUBLE_EQ(wbc->GetZeroFuelWeight(), 140000);
    Run(49);
    // Step 51 is the first to obey power and ground contact. Had it still computed, the result
    // would be 170000 - 40000 = 130000.
    R().aircraftState.grossWeight = 170000;
    Run(1);
    EXPECT_DOUBLE_EQ(wbc->GetZeroFuelWeight(), 140000);
}

TEST_F(WbcTest, unpowered_it_keeps_its_signals_and_marks_them_invalid)
{
    PowerBuses(true, kWbcBus, kWbcBus);
    OnGround(true);
    R().aircraftState.grossWeight = 180000;
    ReportFuel(40000);
    Run(60);
    PowerBuses(false, kWbcBus, kWbcBus);
    PowerBuses(true, 0, 1); // other buses do not feed it
    // With 30000 kg a working computer would send 170000; the slot must still hold 180000.
    ReportFuel(30000);
    Run(1);
    const DataBusArea& bus = R().buses[2];
    for (int signal : {bussignal::kWeight, bussignal::kCg})
        EXPECT_EQ(bus.signal[signal].slot[0].valid, 0) << signal;
    EXPECT_EQ(bus.lriHealth[KWP0001_02_Wbc::kLri], 0);
    EXPECT_DOUBLE_EQ(SlotValue(3, bussignal::kWeight, 0), 180000);
    EXPECT_NEAR(SlotValue(3, bussignal::kCg, 0), 35.706, 5e-4);
}

TEST_F(WbcTest, it_always_runs_the_a330_set_up_and_reports_its_identity)
{
    // The type in the options is not looked at when the computer is built; a call to
    // SelectAircraft is what changes the set-up.
    R().options.aircraftType = 5;
    KWP0001_02_Wbc other(record.get());
    EXPECT_TRUE(other.GetSetUp().ModeA330);
    EXPECT_EQ(other.GetSetUp().MinZeroFuelWeight, 112000);
    other.SelectAircraft(12);
    EXPECT_TRUE(other.GetSetUp().ModeA320);
    other.SelectAircraft(3); // unknown: unchanged
    EXPECT_TRUE(other.GetSetUp().ModeA320);
    const IdentitySlot& identity = R().identities.slots[KWP0001_02_Wbc::kMessageSlot];
    EXPECT_STREQ(identity.name, "KWP0001_02_Wbc");
    EXPECT_STREQ(identity.version, "1.1");
    EXPECT_STREQ(identity.description, "Initial Version");
    EXPECT_EQ(R().options.messageSlots[KWP0001_02_Wbc::kMessageSlot].count, 0); // the bus set-up went well
}

} // namespace
