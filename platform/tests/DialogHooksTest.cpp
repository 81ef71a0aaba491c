/*
 * Exercises the free functions that show message boxes and file dialogs, with recorders in place
 * of real windows. A recorder takes over as handler when constructed and gives way to the previous
 * one when destroyed, so its scope decides which calls it sees. Answers are scripted before the
 * calls that use them. Two tests run with no recorder, to fix what callers get when no handler is
 * set.
 */
#include "platform/FileDialog.h"
#include "platform/FileDialogRecorder.h"
#include "platform/MessageBox.h"
#include "platform/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, the_recorder_keeps_the_boxes_and_answers_as_scripted)
{
    MessageBoxRecorder boxes;
    EXPECT_EQ(ShowMessageBox("RT Loop Object is NULL", "CA330_200Dlg::StartRealTime", MessageBoxIcon::Hand),
              MessageBoxAnswer::Ok);
    EXPECT_EQ(boxes.LastCaption(), "CA330_200Dlg::StartRealTime");
    EXPECT_EQ(boxes.LastText(), "RT Loop Object is NULL");
    EXPECT_EQ(boxes.LastIcon(), MessageBoxIcon::Hand);

    ShowMessageBox("Unable to Open file"); // no caption: the program's name
    EXPECT_EQ(boxes.LastCaption(), "platform_tests");

    boxes.ScriptAnswer(MessageBoxAnswer::No);
    EXPECT_EQ(ShowMessageBox("Continue?", "Q", MessageBoxIcon::Question, MessageBoxButtons::YesNo),
              MessageBoxAnswer::No);
    EXPECT_EQ(ShowMessageBox("Continue?", "Q", MessageBoxIcon::Question, MessageBoxButtons::YesNo),
              MessageBoxAnswer::Yes); // script used up: the default button
    // Boxes answered by default count as well as the one with a scripted answer.
    EXPECT_EQ(boxes.Count(), 4);
}

TEST(MessageBox, recorders_nest_and_restore_the_previous_handler)
{
    MessageBoxRecorder outer;
    {
        MessageBoxRecorder inner;
        ShowMessageBox("inner");
        EXPECT_EQ(inner.Count(), 1);
    }
    ShowMessageBox("outer");
    // Still 1, since the box shown in the inner scope never reached this recorder.
    EXPECT_EQ(outer.Count(), 1);
    EXPECT_EQ(outer.LastText(), "outer");
}

TEST(MessageBox, without_a_handler_nothing_blocks)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox("text", "caption", MessageBoxIcon::None, MessageBoxButtons::RetryCancel),
              MessageBoxAnswer::Retry);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[caption] text\n");
}

TEST(FileDialog, parses_a_windows_filter_list)
{
    // The array's unused tail is zero-filled, so the second pattern is followed by an empty
    // string, which ends the list before the 64 bytes are used up.
    const char list[64] = "Scenario File\0*.zuz\0All Files\0*.*\0";
    auto filters = ParseFilterList(list, sizeof(list));
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].first, "Scenario File");
    EXPECT_EQ(filters[0].second, "*.zuz");
    EXPECT_EQ(filters[1].first, "All Files");
    EXPECT_EQ(filters[1].second, "*.*");

    const char unterminated[5] = {'a', 'b', 'c', 'd', 'e'};
    // With no terminator within the given size, no pair is complete and the list comes out empty.
    EXPECT_TRUE(ParseFilterList(unterminated, sizeof(unterminated)).empty());
    EXPECT_TRUE(ParseFilterList(nullptr, 10).empty());
}

TEST(FileDialog, the_recorder_gives_scripted_results)
{
    FileDialogRecorder dialogs;
    dialogs.ScriptChoice("/tmp/a.zuz");
    dialogs.ScriptFailure(3);
    FileDialogRequest request;
    request.title = "Scenario File";
    FileDialogResult r = RunFileDialog(request);
    EXPECT_EQ(r.outcome, FileDialogOutcome::Chosen);
    EXPECT_EQ(r.path, "/tmp/a.zuz");
    r = RunFileDialog(request);
    EXPECT_EQ(r.outcome, FileDialogOutcome::Failed);
    EXPECT_EQ(r.errorCode, 3);
    // The two scripted results were used in order; with none left, the dialog counts as cancelled.
    EXPECT_EQ(RunFileDialog(request).outcome, FileDialogOutcome::Cancelled);
    EXPECT_EQ(dialogs.Count(), 3);
    EXPECT_EQ(dialogs.Last().title, "Scenario File");
}

TEST(FileDialog, without_a_handler_the_dialog_fails)
{
    testing::internal::CaptureStderr();
    FileDialogResult r = RunFileDialog(FileDialogRequest());
    // Ends the capture and drops the text; only the result matters here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.outcome, FileDialogOutcome::Failed);
    EXPECT_NE(r.errorCode, 0);
}

} // namespace
