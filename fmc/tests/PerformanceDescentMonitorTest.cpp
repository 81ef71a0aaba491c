// The descent monitor on a small descending plan along a meridian: the
// filtered deviation, its rate, the intercept point and the re-prediction.
#include "fmc/tests/PerformanceFixture.h"

#include "core/FmcSharedData.h"
#include "flightplan/CWayPoint.h"

#include <cmath>
#include <string>

namespace {

constexpr double kCallTime = 1.0 / 15.0; // s between two cycles of the dual FMC
constexpr double kGroundSpeed = 230.0;   // m/s

} // namespace

class PerformanceDescentMonitor : public PerformanceFixture
{
protected:
    // FROM 50N at 6000 m, P1 half a degree on at 4000 m, P2 at 2000 m, P3 at 1000 m, P4 at 500 m, DEST.
    void SetUp() override
    {
        PerformanceFixture::SetUp();
        const double altitudes[] = {6000.0, 4000.0, 2000.0, 1000.0, 500.0};
        ASSERT_EQ(PlaceRecord(*route, 0, Point("FROM", 50.0, -2.0, FIRST_WAYPOINT)), 0);
        ASSERT_EQ(PlaceRecord(*route, 1, Point("DEST", 52.5, -2.0, END_RWY_WAYPOINT)), 1);
        for (int i = 1; i <= 4; ++i) {
            const std::string ident = "P" + std::to_string(i);
            ASSERT_EQ(PlaceRecord(*route, i, Point(ident.c_str(), 50.0 + 0.5 * i, -2.0)), i);
        }
        block.FmsPhase = 5;
        block.GroundSpeed = static_cast<float>(kGroundSpeed);
        // The leg length is kept as the aircraft starts the leg.
        PlaceAircraft(0.0);
        ASSERT_TRUE(RunSweep());
        At(0)->StoreDistanceToNext();
        PlaceAircraft(0.5); // halfway to P1
        ASSERT_TRUE(RunSweep());
        for (int slot = 0; slot <= 4; ++slot) {
            At(slot)->SetEstimatedAlt(altitudes[slot]);
            At(slot)->SetTgtVtas(kGroundSpeed);
            At(slot)->SetTgtAlt(0.0);
        }
    }

    // The aircraft a fraction of the way from FROM to P1, on the track.
    void PlaceAircraft(double fraction)
    {
        block.PresentLatitude = 50.0 + 0.5 * fraction;
        block.PresentLongitude = -2.0;
    }

    CWayPoint* At(int slot) { return route->GetWayPoint(slot); }

    // One cycle after the data block's clock has moved on.
    void Tick(double dt = kCallTime)
    {
        block.PoweredTime += dt;
        Step();
    }

    // The raw deviation moving at a steady rate (m/s) for a time, filtered as in flight.
    void ScriptDeviation(double start, double rate, double seconds)
    {
        for (double t = 0.0; t < seconds; t += kCallTime) {
            manager.SetRawVerticalDeviation(start + rate * t);
            block.PoweredTime += kCallTime;
            manager.FilterVerticalDeviation();
        }
    }

    bool HasIntercept() const { return block.DescentMonitorPoint.latitude > -90.0; }
};

TEST_F(PerformanceDescentMonitor, five_hundred_ft_above_the_profile_filters_to_152_4_m_within_10_s)
{
    // Halfway down the leg from 6000 m to 4000 m the profile is at 5000 m.
    block.AircraftAltitude = 5000.0 + 152.4;
    Tick();
    double reachedAt = -1.0;
    for (double t = 0.0; t <= 10.0; t += kCallTime) {
        Tick();
        if (reachedAt < 0.0 && std::fabs(block.VerticalDeviation - 152.4) <= 2.0)
            reachedAt = t;
    }
    EXPECT_GE(reachedAt, 0.0) << block.VerticalDeviation;
    EXPECT_NEAR(block.VerticalDeviation, 152.4, 2.0);
    EXPECT_TRUE(block.VerticalDeviationValid);
    // The deviation settles, so its rate falls back towards 0.
    EXPECT_NEAR(manager.GetVerticalDeviationRate(), 0.0, 0.5);
}

TEST_F(PerformanceDescentMonitor, a_call_at_which_no_time_has_passed_leaves_the_filters)
{
    ScriptDeviation(200.0, -5.0, 10.0);
    const double deviation = block.VerticalDeviation;
    const double rate = manager.GetVerticalDeviationRate();
    ASSERT_LT(rate, -1.0);
    manager.SetRawVerticalDeviation(0.0);
    manager.FilterVerticalDeviation(); // dt = 0
    EXPECT_EQ(block.VerticalDeviation, deviation);
    EXPECT_EQ(manager.GetVerticalDeviationRate(), rate);
    // A clock set back restarts the time base instead of stopping the filters.
    block.PoweredTime = 0.0;
    manager.FilterVerticalDeviation();
    EXPECT_EQ(manager.GetVerticalDeviationRate(), rate);
    block.PoweredTime = kCallTime;
    manager.FilterVerticalDeviation();
    EXPECT_TRUE(std::isfinite(manager.GetVerticalDeviationRate()));
    EXPECT_LT(block.VerticalDeviation, deviation);
}

TEST_F(PerformanceDescentMonitor, the_monitor_is_valid_only_on_a_descending_leg_it_has_started)
{
    struct Case
    {
        const char* what;
        double fraction; // along FROM to P1
        double toAltitude;
        bool inHold;
        bool valid;
    };
    const Case cases[] = {
        {"on the leg", 0.5, 4000.0, false, true},
        {"before the FROM waypoint", -0.2, 4000.0, false, false},
        {"a climbing leg", 0.5, 7000.0, false, false},
        {"in a hold", 0.5, 4000.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceAircraft(c.fraction);
        At(1)->SetEstimatedAlt(c.toAltitude);
        block.InHold = c.inHold;
        block.AircraftAltitude = 6100.0;
        ASSERT_TRUE(RunSweep());
        manager.SetRawVerticalDeviation(-1.0);
        manager.MonitorDescent();
        EXPECT_EQ(block.VerticalDeviationValid, c.valid);
        // An invalid monitor keeps the raw deviation it had; a step longer than
        // the time constant shows it.
        block.PoweredTime += 1.5;
        manager.FilterVerticalDeviation();
        EXPECT_NEAR(block.VerticalDeviation, c.valid ? 6100.0 - 5000.0 : -1.0, 1e-6);
    }
}

TEST_F(PerformanceDescentMonitor, an_intercept_lies_ahead_only_while_the_deviation_closes)
{
    struct Case
    {
        const char* what;
        double deviation; // m, at the start
        double rate;      // m/s
        double verticalSpeed;
        bool intercept;
    };
    const Case cases[] = {
        {"above and descending faster than the profile", 300.0, -10.0, -30.0, true},
        {"below and descending slower than the profile", -300.0, 10.0, -5.0, true},
        {"above and still growing", 300.0, 10.0, -30.0, false},
        {"below and still growing", -300.0, -10.0, -5.0, false},
        {"under 100 ft", 25.0, -1.0, -30.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptDeviation(c.deviation, c.rate, 10.0);
        block.AircraftAltitude = 5000.0 + block.VerticalDeviation;
        block.FmsInputs.altitudeRate = static_cast<float>(c.verticalSpeed);
        manager.ComputeDescentIntercept();
        EXPECT_EQ(HasIntercept(), c.intercept)
            << block.VerticalDeviation << " " << manager.GetVerticalDeviationRate();
        if (HasIntercept()) {
            // Ahead on the track (north), the ground speed times the time to close plus 1000 m.
            const double t = std::fabs(block.VerticalDeviation / manager.GetVerticalDeviationRate());
            const GeoPoint aircraft{block.PresentLongitude, block.PresentLatitude};
            const GeoPoint point{block.DescentMonitorPoint.longitude, block.DescentMonitorPoint.latitude};
            EXPECT_GT(point.latitude, aircraft.latitude);
            EXPECT_NEAR(point.longitude, -2.0, 1e-4);
            // (The destination point works on a sphere of 60 NM a degree, 0.2 % off the distance's.)
            EXPECT_NEAR(GreatCircleDistance(aircraft, point), kGroundSpeed * t + 1000.0,
                        0.003 * (kGroundSpeed * t));
        } else {
            EXPECT_EQ(block.DescentMonitorPoint.latitude, -91.0);
            EXPECT_EQ(block.DescentMonitorPoint.longitude, -181.0);
        }
    }
}

TEST_F(PerformanceDescentMonitor, a_steady_deviation_gives_no_intercept)
{
    ScriptDeviation(300.0, 0.0, 3.0);
    // Calls more than a time constant apart settle both filters exactly.
    manager.SetRawVerticalDeviation(300.0);
    for (int i = 0; i < 2; ++i) {
        block.PoweredTime += 1.5;
        manager.FilterVerticalDeviation();
    }
    ASSERT_EQ(manager.GetVerticalDeviationRate(), 0.0);
    block.AircraftAltitude = 5300.0;
    block.FmsInputs.altitudeRate = -30.0f;
    manager.ComputeDescentIntercept();
    EXPECT_EQ(block.DescentMonitorPoint.latitude, -91.0);
    EXPECT_EQ(block.DescentMonitorPoint.longitude, -181.0);
}

TEST_F(PerformanceDescentMonitor, a_hold_freezes_the_intercept_point)
{
    ScriptDeviation(300.0, -10.0, 10.0);
    block.AircraftAltitude = 5000.0 + block.VerticalDeviation;
    block.FmsInputs.altitudeRate = -30.0f;
    manager.ComputeDescentIntercept();
    ASSERT_TRUE(HasIntercept());
    const EtpPosition kept = block.DescentMonitorPoint;
    block.InHold = true;
    ScriptDeviation(300.0, 10.0, 10.0);
    manager.ComputeDescentIntercept();
    EXPECT_EQ(block.DescentMonitorPoint.latitude, kept.latitude);
    EXPECT_EQ(block.DescentMonitorPoint.longitude, kept.longitude);
}

TEST_F(PerformanceDescentMonitor, the_re_prediction_lifts_the_descent_but_not_past_an_at_constraint)
{
    route->SetTgtAltConstraint(2, 2000.0, false, false); // AT 2000 m at P2
    At(2)->SetEstimatedAlt(2000.0);
    block.AircraftAltitude = 6500.0;
    block.VerticalDeviation = 1500.0;
    manager.DoDescentPerformance();
    EXPECT_DOUBLE_EQ(At(1)->GetEstimatedAlt(), 5500.0); // lifted by the deviation
    EXPECT_DOUBLE_EQ(At(2)->GetEstimatedAlt(), 2000.0); // the constraint itself stays
    EXPECT_DOUBLE_EQ(At(3)->GetEstimatedAlt(), 2000.0); // 2500 m, held at the constraint
    EXPECT_DOUBLE_EQ(At(4)->GetEstimatedAlt(), 2000.0);

    // Never above the aircraft, which is where the descent now starts.
    At(1)->SetEstimatedAlt(6000.0);
    manager.DoDescentPerformance();
    EXPECT_DOUBLE_EQ(At(1)->GetEstimatedAlt(), 6500.0);
}

TEST_F(PerformanceDescentMonitor, the_descent_level_off_point_lies_where_the_profile_meets_the_fcu_altitude)
{
    for (int slot = 0; slot <= 4; ++slot)
        At(slot)->SetPhase(POF_DESCENT);
    block.AircraftAltitude = 5000.0;
    // FL100 (3048 m) lies between P1 (4000 m) and P2 (2000 m), 47.6 % of the way down.
    manager.ComputeDescentLevelOffPoint(100.0);
    LevelOffDisplayPoint point{};
    ASSERT_TRUE(manager.GetDescentLevelOffForDisplay(point));
    const double f = (3048.0 - 4000.0) / (2000.0 - 4000.0);
    EXPECT_NEAR(point.latitude, 50.5 + 0.5 * f, 1e-3);
    EXPECT_NEAR(point.longitude, -2.0, 1e-4);
    EXPECT_EQ(point.kind, 1);

    struct Case
    {
        const char* what;
        int phase;
        double aircraftAltitude;
    };
    const Case invalid[] = {
        {"within 200 ft of the FCU altitude", 5, 3048.0 + 60.0},
        {"outside the DESCENT phase", 4, 5000.0},
    };
    for (const Case& c : invalid) {
        SCOPED_TRACE(c.what);
        block.FmsPhase = c.phase;
        block.AircraftAltitude = c.aircraftAltitude;
        manager.ComputeDescentLevelOffPoint(100.0);
        EXPECT_FALSE(manager.GetDescentLevelOffForDisplay(point));
    }
}
