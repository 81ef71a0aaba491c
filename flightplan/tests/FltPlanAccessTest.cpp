// Flight-plan and company-route files: both versions read as laid out, the
// waypoint-line rules, saved plans that read back whole, and the inserts into
// a flight plan and the FMC data block.

#include "core/SettingsFileClass.h"
#include "core/Units.h"
#include "flightplan/CFltPlanAccess.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Goes through the reader that takes an already open file, which returns the number of entries in
// the table afterwards, or -1 when the version line cannot be read. This path does not ask for an
// end line: a text with the start marker and no end marker still loads here, while reading the
// same text by file name refuses it.
int ReadText(CFltPlanAccess& access, TestFolder& folder, const std::string& text)
{
    SettingsFileClass file(folder.Write("plan.Flp", text), SettingsFileClass::kRead);
    EXPECT_TRUE(file.IsOpen());
    return access.ReadFlightPlanFromFile(file);
}

FltPlanEntry Entry(const CFltPlanAccess& access, int i)
{
    FltPlanEntry entry{};
    // The check is non-fatal, so a bad index hands back the zeroed entry and the caller's own
    // comparison runs too. The index is printed because the failure is reported here and not at
    // the caller's line.
    EXPECT_TRUE(access.GetFlightPlanWayPoint(i, &entry)) << i;
    return entry;
}

// A waypoint needs a position to be created; the default lies near London.
waypoint Record(const char* ident, int type, int index = 130000, double latitude = 51.5, double longitude = -0.5)
{
    // Zeroing first leaves the remaining fields in a known state. The copy of ident is unbounded,
    // so a test must pass a name that fits the field with its terminator.
    waypoint w{};
    std::strcpy(w.ident, ident);
    w.type = type;
    w.databaseIndex = index;
    w.latitude = latitude;
    w.longitude = longitude;
    // A single space is how a point without an airway is written. The parser gives the same text
    // for a line that has no Airway field, so hand-made records and read entries agree.
    std::strcpy(w.airway, " ");
    return w;
}

// A record placed in the plan as the editing does; the origin and the
// destination are also kept apart from the slots, as the route main does.
void Place(CRouteManager& route, int slot, waypoint record)
{
    // A fatal assertion in a helper leaves the helper only. If the insert fails, the start or end
    // waypoint is not set and the calling test carries on with a shorter plan, so the ident is
    // printed to show which record was missed.
    ASSERT_GT(route.InsertWayPointRecord(record, slot), 0) << record.ident;
    if (record.type == FIRST_WAYPOINT)
        Access(route).SetStartWayPoint(record);
    else if (record.type == END_WAYPOINT)
        Access(route).SetEndWayPoint(record);
}

// Version 1 has no lines for cruise level, flight number or cost index, so FL290, KWP1 and 30 must
// come from the reader itself. The fifth letter of EGCCX checks that an airport is cut to four
// characters.
TEST(FltPlanAccess, reads_a_version_1_file_with_its_defaults)
{
    TestFolder folder;
    CFltPlanAccess access;
    EXPECT_EQ(ReadText(access, folder,
                       "<Start Of Flight Plan>\nVersion=1\nOrigin=EGCCX\nDestination=LFPG\n"
                       "Name=HON|Index=812\nName=DAYNE|Index=20345\n"
                       "Name=N5000W01000|Index=130000|Lat=50.000000|Long=-10.000000|Airway= \n"
                       "<End Of Flight Plan>\n"),
              3);
    EXPECT_STREQ(access.GetOrigin(), "EGCC");
    EXPECT_STREQ(access.GetDestination(), "LFPG");
    EXPECT_STREQ(access.GetCruiseLevel(), "FL290");
    EXPECT_STREQ(access.GetFlightNumber(), "KWP1");
    EXPECT_EQ(access.GetCostIndex(), 30);
    EXPECT_STREQ(Entry(access, 0).name, "HON");
    EXPECT_EQ(Entry(access, 1).databaseIndex, 20345);
    EXPECT_FALSE(Entry(access, 1).latLongPoint);
    // Index 130000 marks a point held by its own position and not by the database, which is why
    // this entry is a lat/long point and the one with index 20345 is not.
    const FltPlanEntry point = Entry(access, 2);
    EXPECT_TRUE(point.latLongPoint);
    EXPECT_DOUBLE_EQ(point.latitude, 50.0);
    EXPECT_DOUBLE_EQ(point.longitude, -10.0);
    EXPECT_STREQ(point.airway, " ");
    // Both edges of the table are tried: with three entries the last valid index is 2, so 3 is the
    // first one past the end.
    FltPlanEntry none{};
    EXPECT_FALSE(access.GetFlightPlanWayPoint(3, &none));
    EXPECT_FALSE(access.GetFlightPlanWayPoint(-1, &none));
}

// The key is found even with blanks around it, but the value starts straight after the equals
// sign, and the blank there costs the origin its last letter. Cruise level and flight number are
// cut to five characters: FL370X becomes FL370 and BAW117X becomes BAW11.
TEST(FltPlanAccess, reads_a_version_2_file_by_its_keyed_lines)
{
    TestFolder folder;
    CFltPlanAccess access;
    EXPECT_EQ(ReadText(access, folder,
                       "<Start Of Flight Plan>\nFileVersion=2\nSummary=EGLL|UL9|KJFK|\n"
                       " Origin = EGLL\nDestination=KJFK\nCrzAlt=FL370X\nFltNumber=BAW117X\nCostIndex=1200\n"
                       "Name=CPT|Index=300\n"),
              1);
    EXPECT_STREQ(access.GetOrigin(), " EGL"); // the 4 characters after the "="
    EXPECT_STREQ(access.GetDestination(), "KJFK");
    EXPECT_STREQ(access.GetCruiseLevel(), "FL370");
    EXPECT_STREQ(access.GetFlightNumber(), "BAW11");
    // The table keeps the cost index as the file gives it, above 999 as well. The limit is applied
    // later, when InsertFlightPlan fills the FMC block.
    EXPECT_EQ(access.GetCostIndex(), 1200);
}

// The same object reads twice, so the version 1 values show through wherever the second file gives
// nothing usable. "Dest EGKK" lacks the full key and leaves EGLL, "CrzAlt=350" has the key but no
// FL and leaves FL290, while the well-formed origin and cost index are replaced.
TEST(FltPlanAccess, a_version_2_line_without_its_key_keeps_the_value)
{
    TestFolder folder;
    CFltPlanAccess access;
    ReadText(access, folder, "x\nV=1\nOrigin=EGCC\nDestination=EGLL\n");
    ReadText(access, folder,
             "x\nV=2\nsummary\nOrigin=EGPH\nDest EGKK\nCrzAlt=350\nFltNumber\nCostIndex=45\n");
    EXPECT_STREQ(access.GetOrigin(), "EGPH");
    EXPECT_STREQ(access.GetDestination(), "EGLL");
    EXPECT_STREQ(access.GetCruiseLevel(), "FL290");
    EXPECT_STREQ(access.GetFlightNumber(), "KWP1");
    EXPECT_EQ(access.GetCostIndex(), 45);
}

// Two outcomes are kept apart. A version line with a number that is not supported returns the
// count of the untouched table, here 1 although the file lists two waypoints. A line without
// exactly one equals sign, or a file too short to have a version line, returns -1. In both cases
// the entry from the first read survives.
TEST(FltPlanAccess, a_bad_version_line_reads_nothing)
{
    TestFolder folder;
    CFltPlanAccess access;
    ASSERT_EQ(ReadText(access, folder, "x\nV=1\nOrigin=EGCC\nDestination=EGLL\nName=HON|Index=812\n"), 1);
    EXPECT_EQ(
        ReadText(access, folder, "x\nV=3\nOrigin=EGPH\nDestination=EGKK\nName=A|Index=1\nName=B|Index=2\n"),
        1);
    EXPECT_STREQ(access.GetOrigin(), "EGCC");
    EXPECT_EQ(ReadText(access, folder, "x\nno version\n"), -1);
    EXPECT_EQ(ReadText(access, folder, "x\nA=1=2\n"), -1);
    EXPECT_EQ(ReadText(access, folder, "only one line\n"), -1);
    EXPECT_EQ(access.GetNumberOfEntries(), 1);
    EXPECT_STREQ(Entry(access, 0).name, "HON");
}

struct LineCase
{
    const char* line;
    bool accepted;
};

TEST(FltPlanAccess, waypoint_lines_are_accepted_or_rejected_by_their_fields)
{
    // The rows pin the index range, where 130000 is the highest value taken and both 130001 and -1
    // are refused. They also pin the airway rule: an Airway field that is present must hold at
    // least one character, so a blank passes and an empty value does not. Fields after the fifth
    // are ignored.
    const LineCase cases[] = {
        {"Name=AB|Index=12", true}, // two-letter NDB
        {"Name=L|Index=12", true},
        {"Name=|Index=12", false},
        {"Name=ABCDE|Index=130001", false},
        {"Name=ABCDE|Index=-1", false},
        {"Name=ABCDE|Index", false},
        {"NameABCDE|Index=3", false},
        {"Name=ABCDE", false}, // no index: nothing of the line before is taken for it
        {"Name=ABCDE|", false},
        {"<Start Of Flight Plan>", false},
        {"", false},
        {"Name=P1|Index=130000|Lat=10.0000|Long=20.0000|Airway=", false},
        {"Name=P1|Index=130000|Lat=10.0000|Long=20.0000|Airway", false},
        {"Name=P1|Index=130000|Lat=10.0000|Long=20.0000|Airway= ", true},
        {"Name=P1|Index=130000|Lat=10.0000|Long=20.0000|Airway=UL9|extra|fields", true},
    };
    for (const LineCase& c : cases) {
        FltPlanEntry entry{};
        EXPECT_EQ(CFltPlanAccess::ParseWayPointLine(c.line, &entry), c.accepted) << c.line;
    }
}

TEST(FltPlanAccess, latitude_and_longitude_texts)
{
    struct Case
    {
        const char* text;
        bool latitude;
        bool taken;
        double value;
    };
    // A hemisphere letter in either case is followed by degrees, minutes and seconds, and S or W
    // makes the sum negative: W122 22 30 is -(122 + 22/60 + 30/3600) = -122.375. For plain
    // decimals the limits themselves are refused, so 90.0000 is no latitude and 180.00000 no
    // longitude, although both are long enough.
    const Case cases[] = {
        {"S33 52 00.0", true, true, -(33 + 52 / 60.0)},
        {"n51 28 38.5", true, true, 51 + 28 / 60.0 + 38.5 / 3600},
        {"W122 22 30", false, true, -122.375},
        {"E002 32 52", false, true, 2 + 32 / 60.0 + 52 / 3600.0},
        {"-33.86670", true, true, -33.8667},
        {"95.0000", true, false, 0},
        {"90.0000", true, false, 0},
        {"-179.99900", false, true, -179.999},
        {"180.00000", false, false, 0},
        {"45.1", true, false, 0}, // fewer than 5 characters
        {"abcdef", true, false, 0},
    };
    for (const Case& c : cases) {
        double value = 0;
        const bool taken = c.latitude ? CFltPlanAccess::ParseLatitude(c.text, &value)
                                      : CFltPlanAccess::ParseLongitude(c.text, &value);
        EXPECT_EQ(taken, c.taken) << c.text;
        // The value is compared only after an accepted text; what a refused one leaves in the
        // output is not part of what this test fixes.
        if (c.taken) {
            EXPECT_NEAR(value, c.value, 1e-9) << c.text;
        }
    }
}

// The middle line follows one with a full position and an airway, so any state left over from the
// line before would show up as 10.5 or UL9. The third line shows that a database point stays
// acceptable when its coordinates are unusable, since it can be found by its index; the position
// is then left at zero.
TEST(FltPlanAccess, a_line_gives_its_own_position_and_airway_or_none)
{
    TestFolder folder;
    CFltPlanAccess access;
    ASSERT_EQ(ReadText(access, folder,
                       "x\nV=1\nOrigin=EGCC\nDestination=EGLL\n"
                       "Name=P1|Index=130000|Lat=10.500000|Long=20.250000|Airway=UL9\n"
                       "Name=HON|Index=812\n"
                       "Name=HON2|Index=813|Lat=5.1|Long=W0.1|Airway= \n"),
              3);
    EXPECT_STREQ(Entry(access, 0).airway, "UL9");
    EXPECT_DOUBLE_EQ(Entry(access, 0).latitude, 10.5);
    EXPECT_DOUBLE_EQ(Entry(access, 1).latitude, 0.0);
    EXPECT_DOUBLE_EQ(Entry(access, 1).longitude, 0.0);
    EXPECT_STREQ(Entry(access, 1).airway, " ");
    EXPECT_DOUBLE_EQ(Entry(access, 2).latitude, 0.0); // too short to be a latitude: not taken
    EXPECT_DOUBLE_EQ(Entry(access, 2).longitude, 0.0);
}

// A number that is no position, no index or no version makes its line (or the
// file) bad: nothing of it reaches the table, the map or the flight plan.
TEST(FltPlanAccess, impossible_numbers_make_a_bad_line)
{
    // The two long indexes fail in different ways. The first fits no integer type, while
    // -4294967296 is minus 2 to the 32nd and would become 0, a valid index, if it were narrowed to
    // 32 bits before the range check.
    const char* rejected[] = {
        "Name=P2|Index=130000|Lat=95.000000|Long=21.000000|Airway= ",
        "Name=P3|Index=130000|Lat=infinity|Long=21.000000|Airway= ",
        "Name=P4|Index=130000|Lat=10.0000|Long=-nan00|Airway= ",
        "Name=P5|Index=130000|Lat=1e309|Long=21.00000|Airway= ",
        "Name=P6|Index=130000|Lat=10.0000|Long=-180.5000|Airway= ",
        "Name=P7|Index=130000|Lat=N12 00 nan|Long=E010 00 00|Airway= ",
        "Name=P8|Index=130000|Lat=S95 00 00|Long=E010 00 00|Airway= ",
        "Name=P9|Index=130000|Lat=N10 00 00|Long=E010 00 1e999|Airway= ",
        "Name=HON|Index=812|Lat=10.0000|Long=nan(0)|Airway= ", // a database point too
        "Name=HON|Index=99999999999999999999",                 // beyond every integer
        "Name=HON|Index=-4294967296",
        "Name=P10|Index=130000",                                  // a position point without one
        "Name=P11|Index=130000|Lat=abcde|Long=21.00000|Airway= ", // nor this one
    };
    for (const char* line : rejected) {
        FltPlanEntry entry{};
        EXPECT_FALSE(CFltPlanAccess::ParseWayPointLine(line, &entry)) << line;
    }
    TestFolder folder;
    CFltPlanAccess access;
    // All the rejected lines are now put in one file ahead of a good one. A count of exactly 1,
    // with P1 in slot 0, shows that a bad line neither takes a slot nor stops the lines after it
    // from being read.
    std::string text = "x\nV=1\nOrigin=EGCC\nDestination=EGLL\n";
    for (const char* line : rejected)
        text += std::string(line) + "\n";
    text += "Name=P1|Index=130000|Lat=10.500000|Long=20.250000|Airway=UL9\n";
    ASSERT_EQ(ReadText(access, folder, text), 1);
    EXPECT_STREQ(Entry(access, 0).name, "P1");

    // A version that only wraps round to 1 is no version: nothing is loaded.
    CFltPlanAccess wrapped;
    // 4294967297 is 2 to the 32nd plus 1. The line has the right form, so the result is the count
    // of the still empty table, 0, and not the -1 of an unreadable version line.
    EXPECT_EQ(
        ReadText(wrapped, folder, "x\nV=4294967297\nOrigin=EGCC\nDestination=EGLL\nName=HON|Index=812\n"), 0);
    EXPECT_STREQ(wrapped.GetOrigin(), "");
    // A cost index beyond the int range leaves the value as it was.
    CFltPlanAccess huge;
    // 99999999999 is above 2147483647. Only that one value is dropped: the waypoint after it is
    // still read, and the cost index stays at the 0 of a new object, because the default of 30
    // belongs to version 1 files.
    EXPECT_EQ(ReadText(huge, folder,
                       "x\nV=2\nSummary=\nOrigin=EGCC\nDestination=EGLL\nCrzAlt=FL350\nFltNumber=AB12\n"
                       "CostIndex=99999999999\nName=HON|Index=812\n"),
              1);
    EXPECT_EQ(huge.GetCostIndex(), 0);
}

// The flight plan takes no point without a position, whoever hands it one.
TEST(FltPlanAccess, the_flight_plan_takes_no_point_without_a_position)
{
    CRouteManager route;
    // One pair each for not-a-number, infinity, a latitude past the pole and a longitude past the
    // date line. Both insert methods must refuse them; note that the two record types take airway
    // and ident in opposite order.
    const double positions[][2] = {{std::nan(""), 10.0}, {10.0, HUGE_VAL}, {90.5, 10.0}, {10.0, -180.5}};
    for (const auto& p : positions) {
        LatLongWayPointRecord point{"P1", " ", p[0], p[1]};
        EXPECT_EQ(route.InsertLatLongWayPoint(0, point), -1) << p[0] << " " << p[1];
        AirwayPointEntry alternate{" ", "P1", p[0], p[1]};
        EXPECT_EQ(route.InsertAltRouteWayPoint(0, alternate), -1) << p[0] << " " << p[1];
    }
    EXPECT_EQ(route.GetNumberOfWayPoints(), 0);
    // The limits themselves are valid here, unlike in the text parser, which refuses a decimal 90
    // or 180.
    EXPECT_EQ(route.InsertLatLongWayPoint(0, {"P1", " ", 90.0, -180.0}), 1);
}

// A line longer than the reader's 1024-character buffer is one line: its
// first characters are used and the rest never becomes a waypoint of its own.
TEST(FltPlanAccess, a_line_longer_than_the_buffer_is_one_line)
{
    TestFolder folder;
    CFltPlanAccess access;
    const std::string first = "Name=ABC|Index=12";
    std::string text = "x\nV=1\nOrigin=EGCC\nDestination=EGLL\n";
    // The padding brings the first part to 1023 characters, which with the terminator fills the
    // buffer exactly. A reader that took the remainder as a new line would find a perfectly valid
    // XYZ waypoint at its start, and the count would be 3.
    text += first + std::string(1023 - first.size(), ' ') + "Name=XYZ|Index=13\n";
    text += std::string(1023, 'x') + "\n"; // the line end just past the buffer: no empty line after it
    text += "Name=HON|Index=812\n";
    ASSERT_EQ(ReadText(access, folder, text), 2);
    EXPECT_STREQ(Entry(access, 0).name, "ABC");
    EXPECT_STREQ(Entry(access, 1).name, "HON");
}

// Ten lines more than the table holds are given. The surplus is dropped without an error and the
// first 250 stay in file order, so the last slot holds WP249.
TEST(FltPlanAccess, holds_at_most_250_entries)
{
    TestFolder folder;
    std::string text = "x\nV=1\nOrigin=EGCC\nDestination=EGLL\n";
    for (int i = 0; i < 260; ++i)
        text += "Name=WP" + std::to_string(i) + "|Index=" + std::to_string(i) + "\n";
    CFltPlanAccess access;
    EXPECT_EQ(ReadText(access, folder, text), 250);
    EXPECT_STREQ(Entry(access, 249).name, "WP249");
}

// Of the nine records only the three standard waypoints become waypoint lines. Origin and
// destination go into the header, and the runways, the SID point and the STAR point are left out,
// so the count read back is 3.
TEST(FltPlanAccess, a_saved_plan_reads_back_whole)
{
    TestFolder folder;
    CRouteManager route;
    Place(route, 0, Record("EGCC", FIRST_WAYPOINT, 3));
    Place(route, 1, Record("RW23R", RUNWAY_WAYPOINT, 130000));
    Place(route, 2, Record("LISTO", SID_WAYPOINT, 20001));
    Place(route, 3, Record("HON", STANDARD_WAYPOINT, 812, 52.35, -1.66));
    Place(route, 4, Record("N50W010", STANDARD_WAYPOINT, 130000, 50.0, -10.0));
    Place(route, 5, Record("NB", STANDARD_WAYPOINT, 44));
    Place(route, 6, Record("BIG", STAR_WAYPOINT, 900));
    Place(route, 7, Record("RW27L", END_RWY_WAYPOINT));
    Place(route, 8, Record("EGLL", END_WAYPOINT, 4));
    waypoint latlong{};
    route.GetWayPointData(4, &latlong);
    std::strcpy(latlong.airway, "");
    const std::string file = folder.Folder() + "/saved.Flp";
    CFltPlanAccess writer;
    ASSERT_TRUE(writer.SaveFlightPlan(file.c_str(), &route)) << writer.GetErrorText();

    CFltPlanAccess reader;
    // No route is needed to read a file: the result goes into the reader's own table, and a
    // separate insert call moves it into a plan.
    ASSERT_TRUE(reader.ReadFlightPlanFile(file.c_str(), nullptr));
    EXPECT_STREQ(reader.GetOrigin(), "EGCC");
    EXPECT_STREQ(reader.GetDestination(), "EGLL");
    ASSERT_EQ(reader.GetNumberOfEntries(), 3);
    EXPECT_STREQ(Entry(reader, 0).name, "HON");
    EXPECT_EQ(Entry(reader, 0).databaseIndex, 812);
    EXPECT_STREQ(Entry(reader, 1).name, "N50W010");
    EXPECT_TRUE(Entry(reader, 1).latLongPoint);
    EXPECT_DOUBLE_EQ(Entry(reader, 1).latitude, 50.0);
    EXPECT_DOUBLE_EQ(Entry(reader, 1).longitude, -10.0);
    EXPECT_STREQ(Entry(reader, 2).name, "NB");
}

// The route is not empty, so the save succeeds, yet none of its points is of a type that gets a
// line. Origin and destination stay blank because Place sets them only for first and end
// waypoints. The whole text is compared, which also fixes that saved files are version 1.
TEST(FltPlanAccess, saving_procedure_points_only_writes_the_frame)
{
    TestFolder folder;
    CRouteManager route;
    Place(route, 0, Record("LISTO", SID_WAYPOINT, 20001));
    Place(route, 1, Record("BIG", STAR_WAYPOINT, 900));
    Place(route, 2, Record("RW27L", END_RWY_WAYPOINT));
    const std::string file = folder.Folder() + "/frame.Flp";
    CFltPlanAccess writer;
    ASSERT_TRUE(writer.SaveFlightPlan(file.c_str(), &route));
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(
        text,
        "<Start Of Flight Plan>\nFlightPlanVersion=1\nOrigin=\nDestination=\n<End Of Flight Plan>\n");
}

TEST(FltPlanAccess, saving_reports_an_empty_route_and_a_file_that_cannot_be_written)
{
    TestFolder folder;
    CRouteManager route;
    CFltPlanAccess writer;
    EXPECT_FALSE(writer.SaveFlightPlan((folder.Folder() + "/empty.Flp").c_str(), &route));
    EXPECT_STREQ(writer.GetErrorText(), "CFltPlanAccess::SaveFlightPlan\nNothing To save");
    // With a waypoint in the route the save gets past the nothing-to-save check, so the next
    // failure can only come from the missing folder, and its message has to name the file.
    Place(route, 0, Record("HON", STANDARD_WAYPOINT, 812));
    EXPECT_FALSE(writer.SaveFlightPlan((folder.Folder() + "/no/such/folder/x.Flp").c_str(), &route));
    EXPECT_NE(std::string(writer.GetErrorText()).find("x.Flp"), std::string::npos) << writer.GetErrorText();
}

// The route is cleared only once the file has been read successfully, so a wrong file name does
// not cost the current plan its waypoint. After success the route is empty and the new entries
// wait in the table for an insert.
TEST(FltPlanAccess, reading_a_missing_file_fails_and_only_a_company_route_read_whole_clears_the_plan)
{
    TestFolder folder;
    CRouteManager route;
    Place(route, 0, Record("HON", STANDARD_WAYPOINT, 812));
    CFltPlanAccess access;
    EXPECT_FALSE(access.ReadFlightPlanFile((folder.Folder() + "/none.Flp").c_str(), &route));
    EXPECT_EQ(route.GetNumberOfWayPoints(), 1);
    EXPECT_FALSE(access.ReadCompanyRouteFile((folder.Folder() + "/none.Flp").c_str(), &route));
    EXPECT_EQ(route.GetNumberOfWayPoints(), 1);
    const std::string good =
        folder.Write("good.Flp", "x\nV=1\nOrigin=EGCC\nDestination=EGLL\nName=HON|Index=812\n");
    EXPECT_TRUE(access.ReadCompanyRouteFile(good.c_str(), &route)) << access.GetErrorText();
    EXPECT_EQ(route.GetNumberOfWayPoints(), 0);
    EXPECT_EQ(access.GetNumberOfEntries(), 1);
}

// A file read by name is read whole and checked; a damaged one is refused
// with its reason and the table keeps the last file read whole.
TEST(FltPlanAccess, a_damaged_file_is_refused_whole_and_the_table_kept)
{
    const std::string header = "<Start Of Flight Plan>\nFlightPlanVersion=2\nSummary=x\nOrigin=EGPH\n"
                               "Destination=EGKK\nCrzAlt=FL350\nFltNumber=BAW1\nCostIndex=80\n";
    // A file that opens with the start marker counts as whole only with this line at its end. One
    // that opens with other text, such as "x", is read without it.
    const std::string end = "<End Of Flight Plan>\n";
    // The cases separate damage from mere bad lines. One unreadable waypoint line among good ones
    // is skipped, but a file where none can be read is refused, and so is a name without an index.
    // Length matters only if it cuts into the fields: 260 letters after "Name=" push the index
    // past character 255, while 2000 characters after the fifth field do no harm.
    const struct
    {
        const char* what;
        std::string text;
        const char* reason; // null: read
    } cases[] = {
        {"every line bad", "not\na plan\nName\n", "The file has no version line of version 1 or 2"},
        {"an unknown version", "x\nV=3\nOrigin=EGPH\nDestination=EGKK\nName=ABC|Index=1\n",
         "The file has no version line of version 1 or 2"},
        {"no waypoint line readable", header + "Name=|Index=1\nName=ABC|Index=-1\n" + end,
         "None of the file's waypoint lines can be read"},
        {"cut inside a line", header + "Name=ABC|Index=1\nName=DEF|Ind",
         "The file is cut: its last line has no line end"},
        {"cut inside the header", "<Start Of Flight Plan>\nFlightPlanVersion=1\nOrigin=EG",
         "The file is cut: its last line has no line end"},
        {"cut at a line end", header + "Name=ABC|Index=1\n", "The file is cut: it has no end line"},
        {"one bad line among good ones", header + "Name=ABC|Index=1\nName=|Index=2\n" + end, nullptr},
        {"a line cut to its Name field",
         header + "Name=LISTO|Index=842\nName=" + std::string(10000000, 'L') +
             "|Index=842|Lat=51.0|Long=-1.0|Airway=UL9\nName=BNN|Index=900\n" + end,
         "Line 10 is longer than 255 characters: its fields are cut"},
        {"a line cut inside its fields at 255 characters",
         header + "Name=LISTO|Index=842\nName=" + std::string(260, 'L') + "|Index=900\n" + end,
         "Line 10 is longer than 255 characters: its fields are cut"},
        {"a name without its index", header + "Name=ABC|Index=1\nName=LISTO\nName=BNN|Index=900\n" + end,
         "Line 10 has a Name field but no Index field"},
        {"a long line whose five fields come first",
         header + "Name=P1|Index=130000|Lat=10.00000|Long=20.00000|Airway=UL9|" + std::string(2000, 'x') +
             "\n" + end,
         nullptr},
        {"blank lines and the markers", header + "\n  \nName=ABC|Index=1\n" + end + "\n", nullptr},
        {"the end line without its line end", header + "Name=ABC|Index=1\n<End Of Flight Plan>", nullptr},
        {"no start line and no end line", "x\nV=1\nOrigin=EGPH\nDestination=EGKK\nName=ABC|Index=1\n",
         nullptr},
        {"a frame without waypoints", "<Start Of Flight Plan>\nV=1\nOrigin=EGPH\nDestination=EGKK\n" + end,
         nullptr},
    };
    TestFolder folder;
    // Every value differs from those in the damaged files: EGCC against EGPH, two entries, and as
    // a version 1 file the default FL290 against FL350. A partly applied header would therefore be
    // noticed.
    const std::string kept =
        folder.Write("kept.Flp", "<Start Of Flight Plan>\nV=1\nOrigin=EGCC\nDestination=EGLL\n"
                                 "Name=HON|Index=812\nName=NB|Index=44\n" +
                                     end);
    for (const auto& c : cases) {
        // Reader and route are made anew and filled for each case, so a case that is read
        // successfully cannot change the starting state of the next one.
        CFltPlanAccess access;
        ASSERT_TRUE(access.ReadFlightPlanFile(kept.c_str(), nullptr)) << access.GetErrorText();
        CRouteManager route;
        Place(route, 0, Record("DVR", STANDARD_WAYPOINT, 700));
        const std::string file = folder.Write("plan.Flp", c.text);
        const bool read = access.ReadCompanyRouteFile(file.c_str(), &route);
        EXPECT_EQ(read, c.reason == nullptr) << c.what;
        if (c.reason != nullptr) {
            // The message carries the name of ReadFlightPlanFile although the company-route method
            // was called, which shows that the latter passes on the reason of the plain read.
            EXPECT_EQ(std::string(access.GetErrorText()),
                      std::string("CFltPlanAccess::ReadFlightPlanFile\n") + c.reason)
                << c.what;
            EXPECT_EQ(route.GetNumberOfWayPoints(), 1) << c.what;
            EXPECT_STREQ(access.GetOrigin(), "EGCC") << c.what;
            EXPECT_STREQ(access.GetCruiseLevel(), "FL290") << c.what;
            ASSERT_EQ(access.GetNumberOfEntries(), 2) << c.what;
            EXPECT_STREQ(Entry(access, 1).name, "NB") << c.what;
        } else {
            // A cleared route and the new origin go together: this branch also covers the frame
            // without waypoints, which is a valid file and empties the plan like any other.
            EXPECT_EQ(route.GetNumberOfWayPoints(), 0) << c.what;
            EXPECT_STREQ(access.GetOrigin(), "EGPH") << c.what;
        }
    }
}

// Each test loads the table first, then builds the route with Place, then inserts. The FMC block
// starts zeroed, so an entered flag or a cost index found later must have been set by the insert.
class InsertTest : public ::testing::Test
{
protected:
    // The assertion ends only this helper. It turns away the -1 of an unreadable version line but
    // accepts 0 entries.
    void Load(const std::string& text) { ASSERT_GE(ReadText(access, folder, text), 0); }
    TestFolder folder;
    CFltPlanAccess access;
    CRouteManager route;
    FmcSharedData fmc{};
};

// The route starts as EGLL, RW04R, KJFK and must end as EGLL, P1, P2, RW04R, KJFK. The entries go
// in front of the arrival runway, not between it and the airport.
TEST_F(InsertTest, goes_before_the_destination_in_order_and_fills_the_fmc_entries)
{
    Load("x\nV=2\ns\nOrigin=EGLL\nDestination=KJFK\nCrzAlt=FL350\nFltNumber=BAW1\nCostIndex=1200\n"
         "Name=P1|Index=130000|Lat=51.000000|Long=-15.000000|Airway=NATA\n"
         "Name=NOSUCH|Index=129999\n"
         "Name=P2|Index=130000|Lat=50.000000|Long=-30.000000|Airway= \n");
    Place(route, 0, Record("EGLL", FIRST_WAYPOINT, 1));
    Place(route, 1, Record("RW04R", END_RWY_WAYPOINT));
    Place(route, 2, Record("KJFK", END_WAYPOINT, 2));
    access.InsertFlightPlan(&route, &fmc);
    ASSERT_EQ(route.GetNumberOfWayPoints(), 5); // the unknown database point did not go in
    waypoint w{};
    route.GetWayPointData(1, &w);
    EXPECT_STREQ(w.ident, "P1");
    EXPECT_EQ(w.type, STANDARD_WAYPOINT);
    EXPECT_STREQ(w.airway, "NATA");
    // P2 sits directly behind P1 although an unknown point lies between them in the file, so the
    // insert position may move on only after a point has really gone in.
    route.GetWayPointData(2, &w);
    EXPECT_STREQ(w.ident, "P2");
    route.GetWayPointData(3, &w);
    EXPECT_STREQ(w.ident, "RW04R");
    EXPECT_STREQ(fmc.CruiseFlightLevel.text, "FL350");
    EXPECT_TRUE(fmc.CruiseFlightLevel.entered);
    EXPECT_STREQ(fmc.FlightNumber.text, "BAW1");
    // The 1200 from the file is limited to 999 on its way into the FMC block.
    EXPECT_EQ(fmc.CostIndex.value, 999);
    EXPECT_TRUE(fmc.CostIndex.entered);
    // The cruise level reaches the cruise waypoints: the lat/long points.
    route.GetWayPointData(1, &w);
    EXPECT_NEAR(w.targetAltitude, 35000 * Units::kFoot, 1e-6);
}

TEST_F(InsertTest, a_route_without_a_destination_is_left_alone)
{
    Load("x\nV=1\nOrigin=EGLL\nDestination=KJFK\nName=P1|Index=130000|Lat=51.000000|Long=-15.000000|Airway= "
         "\n");
    Place(route, 0, Record("EGLL", FIRST_WAYPOINT, 1));
    Place(route, 1, Record("", END_OF_ROUTE_WAYPOINT));
    access.InsertFlightPlan(&route, &fmc);
    EXPECT_EQ(route.GetNumberOfWayPoints(), 2);
    EXPECT_FALSE(fmc.CruiseFlightLevel.entered);
    // The version 1 default of 30 would appear here if the FMC block were filled before the route
    // had been checked for a destination.
    EXPECT_EQ(fmc.CostIndex.value, 0);
}

TEST_F(InsertTest, a_destination_without_its_runway_takes_the_route_in_front_of_it)
{
    // INIT A's company route builds origin, destination (END) and end of route, no runway yet.
    Load("x\nV=1\nOrigin=EGLL\nDestination=KJFK\nName=P1|Index=130000|Lat=51.000000|Long=-15.000000|Airway= "
         "\n");
    Place(route, 0, Record("EGLL", FIRST_WAYPOINT, 1));
    Place(route, 1, Record("KJFK", END_WAYPOINT, 2));
    access.InsertFlightPlan(&route, &fmc);
    ASSERT_EQ(route.GetNumberOfWayPoints(), 3);
    waypoint w{};
    route.GetWayPointData(1, &w);
    EXPECT_STREQ(w.ident, "P1");
    route.GetWayPointData(2, &w);
    EXPECT_STREQ(w.ident, "KJFK");
    // A level that came from the version 1 default, and not from the file, is marked as entered as
    // well.
    EXPECT_TRUE(fmc.CruiseFlightLevel.entered);
}

// The unknown point comes first here, so a slot counted for it would put P1 in the wrong place at
// once. The points must land between the alternate's origin and the alternate, in file order,
// which the loop checks slot by slot.
TEST_F(InsertTest, the_alternate_route_goes_in_front_of_the_alternate_without_gaps)
{
    Load("x\nV=1\nOrigin=KJFK\nDestination=KBOS\n"
         "Name=NOSUCH|Index=129999\n"
         "Name=P1|Index=130000|Lat=41.000000|Long=-72.000000|Airway= \n"
         "Name=P2|Index=130000|Lat=42.000000|Long=-71.500000|Airway= \n");
    Place(route, 0, Record("KJFK", ALTN_ORIGIN_WAYPOINT, 1));
    Place(route, 1, Record("KBOS", ALTERNATE_WAYPOINT, 2));
    access.InsertAlternateRoute(&route);
    ASSERT_EQ(route.GetNumberOfWayPoints(), 4);
    const char* expected[] = {"KJFK", "P1", "P2", "KBOS"};
    for (int i = 0; i < 4; ++i) {
        waypoint w{};
        route.GetWayPointData(i, &w);
        EXPECT_STREQ(w.ident, expected[i]) << i;
    }
}

} // namespace
