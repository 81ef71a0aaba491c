// Closest AIRPORTS through the page manager, on the shipped airports and on
// small airport files of the tests.
#include "McduManagerFixture.h"
#include "mcdu/pages/CDataPage.h"
#include "mcdu/pages/CNearestAirportPage.h"
#include "navdata/CAirportManager.h"
#include "navdata/tests/TestFiles.h"

namespace {

// Row select keys on the left side have consecutive codes, so the fifth key is k1L + 4.
constexpr int kDataKey = McduKeyRecord::kData;
constexpr int k5L = k1L + 4;
constexpr double kEgccLatitude = 53.347141;
constexpr double kEgccLongitude = -2.283954;

// Each test starts with the shipped airports loaded; a test that needs exact distances replaces
// them through LoadFixture. The airports are loaded through a local CAirportManager that is gone
// before the page runs, so they are shared state that outlives the object. That is why loading
// starts with an unload and TearDown ends with one.
class NearestAirportTest : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        McduManagerFixture::SetUp();
        LoadAirports(std::string(ZZ_DATA_DIR) + "/NavData/PSSAPT.dat");
    }
    void TearDown() override { CAirportManager::UnloadForTest(); }

    // ASSERT_TRUE needs a function returning void and leaves just this function when it fails. In
    // SetUp a failed load keeps the test body from running; after a failed LoadFixture inside a
    // test, the body goes on.
    static void LoadAirports(const std::string& path)
    {
        CAirportManager::UnloadForTest();
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase(path.c_str())) << airports.GetErrorText();
    }
    // Takes airport rows in the column order that the header row names, each ended by a newline,
    // and puts that header in front of them.
    void LoadFixture(const std::string& lines)
    {
        LoadAirports(folder.Write("PSSAPT.dat", "PSSAPT.dat airports: ICAO latitude longitude elevation(ft) ;name\n" +
                                                    lines));
    }
    // Degrees, seconds and m/s. A utc of 0 stands for no time. The ground speed goes into the
    // first IRS record alone, and the screen changes at the next Show or Step.
    void PlaceAircraft(double latitude, double longitude, int utc, float groundSpeed)
    {
        active->PresentLatitude = latitude;
        active->PresentLongitude = longitude;
        active->CurrentUtc = utc;
        active->IrsData[0].groundSpeed = groundSpeed;
    }
    // Data lines 1..4 of the list.
    std::vector<std::string> ListLines()
    {
        return {Line(2), Line(4), Line(6), Line(8)};
    }

    // Line() gives 24 characters of text, a bar and 24 colour letters, one for each column; lower
    // case marks small characters. Text() gives the first 24 characters alone. Column n of the
    // text therefore has its colour at index 25 + n.
    static constexpr const char* kBlankLine = "                        |WWWWWWWWWWWWWWWWWWWWWWWW";
    TestFolder folder;
};

TEST_F(NearestAirportTest, at_egcc_on_the_ground_egcc_comes_first_without_a_time)
{
    PlaceAircraft(kEgccLatitude, kEgccLongitude, Utc(2026, 1, 15), 0.0F);
    Show(CNearestAirportPage::kPageId);
    EXPECT_EQ(Text(0), "        AIRPORTS        ");
    EXPECT_EQ(Line(1), "        BRG   DIST  UTC |wwwwwwwwwwwwwwwwwwwwwwww");
    // Distances are cut to whole NM, not rounded: EGCD at 9015 m is 4.87 NM and shows 4. The green
    // fields are columns 0-3 for the name, 6-9 for the bearing, 14-17 for the distance and from 19
    // on for the time.
    const std::vector<std::string> expected = {
        "EGCC   90T       0 ---  |GGGGWWGGGGWWWWGGGGWGGGWW",
        "EGCD   96T       4 ---  |GGGGWWGGGGWWWWGGGGWGGGWW",
        "EGGP  267T      20 ---  |GGGGWWGGGGWWWWGGGGWGGGWW",
        "EGNR  247T      26 ---  |GGGGWWGGGGWWWWGGGGWGGGWW",
    };
    EXPECT_EQ(ListLines(), expected);
    EXPECT_EQ(Line(10), "[    ]                  |CWWWWCWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(12), "                 RETURN>|WWWWWWWWWWWWWWWWWWWWWWWW");
}

TEST_F(NearestAirportTest, the_time_of_arrival_needs_a_utc_time_and_5_m_per_s)
{
    struct Case
    {
        int utc;
        float groundSpeed;
        const char* egcc;
        const char* egcd;
        const char* eggp;
    };
    // Utc() of a date is 12:00 on that day, so EGCC at no distance gives 12:00 in the rows below.
    const int noon = Utc(2026, 1, 15);
    // Each of the first two rows breaks one condition alone: 4.9 m/s with a good time, then no
    // time with a good speed. Seconds are dropped in the others: 376 s is 6 min 16 s and shows
    // 12:06, and 7527 s is 2 h 5 min 27 s and shows 14:05.
    const Case cases[] = {
        {noon, 4.9F, "---  ", "---  ", "---  "},
        {0, 250.0F, "---  ", "---  ", "---  "},
        // 9015 m and 37637 m at 100 m/s: 90 s and 376 s after noon.
        {noon, 100.0F, "12:00", "12:01", "12:06"},
        // 5 m/s is enough: 1803 s and 7527 s.
        {noon, 5.0F, "12:00", "12:30", "14:05"},
    };
    for (const Case& c : cases) {
        PlaceAircraft(kEgccLatitude, kEgccLongitude, c.utc, c.groundSpeed);
        Show(CNearestAirportPage::kPageId);
        EXPECT_EQ(Text(2).substr(19), c.egcc) << c.utc << " " << c.groundSpeed;
        EXPECT_EQ(Text(4).substr(19), c.egcd) << c.utc << " " << c.groundSpeed;
        EXPECT_EQ(Text(6).substr(19), c.eggp) << c.utc << " " << c.groundSpeed;
    }
}

TEST_F(NearestAirportTest, over_the_ocean_only_the_brackets_and_return_show)
{
    // Time and speed are good here, so the blank lines come from the lack of airports near the
    // aircraft.
    PlaceAircraft(50.0, -20.0, Utc(2026, 1, 15), 250.0F);
    Show(CNearestAirportPage::kPageId);
    EXPECT_EQ(ListLines(), std::vector<std::string>(4, kBlankLine));
    EXPECT_EQ(Text(10), "[    ]                  ");
    EXPECT_EQ(Text(12), "                 RETURN>");
}

TEST_F(NearestAirportTest, equal_distances_keep_the_file_order_and_unused_lines_stay_blank)
{
    // Two airports at one place, 0.3 degrees north, and one outside the box.
    LoadFixture("ZZB2 10.3 10.0 0 ;SECOND BY NAME\n"
                "ZZA1 10.3 10.0 0 ;FIRST BY NAME\n"
                "ZZFR 12.1 10.0 0 ;OUTSIDE\n");
    PlaceAircraft(10.0, 10.0, 0, 0.0F);
    Show(CNearestAirportPage::kPageId);
    // 0.3 degrees of latitude is 18 NM. ZZB2 comes first because it is first in the file; sorting
    // ties by name would put ZZA1 there. ZZFR, 2.1 degrees away, leaves its line blank although
    // there is room.
    EXPECT_EQ(Text(2), "ZZB2    0T      18 ---  ");
    EXPECT_EQ(Text(4), "ZZA1    0T      18 ---  ");
    EXPECT_EQ(Line(6), kBlankLine);
    EXPECT_EQ(Line(8), kBlankLine);
}

TEST_F(NearestAirportTest, no_airport_is_listed_near_the_poles_or_the_antimeridian)
{
    LoadFixture("ZNTH 84.5 10.0 0 ;NORTH\n"
                "ZSTH -84.5 10.0 0 ;SOUTH\n"
                "ZEST 10.0 174.5 0 ;EAST\n"
                "ZWST 10.0 -174.5 0 ;WEST\n");
    // Each place lies 0.4 degrees from one of the airports, about 24 NM or less, so distance is no
    // reason for the empty list. What counts is the aircraft's own position: from 84.0 the airport
    // at 84.5 is listed, from 84.1 it is not.
    const double places[][2] = {{84.1, 10.0}, {-84.1, 10.0}, {10.0, 174.1}, {10.0, -174.1}};
    for (const auto& place : places) {
        PlaceAircraft(place[0], place[1], 0, 0.0F);
        Show(CNearestAirportPage::kPageId);
        EXPECT_EQ(ListLines(), std::vector<std::string>(4, kBlankLine)) << place[0] << " " << place[1];
    }
    // Just inside the limit the airport is found.
    PlaceAircraft(84.0, 10.0, 0, 0.0F);
    Show(CNearestAirportPage::kPageId);
    EXPECT_EQ(Text(2).substr(0, 4), "ZNTH");
}

TEST_F(NearestAirportTest, return_goes_back_to_data_index_and_other_keys_do_nothing)
{
    PlaceAircraft(kEgccLatitude, kEgccLongitude, 0, 0.0F);
    PressFunctionKey(kDataKey);
    PressKey(k5L);
    ASSERT_EQ(manager->GetCurrentPageId(), CNearestAirportPage::kPageId);
    // With text waiting in the scratchpad, 5L has something to enter beside the brackets. They
    // must still be empty after the loop, and the list must still start with EGCC after the slew
    // and page keys.
    BoundedCopy(Keys().scratchpad, "EGLL", McduKeyRecord::kScratchpadSize);
    for (int key : {k1L, k5L, k6L, k1R, k2R, McduKeyRecord::kSlewUp, McduKeyRecord::kNextPage}) {
        PressKey(key);
        EXPECT_EQ(manager->GetCurrentPageId(), CNearestAirportPage::kPageId) << "key " << key;
    }
    EXPECT_EQ(Text(2).substr(0, 4), "EGCC");
    EXPECT_EQ(Text(10), "[    ]                  ");
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), CDataPage::kPageId);
}

} // namespace
