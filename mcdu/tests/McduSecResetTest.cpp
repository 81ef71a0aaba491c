// The state reset of the SEC pages: each of SEC INIT A, CO RTE, F-PLN, INIT B,
// DEPARTURES, LAT REV, standard LAT REV, PERF TAKE OFF and PERF GO AROUND
// starts again, and the active plan's pages keep their state.
#include "McduProcedurePagesFixture.h"
#include "mcdu/pages/CDeparturePage.h"
#include "mcdu/pages/CFlightPlanPage.h"
#include "mcdu/pages/CInit2Page.h"

namespace {

constexpr int kSecDeparture = CDeparturePage::kSecPageId;
constexpr int kSecFpln = CFlightPlanPage::kSecPageId;
constexpr int kSecInitB = McduPageId::kSecInitB;
constexpr int kDeparture = CDeparturePage::kPageId;
constexpr int k2L = k1L + 1;

class SecResetTest : public McduProcedurePagesFixture
{
};

TEST_F(SecResetTest, every_sec_page_of_the_reset_starts_again_and_the_active_pages_keep_their_state)
{
    // SEC DEPARTURES keeps the runway and SID chosen on it while the pilot is away.
    EnterCityPair(*secondary, *secondaryRoute, "EGCC", "EGLL");
    Show(kSecDeparture);
    PressKey(k1L + 2);
    PressKey(k2L);
    Show(McduPageId::kProgress);
    Show(kSecDeparture);
    ASSERT_EQ(Text(2).substr(0, 17), "23R       LISTO1B");
    // So does the active DEPARTURES page.
    Show(kDeparture);
    PressKey(k1L + 2);
    PressKey(k2L);
    Show(McduPageId::kProgress);

    // SEC F-PLN builds the first plan of a FROM/TO once, when FROM/TO becomes valid.
    secondaryRoute->ClearFlightPlan();
    Show(kSecFpln);
    ASSERT_GT(secondaryRoute->GetNumberOfWayPoints(), 0);
    secondaryRoute->ClearFlightPlan();
    Show(kSecFpln);
    ASSERT_EQ(secondaryRoute->GetNumberOfWayPoints(), 0);

    // SEC INIT B, PERF TAKE OFF and PERF GO AROUND entries, on both plans.
    Show(kSecInitB);
    for (FmcSharedData* block : {active.get(), secondary.get()}) {
        block->TaxiFuelEntry = {true, 950.0};
        block->FlexTemperature.entered = true;
        block->GoAroundAccelAlts.ThrRedEntered = true;
    }
    // The pilot-waypoint numbering of the pages.
    manager->SetNameCounter(0, 4);

    Show(McduPageId::kProgress);
    manager->ResetSecPages();

    EXPECT_EQ(manager->GetNameCounter(0), 0);
    EXPECT_NE(secondary->TaxiFuelEntry.value, 950.0);
    EXPECT_FALSE(secondary->FlexTemperature.entered);
    EXPECT_FALSE(secondary->GoAroundAccelAlts.ThrRedEntered);
    Show(kSecFpln);
    EXPECT_GT(secondaryRoute->GetNumberOfWayPoints(), 0) << "SEC F-PLN starts again";
    Show(kSecDeparture);
    EXPECT_EQ(Text(2).substr(0, 17), std::string(17, ' ')) << "SEC DEPARTURES starts again";

    EXPECT_DOUBLE_EQ(active->TaxiFuelEntry.value, 950.0);
    EXPECT_TRUE(active->FlexTemperature.entered);
    EXPECT_TRUE(active->GoAroundAccelAlts.ThrRedEntered);
    Show(kDeparture);
    EXPECT_EQ(Text(2).substr(0, 17), "23R       LISTO1B");
}

} // namespace
