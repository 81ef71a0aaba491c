// The company route EGCC-EGLL 001 of the README's first flight, edited on the captain's F-PLN
// before the take-off: the trip on INIT B and the times on the F-PLN follow the edited plan.
#include "app/tests/TrainerFlightFixture.h"
#include "core/Units.h"
#include "flightplan/tests/PlanPredictions.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

class FplnEditFlight : public TrainerFlight
{
protected:
    CDualFmc& Fmc() { return *dlg->Probe().GetSystemsExecutive().GetDualFmc(); }
    CRouteManager& Route() { return Fmc().GetRouteManager(0); }
    const FmcSharedData& Block() { return Fmc().GetActiveData(); }

    // INIT A's company route 001, COST INDEX 30 and FL200; INIT B's 25.0/122.0 and a block of
    // 12.8 t; then the departure 05L LISTO1A and the arrival ILS27L BNN1D, their gaps left.
    void PrepareTheFirstFlight()
    {
        ASSERT_NO_FATAL_FAILURE(PowerUpAtEgcc());
        ASSERT_NO_FATAL_FAILURE(EnterCompanyRouteEgccEgll());
        EnterOnMcdu("30", McduLsk(4));
        EnterOnMcdu("FL200", McduLsk(5));
        RunSeconds(1.0);
        PressMcdu(Mcdu().GetClrKey());
        PressMcdu(Mcdu().GetArrowKey(2));
        EnterOnMcdu("25.0/122.0", McduLsk(6));
        EnterOnMcdu("12.8", McduLsk(7));
        RunSeconds(2.0);
        ASSERT_NO_FATAL_FAILURE(InsertDepartureListo1a());
        ASSERT_NO_FATAL_FAILURE(InsertArrivalBnn1d());
        RunSeconds(20.0);
        ASSERT_TRUE(Route().HasDiscontinuity());
    }

    // CLR, then the line key of the F-PLN line that shows the ident.
    void DeleteOnFpln(const std::string& ident)
    {
        const int row = ShowOnFpln(ident);
        ASSERT_GT(row, 0) << ident;
        PressMcdu(Mcdu().GetClrKey());
        PressMcdu(McduLsk(row - 1));
    }

    double LegFuel() { return PlanLegFuel(Route()); }
    int DestinationTime() { return PlanDestinationTime(Route()); }
    bool TripAgreesWithThePlan()
    {
        const FmcSharedData& b = Block();
        return std::fabs(b.FUEL_T - LegFuel()) < 1.0 && b.TripTime == DestinationTime() &&
               std::fabs(b.LandingWeight - (b.TakeOffWeight - b.FUEL_T)) < 1.0;
    }
    std::string TripDump()
    {
        const FmcSharedData& b = Block();
        char text[200];
        std::snprintf(text, sizeof text, "trip %.0f kg %04d, legs %.0f kg %04d, LW %.0f, TOW %.0f", b.FUEL_T,
                      b.TripTime, LegFuel(), DestinationTime(), b.LandingWeight, b.TakeOffWeight);
        return text;
    }

    // The times (minutes of the day) the F-PLN shows on its lines 1-5 and the destination line,
    // top to bottom; a dashed time is left out.
    std::vector<int> ShownTimes()
    {
        static const std::regex time(R"(^\S{1,7}( [LR])? *[ ;](\d\d):(\d\d))");
        std::vector<int> times;
        for (int row = 1; row <= 6; ++row) {
            const std::string line = McduLine(row);
            std::smatch m;
            if (std::regex_search(line, m, time))
                times.push_back(std::stoi(m[2]) * 60 + std::stoi(m[3]));
        }
        return times;
    }
};

TEST_F(FplnEditFlight,
       init_b_shows_the_trip_of_the_plan_once_a_deletion_and_the_cleared_gaps_leave_it_continuous)
{
    ASSERT_NO_FATAL_FAILURE(PrepareTheFirstFlight());
    ASSERT_NO_FATAL_FAILURE(DeleteOnFpln("HON"));
    RunSeconds(2.0);
    ClearDiscontinuitiesOnFpln();
    ASSERT_FALSE(Route().HasDiscontinuity());
    // LISTO and BNN are the only route waypoints left: fewer than the ground needs to start the
    // predictions, which have started before.
    ASSERT_EQ(Route().CountStandardWayPoints(), 2);
    EXPECT_TRUE(RunUntil([&] { return TripAgreesWithThePlan(); }, 5.0)) << TripDump();
    EXPECT_GT(Block().TripTime, 0) << TripDump();

    PressMcdu(Mcdu().GetPageKey(3));
    PressMcdu(Mcdu().GetArrowKey(2));
    ASSERT_NE(McduTitle().find("INIT"), std::string::npos) << McduDump();
    char trip[16];
    std::snprintf(trip, sizeof trip, "%4.1f/%04d", Block().FUEL_T / 1000.0, Block().TripTime);
    EXPECT_EQ(McduLine(2).substr(0, 9), trip) << McduDump();
    EXPECT_NE(McduLine(2).substr(5, 4), "0000") << McduDump();
    char lw[16];
    std::snprintf(lw, sizeof lw, "%.1f", (Block().TakeOffWeight - Block().FUEL_T) / 1000.0);
    EXPECT_EQ(McduLine(5).substr(24 - std::strlen(lw)), lw) << McduDump();
}

// After each edit, while the predictions are recalculated and settle, every frame: the times the
// F-PLN shows grow down its lines, and so do the times of every waypoint the plan holds, which the
// lines show as the plan is slewed. A waypoint not yet predicted shows dashes.
TEST_F(FplnEditFlight, the_f_pln_times_grow_along_the_plan_at_every_frame_after_an_edit)
{
    ASSERT_NO_FATAL_FAILURE(PrepareTheFirstFlight());
    const auto expectTimesGrow = [&](const std::string& edit) {
        for (int frame = 0; frame < 10 * 30; ++frame) {
            RunToStep(Step() + kStepsPerFrame);
            const std::vector<int> shown = ShownTimes();
            for (std::size_t i = 1; i < shown.size(); ++i) {
                ASSERT_GE(shown[i], shown[i - 1]) << edit << ", frame " << frame << "\n" << McduDump();
            }
            std::string before;
            int previous = 0;
            for (int slot = 0; slot < Route().GetNumberOfWayPoints(); ++slot) {
                waypoint w{};
                if (!Route().GetWayPointData(slot, &w) || w.predictedTime == 0 || w.type == DISC_WAYPOINT ||
                    w.type == END_OF_ROUTE_WAYPOINT || Route().GetWayPoint(slot)->IsAlternate())
                    continue;
                ASSERT_GE(w.predictedTime, previous)
                    << edit << ", frame " << frame << ": " << w.ident << " after " << before;
                previous = w.predictedTime;
                before = w.ident;
            }
        }
    };
    ASSERT_NO_FATAL_FAILURE(DeleteOnFpln("HON"));
    ASSERT_NO_FATAL_FAILURE(expectTimesGrow("HON deleted"));
    for (int n = 0; n < 3; ++n) {
        const int row = ShowOnFpln("---F-PLN");
        if (row == 0)
            break;
        PressMcdu(Mcdu().GetClrKey());
        PressMcdu(McduLsk(row - 1));
        ASSERT_NO_FATAL_FAILURE(expectTimesGrow("a gap cleared"));
    }
    EXPECT_FALSE(Route().HasDiscontinuity());
    ASSERT_NO_FATAL_FAILURE(DeleteOnFpln("NHT45"));
    ASSERT_NO_FATAL_FAILURE(expectTimesGrow("NHT45 deleted"));
}

} // namespace
