/*
 * Checks the runway table by loading small texts through a scratch file and asking the manager for
 * runways by index, name, ILS ident, frequency and position. Most tests share one ten-line table,
 * so the expected numbers are positions in it, counted from 0 after the header line. The loaded
 * table belongs to the class and not to one manager object, so the fixture unloads it before and
 * after each test. Some look-ups take the position as a longitude and latitude array and others as
 * latitude then longitude, and the tests pin down both.
 */
#include "core/MathConstants.h"
#include "navdata/CRunwayManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Slots run from 0 (EGLL 09L) to 9 (LFPG 36C), and the tests quote them, so a line inserted in the
// middle shifts the expected indices. Slot 4 has no ILS ident, and slots 8 and 9 have headings
// that the airport search does not accept.
const char* const kRunways = "airport,runway,ILS,length,frequency,heading,latitude,longitude,elevation\n"
                             "EGLL,09L,IAA,3908,110.30,89.69,51.477487,-0.485212,83\n"
                             "EGLL,27R,IRR,3908,110.30,269.66,51.477675,-0.433261,83\n"
                             "EGLL,09R,IBB,3667,109.50,89.73,51.464790,-0.482521,83\n"
                             "EGLL,27L,ILL,3667,109.50,269.67,51.464952,-0.434078,83\n"
                             "EGCC,23L,,3036,0.00,231.00,53.348156,-2.277202,257\n"
                             "EGCC,05R,IMC,3036,111.55,51.01,53.331955,-2.310692,257\n"
                             "LFPG,08L,GLE,4215,108.55,85.0,49.020,2.513,392\n"
                             "LFPG,26R,PGE,4215,108.55,265.0,49.024,2.570,392\n"
                             "LFPG,18C,XXX,2000,0,400.0,49.0,2.5,392\n"
                             "LFPG,36C,YYY,2000,0,360.0,49.1,2.5,392\n";

// Gives each test an empty table and a folder of its own; a test that needs data must call Load
// first.
class RunwayManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { CRunwayManager::UnloadForTest(); }
    void TearDown() override { CRunwayManager::UnloadForTest(); }

    // Writes the text to a real file and reads it back, so the tests go through the same parser as
    // a data file does.
    bool Load(const std::string& text)
    {
        return runways.ReadDataBase(folder.Write("pssrwy.dat", text).c_str());
    }

    TestFolder folder;
    CRunwayManager runways;
};

} // namespace

TEST_F(RunwayManagerTest, reads_a_runway_line_and_rejects_one_of_eight_fields)
{
    // The first line is skipped as a header whatever it says, and the comment line counts neither
    // as a runway nor as bad. Only the line that lacks the ninth field, the elevation, raises the
    // bad count.
    ASSERT_TRUE(Load("header\nEGLL,27L,ILL,3902,110.30,270.0,51.4648,-0.4341,0\n"
                     "EGLL,27L,ILL,3902,110.30,270.0,51.4648,-0.4341\n"
                     "; comment\n"));
    ASSERT_EQ(runways.GetNumberOfRunways(), 1);
    EXPECT_EQ(runways.GetBadLineCount(), 1);
    RunwayRecord r;
    ASSERT_TRUE(runways.GetRunway(0, &r));
    EXPECT_STREQ(r.airport, "EGLL");
    EXPECT_STREQ(r.runway, "27L");
    EXPECT_STREQ(r.ilsIdent, "ILL");
    EXPECT_DOUBLE_EQ(r.length, 3902.0);
    EXPECT_DOUBLE_EQ(r.ilsFrequency, 110.30);
    EXPECT_DOUBLE_EQ(r.heading, 270.0);
    EXPECT_DOUBLE_EQ(r.thresholdLatitude, 51.4648);
    EXPECT_DOUBLE_EQ(r.thresholdLongitude, -0.4341);
    EXPECT_FALSE(runways.GetRunway(1, &r));
}

TEST_F(RunwayManagerTest, a_runway_without_an_ils_ident_keeps_its_fields_in_place)
{
    ASSERT_TRUE(Load(kRunways));
    RunwayRecord r;
    // Slot 4 is EGCC 23L with nothing between two commas. A parser that ran neighbouring commas
    // together would take 3036 for the ident and shift the later fields by one.
    ASSERT_TRUE(runways.GetRunway(4, &r));
    EXPECT_STREQ(r.airport, "EGCC");
    EXPECT_STREQ(r.runway, "23L");
    EXPECT_STREQ(r.ilsIdent, "");
    EXPECT_DOUBLE_EQ(r.length, 3036.0);
    EXPECT_DOUBLE_EQ(r.heading, 231.0);
    EXPECT_DOUBLE_EQ(r.thresholdElevation, 257.0);
    EXPECT_EQ(runways.GetBadLineCount(), 0);
}

TEST_F(RunwayManagerTest, a_missing_file_leaves_the_input_file_error)
{
    EXPECT_FALSE(runways.ReadDataBase((folder.Folder() + "/none.dat").c_str()));
    EXPECT_NE(std::string(runways.GetErrorText()).find("none.dat"), std::string::npos);
}

TEST_F(RunwayManagerTest, finds_runways_by_airport_designator_ils_and_frequency)
{
    ASSERT_TRUE(Load(kRunways));
    int idx[10];
    EXPECT_EQ(runways.FindRunwaysOfAirport("EGLL", idx, 10), 4);
    EXPECT_EQ(runways.FindRunwaysOfAirport("LFPG", idx, 10), 2); // 18C and 36C have no valid heading
    // The count returned is limited by the capacity passed in: four runways match, but two are
    // reported and no more than two slots may be written.
    EXPECT_EQ(runways.FindRunwaysOfAirport("EGLL", idx, 2), 2);
    EXPECT_EQ(runways.FindFirstRunway("EGCC"), 4);
    EXPECT_EQ(runways.FindFirstRunway("EGLL"), 0);
    EXPECT_EQ(runways.FindFirstRunway("KJFK"), 0); // indistinguishable from slot 0
    EXPECT_EQ(runways.FindRunway("EGLL27L"), 3);
    // The leading zero may be left out: 9R finds the runway stored as 09R.
    EXPECT_EQ(runways.FindRunway("EGLL9R"), 2);
    EXPECT_EQ(runways.FindRunway("KJFK04L"), -1);
    // By name: the airport alone gives its first runway, part of a designator its first match.
    const std::pair<const char*, int> byName[] = {{"EGLL27L", 3}, {"EGLL", 0}, {"EGLL2", 1}, {"EGLL09R", 2},
                                                  {"EGCC05R", 5}, {"LFPG36C", 9}, {"EGLL36", -1}, {"KJFK", -1}};
    // EGLL2 gives 1 because 27R stands before 27L in the table. LFPG36C is found here although the
    // airport search leaves it out for its heading of 360.
    for (const auto& [name, index] : byName)
        EXPECT_EQ(runways.FindRunwayByName(name), index) << name;
    EXPECT_EQ(runways.FindRunwayByName(nullptr), -1);
    // Blanks inside the ident are ignored, so "I LL" finds ILL.
    EXPECT_EQ(runways.FindRunwaysByIlsIdent("I LL", idx, 10), 1);
    EXPECT_EQ(idx[0], 3);
    // An empty ident finds nothing, even though slot 4 is stored with an empty one.
    EXPECT_EQ(runways.FindRunwaysByIlsIdent("", idx, 10), 0);
    // Longitude comes first in this array. Near Heathrow 110.30 gives 09L and 27R; from Paris the
    // same two are too far away.
    double heathrow[2] = {-0.46, 51.47};
    EXPECT_EQ(runways.FindRunwaysByFrequencyNear(110.3, idx, 10, heathrow), 2);
    double paris[2] = {2.5, 49.0};
    EXPECT_EQ(runways.FindRunwaysByFrequencyNear(110.3, idx, 10, paris), 0);
    EXPECT_DOUBLE_EQ(runways.GetIlsFrequency(5), 111.55);
    // An index beyond the table gives a frequency of 0 instead of an error.
    EXPECT_DOUBLE_EQ(runways.GetIlsFrequency(100), 0.0);
}

// The reciprocal is 18 away in number with left and right exchanged: 27L gives 27 - 18 = 9 and R.
// A centre runway keeps its C, so 18C gives 36C.
TEST_F(RunwayManagerTest, runway_pairs_find_the_reciprocal_by_number_and_suffix)
{
    ASSERT_TRUE(Load(kRunways));
    RunwayPair pair;
    ASSERT_TRUE(runways.GetRunwayPair("EGLL27L", &pair)); // looks for EGLL9R, stored as 09R
    EXPECT_EQ(pair.firstIndex, 3);
    EXPECT_EQ(pair.secondIndex, 2);
    EXPECT_NEAR(pair.course, 270.0, 1.0); // from the 27L threshold towards 09R
    ASSERT_TRUE(runways.GetRunwayPair("LFPG08L", &pair));
    EXPECT_EQ(pair.secondIndex, 7);
    EXPECT_DOUBLE_EQ(pair.secondElevation, 392.0);
    ASSERT_TRUE(runways.GetRunwayPair("LFPG18C", &pair)); // looks for 36C
    EXPECT_EQ(pair.secondIndex, 9);
    ASSERT_TRUE(runways.GetRunwayPair("EGCC05R", &pair)); // 23L, stored without an ILS
    EXPECT_EQ(pair.secondIndex, 4);
    EXPECT_FALSE(runways.GetRunwayPair("KJFK04L", &pair));
}

// Slot 0 is a valid result, so the search must not take index 0 to mean that nothing was found.
TEST_F(RunwayManagerTest, the_reciprocal_runway_is_found_also_in_slot_zero)
{
    ASSERT_TRUE(Load(kRunways));
    RunwayRecord r27r, out;
    ASSERT_TRUE(runways.GetRunway(1, &r27r));
    ASSERT_TRUE(runways.GetReciprocalRunway(r27r, &out)); // 09L, stored in slot 0
    EXPECT_STREQ(out.runway, "09L");
    RunwayRecord r05r;
    ASSERT_TRUE(runways.GetRunway(5, &r05r));
    ASSERT_TRUE(runways.GetReciprocalRunway(r05r, &out));
    EXPECT_STREQ(out.runway, "23L");
    // A copy of 05R keeps the airport while the designator is replaced by ones without a partner:
    // a number with no opposite at EGCC, a helipad style name without a leading number, and a
    // number above 36.
    RunwayRecord other = r05r;
    std::snprintf(other.runway, sizeof other.runway, "10");
    EXPECT_FALSE(runways.GetReciprocalRunway(other, &out)); // no 28 at EGCC
    std::snprintf(other.runway, sizeof other.runway, "H1");
    EXPECT_FALSE(runways.GetReciprocalRunway(other, &out));
    std::snprintf(other.runway, sizeof other.runway, "37");
    EXPECT_FALSE(runways.GetReciprocalRunway(other, &out));
}

TEST_F(RunwayManagerTest, a_runway_is_in_range_below_70_km)
{
    ASSERT_TRUE(Load(kRunways));
    RunwayRecord r;
    ASSERT_TRUE(runways.GetRunway(0, &r));
    // 1 degree of latitude on the 6378137 m sphere is 111319.49 m.
    double metresPerDegree = 6378137.0 * MathConstants::kDegToRad;
    // 69900 m is about 0.6279 degrees of latitude and 70001 m about 0.6288, so the two points lie
    // just either side of the limit. Moving along the meridian keeps the longitude out of the sum.
    double near[2] = {r.thresholdLongitude, r.thresholdLatitude + 69900.0 / metresPerDegree};
    double far[2] = {r.thresholdLongitude, r.thresholdLatitude + 70001.0 / metresPerDegree};
    EXPECT_TRUE(runways.IsRunwayInRange(r, near));
    EXPECT_FALSE(runways.IsRunwayInRange(r, far));
}

TEST_F(RunwayManagerTest, the_mcdu_look_ups_take_the_position_as_latitude_then_longitude)
{
    ASSERT_TRUE(Load(kRunways));
    int idx[10] = {};
    EXPECT_EQ(runways.FindRunwaysByIdent(" ILL", idx, 10), 1);
    EXPECT_EQ(idx[0], 3);
    EXPECT_EQ(runways.FindRunwaysByIdent("XXX", idx, 10), 0); // its runway's heading is 400
    EXPECT_EQ(runways.FindRunwaysByIdent("", idx, 10), 0);

    // The frequency needs to match only closely: 109.505 is 0.005 off and finds both runways,
    // while 109.52 further down is 0.02 off and finds none.
    ASSERT_EQ(runways.FindRunwaysByFrequency(109.505, idx, 10, 51.47, -0.46), 2);
    EXPECT_EQ(idx[0], 2);
    EXPECT_EQ(idx[1], 3);
    EXPECT_EQ(runways.FindRunwaysByFrequency(109.50, idx, 1, 51.47, -0.46), 1);
    EXPECT_EQ(runways.FindRunwaysByFrequency(109.52, idx, 10, 51.47, -0.46), 0);
    // The same position with its two values exchanged lies far from Heathrow, so a caller that
    // mixes up the order gets no runways.
    EXPECT_EQ(runways.FindRunwaysByFrequency(109.50, idx, 10, -0.46, 51.47), 0);
    // The 1.88 degrees of latitude alone are some 209 km, so this search reaches well beyond the
    // 70 km of the range test.
    EXPECT_EQ(runways.FindRunwaysByFrequency(108.55, idx, 10, 50.9, 0.6), 2); // 1.9 degrees either way

    RunwayRecord r;
    ASSERT_TRUE(runways.GetRunway(0, &r));
    const double metresPerDegree = 6378137.0 * MathConstants::kDegToRad;
    EXPECT_TRUE(runways.IsRunwayNear(r, r.thresholdLatitude + 69900.0 / metresPerDegree, r.thresholdLongitude));
    EXPECT_FALSE(runways.IsRunwayNear(r, r.thresholdLatitude + 70001.0 / metresPerDegree, r.thresholdLongitude));
    // Exchanged arguments put the aircraft near the equator, which shows that this method expects
    // latitude first, unlike the array of IsRunwayInRange.
    EXPECT_FALSE(runways.IsRunwayNear(r, r.thresholdLongitude, r.thresholdLatitude));
}
