// The ARRIVAL pages on the page manager over the shipped runways and the
// generated STAR file: the approaches of the destination with their ILS
// tuning, the STARs of the approach in the temporary plan, INSERT with the
// approach points, ERASE, the SEC copies, and what the pages leave alone.
#include "mcdu/pages/CArrivalPage.h"
#include "McduProcedurePagesFixture.h"

namespace {

// Walks the arrival selection as a pilot would: approach, then STAR, then via, then INSERT or
// ERASE, with the pages handing over to one another through the page manager. A choice first goes
// into the block as a pending entry, and a STAR also puts temporary legs into the route; INSERT
// turns both into the inserted arrival, while ERASE takes the STAR back out. The tests therefore
// check three places: the screen, the fields of the block, and the route as listed by Plan() and
// OfType(). The choices build on each other, so the helpers of the fixture run them in that order.
constexpr int kArrivalTop = CArrivalTopPage::kPageId;
constexpr int kApproaches = CArivalPage::kPageId;
constexpr int kStars = CArivalStarPage::kPageId;
constexpr int kVias = CArivalViaPage::kPageId;
constexpr int kLatRev = 36;
constexpr int kSecLatRev = 96;
constexpr int k3L = k1L + 2;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int kSlewDown = McduKeyRecord::kSlewDown;
constexpr int kNextPage = McduKeyRecord::kNextPage;

// Adds the key sequences that the tests share. They end on the page that follows the choice, so a
// test that wants to choose again has to show the earlier page first.
class ArrivalPageTest : public McduProcedurePagesFixture
{
protected:
    // ILS27L, the fourth runway of EGLL: the window moved down one line.
    void ChooseIls27L()
    {
        Show(kArrivalTop);
        // Show() ends on the approaches page by forwarding; this further step gives that page a
        // cycle before the keys arrive.
        Step();
        // The list runs 09L, 27R, 09R, 27L and shows three runways, on the keys 3L to 5L. One step
        // down shows the last three, so 5L takes index 3, which is 27L.
        PressKey(kSlewDown);
        PressKey(k5L);
    }
    // The approach, then the STAR on line 3, 4 or 5 of the STAR page.
    void ChooseIls27LAndStar(int key = k3L)
    {
        ChooseIls27L();
        PressKey(key);
    }
    std::string Line1() { return Line(2); }
};

TEST_F(ArrivalPageTest, page_34_forwards_to_the_approaches_of_its_plan)
{
    Show(kArrivalTop);
    EXPECT_EQ(manager->GetCurrentPageId(), kApproaches);
    Show(CArrivalTopPage::kSecPageId);
    EXPECT_EQ(manager->GetCurrentPageId(), CArivalPage::kSecPageId);
}

TEST_F(ArrivalPageTest, arrivals_to_lists_three_runways_at_a_time_and_return_goes_to_fpln)
{
    Show(kApproaches);
    EXPECT_EQ(Line(0), "     ARRIVALS TO       }|wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), "APPR       VIA     STAR |wwwwwwwwwwwwwwwwwwwwwwww");
    // Dashes stand for an approach, via or STAR that has not been chosen.
    EXPECT_EQ(Line(2), "-------    ----   ----- |CCCCCCCWWWWCCCCWWWCCCCCW");
    EXPECT_EQ(Line(3), "                  TRANS |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(4), "                   6000 |WWWWWWWWWWWWWWWWWWcccccW");
    EXPECT_EQ(Text(5), " APPR     AVAILBLE      ");
    EXPECT_EQ(Text(6), "{ILS09L      3908M      ");
    EXPECT_EQ(Text(7), "   089       IAA/110.30 ");
    EXPECT_EQ(Text(10), "{ILS09R      3667M      ");
    EXPECT_EQ(Line(12), "<RETURN                 |WWWWWWWWWWWWWWWWWWWWWWWW");
    // Four runways: the first shown index runs from 0 to 1.
    for (int i = 0; i < 3; ++i)
        PressKey(kSlewDown);
    // Three presses move the window by one runway, since it stops when the last runway is on the
    // bottom row.
    EXPECT_EQ(Text(6), "{ILS27R      3908M      ");
    EXPECT_EQ(Text(10), "{ILS27L      3667M      ");
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), 26); // F-PLN, asked for by its id
}

TEST_F(ArrivalPageTest, choosing_ils27l_sets_the_approach_tunes_its_ils_and_opens_the_stars)
{
    ChooseIls27L();
    EXPECT_EQ(manager->GetCurrentPageId(), kStars);
    EXPECT_TRUE(active->ApprEntry.entered);
    EXPECT_STREQ(active->ApprEntry.text, "ILS27L");
    // The index in the runway list of the airport, not the row on the screen.
    EXPECT_EQ(active->ApproachRunway, 3);
    EXPECT_TRUE(active->ILS_SET);
    // The page tuned this ILS itself, so it does not count as tuned by hand.
    EXPECT_FALSE(active->ILS_MAN);
    EXPECT_STREQ(active->ILS_ID, "ILL");
    EXPECT_DOUBLE_EQ(active->ILS_FREQ, 109.50);
    EXPECT_GE(active->ILS_M_IND, 0);
    EXPECT_EQ(active->ILS_L_IND, active->ILS_M_IND);
    EXPECT_EQ(active->ILS_T_IND, -1);
    EXPECT_EQ(active->IlsRunwayListIndex, -1);
    EXPECT_GT(active->ILS_CRS, 269); // 269.67 true less a westerly variation
    EXPECT_LT(active->ILS_CRS, 275);

    EXPECT_EQ(Line(0), "      ARRIVAL TO EGLL  }|wwwwwwwwwwwwwwwwwggggwww");
    // A chosen approach has the colour code Y until INSERT, and G afterwards.
    EXPECT_EQ(Line1(), "ILS27L     ----   ----- |YYYYYYWWWWWCCCCWWWCCCCCW");
    EXPECT_EQ(Text(5), " STARS    AVAILBLE      ");
    EXPECT_EQ(Line(6), "{BNN1D BNN              |CCCCCCCCCCWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(8), "{UMBAG1D UMBAG          ");
    EXPECT_EQ(Line(12), "<-ERASE          INSERT*|AAAAAAAAAAAAAAAAAAAAAAAA");
}

TEST_F(ArrivalPageTest, ils27l_and_a_star_inserted_give_the_star_the_decel_point_cf27l_and_the_runway_end)
{
    ChooseIls27LAndStar();
    EXPECT_EQ(manager->GetCurrentPageId(), kVias);
    // Choosing the STAR puts its legs into the route at once, under a temporary type that INSERT
    // or ERASE can pick out later.
    EXPECT_EQ(OfType(TEMP_STAR_WAYPOINT), "BNN NHT45 137D9 ");
    EXPECT_EQ(Line(0).substr(0, 24), "      APPROACH VIAS    }");
    EXPECT_EQ(Line1(), "ILS27L     ----   BNN1D |YYYYYYWWWWWCCCCWWWYYYYYW");
    EXPECT_EQ(Text(10), "<-NO VIA                ");
    EXPECT_EQ(Text(12), "<-ERASE          INSERT*");

    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kLatRev); // LAT REV, asked for by its id
    // 137D9, the last STAR point, lies within 30 km of the threshold: the DECEL point takes its place.
    EXPECT_EQ(Plan(), "EGCC:0 ---:4 BNN:2 NHT45:2 ---:4 (DECEL):33 CF27L:15 EGLL27L:10 ---:7 ");
    EXPECT_TRUE(active->ApprInserted.inserted);
    EXPECT_STREQ(active->ApprInserted.name, "ILS27L");
    EXPECT_TRUE(active->StarInserted.inserted);
    EXPECT_STREQ(active->StarInserted.name, "BNN1D");
    // The pending entries are emptied once their names have moved to the inserted records.
    EXPECT_FALSE(active->ApprEntry.entered);
    EXPECT_FALSE(active->StarEntry.entered);
    // The final fix 14 km before the threshold, on the runway's course.
    waypoint cf{};
    // Index 6 counts from the departure: EGCC 0, discontinuity 1, BNN 2, NHT45 3, discontinuity 4,
    // DECEL 5, CF27L 6.
    ASSERT_TRUE(route->GetWayPointData(6, &cf));
    // The points are written longitude first, latitude second. The tolerance of 70 m is half a
    // percent of the distance.
    EXPECT_NEAR(GreatCircleDistance({-0.434078, 51.464952}, {cf.longitude, cf.latitude}), 14000.0, 70.0);
    EXPECT_GT(cf.longitude, -0.434078); // east of the threshold of a westerly runway

    Show(kStars);
    EXPECT_EQ(Line1(), "ILS27L     ----   BNN1D |GGGGGGWWWWWCCCCWWWGGGGGW");
}

TEST_F(ArrivalPageTest, another_star_chosen_before_insert_replaces_the_first_ones_temporary_legs)
{
    ChooseIls27LAndStar();
    // The first choice has moved on to the vias page, so the STAR page is brought back for the
    // second one.
    Show(kStars);
    PressKey(k4L); // UMBAG1D
    EXPECT_EQ(OfType(TEMP_STAR_WAYPOINT), "UMBAG BKY12 210D30 ");
    // The first STAR's legs go with the discontinuity that they brought before the destination.
    EXPECT_EQ(Plan(), "EGCC:0 ---:4 UMBAG:12 BKY12:12 210D30:12 ---:4 EGLL:5 ---:7 ");
    EXPECT_STREQ(active->StarEntry.text, "UMBAG1D");
    EXPECT_EQ(active->ChosenStar, 1);
    Show(kStars);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kStars); // INSERT on the STAR page stays there
    // 210D30 was the last temporary leg but is not an inserted one, just as 137D9 drops out of
    // BNN1D.
    EXPECT_EQ(OfType(STAR_WAYPOINT), "UMBAG BKY12 ");
    EXPECT_EQ(OfType(TEMP_STAR_WAYPOINT), "");
}

TEST_F(ArrivalPageTest, a_star_chosen_after_insert_keeps_the_inserted_approach_points)
{
    ChooseIls27LAndStar();
    PressKey(k6R);
    Show(kStars);
    PressKey(k4L);
    PressKey(k6R);
    // The exact string also rules out a second DECEL point from the second INSERT.
    EXPECT_EQ(OfType(ILS_DECEL_WAYPOINT), "(DECEL) ");
    EXPECT_EQ(OfType(ILS_INCPT_WAYPOINT), "CF27L ");
    EXPECT_EQ(OfType(STAR_WAYPOINT), "UMBAG BKY12 ");
    EXPECT_STREQ(active->StarInserted.name, "UMBAG1D");
}

TEST_F(ArrivalPageTest, erase_drops_the_star_keeps_the_approach_and_a_later_insert_still_inserts_it)
{
    ChooseIls27LAndStar();
    Show(kStars);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kLatRev);
    // The plan is back to departure and destination with their discontinuities, as it was before
    // the STAR.
    EXPECT_EQ(Plan(), "EGCC:0 ---:4 EGLL:5 ---:7 ");
    EXPECT_FALSE(active->StarEntry.entered);
    EXPECT_EQ(active->ChosenStar, -1);
    EXPECT_TRUE(active->ApprEntry.entered);
    EXPECT_TRUE(active->ILS_SET);

    // Without a STAR on the route the DECEL point goes 30 km before the threshold.
    Show(kVias);
    // The approach entry survived ERASE, so INSERT on the vias page still has an approach to
    // insert, though no STAR.
    PressKey(k6R);
    EXPECT_EQ(Plan(), "EGCC:0 ---:4 (DECEL):33 CF27L:15 EGLL27L:10 ---:7 ");
    waypoint decel{};
    ASSERT_TRUE(route->GetWayPointData(2, &decel));
    ASSERT_EQ(decel.type, ILS_DECEL_WAYPOINT);
    EXPECT_NEAR(GreatCircleDistance({-0.434078, 51.464952}, {decel.longitude, decel.latitude}), 30000.0,
                150.0);
}

TEST_F(ArrivalPageTest, without_stars_for_the_approach_it_says_so_and_erase_or_insert_lead_to_the_approaches)
{
    // The path is changed before the approach is chosen, so the STAR page that opens next has no
    // file to read.
    BoundedCopy(record->paths.starFile, "/nonexistent/pssstar.dat",
                static_cast<int>(sizeof record->paths.starFile));
    ChooseIls27L();
    EXPECT_EQ(Line(7), "      NO STARS AVAILABLE|wwwwcccccccccccccccccccc");
    EXPECT_EQ(Text(6), std::string(24, ' '));
    const std::string before = Plan();
    // Taken after the approach is chosen, so the comparison covers the dead key alone.
    auto block = Snapshot();
    PressKey(k3L); // no STAR line
    EXPECT_EQ(manager->GetCurrentPageId(), kStars);
    EXPECT_EQ(Plan(), before);
    EXPECT_TRUE(Unchanged(*block));
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kApproaches);
    Show(kStars);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kApproaches);
}

// One hand tuning to set up before ILS27L is chosen, and whether it should disagree with the ILL
// on 109.50 of that runway.
struct TuningCase
{
    const char* name;
    const char* tunedIdent;
    double tunedFrequency;
    bool mismatch;
};

TEST_F(ArrivalPageTest, a_hand_tuned_ils_that_disagrees_gives_rnwy_mismatch_and_keeps_its_tuning)
{
    // An ident decides by itself, with its blanks ignored, which is why a match passes without a
    // frequency. Without an ident the frequency decides: 110.30 is 0.80 away and disagrees, 109.70
    // is 0.20 away and agrees, and 0.0 means there is nothing to compare.
    const TuningCase cases[] = {
        {"other ident", "IAA", 110.30, true},
        {"ident with blanks", " I L L", 0.0, false},
        {"no ident, other frequency", "", 110.30, true},
        {"no ident, frequency within 0.5", "", 109.70, false},
        {"no ident, no frequency", "", 0.0, false},
    };
    for (const TuningCase& c : cases) {
        // Run by hand for each case, with TearDown at the end of the loop, so that the tuning and
        // the approach of one case cannot reach the next.
        SetUp();
        active->ILS_MAN = true;
        active->ILS_SET = true;
        BoundedCopy(active->ILS_ID, c.tunedIdent, 10);
        active->ILS_FREQ = c.tunedFrequency;
        ChooseIls27L();
        EXPECT_EQ(Message() == "RNWY MISMATCH", c.mismatch) << c.name;
        if (c.mismatch) {
            EXPECT_TRUE(active->ILS_MAN) << c.name;
            EXPECT_STREQ(active->ILS_ID, c.tunedIdent) << c.name;
            EXPECT_DOUBLE_EQ(active->ILS_FREQ, c.tunedFrequency) << c.name;
            EXPECT_EQ(active->ILS_L_IND, -1) << c.name;
        } else {
            // A hand tuning that agrees gives way to the automatic one, so the manual flag goes
            // and the ident takes its plain form.
            EXPECT_FALSE(active->ILS_MAN) << c.name;
            EXPECT_STREQ(active->ILS_ID, "ILL") << c.name;
        }
        // The approach is chosen either way.
        EXPECT_STREQ(active->ApprEntry.text, "ILS27L") << c.name;
        TearDown();
    }
}

TEST_F(ArrivalPageTest, an_approach_without_ils_is_rnv_clears_the_ils_and_gets_a_faf_without_decel)
{
    // The city pair is reversed, which makes EGCC the destination.
    EnterCityPair(*active, *route, "EGLL", "EGCC");
    // Set beforehand so that the clearing can be seen; the flag would otherwise be false from the
    // start.
    active->ILS_SET = true;
    Show(kApproaches);
    PressKey(kSlewDown);
    // A runway without an ILS is listed with blanks before its number; the choice then takes the
    // name RNV23L.
    EXPECT_EQ(Text(10), "{   23L      3036M      ");
    PressKey(k5L);
    EXPECT_STREQ(active->ApprEntry.text, "RNV23L");
    EXPECT_FALSE(active->ILS_SET);
    Show(kVias);
    PressKey(k6R);
    EXPECT_EQ(OfType(ILS_DECEL_WAYPOINT), "");
    EXPECT_EQ(OfType(ILS_INCPT_WAYPOINT), "FAF23L ");
    EXPECT_EQ(OfType(END_RWY_WAYPOINT), "EGCC23L ");
}

TEST_F(ArrivalPageTest, the_sec_copies_work_on_the_secondary_plan_without_prompts_or_ils)
{
    // The secondary plan needs its own city pair, because its pages list the runways of its own
    // destination.
    EnterCityPair(*secondary, *secondaryRoute, "EGCC", "EGLL");
    const std::string activeBefore = Plan();
    Show(CArrivalTopPage::kSecPageId);
    Step();
    EXPECT_EQ(Text(0), "   SEC ARRIVALS TO     }");
    PressKey(kSlewDown);
    PressKey(k5L);
    EXPECT_EQ(manager->GetCurrentPageId(), CArivalStarPage::kSecPageId);
    EXPECT_STREQ(secondary->ApprEntry.text, "ILS27L");
    // The choice of a secondary approach must tune nothing, in either block.
    EXPECT_FALSE(secondary->ILS_SET);
    EXPECT_FALSE(active->ApprEntry.entered);
    EXPECT_EQ(Text(12), std::string(24, ' '));
    PressKey(k3L);
    EXPECT_EQ(manager->GetCurrentPageId(), CArivalViaPage::kSecPageId);
    EXPECT_EQ(Text(0).substr(0, 22), "    SEC APPROACH VIAS ");
    EXPECT_EQ(Text(12), "<RETURN                 ");
    PressKey(k5L); // <-NO VIA inserts the arrival
    EXPECT_EQ(manager->GetCurrentPageId(), kSecLatRev);
    EXPECT_EQ(OfType(STAR_WAYPOINT, secondaryRoute.get()), "BNN NHT45 ");
    EXPECT_EQ(OfType(ILS_INCPT_WAYPOINT, secondaryRoute.get()), "CF27L ");
    // The whole sequence, including the insertion, must leave the active route as it was.
    EXPECT_EQ(Plan(), activeBefore);
}

TEST_F(ArrivalPageTest, a_reset_request_starts_the_arrival_afresh)
{
    ChooseIls27LAndStar();
    PressKey(k6R);
    active->ArrivalResetRequest[0] = true;
    Show(kApproaches);
    // The page takes the request and clears the flag, so the reset happens once and a later
    // request can be noticed.
    EXPECT_FALSE(active->ArrivalResetRequest[0]);
    EXPECT_FALSE(active->ApprInserted.inserted);
    EXPECT_FALSE(active->StarInserted.inserted);
    EXPECT_EQ(Line1().substr(0, 24), "-------    ----   ----- ");
    // A reset while the page is shown lists the runways again at once.
    active->ArrivalResetRequest[0] = true;
    // No new Show() here: the page already on the screen has to notice the request in its normal
    // cycle.
    Step();
    EXPECT_EQ(Text(6), "{ILS09L      3908M      ");
}

TEST_F(ArrivalPageTest, without_from_to_the_pages_show_their_frame_and_no_key_changes_the_plan)
{
    // The route still holds its waypoints; the missing FROM/TO entry alone must be enough to
    // disable the pages.
    active->FromTo.entered = false;
    const std::string before = Plan();
    auto block = Snapshot();
    for (int page : {kApproaches, kStars, kVias}) {
        Show(page);
        for (int line = 5; line <= 11; ++line)
            EXPECT_EQ(Text(line),
                      page == kVias && line == 10 ? "<-NO VIA                " : std::string(24, ' '))
                << page << " " << line;
        // NEXT PAGE is among the dead keys too, so a page without a city pair does not lead on to
        // the following one.
        for (int key : {k3L, k5L, k6R, kNextPage})
            PressKey(key);
        EXPECT_EQ(manager->GetCurrentPageId(), page);
    }
    EXPECT_EQ(Plan(), before);
    EXPECT_TRUE(Unchanged(*block));
}

TEST_F(ArrivalPageTest, next_page_moves_through_the_pages)
{
    Show(kApproaches);
    PressKey(kNextPage);
    EXPECT_EQ(manager->GetCurrentPageId(), kStars);
    PressKey(kNextPage);
    EXPECT_EQ(manager->GetCurrentPageId(), kVias);
    PressKey(kNextPage);
    // The third press leaves the arrival pages for the one that the vias page names as its
    // successor.
    EXPECT_EQ(manager->GetCurrentPageId(), CArivalViaPage::kNextPageId);
}

} // namespace
