/*
 * Checks what is handed to the system shell when a file, page or program is opened, and what is
 * left behind on refusal or failure. A ShellRecorder is created before the opener makes its
 * request and keeps that request for inspection, while a ProcessRecorder notes which processes
 * were ended. The last test calls back into the opener from inside the shell call to prove that
 * requests don't nest.
 */
#include "core/KW_ShellOpenFile.h"
#include "platform/ProcessRecorder.h"
#include "platform/ShellRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(KW_ShellOpenFile, folder_and_file_name_give_the_path_and_working_folder)
{
    ShellRecorder shell;
    KW_ShellOpenFile help("C:\\Data", "help.chm", nullptr);
    EXPECT_TRUE(help.ShowHelpFile());
    EXPECT_EQ(shell.Last().verb, "open");
    EXPECT_EQ(shell.Last().path, "C:\\Data\\help.chm");
    EXPECT_EQ(shell.Last().folder, "C:\\Data");
    EXPECT_TRUE(shell.Last().showNormal);
    EXPECT_TRUE(shell.Last().arguments.empty());

    // A name without a folder is passed on unchanged, with an empty working folder.
    KW_ShellOpenFile viewer("Rivizoza.exe", nullptr);
    EXPECT_TRUE(viewer.ShowHelpFile());
    EXPECT_EQ(shell.Last().path, "Rivizoza.exe");
    EXPECT_EQ(shell.Last().folder, "");
}

TEST(KW_ShellOpenFile, a_shell_failure_leaves_the_systems_reason)
{
    ShellRecorder shell;
    // ENOENT becomes the middle line of the error text, between the method name and the path.
    shell.ScriptFailure(ENOENT);
    KW_ShellOpenFile page("C:\\Temp\\A330_Flight.html", nullptr);
    EXPECT_FALSE(page.ShowHelpFile());
    EXPECT_STREQ(page.GetErrorText(),
                 "KW_ShellOpenFile::ShowHelpFile\nNo such file or directory\nC:\\Temp\\A330_Flight.html");
}

TEST(KW_ShellOpenFile, nothing_is_handed_over_before_a_path_is_given)
{
    ShellRecorder shell;
    KW_ShellOpenFile empty;
    EXPECT_FALSE(empty.ShowHelpFile());
    EXPECT_FALSE(empty.ShowWithVerb(true, "open"));
    EXPECT_FALSE(empty.RunAndKeep(true, "open"));
    EXPECT_STREQ(empty.GetErrorText(), "KW_ShellOpenFile::ShowHelpFile\nCalled before Help Info available");
    // The path check comes before the shell call, so none of the three requests is recorded.
    EXPECT_EQ(shell.Count(), 0);
}

TEST(KW_ShellOpenFile, run_and_keep_keeps_the_process_to_end_it_later)
{
    ShellRecorder shell;
    ProcessRecorder processes;
    KW_ShellOpenFile banner;
    banner.SetPath("Zirizuv.exe", nullptr);
    EXPECT_TRUE(banner.RunAndKeep(false, "open"));
    EXPECT_TRUE(shell.Last().wantProcess);
    EXPECT_FALSE(shell.Last().showNormal);
    ProcessId p = banner.GetProcess();
    EXPECT_NE(p, 0);
    // Closing ends the process and also resets the kept id to 0.
    banner.CloseProcess(p);
    ASSERT_EQ(processes.Ended().size(), 1u);
    EXPECT_EQ(processes.Ended()[0], p);
    EXPECT_EQ(banner.GetProcess(), 0);
}

// A request made while one is being handed over is refused without the shell.
class ReenteringShell : public ShellRecorder
{
public:
    KW_ShellOpenFile* opener = nullptr;
    bool innerResult = true;
    ShellResult Open(const ShellRequest& request) override
    {
        // Count is 0 only until the base class records the outer request, so the inner call is
        // made once, while the outer Execute is still running.
        if (opener && Count() == 0)
            innerResult = opener->Execute(request);
        return ShellRecorder::Open(request);
    }
};

TEST(KW_ShellOpenFile, a_second_execute_while_one_runs_is_refused)
{
    ReenteringShell shell;
    KW_ShellOpenFile help("help.chm", nullptr);
    shell.opener = &help;
    EXPECT_TRUE(help.ShowHelpFile());
    EXPECT_FALSE(shell.innerResult);
    // A count of 1 shows that the refused inner request didn't reach the shell.
    EXPECT_EQ(shell.Count(), 1);
    shell.opener = nullptr;
    EXPECT_TRUE(help.ShowHelpFile()); // free again afterwards
}

} // namespace
