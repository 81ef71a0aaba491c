// The company-route folder: which file names are listed by city pair and by
// name, how many are copied, and the summary line of a listed route.

#include "navdata/CCompanyRoute.h"
#include "navdata/FolderListing.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class CompanyRouteTest : public ::testing::Test
{
protected:
    void SetUp() override { routes.SetDirectory(folder.Folder().c_str()); }
    TestFolder folder;
    CCompanyRoute routes;
};

TEST_F(CompanyRouteTest, lists_a_route_by_city_pair_and_by_name)
{
    folder.Write("EGLL_LFPG_001.Flp", "x\n");
    folder.Write("EGLL_LFPG.Flp", "x\n");
    folder.Write("EGLL_LFPG_A_B.Flp", "x\n");
    folder.Write("EGCC_LFPG_002.Flp", "x\n");
    folder.Write("EGLL_LFPG_003.txt", "x\n");
    std::filesystem::create_directories(folder.Folder() + "/EGLL_LFPG_DIR.Flp");
    CompanyRouteEntry found[5] = {};
    EXPECT_EQ(routes.ListCityPairRoutes({"EGLL", "LFPG", 5, found}), 2);
    EXPECT_STREQ(found[0].fileTitle, "EGLL_LFPG_001");
    EXPECT_STREQ(found[0].routeName, "001");
    EXPECT_STREQ(found[1].fileTitle, "EGLL_LFPG_A_B");
    EXPECT_STREQ(found[1].routeName, "A");
    EXPECT_STREQ(routes.FindRoute("001"), "EGLL_LFPG_001");
    EXPECT_STREQ(routes.FindRoute("002"), "EGCC_LFPG_002");
    EXPECT_STREQ(routes.FindRoute("999"), "");
}

TEST_F(CompanyRouteTest, a_capital_extension_matches_but_stays_in_the_route_name)
{
    folder.Write("EGLL_LFPG_CAP.FLP", "x\n");
    CompanyRouteEntry found[2] = {};
    EXPECT_EQ(routes.ListCityPairRoutes({"EGLL", "LFPG", 2, found}), 1);
    EXPECT_STREQ(found[0].routeName, "CAP.FLP");
    EXPECT_STREQ(routes.FindRoute("CAP"), "");
}

TEST_F(CompanyRouteTest, copies_at_most_the_capacity_and_counts_all)
{
    for (int i = 0; i < 8; ++i)
        folder.Write("EGLL_LFPG_R" + std::to_string(i) + ".Flp", "x\n");
    folder.Write("EGCC_EGLL_X.Flp", "x\n");
    CompanyRouteEntry found[6] = {};
    EXPECT_EQ(routes.ListCityPairRoutes({"EGLL", "LFPG", 5, found}), 8);
    EXPECT_STREQ(found[4].routeName, "R4");
    EXPECT_STREQ(found[5].routeName, "");
    EXPECT_EQ(routes.ListCityPairRoutes({"KJFK", "KBOS", 5, found}), 0);
}

TEST_F(CompanyRouteTest, an_empty_or_missing_folder_fails_with_the_pattern)
{
    CompanyRouteEntry found[1] = {};
    EXPECT_EQ(routes.ListCityPairRoutes({"EGLL", "LFPG", 1, found}), -1);
    EXPECT_EQ(std::string(routes.GetErrorText()),
              "CCompanyRoute::SearchAndListDid not find Directory " + folder.Folder() + "\\*.flp");
    routes.SetDirectory((folder.Folder() + "/missing").c_str());
    EXPECT_FALSE(routes.SearchAndList());
}

TEST_F(CompanyRouteTest, reads_the_summary_of_a_listed_route)
{
    folder.Write("EGLL_KJFK_001.Flp", "<Start>\nV=2\nSummary=EGLL|CPT|UL9|KJFK|\nOrigin=EGLL\n");
    folder.Write("EGLL_KJFK_002.Flp", "<Start>\nV=1\n");
    routes.SetSearchMode(CCompanyRoute::kAllFiles);
    ASSERT_TRUE(routes.SearchAndList());
    const char* summary = routes.GetSummary(0);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(std::string(summary), "Summary=EGLL|CPT|UL9|KJFK|\n");
    EXPECT_STREQ(routes.GetSummaryOrigin(), "EGLL");
    EXPECT_STREQ(routes.GetSummaryDestination(), "KJFK");
    // No summary line: the previous summary stays.
    EXPECT_EQ(std::string(routes.GetSummary(1)), "Summary=EGLL|CPT|UL9|KJFK|\n");
    EXPECT_EQ(routes.GetSummary(2), nullptr);
    EXPECT_EQ(routes.GetSummary(-1), nullptr);
}

TEST_F(CompanyRouteTest, a_long_line_is_one_line_whose_rest_holds_no_summary)
{
    // The text after the 1023rd character of a long line is not a line of its own.
    folder.Write("EGLL_KJFK_001.Flp", "<Start>\nV=2\n" + std::string(1023, 'x') + "Summary=FAKE|X|\n" +
                                          "Summary=EGLL|CPT|KJFK|\n");
    routes.SetSearchMode(CCompanyRoute::kAllFiles);
    ASSERT_TRUE(routes.SearchAndList());
    ASSERT_NE(routes.GetSummary(0), nullptr);
    EXPECT_EQ(std::string(routes.GetSummary(0)), "Summary=EGLL|CPT|KJFK|\n");
}

// Only regular files are routes: a pipe would hang whoever opens it. Names
// of any length and any bytes are listed as they are, and a folder whose
// path is longer than a fixed buffer is still the folder searched.
TEST_F(CompanyRouteTest, the_folder_listing_takes_regular_files_of_any_name)
{
    const std::string longName = "EGLL_LFPG_" + std::string(241, 'L') + ".Flp"; // 255 bytes, the most
    const std::string oddName = "EGLL_LFPG_\xff\xfe\x80.Flp";
    folder.Write(longName, "x\n");
    folder.Write(oddName, "x\n");
    folder.Write("EGLL_LFPG_001.Flp", "x\n");
    ASSERT_EQ(mkfifo((folder.Folder() + "/EGLL_LFPG_PIPE.Flp").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder.Folder() + "/EGLL_LFPG_001.Flp",
                                    folder.Folder() + "/EGLL_LFPG_LINK.Flp");
    std::filesystem::create_symlink(folder.Folder() + "/nowhere", folder.Folder() + "/EGLL_LFPG_DEAD.Flp");
    FolderListing listing;
    ASSERT_TRUE(listing.Search(folder.Folder().c_str(), ".flp"));
    std::vector<std::string> names;
    for (int i = 0; i < listing.Count(); ++i)
        names.emplace_back(listing.Name(i));
    EXPECT_EQ(names,
              (std::vector<std::string>{"EGLL_LFPG_001.Flp", "EGLL_LFPG_LINK.Flp", longName, oddName}));

    // The same through the route list, whose fixed fields cut the names.
    routes.SetSearchMode(CCompanyRoute::kAllFiles);
    ASSERT_TRUE(routes.SearchAndList());
    ASSERT_EQ(routes.GetNumberOfEntries(), 4);
    EXPECT_STREQ(routes.GetEntry(2)->fileTitle, ("EGLL_LFPG_" + std::string(9, 'L')).c_str());

    std::string deep = folder.Folder();
    while (deep.size() < 1300)
        deep += "/" + std::string(200, 'd');
    std::filesystem::create_directories(deep);
    std::ofstream(deep + "/EGCC_EGLL_001.Flp") << "x\n";
    ASSERT_TRUE(listing.Search(deep.c_str(), ".Flp")) << listing.GetError();
    ASSERT_EQ(listing.Count(), 1);
    EXPECT_STREQ(listing.Name(0), "EGCC_EGLL_001.Flp");
}

} // namespace
