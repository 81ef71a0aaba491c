// EQUI-TIME POINT through the page manager, on the real route manager: the
// references entered at 1L and 3L, the ETP placed between them, the values
// the page converts and formats, and the entries it refuses.
#include "mcdu/pages/CEquiTimePointPage.h"
#include "McduEntryFixture.h"
#include "core/MathConstants.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "flightplan/tests/PlanBuilder.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The page is shown by this number in SetUp, so the tests reach it through the page manager and
// not by building the page themselves.
constexpr int kEtpPage = CEquiTimePointPage::kPageId;
constexpr int kNow = 900; // s of day, 00:15
// In metres per second. The round figure keeps flying times easy to check by hand: 45 km takes 450
// s.
constexpr double kGroundSpeed = 100.0;

struct Fix
{
    const char* ident;
    double latitude;
    double longitude;
    int time; // predicted, s of day
};

// The order is the route order, and the tests index it by slot: 1 is HON, 2 is DTY, 3 is BNN. The
// times put the middle of the stretch from HON to BNN at (2000 + 3400) / 2 = 2700 s, which is 100
// s after DTY.
constexpr Fix kPlan[] = {
    {"MCT", 53.356944, -2.262222, 1000}, {"HON", 52.356667, -1.663333, 2000}, {"DTY", 52.180278, -1.113889, 2600},
    {"BNN", 51.726111, -0.549722, 3400}, {"OCK", 51.305000, -0.447222, 4000},
};

// Seconds are cut off, not rounded, and the hour wraps after midnight: 1350 gives 0022 and 90000
// gives 0100.
std::string Hhmm(int seconds)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", seconds / 3600 % 24, seconds % 3600 / 60);
    return text;
}

// The course comes in radians and may be negative, so -56.3 degrees is lifted to 303.7 and cut to
// 303^. The last modulo turns a sum that lands on 360 into 0. No leading zeros are added.
std::string Bearing(const GeoPoint& from, const GeoPoint& to)
{
    double degrees = CourseTo(from, to) * MathConstants::kRadToDeg;
    while (degrees < 0.0)
        degrees += 360.0;
    return std::to_string(static_cast<int>(degrees) % 360) + "^";
}

// The fraction is dropped, so 28.9 NM counts as 28.
int Nm(double metres)
{
    return static_cast<int>(metres * Units::kNmPerMetreLegacy);
}

class EquiTimePointPageTest : public McduEntryFixture
{
protected:
    void SetUp() override
    {
        McduEntryFixture::SetUp();
        BindActivePlan();
        for (const Fix& f : kPlan)
            AppendWayPoint(*route, f.ident, f.latitude, f.longitude);
        // South-east of HON, north-west of BNN: one bearing on each side of north.
        active->PresentLatitude = aircraft.latitude;
        active->PresentLongitude = aircraft.longitude;
        route->UpdateAllWayPoints();
        for (int slot = 0; slot < route->GetWayPointIndex(); ++slot) {
            // Slots match kPlan only while the route holds nothing else, so the times are set
            // here, before a test can insert an ETP and shift the later slots.
            route->GetWayPoint(slot)->SetPredictedUtc(kPlan[slot].time);
            route->GetWayPoint(slot)->SetTgtVtas(100.0);
        }
        active->CurrentUtc = kNow;
        active->GroundSpeed = static_cast<float>(kGroundSpeed);
        // Phase 4 is the one in which the tests expect times; for phases 1, 2, 3, 5 and 6 they
        // expect dashes.
        active->FmsPhase = 4;
        Show(kEtpPage);
    }

    // GeoPoint takes the longitude first, the reverse of the order in Fix.
    GeoPoint Of(int index) const { return {kPlan[index].longitude, kPlan[index].latitude}; }
    GeoPoint Etp() const { return {active->EtpLocation.longitude, active->EtpLocation.latitude}; }

    // Bearing, distance and UTC columns of a data line as the page should show them.
    std::string Values(const GeoPoint& from, const GeoPoint& to, int utc)
    {
        // The block follows the first 8 columns of a line, so its offsets 0, 6 and 11 are screen
        // columns 8, 14 and 19. Each replace swaps equal lengths, which keeps the block at 16
        // characters.
        const double metres = GreatCircleDistance(from, to);
        std::string line(16, ' ');
        const std::string b = Bearing(from, to);
        const std::string d = std::to_string(Nm(metres));
        line.replace(0, b.size(), b);
        line.replace(6, d.size(), d);
        line.replace(11, 4, Hhmm(utc));
        return line;
    }
    // Counts from the present time whatever the starting point, so a value seen from the ETP
    // leaves out the time needed to get there.
    int Utc(const GeoPoint& from, const GeoPoint& to)
    {
        return kNow + static_cast<int>(GreatCircleDistance(from, to) / kGroundSpeed);
    }

    // Scans the whole route by type, so an ETP left over from an earlier entry would show up as a
    // count of 2.
    int EtpCount()
    {
        int count = 0;
        for (int slot = 0; slot < route->GetWayPointIndex(); ++slot)
            if (route->GetWayPoint(slot)->GetType() == ETP_WAYPOINT)
                ++count;
        return count;
    }

    const GeoPoint aircraft{-0.8, 52.0};
};

TEST_F(EquiTimePointPageTest, without_references_the_page_shows_brackets_and_dashes)
{
    EXPECT_EQ(Text(0), "     EQUI-TIME POINT    ");
    EXPECT_EQ(Text(1), "A/C TO  BRG   DIST  UTC ");
    for (int line : {2, 6}) {
        EXPECT_EQ(Text(line), "[    ]  ----  ---- ---- ") << line;
        // Line appends one attribute per column after the 24 characters of text and a separator,
        // so column n has its attribute at 25 + n.
        EXPECT_EQ(Line(line).substr(25, 6), "CCCCCC") << line;
    }
    for (int line : {3, 4, 5, 7, 8, 9, 10, 12})
        EXPECT_EQ(Text(line), std::string(24, ' ')) << line;
    EXPECT_EQ(Text(11), "              DIST  UTC ");
}

TEST_F(EquiTimePointPageTest, two_references_place_the_etp_and_show_both_views_of_each)
{
    Enter("HON", k1L);
    EXPECT_EQ(EtpCount(), 0);
    EXPECT_EQ(Text(2), "HON     " + Values(aircraft, Of(1), Utc(aircraft, Of(1))));
    EXPECT_EQ(Line(2).substr(25, 3), "CCC");
    EXPECT_EQ(Text(3), "TRU WIND ETP TO HON     ");
    EXPECT_EQ(Text(4), std::string(24, ' ')); // no ETP yet
    EXPECT_EQ(Text(6), "[    ]  ----  ---- ---- ");

    // Set by hand so that the check after the entry proves that a new reference clears it.
    active->EtpCut = true;
    Enter("BNN", k3L);
    EXPECT_FALSE(active->EtpCut);
    ASSERT_TRUE(active->EtpValid);
    ASSERT_EQ(EtpCount(), 1);
    // Slot 3 lies between DTY and BNN. BNN itself has moved to slot 4, but Of(3) still finds it
    // because it reads kPlan, not the route.
    EXPECT_STREQ(route->GetWayPoint(3)->GetName(), "(ETP)");
    EXPECT_EQ(Text(6), "BNN     " + Values(aircraft, Of(3), Utc(aircraft, Of(3))));
    EXPECT_EQ(Text(7), "TRU WIND ETP TO BNN     ");
    // In this text the ident starts at column 16.
    EXPECT_EQ(Line(7).substr(25 + 16, 3), "ggg");
    // From the ETP, the time is the present time plus the ETP's distance flown.
    EXPECT_EQ(Text(4), "        " + Values(Etp(), Of(1), Utc(Etp(), Of(1))));
    EXPECT_EQ(Text(8), "        " + Values(Etp(), Of(3), Utc(Etp(), Of(3))));
    EXPECT_EQ(Line(4).substr(25 + 8, 1) + Line(4).substr(25 + 14, 1) + Line(4).substr(25 + 19, 4), "GGGGGG");

    // 100 s after DTY at 100 m/s: 10 km along the leg to BNN, given from BNN.
    EXPECT_EQ(Text(9), "          ETP LOCATION  ");
    const std::string location = Text(10);
    EXPECT_EQ(location.substr(0, 18), "         BNN     /");
    EXPECT_EQ(Line(10).substr(25 + 9, 3), "WWW");
    EXPECT_EQ(Line(10).substr(25 + 17, 6), "GGGGGG");
    // The leg is about 64 km long, so some 54 km or 29 NM remain to BNN. The page shows that as a
    // negative number because the ETP lies before the fix.
    const double toBnn = (GreatCircleDistance(Of(2), Of(3)) - 10000.0) * Units::kNmPerMetreLegacy;
    EXPECT_NEAR(std::stod(location.substr(18)), -toBnn, 0.11);
    // std::stod skips leading blanks, so the column of the sign needs its own check.
    EXPECT_EQ(location[18], '-');

    EXPECT_EQ(Text(11), "A/C TO        DIST  UTC ");
    std::string etpLine = "(ETP)" + std::string(19, ' ');
    const std::string d = std::to_string(Nm(GreatCircleDistance(aircraft, Etp())));
    etpLine.replace(14, d.size(), d);
    etpLine.replace(19, 4, Hhmm(Utc(aircraft, Etp())));
    EXPECT_EQ(Text(12), etpLine);
}

TEST_F(EquiTimePointPageTest, outside_the_cruise_every_utc_column_shows_dashes)
{
    Enter("HON", k1L);
    Enter("BNN", k3L);
    ASSERT_TRUE(active->EtpValid);
    for (int phase : {1, 2, 3, 5, 6}) {
        active->FmsPhase = phase;
        // The phase is changed behind the page's back, so a step is needed to redraw it.
        Step();
        for (int line : {2, 4, 6, 8, 12})
            EXPECT_EQ(Text(line).substr(19, 5), "---- ") << "phase " << phase << " line " << line;
        EXPECT_NE(Text(2).substr(14, 4), "----") << phase; // the distances stay
    }
}

TEST_F(EquiTimePointPageTest, refused_references_change_neither_the_plan_nor_the_block)
{
    Enter("DTY", k1L);
    Enter("OCK", k3L);
    // With an ETP in place, a refused entry has something it could wrongly remove or move.
    ASSERT_TRUE(active->EtpValid);
    struct Case
    {
        const char* entry;
        int key;
        const char* help;
    };
    // DTY is reference 1, so HON and MCT, which come earlier in the route, are refused at 3L. An
    // empty entry changes nothing and gives no message.
    const Case cases[] = {
        {"XYZ", k1L, "Waypoint XYZ not in flight plan"},
        {"EGLL", k3L, "Waypoint EGLL not in flight plan"},
        {"HON", k3L, "Waypoint HON behind Ref 1 "},
        {"MCT", k3L, "Waypoint MCT behind Ref 1 "},
        {"", k1L, ""},
        {"", k3L, ""},
    };
    for (const Case& c : cases) {
        // Clears the text of the case before, so that an expected empty message really belongs to
        // this entry.
        ForgetMessages();
        const int count = route->GetWayPointIndex();
        auto before = Snapshot();
        Enter(c.entry, c.key);
        EXPECT_STREQ(help.text, c.help) << c.entry;
        EXPECT_EQ(route->GetWayPointIndex(), count) << c.entry;
        EXPECT_TRUE(Unchanged(*before)) << c.entry;
        EXPECT_STREQ(active->EtpRefs[0].ident, "DTY");
        EXPECT_STREQ(active->EtpRefs[1].ident, "OCK");
    }
}

TEST_F(EquiTimePointPageTest, reference_1_may_move_after_reference_2)
{
    Enter("HON", k1L);
    Enter("DTY", k3L);
    ASSERT_EQ(EtpCount(), 1);
    ForgetMessages();
    // No check that way: taken, but no ETP can be placed before reference 1.
    Enter("BNN", k1L);
    EXPECT_STREQ(help.text, "");
    EXPECT_STREQ(active->EtpRefs[0].ident, "BNN");
    EXPECT_STREQ(active->EtpRefs[1].ident, "DTY");
    EXPECT_FALSE(active->EtpValid);
    EXPECT_EQ(EtpCount(), 0);
    EXPECT_EQ(Text(6).substr(0, 3), "DTY");
    for (int line : {4, 8, 9, 10, 12})
        EXPECT_EQ(Text(line), std::string(24, ' ')) << line;
    EXPECT_EQ(Text(11), "              DIST  UTC ");
}

TEST_F(EquiTimePointPageTest, re_entering_a_reference_removes_and_recomputes_the_etp)
{
    Enter("HON", k1L);
    Enter("BNN", k3L);
    ASSERT_EQ(EtpCount(), 1);
    const int firstId = active->EtpUniqueId;
    const GeoPoint first = Etp();
    const int count = route->GetWayPointIndex();

    Enter("BNN", k3L);
    EXPECT_EQ(EtpCount(), 1);
    // One point is removed and one inserted, so the count alone could not tell a new ETP from the
    // old one; the unique id does.
    EXPECT_EQ(route->GetWayPointIndex(), count);
    EXPECT_NE(active->EtpUniqueId, firstId);
    // Removing the first ETP recomputed the legs, which moves the new one a little.
    EXPECT_LT(GreatCircleDistance(Etp(), first), 1000.0);
    EXPECT_STREQ(route->GetWayPoint(3)->GetName(), "(ETP)");
    EXPECT_EQ(Text(10).substr(9, 3), "BNN");
}

} // namespace
