/*
 * Runs the whole fuel system against a shared record, which carries the panel switches, bus power,
 * requests and engine data in and the quantities, status bytes, lamps and bus words out. A test
 * builds the model, powers buses, sets switches and tank contents, then advances in fixed steps.
 * Much of the behaviour is delayed, by pump spin-up, valve travel, timers or a one-step lag in
 * transfers and bus data, so step counts matter. Fuel conservation is checked repeatedly by
 * comparing the published total with the sum of the tanks or an earlier total.
 */
#include "core/BusSignals.h"
#include "systems/KWP0001_02_FuelSystem.h"
#include "systems/tests/SensorTestRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Four frames of a 60 Hz clock, which makes 15 updates a second; kStepsPerSecond must stay the
// inverse of this.
constexpr double kFuelStep = 4.0 / 60.0;
constexpr int kStepsPerSecond = 15;
constexpr int kFmuBus = 3; // the scripted load-table bus of the fuel management unit

using Fuel = KWP0001_02_FuelSystem;

struct FuelSystemTest : ::testing::Test, SensorTestRecord
{
    // Written before the model exists, because the unit's bus is already taken from the load table
    // when Build returns.
    FuelSystemTest() { R().aircraftState.electricalLoads[Fuel::kFmuLoad].primaryBus = kFmuBus; }

    // Separate from the constructor so that a test can change the record first. Calling it again
    // replaces the model but not the record: switches, requests and power from an earlier case
    // stay as they were.
    void Build() { fuel = std::make_unique<Fuel>(record.get()); }

    // What the Power action leaves: buses 0 to 8 and the fuel pump switches on.
    void PowerUp()
    {
        PowerBuses(true, 0, 8);
        for (std::uint8_t& s : R().panels.fuelPanelSwitches)
            s = 1;
        R().panels.fuelPanelSwitch7 = 1;
        R().panels.fuelPanelSwitch8 = 1;
        R().panels.fuelSwitchOuterTransfer = 1;
    }
    // Engines on: master switches, feed bytes and a fuel flow in each engine record.
    void EnginesOn(double kgPerHour)
    {
        R().panels.engineStartSwitch1 = 1;
        R().panels.engineStartSwitch2 = 1;
        R().aircraftState.fuelFeedEngine1 = 1;
        R().aircraftState.fuelFeedEngine2 = 1;
        R().aircraftState.engine1FuelFlow = kgPerHour;
        R().aircraftState.engine2FuelFlow = kgPerHour;
    }
    // Replaces a tank's contents directly, outside the flow calculation. Capacities are volumes,
    // in the order LO, LM, LI, RO, RM, RI, centre, trim; at 0.801 kg per unit the inner tank holds
    // 999.837 kg. A larger mass is cut to the capacity.
    void SetTank(int tank, double kg)
    {
        static constexpr double kCapacity[8] = {
            3650, 41000, 1248.2360248447205, 3650, 41000, 1248.2360248447205, 41560, 6230};
        fuel->GetTank(tank)->SetUp(kg, kCapacity[tank], 1.0);
    }
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            fuel->Update(kFuelStep);
    }
    // Adds up the tanks themselves, giving a total independent of the one the model publishes in
    // the record.
    double TankSum()
    {
        double sum = 0.0;
        for (int t = 0; t < 8; ++t)
            sum += fuel->GetTank(t)->GetFuel();
        return sum;
    }
    // Reads one position of a discrete word from slot 0 of bus record 2.
    std::uint8_t Discrete(int signal, int position)
    {
        return R().buses[2].signal[signal].slot[0].value[position];
    }

    std::unique_ptr<Fuel> fuel;
};

TEST_F(FuelSystemTest, holds_the_initial_tanks_after_the_first_step)
{
    Build();
    EXPECT_EQ(fuel->GetFmuBus(), kFmuBus);
    Run(1);
    // 2 x (200 + 5000 + 999.837) + 100 + 350 = 12849.67 kg.
    EXPECT_NEAR(fuel->GetFuelOnBoard(), 12849.67, 0.005);
    EXPECT_NEAR(R().aircraftState.fuelOnBoard, 12849.67, 0.005);
    const double expected[8] = {200.0, 5000.0, 999.837, 200.0, 5000.0, 999.837, 100.0, 350.0};
    for (int t = 0; t < 8; ++t) {
        EXPECT_NEAR(R().aircraftState.tankFuel[t], expected[t], 0.001) << t;
        EXPECT_EQ(R().aircraftState.tankFuelTemperature[t], fuel->GetTank(t)->GetTemperature()) << t;
    }
    const MessageSlot& slot = R().options.messageSlots[Fuel::kMessageSlot];
    EXPECT_STREQ(slot.source, "KWP0001_02_FuelSystem Refuel Version");
    EXPECT_STREQ(slot.text, "Instantaited KW-P-0001-02-7014");
}

TEST_F(FuelSystemTest, the_start_up_transfers_hold_one_step_of_fuel_in_the_lines_and_give_it_back)
{
    // As the Power action leaves the trainer: the outer transfer switch at 0 (both transfer valves
    // open), the centre pumps on. The wings receive the outer and centre flows one step late.
    Build();
    Run(1);
    const double start = R().aircraftState.fuelOnBoard;
    ASSERT_NEAR(start, 12849.67, 0.005);
    PowerUp();
    // Must follow PowerUp, which sets this switch to 1.
    R().panels.fuelSwitchOuterTransfer = 0;
    // Waits for the centre pumps to deliver, for at most 10 s; the assertion after the loop
    // catches a flow that never starts.
    for (int n = 0; n < 10 * kStepsPerSecond && fuel->GetCentreFlow() == 0.0; ++n)
        Run(1);
    ASSERT_GT(fuel->GetCentreFlow(), 0.0);
    // Each outer tank gives 3 kg/s. One step of both is 6 x 4/60 = 0.4 kg, to which one step of
    // centre flow is added.
    const double inTheLines = (2.0 * 3.0 + fuel->GetCentreFlow()) * kFuelStep;
    EXPECT_NEAR(R().aircraftState.fuelOnBoard, start - inTheLines, 1e-6);
    EXPECT_NEAR(R().aircraftState.fuelOnBoard, TankSum(), 1e-9);
    // Nothing is burnt: once the transfers have ended all of it is in the tanks again.
    Run(200 * kStepsPerSecond);
    EXPECT_EQ(fuel->GetCentreFlow(), 0.0);
    // From 200 kg at 3 kg/s an outer tank needs about 50 s to come down to 50 kg, well within the
    // 200 s run.
    EXPECT_LE(fuel->GetTank(Fuel::LO)->GetFuel(), 50.0);
    EXPECT_NEAR(R().aircraftState.fuelOnBoard, start, 1e-6);
}

// The targets need not add up to the request. 80000 kg leaves 2 x (2800 + 32841 + 40) + 6000 +
// 2400 = 79762 kg, and 3000 kg leaves 3240, because the six tanks other than the middle ones still
// end on 40 kg.
TEST_F(FuelSystemTest, refuel_requests_reach_their_tank_targets)
{
    struct Case
    {
        double request;
        double targets[8]; // LO, LM, LI, RO, RM, RI, centre, trim
    } cases[] = {
        {80000.0, {2800.0, 32841.0, 40.0, 2800.0, 32841.0, 40.0, 6000.0, 2400.0}},
        {200000.0, {2800.0, 32841.0, 40.0, 2800.0, 32841.0, 40.0, 33289.56, 2400.0}}, // as 111000
        {-500.0, {40.0, 0.0, 40.0, 40.0, 0.0, 40.0, 40.0, 40.0}},                     // as 0
        {3000.0, {40.0, 1500.0, 40.0, 40.0, 1500.0, 40.0, 40.0, 40.0}},
        {72000.0, {2800.0, 32841.0, 40.0, 2800.0, 32841.0, 40.0, 40.0, 400.0}},
    };
    for (const Case& c : cases) {
        Build();
        // Asked before the request is posted, so this is a forecast that the tank sum at the end
        // has to match.
        const double after = fuel->FuelAfterRefuel(c.request);
        R().requests.value10Fuel.value = c.request;
        R().requests.value10Fuel.newValue = 1;
        // One step takes the request and clears its newValue byte, so the request is not taken
        // twice.
        Run(1);
        EXPECT_EQ(R().requests.value10Fuel.newValue, 0);
        // Held quantities: only the refuelling moves fuel.
        R().requests.holdFuel.flag = 1;
        // At 100 kg a step the longest move, the centre tank from 100 to 33289.56 kg, needs 332
        // steps.
        Run(400);
        for (int t = 0; t < 8; ++t) {
            EXPECT_FALSE(fuel->GetTank(t)->IsRefuelling()) << c.request << " tank " << t;
            EXPECT_NEAR(fuel->GetTank(t)->GetFuel(), c.targets[t], 1e-9) << c.request << " tank " << t;
        }
        // What the request leaves, as the fuel system foretells it.
        EXPECT_NEAR(TankSum(), after, 1e-6) << c.request;
    }
}

// A tank being refuelled gives no fuel to its neighbours. If the inner tank rose while the middle
// one refuels, that fuel would come from nothing.
TEST_F(FuelSystemTest, an_inner_tank_is_topped_up_only_from_fuel_its_middle_tank_gives)
{
    Build();
    R().requests.value10Fuel.value = 80000.0;
    R().requests.value10Fuel.newValue = 1;
    Run(12); // the inner tanks are down to 40 kg while the middle tanks still refuel
    ASSERT_FALSE(fuel->GetTank(Fuel::LI)->IsRefuelling());
    ASSERT_TRUE(fuel->GetTank(Fuel::LM)->IsRefuelling());
    const double inner = fuel->GetTank(Fuel::LI)->GetFuel();
    // The inner tank is nearly empty and would be topped up here if the middle tank could give; it
    // must not change at all.
    Run(10);
    EXPECT_EQ(fuel->GetTank(Fuel::LI)->GetFuel(), inner);
}

TEST_F(FuelSystemTest, engines_burn_their_fuel_flow_from_the_wing_tanks)
{
    Build();
    PowerUp();
    EnginesOn(3600.0);
    Run(10 * kStepsPerSecond); // pumps and valves come up
    const double start = R().aircraftState.fuelOnBoard;
    for (int second = 1; second <= 120; ++second) {
        Run(kStepsPerSecond);
        // Checked once a second, so a short loss of supply or of a feed byte during the two
        // minutes does not go unseen.
        ASSERT_EQ(R().aircraftState.engineFuelSupply[0], 1.0) << second;
        ASSERT_EQ(R().aircraftState.engineFuelSupply[1], 1.0) << second;
        ASSERT_EQ(R().aircraftState.fuelFeedEngine1, 1) << second;
        ASSERT_EQ(R().aircraftState.fuelFeedEngine2, 1) << second;
    }
    // The centre pumps' transfer reaches the wings one step late: at most that much in flight.
    EXPECT_NEAR(start - R().aircraftState.fuelOnBoard, 240.0, 2.0 * 2 * kFuelStep);
    // The engine's 1 kg/s is shared by the two main pumps of its wing.
    EXPECT_NEAR(fuel->GetPerPumpFlow(0), 0.5, 1e-12);
    EXPECT_NEAR(fuel->GetPerPumpFlow(1), 0.5, 1e-12);
    EXPECT_NEAR(TankSum(), R().aircraftState.fuelOnBoard, 1e-6);

    double total = 0.0;
    ASSERT_TRUE(Read(3, bussignal::kTotalFuelQuantity, total));
    EXPECT_EQ(R().buses[2].lriHealth[Fuel::kFmuLri], 1);
    // The bus carries the unit's snapshot of the step before.
    EXPECT_NEAR(total, R().aircraftState.fuelOnBoard, 2.0 * kFuelStep + 0.2);
    // Signal numbers in tank order, with the centre tank at 95 and the trim tank at 97. The 0.2 kg
    // tolerance allows for the one-step lag and the coarser bus value.
    const int signals[8] = {92, 93, 94, 98, 99, 100, 95, 97};
    for (int t = 0; t < 8; ++t)
        EXPECT_NEAR(SlotValue(3, signals[t], 0), R().aircraftState.tankFuel[t], 0.2) << t;
}

TEST_F(FuelSystemTest, while_frozen_no_fuel_moves_but_requests_and_the_start_feed_act)
{
    Build();
    PowerUp();
    EnginesOn(3600.0);
    Run(10 * kStepsPerSecond);
    R().requests.frozen = 1;
    const double held = R().aircraftState.fuelOnBoard;
    // A request posted while frozen is accepted and puts the tanks in refuelling, but the quantity
    // must stay exactly the same until the freeze ends.
    R().requests.value10Fuel.value = 50000.0;
    R().requests.value10Fuel.newValue = 1;
    R().requests.engineStartRequest = 1;
    // With the master switch off and the byte cleared, the start request is what can bring the
    // feed byte back to 1.
    R().panels.engineStartSwitch1 = 0;
    R().aircraftState.fuelFeedEngine1 = 0;
    R().options.dataScreenPage = Fuel::kDebugPageId;
    Run(60 * kStepsPerSecond);
    EXPECT_EQ(R().aircraftState.fuelOnBoard, held);
    EXPECT_EQ(R().requests.value10Fuel.newValue, 0);
    EXPECT_TRUE(fuel->GetTank(Fuel::LM)->IsRefuelling());
    EXPECT_EQ(R().aircraftState.fuelFeedEngine1, 1);
    EXPECT_TRUE(fuel->IsValveOpen(Fuel::kEngine1Lp));
    EXPECT_STREQ(R().options.dataScreenLines[0], "   FUEL SYSTEM 1");

    R().requests.frozen = 0;
    R().requests.engineStartRequest = 0;
    // The middle tank's target is (50000 - 5600) / 2 = 22200 kg, where 5600 is the two outer
    // targets. From about 5000 kg that takes some 172 steps. At 1 kg/s the engine draws no more
    // than about 27 kg in 400 steps, inside the 60 kg margin.
    Run(400);
    // LM reached its target and has since topped LI up and fed its engine.
    EXPECT_NEAR(fuel->GetTank(Fuel::LM)->GetFuel() + fuel->GetTank(Fuel::LI)->GetFuel(),
                (50000.0 - 5600.0) / 2.0 + 40.0, 60.0);
    EXPECT_FALSE(fuel->GetTank(Fuel::LM)->IsRefuelling());
}

TEST_F(FuelSystemTest, the_engine_start_feed_holds_for_ten_seconds)
{
    Build();
    // The request is up for one step only; the model has to remember it for the ten seconds.
    R().requests.engineStartRequest = 1;
    Run(1);
    R().requests.engineStartRequest = 0;
    // The bytes are cleared after the request step so that finding them at 1 later proves the feed
    // is still writing them.
    R().aircraftState.fuelFeedEngine1 = 0;
    R().aircraftState.apuFuelAvailable = 0;
    R().requests.frozen = 1; // only the feed writes the bytes
    // 149 steps since the request are 9.93 s, still inside the hold. Three more make 10.13 s,
    // after which a cleared byte stays cleared.
    Run(148);
    EXPECT_EQ(R().aircraftState.fuelFeedEngine1, 1);
    EXPECT_EQ(R().aircraftState.apuFuelAvailable, 1);
    Run(3); // past ten seconds
    R().aircraftState.fuelFeedEngine1 = 0;
    Run(1);
    EXPECT_EQ(R().aircraftState.fuelFeedEngine1, 0);
}

TEST_F(FuelSystemTest, the_debug_page_shows_the_tanks_and_wraps_its_sub_page)
{
    Build();
    Run(1);
    R().options.dataScreenPage = Fuel::kDebugPageId;
    // A sub-page beyond the last one returns to 0 in the record as well as on the screen.
    R().options.dataScreenSubPage = 5;
    Run(1);
    EXPECT_EQ(R().options.dataScreenSubPage, 0);
    EXPECT_STREQ(R().options.dataScreenLines[1], "Total ...  12849.7");
    EXPECT_STREQ(R().options.dataScreenLines[4], "LM ...   5000.0");
    EXPECT_STREQ(R().options.dataScreenLines[7], "Tail ...    350.0");
    R().options.dataScreenSubPage = 1;
    Run(1);
    EXPECT_STREQ(R().options.dataScreenLines[0], "   FUEL SYSTEM 2");
    EXPECT_STREQ(R().options.dataScreenLines[7], "Fuel Avail L ... F");
}

// ---- Flow network -------------------------------------------------------------------------

TEST_F(FuelSystemTest, the_crossfeed_balances_the_wings_at_two_kilograms_a_second)
{
    Build();
    PowerUp();
    // Centre pumps off, trim tank empty and engines off leave the crossfeed as the one flow acting
    // on the middle tanks.
    R().panels.fuelPanelSwitch7 = 0;
    R().panels.fuelPanelSwitch8 = 0;
    SetTank(Fuel::Tail, 0.0);
    SetTank(Fuel::LM, 10000.0);
    R().panels.fuelSwitchCrossfeed = 1;
    // Gives the crossfeed valve time to travel before the rate is measured over one second.
    Run(10 * kStepsPerSecond);
    ASSERT_TRUE(fuel->IsValveOpen(Fuel::kCrossfeed));
    const double left = fuel->GetTank(Fuel::LM)->GetFuel();
    const double right = fuel->GetTank(Fuel::RM)->GetFuel();
    Run(kStepsPerSecond);
    EXPECT_NEAR(left - fuel->GetTank(Fuel::LM)->GetFuel(), 2.0, 1e-9);
    EXPECT_NEAR(fuel->GetTank(Fuel::RM)->GetFuel() - right, 2.0, 1e-9);
}

TEST_F(FuelSystemTest, the_centre_tank_feeds_by_gravity_only_when_it_holds_more_than_the_inner_tanks)
{
    struct Case
    {
        // Contents of the centre and inner tanks in kg, followed by the gravity flow expected to
        // each side. Next to 800 and 900 kg in the inner tanks, 20000 kg in the centre gives 0.2
        // on both sides and 4000 kg gives none.
        double centre, leftInner, rightInner, left, right;
    } cases[] = {
        {20000.0, 800.0, 900.0, 0.2, 0.2},
        {4000.0, 800.0, 900.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Build();
        PowerUp();
        R().panels.fuelPanelSwitch7 = 0; // no centre pump feeds
        R().panels.fuelPanelSwitch8 = 0;
        SetTank(Fuel::Cntr, c.centre);
        SetTank(Fuel::LI, c.leftInner);
        SetTank(Fuel::RI, c.rightInner);
        Run(1);
        EXPECT_DOUBLE_EQ(fuel->GetCentreGravity(0), c.left) << c.centre;
        EXPECT_DOUBLE_EQ(fuel->GetCentreGravity(1), c.right) << c.centre;
        EXPECT_EQ(fuel->GetCentreFlow(), 0.0) << c.centre;
    }
}

// Nose level gives 0.3 of the demand, falling in a straight line to nothing at 10 degrees: 5
// degrees gives 0.15. It stays at 0 above that, and a negative pitch does not raise it over 0.3.
TEST_F(FuelSystemTest, without_wing_pumps_the_supply_falls_with_the_pitch)
{
    struct Case
    {
        double pitch, supply;
        int available;
    } cases[] = {{0.0, 0.3, 1}, {5.0, 0.15, 1}, {10.0, 0.0, 0}, {20.0, 0.0, 0}, {-30.0, 0.3, 1}};
    for (const Case& c : cases) {
        Build();
        // The buses are powered without PowerUp, so the pump switches stay at 0 and the engines
        // have suction alone.
        PowerBuses(true, 0, 8);
        // Sets the feed bytes back to 1 for each case, so a 0 at the end was written by the model.
        EnginesOn(0.0);
        R().aircraftState.eqmPitchDegrees = c.pitch;
        Run(3 * kStepsPerSecond);
        EXPECT_NEAR(R().aircraftState.engineFuelSupply[0], c.supply, 1e-12) << c.pitch;
        EXPECT_NEAR(fuel->SupplyFraction(1), c.supply, 1e-12) << c.pitch;
        EXPECT_EQ(R().aircraftState.fuelFeedEngine1, c.available) << c.pitch;
    }
}

TEST_F(FuelSystemTest, with_the_ac_buses_unpowered_only_the_apu_feed_pumps_run)
{
    Build();
    PowerUp();
    // Called after PowerUp, which turns buses 0 to 8 on. The range includes both ends, so 4 to 4
    // means bus 4 alone.
    PowerBuses(false, 0, 1);
    PowerBuses(false, 4, 4);
    PowerBuses(true, 9, 9);
    R().aircraftState.onGround = 1; // the unit commands APU feed pump A on the ground
    Run(5 * kStepsPerSecond);
    EXPECT_TRUE(fuel->IsPumpRunning(Fuel::kApuPumpA));
    // Pump B is left out of the loop because its state is not checked here.
    for (int p = 0; p < Fuel::kPumpCount; ++p)
        if (p != Fuel::kApuPumpA && p != Fuel::kApuPumpB) {
            EXPECT_FALSE(fuel->IsPumpRunning(p)) << p;
        }
}

TEST_F(FuelSystemTest, the_trim_tank_transfers_forward_without_losing_or_making_fuel)
{
    struct Case
    {
        const char* name;
        bool lowFuelTransfer; // to the wings; else the selected forward transfer to the centre tank
        // The transfer to the centre tank drains the trim tank completely, while the one to the
        // wings stops at 50 kg.
        double left;          // kg in the trim tank at the end
    } cases[] = {{"to the centre tank until empty", false, 0.0}, {"to the wings", true, 50.0}};
    for (const Case& c : cases) {
        Build();
        PowerUp();
        R().panels.fuelPanelSwitch7 = 0;
        R().panels.fuelPanelSwitch8 = 0;
        if (c.lowFuelTransfer) {
            // The record outlives the first case, so fuelSwitchTrimForward is still 1 here and the
            // inhibit switch acts on top of it.
            R().panels.fuelSwitchTrimForwardInhibit = 1;
            R().autoflight.forwardTransferRequest = 1;
            R().aircraftState.onGround = 0;
        } else {
            R().panels.fuelSwitchTrimForward = 1;
            R().aircraftState.onGround = 1;
        }
        SetTank(Fuel::Tail, 300.0);
        // One step publishes a total that includes the 300 kg just set; before it the record still
        // holds an older value.
        Run(1);
        const double start = R().aircraftState.fuelOnBoard;
        Run(200 * kStepsPerSecond);
        EXPECT_NEAR(fuel->GetTank(Fuel::Tail)->GetFuel(), c.left, 0.5) << c.name;
        EXPECT_NEAR(R().aircraftState.fuelOnBoard, start, 1e-6) << c.name;
    }
}

// ---- Fuel management unit -------------------------------------------------------------------

TEST_F(FuelSystemTest, the_outer_transfer_valve_opens_below_3500_and_closes_above_4000)
{
    Build();
    PowerUp();
    struct Step
    {
        double innerSum;
        bool open;
    } steps[] = {{5000.0, false}, {3400.0, true},  {3600.0, true},
                 {4100.0, false}, {3600.0, false}, {3400.0, true}};
    for (const Step& s : steps) {
        // The inner tank stays at 900 kg and the middle tank takes the rest, so the sum is the
        // value under test.
        SetTank(Fuel::LM, s.innerSum - 900.0);
        SetTank(Fuel::LI, 900.0);
        Run(1);
        EXPECT_EQ(fuel->GetValveCommand(Fuel::kLeftOuterTransfer), s.open) << s.innerSum;
    }
}

TEST_F(FuelSystemTest, an_outer_tank_empty_for_300_seconds_closes_its_transfer_valve)
{
    Build();
    PowerUp();
    // Brings middle and inner together to about 2000 kg, below the 3500 kg limit, so the valve is
    // wanted open for the whole test.
    SetTank(Fuel::LM, 1000.0);
    SetTank(Fuel::LO, 60.0);
    Run(1);
    EXPECT_TRUE(fuel->GetValveCommand(Fuel::kLeftOuterTransfer));
    // The little fuel above the empty level is gone within seconds at 3 kg/s. The 300 s delay
    // therefore ends between the checks at 290 s and 305 s.
    Run(290 * kStepsPerSecond);
    EXPECT_TRUE(fuel->GetValveCommand(Fuel::kLeftOuterTransfer));
    Run(15 * kStepsPerSecond);
    EXPECT_FALSE(fuel->GetValveCommand(Fuel::kLeftOuterTransfer));
}

TEST_F(FuelSystemTest, the_outer_transfer_switch_opens_both_valves_and_closes_them_once)
{
    Build();
    PowerUp();
    R().panels.fuelSwitchOuterTransfer = 0;
    Run(1);
    EXPECT_TRUE(fuel->GetValveCommand(Fuel::kLeftOuterTransfer));
    EXPECT_TRUE(fuel->GetValveCommand(Fuel::kRightOuterTransfer));
    // Returning the switch closes both valves. The wings hold about 6000 kg, above the 4000 kg
    // limit, so the automatic rule has no reason to keep them open.
    R().panels.fuelSwitchOuterTransfer = 1;
    Run(1);
    EXPECT_FALSE(fuel->GetValveCommand(Fuel::kLeftOuterTransfer));
    EXPECT_FALSE(fuel->GetValveCommand(Fuel::kRightOuterTransfer));
    // Drops the left sum to about 2000 kg. The left valve opening shows that the closing was a
    // single action, not a lasting block.
    SetTank(Fuel::LM, 1000.0); // the automatic rule works again
    Run(1);
    EXPECT_TRUE(fuel->GetValveCommand(Fuel::kLeftOuterTransfer));
    EXPECT_FALSE(fuel->GetValveCommand(Fuel::kRightOuterTransfer));
}

TEST_F(FuelSystemTest, an_aft_transfer_request_fills_the_trim_tank_in_the_air_only)
{
    // The same request and tank contents are used twice, so the ground state alone decides whether
    // the three valves are commanded.
    for (bool ground : {false, true}) {
        Build();
        PowerUp();
        R().autoflight.aftTransferRequest = 1;
        R().panels.fuelSwitchTrimForwardInhibit = 1;
        R().aircraftState.onGround = ground ? 1 : 0;
        SetTank(Fuel::Tail, 0.0);
        SetTank(Fuel::LM, 7000.0);
        Run(1);
        for (int valve : {Fuel::kTrimInlet, Fuel::kLeftAftTransfer, Fuel::kRightAftTransfer})
            EXPECT_EQ(fuel->GetValveCommand(valve), !ground)
                << valve << (ground ? " on the ground" : " in the air");
    }
}

TEST_F(FuelSystemTest, in_automatic_mode_a_full_middle_tank_holds_its_centre_valve_for_30_seconds)
{
    Build();
    PowerUp();
    R().panels.fuelSwitchCentreAuto = 1;
    SetTank(Fuel::Cntr, 20000.0);
    // SetTank cuts this to the capacity of 32841 kg.
    SetTank(Fuel::LM, 33000.0); // full
    Run(35 * kStepsPerSecond);  // past the hold that the reset starts
    ASSERT_TRUE(fuel->IsPumpRunning(Fuel::kRightCentre));
    EXPECT_FALSE(fuel->GetValveCommand(Fuel::kCentreToLeft));
    EXPECT_TRUE(fuel->GetValveCommand(Fuel::kCentreToRight));
    // Makes room in the tank, but the hold runs on from when it was last full: closed after 29 s,
    // open after 31 s.
    SetTank(Fuel::LM, 20000.0);
    Run(29 * kStepsPerSecond);
    EXPECT_FALSE(fuel->GetValveCommand(Fuel::kCentreToLeft));
    Run(2 * kStepsPerSecond);
    EXPECT_TRUE(fuel->GetValveCommand(Fuel::kCentreToLeft));
}

TEST_F(FuelSystemTest, a_rise_in_fuel_on_board_holds_the_rising_byte_four_seconds)
{
    Build();
    PowerBuses(true, kFmuBus, kFmuBus);
    R().requests.holdFuel.flag = 1; // only the refuelling moves fuel
    Run(12 + 5 * kStepsPerSecond);  // the first sample rises from nothing
    EXPECT_EQ(R().aircraftState.fuelQuantityRising, 0);
    R().requests.value10Fuel.value = 20000.0;
    R().requests.value10Fuel.newValue = 1;
    // Twelve steps cover the interval between two samples of the total, so the refuelling shows as
    // a rise.
    Run(12);
    EXPECT_EQ(R().aircraftState.fuelQuantityRising, 1);
    // At 100 kg a step the refuelling ends within these steps; the 5 s that follow outlast the
    // four-second hold.
    Run(100); // refuelled: the total stays
    ASSERT_FALSE(fuel->GetTank(Fuel::LM)->IsRefuelling());
    Run(5 * kStepsPerSecond);
    EXPECT_EQ(R().aircraftState.fuelQuantityRising, 0);
}

TEST_F(FuelSystemTest, the_panel_refuelling_fills_the_middle_tanks_first_and_ends_at_its_target)
{
    Build();
    PowerBuses(true, kFmuBus, kFmuBus);
    R().requests.holdFuel.flag = 1;
    // Separate from the value10Fuel request: fuel is added in the panel's own order and amounts,
    // even with quantities held.
    fuel->StartPanelRefuel(14000.0, true);
    Run(2); // state 7 goes to 1, and the middle tanks hold 9000 kg already
    const double outer = fuel->GetTank(Fuel::LO)->GetFuel();
    const double middle = fuel->GetTank(Fuel::LM)->GetFuel();
    // The middle tanks hold 10000 kg, past the 9000 kg of their first stage, so this step gives 10
    // kg to the outer tank and nothing to the middle one.
    Run(1);
    EXPECT_DOUBLE_EQ(fuel->GetTank(Fuel::LO)->GetFuel(), outer + 10.0);
    EXPECT_DOUBLE_EQ(fuel->GetTank(Fuel::LM)->GetFuel(), middle);
    Run(200);
    EXPECT_FALSE(fuel->IsPanelRefuelling());
    EXPECT_NEAR(R().aircraftState.fuelOnBoard, 14000.0, 50.0);
}

TEST_F(FuelSystemTest, low_fuel_shows_on_the_bus_and_in_the_status_bytes)
{
    Build();
    PowerBuses(true, kFmuBus, kFmuBus); // the unit only: no pump, no valve moves
    for (int t = 0; t < 8; ++t)
        SetTank(t, 0.0);
    // The 1500 kg in total count as low but not as very low, and 750 kg is enough to keep the
    // middle tank's own low-level byte at 0 while the empty inner tank sets its byte.
    SetTank(Fuel::LM, 750.0);
    SetTank(Fuel::RM, 750.0);
    // The second step is needed because the bus carries the unit's snapshot of the step before.
    Run(2);
    EXPECT_EQ(R().buses[2].lriHealth[Fuel::kFmuLri], 1);
    EXPECT_EQ(Discrete(bussignal::kFmu270, 0), 1);
    EXPECT_EQ(Discrete(bussignal::kFmu270, 1), 1);
    EXPECT_EQ(R().aircraftState.fuelLowLevel, 1);
    EXPECT_EQ(R().aircraftState.fuelVeryLowLevel, 0);
    EXPECT_EQ(R().aircraftState.tankLowLevel[Fuel::LI], 1);
    EXPECT_EQ(R().aircraftState.tankLowLevel[Fuel::LM], 0);
}

TEST_F(FuelSystemTest, the_unit_takes_its_power_from_its_load_table_bus_only)
{
    // Overrides the fixture's bus before Build. The value differs from the default so that a fixed
    // bus number in the model would fail here.
    R().aircraftState.electricalLoads[Fuel::kFmuLoad].primaryBus = 6;
    Build();
    EXPECT_EQ(fuel->GetFmuBus(), 6);
    PowerBuses(true, 0, 8);
    // All other buses up to 8 stay powered, which shows that the unit does not fall back on
    // another supply.
    PowerBuses(false, 6, 6);
    Run(2);
    EXPECT_EQ(R().buses[2].lriHealth[Fuel::kFmuLri], 0);
    EXPECT_FALSE(fuel->GetValveCommand(Fuel::kLeftInterconnect));
    PowerBuses(true, 6, 6);
    Run(1);
    EXPECT_EQ(R().buses[2].lriHealth[Fuel::kFmuLri], 1);
    EXPECT_TRUE(fuel->GetValveCommand(Fuel::kLeftInterconnect));

    // Unpowered again: every valve command goes and every pump stops.
    PowerBuses(false, 6, 6);
    // Cutting buses 0 to 4 as well takes the supply from the pumps, which need more than the
    // unit's command to stop.
    PowerBuses(false, 0, 4);
    Run(1);
    for (int v = 0; v < Fuel::kValveCount; ++v)
        EXPECT_FALSE(fuel->GetValveCommand(v)) << v;
    for (int p = 0; p < Fuel::kPumpCount; ++p)
        EXPECT_FALSE(fuel->IsPumpRunning(p)) << p;
}

TEST_F(FuelSystemTest, pump_status_codes_and_the_inoperative_entries)
{
    Build();
    PowerUp();
    R().panels.fuelPanelSwitches[4] = 0; // right main 2
    Run(3 * kStepsPerSecond);
    // Status 5 is a pump switched off and 1 a running one. In the discrete word the order is
    // reversed: main 2 is at position 5 and main 1 at position 6.
    EXPECT_EQ(R().aircraftState.fuelPumpStatus[Fuel::kRightMain2], 5);
    EXPECT_EQ(Discrete(bussignal::kFmu271, 5), 0);
    EXPECT_EQ(R().aircraftState.fuelPumpStatus[Fuel::kRightMain1], 1);
    EXPECT_EQ(Discrete(bussignal::kFmu271, 6), 1);
    EXPECT_TRUE(Listed(62335689)); // "R FUEL PUMP 2"

    R().systemStatus.malfunctions[4].active = 1; // right main 2 fails
    // Switched on again, so the pump is stopped by its failure and not by its switch.
    R().panels.fuelPanelSwitches[4] = 1;
    // Written as 40 - 35 because the array starts at malfunction 35.
    R().systemStatus.malfunctions35[40 - 35].active = 1; // all left wing pumps
    Run(3 * kStepsPerSecond);
    EXPECT_TRUE(fuel->GetPump(Fuel::kRightMain2)->IsFailed());
    // With the whole left side failed one joint entry is listed, and the entries for the single
    // pumps must not appear beside it.
    EXPECT_TRUE(Listed(123987456)); // "L FUEL PUMPS"
    EXPECT_TRUE(Listed(6045235));   // "FUEL AFT XFR"
    EXPECT_FALSE(Listed(6435111));  // "L FUEL PUMP 1"
    EXPECT_FALSE(Listed(63555235)); // "L FUEL PUMP 2"

    // The failure follows the malfunction in both directions and is lifted one step after it ends.
    R().systemStatus.malfunctions[4].active = 0;
    Run(1);
    EXPECT_FALSE(fuel->GetPump(Fuel::kRightMain2)->IsFailed());
}

TEST_F(FuelSystemTest, the_fuel_lamps_follow_the_panel_power_and_the_light_test)
{
    Build();
    // The test is requested without power first, so the lamps must stay dark until bus 2 comes on.
    R().annunciatorLightTest = 1;
    Run(1);
    for (std::uint8_t lamp : R().mcduFms.fuelPanelLamps)
        EXPECT_EQ(lamp, 0);
    for (std::uint8_t lamp : R().mcduFms.fuelJettisonLamps)
        EXPECT_EQ(lamp, 0);
    PowerBuses(true, 2, 2);
    Run(1);
    for (std::uint8_t lamp : R().mcduFms.fuelPanelLamps)
        EXPECT_EQ(lamp, 1);
    for (std::uint8_t lamp : R().mcduFms.fuelJettisonLamps)
        EXPECT_EQ(lamp, 1);
    // Ends the light test before the next checks, since it would light lamps 1 and 3 alike.
    R().annunciatorLightTest = 0;
    PowerUp();
    R().panels.fuelPanelSwitches[1] = 0;
    Run(1);
    EXPECT_EQ(R().mcduFms.fuelPanelLamps[3], 1); // left main 2 off
    EXPECT_EQ(R().mcduFms.fuelPanelLamps[1], 0);
    EXPECT_EQ(R().mcduFms.fuelPanelLamps[21], 1); // centre mode manual
}

TEST_F(FuelSystemTest, both_jettison_switches_start_the_jettison_after_four_seconds)
{
    Build();
    PowerUp();
    R().panels.fuelSwitchJettisonArm = 1;
    R().panels.fuelSwitchJettisonActive = 1;
    // 59 steps are 3.93 s, one short of the delay. Two more make 4.07 s and start the jettison.
    Run(4 * kStepsPerSecond - 1);
    EXPECT_FALSE(fuel->IsJettisoning());
    Run(2);
    EXPECT_TRUE(fuel->IsJettisoning());
    EXPECT_EQ(R().aircraftState.jettisonIndication[0], 1);
    EXPECT_EQ(R().aircraftState.jettisonIndication[1], 0);
}

} // namespace
