// The component numbers of our own in the revision strings of the sources:
// each belongs to one component, and the sources carry them in the one form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool WrittenByGenerator(const std::string& text)
{
    return text.rfind("// Written by tools/", 0) == 0;
}

TEST(RevisionNumbers, no_two_components_share_a_number_of_ours)
{
    const fs::path root = ZZ_SOURCE_DIR;
    const std::regex revision(R"("%Z%\s+\S+\s+(\S+))");
    // Number -> the sources that declare it; the sources one generator writes count as one.
    std::map<std::string, std::set<std::string>> owners;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name == "tests" || name[0] == '.' ||
                                   name == "tools" || name == "benchmarks")) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        std::ifstream in(it->path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        const std::string owner = WrittenByGenerator(source) ? "generated tables" : it->path().string();
        for (auto m = std::sregex_iterator(source.begin(), source.end(), revision); m != std::sregex_iterator();
             ++m) {
            const std::string number = (*m)[1];
            if (number.rfind("ZZ-", 0) == 0) {
                owners[number].insert(owner);
            }
        }
    }
    EXPECT_GT(owners.size(), 100u);
    const std::regex form(R"(ZZ-[A-Z_]+-\d{3})");
    for (const auto& [number, files] : owners) {
        EXPECT_TRUE(std::regex_match(number, form)) << number;
        EXPECT_EQ(files.size(), 1u) << number << " is declared in " << files.size() << " sources, first "
                                    << *files.begin();
    }
}

} // namespace
