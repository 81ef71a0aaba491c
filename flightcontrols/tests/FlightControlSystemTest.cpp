/*
 * Runs the whole flight control system on a shared record: five computers with their supplies and
 * self-tests, the three channels, and the surfaces they move. Each test sets buses, switches,
 * levers and sensors in the record, steps Update, and reads back states, lights, status entries
 * and surface positions. The fixture starts with the system unpowered, so most tests call PowerUp
 * first and then wait out the self-tests. Computer states decide the law request, the channels
 * follow it, and the surfaces respond over later steps, which is why the checks come after a run
 * of time.
 */
#include "flightcontrols/FlightControlSystem.h"
#include "core/Units.h"

#include "core/record/ElectricalBusRecord.h"
#include "flightcontrols/tests/FccSensorWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using fcctest::kDt;
using fcctest::SensorWriter;
using FCS = FlightControlSystem;

class FlightControlSystemTest : public ::testing::Test
{
protected:
    // Everything the system finds at construction is put in the record first, and fcs is built
    // last. Speed brake lever 1 is the disarmed position, so the ground spoilers stay out of tests
    // that don't set it to 0.
    FlightControlSystemTest() : sensors(*record)
    {
        // Loads 7, 8, 9 of the channels: DC ESS, DC 1, DC 2 with DC BAT BUS as alternate.
        const int primary[3] = {elecbus::DcEss, elecbus::Dc1, elecbus::Dc2};
        for (int i = 0; i < 3; ++i) {
            record->aircraftState.electricalLoads[7 + i].primaryBus = primary[i];
            record->aircraftState.electricalLoads[7 + i].alternateBus = elecbus::DcBat;
        }
        record->panels.speedBrakeLever = 1;
        record->autoflight.leftThrustLeverDetent = 2;
        record->autoflight.rightThrustLeverDetent = 2;
        fcs = std::make_unique<FlightControlSystem>(record.get());
    }

    // The Power action: the DC buses, the pushbuttons and the three hydraulic systems.
    void PowerUp()
    {
        for (int bus : {elecbus::Dc1, elecbus::Dc2, elecbus::DcEss, elecbus::DcBat})
            record->aircraftState.electricalBuses[bus].powered = 1;
        CockpitPanelArea& p = record->panels;
        p.resetPanelSwitch1 = p.resetPanelSwitch2 = p.resetPanelSwitch3 = p.resetPanelSwitch4 =
            p.resetPanelSwitch5 = 1;
        for (auto& h : record->aircraftState.hydSystemOutputs)
            h.pressure = 3000.0;
        for (auto& h : record->aircraftState.hydSystemStatus)
            h.pressureNormal = 1;
    }

    // Advances by whole steps, rounded to the nearest, so times in the tests are exact only to one
    // step.
    void Run(double seconds)
    {
        const int steps = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < steps; ++i)
            fcs->Update(kDt);
    }

    int State(int c) const { return record->aircraftState.flightComputers[c].state; }

    // Looks an entry up by its displayed name. Slots with a systemId of 0 or less are skipped, so
    // text left in an unused slot can't count as a listed system.
    bool Listed(const char* name) const
    {
        for (const auto& e : record->systemStatus.inoperativeSystems.entries)
            if (e.systemId > 0 && std::string(e.name) == name)
                return true;
        return false;
    }

    // Selects the debug page and takes one Update to have it drawn, so every call also moves the
    // simulation on by a step and leaves the page selected.
    std::string PageLine(int sub, int line)
    {
        record->options.dataScreenPage = 2;
        record->options.dataScreenSubPage = static_cast<std::int16_t>(sub);
        fcs->Update(kDt);
        return record->options.dataScreenLines[line];
    }

    // Declared first so that it is built before, and destroyed after, the sensors and the system
    // that work on it.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    SensorWriter sensors;
    std::unique_ptr<FlightControlSystem> fcs;
};

TEST_F(FlightControlSystemTest, computers_power_up_through_their_self_tests_to_normal_law)
{
    // Nothing is powered yet, so this gives the unpowered picture that the checks after PowerUp
    // must reverse.
    Run(0.5);
    EXPECT_EQ(PageLine(0, 1), "FCC MODE ==> UNPOWERED");
    for (const char* name : {"PRIM 1", "PRIM 2", "PRIM 3", "SEC 1", "SEC 2", "RUD TRIM 1", "RUD TRV LIM 2"})
        EXPECT_TRUE(Listed(name)) << name;
    EXPECT_EQ(State(FCS::Prim1), FCS::Unpowered);

    PowerUp();
    sensors.Flying(0.0, 0.0);
    // -1 marks a computer not yet seen operating. Only the first sighting is stored, and one that
    // never gets there keeps -1 and fails the lower bound below.
    double operatingAt[FCS::kComputers] = {-1, -1, -1, -1, -1};
    bool faultLightSeen = false;
    bool secSelfTestSeen = false;
    for (int step = 1; step <= 10 * 60; ++step) {
        fcs->Update(kDt);
        for (int c = 0; c < FCS::kComputers; ++c)
            if (operatingAt[c] < 0 && State(c) == FCS::Operating)
                operatingAt[c] = step * kDt;
        // Latched over the whole run, because the light shows only while PRIM 1 tests itself and
        // is out again by the end.
        faultLightSeen =
            faultLightSeen || (State(FCS::Prim1) == FCS::SelfTest && record->mcduFms.prim1FaultLight);
        // Must stay false: the SECs become operating after their short delays without passing
        // through the SelfTest state.
        secSelfTestSeen =
            secSelfTestSeen || State(FCS::Sec1) == FCS::SelfTest || State(FCS::Sec2) == FCS::SelfTest;
    }
    // Each status step adds the two model steps since the last one; a computer is Operating at the
    // first status step after its duration.
    const double expected[FCS::kComputers] = {8.1, 7.5, 8.4, 0.4, 0.1};
    for (int c = 0; c < FCS::kComputers; ++c) {
        EXPECT_GE(operatingAt[c], expected[c]) << c;
        // The window is five steps wide because states change only at status steps, not at every
        // Update. PRIM 1, for example, may appear from 8.1 s to 8.1 s plus five steps.
        EXPECT_LE(operatingAt[c], expected[c] + 5.0 * kDt) << c;
    }
    EXPECT_TRUE(faultLightSeen);
    EXPECT_FALSE(secSelfTestSeen);
    EXPECT_EQ(record->mcduFms.prim1FaultLight, 0);
    for (const char* name : {"PRIM 1", "PRIM 2", "PRIM 3", "SEC 1", "SEC 2", "RUD TRIM 1", "RUD TRV LIM 2"})
        EXPECT_FALSE(Listed(name)) << name;

    // The trailing blanks belong to the text: they pad NORMAL to the nine characters of UNPOWERED,
    // so a shorter mode overwrites a longer one.
    EXPECT_EQ(PageLine(0, 1), "FCC MODE ==> NORMAL   ");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(record->aircraftState.controlLawFlags[i], 1) << i;
    EXPECT_EQ(record->autoflight.alphaSpeedsValid, 1);
    EXPECT_EQ(record->autoflight.alphaSpeedsFromNormal, 1);
    EXPECT_GT(record->autoflight.alphaMaxSpeed, 0.0);

    // Opening the switch with the bus still live must give SwitchedOff, a state distinct from the
    // Unpowered that a dead bus gives.
    record->panels.resetPanelSwitch1 = 0;
    Run(0.1);
    EXPECT_EQ(State(FCS::Prim1), FCS::SwitchedOff);
    EXPECT_EQ(record->mcduFms.prim1OffLight, 1);
    EXPECT_TRUE(Listed("PRIM 1"));
}

TEST_F(FlightControlSystemTest, status_follows_each_supply_with_the_battery_bus_unpowered)
{
    PowerUp();
    record->aircraftState.electricalBuses[elecbus::DcBat].powered = 0;
    record->aircraftState.electricalBuses[elecbus::Dc1].powered = 0;
    // Longer than PRIM 1's 8.1 s, so its state below is final. PRIM 1 still has DC ESS, while PRIM
    // 2 has lost both DC 1 and its alternate, the battery bus.
    Run(9.0);
    EXPECT_EQ(State(FCS::Prim1), FCS::Operating);
    EXPECT_EQ(State(FCS::Prim2), FCS::Unpowered);
    EXPECT_TRUE(Listed("PRIM 2"));
    EXPECT_FALSE(Listed("PRIM 1"));
    EXPECT_EQ(record->mcduFms.prim1FaultLight, 0);
    // Compares only the first six characters, since the rest of the field is of no interest here.
    EXPECT_EQ(std::string(record->mcduFms.rudderTrimText, 6), "      ");
}

TEST_F(FlightControlSystemTest, all_five_off_leave_every_channel_unpowered_with_their_entries)
{
    PowerUp();
    CockpitPanelArea& p = record->panels;
    p.resetPanelSwitch1 = p.resetPanelSwitch2 = p.resetPanelSwitch3 = p.resetPanelSwitch4 =
        p.resetPanelSwitch5 = 0;
    sensors.Flying(250.0);
    Run(2.0);
    // The buses are live, so the unpowered request comes from the switches alone: with all five
    // computers off there is none left to supply a law.
    EXPECT_EQ(fcs->LawRequest(), FccUnpowered);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fcs->GetComputer(i)->GetMode(), FccUnpowered) << i;
    for (const char* name : {"PRIM 1", "PRIM 2", "PRIM 3", "SEC 1", "SEC 2", "RUD TRIM 2", "RUD TRV LIM 1"})
        EXPECT_TRUE(Listed(name)) << name;
    EXPECT_EQ(record->mcduFms.prim1OffLight, 1);
    EXPECT_EQ(record->autoflight.alphaSpeedsValid, 0);
    // -1 is the published value while the alpha speeds are not valid, so readers can tell it from
    // a real speed.
    EXPECT_DOUBLE_EQ(record->autoflight.alphaMaxSpeed, -1.0);
}

TEST_F(FlightControlSystemTest, law_request_table)
{
    PowerUp();
    sensors.Flying(250.0);
    Run(9.0);
    // Locked slats cost normal law, and the gear lever then decides: up gives alternate, not up
    // gives direct. Without the PRIMs a SEC alone gives direct, and with no computer left the
    // request is unpowered.
    const struct
    {
        bool prim;
        bool sec;
        bool slatsLocked;
        bool gearLeverUp;
        int request;
    } cases[] = {
        {true, true, false, false, FccNormal},      {true, true, true, true, FccAlternate},
        {true, true, true, false, FccDirect},       {false, true, false, false, FccDirect},
        {false, false, false, false, FccUnpowered},
    };
    for (const auto& c : cases) {
        CockpitPanelArea& p = record->panels;
        // Switches 1, 3 and 4 belong to the PRIMs, 2 and 5 to the SECs. The rows run one after
        // another on the same system, so every input is written in each row; otherwise it would
        // carry over from the row before.
        p.resetPanelSwitch1 = p.resetPanelSwitch3 = p.resetPanelSwitch4 = c.prim ? 1 : 0;
        p.resetPanelSwitch2 = p.resetPanelSwitch5 = c.sec ? 1 : 0;
        p.gearLeverUp = c.gearLeverUp ? 1 : 0;
        record->aircraftState.flapStatusBits = c.slatsLocked ? 8 : 0;
        // Without this a PRIM switched back on would need up to 8.4 s before the request changed.
        // It is released again before the second run, so the result is read without the request
        // held.
        record->requests.panelRequest4 = 1; // completes the self-tests
        Run(0.1);
        record->requests.panelRequest4 = 0;
        Run(0.1);
        // On failure the four flags print as digits, so 1110 is the row with both kinds of
        // computer, slats locked and lever not up.
        EXPECT_EQ(fcs->LawRequest(), c.request) << c.prim << c.sec << c.slatsLocked << c.gearLeverUp;
        if (c.request != FccUnpowered)
            EXPECT_EQ(fcs->GetComputer(1)->GetMode(), c.request);
    }
}

TEST_F(FlightControlSystemTest, channels_that_disagree_clear_the_all_direct_flag)
{
    PowerUp();
    sensors.Flying(250.0);
    CockpitPanelArea& p = record->panels;
    p.resetPanelSwitch1 = p.resetPanelSwitch3 = p.resetPanelSwitch4 = 0;
    Run(2.0);
    // Has to hold first, or the flag found cleared below would prove nothing.
    ASSERT_EQ(record->aircraftState.allChannelsDirect, 1);
    // Channel 1 loses both its buses; SEC 1 on DC ESS keeps the others in DIRECT.
    record->aircraftState.electricalBuses[elecbus::Dc1].powered = 0;
    // The battery bus is channel 1's alternate, so it must go too; with DC 1 alone gone the
    // channel would stay supplied.
    record->aircraftState.electricalBuses[elecbus::DcBat].powered = 0;
    Run(0.2);
    ASSERT_EQ(fcs->GetComputer(1)->GetMode(), FccUnpowered);
    EXPECT_EQ(record->aircraftState.allChannelsDirect, 0);
    EXPECT_EQ(record->aircraftState.allChannelsAlternate, 0);
    EXPECT_EQ(PageLine(0, 1), "L/R Mode disagree");
}

TEST_F(FlightControlSystemTest, rudder_travel_limit_and_roll_spoilers_follow_the_airspeed)
{
    PowerUp();
    sensors.Flying(150.0);
    Run(9.0);
    const struct
    {
        double knots;
        double limit;
    } limits[] = {{100.0, 30.0}, {350.0, 13.0}, {455.9, 4.0}, {600.0, 4.0}};
    // One Update per speed is enough, so the limit follows airspeed without a delay of its own. It
    // falls as speed rises and has reached its floor of 4 at 455.9 kt, where 600 kt leaves it.
    for (const auto& c : limits) {
        record->aircraftState.trueAirspeed = c.knots / Units::kKnotsPerMpsLegacy;
        fcs->Update(kDt);
        EXPECT_NEAR(record->aircraftState.rudderTravelLimit, c.limit, 0.01) << c.knots;
    }

    // Direct law, wheel -5 with no roll: an aileron command of +5.
    record->panels.gearLeverUp = 0;
    record->aircraftState.flapStatusBits = 8;
    record->aircraftState.trueAirspeed = 150.0 / Units::kKnotsPerMpsLegacy;
    record->pilotInputs.rollInput = -5.0;
    // Leaves time for the change to direct law to blend in and for the servos to settle at 5. That
    // deflection raises the left spoiler to 9.2 and leaves the right one down.
    Run(3.0);
    ASSERT_NEAR(record->aircraftState.aileronPosition, 5.0, 1e-6);
    EXPECT_NEAR(record->aircraftState.spoilerLeft, 9.2, 1e-5);
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerRight, 0.0);
}

TEST_F(FlightControlSystemTest, ground_spoilers_deploy_on_a_rejected_take_off)
{
    PowerUp();
    sensors.Flying(0.0, 0.0);
    record->aircraftState.onGround = record->aircraftState.weightOnWheels1 =
        record->aircraftState.weightOnWheels2 = 1;
    record->aircraftState.engine1Running = record->aircraftState.engine2Running = 1;
    record->panels.speedBrakeLever = 0;
    Run(1.0);
    // Armed, on the ground and with the levers at 2 is not enough: the spoilers wait until high
    // power has been seen.
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerLeft, 0.0);
    EXPECT_EQ(record->aircraftState.groundSpoilersArmed, 1);
    record->autoflight.leftThrustLeverDetent = record->autoflight.rightThrustLeverDetent = 5;
    Run(1.0);
    // Moving from detent 5 back to 2 on the ground is what deploys them, and both sides reach the
    // full 45 within 0.1 s.
    record->autoflight.leftThrustLeverDetent = record->autoflight.rightThrustLeverDetent = 2;
    Run(0.1);
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerLeft, 45.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerRight, 45.0);
    record->panels.speedBrakeLever = 1; // disarming clears the latches
    Run(0.1);
    record->panels.speedBrakeLever = 0;
    Run(0.1);
    // Wheels, levers and arming are as they were when the spoilers deployed. They stay down
    // because the take-off latch is gone, so a new cycle through detent 5 would be needed.
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerLeft, 0.0);
}

// Take-off or go-around power seen, then the levers at idle in flight: they stay retracted until
// the wheels touch.
TEST_F(FlightControlSystemTest, ground_spoilers_stay_retracted_at_idle_in_flight_after_take_off_power)
{
    PowerUp();
    sensors.Flying(250.0, 0.0);
    record->aircraftState.engine1Running = record->aircraftState.engine2Running = 1;
    record->panels.speedBrakeLever = 0;
    record->autoflight.leftThrustLeverDetent = record->autoflight.rightThrustLeverDetent = 5;
    Run(1.0);
    record->autoflight.leftThrustLeverDetent = record->autoflight.rightThrustLeverDetent = 1;
    Run(1.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerLeft, 0.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerRight, 0.0);
    // The only input changed between the two sets of checks, so it shows that one main wheel's
    // contact is enough to deploy both sides.
    record->aircraftState.weightOnWheels1 = 1;
    Run(0.1);
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerLeft, 45.0);
    EXPECT_DOUBLE_EQ(record->aircraftState.spoilerRight, 45.0);
}

TEST_F(FlightControlSystemTest, stick_override_after_one_second_on_the_ground_and_ten_in_flight)
{
    PowerUp();
    sensors.Flying(0.0, 0.0);
    record->aircraftState.onGround = 1;
    record->pilotInputs.pitchInput = 30.0;
    // 0.95 s and then 1.05 s in total bracket the one-second limit on the ground without depending
    // on the exact step.
    Run(0.95);
    EXPECT_EQ(record->aircraftState.stickOverride, 0);
    Run(0.1);
    EXPECT_EQ(record->aircraftState.stickOverride, 1);

    record->aircraftState.onGround = 0;
    // Centring the stick clears the override and restarts the timing. Without it the time already
    // held on the ground would run on into the ten-second case.
    record->pilotInputs.pitchInput = 0.0;
    Run(0.1);
    record->pilotInputs.pitchInput = 30.0;
    // 9.9 s and then 10.1 s bracket the limit in flight.
    Run(9.9);
    EXPECT_EQ(record->aircraftState.stickOverride, 0);
    Run(0.2);
    EXPECT_EQ(record->aircraftState.stickOverride, 1);
}

TEST_F(FlightControlSystemTest, a_channel_without_hydraulics_holds_its_servos_at_the_published_positions)
{
    PowerUp();
    sensors.Flying(150.0);
    record->panels.gearLeverUp = 0;
    record->aircraftState.flapStatusBits = 8; // DIRECT: the wheel commands the ailerons
    record->aircraftState.airDataTrueAirspeed = 100.0;
    Run(9.0);
    record->pilotInputs.rollInput = -6.0;
    Run(3.0);
    // Confirms a settled deflection of 6, without which the two-thirds bound below would have
    // nothing to measure.
    ASSERT_NEAR(record->aircraftState.aileronPosition, 6.0, 1e-3);
    // Takes the pressure from channel 0 only; the other two systems stay at 3000.
    record->aircraftState.hydSystemOutputs[0].pressure = 50.0;
    record->pilotInputs.rollInput = 0.0;
    fcs->Update(kDt); // the commands follow the wheel one step late
    const double before = record->aircraftState.aileronPosition;
    fcs->Update(kDt);
    const double after = record->aircraftState.aileronPosition;
    // Channel 0 contributes the previous mean; the other two follow their commands towards 0.
    EXPECT_GT(after, before * 2.0 / 3.0);
    EXPECT_LT(after, before);
    Run(5.0);
    // The held share is a third of the previous mean, so it shrinks with every step: once the
    // others are at 0, a mean of 6 goes to 2, then 0.67, and so on towards 0.
    EXPECT_NEAR(record->aircraftState.aileronPosition, 0.0, 0.01);
    EXPECT_EQ(record->aircraftState.controlLawFlags[0], 0);
    EXPECT_EQ(record->aircraftState.controlLawFlags[1], 1);
}

TEST_F(FlightControlSystemTest, a_total_freeze_moves_nothing)
{
    PowerUp();
    record->requests.frozen = 1;
    // Long enough for all five computers to finish powering up if time were still running.
    Run(10.0);
    EXPECT_EQ(State(FCS::Sec1), 0);
    EXPECT_DOUBLE_EQ(record->aircraftState.elevatorPosition, 0.0);
}

} // namespace

namespace {

// With no record each call must return early. Apart from the two return values, the test passes by
// not crashing.
TEST(FlightControlSystemWithoutRecord, builds_and_steps_doing_nothing)
{
    FlightControlSystem fcs(nullptr);
    EXPECT_FALSE(fcs.PostInitialise());
    fcs.SetTrimMode(true);
    fcs.Update(kDt);
    EXPECT_EQ(fcs.GetComputer(0), nullptr);
}

} // namespace
