// Winds at the waypoints from the entries of the WIND pages.
#include "core/FmcSharedData.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "fmc/CPerformanceManager.h"
#include "fmc/tests/BarePerformanceFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// These are the first index of the block's wind table, one group of lines for each part of the
// flight.
constexpr int kClimb = 0;
constexpr int kCruise = 1;
constexpr int kDescent = 2;

class PerformanceWindsTest : public BarePerformanceFixture
{
protected:
    void Enter(int group, int line, double direction, double speed, double altitude)
    {
        WindEntry& e = block->Winds[group][line];
        e.entered = true;
        e.direction = direction;
        e.speed = speed;
        e.altitude = altitude;
    }

    // Appends a waypoint at the end of the route and returns it, or null when the route gives
    // none.
    CWayPoint* Add(const char* ident, int phase, double altitude)
    {
        waypoint record{};
        // The record starts zeroed and the copy leaves its last byte alone, so a long name is cut
        // but still terminated.
        std::strncpy(record.ident, ident, sizeof record.ident - 1);
        record.type = STANDARD_WAYPOINT;
        record.phase = phase;
        record.constraint = NO_CSTR;
        record.databaseIndex = CWayPoint::kLatLonPointIndex;
        // Each waypoint lies 0.1 degrees north of the one before, 51.0, 51.1 and so on, so that no
        // two share a position.
        record.latitude = 51.0 + 0.1 * route->GetWayPointIndex();
        record.longitude = -1.0;
        record.airway[0] = ' ';
        CWayPoint* w = Access(*route).CreateNewWayPoint(record);
        if (!w)
            return nullptr;
        // The slot is read before the index is incremented, since the index is the first free
        // place at the end.
        const int slot = route->GetWayPointIndex();
        Access(*route).OpenSlot(slot);
        Access(*route).SetSlotWayPoint(slot, w);
        Access(*route).IncrementWayPointIndex();
        w->SetSlot(slot);
        w->SetEstimatedAlt(altitude);
        return w;
    }
};

TEST_F(PerformanceWindsTest, a_waypoint_takes_the_wind_of_its_level_between_the_entries)
{
    // The entries rise in altitude. The last pair crosses north, from 350 to 010, to show how
    // directions are interpolated there.
    Enter(kCruise, 0, 270.0, 20.0, 9000.0);
    Enter(kCruise, 1, 290.0, 30.0, 10000.0);
    Enter(kCruise, 2, 350.0, 40.0, 11000.0);
    Enter(kCruise, 3, 10.0, 60.0, 12000.0);
    struct Case
    {
        double altitude;
        double speed;
        double direction;
    };
    // 10,250 is a quarter of the way from 10,000 to 11,000: 30 + 2.5 = 32.5 and 290 + 15 = 305.
    // For 11,750 the direction goes three quarters of the way from 350 down to 10: 350 - 255 = 95.
    const Case cases[] = {
        {5000.0, 20.0, 270.0},  // below the first entry
        {9000.0, 20.0, 270.0},  // at an entry
        {9500.0, 25.0, 280.0},  // halfway: the mean
        {10000.0, 30.0, 290.0},
        {10250.0, 32.5, 305.0},
        {11500.0, 50.0, 180.0}, // 350 and 010 interpolate through 180
        {11750.0, 55.0, 95.0},
        {12000.0, 60.0, 10.0},  // at the last entry and above
        {14000.0, 60.0, 10.0},
    };
    for (const Case& c : cases) {
        // A new waypoint for each case, so that no wind is left over from the case before.
        CWayPoint* w = Add("CRZ", POF_CRUISE, c.altitude);
        manager->CalculateWindValues(w);
        EXPECT_NEAR(w->GetWindSpeed(), c.speed, 1e-9) << c.altitude;
        EXPECT_NEAR(w->GetWindDirection(), c.direction, 1e-9) << c.altitude;
    }
}

TEST_F(PerformanceWindsTest, the_entered_list_ends_at_the_first_empty_line)
{
    // The altitude stays at 11,000 until the last part of the test, so the results change only
    // with the entries.
    CWayPoint* w = Add("CRZ", POF_CRUISE, 11000.0);
    // Only the second line: no wind.
    Enter(kCruise, 1, 290.0, 30.0, 10000.0);
    // A wind is set beforehand, so the zeros below show that the calculation clears it and does
    // not just leave it.
    w->SetWind(5.0, 100.0);
    manager->CalculateWindValues(w);
    EXPECT_EQ(w->GetWindSpeed(), 0.0);
    EXPECT_EQ(w->GetWindDirection(), 0.0);

    // One entry gives its wind at every level; a third line after an empty second is not read.
    Enter(kCruise, 0, 200.0, 15.0, 3000.0);
    block->Winds[kCruise][1].entered = false;
    // If this line were read, the waypoint at 11,000 would lie between 3,000 and 12,000 and get a
    // speed near 46 instead of 15.
    Enter(kCruise, 2, 300.0, 50.0, 12000.0);
    manager->CalculateWindValues(w);
    EXPECT_EQ(w->GetWindSpeed(), 15.0);
    EXPECT_EQ(w->GetWindDirection(), 200.0);
    // The direction is brought into 0..360 once.
    block->Winds[kCruise][0].direction = -30.0;
    // -30 + 360 = 330, and 370 - 360 = 10 below.
    manager->CalculateWindValues(w);
    EXPECT_EQ(w->GetWindDirection(), 330.0);
    block->Winds[kCruise][0].direction = 370.0;
    manager->CalculateWindValues(w);
    EXPECT_EQ(w->GetWindDirection(), 10.0);
    // The direction goes back to a plain value before the list is extended.
    block->Winds[kCruise][0].direction = 200.0;

    // The fifth line of a group is never used.
    Enter(kCruise, 1, 210.0, 20.0, 4000.0);
    // The third line is still entered from above, so with the second filled the first four lines
    // now run without a gap.
    Enter(kCruise, 3, 310.0, 60.0, 13000.0);
    Enter(kCruise, 4, 90.0, 99.0, 20000.0);
    // 16,000 lies between the fourth line at 13,000 and the fifth at 20,000. Using the fifth would
    // give a speed near 77; 60 shows that the fourth is held.
    w->SetEstimatedAlt(16000.0);
    manager->CalculateWindValues(w);
    EXPECT_EQ(w->GetWindSpeed(), 60.0);
}

TEST_F(PerformanceWindsTest, each_phase_takes_the_winds_of_its_group)
{
    // One entry in each group gives the same wind at every level, so the speed alone tells which
    // group was used.
    Enter(kClimb, 0, 100.0, 10.0, 0.0);
    Enter(kCruise, 0, 200.0, 20.0, 0.0);
    Enter(kDescent, 0, 300.0, 30.0, 0.0);
    struct Case
    {
        int phase;
        double speed;
    };
    // The unset and present-position phases take the climb winds, and the level segments go with
    // their climb or descent.
    const Case cases[] = {
        {POF_TAKEOFF, 10.0},     {POF_RUNWAY, 10.0},        {POF_CLIMB, 10.0},
        {POF_CLIMB_LEVEL, 10.0}, {POF_UNSET, 10.0},         {POF_PRESENT_POSITION, 10.0},
        {POF_CRUISE, 20.0},      {POF_DESCENT, 30.0},       {POF_APPROACH, 30.0},
        {POF_DESCENT_LEVEL, 30.0},
    };
    for (const Case& c : cases)
        Add("W", c.phase, 5000.0);
    manager->CalculateAllWinds();
    // The slot doubles as the index into the cases, which holds because the waypoints were
    // appended in the order of the table.
    for (int slot = 0; slot < route->GetNumberOfWayPoints(); ++slot)
        EXPECT_EQ(route->GetWayPoint(slot)->GetWindSpeed(), cases[slot].speed) << "phase " << cases[slot].phase;
}

TEST_F(PerformanceWindsTest, the_page_asks_for_one_waypoint_and_a_null_one_is_ignored)
{
    Enter(kDescent, 0, 45.0, 12.0, 0.0);
    CWayPoint* w = Add("DES", POF_DESCENT, 2000.0);
    // The null call must leave the waypoint already in the route without a wind.
    manager->CalculateWaypointWind(nullptr);
    EXPECT_EQ(w->GetWindSpeed(), 0.0);
    manager->CalculateWaypointWind(w);
    EXPECT_EQ(w->GetWindSpeed(), 12.0);
    EXPECT_EQ(w->GetWindDirection(), 45.0);
}
} // namespace
