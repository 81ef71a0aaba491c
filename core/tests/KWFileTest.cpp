/*
 * Checks KWFile, which asks for a file through a dialog and then reads or writes it as text.
 * FileDialogRecorder stands in for the real dialog: a test scripts the answer, constructs a
 * KWFile, whose constructor runs the dialog at once, and inspects the request with Last(). The
 * answer must therefore be scripted before the object is constructed or RunDialog is called.
 */
#include "core/KWFile.h"
#include "platform/FileDialogRecorder.h"
#include "platform/ProgramPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// "Scenario File" serves as both dialog title and filter label; "zuz" becomes the default
// extension and the pattern "*.zuz".
const KWFileFilter kScenario{"Scenario File", "Scenario File", "zuz"};

class KWFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("zz-kwfile-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        m_file = (m_folder / "EGLL_LFPG_1.zuz").string();
        // The temporary stream is destroyed at the end of the statement, so the text is on disk
        // before a test opens the file. The \r\n endings are deliberate: ReadText must return the
        // line with \n alone.
        std::ofstream(m_file) << "[AIRCAFT]\r\nALT=0\r\n";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    FileDialogRecorder m_dialogs;
    std::filesystem::path m_folder;
    std::string m_file;
};

TEST_F(KWFileTest, opens_the_chosen_file_and_reads_its_first_line)
{
    m_dialogs.ScriptChoice(m_file);
    KWFile file(0, nullptr, "C:\\Temp\\Scenarios", kScenario);
    ASSERT_TRUE(file.IsOk());
    EXPECT_FALSE(file.WasCancelled());
    // Part 0 is the whole path and part 1 its folder; an index of 3 gives null.
    EXPECT_EQ(std::string(file.GetPathPart(0)), m_file);
    EXPECT_EQ(std::string(file.GetPathPart(1)), m_folder.string());
    EXPECT_EQ(std::string(file.GetFolder()), m_folder.string());
    EXPECT_EQ(file.GetPathPart(3), nullptr);
    ASSERT_TRUE(file.ReadText());
    EXPECT_STREQ(file.GetText(), "[AIRCAFT]\n");

    const FileDialogRequest& request = m_dialogs.Last();
    EXPECT_EQ(request.mode, FileDialogMode::Open);
    EXPECT_EQ(request.title, "Scenario File");
    EXPECT_EQ(request.initialFolder, "C:\\Temp\\Scenarios");
    EXPECT_EQ(request.defaultExtension, "zuz");
    EXPECT_TRUE(request.overwritePrompt);
    // A filter passed by the caller is followed by "All Files". The built-in text filter, used
    // when none is passed, stands alone.
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0], (std::pair<std::string, std::string>{"Scenario File", "*.zuz"}));
    EXPECT_EQ(request.filters[1], (std::pair<std::string, std::string>{"All Files", "*.*"}));
    file.Close();
    EXPECT_FALSE(file.ReadText());
}

TEST_F(KWFileTest, cancel_and_failure_are_told_apart)
{
    m_dialogs.ScriptCancel();
    KWFile cancelled(0, nullptr, kScenario);
    EXPECT_FALSE(cancelled.IsOk());
    EXPECT_TRUE(cancelled.WasCancelled());
    // Without a folder argument the dialog starts in C:\\Temp.
    EXPECT_EQ(m_dialogs.Last().initialFolder, "C:\\Temp");

    m_dialogs.ScriptFailure(2);
    KWFile failed(0, nullptr, kScenario);
    EXPECT_FALSE(failed.IsOk());
    EXPECT_FALSE(failed.WasCancelled());
    EXPECT_FALSE(failed.ReadText());
}

TEST_F(KWFileTest, a_chosen_file_that_cannot_be_opened_keeps_its_path)
{
    std::string missing = (m_folder / "missing.zuz").string();
    m_dialogs.ScriptChoice(missing);
    // The capture has to begin before the construction, because the constructor opens the file and
    // prints the message.
    testing::internal::CaptureStderr();
    KWFile file(0, nullptr, kScenario);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to open file\n");
    EXPECT_FALSE(file.IsOk());
    EXPECT_FALSE(file.WasCancelled());
    EXPECT_EQ(std::string(file.GetPathPart(0)), missing);
}

TEST_F(KWFileTest, a_second_dialog_starts_in_the_folder_of_the_first_choice)
{
    m_dialogs.ScriptChoice(m_file);
    KWFile file(0, nullptr);
    ASSERT_TRUE(file.IsOk());
    EXPECT_EQ(m_dialogs.Last().title, "Default Text String");
    EXPECT_EQ(m_dialogs.Last().defaultExtension, "txt");
    ASSERT_EQ(m_dialogs.Last().filters.size(), 1u);
    EXPECT_EQ(m_dialogs.Last().filters[0].first, "Default Text");

    m_dialogs.ScriptCancel();
    // The second run gets no folder from the caller, so the start folder can only come from the
    // file chosen before.
    EXPECT_FALSE(file.RunDialog());
    EXPECT_EQ(m_dialogs.Last().initialFolder, m_folder.string());
}

TEST_F(KWFileTest, save_modes_write_the_chosen_file)
{
    std::string out = (m_folder / "Flight.Flp").string();
    m_dialogs.ScriptChoice(out);
    {
        KWFile file(2, nullptr, m_folder.string());
        ASSERT_TRUE(file.IsOk());
        EXPECT_EQ(m_dialogs.Last().mode, FileDialogMode::Save);
        EXPECT_EQ(m_dialogs.Last().initialFolder, m_folder.string());
        file.WriteText("line 1\n");
    }
    m_dialogs.ScriptChoice(out);
    // Mode 1 keeps the contents of an existing file, unlike a plain save, and allows reading them.
    KWFile update(1, nullptr, "");
    ASSERT_TRUE(update.IsOk());
    ASSERT_TRUE(update.ReadText());
    EXPECT_STREQ(update.GetText(), "line 1\n");

    m_dialogs.ScriptChoice((m_folder / "none.txt").string());
    KWFile missing(1, nullptr, ""); // read and write needs an existing file
    EXPECT_FALSE(missing.IsOk());
}

TEST_F(KWFileTest, folder_cut_at_its_first_dot)
{
    std::filesystem::path dotted = m_folder / "v1.2";
    std::filesystem::create_directories(dotted);
    std::ofstream((dotted / "a.txt").string()) << "x\n";
    m_dialogs.ScriptChoice((dotted / "a.txt").string());
    KWFile file(0, nullptr);
    ASSERT_TRUE(file.IsOk());
    // Part 2 is cut at the first dot, so "v1.2" becomes "v1". The expected value assumes that the
    // temporary path above it has no dot of its own.
    EXPECT_EQ(std::string(file.GetPathPart(2)), (m_folder / "v1").string());
}

} // namespace
