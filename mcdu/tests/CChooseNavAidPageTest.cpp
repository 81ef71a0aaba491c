// The DUPLICATE NAMES list on its own, over the shipped navaids: its rows,
// distances, slewing and the keys' results.
#include "mcdu/pages/CChooseNavAidPage.h"
#include "McduScreenDump.h"
#include "core/FmcSharedData.h"
#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "navdata/WayPointManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Calls the list page directly, without a page manager, and reads its answer from the return value
// of Update(). That value is the table index of the chosen navaid, kNoChoice while the list stays
// open, or kCancelled after RETURN. SetUp has to load the navaid table before anything is drawn,
// since the page gets indices and the expected texts are built from the same records. A press of
// key 0 just draws the list.
constexpr int kSlewUp = McduKeyRecord::kSlewUp;
constexpr int kSlewDown = McduKeyRecord::kSlewDown;
// The candidates are consecutive table records from here, so candidate n is record 10 + n and a
// returned index shows which row was taken.
constexpr int kFirstNavaid = 10;

class ChooseNavAidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This object ends with SetUp, yet Navaid() reads the records through a new one: the
        // loaded table is shared and outlives the manager that read it.
        WayPointManager database;
        ASSERT_TRUE(database.ReadNavDataBase(ZZ_DATA_DIR "/NavData")) << database.GetErrorText();
        record = std::make_unique<GenericSimSharedMemory>();
        block = std::make_unique<FmcSharedData>();
        ASSERT_TRUE(page.Initialise(record.get(), 0, block.get()));
        // Latitude first, then longitude; the GeoPoint in the distance check below takes them the
        // other way round.
        page.SetReferencePosition(51.0, -1.0);
    }
    // The first count navaids of the table as candidates, the rest -1.
    void Candidates(int count)
    {
        // -1 marks an unused place, so the list fills from the front and has no gaps.
        for (int i = 0; i < CChooseNavAidPage::kCandidates; ++i)
            candidates[i] = i < count ? kFirstNavaid + i : -1;
    }
    int Press(int key) { return page.Update(key, nullptr, candidates); }
    std::string Line(int index) { return mcdu_test::McduScreenLines(record->mcduFms.mcduScreens[0])[index]; }
    std::string Text(int index) { return Line(index).substr(0, 24); }
    static NavAidRecord Navaid(int index)
    {
        NavAidRecord r{};
        WayPointManager().GetRecord(index, &r);
        return r;
    }
    // The ident shown on a candidate's row.
    static std::string Ident(int index)
    {
        // Padded or cut to eight characters, the width of the ident column, so it can be compared
        // with the start of a row.
        const NavAidRecord r = Navaid(index);
        return (std::string(r.ident) + "        ").substr(0, 8);
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    std::unique_ptr<FmcSharedData> block;
    CChooseNavAidPage page;
    int candidates[CChooseNavAidPage::kCandidates] = {};
};

TEST_F(ChooseNavAidTest, two_candidates_fill_two_rows_with_their_place_frequency_and_distance)
{
    Candidates(2);
    EXPECT_EQ(Press(0), CChooseNavAidPage::kNoChoice);
    EXPECT_EQ(Text(0), "     DUPLICATE NAMES    ");
    const NavAidRecord first = Navaid(kFirstNavaid);
    char expected[400];
    char latitude[12];
    char longitude[12];
    FormatLatLonWholeDegrees(latitude, first.latitude, 0);
    FormatLatLonWholeDegrees(longitude, first.longitude, 1);
    // Builds the row as the page should: ident in eight columns, the position, and the frequency,
    // which the record holds in hundredths.
    std::snprintf(expected, sizeof expected, "%-8s%s/%-6s%5.2f", first.ident, latitude, longitude,
                  first.frequency / 100.0);
    EXPECT_EQ(Text(2).substr(0, 23), std::string(expected).substr(0, 23));
    EXPECT_EQ(Line(2).substr(25, std::strlen(first.ident)), std::string(std::strlen(first.ident), 'C'));
    EXPECT_EQ(Line(2).substr(25 + 8, 4), "GGGG");
    // The great circle distance comes in metres and is turned into nautical miles before it is
    // rounded to five columns.
    const double distance =
        GreatCircleDistance(GeoPoint{first.longitude, first.latitude}, GeoPoint{-1.0, 51.0}) *
        Units::kNmPerMetreLegacy;
    std::snprintf(expected, sizeof expected, "%5.0fNM  LAT/LONG  FREQ ", distance);
    EXPECT_EQ(Text(1), expected);
    EXPECT_EQ(Text(4).substr(0, 8), Ident(kFirstNavaid + 1));
    EXPECT_EQ(Text(6), std::string(24, ' '));
    EXPECT_EQ(Text(12), "<RETURN                 ");
    // Two candidates fit on the screen, so there is no slew arrow and the slew key below changes
    // nothing.
    EXPECT_FALSE(block->SlewArrowRequest[0]);

    EXPECT_EQ(Press(kSlewDown), CChooseNavAidPage::kNoChoice);
    EXPECT_EQ(Text(2).substr(0, 8), Ident(kFirstNavaid));                             // nothing to slew
    EXPECT_EQ(Press(McduKeyRecord::kFirstLeftKey + 3), CChooseNavAidPage::kNoChoice); // an empty row
    EXPECT_EQ(Press(McduKeyRecord::kFirstRightKey), CChooseNavAidPage::kNoChoice);
    EXPECT_EQ(Press(McduKeyRecord::kFirstLeftKey + 1), kFirstNavaid + 1);
    // The sixth left key is RETURN and cancels, however many candidates there are.
    EXPECT_EQ(Press(McduKeyRecord::kFirstLeftKey + 5), CChooseNavAidPage::kCancelled);
}

TEST_F(ChooseNavAidTest, seven_candidates_slew_within_the_list)
{
    // Five rows can be chosen, as the sixth key is RETURN. Seven candidates therefore allow the
    // first shown index to run from 0 to 2.
    Candidates(7);
    Press(0);
    EXPECT_TRUE(block->SlewArrowRequest[0]);
    // RETURN covers the sixth candidate's row up to column 21; its distance stays on its label.
    EXPECT_EQ(Text(12).substr(0, 22), "<RETURN               ");
    EXPECT_NE(Text(11).substr(0, 5), "     ");
    Press(kSlewDown);
    EXPECT_EQ(Text(2).substr(0, 8), Ident(kFirstNavaid + 1));
    EXPECT_EQ(Text(10).substr(0, 8), Ident(kFirstNavaid + 5));
    // The key counts from the slewed top row: with the window at 1, the first key gives record 11
    // and not 10.
    EXPECT_EQ(Press(McduKeyRecord::kFirstLeftKey), kFirstNavaid + 1);
    // With the step above that makes six presses; the window must stop at 2, with records 12 to 16
    // in the five rows.
    for (int i = 0; i < 5; ++i)
        Press(kSlewDown);
    EXPECT_EQ(Text(2).substr(0, 8), Ident(kFirstNavaid + 2)); // the last five are shown
    EXPECT_EQ(Press(McduKeyRecord::kFirstLeftKey + 4), kFirstNavaid + 6);
    // More presses than needed, to show that the window also stops at the first candidate.
    for (int i = 0; i < 5; ++i)
        Press(kSlewUp);
    EXPECT_EQ(Text(2).substr(0, 8), Ident(kFirstNavaid));
}

TEST_F(ChooseNavAidTest, without_a_reference_position_no_distances_are_shown)
{
    Candidates(2);
    // A latitude of -99 stands for an unknown position. The headings stay and the distance columns
    // are left blank.
    page.SetReferencePosition(-99.0, 0.0);
    Press(0);
    EXPECT_EQ(Text(1), "         LAT/LONG  FREQ ");
    EXPECT_EQ(Text(3), std::string(24, ' '));
}

} // namespace
