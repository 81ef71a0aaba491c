/*
 * Tests the airport table on small files written into a temporary folder: parsing, look-up by
 * ident, unit conversion, limits and the two nearest-airport searches. The table is shared by the
 * whole process, so the fixture empties it around each test and the index of an airport is its
 * place among the good lines of that test's file. The coordinates are of real airports, which lets
 * the expected distances be checked on a map.
 */
#include "navdata/CAirportManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class AirportManagerTest : public ::testing::Test
{
protected:
    // Without this a table left by another test would make the next ReadDataBase succeed without
    // reading its file.
    void SetUp() override { CAirportManager::UnloadForTest(); }
    void TearDown() override { CAirportManager::UnloadForTest(); }

    // Puts a header in front because the reader does not take the first line as data; the first
    // line passed in becomes index 0.
    bool Load(const std::string& lines)
    {
        return airports.ReadDataBase(folder.Write("PSSAPT.dat", "header line\n" + lines).c_str());
    }

    TestFolder folder;
    CAirportManager airports;
};

} // namespace

TEST_F(AirportManagerTest, reads_a_line_whose_negative_longitude_is_written_against_the_latitude)
{
    // The minus sign is the only thing that separates the two coordinates here.
    ASSERT_TRUE(Load("EGLL 51.4775-0.461389 83 ;LONDON HEATHROW\n"));
    ASSERT_EQ(airports.GetNumberOfAirports(), 1);
    AirportRecord r;
    ASSERT_TRUE(airports.GetAirportByIdent("EGLL", &r));
    EXPECT_STREQ(r.ident, "EGLL");
    EXPECT_STREQ(r.name, "LONDON HEATHROW");
    EXPECT_DOUBLE_EQ(r.latitude, 51.4775);
    EXPECT_DOUBLE_EQ(r.longitude, -0.461389);
    // Feet as written in the file, while AirportRecord carries metres. The transition altitude is
    // not in the line either: 1828.8 m is 6000 ft, chosen by the ident's first letters.
    EXPECT_DOUBLE_EQ(airports.GetElevationFeet(0), 83.0);
    EXPECT_DOUBLE_EQ(r.transitionAltitude, 1828.8);
    EXPECT_DOUBLE_EQ(r.magneticVariation, -999.9);
}

TEST_F(AirportManagerTest, reads_both_negative_coordinates_written_together_and_keeps_dashes_in_the_name)
{
    // The first minus belongs to the latitude and the second starts the longitude; the dash after
    // the semicolon must not split the name.
    ASSERT_TRUE(Load("SBGR -23.4356-46.4731 2459 ;SAO PAULO-GUARULHOS\n"));
    AirportRecord r;
    ASSERT_TRUE(airports.GetAirportRecord(0, &r));
    EXPECT_DOUBLE_EQ(r.latitude, -23.4356);
    EXPECT_DOUBLE_EQ(r.longitude, -46.4731);
    EXPECT_STREQ(r.name, "SAO PAULO-GUARULHOS");
}

TEST_F(AirportManagerTest, counts_bad_lines_and_skips_comments)
{
    ASSERT_TRUE(Load("; a comment line\n"
                     "EGCC 53.35 -2.27 257\n"   // four fields, no name
                     "EGCC 53.35 ;MANCHESTER\n" // too few fields before the name
                     "\n"                       // empty
                     "EGCC 53.353744 -2.274950 257 ;MANCHESTER INTL\n"));
    EXPECT_EQ(airports.GetNumberOfAirports(), 1);
    // The line without a name, the one with too few fields and the empty one; the comment line is
    // not counted.
    EXPECT_EQ(airports.GetBadLineCount(), 3);
    // The empty line was the last bad one, and its line end is kept in the stored text.
    EXPECT_STREQ(airports.GetLastBadLine(), "\n");
}

TEST_F(AirportManagerTest, transition_altitude_follows_the_first_letters)
{
    struct Case
    {
        // The five idents that begin with E expect five different values, so the second letter has
        // to be looked at too. The values are in metres: 1524.0 for EDDF is 5000 ft.
        const char* ident;
        double metres;
    } cases[] = {{"ESSA", 1371.2}, {"EBBR", 1371.6}, {"LFPG", 1371.6}, {"KJFK", 5486.4}, {"ZBAA", 914.4},
                 {"EGLL", 1828.8}, {"EDDF", 1524.0}, {"EHAM", 609.6},  {"CYUL", 5486.4}, {"OMDB", 2133.6},
                 {"UUEE", 3657.6}, {"BIKF", 914.4},  {"DAAG", 1828.8}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CAirportManager::TransitionAltitudeOf(c.ident), c.metres) << c.ident;
}

TEST_F(AirportManagerTest, hands_out_elevation_in_metres_and_a_default_transition_altitude)
{
    ASSERT_TRUE(Load("XXXX 10.0 10.0 1000 ;HIGH FIELD\n"));
    AirportRecord r;
    ASSERT_TRUE(airports.GetAirportRecord(0, &r));
    // 1000 ft times 0.3048.
    EXPECT_NEAR(r.elevation, 304.8, 1e-6);
    EXPECT_FALSE(airports.GetAirportRecord(-1, &r));
    EXPECT_FALSE(airports.GetAirportRecord(CAirportManager::kTableSize, &r));
    // Any index inside the table can be read, loaded or not; only those outside it are refused.
    // The value checked next, 1219.2 m or 4000 ft, is therefore the empty slot's and not that of
    // XXXX.
    EXPECT_TRUE(airports.GetAirportRecord(19999, &r)); // an empty slot
    EXPECT_DOUBLE_EQ(r.transitionAltitude, 1219.2);
}

TEST_F(AirportManagerTest, finds_idents_exactly_ignoring_blanks_and_by_containment)
{
    ASSERT_TRUE(Load("EGLL 51.4775 -0.461389 83 ;LONDON HEATHROW\n"
                     "EGCC 53.353744 -2.274950 257 ;MANCHESTER INTL\n"
                     "LFPG 49.009742 2.562619 392 ;PARIS CHARLES DE GAULLE\n"));
    // Case counts and a part of an ident is no match, but blanks in the searched text are dropped.
    EXPECT_FALSE(airports.FindAirport("egll"));
    EXPECT_TRUE(airports.FindAirport("EG LL"));
    EXPECT_EQ(airports.GetCurrentIndex(), 0);
    EXPECT_FALSE(airports.FindAirport(""));
    EXPECT_FALSE(airports.FindAirport("EGL"));
    // EGLL at 0 and EGCC at 1 both contain EG. A search without a match gives 0, which is also the
    // index of the first airport, so the result alone cannot tell the two apart.
    EXPECT_EQ(airports.FindAirportContaining("EG"), 1); // the last one that contains it
    EXPECT_EQ(airports.FindAirportContaining(""), 0);
    EXPECT_EQ(airports.FindAirportContaining("KJFK"), 0); // not the EGCC of the search before
    EXPECT_STREQ(airports.GetIdent(2), "LFPG");
    EXPECT_STREQ(airports.GetName(2), "PARIS CHARLES DE GAULLE");
}

TEST_F(AirportManagerTest, reads_the_file_once_per_process)
{
    ASSERT_TRUE(Load("EGLL 51.4775 -0.461389 83 ;LONDON HEATHROW\n"));
    CAirportManager other;
    // Succeeds although the path does not exist, because the table is already loaded and the file
    // is not opened again.
    EXPECT_TRUE(other.ReadDataBase("/no/such/file"));
    EXPECT_EQ(other.GetNumberOfAirports(), 1);
}

TEST_F(AirportManagerTest, a_missing_file_gives_the_error_text)
{
    EXPECT_FALSE(airports.ReadDataBase((folder.Folder() + "/missing.dat").c_str()));
    EXPECT_STREQ(airports.GetErrorText(), "AirportManager::ReadDataBase\nUnable to read Airport file");
    EXPECT_EQ(airports.GetNumberOfAirports(), 0);
}

TEST_F(AirportManagerTest, a_full_table_stores_no_more)
{
    std::string lines;
    // Five lines more than fit. The number runs from 100 to 999 and then starts again, which keeps
    // each ident at four characters.
    for (int i = 0; i < CAirportManager::kMaxAirports + 5; ++i)
        lines += "A" + std::to_string(100 + i % 900) + " 50.0 1.0 10 ;FIELD\n";
    ASSERT_TRUE(Load(lines));
    EXPECT_EQ(airports.GetNumberOfAirports(), CAirportManager::kMaxAirports);
    EXPECT_TRUE(airports.IsTableFull());
}

TEST_F(AirportManagerTest, nearest_airports_come_nearest_first_and_stop_at_the_candidates)
{
    ASSERT_TRUE(Load("EGLL 51.4775 -0.461389 83 ;LONDON HEATHROW\n"
                     "EGCC 53.353744 -2.274950 257 ;MANCHESTER INTL\n"
                     "EGGP 53.333611 -2.849722 80 ;LIVERPOOL\n"
                     "LFPG 49.009742 2.562619 392 ;PARIS CHARLES DE GAULLE\n"));
    NearestAirportEntry out[10];
    // Marks the entries with a value no search gives, so that one left unwritten can be
    // recognised.
    for (NearestAirportEntry& e : out)
        e = {-7, -7.0, -7.0};
    int n = airports.FindNearestAirports(53.35, -2.27, out, 10);
    ASSERT_EQ(n, 3); // LFPG lies outside the 2-degree box
    EXPECT_EQ(out[0].airportIndex, 1);
    EXPECT_EQ(out[1].airportIndex, 2);
    EXPECT_EQ(out[2].airportIndex, 0);
    EXPECT_LT(out[0].distance, out[1].distance);
    // Metres: 0.58 degrees of longitude at 53.3 north is about 0.35 degrees of arc, some 38.5 km.
    EXPECT_NEAR(out[1].distance, 38500.0, 1500.0);
    EXPECT_NEAR(out[2].distance, 242000.0, 3000.0);
    EXPECT_EQ(out[3].airportIndex, -7); // nothing written past the candidates
    // The caller's limit cuts the list even though three airports qualify.
    EXPECT_EQ(airports.FindNearestAirports(53.35, -2.27, out, 1), 1);
    EXPECT_EQ(airports.FindNearestAirports(85.0, 0.0, out, 10), 0);
    EXPECT_EQ(airports.FindNearestAirports(0.0, 175.0, out, 10), 0);
}

TEST_F(AirportManagerTest, the_stepped_search_sorts_after_a_full_sweep)
{
    ASSERT_TRUE(Load("EGLL 51.4775 -0.461389 83 ;LONDON HEATHROW\n"
                     "EGCC 53.353744 -2.274950 257 ;MANCHESTER INTL\n"
                     "EGGP 53.333611 -2.849722 80 ;LIVERPOOL\n"));
    int steps = 0;
    // The bound of 1000 ends the test if a sweep never completes. The counter leaves out the
    // successful call, so 400 means that the 401st call finished the sweep.
    while (!airports.StepNearestSearch(53.0, -2.5) && steps < 1000)
        ++steps;
    EXPECT_EQ(steps, 400);
    NearestAirportEntry out[3];
    // EGLL is 1.52 degrees away in latitude but 2.04 in longitude, which is enough to exclude it.
    // Two candidates remain and the third entry is filled with -1.
    airports.CopyNearest(out, 3);
    // EGLL lies outside the 2-degree box
    EXPECT_EQ(out[0].airportIndex, 1);
    EXPECT_EQ(out[1].airportIndex, 2);
    EXPECT_EQ(out[2].airportIndex, -1);
    EXPECT_EQ(airports.GetNearestAirportIndex(), 1);
    EXPECT_GT(airports.GetNearestDistance(0), 0.0);
    // A rank beyond the candidates gives 0.0 and not an error.
    EXPECT_EQ(airports.GetNearestDistance(150), 0.0);
}

TEST_F(AirportManagerTest, reads_a_path_written_with_backslashes)
{
    std::string path = folder.Write("PSSAPT.dat", "header\nEGLL 51.4775 -0.461389 83 ;LONDON HEATHROW\n");
    // The file already exists under its normal path; only the text handed to the reader is
    // changed, which therefore has to turn the separators back.
    for (char& c : path)
        if (c == '/')
            c = '\\';
    ASSERT_TRUE(airports.ReadDataBase(path.c_str())) << airports.GetErrorText();
    EXPECT_EQ(airports.GetNumberOfAirports(), 1);
}
