// POSITION MONITOR, IRS MONITOR, the IRS page and GPS MONITOR on the page
// manager, over a scripted FMC data block.
#include "mcdu/pages/CPositionMonPage.h"
#include "McduManagerFixture.h"
#include "core/NavFcns.h"
#include "core/Units.h"
#include "mcdu/pages/CDataPage.h"

#include <cstdio>

namespace {

constexpr int kDataKey = McduKeyRecord::kData;

// All four pages read the same data block, so one scripted state serves every test. The position,
// time, altitude and IRS records set here are the source of the numbers in the expected screens;
// tests change a field and step to see which pages follow it.
class MonitorPageTest : public McduManagerFixture
{
protected:
    void SetUp() override
    {
        McduManagerFixture::SetUp();
        FmcSharedData& d = *active;
        d.PresentLatitude = 53.5;
        d.PresentLongitude = -2.25;
        d.CurrentUtc = Utc(2026, 1, 15) + 3600 + 25 * 60 + 7; // 13:25:07
        d.AircraftAltitude = 1000.0;
        // IRS 1 and 3 in NAV a little apart, IRS 2 off.
        d.IrsData[0] = Irs(53.5, -2.125, 95.6f, 100.0f, 97.9f);
        d.IrsData[2] = Irs(53.5625, -2.25, -10.0f, 50.0f, -5.5f);
    }

    // Angles in degrees, speed in m/s. The record starts zeroed, so align is false, and the three
    // flags set below make the IRS usable on each page. A test clears or sets single flags from
    // there.
    static FmcIrsRecord Irs(double latitude, double longitude, float heading, float speed, float track)
    {
        FmcIrsRecord irs{};
        irs.latitude = latitude;
        irs.longitude = longitude;
        irs.trueHeading = heading;
        irs.groundSpeed = speed;
        irs.trueTrack = track;
        irs.positionValid = irs.nav = irs.trackValid = true;
        return irs;
    }

    // Line 5 of POSITION MONITOR with IRS 1 and 3 in NAV: their distances from the present position.
    std::string IrsLine() const
    {
        // GeoPoint takes the longitude first, the opposite of Irs().
        const GeoPoint present{-2.25, 53.5};
        char first[16];
        char third[16];
        std::snprintf(first, sizeof first, "NAV %3.1f",
                      GreatCircleDistance(present, GeoPoint{-2.125, 53.5}) * Units::kNmPerMetreLegacy);
        std::snprintf(third, sizeof third, "NAV %3.1f",
                      GreatCircleDistance(present, GeoPoint{-2.25, 53.5625}) * Units::kNmPerMetreLegacy);
        // Three cells of eight columns, one for each IRS. Both distances are below 10 NM (0.125
        // degrees of longitude at this latitude is about 4.5 NM), so "NAV 4.5" takes seven
        // characters and the line comes to 24.
        return std::string(first) + " NAV ----" + third + " |GGGGGGGWGGGWCCCCGGGGGGGW";
    }
};

// ---- POSITION MONITOR ----

TEST_F(MonitorPageTest, position_monitor_shows_the_position_the_mixed_irs_and_each_irs)
{
    Show(CPositionMonPage::kPageId);
    // FMGEC1, FMGEC2 and GPIRS all show the present position. For the mix, the mean latitude
    // 53.53125 is 53 degrees 31.875 minutes and the mean longitude 2.1875 is 2 degrees 11.25
    // minutes; both are cut to one decimal, giving 31.8 and 11.2.
    const std::vector<std::string> expected = {
        "    POSITION MONITOR    |wwwwwwwwwwwwwwwwwwwwwwww",
        "FMGEC1                  |wwwwwwwwwwwwwwwwwwwwwwww",
        "5330.0N 00215.0W        |GGGGGGGGGGGGGGGGWWWWWWWW",
        "FMGEC2                  |wwwwwwwwwwwwwwwwwwwwwwww",
        "5330.0N 00215.0W        |GGGGGGGGGGGGGGGGWWWWWWWW",
        "GPIRS                   |wwwwwwwwwwwwwwwwwwwwwwww",
        "5330.0N 00215.0W        |GGGGGGGGGGGGGGGGWWWWWWWW",
        "MIX IRS                 |wwwwwwwwwwwwwwwwwwwwwwww",
        // The mean of IRS 1 and 3.
        "5331.8N 00211.2W        |GGGGGGGGGGGGGGGGWWWWWWWW",
        " IRS1    IRS2    IRS3   |wwwwwwwwwwwwwwwwwwwwwwww",
        IrsLine(),
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "{FREEZE                 |WWWWWWWWWWWWWWWWWWWWWWWW",
    };
    EXPECT_EQ(mcdu_test::McduScreenLines(Screen()), expected);
}

TEST_F(MonitorPageTest, position_monitor_without_a_navigating_irs_shows_cyan_dashes)
{
    // An aligning IRS still counts here.
    active->IrsData[0].align = true;
    // With IRS 3 out of NAV, the mix is the position of IRS 1 alone, 2.125 degrees or 2 degrees
    // 7.5 minutes west.
    active->IrsData[2].nav = false;
    Show(CPositionMonPage::kPageId);
    EXPECT_EQ(Text(8), "5330.0N 00207.5W        ");
    // IRS 1 keeps its nav flag here, so losing the valid position is enough to take it out of the
    // mix and to turn its own distance into dashes.
    active->IrsData[0].positionValid = false;
    Step();
    EXPECT_EQ(Line(8), "---- -----              |CCCCCCCCCCWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(10), "NAV ----NAV ----NAV ----|GGGWCCCCGGGWCCCCGGGWCCCC");
}

TEST_F(MonitorPageTest, position_monitor_freezes_and_unfreezes)
{
    Show(CPositionMonPage::kPageId);
    PressKey(k6L);
    EXPECT_EQ(Line(0), "POSITION FROZEN AT 1325 |wwwwwwwwwwwwwwwwwwwggggw");
    EXPECT_EQ(Text(12), "{UNFREEZE               ");
    // Frozen: the values and the time of the last unfrozen call stay.
    active->PresentLatitude = 50.0;
    active->IrsData[0].nav = false;
    // The clock moves on to 13:35, yet the title must keep 1325, the time of freezing.
    active->CurrentUtc += 600;
    Step(5);
    EXPECT_EQ(Text(2), "5330.0N 00215.0W        ");
    EXPECT_EQ(Text(10), IrsLine().substr(0, 24));
    EXPECT_EQ(Text(0), "POSITION FROZEN AT 1325 ");
    PressKey(k6L);
    EXPECT_EQ(Text(0), "    POSITION MONITOR    ");
    // Unfreezing brings in the changes made meanwhile at once: the new latitude, and dashes for
    // IRS 1, which has left NAV.
    EXPECT_EQ(Text(2), "5000.0N 00215.0W        ");
    EXPECT_EQ(Text(10).substr(0, 8), "NAV ----");
    EXPECT_EQ(Text(12), "{FREEZE                 ");
    // Leaving and coming back unfreezes.
    PressKey(k6L);
    EXPECT_EQ(Text(0).substr(0, 15), "POSITION FROZEN");
    PressFunctionKey(kDataKey);
    PressKey(k1L);
    ASSERT_EQ(manager->GetCurrentPageId(), CPositionMonPage::kPageId);
    EXPECT_EQ(Text(0), "    POSITION MONITOR    ");
}

// ---- IRS MONITOR and the IRS page ----

TEST_F(MonitorPageTest, irs_monitor_leads_to_the_irs_page_of_each_irs)
{
    // The choice travels in the data block: IRS MONITOR stores the index in IRS_SEL and the IRS
    // page reads its title and values by it. The titles for indexes 0, 1 and 2 are L, R and C, so
    // the third IRS is C.
    const struct
    {
        int key;
        int selected;
        const char* title;
    } cases[] = {{k1L, 0, "IRS L"}, {k1L + 1, 1, "IRS R"}, {k3L, 2, "IRS C"}};
    for (const auto& c : cases) {
        Show(CIrsMonPage::kPageId);
        EXPECT_EQ(Text(0), "       IRS MONITOR      ");
        EXPECT_EQ(Line(2), "< IRS 1                 |WWWWWWWWWWWWWWWWWWWWWWWW");
        EXPECT_EQ(Text(4), "< IRS 2                 ");
        EXPECT_EQ(Text(6), "< IRS 3                 ");
        PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), CIrsPage::kPageId);
        EXPECT_EQ(active->IRS_SEL, c.selected);
        EXPECT_NE(Text(0).find(c.title), std::string::npos) << Text(0);
    }
}

TEST_F(MonitorPageTest, the_irs_page_shows_an_irs_in_nav)
{
    Show(CIrsPage::kPageId);
    // Angles are cut to whole degrees, 97.9 to 097 and 95.6 to 095. MHDG repeats the true heading,
    // and the GPIRS position is the present position, not that of the IRS above it.
    const std::vector<std::string> expected = {
        "          IRS L         |wwwwwwwwwwwwwwwwwwwwwwww",
        "POSITION                |wwwwwwwwwwwwwwwwwwwwwwww",
        "5330.0N 00207.5W        |GGGGGGGGGGGGGGGGWWWWWWWW",
        "TTRK                  GS|wwwwwwwwwwwwwwwwwwwwwwww",
        // 100 m/s is 194 kt.
        "097                  194|GGGWWWWWWWWWWWWWWWWWWGGG",
        "THDG                MHDG|wwwwwwwwwwwwwwwwwwwwwwww",
        "095                  095|GGGWWWWWWWWWWWWWWWWWWGGG",
        "WIND         GPIRS ACCUR|wwwwwwwwwwwwwwwwwwwwwwww",
        "                        |WWWWWWWWWWWWWWWWWWWWWWWW",
        "GPIRS POSITION          |wwwwwwwwwwwwwwwwwwwwwwww",
        "5330.0N 00215.0W        |GGGGGGGGGGGGGGGGWWWWWWWW",
        "                        |wwwwwwwwwwwwwwwwwwwwwwww",
        "{FREEZE        NEXT IRS>|WWWWWWWWWWWWWWWWWWWWWWWW",
    };
    EXPECT_EQ(mcdu_test::McduScreenLines(Screen()), expected);
}

TEST_F(MonitorPageTest, the_irs_page_cycles_the_irss_and_shows_dashes_without_nav)
{
    // The IRS has NAV and a valid position, so the align flag alone causes the dashes. POSITION
    // MONITOR differs: there an aligning IRS still counts.
    active->IrsData[1].align = true;
    active->IrsData[1].nav = true;
    active->IrsData[1].positionValid = true;
    Show(CIrsPage::kPageId);
    PressKey(k6R);
    // Aligning: no value is shown.
    EXPECT_EQ(Text(0), "          IRS R         ");
    EXPECT_EQ(Line(2), "------                  |WWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(4), "---                  ---");
    EXPECT_EQ(Text(6), "---                  ---");
    EXPECT_EQ(Text(10), "------                  ");
    // A heading of -10 degrees is 350; a track of -5.5 is shown truncated as it is.
    PressKey(k6R);
    EXPECT_EQ(Text(0), "          IRS C         ");
    EXPECT_EQ(Text(6), "350                  350");
    // 50 m/s is 97 kt. The speed starts at the left of its three columns, so a two-digit value
    // leaves the last one blank.
    EXPECT_EQ(Text(4), "-05                  97 ");
    // The third 6R wraps from index 2 back to 0.
    PressKey(k6R);
    EXPECT_EQ(Text(0), "          IRS L         ");
    EXPECT_EQ(active->IRS_SEL, 0);
}

TEST_F(MonitorPageTest, the_irs_page_freezes_until_it_is_left)
{
    Show(CIrsPage::kPageId);
    PressKey(k6L);
    EXPECT_EQ(Line(0), "      IRS L  AT 1325    |wwwwwwwwwwwwwwwwggggwwww");
    // Unlike POSITION MONITOR, this page offers no unfreeze: the prompt at 6L disappears and a
    // second press has no effect.
    EXPECT_EQ(Text(12), "               NEXT IRS>");
    active->IrsData[0].trueTrack = 200.0f;
    active->IrsData[2].trueHeading = 20.0f;
    PressKey(k6L); // stays frozen
    EXPECT_EQ(Text(4).substr(0, 3), "097");
    // 6R still steps through the IRSs, showing the frozen values.
    PressKey(k6R);
    PressKey(k6R);
    EXPECT_EQ(Text(0), "      IRS C  AT 1325    ");
    // The live heading of IRS C is 20 by now. Seeing 350 shows that freezing kept the values of
    // the other IRSs too, not just of the one on the screen.
    EXPECT_EQ(Text(6).substr(0, 3), "350");
    // The way back leads through DATA and IRS MONITOR; leaving the page has ended the freeze, so
    // the new heading of 020 appears.
    PressFunctionKey(kDataKey);
    PressKey(k1L + 1);
    PressKey(k3L);
    ASSERT_EQ(manager->GetCurrentPageId(), CIrsPage::kPageId);
    EXPECT_EQ(Text(0), "          IRS C         ");
    EXPECT_EQ(Text(6).substr(0, 3), "020");
    EXPECT_EQ(Text(12), "{FREEZE        NEXT IRS>");
}

// ---- GPS MONITOR ----

TEST_F(MonitorPageTest, gps_monitor_shows_both_receivers_alike)
{
    Show(CGpsPage::kPageId);
    // Both blocks draw on the same data: the present position, the clock, and the track and speed
    // that IRS 1 has. The altitude is rounded, not cut as the angles are: 1000 m is 3280.8 ft and
    // shows 3281.
    const std::vector<std::string> expected = {
        "       GPS MONITOR      |wwwwwwwwwwwwwwwwwwwwwwww",
        "GPS1 POSITION           |wwwwwwwwwwwwwwwwwwwwwwww",
        "5330.0N 00215.0W        |ggggggggggggggggWWWWWWWW",
        "TTRK       UTC        GS|wwwwwwwwwwwwwwwwwwwwwwww",
        "097     13:25:07     194|gggWWWWWggggggggWWWWWggg",
        "MERIT  GPS ALT  MODE/SAT|wwwwwwwwwwwwwwwwwwwwwwww",
        "100M      3281  NAV/7   |ggggWWWWggggggWWgggggWWW",
        "GPS2 POSITION           |wwwwwwwwwwwwwwwwwwwwwwww",
        "5330.0N 00215.0W        |ggggggggggggggggWWWWWWWW",
        "TTRK       UTC        GS|wwwwwwwwwwwwwwwwwwwwwwww",
        "097     13:25:07     194|gggWWWWWggggggggWWWWWggg",
        "MERIT  GPS ALT  MODE/SAT|wwwwwwwwwwwwwwwwwwwwwwww",
        "100M      3281  NAV/7   |ggggWWWWggggggWWgggggWWW",
    };
    EXPECT_EQ(mcdu_test::McduScreenLines(Screen()), expected);
    // No key acts.
    for (int key : {k1L, k6L, k1R, k6R, McduKeyRecord::kPreviousPage, McduKeyRecord::kNextPage})
        PressKey(key);
    EXPECT_EQ(manager->GetCurrentPageId(), CGpsPage::kPageId);
}

TEST_F(MonitorPageTest, data_index_1_2_leads_to_the_monitor_pages)
{
    const struct
    {
        int key;
        int page;
        const char* title;
    } links[] = {{k1L, 32, "POSITION MONITOR"}, {k1L + 1, 30, "IRS MONITOR"}, {k3L, 65, "GPS MONITOR"}};
    for (const auto& link : links) {
        // DATA is pressed for every link because the key before it has left the index.
        PressFunctionKey(kDataKey);
        PressKey(link.key);
        EXPECT_EQ(manager->GetCurrentPageId(), link.page);
        EXPECT_NE(Text(0).find(link.title), std::string::npos) << Text(0);
    }
}

} // namespace
