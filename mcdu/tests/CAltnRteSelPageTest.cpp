// The alternate route selection, dispatched by its id (no key leads to it):
// the routes from the destination to the pilot's alternate, RETURN and INSERT
// back to ALTERNATE, and the route that ALTERNATE then loads.
#include "mcdu/pages/CAltnRteSelPage.h"
#include "McduShippedPagesFixture.h"
#include "flightplan/tests/PlanBuilder.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "mcdu/pages/CAlternatePage.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Takes the alternate route selection through the page manager, from the list of company routes to
// the route's points in the plan. The destination ident and the pilot's alternate in the data
// block pick the files to list, and NEXT PAGE and PREV PAGE step through them. 6R writes the shown
// route's name and a request flag into the block and goes to ALTERNATE, whose next insert loads
// the route and clears the flag. Showing the selection again drops a request that is still
// waiting.
constexpr int kPage = CAltnRteSelPage::kPageId;
constexpr int kAlternate = CAlternatePage::kPageId;
constexpr int kNextPage = McduKeyRecord::kNextPage;
constexpr int kPreviousPage = McduKeyRecord::kPreviousPage;

class AltnRouteSelectionTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        active->HelpText = &help;
        active->FromTo.entered = true;
        // This is the flight itself, the reverse of the pair to be listed, so a page that searched
        // by FROM/TO would look for routes from EGCC to EGLL.
        BoundedCopy(active->FromTo.text, "EGCC/EGLL", static_cast<int>(sizeof active->FromTo.text));
        SetPair("EGLL", "EGCC");
    }
    void SetPair(const char* destination, const char* alternate)
    {
        BoundedCopy(active->AltnDestinationIdent, destination,
                    static_cast<int>(sizeof active->AltnDestinationIdent));
        // Slot 6 is the pilot's alternate, the one the page pairs with the destination.
        BoundedCopy(active->Alternates[6].ident, alternate,
                    static_cast<int>(sizeof active->Alternates[6].ident));
    }
    std::string Name() const { return active->AltnCompanyRouteName; }

    FmcHelpText help{};
};

TEST_F(AltnRouteSelectionTest, lists_the_routes_from_the_destination_to_the_pilots_alternate)
{
    Show(kPage);
    EXPECT_EQ(manager->GetCurrentPageId(), kPage);
    EXPECT_EQ(Line(0), "   EGLL / EGCC          |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "001                     |GGGWWWWWWWWWWWWWWWWWWWWW");
    // The summary, four idents a line, from line 2 on.
    EXPECT_EQ(Line(4), "  EGLL   BNN   HON LISTO|gggggggggggggggggggggggg");
    // Each ident is right-aligned in six columns, so four fill a line of 24. The fifth starts the
    // next line, where only its own six columns are green.
    EXPECT_EQ(Line(5), "  EGCC                  |ggggggwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Text(12), "<RETURN          INSERT*");
    EXPECT_STREQ(help.text, "");

    // Without a FROM/TO there is no title; the pair still comes from the alternate idents.
    active->FromTo.entered = false;
    // Wipes the first painting, so that an old title or route line cannot pass for one of the
    // second Show.
    std::memset(&Screen(), 0, sizeof(McduScreenBlock));
    Show(kPage);
    EXPECT_EQ(Text(0), std::string(24, ' '));
    EXPECT_EQ(Text(2).substr(0, 3), "001");
}

TEST_F(AltnRouteSelectionTest, return_goes_to_alternate_and_a_pair_without_routes_shows_none)
{
    SetPair("EGLL", "EDDM");
    Show(kPage);
    EXPECT_EQ(Line(2), "NONE                    |WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(12), std::string(24, ' ')) << "no prompts without a route";
    // Without a route INSERT must do nothing, neither leave the page nor raise a request, while 6L
    // still returns although its prompt is not drawn.
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kPage);
    EXPECT_FALSE(active->AltnCompanyRouteRequest);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kAlternate) << "6L returns to ALTERNATE, not to the page before";
}

TEST_F(AltnRouteSelectionTest, insert_names_the_selected_route_for_one_alternate_insert)
{
    // Two routes of the pair in a folder of their own, listed in name order.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("altn_route_selection_" + std::to_string(::getpid()));
    // The process id in the name keeps test processes that run side by side apart; a folder left
    // under the same id is removed, so only the two files below are listed.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // B2 is written before A1, so A1 on the first line shows sorting by name and not the order of
    // creation. Each stream closes at the end of its statement, so the files are complete before
    // the page reads them.
    std::ofstream(folder / "EGLL_EGCC_B2.Flp") << "<Start Of Flight Plan>\nSummary=EGLL|OCK|EGCC|\n";
    std::ofstream(folder / "EGLL_EGCC_A1.Flp") << "<Start Of Flight Plan>\nSummary=EGLL|BNN|EGCC|\n";
    BoundedCopy(record->paths.companyRoutes, folder.c_str(),
                static_cast<int>(sizeof record->paths.companyRoutes));
    Show(kPage);
    EXPECT_EQ(Text(2).substr(0, 2), "A1");
    PressKey(kPreviousPage);
    EXPECT_EQ(Text(2).substr(0, 2), "A1") << "PREV PAGE on the first route";
    PressKey(kNextPage);
    EXPECT_EQ(Text(2).substr(0, 2), "B2");
    EXPECT_EQ(Text(4), "  EGLL   OCK  EGCC      ");
    PressKey(kNextPage);
    EXPECT_EQ(Text(2).substr(0, 2), "B2") << "NEXT PAGE on the last route";
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kAlternate);
    EXPECT_EQ(Name(), "B2");
    EXPECT_TRUE(active->AltnCompanyRouteRequest);
    Step(10);
    EXPECT_TRUE(active->AltnCompanyRouteRequest) << "the request waits for the ALTERNATE insert";

    // Shown again, the page lists the folder again from the first route and drops the request.
    SetPair("EGLL", "EGCC"); // ALTERNATE took the destination of this plan, which has none
    Show(kPage);
    EXPECT_FALSE(active->AltnCompanyRouteRequest);
    EXPECT_EQ(Text(2).substr(0, 2), "A1");
    // Reached after a failed check too, because this test uses EXPECT throughout; an ASSERT would
    // return early and leave the folder behind.
    std::filesystem::remove_all(folder);
}

TEST_F(AltnRouteSelectionTest, a_missing_folder_shows_none_with_the_listers_error_as_help)
{
    BoundedCopy(record->paths.companyRoutes, "/nonexistent/zz-company-routes",
                static_cast<int>(sizeof record->paths.companyRoutes));
    Show(kPage);
    EXPECT_EQ(Text(2).substr(0, 4), "NONE");
    // The screen shows the same NONE as for a pair without routes, so the help text is what tells
    // of the unreadable folder. Its wording is left open.
    EXPECT_STRNE(help.text, "");
}

// The route chosen here goes into the plan when ALTERNATE next inserts the alternate.
TEST_F(AltnRouteSelectionTest, alternate_loads_the_chosen_route_at_its_next_insert)
{
    // Only this test carries out an insertion, so the route and performance managers are set up
    // here and not in the fixture.
    route->InitialiseRouteManagement(active.get(), &active->Perf);
    const PerformanceInitRecord init{route.get(), &active->Perf, active.get()};
    ASSERT_TRUE(performance->Initialise(init)) << performance->GetErrorText();
    AppendWayPoint(*route, "EGCC", 53.353744, -2.27495, FIRST_WAYPOINT);
    AppendWayPoint(*route, "HON", 52.356667, -1.663611);
    AppendWayPoint(*route, "EGLL", 51.471218, -0.460978, END_WAYPOINT);
    waypoint destination{};
    BoundedCopy(destination.ident, "EGLL", sizeof destination.ident);
    destination.type = END_WAYPOINT;
    destination.latitude = 51.471218;
    destination.longitude = -0.460978;
    Access(*route).SetEndWayPoint(destination);
    active->PresentLatitude = 53.353744;
    active->PresentLongitude = -2.27495;
    route->UpdateAllWayPoints();
    // The selection page reads the alternate from slot 6, but ALTERNATE inserts the pending one,
    // so EGCC has to be entered in both places.
    BoundedCopy(active->PendingAltnIdent, "EGCC", static_cast<int>(sizeof active->PendingAltnIdent));
    CAirportManager airports;
    ASSERT_TRUE(airports.FindAirport("EGCC"));
    active->PendingAltnIndex = static_cast<std::uint16_t>(airports.GetCurrentIndex());

    Show(kPage);
    PressKey(k6R);
    ASSERT_EQ(manager->GetCurrentPageId(), kAlternate);
    EXPECT_EQ(Name(), "001");
    PressKey(k6L); // ALTERNATE inserts the alternate
    std::string plan;
    for (int slot = 0; slot < route->GetNumberOfWayPoints(); ++slot) {
        waypoint w{};
        route->GetWayPointData(slot, &w);
        // HON is a point of the flight and of the alternate route; filtering by type keeps the
        // flight's own HON out of the text.
        if (w.type == ALTN_ROUTE_WAYPOINT || w.type == ALTERNATE_WAYPOINT)
            plan += std::string(w.ident) + " ";
    }
    EXPECT_EQ(plan, "BNN HON LISTO EGCC ");
    EXPECT_FALSE(active->AltnCompanyRouteRequest) << "the request serves one insert";
}

} // namespace
