/*
 * Loads small fix and navaid files written by each test and checks the records, the lookups and
 * the latitude bands that come out of them. The fixture writes the files into a test folder, has
 * the managers read them, and clears the class-wide tables before and after each test.
 * WayPointManager is given no file here: it answers from what the two managers have loaded, so a
 * test loads first and looks up afterwards. Navaids are sorted north to south on loading, while
 * fixes keep the order of their file, and the expected indexes depend on that.
 */
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/WayPointManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GoogleTest builds a new fixture object for each test, but the managers' tables outlive it, so
// they have to be cleared by hand.
class FixAndNavAidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFixManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
    }
    void TearDown() override { SetUp(); }

    // Adds the header line that the reader skips, so `lines` holds records only and the first of
    // them gets index 0.
    bool LoadFixes(const std::string& lines)
    {
        return fixes.ReadFixDataBase(
            folder.Write("pssfix.dat", "ident|latitude|longitude\n" + lines).c_str());
    }
    // Both files are written before the read, because ReadDataBase is given the folder and fails
    // if either file is missing.
    bool LoadNavAids(const std::string& vor, const std::string& ndb)
    {
        folder.Write("pssvor.dat", "VOR header\n" + vor);
        folder.Write("pssndb.dat", "NDB header\n" + ndb);
        return navaids.ReadDataBase(folder.Folder().c_str());
    }

    // Declared before the managers, so it is built before them and destroyed after them.
    TestFolder folder;
    CFixManager fixes;
    CNavAidManager navaids;
};

} // namespace

// Seven lines, four of them good. The bad ones are the line with two fields, the comment and the
// line of bare separators: a comment has no special treatment in this file and counts as bad.
TEST_F(FixAndNavAidTest, reads_fix_lines_with_blanks_long_idents_and_bad_lines)
{
    ASSERT_TRUE(LoadFixes("ABCDE|51.5|-0.25\n"
                          "AB CDE|1|2\n"
                          "LONGIDENTXYZ|0.5|3\n"
                          "ONLY|12\n"
                          "; comment\n"
                          "||\n"
                          "X||3|4\n"));
    ASSERT_EQ(fixes.GetNumberOfFixes(), 4);
    EXPECT_EQ(fixes.GetBadLineCount(), 3);
    FixRecord f;
    ASSERT_TRUE(fixes.GetFix(0, &f));
    EXPECT_STREQ(f.ident, "ABCDE");
    EXPECT_DOUBLE_EQ(f.latitude, 51.5);
    EXPECT_DOUBLE_EQ(f.longitude, -0.25);
    ASSERT_TRUE(fixes.GetFix(1, &f));
    // The blank inside "AB CDE" is dropped, which makes it the same ident as index 0. Both stay in
    // the table.
    EXPECT_STREQ(f.ident, "ABCDE");
    ASSERT_TRUE(fixes.GetFix(2, &f));
    // Idents are cut to nine characters.
    EXPECT_STREQ(f.ident, "LONGIDENT");
    ASSERT_TRUE(fixes.GetFix(3, &f)); // an empty field does not count: X|3|4
    EXPECT_DOUBLE_EQ(f.latitude, 3.0);
    // The count itself is the first index that is refused.
    EXPECT_FALSE(fixes.GetFix(4, &f));
}

TEST_F(FixAndNavAidTest, finds_fixes_exactly_or_by_containment)
{
    ASSERT_TRUE(LoadFixes("ABCDE|51.5|-0.25\nABC|50|0\nXABCX|49|1\n"));
    int idx[5];
    // The exact search takes neither ABCDE nor XABCX. Results are written from the front of the
    // array, and -1 marks their end.
    ASSERT_TRUE(fixes.FindFixes("ABC", idx, 5));
    EXPECT_EQ(idx[0], 1);
    EXPECT_EQ(idx[1], -1);
    EXPECT_FALSE(fixes.FindFixes("ABCDEFGHIJK", idx, 5));
    EXPECT_FALSE(fixes.FindFixes("", idx, 5));
    EXPECT_TRUE(fixes.FindFixContaining("ABC"));
    // ABCDE, ABC and XABCX all contain the text, and the current index is left on the last of
    // them.
    EXPECT_EQ(fixes.GetMatchCount(), 3);
    EXPECT_EQ(fixes.GetCurrentIndex(), 2);
    EXPECT_FALSE(fixes.FindFixContaining("QQQ"));
}

// The table is not sorted on loading, so the file itself lists the fixes from north to south. A
// band is a range of indexes around a latitude that lets a search pass over the rest of the table.
TEST_F(FixAndNavAidTest, fix_bands_follow_the_north_to_south_order)
{
    ASSERT_TRUE(LoadFixes(
        "N60|60|0\nN55|55|0\nN40|40|0\nN20|20|0\nN5|5|0\nS5|-5|0\nS20|-20|0\nS40|-40|0\nS60|-60|0\n"));
    EXPECT_EQ(fixes.GetBandStart(60), 0);
    EXPECT_EQ(fixes.GetBandStart(45), 1); // last index above 50
    EXPECT_EQ(fixes.GetBandEnd(45), 2);   // last index above 30
    EXPECT_EQ(fixes.GetBandStart(-60), 7);
    // The southern end is the number of fixes, one past the last index.
    EXPECT_EQ(fixes.GetBandEnd(-60), 9);
    // The box spans latitudes 54 to 56, so index 1 (N55) is inside and index 0 (N60) is not. A
    // null record pointer asks for the answer alone.
    FixBox box{56, 54, -1, 1};
    EXPECT_TRUE(fixes.FixInBox(box, 1, nullptr));
    EXPECT_FALSE(fixes.FixInBox(box, 0, nullptr));
}

// Fix indexes are offset by kFixIndexBase in the waypoint numbering, and the table must end before
// they reach 130000.
TEST_F(FixAndNavAidTest, the_fix_table_stops_before_the_lat_long_point_index)
{
    std::string lines;
    for (int i = 0; i < CFixManager::kMaxFixes + 3; ++i)
        lines += "F" + std::to_string(i) + "|50|0\n";
    // A full table does not fail the load: the read returns true, and the error text tells how
    // many lines were skipped.
    ASSERT_TRUE(LoadFixes(lines));
    EXPECT_EQ(fixes.GetNumberOfFixes(), CFixManager::kMaxFixes);
    EXPECT_TRUE(fixes.IsTableFull());
    EXPECT_LT(WayPointManager::kFixIndexBase + fixes.GetNumberOfFixes() - 1, 130000);
    EXPECT_NE(std::string(fixes.GetErrorText()).find("latitude/longitude point index"), std::string::npos);
    EXPECT_NE(std::string(fixes.GetErrorText()).find("3 more skipped"), std::string::npos);
}

TEST_F(FixAndNavAidTest, a_fix_file_without_a_valid_line_leaves_the_table_unloaded)
{
    // Success here means that the file could be read, not that it held a fix, so a caller has to
    // look at the count as well.
    ASSERT_TRUE(LoadFixes("bad\n"));
    EXPECT_EQ(fixes.GetNumberOfFixes(), 0);
    EXPECT_EQ(fixes.GetBandStart(50), 0);
    FixRecord f;
    EXPECT_FALSE(fixes.GetFix(0, &f));
    // The earlier read succeeded without a fix, yet this one still goes to its own file and fails,
    // naming the path.
    EXPECT_FALSE(fixes.ReadFixDataBase((folder.Folder() + "/missing").c_str()));
    EXPECT_NE(std::string(fixes.GetErrorText()).find("missing"), std::string::npos);
}

// The first AIRAC line wins over the second, and neither counts as a bad line. The one bad line is
// BAD, which has no frequency.
TEST_F(FixAndNavAidTest, reads_navaids_with_names_negative_numbers_and_the_airac_line)
{
    ASSERT_TRUE(LoadNavAids(";AIRAC: 0612 (\n"
                            ";AIRAC: 9999 (\n"
                            "BNN 51.7 -0.5 113.75 ;BOVINGDON\n"
                            "ABC 10.0-20.0 115.0 ;X\n"
                            "BAD 10.0 20.0\n",
                            "BN 30.0 1.0 400.0 ;NDB BN\n"));
    // The blank after the colon is part of the value.
    EXPECT_STREQ(navaids.GetAiracCycle(), " 0612");
    EXPECT_EQ(navaids.GetNumberOfNavAids(), 3);
    EXPECT_EQ(navaids.GetBadLineCount(), 1);
    NavAidRecord r;
    ASSERT_TRUE(navaids.GetNavAid(0, &r)); // sorted north to south
    EXPECT_STREQ(r.ident, "BNN");
    EXPECT_STREQ(r.name, "BOVINGDON");
    // Frequencies are whole hundredths: 113.75 becomes 11375, and the NDB's 400.0 becomes 40000.
    EXPECT_EQ(r.frequency, 11375);
    EXPECT_EQ(r.kind, CNavAidManager::kVor);
    EXPECT_EQ(r.rangeValue, 100);
    EXPECT_EQ(r.index, 0);
    ASSERT_TRUE(navaids.GetNavAid(1, &r));
    EXPECT_STREQ(r.ident, "BN");
    EXPECT_EQ(r.kind, CNavAidManager::kNdb);
    EXPECT_EQ(r.frequency, 40000);
    // The range value follows from the place in the sorted table, not from the file: places 0, 1
    // and 2 give 100, 98 and 97.
    EXPECT_EQ(r.rangeValue, 98);
    ASSERT_TRUE(navaids.GetNavAid(2, &r));
    EXPECT_DOUBLE_EQ(r.latitude, 10.0);
    // "10.0-20.0" has no blank, so the minus sign has to begin the second number.
    EXPECT_DOUBLE_EQ(r.longitude, -20.0);
    EXPECT_EQ(r.rangeValue, 97);
    EXPECT_FALSE(navaids.GetNavAid(3, &r));
}

// The same manager goes through two failed reads and then a good one, so a failure must not block
// a later try.
TEST_F(FixAndNavAidTest, navaids_without_an_airac_line_give_0010_and_missing_files_fail)
{
    EXPECT_FALSE(navaids.ReadDataBase(folder.Folder().c_str()));
    EXPECT_EQ(std::string(navaids.GetErrorText()), "CNavAidManager::ReadDataBase\nUnable to read VOR file");
    folder.Write("pssvor.dat", "header\nBNN 51.7 -0.5 113.75 ;BOVINGDON\n");
    EXPECT_FALSE(navaids.ReadDataBase(folder.Folder().c_str()));
    EXPECT_EQ(std::string(navaids.GetErrorText()), "CNavAidManager::ReadDataBase\nUnable to read NDB file");
    // The VOR file was readable this time, but its navaid is not kept when the NDB file is
    // missing.
    EXPECT_EQ(navaids.GetNumberOfNavAids(), 0);
    folder.Write("pssndb.dat", "header\n");
    std::string windowsFolder = folder.Folder();
    // The folder is passed with backslashes, so the reader has to turn them into separators that
    // work here.
    for (char& c : windowsFolder)
        if (c == '/')
            c = '\\';
    ASSERT_TRUE(navaids.ReadDataBase(windowsFolder.c_str())) << navaids.GetErrorText();
    EXPECT_EQ(navaids.GetNumberOfNavAids(), 1);
    EXPECT_STREQ(navaids.GetAiracCycle(), "0010");
}

// Sorted order is BNN (51.7), BNNX (40), BN (30), so the indexes are 0, 1 and 2.
TEST_F(FixAndNavAidTest, navaid_idents_match_on_four_padded_characters)
{
    ASSERT_TRUE(
        LoadNavAids("BNN 51.7 -0.5 113.75 ;BOVINGDON\nBNNX 40 0 112.0 ;LONG\n", "BN 30.0 1.0 400.0 ;BN\n"));
    int idx[4];
    ASSERT_TRUE(navaids.FindNavAids("BN", idx, 4));
    // "BN" is compared as BN and two blanks, so neither BNN nor BNNX matches.
    EXPECT_EQ(idx[0], 2);
    EXPECT_EQ(idx[1], -1);
    // The fifth character is ignored, which makes this a match for BNNX; with six characters the
    // search is refused.
    ASSERT_TRUE(navaids.FindNavAids("BNNXY", idx, 4));
    EXPECT_EQ(idx[0], 1);
    EXPECT_FALSE(navaids.FindNavAids("BNNXYZ", idx, 4));
    EXPECT_TRUE(navaids.CountNavAids("BNN"));
    EXPECT_FALSE(navaids.CountNavAids("XYZ"));
    NavAidBox box{52, 51, -1, 0};
    // Index 0 lies in the box, but the kind must fit too: the VOR call accepts it and the NDB call
    // does not.
    EXPECT_TRUE(navaids.GetVorIfInBox(box, 0, nullptr));
    EXPECT_FALSE(navaids.GetNdbIfInBox(box, 0, nullptr));
    NavAidBox south{31, 29, 0, 2};
    NavAidRecord r;
    EXPECT_TRUE(navaids.GetNdbIfInBox(south, 2, &r));
    EXPECT_STREQ(r.ident, "BN");
    // the southernmost navaid lies inside its band
    EXPECT_LE(navaids.GetBandStart(30.0), 2);
    // As with fixes, the end is one past the last index.
    EXPECT_EQ(navaids.GetBandEnd(-60.0), 3);
}

// Navaids keep their own index from 0 and fixes start at 20000, so here 0 and 1 are navaids and
// 20000 and 20001 are fixes.
TEST_F(FixAndNavAidTest, waypoint_lookup_maps_navaids_and_fixes_into_one_index_space)
{
    ASSERT_TRUE(LoadNavAids("BNN 51.7 -0.5 113.75 ;BOVINGDON\nABC 10 0 112 ;VOR ABC\n", ""));
    ASSERT_TRUE(LoadFixes("ABCDE|51.5|-0.25\nABC|50|0\n"));
    WayPointManager wpm;
    int idx[3];
    ASSERT_TRUE(wpm.FindWayPoints("ABC", idx, 3)); // three letters: a navaid, never the fix ABC
    EXPECT_EQ(idx[0], 1);
    EXPECT_EQ(idx[1], -1);
    ASSERT_TRUE(wpm.FindWayPoints("ABCDE", idx, 3)); // five letters: a fix
    EXPECT_EQ(idx[0], 20000);
    EXPECT_EQ(idx[1], -1);
    // The result is the capacity passed in, even with nothing found; the -1 in the first slot is
    // what tells a caller.
    EXPECT_EQ(wpm.FindWayPointsAll("ZZZZZ", idx, 3), 3);
    EXPECT_EQ(idx[0], -1);
    NavAidRecord r{};
    ASSERT_TRUE(wpm.GetRecord(20000, &r));
    EXPECT_EQ(r.kind, 20);
    // A fix is returned in a navaid record with its ident in the name field, so code that reads
    // ident must check the kind first.
    EXPECT_STREQ(r.name, "ABCDE");
    EXPECT_STREQ(r.ident, "");
    EXPECT_DOUBLE_EQ(r.latitude, 51.5);
    EXPECT_EQ(wpm.GetRecordKind(0), CNavAidManager::kVor);
    // The numbers between the last navaid and 20000 belong to nothing, nor does 20002, one past
    // the last fix.
    EXPECT_EQ(wpm.GetRecordKind(19999), -1);
    EXPECT_EQ(wpm.GetRecordKind(20002), -1);
    EXPECT_EQ(wpm.GetRecordKind(-1), -1);
    // No loaded ident equals ABCD, so this lookup does not ask for an exact match.
    EXPECT_TRUE(wpm.FindFirstWayPoint("ABCD"));
    EXPECT_TRUE(wpm.FindFirstWayPoint("BNN"));
    EXPECT_FALSE(wpm.FindFirstWayPoint("QQ"));
    EXPECT_STREQ(wpm.GetAiracCycle(), "0010");
}

TEST_F(FixAndNavAidTest, a_record_read_with_its_kind_tells_navaids_from_fixes)
{
    ASSERT_TRUE(LoadNavAids("BNN 51.7 -0.5 113.75 ;BOVINGDON\n", "BIG 51.0 -1.0 375 ;BIGGIN\n"));
    ASSERT_TRUE(LoadFixes("ABCDE|51.5|-0.25\n"));
    WayPointManager wpm;
    struct Case
    {
        int index;
        bool read;
        int kind;
    };
    // Covers a valid index of each kind, the first index past the navaids, the first past the
    // fixes, and a negative one.
    const Case cases[] = {{0, true, CNavAidManager::kVor}, {1, true, CNavAidManager::kNdb},
                          {20000, true, WayPointManager::kFixKind}, {20001, false, -1},
                          {2, false, -1},  {-1, false, -1}};
    for (const Case& c : cases) {
        NavAidRecord r{};
        // A value that is no kind, so that the -1 expected after a failed read must have been
        // written by the call.
        int kind = 99;
        EXPECT_EQ(wpm.GetRecordWithKind(c.index, &r, &kind), c.read) << c.index;
        EXPECT_EQ(kind, c.kind) << c.index;
        if (c.read) {
            EXPECT_EQ(r.kind, kind) << c.index;
        }
    }
    NavAidRecord r{};
    // The kind pointer may be null when only the record is wanted.
    EXPECT_TRUE(wpm.GetRecordWithKind(20000, &r, nullptr));
    EXPECT_STREQ(r.name, "ABCDE");
}

TEST_F(FixAndNavAidTest, navaids_sort_north_to_south_as_the_selection_of_the_northernmost_does)
{
    // Many equal latitudes, in both files: among equals the first staged (VORs before
    // NDBs, file order within a file) comes first.
    struct Staged
    {
        std::string ident;
        double latitude;
    };
    std::vector<Staged> staged;
    std::string vor, ndb;
    const double latitudes[] = {50.0, 40.0, 50.0, 60.0, 40.0, -10.0, 50.0, 0.0, 60.0, 45.5};
    // A fixed seed gives the same file on each run. Unsigned overflow wraps by definition, and the
    // upper bits are used because the low bits of such a generator repeat quickly.
    unsigned seed = 7;
    for (int i = 0; i < 600; ++i) {
        seed = seed * 1103515245u + 12345u;
        double latitude = latitudes[(seed >> 16) % 10];
        // With i up to 599 an ident has at most four characters, so none is cut on loading and
        // each stays unique.
        std::string ident = (i < 400 ? "V" : "N") + std::to_string(i);
        staged.push_back({ident, latitude});
        std::string line = ident + " " + std::to_string(latitude) + " 1.0 " + (i < 400 ? "113.0" : "400.0") + " ;X\n";
        (i < 400 ? vor : ndb) += line;
    }
    ASSERT_TRUE(LoadNavAids(vor, ndb));
    ASSERT_EQ(navaids.GetNumberOfNavAids(), 600);
    // The reference: take the not-yet-taken staged navaid with the greatest latitude, the
    // first among equals, once for every navaid.
    std::vector<bool> taken(staged.size(), false);
    // The strict comparison keeps the earliest among equals. Staged latitudes 50, 60, 50 would
    // come out as the second, the first, then the third. A sort that does not keep the order of
    // equal latitudes fails here.
    for (int k = 0; k < 600; ++k) {
        int best = -1;
        for (int i = 0; i < 600; ++i)
            if (!taken[i] && (best < 0 || staged[i].latitude > staged[best].latitude))
                best = i;
        taken[best] = true;
        NavAidRecord r;
        ASSERT_TRUE(navaids.GetNavAid(k, &r));
        ASSERT_EQ(std::string(r.ident), staged[best].ident.substr(0, 4)) << k;
        EXPECT_EQ(r.index, k);
        // The range values repeat every 12 places: place 13 gives 13 % 12 = 1, so 98.
        const int cycle[12] = {100, 98, 97, 87, 120, 135, 134, 110, 94, 105, 115, 93};
        EXPECT_EQ(r.rangeValue, cycle[k % 12]);
    }
}

// The two paths are passed separately, so the file names need not be the ones ReadDataBase looks
// for in a folder.
TEST_F(FixAndNavAidTest, navaid_files_are_read_from_their_own_paths)
{
    std::string vorPath = folder.Write("vor.txt", "header\nBNN 51.7 -0.5 113.75 ;BOVINGDON\n");
    std::string ndbPath = folder.Write("ndb.txt", "header\nBN 30.0 1.0 400.0 ;BN\n");
    ASSERT_TRUE(navaids.ReadNavAidFiles(vorPath.c_str(), ndbPath.c_str()));
    EXPECT_EQ(navaids.GetNumberOfNavAids(), 2);
}
