// LAT REV FROM through the page manager over the shipped navigation data and a
// plan of real waypoints: the screen, the lateral offset entered, inserted,
// erased back to the offset before and cleared, the manager's cancel after a
// direct-to, and the links to HOLD and F-PLN.
#include "mcdu/pages/CFromLatRevPage.h"
#include "McduRevisionFixture.h"
#include "core/Units.h"
#include "flightplan/tests/RouteManagerAccess.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Follows a lateral offset through its states on the revision page for DTY. An entry at 2L makes
// it pending, with the route unmoved. INSERT at 6R makes it active and shifts the waypoints, while
// ERASE at 6L brings back the offset that was active before. The state lives in the active plan's
// block, where the tests read it beside the screen, and the shift is measured on the waypoint
// positions. The aircraft position matters too, because an offset is checked against the distance
// still to fly to the TO waypoint.
constexpr int kFromLatRev = CFromLatRevPage::kPageId;
constexpr int kSecFromLatRev = CFromLatRevPage::kSecPageId;
constexpr int kFpln = 26;
constexpr int kSecFpln = 78;
constexpr int kHold = 67;
constexpr int kSecHold = 89;
constexpr int k2L = k1L + 1;

// Kept as plain numbers, so that a copy taken before an action can be compared with the waypoints
// after it.
struct Position
{
    double latitude;
    double longitude;
};

class FromLatRevPageTest : public McduRevisionFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        BuildPlan(*route, *active);
        Access(*route).UpDateToFrom();
        FlyAt(kPlan[0].latitude, kPlan[0].longitude);
        // Slot 1 is DTY, the second waypoint of the plan; MCT is in slot 0.
        active->LatRevSlot = 1;
    }

    // The position must be written before route management runs, because the distance to the next
    // waypoint is worked out from it.
    void FlyAt(double latitude, double longitude)
    {
        active->PresentLatitude = latitude;
        active->PresentLongitude = longitude;
        route->DoRouteManagement();
    }
    // The aircraft on the leg to DTY, the given distance before it.
    void FlyBeforeTo(double nm)
    {
        // The share of the leg still to fly, measured back from DTY: 5 NM gives 5 / 80.5, about
        // 0.062, so the aircraft is put 6.2 percent of the way from DTY towards MCT.
        const double fraction = nm / 80.5; // MCT-DTY is about 80.5 NM
        FlyAt(kPlan[1].latitude + fraction * (kPlan[0].latitude - kPlan[1].latitude),
              kPlan[1].longitude + fraction * (kPlan[0].longitude - kPlan[1].longitude));
    }

    std::vector<Position> Positions()
    {
        std::vector<Position> positions;
        // The loop ends at the first slot without a waypoint.
        for (int slot = 0; CWayPoint* w = route->GetWayPoint(slot); ++slot)
            positions.push_back({w->GetLatitude(), w->GetLongitude()});
        return positions;
    }
    // How far north DTY lies of its database position, m: the route runs south-east,
    // so an offset to the left moves it north-east.
    double DtyOffset()
    {
        // A degree of latitude is 60 NM, so a shift of 0.05 degrees is 3 NM, turned into metres by
        // the factor. Positive is north, which here means an offset to the left.
        return (route->GetWayPoint(1)->GetLatitude() - kPlan[1].latitude) * 60.0 * Units::kNmLegacy;
    }
    // The insert leads to F-PLN, so a test that goes on with the offset page has to show it again.
    void InsertOffset(const char* text)
    {
        Show(kFromLatRev);
        Enter(k2L, text);
        PressKey(k6R);
    }
};

TEST_F(FromLatRevPageTest, the_page_shows_the_revised_waypoint_and_its_fixed_block)
{
    Show(kFromLatRev);
    EXPECT_EQ(Line(0), "     LAT REV FROM DTY   |wwwwwwwwwwwwwwwwwwWWWwww");
    EXPECT_EQ(Line(1), "    N5210.8 W00106.8    |wwwwggggggggggggggggwwww");
    EXPECT_EQ(Text(2), "               FIX INFO>");
    EXPECT_EQ(Text(3), "OFFSET   LL XING/INCR/NO");
    EXPECT_EQ(Line(4), " [  ]    [     ] /[]/[] |WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(6), "<HOLD                   ");
    EXPECT_EQ(Line(12).substr(0, 7), "<RETURN");

    // Out of preflight the title names the present position; the copy made before stays.
    active->FmsPhase = 3;
    Step();
    // Columns 18 to 23 of the title, first the text and then the colours, which start at 25 + 18 =
    // 43.
    EXPECT_EQ(Line(0).substr(18, 6) + Line(0).substr(43, 6), "PPOS  GGGGww");
    EXPECT_EQ(Text(1), "    N5210.8 W00106.8    ");
}

TEST_F(FromLatRevPageTest, an_offset_wider_than_the_way_to_the_to_waypoint_is_out_of_range)
{
    FlyBeforeTo(5.0);
    // The tolerance allows for the rounded leg length and for the straight interpolation in
    // degrees.
    ASSERT_NEAR(route->GetDistanceToNextWayPoint() / Units::kNmLegacy, 5.0, 0.5);
    Show(kFromLatRev);
    const std::vector<Position> before = Positions();
    // 10 NM is more than the 5 NM left to DTY, so the entry is refused although its form is right.
    Enter(k2L, "L10");
    EXPECT_EQ(Message(), "ENTRY OUT OF RANGE");
    EXPECT_STREQ(help.text, "Too close to the TO Waypoint to set the Offset");
    EXPECT_FALSE(active->OffsetPending);
    EXPECT_FALSE(active->OffsetActive);
    EXPECT_EQ(Line(12).substr(0, 7), "<RETURN");

    // Within the way to DTY it is taken.
    Enter(k2L, "L3");
    EXPECT_TRUE(active->OffsetPending);
    // Left offsets are kept as positive metres, right ones as negative.
    EXPECT_DOUBLE_EQ(active->OffsetValue, 3.0 * Units::kNmLegacy);
    EXPECT_EQ(Positions().size(), before.size());
}

TEST_F(FromLatRevPageTest, refused_entries_leave_the_plan_and_the_offset_in_force)
{
    InsertOffset("R5");
    ASSERT_TRUE(active->OffsetActive);
    Show(kFromLatRev);
    struct Case
    {
        const char* text;
        const char* message;
    };
    // The aircraft is at MCT, some 80 NM before DTY, so L60 fails on the size of the offset and
    // not on the distance. Three digits are already a format error, which is why L100 gets a
    // different message from L60.
    const Case cases[] = {
        {"L60", "ENTRY OUT OF RANGE"},
        {"L0", "ENTRY OUT OF RANGE"},
        {"X5", "FORMAT ERROR"},
        {"L100", "FORMAT ERROR"},
    };
    // Taken with R5 in force. The positions must match exactly afterwards, so a refused entry may
    // not shift the route a second time.
    const std::vector<Position> before = Positions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Enter(k2L, c.text);
        EXPECT_EQ(Message(), c.message);
        EXPECT_FALSE(active->OffsetPending);
        EXPECT_TRUE(active->OffsetActive);
        EXPECT_STREQ(active->OffsetText, "R5");
        EXPECT_DOUBLE_EQ(active->OffsetValue, -5.0 * Units::kNmLegacy);
        const std::vector<Position> now = Positions();
        ASSERT_EQ(now.size(), before.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].latitude, before[i].latitude) << i;
            EXPECT_EQ(now[i].longitude, before[i].longitude) << i;
        }
    }
}

TEST_F(FromLatRevPageTest, insert_applies_the_offset_and_erase_restores_the_one_before)
{
    Show(kFromLatRev);
    Enter(k2L, "R5");
    EXPECT_TRUE(active->OffsetPending);
    EXPECT_FALSE(active->OffsetActive);
    // The first seven columns with their colours: the offset is Y while pending and G once active.
    EXPECT_EQ(Line(4).substr(0, 7) + "|" + Line(4).substr(25, 7), "  R5   |WYYYYYW");
    EXPECT_EQ(Line(12), "<-ERASE          INSERT*|AAAAAAAAAAAAAAAAAAAAAAAA");
    // Pending, the plan keeps its route.
    EXPECT_DOUBLE_EQ(DtyOffset(), 0.0);

    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kFpln);
    EXPECT_TRUE(active->OffsetActive);
    EXPECT_FALSE(active->OffsetPending);
    EXPECT_DOUBLE_EQ(active->OffsetValue, -5.0 * Units::kNmLegacy);
    // To the right of a south-easterly route: south-west of it.
    EXPECT_LT(DtyOffset(), -1.0 * Units::kNmLegacy);
    const std::vector<Position> withOffset = Positions();

    Show(kFromLatRev);
    EXPECT_EQ(Line(4).substr(0, 7) + "|" + Line(4).substr(25, 7), "  R5   |WGGGGGW");
    Enter(k2L, "L3");
    EXPECT_TRUE(active->OffsetPending);
    // The new entry puts R5 aside, which is what ERASE needs to bring it back.
    EXPECT_TRUE(active->OffsetPreviousSaved);
    EXPECT_STREQ(active->OffsetPreviousText, "R5");
    EXPECT_EQ(Line(4).substr(0, 7) + "|" + Line(4).substr(25, 7), "  L3   |WYYYYYW");

    // ERASE: the 5 NM right offset is the active one again, with its value.
    PressKey(k6L);
    // With an offset pending, 6L is ERASE and the page stays. Without one it is RETURN and leads
    // to F-PLN.
    EXPECT_EQ(manager->GetCurrentPageId(), kFromLatRev);
    EXPECT_TRUE(active->OffsetActive);
    EXPECT_FALSE(active->OffsetPending);
    EXPECT_FALSE(active->OffsetPreviousSaved);
    EXPECT_STREQ(active->OffsetText, "R5");
    EXPECT_DOUBLE_EQ(active->OffsetValue, -5.0 * Units::kNmLegacy);
    EXPECT_EQ(Line(4).substr(0, 7) + "|" + Line(4).substr(25, 7), "  R5   |WGGGGGW");
    EXPECT_EQ(Line(12).substr(0, 7), "<RETURN");
    const std::vector<Position> restored = Positions();
    ASSERT_EQ(restored.size(), withOffset.size());
    for (std::size_t i = 0; i < restored.size(); ++i)
        EXPECT_EQ(restored[i].latitude, withOffset[i].latitude) << i;
}

TEST_F(FromLatRevPageTest, clr_at_2l_and_a_direct_to_end_the_offset)
{
    InsertOffset("L5");
    ASSERT_GT(DtyOffset(), 1.0 * Units::kNmLegacy);

    Show(kFromLatRev);
    // The clear flag is set together with the text CLR. The page must reset it once the clear is
    // done.
    active->ClearSet[0] = true;
    Enter(k2L, "CLR");
    EXPECT_FALSE(active->OffsetActive);
    EXPECT_FALSE(active->ClearSet[0]);
    EXPECT_DOUBLE_EQ(DtyOffset(), 0.0);

    // The page manager cancels an active offset once a direct-to is made, whatever page is shown.
    InsertOffset("L5");
    ASSERT_TRUE(active->OffsetActive);
    Show(kTop);
    // A step on another page without a direct-to leaves the offset alone, so the cancel below can
    // be put down to the flag.
    Step();
    EXPECT_TRUE(active->OffsetActive);
    active->DirToDone = true;
    Step();
    EXPECT_FALSE(active->OffsetActive);
    EXPECT_FALSE(active->OffsetPending);
    EXPECT_DOUBLE_EQ(DtyOffset(), 0.0);
}

TEST_F(FromLatRevPageTest, keys_link_to_hold_and_f_pln_and_6r_without_an_offset_does_nothing)
{
    struct Case
    {
        int page;
        int key;
        int next;
    };
    // With nothing pending, 6R has nothing to insert and stays on the page, as 1R does. The SEC
    // page leads to the SEC pages of HOLD and F-PLN.
    const Case cases[] = {
        {kFromLatRev, k3L, kHold},
        {kFromLatRev, k6L, kFpln},
        {kFromLatRev, k6R, kFromLatRev},
        {kFromLatRev, k1R, kFromLatRev},
        {kSecFromLatRev, k3L, kSecHold},
        {kSecFromLatRev, k6L, kSecFpln},
        {kSecFromLatRev, k6R, kSecFromLatRev},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " key " << c.key);
        Show(c.page);
        PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.next);
    }
    EXPECT_FALSE(active->OffsetActive);
}

TEST_F(FromLatRevPageTest, the_sec_copy_hides_the_offset_and_takes_none)
{
    InsertOffset("R5");
    Show(kSecFromLatRev);
    EXPECT_EQ(Text(3).substr(0, 7), "       ");
    // The first seven columns hold the offset field, blank here although R5 is active. The rest of
    // the line is as on the active page.
    EXPECT_EQ(Text(4).substr(0, 7), "       ");
    EXPECT_EQ(Text(4).substr(7), "  [     ] /[]/[] ");
    Enter(k2L, "L3");
    EXPECT_FALSE(active->OffsetPending);
    // Neither plan may take the entry: the SEC page must not pass it on to the active one.
    EXPECT_FALSE(secondary->OffsetPending);
    EXPECT_TRUE(active->OffsetActive);
    EXPECT_STREQ(active->OffsetText, "R5");
}

} // namespace
