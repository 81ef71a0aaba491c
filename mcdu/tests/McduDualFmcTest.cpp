// The two page managers as the dual FMC owns, binds and steps them: the status
// page after power-up, the menu key and the CLR entry through the mailbox.
#include "McduScreenDump.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "fmc/CDualFmc.h"
#include "mcdu/CMcduManagement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr double kDt = 2.0 / 60.0; // s, the FMC's step in the executive
constexpr int kCycleCalls = 12;    // calls that run every part of the FMC's cycle at least once

// Owns the shared record and a dual FMC built on it, with each test driving the FMC by writing
// keys or FMS outputs into the record and stepping. What the FMC made of them is read back from
// the record's screens or from the FMC's own data.
class McduDualFmcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        record = std::make_unique<GenericSimSharedMemory>();
        const std::string folder = std::string(ZZ_DATA_DIR) + "/NavData";
        const std::string fix = folder + "/pssfix.dat";
        BoundedCopy(record->paths.fixDataFile, fix.c_str(),
                    static_cast<int>(sizeof record->paths.fixDataFile));
        // Both paths go into the record before the FMC is constructed, because IsInitialised is
        // asked straight after the constructor, with no step in between in which they could still
        // be picked up.
        BoundedCopy(record->paths.navDataPath, folder.c_str(),
                    static_cast<int>(sizeof record->paths.navDataPath));
        fmc = std::make_unique<CDualFmc>(record.get(), std::make_unique<CMcduManagement>(),
                                         std::make_unique<CMcduManagement>());
        ASSERT_TRUE(fmc->IsInitialised()) << fmc->GetErrorText();
        FmsOutputArea& fms = record->mcduFms.fmsOutputs;
        fms.fmsOutputFlag1 = 1;
        fms.mcduPowerAvailable[0] = 1;
        fms.mcduPowerAvailable[1] = 1;
        // Power is raised in the record first and then given 20 steps of 2/60 s, about 0.67 s, to
        // reach the FMC. The tests rely on this warm-up: they start from a powered FMC.
        Step(20);
        ASSERT_TRUE(fmc->IsPowered());
    }

    void Step(int calls)
    {
        for (int i = 0; i < calls; ++i)
            fmc->Update(kDt);
    }
    McduScreenBlock& Screen(int side) { return record->mcduFms.mcduScreens[side]; }
    // Cuts a dumped line down to its 24 text columns, so the tests compare characters and ignore
    // what the dump appends after them.
    std::string Text(int side, int line)
    {
        return mcdu_test::McduScreenLines(Screen(side))[line].substr(0, 24);
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    // Declared after the record, so it is destroyed first: the FMC holds a raw pointer to the
    // record and must not outlive it.
    std::unique_ptr<CDualFmc> fmc;
};

TEST_F(McduDualFmcTest, both_sides_show_the_status_page_once_powered)
{
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(Screen(side).displayEnabled, 1);
        EXPECT_EQ(Text(side, 0), "        A330-200        ");
        EXPECT_EQ(Text(side, 2), "TRENT-721               ");
        EXPECT_EQ(Text(side, 4).substr(17, 5), " 1310");
    }
}

TEST_F(McduDualFmcTest, the_menu_key_of_one_side_shows_the_menu_on_that_side_only)
{
    record->panels.mcduKeys[0].functionKey = 9;
    Step(2);
    // The key goes back to 0 and is stepped, so the menu has to stay after the release and not
    // just while the key is down.
    record->panels.mcduKeys[0].functionKey = 0;
    Step(2);
    EXPECT_EQ(Text(0, 0), "        MCDU MENU       ");
    EXPECT_EQ(Text(0, 2), "<FMC           NAV B/UP>");
    EXPECT_EQ(Text(1, 0), "        A330-200        ");
}

TEST_F(McduDualFmcTest, clr_with_an_empty_scratchpad_on_a_page_that_accepts_it_reaches_the_mailbox)
{
    fmc->GetMcduManager(0).SetCurrentPageId(26);
    // The page id is set directly, so the page has to be dispatched before CLR is requested:
    // acceptance of CLR is stored per side when a page is dispatched and would otherwise still be
    // that of the previous page.
    Step(2);
    record->panels.mcduKeys[0].clrRequest = 1;
    Step(2);
    EXPECT_STREQ(Screen(0).mailbox, "CLR");

    fmc->GetMcduManager(1).SetCurrentPageId(12);
    Step(2);
    record->panels.mcduKeys[1].clrRequest = 1;
    Step(2);
    EXPECT_STREQ(Screen(1).mailbox, "") << "the menu does not accept CLR";
}

TEST_F(McduDualFmcTest, a_sec_page_refusing_an_entry_shows_its_message_on_its_sides_scratchpad)
{
    // An origin that no airport database knows.
    fmc->GetMcduManager(0).SetCurrentPageId(76);
    Step(2);
    ASSERT_EQ(Text(0, 0).substr(8, 8), "SEC INIT");
    McduKeyRecord& keys = record->panels.mcduKeys[0];
    // The scratchpad is filled before the key code, since the page reads both in the same step and
    // would otherwise handle the key with an empty entry.
    BoundedCopy(keys.scratchpad, "ZZZZ/YYYY", McduKeyRecord::kScratchpadSize);
    keys.keyCode = 7;
    Step(1);
    keys.keyCode = 0;
    keys.scratchpad[0] = '\0';
    std::string shown;
    // Steps one call at a time and stops at the first text in the mailbox, so the test doesn't
    // depend on the exact step in which the message arrives. If none comes within 10 steps, shown
    // stays empty and the comparison below fails.
    for (int i = 0; i < 10 && shown.empty(); ++i) {
        Step(1);
        shown = Screen(0).mailbox;
    }
    EXPECT_EQ(shown, "ZZZZ NOT IN DATA BASE");
    EXPECT_FALSE(fmc->GetSecondaryData().FromTo.entered);
}

TEST_F(McduDualFmcTest, the_captains_entry_reaches_the_fmc_data_past_the_other_sides_empty_scratchpad)
{
    BoundedCopy(record->panels.mcduKeys[0].scratchpad, "BNN", McduKeyRecord::kScratchpadSize);
    // Both sides feed the one ScratchpadText of the active data. Side 1 is explicitly empty here,
    // so a plain copy from each side in turn would wipe out side 0's BNN.
    record->panels.mcduKeys[1].scratchpad[0] = '\0';
    Step(2);
    EXPECT_STREQ(fmc->GetActiveData().ScratchpadText, "BNN");
    // With both sides empty the shared text must empty too: keeping the last non-empty entry would
    // pass the check above but fail here.
    record->panels.mcduKeys[0].scratchpad[0] = '\0';
    Step(1);
    EXPECT_STREQ(fmc->GetActiveData().ScratchpadText, "");
}

TEST_F(McduDualFmcTest, update_at_confirmed_on_prog_sends_the_place_to_the_irss)
{
    McduKeyRecord& keys = record->panels.mcduKeys[0];
    // Holds the key for two steps and releases it for two, so the next press counts as new. The
    // scratchpad text is left in place, which is why the second press passes an empty string to
    // clear it.
    const auto press = [&](int key, const char* scratchpad) {
        BoundedCopy(keys.scratchpad, scratchpad, McduKeyRecord::kScratchpadSize);
        keys.keyCode = key;
        Step(2);
        keys.keyCode = 0;
        Step(2);
    };
    fmc->GetMcduManager(0).SetCurrentPageId(4);
    Step(2);
    press(3, "DTY"); // 3L, shown or not in the FMC's phase
    // The first press just stores the place; nothing may go to the IRSs until the confirming key.
    EXPECT_EQ(record->mcduFms.irsPositionEntered, 0);
    press(9, ""); // 3R
    EXPECT_EQ(record->mcduFms.irsPositionEntered, 1);
    EXPECT_DOUBLE_EQ(record->mcduFms.irsEnteredLatitude, 52.180278);
    EXPECT_DOUBLE_EQ(record->mcduFms.irsEnteredLongitude, -1.113889);
}

TEST_F(McduDualFmcTest, the_climb_pages_two_6l_presses_force_the_approach_phase)
{
    record->mcduFms.fmsOutputs.fmsPhase = 3;
    fmc->GetMcduManager(0).SetCurrentPageId(19);
    McduKeyRecord& keys = record->panels.mcduKeys[0];
    for (int press = 0; press < 2; ++press) {
        // Checked before either press, so in the second pass it proves that the first press alone
        // forced nothing.
        EXPECT_EQ(record->mcduFms.fmcApproachForced, 0) << "press " << press;
        keys.keyCode = 6; // 6L
        Step(2);
        keys.keyCode = 0;
        // The released key is followed by a full FMC cycle, because the page merely raises a
        // request and the FMC has to run the part that takes it.
        Step(kCycleCalls);
    }
    EXPECT_EQ(fmc->GetMcduManager(0).GetCurrentPageId(), 22);
    EXPECT_EQ(record->mcduFms.fmcApproachForced, 1);
    EXPECT_FALSE(fmc->GetActiveData().ApproachActivationRequest) << "taken by the FMC";
}

TEST_F(McduDualFmcTest, a_managed_fcu_speed_clears_the_preselection_of_its_phase)
{
    FmsOutputArea& fms = record->mcduFms.fmsOutputs;
    FmcSharedData& block = fmc->GetActiveData();
    // Pointers to members let one loop run both phases with the roles of the two presets
    // exchanged: phase 3 clears PreselectedSpeed and keeps PreselectedCruiseSpeed, phase 4 the
    // reverse.
    const struct
    {
        int phase;
        FmcPresetEntry FmcSharedData::*cleared;
        FmcPresetEntry FmcSharedData::*kept;
    } cases[] = {{3, &FmcSharedData::PreselectedSpeed, &FmcSharedData::PreselectedCruiseSpeed},
                 {4, &FmcSharedData::PreselectedCruiseSpeed, &FmcSharedData::PreselectedSpeed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        fms.fmsPhase = c.phase;
        // The previous case leaves this at 1. A full cycle at 0 comes before the presets are set,
        // so they are not cleared before the test selects managed speed.
        fms.managedSpeedSelected = 0;
        Step(kCycleCalls);
        block.PreselectedSpeed = {true, 250};
        block.PreselectedCruiseSpeed = {true, 780};
        fms.managedSpeedSelected = 1;
        Step(kCycleCalls);
        EXPECT_FALSE((block.*c.cleared).entered);
        EXPECT_TRUE((block.*c.kept).entered);
    }
}

} // namespace
