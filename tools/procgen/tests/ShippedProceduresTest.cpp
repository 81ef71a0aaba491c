// The shipped SID, STAR and airway-intercept files are what the generator makes
// from the shipped navigation data and company routes today, every line reads by
// the files' formats, and the computed legs end where they are meant to when
// flown as the procedure reader computes them.

#include "core/NavFcns.h"
#include "core/Units.h"
#include "navdata/BaseWorlf.h"
#include "navdata/CRunwayManager.h"
#include "tools/procgen/AirwayIntercepts.h"
#include "tools/procgen/ProcedureGenerator.h"
#include "tools/routegen/RouteBuilder.h"
#include "tools/routegen/RouteCatalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// ZZ_SOURCE_DIR has to be defined as a string literal when this file is compiled.
const std::string kNavData = std::string(ZZ_SOURCE_DIR) + "/data/NavData";
const std::string kRoutes = std::string(ZZ_SOURCE_DIR) + "/data/CoRoutes";

// Binary mode keeps the bytes as they are on disk for the comparison with generated text. A file
// that cannot be opened gives an empty string, not an error, so callers must check for that where
// it matters.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An empty line inside the text is kept as an empty string, which ReadProcedures needs to see
// where a procedure ends. A newline at the very end adds no extra line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);)
        lines.push_back(line);
    return lines;
}

// Every field, empty ones included.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    // The rest after the last separator is a field too: "a,,b," gives "a", "", "b" and "", and an
    // empty line gives one empty field.
    fields.push_back(line.substr(start));
    return fields;
}

// One header with the legs under it. Fields stay text, so the tests can check their exact
// spelling; runway keeps its "RW" prefix.
struct Procedure
{
    std::string airport, name, runway, exit;
    std::vector<std::vector<std::string>> legs;
};

// Headers and legs of a procedure file, line 1 skipped, a blank line ending each.
std::vector<Procedure> ReadProcedures(const std::string& path)
{
    std::vector<Procedure> procedures;
    const std::vector<std::string> lines = Lines(ReadAll(path));
    // True from a good header to the next blank line; a header met while it is true lacks the
    // blank line before it.
    bool open = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) {
            open = false;
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            const std::vector<std::string> f = Split(line.substr(1, line.size() - 2), '/');
            EXPECT_EQ(f.size(), 4u) << line;
            EXPECT_FALSE(open) << "no blank line before " << line;
            // A header with the wrong number of parts adds no procedure. If none is open, the legs
            // below it are reported as well.
            if (f.size() != 4)
                continue;
            procedures.push_back({f[0], f[1], f[2], f[3], {}});
            open = true;
            continue;
        }
        EXPECT_TRUE(open) << "a leg outside a procedure: " << line;
        if (open)
            procedures.back().legs.push_back(Split(line, ','));
    }
    return procedures;
}

// The runway is given as in the procedure files, with "RW": "RW09" finds the record whose runway
// is "09". When there is no match the test is marked as failed and a zeroed record comes back, so
// the caller still runs on.
RunwayRecord RunwayOf(const std::string& airport, const std::string& runway)
{
    CRunwayManager runways;
    int indices[64];
    const int n = runways.FindRunwaysOfAirport(airport.c_str(), indices, 64);
    for (int i = 0; i < n; ++i) {
        RunwayRecord r{};
        if (runways.GetRunway(indices[i], &r) && airport == r.airport &&
            "RW" + std::string(r.runway) == runway)
            return r;
    }
    // ASSERT_ macros return without a value and cannot be used in a function that returns one;
    // ADD_FAILURE can.
    ADD_FAILURE() << airport << " " << runway << " is not in the runway file";
    return {};
}

// Where the procedure reader puts a computed leg: the course plus the variation at
// the previous fix, the distance in its nautical miles.
GeoPoint ComputedFix(BaseWorlf& world, const GeoPoint& previous, const std::vector<std::string>& leg)
{
    // Adding the variation undoes the subtraction in MagneticCourse: a true course of 90 with
    // variation 10 is written as 080, and 80 + 10 gives 90 again. The sum can leave the circle, as
    // 355 + 10 does, hence the Wrap360 below.
    const double course =
        std::atof(leg[9].c_str()) + world.ComputeMagVar(previous.latitude, previous.longitude);
    GeoPoint out{};
    EXPECT_TRUE(
        DestinationPoint(previous, Wrap360(course), std::atof(leg[14].c_str()) * Units::kNmLegacy, out));
    return out;
}

// Loads the generator once for the whole suite rather than before each test. The tests share that
// one object, so none of them may change it.
class ShippedProceduresTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        generator = new ProcedureGenerator;
        std::string error;
        ASSERT_TRUE(generator->Load(kNavData, kRoutes, &error)) << error;
    }
    static void TearDownTestSuite()
    {
        delete generator;
        generator = nullptr;
    }
    static ProcedureGenerator* generator;
};
ProcedureGenerator* ShippedProceduresTest::generator = nullptr;

// Compares whole files, so a change to the navigation data, the company routes or the generator
// fails here until procgen has been run again.
TEST_F(ShippedProceduresTest, the_shipped_files_are_what_the_generator_writes)
{
    const char* stale = " is stale: run procgen data/NavData data/CoRoutes";
    EXPECT_EQ(ReadAll(kNavData + "/psssid.dat"), generator->FormatSids()) << "psssid.dat" << stale;
    EXPECT_EQ(ReadAll(kNavData + "/pssstar.dat"), generator->FormatStars()) << "pssstar.dat" << stale;
    EXPECT_EQ(ReadAll(kNavData + "/pssawyint.dat"), FormatAirwayIntercepts(generator->Airways()))
        << "pssawyint.dat" << stale;
}

TEST_F(ShippedProceduresTest, every_procedure_line_reads_by_the_format_and_every_runway_end_has_both)
{
    for (const bool sid : {true, false}) {
        const std::string file = sid ? "/psssid.dat" : "/pssstar.dat";
        // A set per runway end, because the same procedure name may serve several runways but may
        // stand once for each.
        std::map<std::string, std::set<std::string>> names; // airport/runway -> names
        for (const Procedure& p : ReadProcedures(kNavData + file)) {
            const std::string where = p.airport + "/" + p.name + "/" + p.runway + " in " + file;
            EXPECT_TRUE(names[p.airport + "/" + p.runway].insert(p.name).second) << where << " twice";
            EXPECT_LE(p.name.size(), 9u) << where;
            // A name is the first five characters of the exit point, then '1', then one more
            // character: exit ABCDE could give ABCDE1A. Shorter exits are used whole.
            EXPECT_EQ(p.name.substr(0, p.name.size() - 2), p.exit.substr(0, 5)) << where;
            EXPECT_EQ(p.name[p.name.size() - 2], '1') << where;
            // The code below takes the first and last legs as different ones, so fewer than two
            // ends the test here.
            ASSERT_GE(p.legs.size(), 2u) << where;
            ASSERT_LE(p.legs.size(), 3u) << where;
            for (size_t i = 0; i < p.legs.size(); ++i) {
                const std::vector<std::string>& f = p.legs[i];
                ASSERT_EQ(f.size(), 18u) << where;
                for (const std::string& field : f)
                    EXPECT_FALSE(field.empty()) << where;
                // Legs are numbered from 1 without gaps, in file order.
                EXPECT_EQ(f[0], std::to_string(i + 1)) << where;
                EXPECT_EQ(f[2], "0") << where;
                EXPECT_NE(f[3].rfind("RW", 0), 0u) << where << ": a runway ident is not read";
                EXPECT_EQ(f[12], "0") << where << ": speed";
                ASSERT_TRUE(f[8] == "F" || f[8] == "C") << where;
                // A "C" leg is computed from course and distance and has no position of its own.
                // Its two position fields hold 99 and 999, which no latitude or longitude can
                // reach.
                if (f[8] == "C") {
                    EXPECT_EQ(f[4], "99") << where;
                    EXPECT_EQ(f[5], "999") << where;
                    const int course = std::atoi(f[9].c_str());
                    // The course is padded to three digits, so 5 degrees is "005", and north is
                    // "360", never "000".
                    EXPECT_EQ(f[9].size(), 3u) << where;
                    EXPECT_TRUE(course >= 1 && course <= 360) << where;
                    // The distance is in nautical miles but the limits are in metres: 5.0 comes to
                    // about 9 km.
                    const double metres = std::atof(f[14].c_str()) * Units::kNmLegacy;
                    EXPECT_TRUE(metres >= 1000.0 && metres <= 100000.0) << where;
                    // The ident is the course, a D and the distance cut to whole miles, not
                    // rounded: course 272 and distance 12.7 give 272D12.
                    EXPECT_EQ(f[3], f[9] + "D" + std::to_string(static_cast<int>(std::atof(f[14].c_str()))))
                        << where;
                } else {
                    const double latitude = std::atof(f[4].c_str()), longitude = std::atof(f[5].c_str());
                    EXPECT_TRUE(latitude > -89.99 && latitude < 89.99 && longitude > -179.99 &&
                                longitude < 179.99)
                        << where;
                }
            }
            const std::vector<std::string>& first = p.legs.front();
            const std::vector<std::string>& last = p.legs.back();
            // The fields are joined so that one comparison shows them together. A SID begins with
            // the computed leg, at "+3000", and ends at its exit fix; a STAR runs the other way,
            // from its exit fix at "-FL250" to a computed leg at "@3000".
            if (sid) {
                EXPECT_EQ(first[8] + first[16] + first[17], "C+3000") << where;
                EXPECT_EQ(last[8] + last[3], "F" + p.exit) << where;
                EXPECT_EQ(first[14], "5.0") << where;
            } else {
                EXPECT_EQ(first[8] + first[3] + first[16] + first[17], "F" + p.exit + "-FL250") << where;
                EXPECT_EQ(last[8] + last[16] + last[17], "C@3000") << where;
            }
        }
        // The loop above checks what is in the file; this one looks for what is not there, going
        // from the runway data to the names collected.
        CRunwayManager runways;
        for (const char* airport : ProcedureGenerator::Airports()) {
            int indices[64];
            const int n = runways.FindRunwaysOfAirport(airport, indices, 64);
            ASSERT_GT(n, 0) << airport;
            for (int i = 0; i < n; ++i) {
                RunwayRecord r{};
                ASSERT_TRUE(runways.GetRunway(indices[i], &r));
                // The key is built as the headers spell it, airport/RWxx. Using find leaves the
                // map as it is, where operator[] would add an empty entry and hide the gap.
                const auto it = names.find(std::string(airport) + "/RW" + r.runway);
                ASSERT_NE(it, names.end()) << airport << " " << r.runway << " has none in " << file;
                EXPECT_LE(it->second.size(), 6u);
            }
        }
    }
}

// Recomputes each target from the runway data alone and compares it with the point got from the
// leg's rounded text, so a mistake in variation, sign or unit shows up as distance.
TEST_F(ShippedProceduresTest, computed_legs_end_where_they_are_meant_when_read_as_the_reader_reads_them)
{
    BaseWorlf world;
    for (const Procedure& p : ReadProcedures(kNavData + "/psssid.dat")) {
        // 5 NM past the far end of the runway on its true heading, within the course's rounding.
        const RunwayRecord r = RunwayOf(p.airport, p.runway);
        GeoPoint farEnd{}, expected{};
        // GeoPoint takes the longitude first, then the latitude.
        ASSERT_TRUE(
            DestinationPoint({r.thresholdLongitude, r.thresholdLatitude}, r.heading, r.length, farEnd));
        ASSERT_TRUE(DestinationPoint(farEnd, r.heading, 5 * Units::kNmLegacy, expected));
        // The leg starts at the far end of the runway. Rounding to a whole degree is off by up to
        // 0.5 degree, which over 5 NM moves the end by about 81 m, so 100 m is enough but a course
        // one degree out fails.
        EXPECT_LT(GreatCircleDistance(ComputedFix(world, farEnd, p.legs[0]), expected), 100.0)
            << p.airport << " " << p.name;
    }
    for (const Procedure& p : ReadProcedures(kNavData + "/pssstar.dat")) {
        // 12 NM out on the extended centreline, within the rounding of course and distance.
        const RunwayRecord r = RunwayOf(p.airport, p.runway);
        GeoPoint expected{};
        // The record's heading points along the landing direction, so the approach side lies at
        // heading + 180.
        ASSERT_TRUE(DestinationPoint({r.thresholdLongitude, r.thresholdLatitude}, Wrap360(r.heading + 180.0),
                                     12 * Units::kNmLegacy, expected));
        // The final leg is measured from the one before it, which therefore must be a fix with a
        // real position; field 5 is the longitude and field 4 the latitude.
        const std::vector<std::string>& before = p.legs[p.legs.size() - 2];
        const GeoPoint previous{std::atof(before[5].c_str()), std::atof(before[4].c_str())};
        // Half a degree of course error grows with the leg: over 50 NM it is about 0.44 NM, which
        // is why the limit is wider here than for the SIDs.
        EXPECT_LT(GreatCircleDistance(ComputedFix(world, previous, p.legs.back()), expected),
                  0.5 * Units::kNmLegacy)
            << p.airport << " " << p.name;
    }
}

TEST_F(ShippedProceduresTest,
       every_company_route_leaves_and_joins_its_airports_by_a_procedure_of_every_runway)
{
    // Sets suffice: the question is whether some procedure serves the runway and exit, not how
    // many or under what name.
    std::set<std::string> sids, stars; // airport/runway/exit
    for (const Procedure& p : ReadProcedures(kNavData + "/psssid.dat"))
        sids.insert(p.airport + "/" + p.runway + "/" + p.exit);
    for (const Procedure& p : ReadProcedures(kNavData + "/pssstar.dat"))
        stars.insert(p.airport + "/" + p.runway + "/" + p.exit);
    RouteBuilder builder;
    std::string error;
    ASSERT_TRUE(builder.Load(kNavData, &error)) << error;
    CRunwayManager runways;
    for (const CatalogueRoute& c : ShippedRoutes()) {
        BuiltRoute route;
        // Build also runs CheckShape, so a shipped route that is too short, doubles back or is too
        // long fails here before its ends are looked up.
        ASSERT_TRUE(builder.Build(c.route, &route, &error)) << error;
        for (const bool sid : {true, false}) {
            const std::string& airport = sid ? route.origin : route.destination;
            // The first en-route point is where the SID has to end and the last is where the STAR
            // has to begin; the airports themselves are not among the points.
            const std::string& point = sid ? route.points.front().name : route.points.back().name;
            int indices[64];
            const int n = runways.FindRunwaysOfAirport(airport.c_str(), indices, 64);
            for (int i = 0; i < n; ++i) {
                RunwayRecord r{};
                ASSERT_TRUE(runways.GetRunway(indices[i], &r));
                // Same spelling as the set entries: the record's runway has no "RW", the headers
                // do.
                const std::string key = airport + "/RW" + r.runway + "/" + point;
                EXPECT_EQ((sid ? sids : stars).count(key), 1u) << key << (sid ? " SID" : " STAR");
            }
        }
    }
}

TEST(ProcedureGenerator, magnetic_course_in_whole_degrees_from_1_to_360)
{
    // The variation is subtracted, then the result is rounded and brought into 1 to 360: 100 + 2.6
    // = 102.6 gives 103, and 5 - 10 = -5 gives 355. Both 0.4 and 359.6 round to north, which has
    // to be 360 and not 0.
    const struct
    {
        double trueCourse, variation;
        int magnetic;
    } cases[] = {
        {90.0, 10.0, 80}, {100.0, -2.6, 103}, {5.0, 10.0, 355},  {10.0, 10.0, 360},
        {0.4, 0.0, 360},  {359.6, 0.0, 360},  {359.4, 0.0, 359}, {269.67, -2.4, 272},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProcedureGenerator::MagneticCourse(c.trueCourse, c.variation), c.magnetic)
            << c.trueCourse << " " << c.variation;
}

TEST_F(ShippedProceduresTest,
       each_intercept_line_names_a_point_of_both_airways_once_per_ordered_pair_in_order)
{
    // (airway, region, sequence, point, latitude, longitude) of every airways line.
    std::set<std::tuple<std::string, std::string, int, std::string, std::string, std::string>> onAirway;
    // An intercept line gives a region for its first airway but none for its second, so the second
    // is looked up without one.
    std::set<std::tuple<std::string, int, std::string, std::string, std::string>> onAnyRegion;
    std::set<std::string> airways;
    const std::vector<std::string> awy = Lines(ReadAll(kNavData + "/pssawy.dat"));
    for (size_t i = 1; i < awy.size(); ++i) {
        const std::vector<std::string> f = Split(awy[i], ',');
        ASSERT_GE(f.size(), 6u);
        onAirway.insert({f[1], f[0], std::atoi(f[2].c_str()), f[3], f[4], f[5]});
        onAnyRegion.insert({f[1], std::atoi(f[2].c_str()), f[3], f[4], f[5]});
        airways.insert(f[1]);
    }
    const std::vector<std::string> lines = Lines(ReadAll(kNavData + "/pssawyint.dat"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0][0], ';');
    // Starts as two empty strings, which sort before any pair of non-empty fields, so the first
    // line passes.
    std::pair<std::string, std::string> previous;
    std::set<std::string> newAirways;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = Split(lines[i], '|');
        ASSERT_EQ(f.size(), 8u) << lines[i];
        for (const std::string& field : f)
            ASSERT_FALSE(field.empty()) << lines[i];
        ASSERT_NE(f[0], f[3]) << lines[i];
        const std::pair<std::string, std::string> pair{f[0], f[3]};
        // A strict comparison catches two things at once: a pair out of order and a pair that is
        // repeated.
        ASSERT_LT(previous, pair) << "not sorted by NEW, then PREV, or twice: " << lines[i];
        previous = pair;
        // Fields 0 to 2 are the new airway, its region and the point's number on it; 3 and 4 are
        // the previous airway and the number there; 5 to 7 are the shared point.
        EXPECT_EQ(onAirway.count({f[0], f[1], std::atoi(f[2].c_str()), f[5], f[6], f[7]}), 1u) << lines[i];
        EXPECT_EQ(onAnyRegion.count({f[3], std::atoi(f[4].c_str()), f[5], f[6], f[7]}), 1u) << lines[i];
        newAirways.insert(f[0]);
    }
    // A broad band, heading line included, that catches a large loss or growth even when each line
    // is right in itself.
    EXPECT_GT(lines.size(), 100000u);
    EXPECT_LT(lines.size(), 125000u);
    // More than nine tenths of the airway names must have an intercept, in whole-number
    // arithmetic: of 105 names, more than 94.
    EXPECT_GT(newAirways.size(), airways.size() * 9 / 10);
}

TEST(AirwayIntercepts, one_line_per_ordered_pair_at_the_first_shared_point_along_prev)
{
    const std::string path = ::testing::TempDir() + "/procgen_awy.dat";
    {
        // The inner block closes the stream, so the text is on disk before the table reads it.
        std::ofstream out(path);
        out << "region,airway,sequence,point,latitude,longitude,base FL,top FL,level,high/low\n"
               "EUR,A1,1,AAA,50.000000,1.000000,60,180,1,low\n"
               "EUR,A1,2,BBB,51.000000,1.000000,60,180,1,low\n"
               "EUR,A1,3,CCC,52.000000,1.000000,60,180,1,low\n"
               "EUR,B2,1,CCC,52.000000,1.000000,60,180,1,low\n"
               "EUR,B2,2,BBB,51.000000,1.000000,60,180,1,low\n"
               // Same ident as A1's first point, another position: not shared with A1.
               "USA,B2,1,AAA,40.000000,-70.000000,60,180,1,low\n"
               "USA,C3,1,DDD,41.000000,-70.000000,60,180,1,low\n"
               "USA,C3,2,AAA,40.000000,-70.000000,60,180,1,low\n";
    }
    AirwayFile table;
    std::string error;
    ASSERT_TRUE(table.Read(path, &error)) << error;
    const std::vector<std::string> lines = Lines(FormatAirwayIntercepts(table));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0][0], ';');
    // A1 and B2 share BBB and CCC but run in opposite directions, so each order of the pair picks
    // a different point. The numbers are the point's own on each airway: CCC is 3 on A1 and 1 on
    // B2.
    const std::vector<std::string> expected = {
        "A1|EUR|3|B2|1|CCC|52.000000|1.000000",   // CCC comes first along B2
        "B2|EUR|2|A1|2|BBB|51.000000|1.000000",   // BBB comes first along A1
        "B2|USA|1|C3|2|AAA|40.000000|-70.000000", // B2's other run, in another region
        "C3|USA|2|B2|1|AAA|40.000000|-70.000000",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
    std::remove(path.c_str());
}

} // namespace
