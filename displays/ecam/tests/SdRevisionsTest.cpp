// The system display lists its own files, then its pages' in the unit's
// order, the permanent-data strip after the ninth page; each page lists its
// files, then the items it registers, in its order; once per run.
#include "testsupport/HelperProcess.h"
#include "testsupport/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The component-name column of every line of the listing.
std::vector<std::string> ListedFiles(const std::string& listing)
{
    std::vector<std::string> files;
    std::ifstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        // " <product> | <part> | <component> | <version> | "
        const auto first = line.find('|');
        // The part number is searched for from the first bar onward, so a match in the product
        // column does not count, and lines without a bar or a known part prefix, such as headings,
        // are skipped.
        if (first == std::string::npos ||
            (line.find("KW-P-", first) == std::string::npos && line.find("ZZ-", first) == std::string::npos)) {
            continue;
        }
        const auto second = line.find('|', first + 1);
        const auto third = line.find('|', second + 1);
        // Both bars must exist before the name is cut out. With no second bar, the search for the
        // third wraps to the start of the line and may find something, so the third alone proves
        // nothing.
        if (second == std::string::npos || third == std::string::npos) {
            continue;
        }
        // Takes the text strictly between the second and third bars, so "| DisplayApu.h |" gives "
        // DisplayApu.h " with its padding, which the next two steps trim. A column of blanks ends
        // up as an empty name.
        std::string name = line.substr(second + 1, third - second - 1);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        files.push_back(name);
    }
    return files;
}

// Each test runs the helper program anew and reads the listing it wrote. A fresh process is needed
// because registration is recorded once per run, so anything registered earlier in this process
// could be absent from the listing.
class SdRevisions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string listing = scratch.Path("KW-P-0001.txt");
        HelperProcess helper(std::string(ZZ_TEST_HELPERS) + "/SdRevisions_helper", {listing});
        // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no test
        // goes on to compare an empty file list.
        ASSERT_TRUE(helper.Started());
        ASSERT_EQ(helper.Wait(), 0);
        files = ListedFiles(listing);
    }
    // The item lines behind a page's last file, without the item base's own.
    std::vector<std::string> ItemsAfter(const std::string& file, std::size_t count) const
    {
        std::vector<std::string> items;
        // Item files can occur several times in the listing, as SdTitle.cpp is expected behind
        // five different pages. Starting from the page's own last file picks the run that belongs
        // to that page.
        auto at = std::find(files.begin(), files.end(), file);
        if (at == files.end()) {
            // An unlisted page gives an empty result, which then fails the comparison with the
            // expected items.
            return items;
        }
        for (++at; at != files.end() && items.size() < count; ++at) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test that drops both the source and the header of the item base. Skipped names do
            // not use up the count.
            if (at->rfind("BaseDisplayItem", 0) != 0) {
                items.push_back(*at);
            }
        }
        return items;
    }
    ScratchFolder scratch;
    std::vector<std::string> files;
};

TEST_F(SdRevisions, the_unit_lists_its_files_then_the_pages_in_its_order)
{
    const std::vector<std::string> pages = {
        "SystemDisplay.cpp",       "SystemDisplay.h",   "DisplayApu.cpp",        "DisplayApuInit.cpp",
        "DisplayApuUpdate.cpp",    "DisplayApu.h",      "DisplayEng.cpp",        "DisplayEngInit.cpp",
        "DisplayEngUpdate.cpp",    "DisplayCb.cpp",     "DisplayCbInit.cpp",     "DisplayCbUpdate.cpp",
        "StandardSd.cpp",          "StandardSd.h",      "DisplayStatus.cpp",     "DisplayStatusInit.cpp",
        "DisplayStatusUpdate.cpp", "DisplayCruise.cpp", "DisplayCruiseInit.cpp", "DisplayCruiseUpdate.cpp",
    };
    std::vector<std::string> listed;
    // Keeps the listing's order and its repeats, and ignores names outside the expected set, such
    // as item files between two pages. A page file listed twice would therefore appear twice here
    // and break the equality.
    for (const std::string& f : files) {
        if (std::find(pages.begin(), pages.end(), f) != pages.end()) {
            listed.push_back(f);
        }
    }
    EXPECT_EQ(listed, pages); // each once, though the registration ran twice
}

TEST_F(SdRevisions, each_page_lists_the_items_it_registers)
{
    const std::vector<std::string> apu = {
        "SdTitle.cpp",     "SdTitle.h",       "Generator.cpp",       "Generator.h",
        "ApuN1.cpp",       "ApuN1.h",         "ApuEgt.cpp",          "ApuEgt.h",
        "ApuEgtScale.tab", "ApuEgtLimit.tab", "ApuBleed.cpp",        "ApuBleed.h",
        "A320ApuEgt.cpp",  "A320ApuEgt.h",    "A320ApuEgtScale.tab", "A320ApuEgtLimit.tab",
    };
    // The number of items taken equals the number expected, so a missing item pulls in the next
    // page's first file and shows up as a difference, while further items after the last expected
    // one go unnoticed.
    EXPECT_EQ(ItemsAfter("DisplayApu.h", apu.size()), apu);
    const std::vector<std::string> title = {"SdTitle.cpp", "SdTitle.h"};
    for (const char* last : {"DisplayEngUpdate.cpp", "DisplayCbUpdate.cpp", "DisplayStatusUpdate.cpp",
                             "DisplayCruiseUpdate.cpp"}) {
        EXPECT_EQ(ItemsAfter(last, title.size()), title) << last;
    }
}

} // namespace
