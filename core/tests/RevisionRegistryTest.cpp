/*
 * Checks the configuration listing, a text table to which revision strings are added while it is
 * open. The open listing is state shared by the whole process: a string added before opening or
 * after closing leaves no row. The fixture gives each test its own file name and closes the
 * listing afterwards, so that one test does not write into the file of another. Expected text is
 * compared byte for byte, blanks included.
 */
#include "core/RevisionRegistry.h"
#include "core/KW_ErrorReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RevisionRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process number keeps parallel runs apart, and the test name keeps tests within one
        // run apart.
        m_path = (std::filesystem::temp_directory_path() /
                  ("zz-listing-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt"))
                     .string();
    }
    void TearDown() override
    {
        // Closing comes first so that a test which stopped early leaves no listing open for the
        // next one. A second close after the test's own is harmless.
        CloseConfigurationReport();
        std::filesystem::remove(m_path);
    }
    std::string m_path;
};

// Opening and closing without any accepted string leaves exactly this text, which two tests below
// use as the sign of an empty listing.
const char* const kHeader =
    "               Halvony Ltd. Configuration Control[KW0103] Version 2.3  Report: \n\n"
    "=============================================================================="
    "================\n"
    "         Product Name |            Halvony P/N |                Component name | "
    "   Version |\n"
    "=============================================================================="
    "================\n";

// Words may be separated by several blanks. A string with three words takes its component name and
// version from the row before, so the CFmsClass row shows Fms.h and 1.4. A string with fewer words
// gets the fixed complaint line, whose spelling is part of the expected output.
TEST_F(RevisionRegistryTest, writes_the_listing_byte_for_byte)
{
    AddRevision("%Z% KW-P-0001-02 KW-P-0001-02-0001 Early.cpp $Revision: 1.0 $"); // before opening
    OpenConfigurationReport(m_path.c_str());
    EXPECT_TRUE(IsConfigurationReportOpen());
    AddRevision("%Z% KW-P-0001-02 KW-P-0001-02-7039 Fms.cpp $Revision: 1.9 $");
    AddRevision("%Z%   KW-P-0001-02  KW-P-0001-02-7039   Fms.h $Revision: 1.4");
    AddRevision("%Z% CFmsClass KW2101:03");             // three words: the rest repeats
    AddRevision("%Z% Tables KW2101:04 Tables.cpp 2.1"); // no "$Revision": word 4
    AddRevision("OneWord");
    AddRevision("");
    CloseConfigurationReport();
    AddRevision("%Z% KW-P-0001-02 KW-P-0001-02-0002 Late.cpp $Revision: 1.0 $"); // after closing

    std::string expected =
        std::string(kHeader) +
        "         KW-P-0001-02 |      KW-P-0001-02-7039 |                       Fms.cpp |        "
        "1.9 | \n"
        "         KW-P-0001-02 |      KW-P-0001-02-7039 |                         Fms.h |        "
        "1.4 | \n"
        "            CFmsClass |              KW2101:03 |                         Fms.h |        "
        "1.4 | \n"
        "               Tables |              KW2101:04 |                    Tables.cpp |        "
        "2.1 | \n"
        "Unrecongnisable Configuration string \n"
        "Unrecongnisable Configuration string \n";
    EXPECT_EQ(ReadFile(m_path), expected);
}

TEST_F(RevisionRegistryTest, accepts_a_windows_style_path_and_skips_a_listing_it_cannot_open)
{
    std::string windows = m_path;
    for (char& c : windows)
        if (c == '/')
            c = '\\';
    OpenConfigurationReport(windows.c_str());
    EXPECT_TRUE(IsConfigurationReportOpen());
    CloseConfigurationReport();
    // The file is found under the path with forward slashes, so the backslashes were converted
    // rather than taken as part of a file name.
    EXPECT_EQ(ReadFile(m_path), kHeader);

    OpenConfigurationReport("/nonexistent-folder-zz/KW-P-0014.txt");
    EXPECT_FALSE(IsConfigurationReportOpen());
    AddRevision("%Z% KW-P-0001-02 KW-P-0001-02-7039 Fms.cpp $Revision: 1.9 $"); // dropped quietly
}

int CountOf(const std::string& text, const std::string& word)
{
    int n = 0;
    // The search resumes one character after the last match, so overlapping matches count as well.
    for (std::size_t p = text.find(word); p != std::string::npos; p = text.find(word, p + 1))
        ++n;
    return n;
}

// A class registers its lines once however often it is constructed. (Run on
// its own, as ctest runs it, the first construction is the one below.)
TEST_F(RevisionRegistryTest, a_class_constructed_twice_adds_its_lines_once)
{
    OpenConfigurationReport(m_path.c_str());
    KW_ErrorReport first;
    KW_ErrorReport second;
    CloseConfigurationReport();
    std::string listing = ReadFile(m_path);
    // Zero is allowed because the class may already have been constructed earlier in this process,
    // with its lines gone to another listing or dropped.
    EXPECT_LE(CountOf(listing, "KW_ErrorReport.cpp"), 1);
    EXPECT_EQ(CountOf(listing, "KW_ErrorReport.cpp"), CountOf(listing, "KW_ErrorReport.h "));

    OpenConfigurationReport(m_path.c_str());
    KW_ErrorReport third;
    CloseConfigurationReport();
    // Registration is once per process, not once per listing: a new listing does not receive the
    // lines again.
    EXPECT_EQ(ReadFile(m_path), kHeader);
}

} // namespace
