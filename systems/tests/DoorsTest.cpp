/*
 * Steps the door logic through automatic opening, closing and malfunctions, and reads the result
 * from two flags per door in the shared record. The first flag means open and the second closed;
 * with both at 0 the door is on its way. The tests put brake, gear, engine, speed and request
 * values into the record and then call Step, usually at 60 steps per second. Construction already
 * opens door 0, so tests that need every door closed first run a step with a request that closes
 * them.
 */
#include "systems/Doors.h"
#include "systems/tests/SensorTestRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDt = 1.0 / 60.0;

struct DoorsTest : ::testing::Test, SensorTestRecord
{
    DoorsTest() { doors = std::make_unique<Doors>(record.get()); }

    std::uint8_t Open(int d) const { return record->autoflight.doorFlags[d][0]; }
    std::uint8_t Closed(int d) const { return record->autoflight.doorFlags[d][1]; }
    // A door in transit has both flags at 0 and so does not count as closed.
    bool AllClosed() const
    {
        for (int d = 0; d < Doors::kDoorCount; ++d)
            if (Open(d) != 0 || Closed(d) != 1)
                return false;
        return true;
    }
    // Sets the parking brake and the three gear contacts; opening also needs both engines stopped,
    // which is left to the test.
    void OnStand()
    {
        R().panels.parkingBrakeSet = 1;
        R().aircraftState.onGround = 1;
        R().aircraftState.weightOnWheels1 = 1;
        R().aircraftState.weightOnWheels2 = 1;
    }
    void Steps(int n, double dt = kDt)
    {
        for (int i = 0; i < n; ++i)
            doors->Step(dt);
    }
    std::unique_ptr<Doors> doors;
};

TEST(DoorsConstruction, opens_door_0_and_leaves_the_other_flags)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    record->autoflight.doorFlags[0][1] = 1;
    // Door 5 is marked open beforehand to show that construction touches door 0 only.
    record->autoflight.doorFlags[5][0] = 1;
    Doors doors(record.get());
    EXPECT_EQ(record->autoflight.doorFlags[0][0], 1);
    EXPECT_EQ(record->autoflight.doorFlags[0][1], 0);
    EXPECT_EQ(record->autoflight.doorFlags[5][0], 1);
    EXPECT_EQ(record->autoflight.doorFlags[5][1], 0);
    EXPECT_EQ(doors.GetState(), Doors::kIdle);
}

TEST_F(DoorsTest, the_first_door_moves_30_s_after_the_engines_stop)
{
    OnStand();
    R().aircraftState.engine1Running = 1;
    // The start request closes all doors within one step, including door 0 opened by the
    // constructor.
    R().requests.engineStartRequest = 1;
    doors->Step(kDt);
    EXPECT_TRUE(AllClosed());
    R().requests.engineStartRequest = 0;
    Steps(600);
    EXPECT_TRUE(AllClosed());

    R().aircraftState.engine1Running = 0;
    // 1799 steps are 29.98 s, just short of the 30 s wait; two more pass it. Door 0 then leaves
    // its closed position without being open yet.
    Steps(1799);
    EXPECT_TRUE(AllClosed());
    Steps(2);
    EXPECT_EQ(Closed(0), 0);
    EXPECT_EQ(Open(0), 0);
    // Then the timetable: door 0 opens at 10 s, door 3 at 37 s.
    Steps(10 * 60);
    EXPECT_EQ(Open(0), 1);
    EXPECT_EQ(Open(3), 0);
    // 27 s after the 10 s above makes 37 s. The one extra step absorbs rounding in the sum of 1/60
    // s steps.
    Steps(27 * 60 + 1);
    EXPECT_EQ(Closed(3), 0);
    EXPECT_EQ(Closed(8), 0);
    EXPECT_EQ(Closed(2), 0);
    EXPECT_EQ(Closed(5), 0);
    EXPECT_EQ(Closed(9), 0);
    EXPECT_EQ(Open(3), 1);
}

TEST_F(DoorsTest, opening_needs_the_parking_brake_every_gear_on_ground_and_no_engine)
{
    struct Case
    {
        const char* what;
        std::uint8_t* byte;
    };
    const Case cases[] = {{"parking brake", &R().panels.parkingBrakeSet},
                          {"nose gear", &R().aircraftState.onGround},
                          {"main gear 2", &R().aircraftState.weightOnWheels2},
                          {"engine 2 running", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case cleared one of these inputs, so they are set again before the next one
        // is taken away.
        OnStand();
        R().aircraftState.engine2Running = 0;
        // A reposition closes the doors in one step, which gives each case the same start.
        R().requests.repositionPending = 1;
        doors->Step(kDt);
        R().requests.repositionPending = 0;
        // An engine blocks the opening by running, so this case sets a flag instead of clearing
        // one; the null pointer marks it.
        if (c.byte)
            *c.byte = 0;
        else
            R().aircraftState.engine2Running = 1;
        // 60 s is twice the waiting time, so a door still closed is being held by the condition
        // and not by the delay.
        Steps(60 * 60);
        EXPECT_TRUE(AllClosed());
    }
}

TEST_F(DoorsTest, the_cargo_door_opens_in_its_own_phase_only_with_yellow_pressure)
{
    OnStand();
    // Steps of 25 s pass from the passenger doors straight into the cargo-door phase at 150 s.
    Steps(6, 25.0);
    EXPECT_EQ(Open(3), 1);
    EXPECT_EQ(Open(7), 0);
    Steps(1, 25.0);
    EXPECT_EQ(Open(7), 0);
    R().aircraftState.hydSystemOutputs[2].pressure = 99.9;
    Steps(1, 25.0);
    EXPECT_EQ(Open(7), 0);
    // The limit is inclusive: 99.9 keeps door 7 shut and 100.0 opens it. The phase waits for the
    // pressure and does not pass by without it.
    R().aircraftState.hydSystemOutputs[2].pressure = 100.0;
    Steps(1, 25.0);
    EXPECT_EQ(Open(7), 1);
}

TEST_F(DoorsTest, above_40_m_s_every_door_closes_and_the_held_doors_stay_open)
{
    // Exactly 40 m/s does not close the doors; the speed must be above it.
    R().aircraftState.trueAirspeed = 40.0;
    doors->Step(kDt);
    EXPECT_EQ(Open(0), 1);
    EXPECT_FALSE(Listed(Doors::kInopId));

    R().aircraftState.trueAirspeed = 40.1;
    doors->Step(kDt);
    EXPECT_TRUE(AllClosed());
    EXPECT_FALSE(Listed(Doors::kInopId));

    // The array starts at malfunction number 35, hence the subtraction. An active malfunction
    // opens its door again even though the step before had closed it.
    R().systemStatus.malfunctions35[Doors::kDoor7Malfunction - 35].active = 1;
    R().systemStatus.malfunctions35[Doors::kDoor9Malfunction - 35].active = 1;
    doors->Step(kDt);
    EXPECT_EQ(Open(7), 1);
    EXPECT_EQ(Open(9), 1);
    EXPECT_EQ(Closed(9), 0);
    EXPECT_EQ(Open(0), 0);
    EXPECT_TRUE(Listed(Doors::kInopId));

    // Below the limit the message goes, although door 7 is still open.
    R().aircraftState.trueAirspeed = 30.0;
    doors->Step(kDt);
    EXPECT_FALSE(Listed(Doors::kInopId));
    EXPECT_EQ(Open(7), 1);
}

TEST_F(DoorsTest, the_closing_sequence_takes_210_steps)
{
    for (int d = 0; d < Doors::kDoorCount; ++d) {
        R().autoflight.doorFlags[d][0] = 1;
        R().autoflight.doorFlags[d][1] = 0;
    }
    doors->StartClosing();
    // Door 0 is in transit during the first 9 steps. At step 10 it is closed and door 1 starts,
    // while door 2 is still open. The whole run is 9 + 1 + 199 + 1 = 210 steps.
    Steps(9);
    EXPECT_EQ(Open(0), 0);
    EXPECT_EQ(Closed(0), 0);
    Steps(1);
    EXPECT_EQ(Open(1), 0);
    EXPECT_EQ(Closed(0), 1);
    EXPECT_EQ(Open(2), 1);
    Steps(199);
    EXPECT_EQ(doors->GetState(), Doors::kClosing);
    EXPECT_FALSE(AllClosed());
    Steps(1);
    EXPECT_EQ(doors->GetState(), Doors::kIdle);
    EXPECT_TRUE(AllClosed());
}

TEST_F(DoorsTest, does_nothing_while_frozen)
{
    R().requests.frozen = 1;
    // This request would close the doors in one step if the freeze did not come first.
    R().requests.repositionPending = 1;
    doors->Step(kDt);
    EXPECT_EQ(Open(0), 1);
    EXPECT_EQ(Closed(0), 0);
}

} // namespace
