// AIRWAYS through the page manager over the shipped airways and intercept
// files and a plan of real waypoints revised at HON: the screen, the airway
// and TO look-ups with their refusals, the legs put into the plan as
// temporary waypoints, the intercept-file junction, ERASE, INSERT and RETURN.
#include "mcdu/pages/CAirwaysPage.h"
#include "McduShippedPagesFixture.h"
#include "flightplan/tests/PlanBuilder.h"

#include <string>

namespace {

constexpr int kAirways = CAirwaysPage::kPageId;
constexpr int k2L = k1L + 1;

class AirwaysPageTest : public McduShippedPagesFixture
{
protected:
    void SetUp() override
    {
        McduShippedPagesFixture::SetUp();
        const std::string navData = std::string(ZZ_DATA_DIR) + "/NavData/";
        BoundedCopy(record->paths.airwaysFile, (navData + "pssawy.dat").c_str(),
                    static_cast<int>(sizeof record->paths.airwaysFile));
        BoundedCopy(record->paths.airwaysInterceptFile, (navData + "pssawyint.dat").c_str(),
                    static_cast<int>(sizeof record->paths.airwaysInterceptFile));
        route->InitialiseRouteManagement(active.get(), &active->Perf);
        active->HelpText = &help;
        AppendWayPoint(*route, "MCT", 53.356944, -2.262222);
        AppendWayPoint(*route, "HON", 52.356667, -1.663611);
        AppendWayPoint(*route, "OCK", 51.305000, -0.447222);
        active->PresentLatitude = 53.356944;
        active->PresentLongitude = -2.262222;
        route->UpdateAllWayPoints();
        active->LatRevSlot = 1;
        Open();
    }
    // As the lateral revision page opens it.
    void Open()
    {
        Show(kTop);
        Show(kAirways);
    }
    std::string Message() const { return active->MessageRequest[0].text; }
    std::string Names() { return mcdu_test::WayPointNames(*route); }
    // Each slot's type, as letters: T temporary, S standard.
    std::string Types()
    {
        std::string types;
        for (int slot = 0; CWayPoint* w = route->GetWayPoint(slot); ++slot)
            types += w->GetType() == TEMPORAY_WAYPOINT ? 'T' : w->GetType() == STANDARD_WAYPOINT ? 'S' : '?';
        return types;
    }

    FmcHelpText help{};
};

TEST_F(AirwaysPageTest, the_empty_page_asks_for_the_first_airway_after_the_revised_waypoint)
{
    EXPECT_EQ(Line(0), "    AIRWAYS FROM  HON   |wwwwwwwwwwwwwwwwwwgggwww");
    EXPECT_EQ(Text(1), "VIA                     ");
    EXPECT_EQ(Line(2), "[   ]                   |CCCCCWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(4), std::string(24, ' '));
    EXPECT_EQ(Text(12), "<RETURN                 ");
}

TEST_F(AirwaysPageTest, via_l10_to_dty_puts_the_airway_points_in_once_each_and_insert_keeps_them)
{
    Enter(k1L, "L10");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Line(1), "VIA               TO    |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "L10              [   ]  |GGGWWWWWWWWWWWWWWCCCCCWW");
    EXPECT_EQ(Line(4), "[   ]                   |CCCCCWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Names(), "MCT HON OCK ");

    Enter(k1R, "DTY");
    // HON, where the airway starts, is not repeated.
    EXPECT_EQ(Names(), "MCT HON DTY OCK ");
    EXPECT_EQ(Types(), "SSTS");
    waypoint dty{};
    ASSERT_TRUE(route->GetWayPointData(2, &dty));
    EXPECT_STREQ(dty.airway, "L10");
    EXPECT_DOUBLE_EQ(dty.latitude, 52.180278);
    EXPECT_TRUE(active->TemporaryRevision);
    EXPECT_EQ(Line(2), "L10              DTY    |GGGWWWWWWWWWWWWWWCCCWWWW");
    EXPECT_EQ(Line(12), "<-ERASE          INSERT*|AAAAAAAAAAAAAAAAAAAAAAAA");
    // Nothing more is asked for while the legs are pending.
    EXPECT_EQ(Text(4), std::string(24, ' '));

    const int before = manager->GetReturnPageId();
    PressKey(k6R);
    EXPECT_EQ(Types(), "SSSS");
    EXPECT_FALSE(active->TemporaryRevision);
    EXPECT_NE(manager->GetCurrentPageId(), kAirways);
    EXPECT_EQ(manager->GetCurrentPageId(), before);
}

TEST_F(AirwaysPageTest, an_intercept_file_junction_starts_the_next_airway_without_repeating_its_point)
{
    Enter(k1L, "L10");
    // The intercept file joins A47 to L10 at DTY.
    Enter(k2L, "A47");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Line(2), "L10              DTY    |GGGWWWWWWWWWWWWWWcccWWWW");
    EXPECT_EQ(Line(4), "A47              [   ]  |GGGWWWWWWWWWWWWWWCCCCCWW");
    EXPECT_EQ(Line(6), "[   ]                   |CCCCCWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Names(), "MCT HON OCK ");

    Enter(k1R + 1, "SILVA");
    EXPECT_EQ(Names(), "MCT HON DTY FINMA SILVA OCK ");
    waypoint point{};
    ASSERT_TRUE(route->GetWayPointData(2, &point));
    EXPECT_STREQ(point.airway, "L10");
    ASSERT_TRUE(route->GetWayPointData(3, &point));
    EXPECT_STREQ(point.airway, "A47");
    EXPECT_EQ(Line(4), "A47              SILVA  |GGGWWWWWWWWWWWWWWCCCCCWW");
}

TEST_F(AirwaysPageTest, five_joined_airways_fill_lines_one_to_five_and_leave_no_bracket)
{
    // Junctions of the intercept file: DTY, SFD, SITET and AGN.
    const char* airways[] = {"L10", "A47", "A56", "A34", "A25"};
    const char* junctions[] = {"DTY", "SFD", "SITET", "AGN"};
    for (int row = 0; row < 5; ++row) {
        Enter(k1L + row, airways[row]);
        EXPECT_EQ(Message(), "") << airways[row];
    }
    for (int row = 0; row < 5; ++row) {
        const std::string line = Text(2 + 2 * row);
        EXPECT_EQ(line.substr(0, 3), airways[row]) << line;
        EXPECT_EQ(line.substr(17),
                  row < 4 ? (std::string(junctions[row]) + "       ").substr(0, 7) : "[   ]  ")
            << line;
    }
    EXPECT_EQ(Text(12), "<RETURN                 ");
    EXPECT_EQ(Names(), "MCT HON OCK ");
}

TEST_F(AirwaysPageTest, an_airway_crossing_without_a_junction_is_computed_and_named_after_the_airway)
{
    // TR1 crosses L10 between DTY03 and DTY15, on its leg WD3-BZN; the
    // intercept file has no junction of the two.
    active->RouteOctant = 2; // the destination lies to the east: TR1 is flown from WD3
    Enter(k1L, "L10");
    Enter(k2L, "TR1");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Line(2), "L10              XTR1   |GGGWWWWWWWWWWWWWWccccWWW");
    EXPECT_EQ(Line(4), "TR1              [   ]  |GGGWWWWWWWWWWWWWWCCCCCWW");

    Enter(k1R + 1, "VLN");
    // L10 to the end of its crossing leg on HON's side, the crossing, then TR1.
    EXPECT_EQ(Names(), "MCT HON DTY DTY03 XTR1 BZN VLN OCK ");
    waypoint crossing{};
    ASSERT_TRUE(route->GetWayPointData(4, &crossing));
    EXPECT_STREQ(crossing.airway, "L10");
    EXPECT_GT(crossing.longitude, -1.046667);
    EXPECT_LT(crossing.longitude, -0.784167);
    EXPECT_LT(crossing.latitude, 52.151944);
    EXPECT_GT(crossing.latitude, 52.041111);
    waypoint bzn{};
    ASSERT_TRUE(route->GetWayPointData(5, &bzn));
    EXPECT_STREQ(bzn.airway, "TR1");
}

TEST_F(AirwaysPageTest, refused_entries_give_their_message_and_leave_the_plan_and_the_lines)
{
    struct Case
    {
        const char* name;
        const char* via; // of line 1, accepted first when the case is about a later line
        int key;
        const char* entry;
        const char* message;
    };
    const Case cases[] = {
        {"airway not through HON", nullptr, k1L, "A47", "AWY/WPT MISMATCH"},
        {"no such airway", nullptr, k1L, "Q999", "AWY/WPT MISMATCH"},
        {"TO not on the airway", "L10", k1R, "OCK", "AWY/WPT MISMATCH"},
        {"no junction and no crossing", "L10", k2L, "Q999", "NO INTERCEPT FOUND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        if (c.via != nullptr)
            Enter(k1L, c.via);
        const std::string lines = Line(2) + Line(4) + Line(12);
        Enter(c.key, c.entry);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Names(), "MCT HON OCK ");
        EXPECT_FALSE(active->TemporaryRevision);
        EXPECT_EQ(Line(2) + Line(4) + Line(12), lines);
        EXPECT_EQ(manager->GetCurrentPageId(), kAirways);
    }
}

TEST_F(AirwaysPageTest, erase_clears_the_lines_and_return_leaves_for_the_page_shown_before)
{
    Enter(k1L, "L10");
    Enter(k1R, "DTY");
    PressKey(k6L);
    // The temporary legs stay for the F-PLN page to erase.
    EXPECT_EQ(Names(), "MCT HON DTY OCK ");
    EXPECT_EQ(Line(2), "[   ]                   |CCCCCWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(12), "<RETURN                 ");
    EXPECT_EQ(manager->GetCurrentPageId(), kAirways);

    Enter(k1L, "L10");
    const int before = manager->GetReturnPageId();
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), before);
    // The next visit starts empty.
    Show(kAirways);
    EXPECT_EQ(Line(2), "[   ]                   |CCCCCWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(4), std::string(24, ' '));
}

} // namespace
