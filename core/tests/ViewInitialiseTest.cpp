/*
 * Checks how start-up progress and errors are reported through a feed block in the shared record,
 * and how the viewer program is started. The feed address is shared by all ViewInitialise objects,
 * so the fixture clears it around each test. A fake clock measures the pauses without waiting, and
 * recorders stand in for process and shell launches so that failures can be scripted.
 */
#include "core/ViewInitialise.h"

#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include "platform/ProcessRecorder.h"
#include "platform/ShellRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The pause after one report, 100 ms in the clock's nanoseconds.
constexpr std::int64_t kPauseNs = 100 * 1000000LL;

class ViewInitialiseTest : public ::testing::Test
{
protected:
    // The address outlives any one reporter. One left by an earlier test would point into that
    // test's record, which is destroyed with its fixture, so it is cleared before and after.
    void SetUp() override { ViewInitialise::SetFeedBlock(nullptr); }
    void TearDown() override { ViewInitialise::SetFeedBlock(nullptr); }

    InitProgressFeed& Feed() { return m_record->initViewer.feed; }

    // make_unique value-initialises the record, so counts and texts start at zero.
    std::unique_ptr<GenericSimSharedMemory> m_record = std::make_unique<GenericSimSharedMemory>();
    FakeClock m_clock;
    // Must follow m_clock: members are built in this order and destroyed in reverse, so the clock
    // exists for as long as it is in use.
    ScopedClock m_useClock{m_clock};
};

TEST_F(ViewInitialiseTest, reports_before_the_feed_is_known_change_nothing_and_do_not_pause)
{
    ViewInitialise view;
    view.ReportStep("CIniRead::GetInitData", "Using Data File : x");
    view.ReportMessage("message");
    view.ReportError("problem", "check", "consequence");
    view.ReportExtended("1", "2", "3", "4");
    view.SetFeedState(5);
    EXPECT_EQ(m_clock.SleptNs(), 0);
    const GenericSimSharedMemory zero{};
    // Comparing the whole record and not just the feed would reveal a write anywhere in it.
    EXPECT_EQ(std::memcmp(m_record.get(), &zero, sizeof zero), 0);
}

TEST_F(ViewInitialiseTest, the_feed_address_is_one_for_every_reporter_and_stays_set)
{
    {
        // The inner scope destroys this reporter before the address is read again, so the address
        // cannot depend on it.
        ViewInitialise setUp(&Feed());
    }
    EXPECT_EQ(ViewInitialise::GetFeedBlock(), &Feed());
    ViewInitialise later;
    later.ReportMessage("MCDU Display intialised to 100% scale");
    EXPECT_EQ(Feed().stepCount, 1);
}

TEST_F(ViewInitialiseTest, a_step_report_counts_names_its_source_and_pauses_100_ms)
{
    ViewInitialise view(&Feed());
    view.ReportStep("CIniRead::GetInitData", "Using Data File : /opt/zz/data/NavData");
    view.ReportStep("CIniRead::ReadIniFile", "second");
    EXPECT_EQ(Feed().stepCount, 2);
    EXPECT_STREQ(Feed().source, "CIniRead::ReadIniFile");
    EXPECT_STREQ(Feed().message, "second");
    EXPECT_EQ(Feed().errorCount, 0);
    EXPECT_EQ(m_clock.SleptNs(), 2 * kPauseNs);
}

TEST_F(ViewInitialiseTest, a_message_report_leaves_the_source_empty)
{
    ViewInitialise view(&Feed());
    view.ReportStep("source", "step");
    view.ReportMessage("Reading Ini File ... Zidoziz.ini");
    // The step before had set a source, so an empty one here shows that it was cleared and not
    // merely left alone.
    EXPECT_STREQ(Feed().source, "");
    EXPECT_STREQ(Feed().message, "Reading Ini File ... Zidoziz.ini");
    EXPECT_EQ(Feed().stepCount, 2);
}

TEST_F(ViewInitialiseTest, texts_longer_than_their_field_are_cut_and_terminated_inside_it)
{
    ViewInitialise view(&Feed());
    const std::string source(60, 's');
    const std::string message(600, 'm');
    view.ReportStep(source.c_str(), message.c_str());
    // The fields are 50 and 512 bytes with their terminators, which leaves 49 and 511 characters.
    EXPECT_EQ(std::string(Feed().source), std::string(49, 's'));
    EXPECT_EQ(std::string(Feed().message), std::string(511, 'm'));
    // The byte after the source field is the message's first: the cut did not spill over.
    EXPECT_EQ(Feed().message[0], 'm');
}

TEST_F(ViewInitialiseTest, error_reports_count_and_keep_the_texts_of_the_last)
{
    ViewInitialise view(&Feed());
    view.ReportError("Fuel Tank Volume invalid", "Check Aircraft Definitions", "Unstable aircraft model");
    view.ReportError("No engine specified in options file", "options.ini", "Using generic engine model");
    EXPECT_EQ(Feed().errorCount, 2);
    EXPECT_EQ(Feed().stepCount, 0);
    // An error report sets state 2 itself and leaves the step count alone.
    EXPECT_EQ(Feed().feedState, 2);
    EXPECT_STREQ(Feed().errorProblem, "No engine specified in options file");
    EXPECT_STREQ(Feed().errorWhatToCheck, "options.ini");
    EXPECT_STREQ(Feed().errorConsequence, "Using generic engine model");
    EXPECT_EQ(m_clock.SleptNs(), 2 * kPauseNs);
}

TEST_F(ViewInitialiseTest, extended_reports_place_their_texts_and_set_state_3)
{
    ViewInitialise view(&Feed());
    view.ReportExtended(std::string("one"), std::string("two"), std::string("three"), std::string("four"));
    EXPECT_STREQ(Feed().extendedText1, "one");
    EXPECT_STREQ(Feed().extendedText2, "two");
    EXPECT_STREQ(Feed().extendedText3, "three");
    EXPECT_STREQ(Feed().extendedText4, "four");
    EXPECT_EQ(Feed().feedState, 3);
    view.ReportExtended("a", "b", "c");
    EXPECT_STREQ(Feed().extendedText4, "four") << "the three-text form leaves text 4";
    view.SetFeedState(7);
    EXPECT_EQ(Feed().feedState, 7);
    // Three calls but two pauses: setting the state alone does not wait.
    EXPECT_EQ(m_clock.SleptNs(), 2 * kPauseNs);
}

TEST_F(ViewInitialiseTest, the_viewer_is_started_by_its_file_name_and_failures_give_the_reason)
{
    // Set on the class and not on an object, so both reporters below use this name.
    ViewInitialise::SetViewerProgram("InitialisationViewer");
    {
        ProcessRecorder processes;
        ViewInitialise view;
        EXPECT_TRUE(view.StartViewer());
        ASSERT_EQ(processes.Count(), 1);
        EXPECT_EQ(processes.Last().program, "InitialisationViewer");
        EXPECT_TRUE(processes.Last().arguments.empty());
        processes.ScriptFailure(ENOENT);
        EXPECT_FALSE(view.StartViewer());
        // The message has three lines: the method that failed, the system's text for the error
        // number, and the program.
        EXPECT_EQ(view.GetMessage(),
                  "ViewInitialise::StartViewer\nNo such file or directory\nInitialisationViewer");
    }
    ShellRecorder shell;
    ViewInitialise view;
    // Just an address to recognise: the test checks that the owner pointer is passed on unchanged.
    int owner = 0;
    EXPECT_TRUE(view.OpenViewer(&owner));
    ASSERT_EQ(shell.Count(), 1);
    EXPECT_EQ(shell.Last().owner, &owner);
    shell.ScriptFailure(EACCES);
    EXPECT_FALSE(view.OpenViewer(&owner));
    EXPECT_EQ(view.GetMessage(), "ViewInitialise::OpenViewer\nPermission denied\nInitialisationViewer");
}

} // namespace
