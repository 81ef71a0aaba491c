// The cockpit manager: panel places by layout, the update alternation, the
// EFIS blocks kept equal and the first panel failure.
#include "app/CockpitManager.h"
#include "cockpit/CockpitMouse.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The shipped cockpit bitmaps: the panels load their controls' images.
const char* const kBitmaps = ZZ_DATA_DIR "/Bitmaps";

// Each test gets its own record, installed as the panels' shared one before the body runs. The
// clock is declared ahead of the scoped clock that refers to it, so it is built first and
// destroyed last.
class CockpitManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { BasePanel::SetSharedRecord(record.get()); }
    // Runs while the fixture's members still exist. Both pointers are static and outlive the test,
    // so leaving either set would hand the next test the address of a destroyed record.
    void TearDown() override
    {
        BasePanel::SetSharedRecord(nullptr);
        ViewInitialise::SetFeedBlock(nullptr); // the record goes with the test
    }
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    FakeClock clock; // the start-up reports pause
    ScopedClock scopedClock{clock};
};

TEST_F(CockpitManagerTest, layouts_place_the_panels_and_choose_the_efis_side)
{
    struct Case
    {
        int layout;
        int efisX, efisY, efisSide, mcduX, mcduY, fcuX, fcuY;
    };
    // Layout 9 has no row of its own values: it must give the same places as layout 2. The EFIS
    // side is 1 for layouts 0 and 1, and 0 for the others.
    const Case cases[] = {
        {0, 704, -4, 1, -2, 194, 145, -6},
        {1, 560, -4, 1, -2, 194, -2, -6},
        {2, -4, -4, 0, 780, 200, 330, 0},
        {9, -4, -4, 0, 780, 200, 330, 0},
    };
    for (const Case& c : cases) {
        // A new manager for each row, so that no place set by the previous layout can make a later
        // row pass. The layout is chosen before Initialise, which places the panels.
        CockpitManager manager;
        manager.SetLayout(c.layout);
        ASSERT_TRUE(manager.Initialise(kBitmaps)) << manager.GetErrorText();
        EXPECT_EQ(manager.GetEfisPanel().GetOriginX(), c.efisX) << c.layout;
        EXPECT_EQ(manager.GetEfisPanel().GetOriginY(), c.efisY) << c.layout;
        EXPECT_EQ(manager.GetEfisPanel().GetSide(), c.efisSide) << c.layout;
        EXPECT_EQ(manager.GetMcduPanel().GetOriginX(), c.mcduX) << c.layout;
        EXPECT_EQ(manager.GetMcduPanel().GetOriginY(), c.mcduY) << c.layout;
        EXPECT_EQ(manager.GetFcuPanel().GetOriginX(), c.fcuX) << c.layout;
        EXPECT_EQ(manager.GetFcuPanel().GetOriginY(), c.fcuY) << c.layout;
    }
}

TEST_F(CockpitManagerTest, updates_alternate_from_the_mcdu_and_equalise_the_efis_blocks)
{
    CockpitManager manager;
    manager.SetLayout(1);
    ASSERT_TRUE(manager.Initialise(kBitmaps));
    CockpitMouse mouse;
    auto* side1 = reinterpret_cast<unsigned char*>(&record->panels.efisControls[1]);
    for (std::size_t i = 0; i < sizeof(EfisControlBlock); ++i) {
        // Neighbouring bytes differ, so a copy that is shifted or cut short shows up in the
        // comparison.
        side1[i] = static_cast<unsigned char>(i + 3);
    }
    EXPECT_TRUE(manager.IsMcduTurn());
    manager.Update(mouse);
    EXPECT_FALSE(manager.IsMcduTurn());
    // Layout 1 has the first officer's EFIS panel: its block goes over the captain's.
    EXPECT_EQ(std::memcmp(&record->panels.efisControls[0], &record->panels.efisControls[1],
                          sizeof(EfisControlBlock)),
              0);
    // Equal blocks alone would not tell which side was copied. Byte 5 of side 1 was filled with 5
    // + 3 = 8, so finding 8 in the captain's block proves the direction.
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&record->panels.efisControls[0])[5], 8);
    manager.Update(mouse);
    EXPECT_TRUE(manager.IsMcduTurn());
}

TEST_F(CockpitManagerTest, the_screen_rectangle_in_force_is_the_last_one_given)
{
    CockpitManager manager;
    // The screen can be set up without a layout or a call to Initialise. The second set-up below
    // must replace the left edge of 835 with 50.
    manager.InitialiseMcduScreenDefault(record.get(), nullptr);
    EXPECT_EQ(manager.GetMcduPanel().GetScreen().left, 835);
    EXPECT_EQ(manager.GetMcduPanel().GetScreen().bottom, 416);
    manager.InitialiseMcduScreen(record.get(), nullptr, 50, 233, 263, 412);
    EXPECT_EQ(manager.GetMcduPanel().GetScreen().left, 50);
    EXPECT_EQ(manager.GetMcduPanel().GetScreen().top, 233);
    EXPECT_EQ(manager.GetMcduPanel().GetScreen().record, record.get());
}

TEST_F(CockpitManagerTest, the_mcdu_screen_set_up_reports_into_the_records_progress_feed)
{
    // Starts with no feed, so that the address found below can only come from this set-up and not
    // from an earlier one.
    ViewInitialise::SetFeedBlock(nullptr);
    CockpitManager manager;
    manager.InitialiseMcduScreenDefault(record.get(), nullptr);
    const InitProgressFeed& feed = record->initViewer.feed;
    EXPECT_EQ(ViewInitialise::GetFeedBlock(), &feed);
    EXPECT_EQ(feed.stepCount, 1);
    EXPECT_STREQ(feed.source, "");
    EXPECT_STREQ(feed.message, "MCDU Display intialised to 100% scale");
}

TEST_F(CockpitManagerTest, keyboard_characters_reach_the_captains_scratchpad)
{
    CockpitManager manager;
    manager.SetLayout(1);
    ASSERT_TRUE(manager.Initialise(kBitmaps)) << manager.GetErrorText();
    // Four letters and an '&' leave "EGL", one L fewer than was typed, and the '&' does not land
    // in the scratchpad as text.
    for (char c : {'E', 'G', 'L', 'L', '&'}) {
        manager.TypeMcduCharacter(c);
    }
    EXPECT_STREQ(record->panels.mcduKeys[0].scratchpad, "EGL");
    EXPECT_STREQ(record->panels.mcduKeys[1].scratchpad, "");
}

TEST_F(CockpitManagerTest, without_a_record_the_efis_panel_fails_first_and_nothing_else_is_placed)
{
    // Takes back the record that SetUp installed.
    BasePanel::SetSharedRecord(nullptr);
    CockpitManager manager;
    manager.SetLayout(1);
    EXPECT_FALSE(manager.Initialise(kBitmaps));
    EXPECT_STREQ(manager.GetErrorText(), "CNavPanel::Initialise --> SharedMemory ptr not set");
    // With layout 1 a placed MCDU would have y 194 and a placed FCU x -2, so the zeros show that
    // the set-up stopped before both.
    EXPECT_EQ(manager.GetMcduPanel().GetOriginY(), 0);
    EXPECT_EQ(manager.GetFcuPanel().GetOriginX(), 0);
}

} // namespace
