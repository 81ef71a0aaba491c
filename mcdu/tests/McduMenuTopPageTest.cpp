// The MCDU MENU, the status page and the placeholder pages, driven through the
// page manager of side 0.
#include "McduManagerFixture.h"

#include <cstring>
#include <string>

namespace {

using MenuTopTest = McduManagerFixture;

// Bind leaves the record on 15 January with fit 8, FmsPhase 1 and the engine type untouched, and
// the rows below are what those settings give: A330-200, TRENT-721 and the period from 01 JAN.
TEST_F(MenuTopTest, the_status_page_shows_aircraft_engine_databases_and_the_preflight_prompt)
{
    Step();
    EXPECT_EQ(Line(0), "        A330-200        |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(1), " ENG                    |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "TRENT-721               |GGGGGGGGGWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(3), " ACTIVE NAV DATA BASE   |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(4), "01 JAN - 03 MAR   1310  |CCCCCCCCCCCCCCCWWGGGGGWW");
    EXPECT_EQ(Line(5), " SECOND NAV DATA BASE   |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(6), "{ 04 MAR - 08 JUN       |cccccccccccccccccWWWWWWW");
    EXPECT_EQ(Text(7), "                 STORED ");
    EXPECT_EQ(Text(11), "PERF FACTOR     SOFTWARE");
    EXPECT_EQ(Line(12), " -0.5      STATUS/XLOAD>|WccccWWWWWWGGGGGGGGGGGGW");
    EXPECT_STREQ(active->ActiveDatabasePeriod, "01 JAN - 03 MAR");
}

TEST_F(MenuTopTest,
       the_status_prompt_is_drawn_only_in_preflight_but_6r_leads_to_the_part_numbers_in_every_phase)
{
    // Bind sets phase 1, so the phase is changed before the first draw. The prompt goes while key
    // 6R still leads to page 75, so drawing and key handling must not share one phase test.
    active->FmsPhase = 4;
    Step();
    EXPECT_EQ(Text(12), " -0.5                   ");
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), 75);
}

TEST_F(MenuTopTest, the_database_periods_follow_the_simulated_date)
{
    // The rows sit on both sides of each change: 2 March still gives 01 JAN - 03 MAR, 3 March
    // gives 04 MAR - 08 JUN. The second period is the one that follows the active one, and in
    // December it wraps round to 01 JAN - 03 MAR.
    const struct
    {
        int month, day;
        const char* active;
        const char* second;
    } cases[] = {
        {2, 28, "01 JAN - 03 MAR", "04 MAR - 08 JUN"}, {3, 2, "01 JAN - 03 MAR", "04 MAR - 08 JUN"},
        {3, 3, "04 MAR - 08 JUN", "09 JUN - 15 AUG"},  {6, 3, "04 MAR - 08 JUN", "09 JUN - 15 AUG"},
        {6, 4, "09 JUN - 15 AUG", "16 AUG - 01 NOV"},  {8, 14, "09 JUN - 15 AUG", "16 AUG - 01 NOV"},
        {8, 15, "16 AUG - 01 NOV", "02 NOV - 31 DEC"}, {11, 30, "16 AUG - 01 NOV", "02 NOV - 31 DEC"},
        {12, 1, "02 NOV - 31 DEC", "01 JAN - 03 MAR"}, {12, 31, "02 NOV - 31 DEC", "01 JAN - 03 MAR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // A fresh manager for each date, because the periods are fixed at the first display. Bind
        // also resets the date to 15 January, so the date must be set after it and before the
        // step.
        Bind(0);
        record->simulatedTime.utc = Utc(2026, c.month, c.day);
        Step();
        EXPECT_EQ(Text(4).substr(0, 15), c.active);
        EXPECT_EQ(Text(6), std::string("{ ") + c.second + "       ");
    }
}

TEST_F(MenuTopTest, the_periods_are_chosen_at_the_first_display_and_3l_swaps_them)
{
    Step();
    // Choosing anew for 24 December would give 02 NOV - 31 DEC. The eight steps of PressKey run
    // with this date, yet the key must just exchange the two periods picked in January.
    record->simulatedTime.utc = Utc(2026, 12, 24);
    PressKey(k3L);
    EXPECT_EQ(Text(4).substr(0, 15), "04 MAR - 08 JUN");
    EXPECT_EQ(Text(6).substr(2, 15), "01 JAN - 03 MAR");
    EXPECT_STREQ(active->ActiveDatabasePeriod, "04 MAR - 08 JUN");
    PressKey(k3L);
    EXPECT_EQ(Text(4).substr(0, 15), "01 JAN - 03 MAR");
    EXPECT_EQ(Text(6).substr(2, 15), "04 MAR - 08 JUN");
}

TEST_F(MenuTopTest, the_title_and_engine_follow_the_fit_and_the_engine_type)
{
    const struct
    {
        int fit;
        const char* title;
    } fits[] = {{5, "A340-200"},  {6, "A340-100"},  {7, "A330-100"},  {8, "A330-200"},  {9, "A330-300"},
                {10, "A320-100"}, {11, "A321-200"}, {12, "A319-200"}, {13, "A320-100"}, {4, "XXX-XXX"}};
    for (const auto& c : fits) {
        CMcduBasePage::PageData().aircraftFit = c.fit;
        Step();
        // The title is centred on column 12: A330-200 has 8 characters and starts at 8, XXX-XXX
        // has 7 and starts at 12 - 3 = 9.
        EXPECT_EQ(Text(0).substr(12 - static_cast<int>(std::strlen(c.title)) / 2, std::strlen(c.title)),
                  c.title);
    }
    const char* engines[] = {"TRENT-721", "CF6-80E1", "PW4164", "CF6-80E1",
                             "V2500",     "CFM-56B",  "PW6100", "CF6-80E1"};
    for (int type = 0; type < 8; ++type) {
        record->options.engineType = type;
        Step();
        // The name is padded to the whole row, so PW4164 after the longer CF6-80E1 must leave no
        // letters of it behind.
        EXPECT_EQ(Text(2), std::string(engines[type]) + std::string(24 - std::strlen(engines[type]), ' '))
            << type;
    }
}

TEST_F(MenuTopTest, nothing_of_the_page_shown_before_stays_on_the_status_page)
{
    // The menu writes NAV B/UP> into the right half of row 2, which the status page leaves blank,
    // so going through it shows whether the old row is wiped.
    PressFunctionKey(kMcduMenuKey);
    PressKey(k1L);
    ASSERT_EQ(manager->GetCurrentPageId(), kTop);
    EXPECT_EQ(Text(2), "TRENT-721               ");
    EXPECT_EQ(Text(12), " -0.5      STATUS/XLOAD>");
}

TEST_F(MenuTopTest, the_menu_shows_its_prompts)
{
    PressFunctionKey(kMcduMenuKey);
    ASSERT_EQ(manager->GetCurrentPageId(), kMenu);
    EXPECT_EQ(Line(0), "        MCDU MENU       |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(2), "<FMC           NAV B/UP>|WGGGWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(Text(6), "<CMS                    ");
    EXPECT_EQ(Text(12), "<ATSU            RETURN>");
    for (int label = 1; label <= 11; label += 2)
        EXPECT_EQ(Text(label), "                        ") << label;
    EXPECT_EQ(Text(4), "                        ");
}

TEST_F(MenuTopTest, the_menu_keys_lead_to_their_pages)
{
    const struct
    {
        int key;
        int page;
    } cases[] = {{k1L, 0},    {k1R, 11},    {k3L, 10},  {k6L, 9},
                 {k6R, kTop}, {k2R, kMenu}, {2, kMenu}, {13, kMenu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // One manager serves the whole loop and the row before may have ended on page 11, 10 or 9,
        // so each row starts again from the status page.
        Show(kTop);
        PressFunctionKey(kMcduMenuKey);
        PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.page);
    }
}

TEST_F(MenuTopTest, in_development_shows_its_texts_in_red_and_yellow_and_returns_with_6r)
{
    PressFunctionKey(kMcduMenuKey);
    PressKey(k1R);
    EXPECT_EQ(Line(0), "     IN DEVELOPMENT     |rrrrrrrrrrrrrrrrrrrrrrrr");
    EXPECT_EQ(Line(3), "  SORRY PAGE IS UNDER   |yyyyyyyyyyyyyyyyyyyyyyyy");
    EXPECT_EQ(Text(5), "      DEVLEOPMENT       ");
    EXPECT_EQ(Text(9), "WHATCH THIS SPACE THOUGH");
    EXPECT_EQ(Line(12), "                 RETURN>|YYYYYYYYYYYYYYYYYYYYYYYY");
    for (int key : {k1L, k3L, k6L, k1R, 13, 16}) {
        PressKey(key);
        EXPECT_EQ(manager->GetCurrentPageId(), 11) << key;
    }
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kMenu);
}

TEST_F(MenuTopTest, no_function_shows_its_texts_in_magenta_and_returns_with_6r)
{
    for (int id : {41, 57, 58, 97}) {
        SCOPED_TRACE(id);
        Bind(0);
        PressFunctionKey(kMcduMenuKey);
        // Set directly and not by a key: 6R then leads to the status page that was shown before
        // the menu, whereas page 11, opened from the menu with 1R, returns to the menu.
        manager->SetCurrentPageId(id);
        Step();
        EXPECT_EQ(Line(0), "       NO FUNCTION      |mmmmmmmmmmmmmmmmmmmmmmmm");
        EXPECT_EQ(Text(3), " FUNCTION NOT AVAILABLE ");
        EXPECT_EQ(Text(5), "    AT THIS VERSION     ");
        EXPECT_EQ(Line(12), "                 RETURN>|MMMMMMMMMMMMMMMMMMMMMMMM");
        PressKey(k1L);
        EXPECT_EQ(manager->GetCurrentPageId(), id);
        PressKey(k6R);
        EXPECT_EQ(manager->GetCurrentPageId(), kTop) << "the page shown before the last page change";
    }
}

} // namespace
