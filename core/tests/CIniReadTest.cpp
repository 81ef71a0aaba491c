/*
 * These tests pin down how CIniRead turns an ini file into paths, font sizes, a frame rate and
 * messages in a shared-memory record. A typical test writes a small ini file to a scratch folder,
 * runs ReadIniFile with a mask of required items and a mode, then compares the record, the
 * reader's last message and refusals, and the progress feed. The fixture registers the record's
 * feed with ViewInitialise, so reports sent during a read can be checked in the same record.
 * Readers made within one test share that record and feed, so earlier values stay until a read or
 * the test overwrites them.
 */
#include "core/CIniRead.h"

#include "core/record/GenericSimSharedMemory.h"
#include "platform/FakeClock.h"
#include "platform/ProgramPaths.h"

#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder above the test program's: where "..\" values lead.
std::string ParentOfProgramFolder()
{
    // The result ends without a separator, so callers append "/data/...". This relies on
    // ProgramFolder() having no trailing slash: parent_path() turns "/opt/zz/bin" into "/opt/zz",
    // but "/opt/zz/bin/" into "/opt/zz/bin".
    return std::filesystem::path(ProgramFolder()).parent_path().string();
}

// Owns what a read needs: a folder for the files, the record that receives the values and a fake
// clock. GoogleTest builds a new fixture for each test, so no value carries over from one test to
// the next.
class CIniReadTest : public ::testing::Test
{
protected:
    void SetUp() override { ViewInitialise::SetFeedBlock(&m_record->initViewer.feed); }
    // The registered pointer leads into m_record, which is destroyed with the fixture just after
    // TearDown, so it has to be cleared here or it would dangle.
    void TearDown() override { ViewInitialise::SetFeedBlock(nullptr); }

    InitProgressFeed& Feed() { return m_record->initViewer.feed; }
    ConfigurationPaths& Paths() { return m_record->paths; }

    // The file name is fixed, so a second call in the same test replaces the earlier content.
    // Tests that need two ini files side by side give the second its own name through
    // m_folder.Write.
    std::string WriteIni(const std::string& content) { return m_folder.Write("Zidoziz.ini", content); }

    ScratchFolder m_folder;
    std::unique_ptr<GenericSimSharedMemory> m_record = std::make_unique<GenericSimSharedMemory>();
    FakeClock m_clock;
    // Must stay declared after m_clock: it is built from that clock, and members are destroyed in
    // reverse order, so the clock outlives its use here.
    ScopedClock m_useClock{m_clock};
};

TEST(CIniReadPaths, values_beginning_with_a_parent_folder_are_taken_from_the_programs_folder)
{
    struct Case
    {
        const char* value;
        const char* program;
        // Number of folders to climb from the one holding the program before the rest of the value
        // is appended; the leading ".." stands for this whole climb.
        int level;
        const char* expected;
    };
    // For "/opt/A/B/prog" the program name is dropped first, leaving "/opt/A/B". Level 1 climbs to
    // "/opt/A" and level 2 to "/opt", and "Nav/pssvor.dat" is then appended. A second ".." in the
    // value climbs once more, so "/opt/zz/bin" leads to "/opt/shared/NavData". A program path
    // without a folder resolves from the root, and a trailing separator survives as "/".
    const Case cases[] = {
        {"..\\Nav\\pssvor.dat", "/opt/A/B/prog", 1, "/opt/A/Nav/pssvor.dat"},
        {"..\\Nav\\pssvor.dat", "/opt/A/B/prog", 2, "/opt/Nav/pssvor.dat"},
        {"../Nav/pssvor.dat", "/opt/A/B/prog", 1, "/opt/A/Nav/pssvor.dat"},
        {"..\\data\\Program Data\\x.dat", "/opt/zz/bin/Zidoziz", 1, "/opt/zz/data/Program Data/x.dat"},
        {"..\\..\\shared\\NavData", "/opt/zz/bin/Zidoziz", 1, "/opt/shared/NavData"},
        {"..\\Nav", "prog", 1, "/Nav"},
        {"..\\data\\", "/opt/zz/bin/Zidoziz", 1, "/opt/zz/data/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CIniRead::ResolveProgramRelative(c.value, c.program, c.level), c.expected) << c.value;
    }
    // The full result would be "/p/" plus 400 letters, 403 characters. An overlong result is cut
    // to exactly kMaxValueLength instead of being rejected or returned whole.
    const std::string longValue = "..\\" + std::string(400, 'n');
    EXPECT_EQ(CIniRead::ResolveProgramRelative(longValue.c_str(), "/p/bin/prog", 1).size(),
              static_cast<std::size_t>(CIniRead::kMaxValueLength));
}

// Shows the smallest ini file that satisfies a read in mode 1: the two items named in the mask are
// present, and the others may be absent at the cost of a warning at most.
TEST_F(CIniReadTest, the_main_programs_read_needs_only_the_bitmap_folder_and_the_main_picture)
{
    const std::string picture = m_folder.Write("Bitmaps/Main.bmp", "BM");
    const std::string ini = WriteIni("[DIRECTORY_PATHS]\nCockpitPanelBitMaps = " + m_folder.Path("Bitmaps") +
                                     "\n[FILES]\nMainPicture = " + picture + "\n");
    // A value other than 0 is planted so that the 0 expected below proves the read wrote the field
    // rather than left it alone.
    m_record->frameControl.iterationRate = 55;
    CIniRead reader(m_record.get(), ini);
    ASSERT_TRUE(reader.ReadIniFile(CIniRead::kMainPicture | CIniRead::kCockpitPanelBitMaps, 1))
        << reader.GetLastMessage();
    EXPECT_STREQ(Paths().cockpitPanelBitMaps, m_folder.Path("Bitmaps").c_str());
    EXPECT_STREQ(reader.GetMainPicture(), picture.c_str());
    EXPECT_STREQ(reader.GetFoMainPicture(), "");
    EXPECT_EQ(m_record->frameControl.iterationRate, 0) << "a missing frame rate reads 0";
    // Neither LAYOUT nor DONT_ASK is in the file, so both answers here are the defaults for absent
    // entries.
    EXPECT_TRUE(reader.IsAlternativeLayout());
    EXPECT_TRUE(reader.ShouldAsk());
    // Warnings: help file, company routes, log folder and frame rate; the rest pass silently.
    EXPECT_EQ(Feed().errorCount, 4);
    // The feed's error texts hold the latest warning while errorCount adds them up, so of the four
    // warnings the frame rate's, raised last, is the one still readable.
    EXPECT_STREQ(Feed().errorProblem, "Iteration rate no specified");
    EXPECT_STREQ(Feed().errorWhatToCheck,
                 "Tag >IterationRate< not found under Title >OPTIONS< in initialisation file");
    EXPECT_STREQ(Feed().errorConsequence, "Default value used, if required");
    // Steps: the opening message, the two items found and the font defaults.
    EXPECT_EQ(Feed().stepCount, 4);
    EXPECT_STREQ(Feed().source, "CIniRead::ReadIniFile");
    // Step messages overwrite each other in the same way; the font report is the last step of this
    // read.
    EXPECT_STREQ(Feed().message, "No Font Sizes found :: Defaults Used");
    EXPECT_EQ(Paths().soundFiles[0], '\0') << "mode 1 does not read the sound folder";
}

TEST_F(CIniReadTest, a_missing_required_item_stops_the_read_with_its_message)
{
    const std::string bitmaps = m_folder.Path("Bitmaps");
    std::filesystem::create_directories(bitmaps);
    // The FILES section exists but is empty, so the read gets past the bitmap folder and stops at
    // the main picture.
    const std::string ini = WriteIni("[DIRECTORY_PATHS]\nCockpitPanelBitMaps = " + bitmaps + "\n[FILES]\n");
    CIniRead reader(m_record.get(), ini);
    // The raw mask 5 covers the main picture's bit, which is why its absence fails the read
    // instead of passing silently.
    EXPECT_FALSE(reader.ReadIniFile(5, 1));
    EXPECT_STREQ(reader.GetLastMessage(),
                 "Tag >MainPicture< not found under Title >FILES< in initialisation file");
    // Values go into the record as they are read and are not rolled back, so a caller that gets
    // false may find a partly filled record.
    EXPECT_EQ(std::string(Paths().cockpitPanelBitMaps), bitmaps) << "values read before the failure stay";
    EXPECT_STREQ(Feed().message, reader.GetLastMessage());
    // A required item that is missing is reported as a step, not as a warning, and the read ends
    // before any optional item could add one.
    EXPECT_EQ(Feed().errorCount, 0);

    const std::string noBitmaps = m_folder.Write("b.ini", "[FILES]\n");
    CIniRead second(m_record.get(), noBitmaps);
    EXPECT_FALSE(second.ReadIniFile(CIniRead::kCockpitPanelBitMaps, 1));
    EXPECT_STREQ(second.GetLastMessage(),
                 "Tag >CockpitPanelBitMaps< not found under Title >DIRECTORY_PATHS< in initialisation file");
}

// Runs one read per mask bit against a file with no entries, then checks the bits that stand for
// two items, where the second must be demanded as well as the first.
TEST_F(CIniReadTest, each_required_item_stops_with_its_own_report)
{
    struct Case
    {
        int mask;
        // Labels a failing assertion. It is not compared with the feed, because the last message
        // has replaced the failure step there by the time the read returns.
        const char* failure;
    };
    const Case cases[] = {
        {CIniRead::kProgramPath, "Program path not found in ini file"},
        {CIniRead::kHelpFile, "Help File name not found in ini file"},
        {CIniRead::kFixData, "Fix Data File name not found in ini file"},
        {CIniRead::kVorData, "Vor Data File name not found in ini file"},
        {CIniRead::kNdbData, "Ndb Data File name not found in ini file"},
        {CIniRead::kAirways, "Waypoint Data File name not found in ini file"},
        {CIniRead::kProcedures, "SID Data File name not found in ini file"},
        {CIniRead::kRunways, "Runway File name not found in ini file"},
        {CIniRead::kAirports, "Airports Data File name not found in ini file"},
        {CIniRead::kCompanyRoutesAndSounds, "Company Routes path not found in ini file"},
        {CIniRead::kAirwaysIntercept, "Airways Intercepts File name not found in ini file"},
        {CIniRead::kNavData, "Nav Data Path not found in ini file"},
        {CIniRead::kLogFilePath, "Log File Path not found in ini file"},
    };
    const std::string ini = WriteIni("[DIRECTORY_PATHS]\n[FILES]\n[OPTIONS]\n");
    for (const Case& c : cases) {
        CIniRead reader(m_record.get(), ini);
        EXPECT_FALSE(reader.ReadIniFile(c.mask, 4)) << c.failure;
        // The failure step is followed by the message report of the last message.
        EXPECT_STREQ(Feed().message, reader.GetLastMessage()) << c.failure;
        EXPECT_NE(std::string(reader.GetLastMessage()).find("not found under Title"), std::string::npos);
    }
    // STAR shares its bit with SID, Airways with the waypoint slot, SoundFiles with CompanyRoutes.
    const std::string routes = m_folder.Folder().string();
    // Supplies the first item of each shared bit, so that the read can only stop at the second.
    // The ini file names itself as SID and FixData because a FILES entry must lead to an existing
    // file.
    const std::string withSid =
        m_folder.Write("sid.ini", "[FILES]\nSID = " + ini + "\nFixData = " + ini +
                                      "\n[DIRECTORY_PATHS]\nCompanyRoutes = " + routes + "\n");
    CIniRead star(m_record.get(), withSid);
    EXPECT_FALSE(star.ReadIniFile(CIniRead::kProcedures, 4));
    EXPECT_STREQ(star.GetLastMessage(), "Tag >STAR< not found under Title >FILES< in initialisation file");
    // FixData also fills the waypoint slot, so this read passes the first half of the bit and
    // fails on the absent Airways entry.
    CIniRead airways(m_record.get(), withSid);
    EXPECT_FALSE(airways.ReadIniFile(CIniRead::kAirways, 4));
    EXPECT_STREQ(airways.GetLastMessage(),
                 "Tag >Airways< not found under Title >FILES< in initialisation file");
    CIniRead sounds(m_record.get(), withSid);
    EXPECT_FALSE(sounds.ReadIniFile(CIniRead::kCompanyRoutesAndSounds, 4));
    EXPECT_STREQ(sounds.GetLastMessage(),
                 "Tag >SoundFiles< not found under Title >DIRECTORY_PATHS< in initialisation file");
    // The routes folder was stored before the sound folder stopped the read, another value that
    // outlives a failure.
    EXPECT_EQ(std::string(Paths().companyRoutes), routes);
}

TEST_F(CIniReadTest, a_files_entry_naming_a_missing_file_fails_but_keeps_its_path)
{
    const std::string missing = m_folder.Path("NavData/pssfix.dat");
    const std::string ini = WriteIni("[FILES]\nFixData = " + missing + "\n[DIRECTORY_PATHS]\nNavData = " +
                                     m_folder.Path("no/such/folder") + "\n");
    CIniRead optional(m_record.get(), ini);
    // With mask 0 nothing is required: the missing file does not fail the read, and its path is
    // still stored, in the waypoint slot as well.
    EXPECT_TRUE(optional.ReadIniFile(0, 0));
    EXPECT_STREQ(Paths().fixDataFile, missing.c_str());
    EXPECT_STREQ(Paths().waypointDataFile, missing.c_str());
    EXPECT_STREQ(Paths().navDataPath, m_folder.Path("no/such/folder").c_str())
        << "a missing folder keeps its path";

    CIniRead required(m_record.get(), ini);
    EXPECT_FALSE(required.ReadIniFile(CIniRead::kFixData, 0));
    // The two blanks before "but" are part of the message for missing files and folders; the
    // messages for refused numbers have one.
    EXPECT_EQ(std::string(required.GetLastMessage()),
              "Tag >FixData< identifies >" + missing + "<  but it appears not to exist");
    // This failure is reported with an empty source, unlike the steps that name
    // CIniRead::ReadIniFile.
    EXPECT_STREQ(Feed().source, "");
    EXPECT_STREQ(Feed().message, required.GetLastMessage());
}

TEST_F(CIniReadTest, values_keep_their_inner_blanks_and_only_a_leading_parent_folder_is_relative)
{
    // Each line exercises one rule: blanks after "=" are dropped, a drive letter is removed and
    // backslashes become slashes, a ".." inside a value folds away ("data\..\CoRoutes" gives
    // "CoRoutes") without involving the program's folder, and C:\Temp maps to the platform's
    // temporary folder.
    const std::string ini = WriteIni("[DIRECTORY_PATHS]\n"
                                     "CockpitPanelBitMaps =    ..\\data\\Bitmaps\n"
                                     "ProgramPath = C:\\Program Data\\bin\n"
                                     "CompanyRoutes = data\\..\\CoRoutes\n"
                                     "LogFilePath = C:\\Temp\n"
                                     "NavData = ../data/NavData\n");
    CIniRead reader(m_record.get(), ini);
    EXPECT_TRUE(reader.ReadIniFile(0, 0));
    EXPECT_EQ(std::string(Paths().cockpitPanelBitMaps), ParentOfProgramFolder() + "/data/Bitmaps");
    EXPECT_STREQ(Paths().programPath, "/Program Data/bin");
    EXPECT_STREQ(Paths().companyRoutes, "CoRoutes");
    EXPECT_EQ(std::string(Paths().logFilePath), TemporaryFolder());
    EXPECT_EQ(std::string(Paths().navDataPath), ParentOfProgramFolder() + "/data/NavData");
}

TEST_F(CIniReadTest, the_frame_rate_and_fonts_follow_their_rules)
{
    struct Case
    {
        const char* line;
        int rate;
        int warnings;
    };
    // A rate counts only if the whole value is an acceptable number: surrounding blanks are
    // allowed, while "50fps" is not read as 50. An empty, non-numeric or overflowing value gives 0
    // and one extra warning.
    const Case cases[] = {
        {"IterationRate = 60", 60, 0},   {"IterationRate =    20  ", 20, 0},
        {"IterationRate = 50fps", 0, 1}, {"IterationRate = abc", 0, 1},
        {"IterationRate =", 0, 1},       {"IterationRate = 1234567890123", 0, 1},
    };
    for (const Case& c : cases) {
        const std::string ini = m_folder.Write("rate.ini", std::string("[OPTIONS]\n") + c.line +
                                                               "\nLargeFont = 210\nSmallFont = 150\n");
        // Sentinels: -1 shows whether the rate was written, and 77 shows that TitleFont, absent
        // from the file, is left untouched. The error count is reset because the feed is shared by
        // all passes of the loop.
        m_record->frameControl.iterationRate = -1;
        m_record->fontSizes.titleFont = 77;
        Feed().errorCount = 0;
        CIniRead reader(m_record.get(), ini);
        EXPECT_TRUE(reader.ReadIniFile(0, 1));
        EXPECT_EQ(m_record->frameControl.iterationRate, c.rate) << c.line;
        // The help file, company routes and log folder always warn; the rate adds its own.
        EXPECT_EQ(Feed().errorCount, 3 + c.warnings) << c.line;
        EXPECT_EQ(m_record->fontSizes.largeFont, 210);
        EXPECT_EQ(m_record->fontSizes.smallFont, 150);
        EXPECT_EQ(m_record->fontSizes.titleFont, 77) << "a missing font leaves its field";
    }
}

// A font size no display could draw (outside 4 to 72 points) is unusable: its
// field keeps its value and the read reports that defaults are used.
TEST_F(CIniReadTest, font_sizes_outside_what_a_display_can_draw_are_refused)
{
    struct Case
    {
        const char* value;
        // Also decides which outcome is checked below: -1 expects one refusal and the defaults
        // message, any other value expects no refusal.
        int stored; // -1: the field keeps its value
    };
    // Sizes are in tenths of a point, so 40 to 720 means 4 to 72 points, and 39 and 721 lie just
    // outside. A unit such as "213pt" spoils the number, but leading zeros do not: "0000000000213"
    // is 213.
    const Case cases[] = {
        {"99999999", -1},       {"20000", -1}, {"721", -1}, {"39", -1},   {"0", -1},
        {"-200", -1},           {"abc", -1},   {"40", 40},  {"720", 720}, {"213pt", -1},
        {"0000000000213", 213},
    };
    // The other five fonts are valid, so any refusal or defaults message can come only from
    // LargeFont.
    const std::string others = "SmallFont = 160\nTitleFont = 266\nEcamFont = 200\nFmcLargeFont = 193\n"
                               "FmcSmallFont = 140\n";
    for (const Case& c : cases) {
        const std::string ini =
            m_folder.Write("fonts.ini", "[OPTIONS]\nLargeFont = " + std::string(c.value) + "\n" + others);
        m_record->fontSizes.largeFont = 55;
        // Cleared so that a defaults message left by an earlier case cannot satisfy the check
        // below.
        std::memset(Feed().message, 0, sizeof Feed().message);
        CIniRead reader(m_record.get(), ini);
        EXPECT_TRUE(reader.ReadIniFile(0, 0));
        EXPECT_EQ(m_record->fontSizes.largeFont, c.stored < 0 ? 55 : c.stored) << c.value;
        // Refusing one font does not stop the reading of those after it.
        EXPECT_EQ(m_record->fontSizes.ecamFont, 200) << c.value;
        if (c.stored < 0) {
            EXPECT_STREQ(Feed().message, "No Font Sizes found :: Defaults Used") << c.value;
            ASSERT_EQ(reader.GetRefusals().size(), 1u) << c.value;
            EXPECT_EQ(reader.GetRefusals()[0].message, "Tag >LargeFont< identifies >" + std::string(c.value) +
                                                           "< but it is not a whole number from 40 to 720");
        } else {
            EXPECT_TRUE(reader.GetRefusals().empty()) << c.value;
        }
    }
}

// A FILES entry naming a folder or a FIFO is not a file: it gets the
// missing-file message, and the read does not wait on the FIFO.
TEST_F(CIniReadTest, a_files_entry_naming_a_folder_or_a_fifo_is_a_missing_file)
{
    const std::string fifo = m_folder.Path("pssfix.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Held open for writing, so that a reader that did open it would not block.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    std::filesystem::create_directories(m_folder.Path("folder.dat"));
    // Both paths exist, so a plain existence test would accept them; the entry must lead to a
    // regular file.
    for (const std::string& entry : {m_folder.Path("folder.dat"), fifo}) {
        const std::string ini = WriteIni("[FILES]\nFixData = " + entry + "\n");
        CIniRead reader(m_record.get(), ini);
        // The item is required here, so the refusal also fails the read. As an optional item it
        // would be recorded and the read would go on.
        EXPECT_FALSE(reader.ReadIniFile(CIniRead::kFixData, 0)) << entry;
        EXPECT_EQ(std::string(reader.GetLastMessage()),
                  "Tag >FixData< identifies >" + entry + "<  but it appears not to exist");
    }
    ::close(writer);
}

// An entry the file gives but the trainer cannot use is refused with the
// reader's message, for the caller to show; a refused frame rate is never
// half read: it leaves 0, which selects the default rate.
TEST_F(CIniReadTest, entries_the_trainer_cannot_use_are_refused_with_their_message)
{
    const std::string bitmaps = m_folder.Path("Bitmaps");
    const std::string picture = m_folder.Write("Bitmaps/Main.bmp", "BM");
    const std::string logs = m_folder.Path("Logs");
    const std::string folder = m_folder.Path("NavData/PSSAPT.dat");
    std::filesystem::create_directories(logs);
    std::filesystem::create_directories(folder);
    const std::string missingFile = m_folder.Path("Help/Zidoziz_Help.html");
    const std::string missingFolder = m_folder.Path("NoLogs");
    const std::string notAFrameRate = "< but it is not a frame rate of 20, 30, 50 or 60";
    struct Case
    {
        const char* key;
        std::string value;
        // Expected refusal text; when empty, the text is not compared and only the key and the
        // number of refusals are.
        std::string message;
        const char* warning; // the feed's warning, null: none
    };
    // Airports and Runways are refused without a warning in the feed, the other items with one.
    // /dev/null exists but is a device, not a regular file. For the rate, 2147483648 is one more
    // than a 32-bit int holds, and 45 is a proper number outside the accepted set.
    const Case cases[] = {
        {"Airports", folder, "Tag >Airports< identifies >" + folder + "<  but it appears not to exist",
         nullptr},
        {"Runways", "/dev/null", "Tag >Runways< identifies >/dev/null<  but it appears not to exist",
         nullptr},
        {"HelpFile", missingFile,
         "Tag >HelpFile< identifies >" + missingFile + "<  but it appears not to exist",
         "help file not identified in the Ini file"},
        {"LogFilePath", missingFolder,
         "Tag >LogFilePath< identifies >" + missingFolder + "<  but it appears not to exist",
         "Log File Path not identified in the Ini file"},
        {"IterationRate", "2147483648", "Tag >IterationRate< identifies >2147483648" + notAFrameRate,
         "Iteration rate no specified"},
        {"IterationRate", "30x", "Tag >IterationRate< identifies >30x" + notAFrameRate,
         "Iteration rate no specified"},
        {"IterationRate", "-30", "Tag >IterationRate< identifies >-30" + notAFrameRate,
         "Iteration rate no specified"},
        {"IterationRate", "45", "Tag >IterationRate< identifies >45" + notAFrameRate,
         "Iteration rate no specified"},
        // Longer than a value is kept: what follows the cut is not known, so the number is refused.
        {"IterationRate", "30" + std::string(300, ' ') + "x", "", "Iteration rate no specified"},
    };
    for (const Case& c : cases) {
        // A set of usable values, in the same order as keys below. Each case spoils one entry, so
        // exactly one refusal is expected.
        std::string values[] = {bitmaps, logs, picture, m_folder.Write("Help/help.html", "<html>"), "30"};
        const char* keys[] = {"CockpitPanelBitMaps", "LogFilePath", "MainPicture", "HelpFile",
                              "IterationRate"};
        std::string extra;
        bool replaced = false;
        for (int i = 0; i < 5; ++i) {
            if (c.key == std::string(keys[i])) {
                values[i] = c.value;
                replaced = true;
            }
        }
        if (!replaced) {
            // A key outside the five, such as Airports, gets a line of its own. It is inserted
            // before the [OPTIONS] heading below and therefore belongs to FILES.
            extra = std::string(c.key) + " = " + c.value + "\n";
        }
        // CompanyRoutes is given too, so a file with no spoiled entry would raise no warning and
        // errorCount reflects the case alone.
        const std::string ini = WriteIni(
            "[DIRECTORY_PATHS]\nCockpitPanelBitMaps = " + values[0] + "\nLogFilePath = " + values[1] +
            "\nCompanyRoutes = " + logs + "\n[FILES]\nMainPicture = " + values[2] +
            "\nHelpFile = " + values[3] + "\n" + extra + "[OPTIONS]\nIterationRate = " + values[4] + "\n");
        m_record->frameControl.iterationRate = -1;
        Feed().errorCount = 0;
        std::memset(Feed().errorProblem, 0, sizeof Feed().errorProblem);
        CIniRead reader(m_record.get(), ini);
        // The refused item is not in the mask, so the read still succeeds; the caller learns of
        // the problem from GetRefusals().
        ASSERT_TRUE(reader.ReadIniFile(CIniRead::kMainPicture | CIniRead::kCockpitPanelBitMaps, 1))
            << c.key << " " << reader.GetLastMessage();
        ASSERT_EQ(reader.GetRefusals().size(), 1u) << c.key << " " << c.value;
        EXPECT_EQ(reader.GetRefusals()[0].key, c.key);
        if (!c.message.empty()) {
            EXPECT_EQ(reader.GetRefusals()[0].message, c.message);
        }
        EXPECT_STREQ(reader.GetMainPicture(), picture.c_str()) << c.key;
        // The usual 30 is stored even when another entry is refused, while a refused rate leaves
        // 0, not the planted -1 and not the leading 30 of "30x".
        EXPECT_EQ(m_record->frameControl.iterationRate, std::string(c.key) == "IterationRate" ? 0 : 30)
            << c.value;
        EXPECT_EQ(Feed().errorCount, c.warning != nullptr ? 1 : 0) << c.key;
        if (c.warning != nullptr) {
            EXPECT_STREQ(Feed().errorProblem, c.warning);
            // The feed and the refusal carry the same text, so both places tell the user the same
            // thing.
            EXPECT_EQ(std::string(Feed().errorWhatToCheck), reader.GetRefusals()[0].message);
        }
    }
}

TEST_F(CIniReadTest, mode_0_stops_after_the_fonts_and_other_modes_read_the_sound_folder)
{
    const std::string ini =
        WriteIni("[DIRECTORY_PATHS]\nSoundFiles = /opt/sounds\n[OPTIONS]\nIterationRate = 20\n"
                 "LAYOUT = fmgs_capt\nDONT_ASK = True\n");
    // The file does hold a rate of 20, so 99 surviving the first read proves that mode 0 ends
    // before the rate, and 20 after the second that mode 4 reads it.
    m_record->frameControl.iterationRate = 99;
    CIniRead first(m_record.get(), ini);
    EXPECT_TRUE(first.ReadIniFile(0, 0));
    EXPECT_EQ(m_record->frameControl.iterationRate, 99);
    EXPECT_FALSE(first.IsAlternativeLayout()) << "the layout is compared in upper case";
    // DONT_ASK is accepted as "True", so its case does not matter, and a true value turns asking
    // off.
    EXPECT_FALSE(first.ShouldAsk());
    CIniRead all(m_record.get(), ini);
    EXPECT_TRUE(all.ReadIniFile(0, 4));
    EXPECT_EQ(m_record->frameControl.iterationRate, 20);
    EXPECT_STREQ(Paths().soundFiles, "/opt/sounds");

    // The value starts with TRUE but is 15 characters long, over the limit of 10.
    const std::string noSounds = m_folder.Write("n.ini", "[OPTIONS]\nDONT_ASK = TRUE but longer\n");
    CIniRead without(m_record.get(), noSounds);
    Feed().errorCount = 0;
    EXPECT_TRUE(without.ReadIniFile(0, 2));
    // The frame rate is missing here too; the sound warning is the one left in the feed because it
    // is raised later.
    EXPECT_STREQ(Feed().errorProblem, "Sound file not identified in the Ini file");
    EXPECT_STREQ(Feed().errorConsequence, "No Sounds available for program");
    EXPECT_TRUE(without.ShouldAsk()) << "a true text longer than 10 characters does not count";
}

TEST_F(CIniReadTest, reading_without_a_record_or_a_file_fails_with_the_reason)
{
    // This constructor takes a path and no record, so the full read refuses to start even though
    // the file exists.
    CIniRead unattached(WriteIni("[FILES]\n").c_str());
    EXPECT_FALSE(unattached.ReadIniFile(0, 4));
    // The report still arrives because the feed was registered by SetUp and does not depend on the
    // reader having a record.
    EXPECT_STREQ(Feed().source, "CIniRead::ReadIniFile");
    EXPECT_STREQ(Feed().message, "Not Attached to shared Memory");
    EXPECT_STREQ(unattached.GetLastMessage(), "");

    const std::string missing = m_folder.Path("none.ini");
    CIniRead reader(m_record.get(), missing);
    EXPECT_FALSE(reader.ReadIniFile(5, 1));
    // Three lines: the operation that failed, the system's error text and the path. The same
    // string must come back from both getters and from the feed.
    const std::string reason = "SettingsFileClass::OpenFileForReading\nNo such file or directory\n" + missing;
    EXPECT_EQ(std::string(reader.GetReadErrorText()), reason);
    EXPECT_EQ(reader.GetMessage(), reason);
    EXPECT_EQ(std::string(Feed().message), reason);
    EXPECT_STREQ(reader.GetLastMessage(), "") << "an open failure leaves the last message";
}

TEST_F(CIniReadTest, the_log_folder_is_read_into_the_callers_buffer)
{
    const std::string logs = m_folder.Path("Logs");
    std::filesystem::create_directories(logs);
    const std::string ini = WriteIni("[DIRECTORY_PATHS]\nLogFilePath = " + logs + "\n");
    // This overload delivers the folder to a caller's buffer, so it works without a record, unlike
    // the read by mask and mode.
    CIniRead reader(ini.c_str());
    char folder[1000];
    ASSERT_TRUE(reader.ReadIniFile(folder, sizeof folder));
    EXPECT_EQ(std::string(folder), logs);
    // The size includes the terminating null, so six bytes keep five characters. The shortened
    // value still counts as success; a caller must pass a large enough buffer to get the whole
    // path.
    char small[6];
    ASSERT_TRUE(reader.ReadIniFile(small, sizeof small));
    EXPECT_EQ(std::string(small), logs.substr(0, 5));
    // A size that cannot hold a path is rejected with its own message.
    EXPECT_FALSE(reader.ReadIniFile(folder, -1));
    EXPECT_STREQ(reader.GetReadErrorText(), "Given size of path string is too small");

    // A folder that does not exist is refused; the caller's buffer holds the value.
    const std::string missing = m_folder.Path("NoLogs");
    CIniRead missingFolder(
        m_folder.Write("m.ini", "[DIRECTORY_PATHS]\nLogFilePath = " + missing + "\n").c_str());
    EXPECT_FALSE(missingFolder.ReadIniFile(folder, sizeof folder));
    EXPECT_EQ(std::string(folder), missing);
    const std::string message = "Tag >LogFilePath< identifies >" + missing + "<  but it appears not to exist";
    EXPECT_EQ(std::string(missingFolder.GetReadErrorText()), message);
    ASSERT_EQ(missingFolder.GetRefusals().size(), 1u);
    EXPECT_EQ(missingFolder.GetRefusals()[0].message, message);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the reader looks at it. A regular file is not accepted where a folder is expected.
    std::ofstream(m_folder.Path("NotAFolder")) << "x";
    CIniRead fileNotFolder(
        m_folder.Write("f.ini", "[DIRECTORY_PATHS]\nLogFilePath = " + m_folder.Path("NotAFolder") + "\n")
            .c_str());
    EXPECT_FALSE(fileNotFolder.ReadIniFile(folder, sizeof folder));

    CIniRead noFolder(m_folder.Write("x.ini", "[DIRECTORY_PATHS]\n").c_str());
    EXPECT_FALSE(noFolder.ReadIniFile(folder, sizeof folder));
    // An absent entry gives a different text from an unusable one: it names the item, the section
    // and the ini file instead of quoting a value.
    EXPECT_EQ(std::string(noFolder.GetReadErrorText()),
              "Ini_File_Reader::LookForValue\nDid not find Item <LogFilePath> under Key [DIRECTORY_PATHS]\n"
              "in file \n" +
                  m_folder.Path("x.ini"));
    EXPECT_STREQ(Feed().message, noFolder.GetReadErrorText());
}

TEST_F(CIniReadTest, single_items_are_read_through_an_opened_reader)
{
    const std::string ini = WriteIni("[FILES]\nHelpFile = " + m_folder.Path("missing.html") + "\n");
    CIniRead reader(m_record.get(), ini);
    // ReadItem works on the reader opened here, so a caller must check this result before asking
    // for items.
    ASSERT_TRUE(reader.OpenReader());
    char value[1000] = {};
    IniItemRequest item;
    item.section = "FILES";
    item.key = "HelpFile";
    item.destination = value;
    item.size = sizeof value;
    // False does not mean the buffer is untouched: the entry was found and its value stored, but
    // the file it names does not exist.
    EXPECT_FALSE(reader.ReadItem(item));
    EXPECT_STREQ(reader.GetReadErrorText(), reader.GetLastMessage());
    EXPECT_STREQ(value, m_folder.Path("missing.html").c_str());
    CIniRead noFile(m_record.get(), m_folder.Path("none.ini"));
    EXPECT_FALSE(noFile.OpenReader());
}

} // namespace
