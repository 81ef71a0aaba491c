// Airway look-ups in small airways files written by the tests: exact airway matching, the runs
// of one airway, the two matched points and the stretch between them, the 200-point table,
// the lines every look-up skips and the path and file errors.

#include "navdata/AirwaysManager.h"
#include "core/InputFileClass.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Write puts this line on top of each test's file. Its names give the field order for the rows
// below; the tenth field is the one that sets a point's marker.
const char kHeader[] = "region,airway,sequence,point,latitude,longitude,base FL,top FL,level,high/low\n";

// Three airways whose idents contain one another, A1's points in two runs.
const char kAirways[] = "EUR,A1,1,ALPHA,50.000000,1.000000,0,0,1,low\n"
                        "EUR,A1,2,BRAVO,50.500000,1.500000,0,0,1,high\n"
                        "EUR,A1,3,CHARL,51.000000,2.000000,0,0,1,high\n"
                        "EUR,A10,1,DELTA,52.000000,3.000000,0,0,1,low\n"
                        "EUR,A10,2,ECHO,52.500000,3.500000,0,0,1,low\n"
                        "EUR,UA1,1,FOXTR,53.000000,4.000000,0,0,1,high\n"
                        "EUR,UA1,2,GOLF,53.500000,4.500000,0,0,1,high\n"
                        "USA,A1,1,HOTEL,40.000000,-70.000000,0,0,1,low\n"
                        "USA,A1,2,INDIA,40.500000,-71.000000,0,0,1,low\n";

// The count is a separate argument because GetAirwaySegment returns its number of points and
// leaves lastIndex alone, so a stretch cannot be measured from the table itself.
std::vector<std::string> Idents(const AirwayTable& table, int count)
{
    std::vector<std::string> idents;
    for (int i = 0; i < count; ++i)
        idents.emplace_back(table.points[i].ident);
    return idents;
}

// Reads back the whole table of the last look-up. lastIndex is an index, not a count, hence the +
// 1: A1 in kAirways ends at index 4 and gives five idents.
std::vector<std::string> Result(const AirwaysManager& manager)
{
    AirwayTable table{};
    manager.GetAirwayData(&table);
    return Idents(table, table.lastIndex + 1);
}

// Builds one unbroken run in which the number n appears as sequence n, ident Pn and latitude 40 +
// 0.01n. With first 1 and count 250 it goes from P1 at 40.01 to P250 at 42.50, so the latitudes
// stay valid and an ident tells the slot it should occupy: Pn belongs at index n - 1.
std::string AirwayRun(const char* airway, int first, int count, const char* region = "EUR")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(region) + "," + airway + "," + std::to_string(first + i) + ",P" +
                std::to_string(first + i) + "," + std::to_string(40.0 + 0.01 * (first + i)) +
                ",-5.0,0,0,1,low\n";
    return text;
}

using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so nothing passes from one test to another.
// Within a test the one manager keeps its table, region, ident and error text between look-ups,
// and several tests below depend on that.
class AirwaysManagerTest : public ::testing::Test
{
protected:
    // The file name is the same on each call, so a test that writes twice must go on with the path
    // of the latest call.
    std::string Write(const std::string& body) { return folder.Write("pssawy.dat", kHeader + body); }

    bool Between(const std::string& path, const char* airway, const char* first, const char* second)
    {
        return manager.FindAirwayBetween({path.c_str(), airway, first, second});
    }

    TestFolder folder;
    AirwaysManager manager;
};

TEST_F(AirwaysManagerTest, every_look_up_matches_the_airway_ident_exactly_blanks_ignored)
{
    const std::string path = Write(kAirways);

    ASSERT_TRUE(manager.FindAirway({path.c_str(), "A1", 2}));
    // FindAirway gathers both runs of A1, although A10 and UA1 stand between them and the second
    // run is in USA. The requested region 2 does not filter the points; it is just what GetRegion
    // reports afterwards.
    EXPECT_EQ(Result(manager), (Strings{"ALPHA", "BRAVO", "CHARL", "HOTEL", "INDIA"}));
    EXPECT_STREQ(manager.GetAirwayName(), "A1");
    EXPECT_EQ(manager.GetRegion(), 2);
    ASSERT_TRUE(manager.FindAirway({path.c_str(), " A 10", 0}));
    EXPECT_EQ(Result(manager), (Strings{"DELTA", "ECHO"}));

    // This look-up writes the matched ident back to the caller, so it needs a writable array and
    // its size, not a string literal.
    char airway[10] = "A1";
    // DELTA lies on A10 and FOXTR on UA1. A match by prefix would accept the first, a match
    // anywhere in the field the second.
    EXPECT_FALSE(manager.FindAirwayWithWaypoint({path.c_str(), airway, sizeof airway, "DELTA"}));
    EXPECT_FALSE(manager.FindAirwayWithWaypoint({path.c_str(), airway, sizeof airway, "FOXTR"}));
    EXPECT_FALSE(Between(path, "A1", "DELTA", "ECHO"));
    EXPECT_FALSE(Between(path, "A1", "FOXTR", "GOLF"));
    // The reverse case: here the request is the shorter text, contained in the field A1.
    EXPECT_FALSE(Between(path, "A", "ALPHA", "BRAVO"));
    EXPECT_TRUE(Between(path, " UA1 ", "FOXTR", "GOLF"));
}

TEST_F(AirwaysManagerTest, find_airway_fails_with_the_airway_and_the_code_of_the_requested_region)
{
    const std::string path = Write(kAirways);
    struct Case
    {
        int region;
        // The region number serves to pick the code in the message. Numbers 0 and 11 have no code,
        // which leaves two blanks in a row after "in".
        const char* text;
    } cases[] = {{2, "Airways Q99 in EUR was not found in data file"},
                 {10, "Airways Q99 in SAM was not found in data file"},
                 {0, "Airways Q99 in  was not found in data file"},
                 {11, "Airways Q99 in  was not found in data file"}};
    for (const Case& c : cases) {
        EXPECT_FALSE(manager.FindAirway({path.c_str(), "Q99", c.region}));
        EXPECT_STREQ(manager.GetErrorText(), c.text);
        EXPECT_FALSE(manager.WasFound());
    }
}

TEST_F(AirwaysManagerTest, find_airway_with_waypoint_takes_the_run_that_holds_the_point)
{
    const std::string path = Write(kAirways);
    // Region 5 and UA1 differ from anything the next look-up could supply, so the checks further
    // down can tell "left alone" from "set again".
    ASSERT_TRUE(manager.FindAirway({path.c_str(), "UA1", 5})); // sets the region and ident

    char airway[10] = " A1";
    ASSERT_TRUE(manager.FindAirwayWithWaypoint({path.c_str(), airway, sizeof airway, "INDIA"}));
    // Unlike FindAirway, this look-up keeps a single run: the EUR points of A1 are dropped because
    // INDIA is not among them. The index therefore counts from HOTEL, which puts INDIA at 1.
    EXPECT_EQ(Result(manager), (Strings{"HOTEL", "INDIA"}));
    EXPECT_EQ(manager.GetFirstIndex(), 1);
    EXPECT_STREQ(airway, "A1");
    // Neither the region nor the ident is this look-up's.
    EXPECT_EQ(manager.GetRegion(), 5);
    EXPECT_STREQ(manager.GetAirwayName(), "UA1");

    EXPECT_FALSE(manager.FindAirwayWithWaypoint({path.c_str(), airway, sizeof airway, "GOLF"}));
    EXPECT_STREQ(manager.GetErrorText(), "Airways A1 with GOLF was not found in data file");
}

TEST_F(AirwaysManagerTest, find_airway_with_waypoint_copies_the_ident_within_the_callers_buffer)
{
    // The field matches the request once its blanks are gone, but is longer than the request.
    const std::string path = Write("EUR,UL 607,1,KOK,51.094722,2.651667\n"
                                   "EUR,UL 607,2,SPI,50.514722,5.623333\n");
    // Two char arrays need no padding between them, so a write past the end of airway would land
    // in after and spoil the canary.
    struct
    {
        char airway[6];
        char after[8];
    } request;
    std::strcpy(request.airway, "UL607");
    std::strcpy(request.after, "canary");
    ASSERT_TRUE(manager.FindAirwayWithWaypoint({path.c_str(), request.airway, sizeof request.airway, "SPI"}));
    // The field "UL 607" needs seven bytes with its terminator and the buffer has six, so five
    // characters and the terminator are kept. The blank is copied as the file has it, since blanks
    // are ignored for matching but not removed from the copy.
    EXPECT_STREQ(request.airway, "UL 60");
    EXPECT_STREQ(request.after, "canary");
}

TEST_F(AirwaysManagerTest, find_airway_between_gives_the_stretch_from_the_first_point_to_the_second)
{
    const std::string path = Write(kAirways);
    // The order of the two points sets the direction of the stretch, and includeFirst drops its
    // starting point, whichever end of the table that is. With the same point at both ends, one
    // point remains with it and none without.
    struct Case
    {
        const char* first;
        const char* second;
        bool includeFirst;
        Strings stretch;
    } cases[] = {
        {"ALPHA", "CHARL", true, {"ALPHA", "BRAVO", "CHARL"}},
        {"ALPHA", "CHARL", false, {"BRAVO", "CHARL"}},
        {"CHARL", "ALPHA", true, {"CHARL", "BRAVO", "ALPHA"}},
        {"CHARL", "ALPHA", false, {"BRAVO", "ALPHA"}},
        {" BRA VO", "BRAVO", true, {"BRAVO"}},
        {"BRAVO", "BRAVO", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " to " + c.second);
        ASSERT_TRUE(Between(path, "A1", c.first, c.second)) << manager.GetErrorText();
        AirwayTable segment{};
        // Values that no look-up here would produce. They must survive the call, because
        // GetAirwaySegment fills points and leaves the rest of the caller's table as it was.
        segment.lastIndex = 77;
        segment.region = 5;
        std::strcpy(segment.ident, "MINE");
        const int copied = manager.GetAirwaySegment(&segment, c.includeFirst);
        EXPECT_EQ(Idents(segment, copied), c.stretch);
        EXPECT_EQ(segment.lastIndex, 77);
        EXPECT_EQ(segment.region, 5);
        EXPECT_STREQ(segment.ident, "MINE");
        EXPECT_STREQ(manager.GetAirwayName(), "A1");
        EXPECT_EQ(manager.GetRegion(), 2);
    }
    ASSERT_TRUE(Between(path, "A1", "CHARL", "ALPHA"));
    // CHARL is at index 2 and ALPHA at 0. A second index below the first means that the stretch is
    // copied backwards through the table.
    EXPECT_LT(manager.GetSecondIndex(), manager.GetFirstIndex());
    AirwayTable segment{};
    ASSERT_EQ(manager.GetAirwaySegment(&segment, true), 3);
    // Reversing the stretch does not renumber it: ALPHA, now last, still has sequence 1 with its
    // own position and marker. ALPHA is "low" and BRAVO "high" in the file, hence the two marker
    // checks.
    EXPECT_EQ(segment.points[2].sequence, 1);
    EXPECT_DOUBLE_EQ(segment.points[2].latitude, 50.0);
    EXPECT_DOUBLE_EQ(segment.points[2].longitude, 1.0);
    EXPECT_FALSE(segment.points[2].marker);
    EXPECT_TRUE(segment.points[1].marker);
}

TEST_F(AirwaysManagerTest, find_airway_between_reads_the_runs_of_the_airway_in_turn)
{
    // The run at the end of the file holds both points; the one before holds neither.
    std::string path = Write(kAirways);
    // The points are asked for against file order, which does not matter for the match. The region
    // comes from the run that matched, USA, number 1.
    ASSERT_TRUE(Between(path, "A1", "INDIA", "HOTEL"));
    EXPECT_EQ(Result(manager), (Strings{"HOTEL", "INDIA"}));
    EXPECT_EQ(manager.GetRegion(), 1);

    // Only one of them in the last run.
    EXPECT_FALSE(Between(path, "A1", "HOTEL", "ZULU"));
    EXPECT_STREQ(manager.GetErrorText(), "Airways A1 with HOTEL and ZULU was not found in data file");
    EXPECT_FALSE(manager.WasFound());

    // A run that holds one point is kept and the next run of the airway appended to it; the
    // points are searched again in the new run.
    path = Write("EUR,B2,1,ONE,50.0,1.0\n"
                 "EUR,B2,2,TWO,50.1,1.0\n"
                 "EUR,C3,1,XRAY,50.2,1.0\n"
                 "SPA,B2,1,THREE,50.3,1.0\n"
                 "SPA,B2,2,ONE,50.4,1.0\n"
                 "SPA,B2,3,FOUR,50.5,1.0\n"
                 "SPA,B2,4,FIVE,50.6,1.0\n"
                 "SPA,B2,5,SIX,50.7,1.0\n");
    // ONE is found at index 0 in the first run, but FOUR is not there. The second run is appended
    // from index 2, where ONE turns up again at 3 and FOUR at 4, so the first match is replaced
    // and the stretch stays within one run.
    ASSERT_TRUE(Between(path, "B2", "ONE", "FOUR"));
    // The line after the one that completed the pair is not stored.
    EXPECT_EQ(Result(manager), (Strings{"ONE", "TWO", "THREE", "ONE", "FOUR"}));
    EXPECT_EQ(manager.GetFirstIndex(), 3);
    EXPECT_EQ(manager.GetSecondIndex(), 4);
    EXPECT_EQ(manager.GetRegion(), 3);

    // TWO is in the first run and SIX in the second. Both end up in the joined table, yet the
    // look-up fails because no single run holds the pair. The table is still filled after this
    // failure, so the return value must be checked before the points are used.
    EXPECT_FALSE(Between(path, "B2", "TWO", "SIX"));
    EXPECT_EQ(Result(manager), (Strings{"ONE", "TWO", "THREE", "ONE", "FOUR", "FIVE", "SIX"}));
}

TEST_F(AirwaysManagerTest, a_table_holds_the_first_200_points)
{
    // Fifty points more than the table holds, all in one run, so that the limit is reached in the
    // middle of a run.
    const std::string path = Write(AirwayRun("L1", 1, 250));
    ASSERT_TRUE(manager.FindAirway({path.c_str(), "L1", 2}));
    AirwayTable table{};
    manager.GetAirwayData(&table);
    // The surplus points are dropped without failing the look-up: 200 points are stored, with P200
    // in the last slot, 199.
    EXPECT_EQ(table.lastIndex, 199);
    EXPECT_STREQ(table.points[199].ident, "P200");
    EXPECT_TRUE(manager.ContainsWaypoint("P200"));
    EXPECT_FALSE(manager.ContainsWaypoint("P201"));

    char airway[10] = "L1";
    ASSERT_TRUE(manager.FindAirwayWithWaypoint({path.c_str(), airway, sizeof airway, "P200"}));
    EXPECT_EQ(manager.GetFirstIndex(), 199);
    EXPECT_FALSE(manager.FindAirwayWithWaypoint({path.c_str(), airway, sizeof airway, "P201"}));

    // The longest stretch there can be, taken backwards: it goes from slot 199 down to slot 0 and
    // fills the caller's table to its last slot.
    ASSERT_TRUE(Between(path, "L1", "P200", "P1"));
    AirwayTable segment{};
    EXPECT_EQ(manager.GetAirwaySegment(&segment, true), 200);
    EXPECT_STREQ(segment.points[0].ident, "P200");
    EXPECT_STREQ(segment.points[199].ident, "P1");
    // A point the table cannot hold is not a matched point, so no stretch runs past the table.
    EXPECT_FALSE(Between(path, "L1", "P1", "P201"));
}

TEST_F(AirwaysManagerTest, lines_that_no_look_up_uses_neither_end_a_run_nor_are_stored)
{
    // In turn: a row without a longitude, a latitude above 90, a longitude below -180, a sequence
    // that is not a number, an infinite latitude and an empty line. In the row for TWO the doubled
    // commas make empty fields, which are passed over, so 7 is still read as the sequence and "hi"
    // as the tenth field.
    const std::string path = Write("EUR,J5,1,ONE,50.0,1.0,0,0,1,high\n"
                                   "EUR,J5,2,SHORT,50.1\n"
                                   "EUR,J5,3,BADLAT,95.0,1.0,0,0,1,low\n"
                                   "EUR,J5,4,BADLON,50.1,-180.5,0,0,1,low\n"
                                   "EUR,J5,x5,BADSEQ,50.1,1.0,0,0,1,low\n"
                                   "EUR,J5,6,INF,inf,1.0,0,0,1,low\n"
                                   "\n"
                                   "EUR,,J5,,7,,TWO,50.2,1.1,,0,0,1,hi\n"
                                   "EUR,J5,8,THREE,50.3,1.2,0,0,1,High\n"
                                   "EUR,J5,9,FOUR,50.4,1.3\n");
    // Success here already shows that the run was not broken: had one of the skipped lines ended
    // it, ONE and FOUR would lie in different runs and the pair would not match.
    ASSERT_TRUE(Between(path, "J5", "ONE", "FOUR"));
    AirwayTable table{};
    manager.GetAirwayData(&table);
    EXPECT_EQ(Idents(table, table.lastIndex + 1), (Strings{"ONE", "TWO", "THREE", "FOUR"}));
    // The sequence is the number in the file, not the place in the table: TWO is in slot 1 with
    // sequence 7.
    EXPECT_EQ(table.points[1].sequence, 7);
    EXPECT_DOUBLE_EQ(table.points[1].longitude, 1.1);
    // Marked when the tenth field begins with a lower-case h; a line without one is not.
    EXPECT_TRUE(table.points[0].marker);
    EXPECT_TRUE(table.points[1].marker);
    EXPECT_FALSE(table.points[2].marker);
    EXPECT_FALSE(table.points[3].marker);
    for (const char* skipped : {"SHORT", "BADLAT", "BADLON", "BADSEQ", "INF"})
        EXPECT_FALSE(manager.ContainsWaypoint(skipped)) << skipped;
}

TEST_F(AirwaysManagerTest, the_region_number_is_that_of_the_last_code_in_the_region_text)
{
    // Text with no known code gives 11, and so does "usa", as case counts. "SAM+CAN" gives 10, the
    // number of SAM, so the result is not simply that of the last three letters.
    const std::string path = Write("XYZ,K1,1,ONE,50.0,1.0\n"
                                   "USA/EUR,K2,1,ONE,50.0,1.0\n"
                                   "SAM+CAN,K3,1,ONE,50.0,1.0\n"
                                   "usa,K4,1,ONE,50.0,1.0\n");
    const struct
    {
        const char* airway;
        int region;
    } cases[] = {{"K1", 11}, {"K2", 2}, {"K3", 10}, {"K4", 11}};
    for (const auto& c : cases) {
        // One row is enough, as the same point may be both ends of the pair. FindAirwayBetween is
        // used because it takes the region from the file, while FindAirway reports the number it
        // was given.
        ASSERT_TRUE(Between(path, c.airway, "ONE", "ONE")) << c.airway;
        EXPECT_EQ(manager.GetRegion(), c.region) << c.airway;
    }
}

TEST_F(AirwaysManagerTest, contains_waypoint_examines_the_slots_up_to_the_last_index)
{
    const std::string path = Write(kAirways);
    ASSERT_TRUE(manager.FindAirway({path.c_str(), "A1", 2}));
    EXPECT_TRUE(manager.ContainsWaypoint("INDIA"));
    // ContainsWaypoint searches the table of the last look-up and also sets the found flag. The
    // flag is true after the hit here and false after the miss on CHARL below, although the
    // FindAirway before it succeeded.
    EXPECT_TRUE(manager.WasFound());
    EXPECT_TRUE(manager.ContainsWaypoint(" AL PHA "));

    // The shorter result leaves the earlier points in the slots after its last index.
    ASSERT_TRUE(manager.FindAirway({path.c_str(), "A10", 2}));
    EXPECT_TRUE(manager.ContainsWaypoint("ECHO"));
    // A1 had CHARL in slot 2, while A10 ends at index 1, so the search must stop there and not run
    // on into older points.
    EXPECT_FALSE(manager.ContainsWaypoint("CHARL"));
    EXPECT_FALSE(manager.WasFound());
}

TEST_F(AirwaysManagerTest, a_bad_path_or_a_missing_file_fails_without_a_result)
{
    const std::string path = Write(kAirways);
    const std::string missing = folder.Folder() + "/none.dat";
    // The expected message is taken from opening the same missing file directly, which keeps the
    // system's wording out of the test and shows that the manager passes the text on unchanged.
    InputFileClass expected;
    ASSERT_FALSE(expected.Open(missing.c_str()));
    const std::string openError = expected.GetErrorText();
    const std::string longest(1024, 'x');
    const std::string tooLong(1025, 'x');

    const struct
    {
        std::string path;
        std::string error;
        bool resets; // the look-up started: the result is emptied
    } cases[] = {{"", "File Path seems too small", false},
                 {tooLong, "File Path seems too big", false},
                 {missing, openError, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        char airway[10] = "A1";
        for (int lookUp = 0; lookUp < 3; ++lookUp) {
            // Each of the three look-ups starts from a good result with ALPHA, sequence 1, in slot
            // 0. What slot 0 holds after the failure then shows how far the look-up got.
            ASSERT_TRUE(manager.FindAirway({path.c_str(), "A1", 2}));
            bool found = true;
            if (lookUp == 0)
                found = manager.FindAirway({c.path.c_str(), "A1", 2});
            else if (lookUp == 1)
                found = manager.FindAirwayWithWaypoint({c.path.c_str(), airway, sizeof airway, "ALPHA"});
            else
                found = Between(c.path, "A1", "ALPHA", "BRAVO");
            EXPECT_FALSE(found);
            EXPECT_EQ(manager.GetErrorText(), c.error);
            AirwayTable table{};
            manager.GetAirwayData(&table);
            // The path length is checked before the table is emptied, so a rejected path leaves
            // the earlier result in place. A file that cannot be opened is noticed after the
            // emptying, which sets the sequence in slot 0 to -1.
            EXPECT_EQ(table.points[0].sequence, c.resets ? -1 : 1);
        }
    }
    // 1024 characters pass the check: the look-up starts, and fails as the file's name
    // cannot hold them.
    ASSERT_TRUE(manager.FindAirway({path.c_str(), "A1", 2}));
    EXPECT_FALSE(manager.FindAirway({longest.c_str(), "A1", 2}));
    AirwayTable table{};
    manager.GetAirwayData(&table);
    EXPECT_EQ(table.points[0].sequence, -1);
}

} // namespace
