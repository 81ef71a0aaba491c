// The navigation databases build on the core and the platform only: no source
// of them includes a header of the flight plan or of any library above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Returns one entry for each offending line as path:number: text, so a failed test prints places
// that can be opened directly.
std::vector<std::string> IncludesOfLaterLibraries(const std::filesystem::path& folder)
{
    // The slash after the group makes the whole folder name count: "app/Main.h" matches but
    // "apple/Main.h" does not. Blanks around the hash and both include forms are accepted.
    const std::regex later(
        R"(^\s*#\s*include\s*[<"](flightplan|cockpit|flightmodel|flightcontrols|engines|systems|autoflight|fmc|mcdu|displays|app)/)");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, later))
                found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
        }
    }
    return found;
}

TEST(LibraryRule, no_navdata_source_includes_a_library_that_builds_on_it)
{
    // The walk covers the tests folder too, so the test sources obey the same rule.
    const std::vector<std::string> found = IncludesOfLaterLibraries(ZZ_SOURCE_DIR "/navdata");
    std::string listing;
    for (const std::string& line : found)
        listing += line + "\n";
    EXPECT_TRUE(found.empty()) << listing;
}

TEST(LibraryRule, the_check_finds_such_an_include)
{
    const std::filesystem::path folder =
        std::filesystem::path(ZZ_BINARY_DIR) / "test-output/navdata-library-rule";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // scan. The first include names navdata, which is not in the list; the indented second one is
    // the single hit.
    std::ofstream(folder / "Unit.cpp")
        << "#include \"navdata/CFixManager.h\"\n  #include \"flightplan/CRouteManager.h\"\n";
    EXPECT_EQ(IncludesOfLaterLibraries(folder).size(), 1u);
}

} // namespace
