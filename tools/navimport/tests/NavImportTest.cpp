/*
 * Runs small source texts and hand-built records through SourceParser, AirwayChainer and
 * NavDataWriter, then checks the records, output lines, counters and error text that come back.
 * The two source texts at the top serve the parser tests and also one test that carries the parsed
 * records on into the writer, so an edit to either text shifts expectations in more than one
 * place. Output is caught in string streams and split into lines, with the data starting after one
 * or two heading lines. Each test builds its own parser or writer, so counters and error text do
 * not carry over between tests.
 */
#include "tools/navimport/AirwayChainer.h"
#include "tools/navimport/GeoMath.h"
#include "tools/navimport/NavDataWriter.h"
#include "tools/navimport/SourceParser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace navimport;

namespace {

// A final newline adds no empty entry, so the size checks count written lines, heading included. A
// carriage return would stay at the end of its line and fail an exact comparison.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The lines end in CR LF and a blank one stands among them, so the exact name checks also prove
// that the line ending is stripped. The runway row under the heliport must not end up with the
// airport before it: EGCC has to stay at two runways. EGXG and EGXS exist for the writer's filter,
// and the cut-off row after EGXS for the bad line count.
const char* const kAptDat =
    "I\r\n"
    "1000 Version - data cycle 2013.10\r\n"
    "\r\n"
    "1      257 1 0 EGCC Manchester Intl\r\n"
    "100   46.02   1   1 0.00 1 3 0 05L  53.34513711 -002.29276784  427.03    0.00 5  3 1 0 "
    "23R  53.36234813 -002.25715289  181.97    0.00 5  3 1 0\r\n"
    "100   46.02   1   0 0.00 1 3 0 05R  53.33195488 -002.31069218    0.00    7.92 5  3 0 0 "
    "23L  53.34912301 -002.27520252  170.99    0.00 4  3 0 0\r\n"
    "21   53.34465840 -002.28316382  2 232.60   3.00 05L PAPI-4L\r\n"
    "17     10 0 0 EGHX Some Heliport\r\n"
    "100   30 1 0 0 0 0 0 09 51.0 0.0 0 0 0 0 0 0 27 51.0 0.1 0 0 0 0 0 0\r\n"
    "1      100 0 0 EGXG Grass Field\r\n"
    "100   30 3 0 0 0 0 0 09 52.0 -1.0 0 0 0 0 0 0 27 52.0 -0.95 0 0 0 0 0 0\r\n"
    "1      100 0 0 EGXS Short Strip\r\n"
    "100   30 1 0 0 0 0 0 09 52.0 -1.0 0 0 0 0 0 0 27 52.0 -0.99 0 0 0 0 0 0\r\n"
    "100   30 1 0 0 0 0 0 09 broken\r\n"
    "1      13 0 0 KJFK John F Kennedy Intl\r\n"
    "100   60 1 0 0 0 0 0 04L 40.62 -73.79 0 0 0 0 0 0 22R 40.65 -73.76 0 0 0 0 0 0\r\n"
    "99\r\n";

// Row codes 2 and 3 become navaids, 4 and 5 localisers, and 12 is passed over without counting as
// bad. The last row with code 3 stops after its frequency, which makes it the one bad line.
const char* const kNavDat =
    "\r\n"
    "810 Version - data cycle 2013.10\r\n"
    "2  50.58166500  003.21333300    140   332  25    0.0 LL   Lille NDB\r\n"
    "3  53.35694400 -002.26222200    282 11355 130   -5.0 MCT  MANCHESTER VOR-DME\r\n"
    "4  53.36385800 -002.25401400    257 10950  18      51.030 IMM  EGCC 05L ILS-cat-I\r\n"
    "5  53.34076400 -002.30180000    257 11130  18     230.978 IXX  EGCC 23R LOC\r\n"
    "12  53.35316700 -002.27306100    294 10950  18       0.600 IMM  EGCC 05L DME-ILS\r\n"
    "3  53.0 -002.0 282 11355\r\n"
    "99\r\n";

} // namespace

TEST(SourceParser, reads_land_airports_with_their_runways_and_skips_heliports)
{
    SourceParser parser;
    std::istringstream in(kAptDat);
    std::vector<SourceAirport> airports;
    ASSERT_TRUE(parser.ParseAirports(in, airports));
    // EGCC, EGXG, EGXS and KJFK: the parser does not judge surface, length or region. That is left
    // to the writer, which gets the same four in a later test.
    ASSERT_EQ(airports.size(), 4u);
    EXPECT_EQ(airports[0].ident, "EGCC");
    EXPECT_EQ(airports[0].name, "Manchester Intl");
    EXPECT_EQ(airports[0].elevationFt, 257);
    ASSERT_EQ(airports[0].runways.size(), 2u);
    EXPECT_EQ(airports[0].runways[0].ends[1].designator, "23R");
    // The displacement is read per runway end; this is the 05L end, in metres as in the source.
    EXPECT_DOUBLE_EQ(airports[0].runways[0].ends[0].displacedM, 427.03);
    EXPECT_EQ(airports[2].ident, "EGXS");
    EXPECT_EQ(airports[2].runways.size(), 1u);
    EXPECT_EQ(parser.GetBadLineCount(), 1); // the broken runway line
}

TEST(SourceParser, reads_vor_ndb_and_localisers_and_skips_other_kinds)
{
    SourceParser parser;
    std::istringstream in(kNavDat);
    std::vector<SourceNavaid> navaids;
    std::vector<SourceLocaliser> localisers;
    ASSERT_TRUE(parser.ParseNavaids(in, navaids, localisers));
    ASSERT_EQ(navaids.size(), 2u);
    EXPECT_EQ(navaids[0].type, 2);
    // Frequencies stay in the source's own units, kHz for an NDB and hundredths of a MHz for a VOR
    // (11355 is 113.55 MHz). The writer does the scaling.
    EXPECT_EQ(navaids[0].frequency, 332);
    EXPECT_EQ(navaids[1].ident, "MCT");
    EXPECT_EQ(navaids[1].name, "MANCHESTER VOR-DME");
    ASSERT_EQ(localisers.size(), 2u);
    EXPECT_EQ(localisers[0].ident, "IMM");
    EXPECT_EQ(localisers[0].airport, "EGCC");
    EXPECT_EQ(localisers[0].runway, "05L");
    EXPECT_DOUBLE_EQ(localisers[0].courseTrue, 51.030);
    EXPECT_EQ(parser.GetBadLineCount(), 1);
}

TEST(SourceParser, reads_fixes_and_airway_segments_of_several_airways)
{
    SourceParser parser;
    // The second fix has no longitude, so it is counted as bad and adds no record, while the parse
    // as a whole still succeeds.
    std::istringstream fixIn("I\n600 Version\n 51.5 -000.25 ABCDE\n 51.5 BAD\n99\n");
    std::vector<SourceFix> fixes;
    ASSERT_TRUE(parser.ParseFixes(fixIn, fixes));
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes[0].ident, "ABCDE");
    EXPECT_DOUBLE_EQ(fixes[0].longitude, -0.25);
    EXPECT_EQ(parser.GetBadLineCount(), 1);

    // One segment can belong to several airways: the last field is split at the hyphen into UL9
    // and L10. The 2 before the levels is what sets the high flag.
    std::istringstream awyIn("I\n640 Version\nMCT 53.35 -2.26 WAL 53.39 -3.13 2 245 460 UL9-L10\n99\n");
    std::vector<SourceAirwaySegment> segments;
    ASSERT_TRUE(parser.ParseAirways(awyIn, segments));
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_TRUE(segments[0].high);
    EXPECT_EQ(segments[0].names, (std::vector<std::string>{"UL9", "L10"}));
}

TEST(SourceParser, rejects_a_file_without_its_version_line)
{
    SourceParser parser;
    // An empty text, a text that ends before the version line, and one with a data-like line in
    // its place. All three must fail outright with an error text, unlike a bad data row, which is
    // just counted.
    for (const char* text : {"", "I\n", "I\nEGCC something\n"}) {
        std::istringstream in(text);
        std::vector<SourceFix> fixes;
        EXPECT_FALSE(parser.ParseFixes(in, fixes)) << text;
        EXPECT_FALSE(parser.GetErrorText().empty());
    }
}

TEST(NavDataWriter, keeps_icao_airports_with_a_transport_runway_and_writes_runways_with_their_ils)
{
    SourceParser parser;
    std::istringstream aptIn(kAptDat), navIn(kNavDat);
    std::vector<SourceAirport> airports;
    std::vector<SourceNavaid> navaids;
    std::vector<SourceLocaliser> localisers;
    ASSERT_TRUE(parser.ParseAirports(aptIn, airports));
    ASSERT_TRUE(parser.ParseNavaids(navIn, navaids, localisers));

    // The region spans latitudes 45 to 60 and longitudes -10 to 10. EGXG is long enough, 0.05
    // degrees of longitude or about 3.4 km, and falls out on its surface alone; EGXS has the same
    // surface code as EGCC but is only about 690 m long.
    NavDataWriter writer(Region{60, 45, -10, 10});
    std::ostringstream apt, rwy;
    ASSERT_TRUE(writer.WriteAirports(airports, localisers, apt, rwy));
    std::vector<std::string> a = Lines(apt.str());
    // Grass and short strips are left out, KJFK lies outside the region.
    ASSERT_EQ(a.size(), 2u);
    // The position is the mean of the four runway ends as given, before any displacement: the
    // latitudes add up to 213.388563, and a quarter of that is 53.347141. The name is written in
    // capitals.
    EXPECT_EQ(a[1], "EGCC 53.347141 -2.283954 257 ;MANCHESTER INTL");

    std::vector<std::string> r = Lines(rwy.str());
    // A heading and one line per runway end, two for each of the two runways. The length field,
    // 3045 for 05L, is the distance in metres between the ends as given; the displaced thresholds
    // are not taken off it.
    ASSERT_EQ(r.size(), 5u);
    // 05L: threshold displaced 427 m up the runway, ILS IMM with its course.
    EXPECT_EQ(r[1].substr(0, 31), "EGCC,05L,IMM,3045,109.50,51.03,");
    // The latitude has moved from 53.345137 to 53.347552 by the displacement along the runway. The
    // elevation is the airport's, 257 ft x 0.3048 = 78.3 m.
    EXPECT_EQ(r[1].substr(31), "53.347552,-2.287775,78.3"); // threshold elevation in metres
    EXPECT_EQ(r[2].substr(0, 15), "EGCC,23R,IXX,30");
    // 23L has no ILS: its ILS ident field stays empty in its place.
    EXPECT_EQ(r[4].substr(0, 10), "EGCC,23L,,");
    EXPECT_EQ(writer.airports, 1);
    // Counts runway ends, not strips, so it matches the data lines.
    EXPECT_EQ(writer.runways, 4);
    EXPECT_EQ(writer.ils, 2);
}

TEST(NavDataWriter, takes_a_localiser_course_only_within_five_degrees_of_the_runway_bearing)
{
    // Runway 09/27 along a parallel: bearing 90 from the 09 end, 270 from the 27 end.
    SourceAirport airport{"LFXX", "TEST", 1000, {}};
    airport.runways.push_back({45, 2, {{"09", 45.0, 1.0, 0.0}, {"27", 45.0, 1.04, 0.0}}});
    // The cases are laid off from the computed bearing, not from a flat 90, so that the 5.0 case
    // sits on the limit and not a fraction to one side of it.
    const double bearing09 = CourseDeg(45.0, 1.0, 45.0, 1.04);
    struct Case
    {
        double course;
        bool kept;
    } cases[] = {{bearing09, true},        {bearing09 + 5.0, true},   {bearing09 - 4.9, true},
                 {bearing09 + 5.1, false}, {bearing09 + 180.0, false}, {bearing09 - 30.0, false}};
    for (const Case& c : cases) {
        // Stands just beyond the 27 end, at longitude 1.05 against 1.04, where the localiser for
        // landings on 09 belongs. Only the course varies between cases.
        SourceLocaliser loc{45.0, 1.05, 10990, c.course, "IXX", "LFXX", "09"};
        NavDataWriter writer(Region{});
        std::ostringstream apt, rwy;
        ASSERT_TRUE(writer.WriteAirports({airport}, {loc}, apt, rwy));
        std::vector<std::string> r = Lines(rwy.str());
        ASSERT_EQ(r.size(), 3u);
        char heading[16];
        std::snprintf(heading, sizeof heading, "%.2f", c.kept ? c.course : bearing09);
        // 3149 is the length in metres of 0.04 degrees of longitude at 45 north; 10990 is written
        // as 109.90.
        std::string expected = std::string("LFXX,09,") + (c.kept ? "IXX" : "") + ",3149," +
                               (c.kept ? "109.90," : "0.00,") + heading + ",";
        EXPECT_EQ(r[1].substr(0, expected.size()), expected) << c.course;
        // Exactly one of the two counters goes up per case, since the airport has a single
        // localiser.
        EXPECT_EQ(writer.ils, c.kept ? 1 : 0);
        EXPECT_EQ(writer.ilsDropped, c.kept ? 0 : 1);
        EXPECT_EQ(r[1].substr(r[1].rfind(',')), ",304.8"); // 1000 ft
    }
    // Courses either side of north are compared across 0/360.
    EXPECT_DOUBLE_EQ(NavDataWriter::AngleBetweenDeg(358.0, 2.0), 4.0);
    // The greatest angle there can be between two courses; a plain difference would have given 356
    // instead of 4 for the pair above.
    EXPECT_DOUBLE_EQ(NavDataWriter::AngleBetweenDeg(90.0, 270.0), 180.0);
}

// A single-digit number gets a leading zero whether or not a side letter follows: 8 becomes 08 and
// 9L becomes 09L, while 26 stays as it is.
TEST(NavDataWriter, writes_runway_designators_with_two_digits)
{
    SourceAirport airport{"EDLD", "DINSLAKEN", 217, {}};
    airport.runways.push_back({30, 1, {{"8", 51.615, 6.85, 0.0}, {"26", 51.617, 6.87, 0.0}}});
    airport.runways.push_back({30, 1, {{"9L", 51.6, 6.85, 0.0}, {"27R", 51.6, 6.87, 0.0}}});
    NavDataWriter writer(Region{});
    std::ostringstream apt, rwy;
    ASSERT_TRUE(writer.WriteAirports({airport}, {}, apt, rwy));
    std::vector<std::string> r = Lines(rwy.str());
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[1].substr(0, 8), "EDLD,08,");
    EXPECT_EQ(r[2].substr(0, 8), "EDLD,26,");
    EXPECT_EQ(r[3].substr(0, 9), "EDLD,09L,");
}

TEST(NavDataWriter, writes_vor_and_ndb_files_with_the_airac_comment_line)
{
    std::vector<SourceNavaid> navaids = {{3, 53.356944, -2.262222, 11355, "MCT", "MANCHESTER VOR-DME"},
                                         {2, 50.581665, 3.213333, 332, "LL", "Lille NDB"},
                                         {3, 10.3, 123.9, 11430, "MCT", "MACTAN VOR-DME"}};
    NavDataWriter writer(Region{});
    std::ostringstream vor, ndb;
    ASSERT_TRUE(writer.WriteNavaids(navaids, vor, ndb));
    std::vector<std::string> v = Lines(vor.str()), n = Lines(ndb.str());
    // Two heading lines and one VOR. The second MCT lies at 10.3 north, 123.9 east, outside the
    // default region, so a shared ident does not bring it in.
    ASSERT_EQ(v.size(), 3u);
    // The cycle number is the last two digits of the year followed by the cycle in that year:
    // 2013.10 gives 1310.
    EXPECT_EQ(v[1], ";AIRAC cycle: 1310 (data cycle 2013.10, GPL-2.0-or-later, see NOTICE)");
    // The frequency is divided by 100, and the trailing kind, VOR-DME here and NDB below, is cut
    // from the name.
    EXPECT_EQ(v[2], "MCT 53.356944 -2.262222 113.55 ;MANCHESTER");
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[2], "LL 50.581665 3.213333 332.0 ;LILLE");
}

// The fixes go in unsorted and come out by falling latitude; OUT, at 10 north, is dropped by the
// region.
TEST(NavDataWriter, writes_fixes_north_to_south_within_the_index_limit)
{
    std::vector<SourceFix> fixes = {
        {"SOUTH", 30.0, 1.0}, {"NORTH", 60.0, -1.0}, {"OUT", 10.0, 0.0}, {"MIDDL", 45.0, 0.0}};
    NavDataWriter writer(Region{});
    std::ostringstream out;
    ASSERT_TRUE(writer.WriteFixes(fixes, out));
    std::vector<std::string> l = Lines(out.str());
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], "NORTH|60.000000|-1.000000");
    EXPECT_EQ(l[2], "MIDDL|45.000000|0.000000");
    EXPECT_EQ(l[3], "SOUTH|30.000000|1.000000");

    // One fix more than the limit, all alike and inside the region. They are counted singly, so
    // repeated fixes are not merged before the limit is checked.
    std::vector<SourceFix> many(NavDataWriter::kMaxFixes + 1, SourceFix{"FIX", 50.0, 0.0});
    std::ostringstream tooMany;
    EXPECT_FALSE(writer.WriteFixes(many, tooMany));
    EXPECT_NE(writer.GetErrorText().find("latitude/longitude point index"), std::string::npos);
    // The refusal comes before anything is written, the heading included, so no partial file is
    // left behind.
    EXPECT_TRUE(tooMany.str().empty());
}

TEST(NavDataWriter, refuses_more_airports_than_the_table_holds)
{
    std::vector<SourceAirport> airports;
    // Must pass the writer's runway filter, at about 2.1 km and surface 1. If it did not, the
    // airports would be dropped and the limit never reached.
    SourceRunway runway{45, 1, {{"09", 50.0, 0.0, 0.0}, {"27", 50.0, 0.03, 0.0}}};
    for (int i = 0; i < NavDataWriter::kMaxAirports + 1; ++i) {
        // Four capitals, to pass as an ICAO ident; i = 27 gives BBAX.
        std::string ident = {char('A' + i % 26), char('A' + i / 26 % 26), char('A' + i / 676 % 26), 'X'};
        airports.push_back({ident, "FIELD", 100, {runway}});
    }
    NavDataWriter writer(Region{});
    std::ostringstream apt, rwy;
    EXPECT_FALSE(writer.WriteAirports(airports, {}, apt, rwy));
    EXPECT_NE(writer.GetErrorText().find("19999"), std::string::npos);
    EXPECT_TRUE(apt.str().empty());
}

TEST(NavDataWriter, region_codes_follow_the_coarse_split)
{
    struct Case
    {
        double lat, lon;
        const char* code;
    } cases[] = {{53, -2, "EUR"}, {40, -74, "USA"}, {50, -60, "CAN"}, {30, 10, "AFR"},
                 {33, 35, "MES"}, {50, 25, "EEU"},  {60, 10, "EUR"}};
    // Compares the text of the codes, since RegionCode hands back a C string and comparing
    // pointers would prove nothing.
    for (const Case& c : cases)
        EXPECT_STREQ(NavDataWriter::RegionCode(c.lat, c.lon), c.code) << c.lat << " " << c.lon;
}

TEST(AirwayChainer, joins_segments_in_any_order_into_one_run_per_stretch)
{
    // All points lie on the zero meridian, so a segment is described by two idents and their
    // latitudes.
    auto seg = [](const char* a, double la, const char* b, double lb, std::vector<std::string> names) {
        SourceAirwaySegment s;
        s.from = {a, la, 0.0};
        s.to = {b, lb, 0.0};
        s.names = std::move(names);
        return s;
    };
    // UL9: B-C, A-B, C-D, and a branch C-E; L10: A-B only.
    std::vector<SourceAirwaySegment> segments = {
        seg("B", 51, "C", 52, {"UL9"}), seg("A", 50, "B", 51, {"UL9", "L10"}), seg("C", 52, "D", 53, {"UL9"}),
        seg("C", 52, "E", 54, {"UL9"})};
    // The segment that carries both names feeds both airways, hence a separate L10 run. At C three
    // UL9 segments meet; one run can pass through just once, so C-E is left over.
    std::vector<AirwayRun> runs = AirwayChainer().Chain(segments, Region{});
    ASSERT_EQ(runs.size(), 3u);
    auto idents = [](const AirwayRun& r) {
        std::string s;
        for (const SourceAirwayPoint& p : r.points)
            s += p.ident;
        return s;
    };
    std::vector<std::string> got;
    for (const AirwayRun& r : runs)
        got.push_back(r.name + ":" + idents(r));
    // The long stretch runs from its end A; the branch is a run of its own, kept apart
    // from the first one.
    EXPECT_EQ(got, (std::vector<std::string>{"UL9:CE", "L10:AB", "UL9:ABCD"}));
}

// The Z9 stretches share no point and cannot be joined, which leaves three runs and one valid
// order: Z9, A1, Z9.
TEST(AirwayChainer, never_puts_two_runs_of_one_airway_next_to_each_other)
{
    auto seg = [](const char* a, double la, const char* b, double lb) {
        SourceAirwaySegment s;
        s.from = {a, la, 0.0};
        s.to = {b, lb, 0.0};
        s.names = {"Z9"};
        return s;
    };
    // Two separate stretches of Z9 and another airway to put between them.
    std::vector<SourceAirwaySegment> segments = {seg("A", 50, "B", 51), seg("C", 60, "D", 61)};
    SourceAirwaySegment other = seg("P", 40, "Q", 41);
    other.names = {"A1"};
    // Added last, so that simply keeping the input order would put the two Z9 runs side by side
    // and fail.
    segments.push_back(other);
    std::vector<AirwayRun> runs = AirwayChainer().Chain(segments, Region{});
    ASSERT_EQ(runs.size(), 3u);
    for (size_t i = 1; i < runs.size(); ++i)
        EXPECT_NE(runs[i].name, runs[i - 1].name);
}

TEST(NavDataWriter, writes_airway_runs_as_comma_lines_with_sequence_and_level)
{
    SourceAirwaySegment a;
    a.from = {"MCT", 53.357, -2.262};
    a.to = {"WAL", 53.392, -3.134};
    a.high = true;
    a.baseFl = 245;
    a.topFl = 460;
    a.names = {"UL9"};
    // Copies the levels, the name and the high flag, so that the two segments differ in their
    // points alone.
    SourceAirwaySegment b = a;
    // The shared end has the same ident and position, which lets the segments join into one run.
    b.from = a.to;
    b.to = {"LIFFY", 53.48, -5.5};
    SourceAirwaySegment outside = a;
    outside.to = {"FAR", 10.0, -2.0};
    NavDataWriter writer(Region{});
    std::ostringstream out;
    ASSERT_TRUE(writer.WriteAirways({a, b, outside}, out));
    std::vector<std::string> l = Lines(out.str());
    // A heading and three points: two joined segments share WAL, which is written once.
    ASSERT_EQ(l.size(), 4u);
    // The segment to FAR leaves the region and is dropped; the run starts at its first end.
    EXPECT_EQ(l[1], "EUR,UL9,1,MCT,53.357000,-2.262000,245,460,2,high");
    EXPECT_EQ(l[2], "EUR,UL9,2,WAL,53.392000,-3.134000,245,460,2,high");
    EXPECT_EQ(l[3], "EUR,UL9,3,LIFFY,53.480000,-5.500000,245,460,2,high");
    // Counts runs, while the next counter counts the points written.
    EXPECT_EQ(writer.airways, 1);
    EXPECT_EQ(writer.airwayPoints, 3);
}
