/*
 * Checks the log file that all objects of a process share: opening and its header, the on/off
 * switch, line cutting, once-only lines and closing. The open file and the switch are static,
 * while the remembered keys and texts belong to each object. The first object with a usable name
 * opens the file, and only that object may close it, so the fixture keeps a pointer to the opener
 * and uses it in TearDown. Tests write through the class and then read the file back from a
 * scratch folder.
 */
#include "core/LogFileClass.h"

#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kBanner = "//////////////////////////// OPENING LOG FILE /////////////////////////////";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    // A closing line feed adds no empty last element, but an empty line in the middle is kept,
    // which the header checks rely on.
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// "Wed Jun 30 21:49:08 1993", the C library's ctime form without its line feed.
bool IsCtimeLine(const std::string& line)
{
    const std::string days = "SunMonTueWedThuFriSat";
    const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    auto isName = [](const std::string& names, const std::string& name) {
        const std::size_t at = names.find(name);
        // Names are three letters each, so a real one starts at a multiple of 3; "unM" is found at
        // 1 and rejected.
        return at != std::string::npos && at % 3 == 0;
    };
    // The length is tested first, because the substr calls and the offset of 8 below need a line
    // that long.
    if (line.size() != 24 || !isName(days, line.substr(0, 3)) || !isName(months, line.substr(4, 3))) {
        return false;
    }
    int day = 0, hour = 0, minute = 0, second = 0, year = 0;
    char end = 0;
    // The scan starts after "Wed Jun ". The final %c must find nothing: a result of 6 would mean
    // text after the year. Second 60 is allowed for a leap second.
    return std::sscanf(line.c_str() + 8, "%2d %2d:%2d:%2d %4d%c", &day, &hour, &minute, &second, &year,
                       &end) == 5 &&
           day >= 1 && day <= 31 && hour < 24 && minute < 60 && second <= 60 && year > 2000;
}

// The log is one per process: every test leaves it closed and switched off.
class LogFileClassTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The switch is static too, so it's put back here, or the next test would start with
        // writing on.
        LogFileClass::SetEnabled(false);
        if (m_opener != nullptr) {
            // Closing through any other object would be refused and leave the file open for the
            // next test.
            m_opener->CloseLogFile();
        }
        ASSERT_FALSE(LogFileClass::IsOpen());
    }

    // Opens the log under a name of this test's folder, with writing on or off.
    LogFileClass& OpenLog(bool writing, const std::string& name = "log.txt")
    {
        // The switch must be set before the object is built, because the constructor opens the
        // file and the header is written only when writing is on.
        LogFileClass::SetEnabled(writing);
        m_owned = std::make_unique<LogFileClass>(m_folder.Path(name).c_str());
        m_opener = m_owned.get();
        EXPECT_TRUE(LogFileClass::IsOpen()) << m_owned->GetMessage();
        return *m_owned;
    }

    // What the log holds after its header (the first eight lines).
    std::vector<std::string> Events()
    {
        auto lines = Lines(m_folder.Read("log.txt"));
        EXPECT_GE(lines.size(), 8u);
        // EXPECT_GE doesn't stop the test, so the count is held to the lines present and a short
        // file can't push the erase past the end.
        lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(8, lines.size()));
        return lines;
    }

    ScratchFolder m_folder;
    // Declared after the folder, so it is destroyed before the folder is.
    std::unique_ptr<LogFileClass> m_owned;
    // Stays null when a test opens nothing through OpenLog; TearDown then has nothing to close.
    LogFileClass* m_opener = nullptr;
};

TEST_F(LogFileClassTest, with_writing_off_the_log_is_created_empty_and_takes_no_lines)
{
    // Old content is put there first to show that opening empties the file even with writing off.
    m_folder.Write("log.txt", "left from the last run\n");
    LogFileClass& log = OpenLog(false);
    EXPECT_FALSE(log.WriteLine("event"));
    EXPECT_FALSE(log.WriteFormatted("%d", 1));
    EXPECT_FALSE(log.WriteLineOnce("event", 3));
    EXPECT_EQ(m_folder.Read("log.txt"), "");
    EXPECT_STREQ(LogFileClass::GetLogFileName(), m_folder.Path("log.txt").c_str());
}

TEST_F(LogFileClassTest, a_failure_is_written_with_writing_off_and_leaves_the_switch_off)
{
    LogFileClass& log = OpenLog(false);
    EXPECT_FALSE(log.WriteLine("an event"));
    EXPECT_TRUE(log.WriteFailure("Scenario %s not saved : %s", "EGLL_LFPG", "No space left on device"));
    EXPECT_FALSE(LogFileClass::IsEnabled());
    // WriteFailure gets past the switch for its own line only; an ordinary line straight after it
    // is still refused.
    EXPECT_FALSE(log.WriteLine("another event"));
    EXPECT_EQ(m_folder.Read("log.txt"), "Scenario EGLL_LFPG not saved : No space left on device\n");
}

TEST_F(LogFileClassTest, with_writing_on_opening_writes_the_header_with_the_date)
{
    OpenLog(true);
    const auto lines = Lines(m_folder.Read("log.txt"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], kBanner);
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(IsCtimeLine(lines[2])) << lines[2];
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], kBanner);
    EXPECT_EQ(lines[7], "");
}

TEST_F(LogFileClassTest, every_object_writes_into_the_one_open_file)
{
    LogFileClass& log = OpenLog(true);
    // The log is already open, so this object's own name is ignored and its lines go to log.txt.
    LogFileClass other(m_folder.Path("other.txt").c_str());
    LogFileClass unnamed;
    EXPECT_TRUE(log.WriteLine("first"));
    EXPECT_TRUE(other.WriteLine("second"));
    EXPECT_TRUE(unnamed.WriteFormatted("third %d", 3));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path("other.txt")));
    EXPECT_EQ(Events(), (std::vector<std::string>{"first", "second", "third 3"}));
}

TEST_F(LogFileClassTest, only_the_object_that_opened_the_log_closes_it)
{
    LogFileClass& log = OpenLog(true);
    LogFileClass other(m_folder.Path("other.txt").c_str());
    EXPECT_FALSE(other.CloseLogFile());
    EXPECT_TRUE(LogFileClass::IsOpen());
    EXPECT_TRUE(log.CloseLogFile());
    EXPECT_FALSE(LogFileClass::IsOpen());
    EXPECT_FALSE(log.CloseLogFile()) << "closing twice does nothing";
    EXPECT_FALSE(log.WriteLine("after closing"));
    // The next object that asks opens the file again, emptying it.
    LogFileClass::SetEnabled(false);
    // Writing is off, so no header is written and an empty file proves that the earlier content
    // was dropped.
    LogFileClass reopened(m_folder.Path("log.txt").c_str());
    EXPECT_TRUE(LogFileClass::IsOpen());
    EXPECT_EQ(m_folder.Read("log.txt"), "");
    // It has to be closed here: the fixture's m_opener points to the first object, which can't
    // close a file opened by this one.
    EXPECT_TRUE(reopened.CloseLogFile());
}

TEST_F(LogFileClassTest, formatted_lines_are_cut_to_1024_characters)
{
    LogFileClass& log = OpenLog(true);
    const std::string text(2000, 'z');
    EXPECT_TRUE(log.WriteFormatted("%s", text.c_str()));
    EXPECT_TRUE(log.WriteString(text));
    // The two limits differ by one: the formatted line keeps 1024 characters, the plain string
    // 1023.
    EXPECT_EQ(Events(), (std::vector<std::string>{std::string(1024, 'z'), std::string(1023, 'z')}));
}

TEST_F(LogFileClassTest, a_line_without_new_line_is_cut_at_its_first_line_feed)
{
    LogFileClass& log = OpenLog(true);
    EXPECT_TRUE(log.WriteFormattedNoNewLine("CDualFmc::JumpTo->%s\nrest", "EGLL"));
    // The format's own line feed ends the text, so "rest" is lost.
    EXPECT_EQ(Events(), (std::vector<std::string>{"CDualFmc::JumpTo->EGLL"}));
}

TEST_F(LogFileClassTest, a_formatted_text_is_written_once_per_object)
{
    LogFileClass& log = OpenLog(true);
    LogFileClass other;
    EXPECT_TRUE(log.WriteFormattedOnce("<POF> %s", "CLIMB"));
    EXPECT_FALSE(log.WriteFormattedOnce("<POF> %s", "CLIMB"));
    // Written texts are remembered per object, so a second object may write the same line once
    // more.
    EXPECT_TRUE(other.WriteFormattedOnce("<POF> %s", "CLIMB"));
    // Texts of the same character sum are different texts.
    EXPECT_TRUE(log.WriteFormattedOnce("ab"));
    EXPECT_TRUE(log.WriteFormattedOnce("ba"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"<POF> CLIMB", "<POF> CLIMB", "ab", "ba"}));
}

TEST_F(LogFileClassTest, a_keyed_line_is_written_once_per_object_and_key)
{
    LogFileClass& log = OpenLog(true);
    LogFileClass other;
    EXPECT_TRUE(log.WriteLineOnce("a", 1));
    // The key decides, not the text, so a different text under key 1 is dropped.
    EXPECT_FALSE(log.WriteLineOnce("a again", 1));
    EXPECT_TRUE(log.WriteStringOnce(std::string("b"), 2));
    EXPECT_FALSE(log.WriteStringOnce(std::string("b again"), 2));
    EXPECT_TRUE(other.WriteLineOnce("a from another object", 1));
    EXPECT_EQ(Events(), (std::vector<std::string>{"a", "b", "a from another object"}));
}

TEST_F(LogFileClassTest, past_fifty_keys_new_keys_are_written_with_a_warning_and_held_keys_stay_quiet)
{
    LogFileClass& log = OpenLog(true);
    // Fills the key list completely; each key is new, so each line is written.
    for (int key = 0; key < LogFileClass::kMaxKeys; ++key) {
        ASSERT_TRUE(log.WriteLineOnce("held", key));
    }
    EXPECT_TRUE(log.WriteLineOnce("new 1", 100));
    // Key 100 finds no room and isn't stored, so it counts as new again, and each write is
    // preceded by the warning.
    EXPECT_TRUE(log.WriteLineOnce("new 1", 100));
    // Key 7 is among the stored ones and is still refused when the list is full.
    EXPECT_FALSE(log.WriteLineOnce("held again", 7));
    auto events = Events();
    events.erase(events.begin(), events.begin() + LogFileClass::kMaxKeys);
    const std::string warning = "LogFileClass::HasBeenWritten->Exceeded Number of unique Errors";
    EXPECT_EQ(events, (std::vector<std::string>{warning, "new 1", warning, "new 1"}));
}

TEST_F(LogFileClassTest, a_log_that_cannot_be_created_stays_closed_with_the_reason)
{
    LogFileClass::SetEnabled(true);
    const std::string path = m_folder.Path("no/such/folder/log.txt");
    LogFileClass log(path.c_str());
    EXPECT_FALSE(LogFileClass::IsOpen());
    // The message joins the method, the system's reason and the full path with line feeds.
    EXPECT_EQ(log.GetMessage(), "LogFileClass::OpenLogFile\nNo such file or directory\n" + path);
    EXPECT_FALSE(log.WriteLine("lost"));
    EXPECT_FALSE(log.CloseLogFile());
}

TEST_F(LogFileClassTest, an_empty_name_opens_nothing)
{
    LogFileClass log("");
    EXPECT_FALSE(log.OpenIfClosed());
    EXPECT_FALSE(LogFileClass::IsOpen());
    // Giving a name is enough to open the file; no separate open call is needed.
    log.SetFileName(m_folder.Path("log.txt").c_str());
    m_opener = &log;
    EXPECT_TRUE(LogFileClass::IsOpen());
    log.CloseLogFile();
    // The object is local and is gone before TearDown runs, so the pointer must be cleared or
    // TearDown would call through a dangling one.
    m_opener = nullptr;
}

} // namespace
