// SID and STAR procedure files read on small files: header and runway
// matching, the leg-line rules, computed fixes, the table limits and the
// failures of a missing file or an airport without procedures.

#include "core/Units.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/tests/SphereGeometry.h"
#include "navdata/BaseWorlf.h"
#include "navdata/CRunwayManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using SphereGeometry::Destination;
using SphereGeometry::Distance;

// Request puts this line at the top of each file it writes, so a test's own text starts on the
// second line.
const char* const kFormatLine = "format: leg,kind,0,ident,lat,lon,airway,...\n";

// A leg line of 18 fields.
std::string Leg(const std::string& ident, const std::string& latitude, const std::string& longitude,
                const std::string& sign = "0", const std::string& altitude = "0",
                const std::string& speed = "0", const std::string& course = "0",
                const std::string& distance = "0", const std::string& kind = "F")
{
    // The parameters are not in field order: the course is field 10, the speed 13, the distance
    // 15, and the sign and altitude 17 and 18. Leg("X", "99", "999", "+", "4000", "110.5", "090",
    // "5") gives 1,F,0,X,99,999,DCT,0,F,090,0,0,110.5,0,5,0,+,4000. The line carries its own
    // newline, so one more "\n" after it makes the blank line that ends a procedure.
    return "1,F,0," + ident + "," + latitude + "," + longitude + ",DCT,0," + kind + "," + course + ",0,0," +
           speed + ",0," + distance + ",0," + sign + "," + altitude + "\n";
}

// Writes small procedure files, asks for their lists and reads back the parsed legs. googletest
// builds a new fixture for each test, so folder and access start fresh; the runway database is
// shared between tests and has to be unloaded explicitly.
class ProcedureFilesTest : public ::testing::Test
{
protected:
    // Runs once before the first test, so runways loaded earlier in the same process cannot supply
    // a start point to a computed first fix.
    static void SetUpTestSuite() { CRunwayManager::UnloadForTest(); }
    static void TearDownTestSuite() { CRunwayManager::UnloadForTest(); }
    // Runs after each test. Without it the EGLL runway loaded by one test would still be there for
    // the next.
    void TearDown() override { CRunwayManager::UnloadForTest(); }

    // Builds the request and writes the file it points to. The runway may be given as "27L" or
    // "RW27L", and a capacity below 20 limits the names taken, not the procedures parsed.
    ProcedureList Request(const std::string& text, const char* airport, const char* runway, int capacity = 20)
    {
        ProcedureList list{};
        std::strcpy(list.path, folder.Write("psssid.dat", kFormatLine + text).c_str());
        std::strcpy(list.airport, airport);
        std::strcpy(list.runway, runway);
        list.capacity = capacity;
        // A count no read produces, so a later 0 shows that the failed call set it itself.
        list.count = -1;
        return list;
    }

    // Joins name and transition with a slash; a header without a transition gives "BPK5K/".
    std::vector<std::string> Names(const ProcedureList& list)
    {
        std::vector<std::string> names;
        // Both bounds are needed: the count is the number of procedures found and may exceed the
        // capacity, as with 20 found and room for 3. A count still at -1 gives an empty list.
        for (int i = 0; i < list.count && i < list.capacity; ++i)
            names.push_back(std::string(list.names[i].name) + "/" + list.names[i].transition);
        return names;
    }

    // Gives the first parsed procedure. When there is none it records a failure and returns an
    // empty procedure with no legs, so the caller's leg count check fails instead of a null
    // pointer being read.
    const Procedure& First()
    {
        const Procedure* p = access.GetProcedureReader().GetProcedure(0);
        EXPECT_NE(p, nullptr);
        static const Procedure none{};
        return p ? *p : none;
    }

    void LoadRunway(const std::string& line)
    {
        // The manager is local and gone when this returns; the test relies on the loaded runways
        // outliving it, which is also why the fixture unloads them.
        CRunwayManager runways;
        // A failed ASSERT leaves only this helper; the calling test carries on without the runway.
        ASSERT_TRUE(runways.ReadDataBase(folder.Write("pssrwy.dat", "header\n" + line + "\n").c_str()));
    }

    TestFolder folder;
    CFltPlanAccess access;
};

} // namespace

TEST_F(ProcedureFilesTest, lists_the_procedures_whose_header_matches_airport_and_runway)
{
    const std::string leg = Leg("DET", "51.30", "0.59");
    // The headers cover the ways to match: an exact side, RW27B for both sides, RW27 without a
    // side, and ALL for every runway. The last three must never be listed: another airport, a
    // header of only two fields, and one without its closing bracket.
    const std::string file = "[EGLL/DET2F/RW27L/DET]\n" + leg + "\n" + "[EGLL/BPK5K/RW27R]\n" + leg + "\n" +
                             "[EGLL/CPT3B/RW27B/CPT]\n" + leg + "\n" + "[EGLL/MID2G/RW27]\n" + leg + "\n" +
                             "[EGLL/ALL1A/ALL]\n" + leg + "\n" + "[EGLL/WOB2H/RW09L]\n" + leg + "\n" +
                             "[EGCC/LIS1R/RW27L]\n" + leg + "\n" + "[EGLL/TWO1A]\n" + leg + "\n" +
                             "[EGLL/OPEN1/RW27L\n" + leg + "\n";
    // A request with a side takes that side, B and ALL, but not the sideless RW27 header. A
    // request for plain 27 takes every header of that number, whatever its side. Names come in
    // file order, so ALL1A stands before WOB2H for 09L.
    const struct
    {
        const char* runway;
        std::vector<std::string> names;
    } cases[] = {
        {"27L", {"DET2F/DET", "CPT3B/CPT", "ALL1A/"}},
        {"RW27L", {"DET2F/DET", "CPT3B/CPT", "ALL1A/"}},
        {"27R", {"BPK5K/", "CPT3B/CPT", "ALL1A/"}},
        {"27", {"DET2F/DET", "BPK5K/", "CPT3B/CPT", "MID2G/", "ALL1A/"}},
        {"09L", {"ALL1A/", "WOB2H/"}},
        {"09R", {"ALL1A/"}},
    };
    for (const auto& c : cases) {
        ProcedureList list = Request(file, "EGLL", c.runway);
        EXPECT_TRUE(access.GetSidList(&list)) << c.runway;
        EXPECT_EQ(list.count, static_cast<int>(c.names.size())) << c.runway;
        EXPECT_EQ(Names(list), c.names) << c.runway;
    }
}

TEST_F(ProcedureFilesTest, reads_the_leg_fields_and_ends_the_procedure_at_the_blank_line)
{
    // AFTER stands behind the blank line and before the next header, so it belongs to neither
    // procedure; were the blank line ignored, the first would have four legs instead of three.
    ProcedureList list = Request("[EGLL/DET2F/RW27L/DET]\n" + Leg("RW27L", "51.46", "-0.43") +
                                     Leg("LON", "51.4869", "-0.4667", "+", "3000") +
                                     "1,F,0,SHORT,51.4,-0.4,DCT,0,F,0,0,0,0,0,0,+\n" +
                                     Leg("EPM", "51.3184", "-0.3717", "-", "FL110", "128.6", "0", "0", "R") +
                                     Leg("DET", "51.3040", "0.5972") + "\n" + Leg("AFTER", "51.0", "1.0") +
                                     "[EGLL/BPK5K/RW27L]\n" + Leg("BPK", "51.7497", "-0.1067", "0", "6000"),
                                 "EGLL", "27L");
    ASSERT_TRUE(access.GetSidList(&list));
    ASSERT_EQ(list.count, 2);
    const Procedure& p = First();
    ASSERT_EQ(p.legCount, 3); // the runway leg and the 16-field line are ignored
    const ProcedureLeg& lon = p.legs[0];
    EXPECT_STREQ(lon.ident, "LON");
    EXPECT_EQ(lon.firstNumber, 1);
    EXPECT_STREQ(lon.firstText, "F");
    EXPECT_STREQ(lon.secondText, "DCT");
    EXPECT_EQ(lon.kind, 'F');
    EXPECT_DOUBLE_EQ(lon.latitude, 51.4869);
    EXPECT_DOUBLE_EQ(lon.longitude, -0.4667);
    EXPECT_EQ(lon.constraint, ABOVE_ALT);
    // Altitudes in the file are feet, or hundreds of feet after FL, and are stored converted:
    // FL110 becomes 11000 ft. Speeds are stored as written.
    EXPECT_DOUBLE_EQ(lon.altitude, 3000 * Units::kFoot);
    const ProcedureLeg& epm = p.legs[1];
    EXPECT_EQ(epm.kind, 'R');
    EXPECT_EQ(epm.constraint, BELOW_ALT);
    EXPECT_DOUBLE_EQ(epm.altitude, 11000 * Units::kFoot);
    EXPECT_DOUBLE_EQ(epm.speed, 128.6);
    EXPECT_STREQ(p.legs[2].ident, "DET");
    EXPECT_EQ(p.legs[2].constraint, NO_CSTR);
    const Procedure* second = access.GetProcedureReader().GetProcedure(1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->legCount, 1);
    // A sign of 0 means "at" only when an altitude is given: 6000 gives AT_ALT, while DET above,
    // with altitude 0, has no constraint.
    EXPECT_EQ(second->legs[0].constraint, AT_ALT);
    EXPECT_EQ(access.GetProcedureReader().GetProcedure(2), nullptr);
}

TEST_F(ProcedureFilesTest, skips_malformed_leg_lines)
{
    const std::string good = Leg("GOOD", "51.0", "-1.0");
    const char* bad[] = {
        "1,F,0,LAT,north,-1.0,DCT,0,F,0,0,0,0,0,0,0,0,0\n",   // latitude no number
        "1,F,0,INF,51.0,inf,DCT,0,F,0,0,0,0,0,0,0,0,0\n",     // longitude not finite
        "1,F,0,ALT,51.0,-1.0,DCT,0,F,0,0,0,0,0,0,0,0,1e9\n",  // altitude beyond any aircraft
        "1,F,0,FLX,51.0,-1.0,DCT,0,F,0,0,0,0,0,0,0,0,FLX\n",  // flight level no number
        "1,F,0,SPD,51.0,-1.0,DCT,0,F,0,0,0,-5,0,0,0,0,0\n",   // negative speed
        "3e10,F,0,NUM,51.0,-1.0,DCT,0,F,0,0,0,0,0,0,0,0,0\n", // leg number beyond 32 bits
        "1,F,0,ONE,99,-1.0,DCT,0,F,0,0,0,0,0,0,0,0,0\n",      // only the latitude outside
        "1,F,0,ZERO,99,999,DCT,0,F,0,0,0,0,0,5,0,0,0\n",      // computed fix with no course
    };
    // Each bad line stands in front of a good one, so a single leg named GOOD shows both that the
    // bad line was dropped and that reading went on after it. The list call still succeeds.
    for (const char* line : bad) {
        ProcedureList list = Request("[EGLL/DET2F/RW27L]\n" + std::string(line) + good, "EGLL", "27L");
        ASSERT_TRUE(access.GetSidList(&list)) << line;
        ASSERT_EQ(First().legCount, 1) << line;
        EXPECT_STREQ(First().legs[0].ident, "GOOD") << line;
    }
}

TEST_F(ProcedureFilesTest, a_long_line_is_cut_and_its_rest_is_not_read_as_a_line)
{
    // The text after the first 1023 characters would read as a header of its own.
    const std::string padded = "; note" + std::string(1100, ' ') + "[EGLL/GHOST/RW27L]\n";
    // The ghost header starts after 6 + 1100 = 1106 characters, beyond the cut at 1023. The NEXT
    // leg would give it a leg of its own if it were read as a header.
    ProcedureList list = Request("[EGLL/DET2F/RW27L]\n" + Leg("LONG", "51.0", "-1.0") + "\n" + padded +
                                     Leg("NEXT", "51.1", "-1.1"),
                                 "EGLL", "27L");
    ASSERT_TRUE(access.GetSidList(&list));
    EXPECT_EQ(Names(list), std::vector<std::string>{"DET2F/"});
}

TEST_F(ProcedureFilesTest, a_computed_fix_lies_at_course_and_distance_from_the_fix_before_it)
{
    // A latitude and a longitude both out of range mark a fix to be computed from course and
    // distance, with either sign. Y follows X, so its start is itself a computed position.
    ProcedureList list = Request("[EGLL/DET2F/RW27L]\n" + Leg("LON", "51.4869", "-0.4667") +
                                     Leg("X", "99", "999", "+", "4000", "110.5", "090", "5") +
                                     Leg("Y", "-99", "-999", "0", "0", "0", "270", "0.2"),
                                 "EGLL", "27L");
    ASSERT_TRUE(access.GetSidList(&list));
    const Procedure& p = First();
    ASSERT_EQ(p.legCount, 3);
    const ProcedureLeg& fix = p.legs[1];
    // The given ident is replaced by the three-digit course, a D and the distance in whole miles,
    // so 0.2 gives 270D0 below.
    EXPECT_STREQ(fix.ident, "090D5");
    // The line's own speed, not the course text read as a speed.
    EXPECT_DOUBLE_EQ(fix.speed, 110.5);
    EXPECT_EQ(fix.constraint, ABOVE_ALT);
    const GeoPoint lon{-0.4667, 51.4869};
    BaseWorlf world;
    // The course in the file is magnetic; the variation at the starting fix is added to make it
    // true. Five miles at 1851.6 m are the 9258 m checked below.
    const GeoPoint expected =
        Destination(lon, 90.0 + world.ComputeMagVar(lon.latitude, lon.longitude), 5 * Units::kNmLegacy);
    const GeoPoint got{fix.longitude, fix.latitude};
    EXPECT_NEAR(Distance(lon, got), 9258.0, 0.1);
    EXPECT_LT(Distance(expected, got), 0.5);
    // A distance below 1000 m is taken as 1000 m.
    const ProcedureLeg& near = p.legs[2];
    EXPECT_STREQ(near.ident, "270D0");
    EXPECT_NEAR(Distance(got, GeoPoint{near.longitude, near.latitude}), 1000.0, 0.1);
}

TEST_F(ProcedureFilesTest, a_first_computed_fix_starts_at_the_far_end_of_the_runway)
{
    LoadRunway("EGLL,27L,ILL,3667,109.50,269.67,51.464952,-0.434078,25.3");
    const std::string text = "[EGLL/DET2F/RW27L]\n" + Leg("X", "99", "999", "+", "3000", "0", "271", "5") +
                             Leg("DET", "51.3040", "0.5972");
    ProcedureList list = Request(text, "EGLL", "27L");
    ASSERT_TRUE(access.GetSidList(&list));
    ASSERT_EQ(First().legCount, 2);
    // With no fix before it, the leg starts where the take-off run ends: 3667 m from the threshold
    // along 269.67. That runway course is used as it stands, while the leg's 271 gets the
    // variation at the far end.
    const GeoPoint farEnd = Destination(GeoPoint{-0.434078, 51.464952}, 269.67, 3667);
    BaseWorlf world;
    const GeoPoint expected = Destination(
        farEnd, 271 + world.ComputeMagVar(farEnd.latitude, farEnd.longitude), 5 * Units::kNmLegacy);
    EXPECT_STREQ(First().legs[0].ident, "271D5");
    EXPECT_LT(Distance(expected, GeoPoint{First().legs[0].longitude, First().legs[0].latitude}), 0.5);

    // An airport without that runway in the database: the computed first fix is dropped.
    ProcedureList other = Request("[EGKK/DET2F/RW26L]\n" + Leg("X", "99", "999", "0", "0", "0", "261", "5") +
                                      Leg("DET", "51.3040", "0.5972"),
                                  "EGKK", "26L");
    // Dropping the fix does not fail the procedure; DET, which has its own position, becomes the
    // first leg.
    ASSERT_TRUE(access.GetSidList(&other));
    ASSERT_EQ(First().legCount, 1);
    EXPECT_STREQ(First().legs[0].ident, "DET");
}

TEST_F(ProcedureFilesTest, keeps_twenty_procedures_of_ten_legs)
{
    std::string text;
    // Five procedures and two legs too many: the first 20 and the first 10 are kept in file order,
    // and the surplus is no error.
    for (int i = 0; i < 25; ++i) {
        text += "[EGLL/P" + std::to_string(i) + "/RW27L]\n";
        for (int k = 0; k < 12; ++k)
            text += Leg("F" + std::to_string(k), "51." + std::to_string(k), "-1.0");
        text += "\n";
    }
    ProcedureList list = Request(text, "EGLL", "27L");
    ASSERT_TRUE(access.GetSidList(&list));
    EXPECT_EQ(list.count, 20);
    EXPECT_EQ(access.GetProcedureReader().GetNumberOfProcedures(), 20);
    EXPECT_STREQ(list.names[19].name, "P19");
    EXPECT_EQ(First().legCount, 10);
    EXPECT_STREQ(First().legs[9].ident, "F9");

    // A smaller list takes only the names that fit; the count is the procedures found.
    ProcedureList small = Request(text, "EGLL", "27L", 3);
    // A marker in the first slot past the capacity of 3; it must survive the read.
    small.names[3].name[0] = 'Z';
    ASSERT_TRUE(access.GetSidList(&small));
    EXPECT_EQ(small.count, 20);
    EXPECT_STREQ(small.names[2].name, "P2");
    EXPECT_EQ(small.names[3].name[0], 'Z');
}

TEST_F(ProcedureFilesTest, a_missing_file_gives_the_input_file_error_and_no_procedures)
{
    ProcedureList list = Request("[EGLL/DET2F/RW27L]\n" + Leg("DET", "51.3", "0.6"), "EGLL", "27L");
    // A successful read first, so that the failure below has an old procedure and count to clear.
    ASSERT_TRUE(access.GetSidList(&list));
    const std::string missing = folder.Folder() + "/nothere.dat";
    std::strcpy(list.path, missing.c_str());
    EXPECT_FALSE(access.GetSidList(&list));
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(access.GetProcedureReader().GetProcedure(0), nullptr);
    const std::string text = access.GetErrorText();
    EXPECT_NE(text.find("InputFileClass::OpenInputFile"), std::string::npos) << text;
    EXPECT_NE(text.find(missing), std::string::npos) << text;
    EXPECT_FALSE(access.GetStarList(&list));
    EXPECT_EQ(list.count, 0);
}

TEST_F(ProcedureFilesTest, no_matching_procedure_gives_count_zero_and_the_message)
{
    ProcedureList list = Request("[EGLL/DET2F/RW27L]\n" + Leg("DET", "51.3", "0.6"), "EGLL", "09R");
    EXPECT_FALSE(access.GetSidList(&list));
    EXPECT_EQ(list.count, 0);
    EXPECT_STREQ(access.GetErrorText(), "No Sid Found for EGLL and 09R");
    // The first request fails on the runway, this one on the airport.
    ProcedureList star = Request("[EGLL/DET2F/RW27L]\n" + Leg("DET", "51.3", "0.6"), "EGKK", "27L");
    EXPECT_FALSE(access.GetStarList(&star));
    EXPECT_EQ(star.count, 0);
}

namespace {

// ZZ_DATA_DIR has to be defined by the build as a string.
const std::string kNavData = std::string(ZZ_DATA_DIR) + "/NavData";

// The names of the headers of an airport and runway field, read from the file
// line by line.
std::vector<std::string> HeadersOf(const std::string& path, const std::string& airport,
                                   const std::string& runway)
{
    std::vector<std::string> names;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (line.rfind("[" + airport + "/", 0) != 0)
            continue;
        const std::string inside = line.substr(1, line.find(']') - 1);
        // In EGLL/DET2F/RW27L/DET the slashes are at 4, 10 and 16, which gives the name DET2F, the
        // runway RW27L and the transition DET.
        const std::size_t a = inside.find('/'), b = inside.find('/', a + 1), c = inside.find('/', b + 1);
        // The runway is compared as exact text, whereas the reader also accepts B and ALL headers
        // for 27L. The two lists agree only while the airport has none of those in the shipped
        // files, and no more than the 20 procedures a read keeps.
        if (inside.substr(b + 1, c - b - 1) == runway)
            names.push_back(inside.substr(a + 1, b - a - 1) + "/" + inside.substr(c + 1));
    }
    return names;
}

} // namespace

TEST_F(ProcedureFilesTest, the_shipped_files_list_only_the_procedures_of_the_runway)
{
    // Both files go through GetSidList; the path in the request decides what is read.
    for (const char* file : {"/psssid.dat", "/pssstar.dat"}) {
        const std::string path = kNavData + file;
        const std::vector<std::string> expected = HeadersOf(path, "EGLL", "RW27L");
        // Without these two checks the comparison could pass on nothing: there must be 27L headers
        // to find and 27R headers to leave out.
        ASSERT_FALSE(expected.empty()) << file;
        ASSERT_TRUE(HeadersOf(path, "EGLL", "RW27R").size() > 0) << file;
        ProcedureList list{};
        std::strcpy(list.path, path.c_str());
        std::strcpy(list.airport, "EGLL");
        std::strcpy(list.runway, "27L");
        list.capacity = ProcedureList::kMaxNames;
        ASSERT_TRUE(access.GetSidList(&list)) << file << ": " << access.GetErrorText();
        EXPECT_EQ(Names(list), expected) << file;
        for (int i = 0; i < access.GetProcedureReader().GetNumberOfProcedures(); ++i)
            EXPECT_GT(access.GetProcedureReader().GetProcedure(i)->legCount, 1) << file << " " << i;
    }
}
