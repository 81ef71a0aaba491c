// REPORT through the page manager: the overflown waypoint with the conditions
// the route manager stored when it sequenced it, TO and NEXT from the plan and
// the top of descent in cruise.
#include "mcdu/pages/CReportPage.h"
#include "McduManagerFixture.h"
#include "core/Units.h"
#include "flightplan/tests/PlanBuilder.h"

#include <cstring>

namespace {

// Checks the text and attributes the REPORT page draws for a small fixed plan, read back through
// the page manager. Set-up builds five waypoints and predicts a time for the second, and a test
// then changes the state it is about, such as the overhead report, the flight phase or the flight
// number. Those changes come before Show, as the drawn lines are compared straight after it. The
// overhead report is filled by a helper, so no waypoint is actually sequenced here.
class ReportPageTest : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        McduManagerFixture::SetUp();
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        BoundedCopy(active->FlightNumber.text, "KWP1", 8);
        active->FlightNumber.entered = true;
        AppendWayPoint(*route, "EGCC", 53.347141, -2.283954);
        AppendWayPoint(*route, "MCT", 53.356944, -2.262222);
        AppendWayPoint(*route, "DTY", 52.180278, -1.113889);
        AppendWayPoint(*route, "(T/D)", 51.9, -0.9, TOD_WAYPOINT);
        AppendWayPoint(*route, "BNN", 51.726111, -0.549722);
        active->PresentLatitude = 53.35;
        active->PresentLongitude = -2.28;
        route->UpdateAllWayPoints();
        // Utc for this date gives 12:00, so 34 minutes later is the 12:34 expected in the TO line.
        route->GetWayPoint(1)->SetPredictedUtc(Utc(2026, 1, 15) + 34 * 60);
        // A predicted time of zero counts as no prediction: the NEXT line then shows --:-- instead
        // of a clock time.
        route->GetWayPoint(2)->SetPredictedUtc(0);
    }
    // The report the route manager writes when it sequences a waypoint.
    void Overfly(const char* ident, double directionDegrees)
    {
        // Zero-initialised because the whole struct is copied as bytes into the report's record,
        // including the fields not set here.
        waypoint overflown{};
        BoundedCopy(overflown.ident, ident, sizeof overflown.ident);
        FmcOverheadReport& report = active->OVHD_REPORT;
        std::memcpy(report.record, &overflown, sizeof overflown);
        report.valid = 1;
        BoundedCopy(report.time, "12:31", sizeof report.time);
        report.altitude = 10000.0 * Units::kFootLegacy;
        report.staticAirTemperature = -15.0;
        report.windDirection = directionDegrees;
        report.windSpeed = 10.0; // 19.4 kt
        report.fuelOnBoard = 45678.0;
    }
};

TEST_F(ReportPageTest, before_the_first_waypoint_is_sequenced_only_to_next_and_the_labels_show)
{
    Show(CReportPage::kPageId);
    EXPECT_EQ(Line(0), "          KWP1          |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), " OVHD        UTC   ALT  |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(2), std::string(24, ' '));
    EXPECT_EQ(Text(3), "  TO                    ");
    EXPECT_EQ(Text(4).substr(0, 17), "MCT         12:34");
    // Line gives 24 characters of text, a bar and 24 attribute characters, so offset 25 is the
    // attribute of column 0.
    EXPECT_EQ(Line(4).substr(25, 17), "GGGWWWWWWWWWGGGGG");
    EXPECT_EQ(Text(5), "  NEXT                  ");
    EXPECT_EQ(Text(6).substr(0, 17), "DTY         --:--");
    EXPECT_EQ(Text(7), "  SAT    WIND       FOB ");
    EXPECT_EQ(Text(8), "           /            ");
    // The destination line brings its own label.
    EXPECT_EQ(Text(11), "DEST    TIME  DIST  EFOB");
}

TEST_F(ReportPageTest, the_overflown_waypoint_shows_its_time_altitude_and_conditions)
{
    Overfly("MCT", 90.0);
    Show(CReportPage::kPageId);
    EXPECT_EQ(Line(2), "MCT         12:31 10000 |GGGWWWWWWWWWGGGGGGGGGGGW");
    EXPECT_EQ(Line(8), " -15    270/ 19     45.7|GGGGWWWWGGGWGGGWWWWWGGGG");
}

TEST_F(ReportPageTest, the_wind_shows_the_reciprocal_of_the_stored_direction_and_the_fuel_fits_four_columns)
{
    struct Case
    {
        double direction;
        double fuel; // kg
        const char* line;
    };
    const Case cases[] = {
        {90.0, 45678.0, " -15    270/ 19     45.7"}, {270.0, 9500.0, " -15     90/ 19      9.5"},
        {0.0, 123456.0, " -15    180/ 19     123."}, {359.9, 0.0, " -15    179/ 19      0.0"},
        {180.0, 1000.0, " -15      0/ 19      1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Overfly("MCT", c.direction);
        active->OVHD_REPORT.fuelOnBoard = c.fuel;
        Show(CReportPage::kPageId);
        EXPECT_EQ(Text(8), c.line);
    }
}

TEST_F(ReportPageTest, the_top_of_descent_shows_only_in_cruise)
{
    // Slot 3 is the (T/D) waypoint from SetUp; its cruise altitude and predicted time supply the
    // FL290 and 12:52 expected below.
    route->GetWayPoint(3)->SetCruiseAlt(29000 * Units::kFootLegacy);
    route->GetWayPoint(3)->SetPredictedUtc(Utc(2026, 1, 15) + 52 * 60);
    for (int phase : {1, 3, 5}) {
        active->FmsPhase = phase;
        Show(CReportPage::kPageId);
        EXPECT_EQ(Line(9), "                        |wwwwwwwwwwwwwwwwwwwwwwww") << phase;
        EXPECT_EQ(Text(10), std::string(24, ' ')) << phase;
    }
    active->FmsPhase = 4;
    Show(CReportPage::kPageId);
    EXPECT_EQ(Line(9), "T/D    UTC  DIST        |ccccccccccccccccwwwwwwww");
    // The distance is asked of the route manager, not written out, because it follows from the
    // aircraft position and the plan. "FL290 12:52" fills 11 columns and the number the next five,
    // hence the comparison of 16.
    const double distance = route->GetDistanceToTod() * Units::kNmPerMetreLegacy;
    ASSERT_GT(distance, 50.0);
    char expected[32];
    std::snprintf(expected, sizeof expected, "FL290 12:52%5.0f", distance);
    EXPECT_EQ(Text(10).substr(0, 16), expected);
}

TEST_F(ReportPageTest, without_a_flight_number_the_title_is_dashes_and_no_key_leaves_the_page)
{
    active->FlightNumber.entered = false;
    Show(CReportPage::kPageId);
    EXPECT_EQ(Text(0), "          ----          ");
    for (int key : {k1L, k3L, k6L, k1R, k6R, static_cast<int>(McduKeyRecord::kNextPage)}) {
        PressKey(key);
        EXPECT_EQ(manager->GetCurrentPageId(), CReportPage::kPageId) << key;
    }
}

} // namespace
