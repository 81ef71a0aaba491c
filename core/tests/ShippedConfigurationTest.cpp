// The configuration the trainer ships with, read as the trainer reads it.

#include "core/CIniRead.h"

#include "core/record/GenericSimSharedMemory.h"

#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kIni = std::string(ZZ_DATA_DIR) + "/Zidoziz.ini";

// Only the folder goes through canonical, which throws for a path that does not exist. The name is
// appended afterwards, so a file that is not there, such as the main picture, can still be given
// as an expected path.
std::string Data(const std::string& name)
{
    return (fs::canonical(ZZ_DATA_DIR) / name).string();
}

TEST(ShippedConfiguration, sits_beside_the_programs_and_in_the_data_folder)
{
    ASSERT_TRUE(fs::exists(kIni));
    // The other tests read the copy in the data folder, so this match is what lets their results
    // hold for the copy beside the programs.
    EXPECT_EQ(ScratchFolder::ReadPath(std::string(ZZ_BIN_DIR) + "/Zidoziz.ini"),
              ScratchFolder::ReadPath(kIni));
}

TEST(ShippedConfiguration, fills_every_folder_file_font_and_the_frame_rate_of_a_fresh_record)
{
    // On the heap because the record is large, over 100,000 bytes.
    auto record = std::make_unique<GenericSimSharedMemory>();
    CIniRead reader(record.get(), kIni);
    // The result is not checked, because an entry whose file is missing makes a read fail although
    // its value has been stored. The values are compared below instead.
    reader.ReadIniFile(0, 4);
    const ConfigurationPaths& p = record->paths;
    struct Field
    {
        // A label for the failure message, not a key that is looked up. So "FixData (waypoints)"
        // can mark the second field that is expected to hold the FixData path.
        const char* key;
        const char* value;
        std::string expected;
    };
    // The value pointers lead into the record or the reader, which both outlive the table.
    // ProgramPath is the one entry expected in the program folder; the others lie under the data
    // folder.
    const Field fields[] = {
        {"CockpitPanelBitMaps", p.cockpitPanelBitMaps, Data("Bitmaps")},
        {"ProgramPath", p.programPath, fs::canonical(ZZ_BIN_DIR).string()},
        {"CompanyRoutes", p.companyRoutes, Data("CoRoutes")},
        {"LogFilePath", p.logFilePath, Data("Logs")},
        {"SoundFiles", p.soundFiles, Data("Sounds")},
        {"NavData", p.navDataPath, Data("NavData")},
        {"HelpFile", p.helpFile, Data("Help/Zidoziz_Help.html")},
        {"Airports", p.airportsFile, Data("NavData/PSSAPT.dat")},
        {"Runways", p.runwaysFile, Data("NavData/pssrwy.dat")},
        {"VorData", p.vorDataFile, Data("NavData/pssvor.dat")},
        {"NdbData", p.ndbDataFile, Data("NavData/pssndb.dat")},
        {"FixData", p.fixDataFile, Data("NavData/pssfix.dat")},
        {"FixData (waypoints)", p.waypointDataFile, Data("NavData/pssfix.dat")},
        {"Airways", p.airwaysFile, Data("NavData/pssawy.dat")},
        {"AirwaysIntercept", p.airwaysInterceptFile, Data("NavData/pssawyint.dat")},
        {"SID", p.sidFile, Data("NavData/psssid.dat")},
        {"STAR", p.starFile, Data("NavData/pssstar.dat")},
        {"MainPicture", reader.GetMainPicture(), Data("Bitmaps/MainPicture.bmp")},
        {"FoMainPicture", reader.GetFoMainPicture(), Data("Bitmaps/MainPicture.bmp")},
    };
    for (const Field& f : fields) {
        EXPECT_EQ(std::string(f.value), f.expected) << f.key;
    }
    // The folders the configuration names are shipped.
    for (const char* folder :
         {p.cockpitPanelBitMaps, p.companyRoutes, p.logFilePath, p.soundFiles, p.navDataPath}) {
        // The paths come from the record just filled, so this checks the folders a program would
        // really use.
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
    EXPECT_EQ(record->fontSizes.largeFont, 213);
    EXPECT_EQ(record->fontSizes.smallFont, 160);
    EXPECT_EQ(record->fontSizes.ecamFont, 200);
    EXPECT_EQ(record->fontSizes.titleFont, 266);
    EXPECT_EQ(record->fontSizes.fmcLargeFont, 193);
    EXPECT_EQ(record->fontSizes.fmcSmallFont, 166);
    EXPECT_EQ(record->fontSizes.font240, 0);
    EXPECT_EQ(record->frameControl.iterationRate, 30);
    EXPECT_FALSE(reader.IsAlternativeLayout());
    EXPECT_TRUE(reader.ShouldAsk());
}

TEST(ShippedConfiguration, every_files_entry_names_a_file_or_gives_the_missing_file_message)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    CIniRead reader(record.get(), kIni);
    // Needed before single items are read with ReadItem; the other tests call ReadIniFile without
    // this step.
    ASSERT_TRUE(reader.OpenReader());
    // Shipped now; the main picture comes with its own data.
    const struct
    {
        const char* key;
        // False means the file may be present or not, and the test then goes by what it finds on
        // disk.
        bool shipped;
    } entries[] = {{"HelpFile", true}, {"Airports", true},     {"Runways", true},
                   {"VorData", true},  {"NdbData", true},      {"FixData", true},
                   {"Airways", true},  {"MainPicture", false}, {"FoMainPicture", false},
                   {"SID", true},      {"STAR", true},         {"AirwaysIntercept", true}};
    for (const auto& entry : entries) {
        // Cleared anew for each entry, so a value left from the one before cannot pass for this
        // one.
        char value[CIniRead::kNameSize] = {};
        IniItemRequest item;
        item.section = "FILES";
        item.key = entry.key;
        item.destination = value;
        item.size = sizeof value;
        const bool found = reader.ReadItem(item);
        // The value is stored even if its file is missing. An empty value would mean that the
        // entry itself was not found, which is a different failure from the one tested below.
        ASSERT_NE(value[0], '\0') << entry.key << " is in the configuration";
        // A shipped file must be found, so its absence fails the test. For the two picture entries
        // the expected result follows the disk.
        if (entry.shipped || fs::exists(value)) {
            EXPECT_TRUE(found) << reader.GetLastMessage();
        } else {
            EXPECT_FALSE(found);
            // The message names the key and the full path, and has two spaces before "but", which
            // the comparison requires.
            EXPECT_EQ(std::string(reader.GetLastMessage()), std::string("Tag >") + entry.key +
                                                                "< identifies >" + value +
                                                                "<  but it appears not to exist");
        }
    }
}

TEST(ShippedConfiguration, the_main_programs_two_reads)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    CIniRead reader(record.get(), kIni);
    // Two items are asked for in one call by joining their flags. A missing picture is enough to
    // make the whole read false, even though the folder exists.
    const bool read = reader.ReadIniFile(CIniRead::kMainPicture | CIniRead::kCockpitPanelBitMaps, 1);
    const std::string picture = Data("Bitmaps/MainPicture.bmp");
    if (fs::exists(picture)) {
        EXPECT_TRUE(read) << reader.GetLastMessage();
    } else {
        EXPECT_FALSE(read);
        EXPECT_EQ(std::string(reader.GetLastMessage()),
                  "Tag >MainPicture< identifies >" + picture + "<  but it appears not to exist");
    }
    // A reader of its own, so the log folder is read independently of how the picture read ended.
    // This overload writes the path into the caller's buffer, whose size is passed along.
    CIniRead logFolder(record.get(), kIni);
    char folder[1000];
    ASSERT_TRUE(logFolder.ReadIniFile(folder, sizeof folder));
    EXPECT_EQ(std::string(folder), Data("Logs"));
}

} // namespace
