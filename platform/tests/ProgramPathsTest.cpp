/*
 * Checks path normalisation, the program's own folder and name, the temporary folder and the
 * system error texts against fixed results. Expected paths are put together from ZZ_BINARY_DIR and
 * the folder functions, so they follow the build tree. The TMPDIR test changes the environment of
 * the whole process and puts it back before it ends.
 */
#include "platform/ProgramPaths.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST(ProgramPaths, the_program_folder_is_where_the_test_program_lives)
{
    EXPECT_EQ(ProgramFolder(), std::string(ZZ_BINARY_DIR) + "/tests");
    EXPECT_EQ(ProgramName(), "platform_tests");
    EXPECT_EQ(ProgramFilePath(), ProgramFolder() + "/platform_tests");
}

TEST(ProgramPaths, normalises_windows_paths)
{
    const std::string program = ProgramFolder();
    const std::string build = std::string(ZZ_BINARY_DIR);
    const std::string tmp = TemporaryFolder();
    struct Case
    {
        const char* in;
        std::string out;
    } cases[] = {
        {"..\\data\\NavData\\", build + "/data/NavData/"},
        {"../data/NavData/pssvor.dat", build + "/data/NavData/pssvor.dat"},
        {"  ..\\data\\x.txt", build + "/data/x.txt"},
        {"..\\..\\..\\", std::string()}, // filled below: three levels up from the program
        {"C:\\Temp\\Zidoziz_LogFile.txt", tmp + "/Zidoziz_LogFile.txt"},
        {"c:\\temp", tmp},
        {"C:\\Temp\\", tmp + "/"},
        {"C:\\Data\\help.chm", "/Data/help.chm"},
        {"C:\\Program Data\\Zidoziz\\", "/Program Data/Zidoziz/"},
        {"Rivizoza.exe", "Rivizoza"},
        {"..\\Zirizuv.EXE", build + "/Zirizuv"},
        {"data\\\\Routes//EGLL_LFPG_ABC1.Flp", "data/Routes/EGLL_LFPG_ABC1.Flp"},
        {"/abs/./path/../file", "/abs/file"},
        {"Zidoziz.ini", "Zidoziz.ini"},
        {"", ""},
    };
    // Cuts the last component three times: /a/b/c/tests becomes /a. Once the text is empty, rfind
    // finds nothing and substr leaves it empty, which stands for the root.
    std::string up = program;
    for (int i = 0; i < 3; ++i)
        up = up.substr(0, up.rfind('/'));
    // The index is the row's place in the table, so a row inserted above it must move it too.
    cases[3].out = (up.empty() ? "/" : up + "/");
    for (const Case& c : cases)
        EXPECT_EQ(NormalisePath(c.in), c.out) << c.in;
}

TEST(ProgramPaths, bounded_form_reports_a_result_that_does_not_fit)
{
    // Eight bytes hold seven characters and the terminator, so the twelve characters of
    // abc/defgh/ij are cut to abc/def.
    char buffer[8];
    EXPECT_TRUE(NormalisePath("a\\b", buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "a/b");
    EXPECT_FALSE(NormalisePath("abc\\defgh\\ij", buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "abc/def");
    EXPECT_TRUE(NormalisePath(nullptr, buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "");
}

TEST(ProgramPaths, temporary_folder_follows_tmpdir)
{
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("TMPDIR", "/var/tmp/", 1);
    EXPECT_EQ(TemporaryFolder(), "/var/tmp");
    EXPECT_EQ(NormalisePath("C:\\Temp\\a.txt"), "/var/tmp/a.txt");
    // A variable that was unset is removed again, not left behind as an empty one.
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST(SystemError, gives_the_system_text)
{
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
    char small[6];
    EXPECT_STREQ(SystemErrorText(ENOENT, small, sizeof(small)), "No su");
    errno = EACCES;
    EXPECT_EQ(LastSystemErrorText(), "Permission denied");
}

} // namespace
