/*
 * Checks which navaids the FMS unit tunes by itself and what it does with stations chosen by the
 * FMC. The tests place the aircraft through the three IRS positions, step the unit through one or
 * more search cycles and read the result from the radio management block of each side. One fixture
 * uses the shipped navaid files; the other writes tiny ones to control exactly what is in range.
 * Both rely on the navaid database being shared between the test's manager and the unit, so it
 * must be loaded before stepping.
 */
#include "fmc/tests/FmsUnitFixture.h"

#include "testsupport/ScratchFolder.h"

#include "navdata/CNavAidManager.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr double kEgllLatitude = 51.4775;
constexpr double kEgllLongitude = -0.461389;

// The fields taken from one line of the VOR file; an empty ident means no station was found.
struct ShippedVor
{
    std::string ident;
    double latitude = 0.0;
    double longitude = 0.0;
};

// The first VOR of the north-east search box around a position in the order of the navaid
// table (north to south; the file's order among equal latitudes), read from the shipped file.
ShippedVor FirstVorNorthEastOf(double latitude, double longitude)
{
    std::ifstream file(ZZ_DATA_DIR "/NavData/pssvor.dat");
    ShippedVor best;
    bool found = false;
    std::string line;
    std::getline(file, line); // title line
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == ';')
            continue;
        std::istringstream in(line);
        ShippedVor v;
        // Lines that do not start with an ident and two numbers are passed over.
        if (!(in >> v.ident >> v.latitude >> v.longitude))
            continue;
        // The box starts 0.1 degree away from the position and ends at 1.5 degrees, edges
        // excluded. For latitude 51.4775 it covers 51.5775 to 52.9775.
        const bool inBox = v.latitude > latitude + 0.1 && v.latitude < latitude + 1.5 &&
                           v.longitude > longitude + 0.1 && v.longitude < longitude + 1.5;
        // Strictly greater keeps the earlier line when two stations share a latitude, which
        // matches the table order.
        if (inBox && (!found || v.latitude > best.latitude)) {
            best = v;
            found = true;
        }
    }
    return best;
}

struct FmsRadioTest : FmsUnitFixture
{
    FmsRadioTest()
    {
        // ADD_FAILURE is used because a fatal assertion cannot be used in a constructor.
        if (!navAids.ReadDataBase(ZZ_DATA_DIR "/NavData"))
            ADD_FAILURE() << navAids.GetErrorText();
    }
    void PlaceAircraft(double latitude, double longitude)
    {
        // All three units get the same position, so their average is that position too.
        for (int i = 0; i < 3; ++i)
            SetIrs(i, latitude, longitude);
    }
    // Steps until the unit's counter is at the start of a search cycle.
    void StepToCycleStart()
    {
        // Takes no step when the counter is already 0.
        while (Fms().GetStepCounter() != 0)
            Step();
    }
    RadioManagementBlock& Block(int side) { return R().autoflight.radioManagement[side]; }

    CNavAidManager navAids;
};

TEST_F(FmsRadioTest, near_egll_side_0_gets_the_first_vor_of_the_north_east_box_in_table_order)
{
    const ShippedVor expected = FirstVorNorthEastOf(kEgllLatitude, kEgllLongitude);
    ASSERT_FALSE(expected.ident.empty());
    PlaceAircraft(kEgllLatitude, kEgllLongitude);
    // One full cycle is enough for every search box to have had its turn.
    Step(KWP0001_02_Fms::kStepCount);

    const int index = Block(0).vorNavaidIndex;
    NavAidRecord record{};
    ASSERT_TRUE(navAids.GetNavAid(index, &record)) << index;
    EXPECT_EQ(std::string(record.ident), expected.ident);
    EXPECT_DOUBLE_EQ(record.latitude, expected.latitude);
    EXPECT_DOUBLE_EQ(record.longitude, expected.longitude);
    // A side tuned to a VOR has no ADF station, shown as -1.
    EXPECT_EQ(Block(0).adfNavaidIndex, -1);
    EXPECT_EQ(Block(0).radioManualFlag, 0);
    EXPECT_EQ(Fms().GetSelection(0), index);
    EXPECT_EQ(Out().autoTuneSelection[0], index);
    // The second station comes from the other boxes.
    EXPECT_NE(Block(1).vorNavaidIndex, -1);
    EXPECT_NE(Block(1).vorNavaidIndex, index);
}

TEST_F(FmsRadioTest, away_from_every_navaid_both_sides_fall_to_none_once_their_hold_runs_out)
{
    PlaceAircraft(kEgllLatitude, kEgllLongitude);
    Step(KWP0001_02_Fms::kStepCount);
    ASSERT_NE(Block(0).vorNavaidIndex, -1);
    ASSERT_NE(Block(1).vorNavaidIndex, -1);

    StepToCycleStart();
    PlaceAircraft(45.0, -35.0); // mid-Atlantic
    // The boxes move at the cycle start; the last finds were made in the cycle before, and each
    // side keeps its station for 20 steps after its last find.
    Step(12);
    EXPECT_NE(Fms().GetSelection(0), -1);
    EXPECT_NE(Fms().GetSelection(1), -1);
    // That makes 12 + 10 = 22 steps since the move, past the 20 for which a station is held.
    Step(10);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(Fms().GetSelection(side), -1) << side;
        EXPECT_EQ(Block(side).vorNavaidIndex, -1) << side;
        EXPECT_EQ(Block(side).adfNavaidIndex, -1) << side;
    }
}

TEST_F(FmsRadioTest, a_manual_side_keeps_the_fmc_stations_and_the_ils_always_comes_from_the_fmc)
{
    McduFmsExchangeArea& fms = R().mcduFms;
    fms.radioManualTuned[1] = 1;
    fms.vorStation[1] = 1234;
    fms.adfStation[1] = 4321;
    fms.ilsStation = 77;
    fms.ilsFrequency = 110.3;
    fms.ilsTunedByFrequency = 1;
    PlaceAircraft(kEgllLatitude, kEgllLongitude);
    // Two cycles give the automatic search the chance to overwrite side 1, which it must not do,
    // while side 0 finds its own station.
    Step(2 * KWP0001_02_Fms::kStepCount);
    EXPECT_EQ(Block(1).radioManualFlag, 1);
    EXPECT_EQ(Block(1).vorNavaidIndex, 1234);
    EXPECT_EQ(Block(1).adfNavaidIndex, 4321);
    EXPECT_NE(Block(0).vorNavaidIndex, -1);
    EXPECT_EQ(Block(0).radioManualFlag, 0);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(Block(side).ilsRunwayIndex, 77);
        EXPECT_DOUBLE_EQ(Block(side).ilsFrequency, 110.3);
        EXPECT_EQ(Block(side).ilsAutoTune, 1);
    }
}

// A small navaid database of its own around 50 N 10 E; the shipped one is loaded again by the
// next test that wants it.
struct FmsRadioSmallDatabaseTest : FmsUnitFixture
{
    // The loaded database outlives a single manager object, so the small one has to be dropped
    // here.
    ~FmsRadioSmallDatabaseTest() override { CNavAidManager::UnloadForTest(); }
    void Load(const std::string& vors, const std::string& ndbs)
    {
        // Drops whatever an earlier test loaded before the new files are written and read.
        CNavAidManager::UnloadForTest();
        folder.Write("pssvor.dat", "pssvor.dat VOR\n" + vors);
        folder.Write("pssndb.dat", "pssndb.dat NDB\n" + ndbs);
        ASSERT_TRUE(navAids.ReadDataBase(folder.Folder().c_str())) << navAids.GetErrorText();
        for (int i = 0; i < 3; ++i)
            SetIrs(i, 50.0, 10.0);
        Step(2 * KWP0001_02_Fms::kStepCount);
    }
    // Looks the index up by ident, so tests need not know the table order; -1 if there is no
    // match.
    int Find(const char* ident)
    {
        int index = -1;
        navAids.FindNavAids(ident, &index, 1);
        return index;
    }
    RadioManagementBlock& Block(int side) { return R().autoflight.radioManagement[side]; }

    ScratchFolder folder;
    CNavAidManager navAids;
};

// AAA lies half a degree south and east and falls into a box. XLA is 0.05 degree north and XLO
// 0.05 degree east, inside the 0.1 degree strip between the boxes, so neither may go to side 1.
TEST_F(FmsRadioSmallDatabaseTest, one_vor_and_none_in_the_cross_tunes_side_0_only)
{
    Load("AAA 49.5 10.5 112.00 ;SOUTH EAST\nXLA 50.05 10.5 113.00 ;IN THE CROSS\nXLO 50.5 10.05 114.00 ;IN THE CROSS\n",
         "");
    EXPECT_EQ(Block(0).vorNavaidIndex, Find("AAA"));
    EXPECT_EQ(Block(0).adfNavaidIndex, -1);
    EXPECT_EQ(Block(1).vorNavaidIndex, -1);
    EXPECT_EQ(Block(1).adfNavaidIndex, -1);
}

// FAR is 5 degrees south, beyond the 1.5 degree limit. NB2 goes to side 0 although the file lists
// NB1 first.
TEST_F(FmsRadioSmallDatabaseTest, with_no_vor_two_ndbs_tune_both_sides_through_their_adf)
{
    Load("FAR 45.0 10.0 112.00 ;OUT OF RANGE\n", "NB1 49.5 9.5 350.0 ;SOUTH WEST\nNB2 50.5 9.5 360.0 ;NORTH WEST\n");
    EXPECT_EQ(Block(0).vorNavaidIndex, -1);
    EXPECT_EQ(Block(0).adfNavaidIndex, Find("NB2"));
    EXPECT_EQ(Block(1).vorNavaidIndex, -1);
    EXPECT_EQ(Block(1).adfNavaidIndex, Find("NB1"));
}

} // namespace
