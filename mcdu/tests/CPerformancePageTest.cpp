// The PERF key and the SEC index's PERF prompt: the PERF page of the flight
// phase, through the page manager.
#include "mcdu/pages/CPerformancePage.h"
#include "McduManagerFixture.h"

#include <cstring>

namespace {

class PerformanceDispatchTest : public McduManagerFixture
{
};

struct PhaseCase
{
    int phase;
    int page;
    int secPage;
};

// Phases 0, 1, 2 and 8 share one page, and a phase outside 0..8 gives page id 0.
constexpr PhaseCase kPhases[] = {
    {0, 18, 90}, {1, 18, 90}, {2, 18, 90}, {3, 19, 91}, {4, 20, 92}, {5, 21, 93},
    {6, 22, 94}, {7, 73, 95}, {8, 18, 90}, {9, 0, 0},   {-1, 0, 0},
};

TEST_F(PerformanceDispatchTest, the_perf_key_and_the_sec_prompt_show_the_page_of_the_phase)
{
    for (const PhaseCase& c : kPhases) {
        SCOPED_TRACE(c.phase);
        active->FmsPhase = c.phase;
        secondary->FmsPhase = c.phase;
        // Starting each case from another page keeps the result of the case before from passing as
        // this one's.
        manager->SetCurrentPageId(kTop);
        Step();
        PressFunctionKey(McduKeyRecord::kPerf);
        EXPECT_EQ(manager->GetCurrentPageId(), c.page);
        Show(CPerformancePage::kSecPageId);
        // The page shown here just picks another one, so a further step is run before the id is
        // read.
        Step();
        EXPECT_EQ(manager->GetCurrentPageId(), c.secPage);
    }
}

TEST_F(PerformanceDispatchTest, the_sec_copy_follows_the_secondary_plans_phase)
{
    // With different phases the result tells the plans apart: 90 belongs to phase 1, while reading
    // the active plan's phase 4 would give 92.
    active->FmsPhase = 4;
    secondary->FmsPhase = 1;
    Show(CPerformancePage::kSecPageId);
    Step();
    EXPECT_EQ(manager->GetCurrentPageId(), 90);
}

} // namespace
