// The cockpit framework builds on the core and the platform only: no source of
// it includes a header of the display library or the flight management,
// which build on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Walks a source tree recursively and returns one "path:line: text" entry for each include of a
// library that the cockpit must not depend on. One test expects an empty list for the real cockpit
// sources, and the other plants a forbidden include to prove that the search can find one.
std::vector<std::string> IncludesOfLaterLibraries(const std::filesystem::path& folder)
{
    // The folder name must directly follow the quote or bracket, so "cockpit/displays/X.h" does
    // not match.
    const std::regex later(R"(^\s*#\s*include\s*[<"](displays|fmc|mcdu|app|autoflight|systems|engines)/)");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        // Counting starts at 1 to agree with editors.
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, later)) {
                found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

TEST(LibraryRule, no_cockpit_source_includes_a_library_that_builds_on_it)
{
    const std::vector<std::string> found = IncludesOfLaterLibraries(ZZ_SOURCE_DIR "/cockpit");
    std::string listing;
    for (const std::string& line : found) {
        listing += line + "\n";
    }
    EXPECT_TRUE(found.empty()) << listing;
}

TEST(LibraryRule, the_check_finds_such_an_include)
{
    const std::filesystem::path folder = std::filesystem::path(ZZ_BINARY_DIR) / "test-output/library-rule";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scan. Only its second, indented line matches, hence one entry.
    std::ofstream(folder / "Unit.cpp") << "#include \"cockpit/Pfd.h\"\n  #include \"displays/items/Fma.h\"\n";
    EXPECT_EQ(IncludesOfLaterLibraries(folder).size(), 1u);
}

} // namespace
