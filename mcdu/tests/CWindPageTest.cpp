// The CLIMB, CRUISE, DESCENT and HISTORY WIND pages through the page manager.
#include "mcdu/pages/CWindPage.h"
#include "McduEntryFixture.h"
#include "core/Units.h"
#include "flightplan/tests/PlanBuilder.h"
#include "mcdu/tests/McduPageFixture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The key constants are consecutive on each side of the display, so line n on the left is k1L + n
// - 1. Left keys take entries and right keys mostly follow prompts, and the tests rely on this
// numbering.
constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int k4R = k1R + 3;
constexpr int k5R = k1R + 4;
constexpr int kClimbWind = CWindPage::kClimbPageId;
constexpr int kDescentWind = CWindPage::kDescentPageId;
constexpr int kCruiseWind = CWindPage::kCruisePageId;
constexpr int kHistoryWind = CWindPage::kHistoryPageId;
// What a line without a wind shows in its first 12 columns. The tests compare just those columns,
// because a prompt can share the right-hand end of the same row.
constexpr const char* kEmptyWind = "[ ] /[ ]/[ ]";
constexpr const char* kBlankLine = "                        ";

// Drives the wind pages by typing and pressing keys, then checks both the screen and the shared
// block. The first index of Winds and WindCount is the flight phase: 0 climb, 1 cruise, 2 descent.
// A wind is typed as the direction it blows from and held as the opposite one, so 270 is stored as
// 90 and shown as 270 again.
class WindPagesTest : public McduEntryFixture
{
protected:
    void Clear(int key)
    {
        // The page acts on this flag and not on the letters: "CLR" typed with the flag down
        // removes nothing. It must be set before the key press.
        active->ClearSet[0] = true;
        Enter("CLR", key);
    }
    // Data line n (1-6) of the screen: text and colours.
    std::string Data(int line) { return Line(2 * line); }
    std::string DataText(int line) { return Text(2 * line); }
    // Reads the first error flag raised, in a fixed order, and falls back to the message slot's
    // text. An old flag would hide a newer message, which is why tests call ForgetMessages before
    // the entry they check.
    std::string Message() const
    {
        const FmcMessageRequest& request = active->MessageRequest[0];
        if (request.entryOutOfRange)
            return "ENTRY OUT OF RANGE";
        if (request.formatError)
            return "FORMAT ERROR";
        if (request.notAllowed)
            return "NOT ALLOWED";
        return active->MessageSlot[0].text;
    }
    const WindEntry& Wind(int phase, int index) const { return active->Winds[phase][index]; }
    // Undoes the foot scaling of the stored altitude. The round trip is in floating point, so
    // callers compare with a tolerance.
    double AltitudeFeet(int phase, int index) const
    {
        return Wind(phase, index).altitude / Units::kFootLegacy;
    }
};

TEST_F(WindPagesTest, a_wind_on_an_empty_climb_page_takes_line_one_whatever_line_is_pressed)
{
    Show(kClimbWind);
    EXPECT_EQ(Text(0), "       CLIMB WIND       ");
    EXPECT_EQ(DataText(1).substr(0, 12), kEmptyWind);
    // Pressed at 4L, yet the wind is expected at index 0: the key does not choose the place in the
    // table.
    Enter("270/050/FL350", k4L);

    const WindEntry& w = Wind(0, 0);
    EXPECT_DOUBLE_EQ(w.direction, 90.0);
    EXPECT_DOUBLE_EQ(w.speed, 50.0 * Units::kKnotLegacy);
    EXPECT_NEAR(AltitudeFeet(0, 0), 35000.0, 1e-6);
    EXPECT_TRUE(w.entered);
    EXPECT_TRUE(w.second);
    EXPECT_EQ(active->WindCount[0], 1);
    EXPECT_EQ(active->WindChangeCount, 1);
    EXPECT_EQ(Data(1).substr(0, 14), "270^/050/FL350");
    // Index 25 is the colour of column 0, so this covers the 14 characters of the wind itself.
    // Capital C marks a pilot's wind in large type.
    EXPECT_EQ(Data(1).substr(25, 14), "CCCCCCCCCCCCCC");
    EXPECT_EQ(DataText(2).substr(0, 12), kEmptyWind) << "one empty line below the last wind";
    EXPECT_EQ(DataText(3), kBlankLine);
}

// Places follow altitude and not the key pressed, and a phase holds five winds. Once it is full,
// an insertion shifts the higher winds up one index and the one at the top falls off.
TEST_F(WindPagesTest, winds_stay_in_altitude_order_and_a_full_phase_drops_its_highest)
{
    Show(kClimbWind);
    Enter("270/050/FL350", k1L);
    Enter("250/030/FL100", k1L);
    EXPECT_EQ(DataText(1).substr(0, 14), "250^/030/FL100");
    EXPECT_EQ(DataText(2).substr(0, 14), "270^/050/FL350");
    Enter("260/040/FL200", k5L);
    // An altitude without FL is in feet, so 5000 sorts below FL100 and becomes line one although
    // it is typed at 2L.
    Enter("240/020/5000", k2L);
    Enter("280/060/FL390", k1L);
    EXPECT_EQ(active->WindCount[0], 5);
    EXPECT_EQ(DataText(5).substr(0, 14), "280^/060/FL390");

    // A sixth below the highest pushes FL390 out.
    Enter("230/010/FL300", k1L);
    const std::vector<double> feet = {5000.0, 10000.0, 20000.0, 30000.0, 35000.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(AltitudeFeet(0, i), feet[i], 0.01) << i;
    EXPECT_EQ(active->WindCount[0], 5);
    EXPECT_EQ(DataText(4).substr(0, 14), "230^/010/FL300");

    // A wind at the same altitude goes before the one held there.
    Enter("200/010/FL350", k1L);
    EXPECT_NEAR(AltitudeFeet(0, 4), 35000.0, 0.01);
    EXPECT_DOUBLE_EQ(Wind(0, 4).direction, 20.0);

    // One above all five of a full phase has no place: refused, the table kept.
    ForgetMessages();
    // Taken just before the entry, so the comparison covers this one key press and not the earlier
    // insertions.
    auto before = Snapshot();
    Enter("300/070/FL400", k1L);
    EXPECT_EQ(Message(), "ENTRY OUT OF RANGE");
    EXPECT_EQ(std::string(help.text),
              "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN, that is DIR/SPD/ALT");
    EXPECT_TRUE(Unchanged(*before));
}

TEST_F(WindPagesTest, clr_removes_the_wind_of_its_line)
{
    Show(kClimbWind);
    for (const char* wind : {"010/010/FL050", "020/020/FL100", "030/030/FL150", "040/040/FL200"})
        Enter(wind, k1L);
    // Removes the 020 wind, and the later ones must close up: 030 moves to line two and 040 to
    // line three. A gap would break the count, which also tells the page where to draw its empty
    // line.
    Clear(k2L);
    EXPECT_EQ(active->WindCount[0], 3);
    EXPECT_EQ(DataText(1).substr(0, 5), "010^/");
    EXPECT_EQ(DataText(2).substr(0, 5), "030^/");
    EXPECT_EQ(DataText(3).substr(0, 5), "040^/");
    EXPECT_EQ(DataText(4).substr(0, 12), kEmptyWind);
    EXPECT_EQ(DataText(5), "                  PHASE>");

    // Without the CLR key's flag, or at 5L, nothing goes.
    active->ClearSet[0] = false;
    Enter("CLR", k1L);
    EXPECT_EQ(active->WindCount[0], 3);
    // With three winds, 5L faces the row of the PHASE prompt, so there is no wind for it to remove
    // even with the flag set.
    Clear(k5L);
    EXPECT_EQ(active->WindCount[0], 3);
}

// An entry the page must refuse and the exact help text expected for it.
struct RefusedWind
{
    std::string entry;
    std::string help;
};

// The help text depends on how far the entry gets. "270/050" has too few fields and gets the short
// form, while the last five cases begin by quoting the entry. A direction of 370, a speed of 201
// knots, FL450 and 41000 feet are each refused for their value.
TEST_F(WindPagesTest, refused_winds_leave_the_block_as_it_was)
{
    const std::string shortHelp = "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN";
    const std::string fields = shortHelp + ", that is DIR/SPD/ALT";
    const std::string was = "scratch pad entry was  ";
    const std::vector<RefusedWind> cases = {
        {"270/050", shortHelp},
        {"270/050/FX350", fields},
        {"270/050/FL35/1", fields},
        {"270//050", fields},
        {"27//050/F", was + "27//050/F " + fields},
        {"370/050/FL350", was + "370/050/FL350 " + fields},
        {"270/201/FL350", was + "270/201/FL350 " + shortHelp + ", (0<Spd<200 knts)"},
        {"270/050/FL450", was + "270/050/FL450 " + fields},
        {"270/050/41000", was + "270/050/41000 " + fields},
    };
    Show(kClimbWind);
    // One good wind is stored first, so a refused entry that overwrote, moved or dropped it would
    // show up in the comparison.
    Enter("270/050/FL350", k1L);
    for (const RefusedWind& c : cases) {
        SCOPED_TRACE(c.entry);
        ForgetMessages();
        auto before = Snapshot();
        Enter(c.entry.c_str(), k2L);
        // Malformed entries raise the out-of-range flag too; on the wind lines the help text is
        // what tells the cases apart.
        EXPECT_TRUE(active->MessageRequest[0].entryOutOfRange);
        EXPECT_EQ(std::string(help.text), c.help);
        EXPECT_TRUE(Unchanged(*before));
    }
}

// The lock is not a plain threshold on the phase. Climb winds lock at 3, 7 and 9 but are open at
// 8; descent winds are open at 4 and 8 and lock at 5, 7 and -1.
TEST_F(WindPagesTest, climb_and_descent_winds_are_read_only_once_their_phase_has_begun)
{
    struct PhaseCase
    {
        int page;
        int phase;
        bool readOnly;
    };
    const PhaseCase cases[] = {
        {kClimbWind, 1, false},  {kClimbWind, 2, false},   {kClimbWind, 3, true},    {kClimbWind, 7, true},
        {kClimbWind, 8, false},  {kClimbWind, 9, true},    {kDescentWind, 4, false}, {kDescentWind, 5, true},
        {kDescentWind, 7, true}, {kDescentWind, 8, false}, {kDescentWind, -1, true},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " phase " << c.phase);
        const int windPhase = c.page == kClimbWind ? 0 : 2;
        // Wipes the winds left by the previous case. The cast to void* tells the compiler that
        // clearing the raw bytes is intended.
        std::memset(static_cast<void*>(active->Winds), 0, sizeof active->Winds);
        active->WindCount[windPhase] = 1;
        // Written straight into the block because a read-only phase would refuse the same wind
        // typed at a key.
        active->Winds[windPhase][0] = {
            90.0, 50.0 * Units::kKnotLegacy, 35000.0 * Units::kFootLegacy, "FL350", true, true};
        active->FmsPhase = c.phase;
        Show(c.page);
        EXPECT_EQ(Data(1).substr(25, 14), std::string(14, c.readOnly ? 'G' : 'C'));
        // FL100 sorts below the FL350 wind, so where it is accepted it becomes line one, and the
        // CLR at 1L then removes it again.
        Enter("250/030/FL100", k1L);
        EXPECT_EQ(active->WindCount[windPhase], c.readOnly ? 1 : 2);
        // Editable: two winds less the cleared one; read-only: the one wind kept.
        Clear(k1L);
        EXPECT_EQ(active->WindCount[windPhase], 1);
    }
    // The SEC copy shows a read-only wind white.
    secondary->FmsPhase = 3;
    secondary->WindCount[0] = 1;
    secondary->Winds[0][0] = {90.0, 50.0 * Units::kKnotLegacy, 35000.0 * Units::kFootLegacy, "FL350", true,
                              true};
    Show(CWindPage::kSecClimbPageId);
    EXPECT_EQ(Data(1), std::string(ExpectedLine().At(0, "270^/050/FL350", 'W').At(14, "          ", 'W')));
}

TEST_F(WindPagesTest, the_history_shows_its_three_winds_at_cold_start_and_6r_makes_them_the_climb_winds)
{
    Show(kHistoryWind);
    EXPECT_EQ(Text(0), "      HISTORY WIND      ");
    EXPECT_EQ(DataText(1).substr(0, 14), "230^/020/FL050");
    // Lower-case colour codes stand for small type, which sets these default winds apart from
    // those a pilot has entered.
    EXPECT_EQ(Data(1).substr(25, 14), "cccccccccccccc") << "not the pilot's: small";
    EXPECT_EQ(DataText(2).substr(0, 14), "235^/028/FL150");
    EXPECT_EQ(DataText(3).substr(0, 14), "235^/033/FL250");
    EXPECT_EQ(DataText(4).substr(0, 12), kEmptyWind) << "all three winds are counted";
    EXPECT_EQ(DataText(5), kBlankLine);
    EXPECT_EQ(active->WindHistoryValue, 3);

    // The copy and the page change both happen within the key press, so the block can be checked
    // at once. The screen needs the Step further down before its text is read.
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kClimbWind);
    EXPECT_EQ(active->WindCount[0], 3);
    EXPECT_NEAR(AltitudeFeet(0, 2), 25000.0, 1e-6);
    Step();
    EXPECT_EQ(DataText(3).substr(0, 14), "235^/033/FL250");
    EXPECT_EQ(DataText(4).substr(0, 12), kEmptyWind);
    // The next wind the pilot enters goes in its place among them.
    Type("240/040/FL200");
    PressKey(k1L);
    EXPECT_EQ(active->WindCount[0], 4);
    // FL200 fits between FL150 and FL250, so it takes index 2 and FL250 moves to index 3: copied
    // winds are sorted together with typed ones.
    EXPECT_NEAR(AltitudeFeet(0, 2), 20000.0, 1e-6);
    EXPECT_NEAR(AltitudeFeet(0, 3), 25000.0, 1e-6);
}

// The order of the calls matters. OnFlightDone must see the descent winds before ClearFmcMainPart
// wipes the block, and OnFlightDoneEnd must come after the wipe, or the restored history would be
// lost again.
TEST_F(WindPagesTest, the_end_of_a_flight_keeps_the_descent_winds_as_history)
{
    active->FmsPhase = 4;
    Show(kDescentWind);
    Enter("090/025/FL120", k1L);
    Enter("100/035/FL240", k1L);
    manager->OnFlightDone();
    EXPECT_EQ(active->WindHistoryValue, 2);
    // The FMC clears its block at the end of the flight; the page puts the winds back after.
    ClearFmcMainPart(*active);
    manager->OnFlightDoneEnd();
    Show(kHistoryWind);
    EXPECT_EQ(DataText(1).substr(0, 14), "090^/025/FL120");
    EXPECT_EQ(DataText(2).substr(0, 14), "100^/035/FL240");
    EXPECT_EQ(DataText(3).substr(0, 12), kEmptyWind);
    EXPECT_EQ(Data(1).substr(25, 14), "CCCCCCCCCCCCCC") << "the pilot's winds stay large";
}

// One key press: the page shown, the phase, the key, and the page expected afterwards. When next
// equals page, the key must leave the display where it is.
struct LinkCase
{
    int page;
    int phase;
    int key;
    int next;
};

TEST_F(WindPagesTest, the_prompts_link_the_wind_pages)
{
    const LinkCase cases[] = {
        {kClimbWind, 1, k1R, kHistoryWind},
        {kClimbWind, 2, k1R, kClimbWind}, // HISTORY WIND in PREFLIGHT only
        {kClimbWind, 1, k5R, kCruiseWind},
        {CWindPage::kSecClimbPageId, 1, k1R, CWindPage::kSecClimbPageId},
        {CWindPage::kSecClimbPageId, 1, k5R, CWindPage::kSecCruisePageId},
        {kCruiseWind, 4, k4R, kClimbWind},
        {kCruiseWind, 4, k5R, kDescentWind},
        {CWindPage::kSecCruisePageId, 4, k5R, CWindPage::kSecDescentPageId},
        {kDescentWind, 4, k4R, kCruiseWind},
        {kDescentWind, 5, k4R, kDescentWind},
        {CWindPage::kSecDescentPageId, 0, k4R, CWindPage::kSecCruisePageId},
        {kHistoryWind, 1, k6L, kClimbWind},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " key " << c.key);
        // Both blocks get the phase, so that a case means the same on an active page and on a SEC
        // page.
        active->FmsPhase = secondary->FmsPhase = c.phase;
        Show(c.page);
        PressKey(c.key);
        EXPECT_EQ(manager->GetCurrentPageId(), c.next);
    }
    // 6L on CRUISE WIND goes back to the page shown before, and so does 6R on the base page.
    Show(kClimbWind);
    PressKey(k5R);
    PressKey(k6L);
    EXPECT_EQ(manager->GetCurrentPageId(), kClimbWind);
    PressKey(k5R);
    Show(CWindPage::kPageId);
    EXPECT_EQ(Text(0), "      HISTORY WIND      ");
    // The base page shares its title with the history page, so the blank first data line is what
    // shows that it lists no winds.
    EXPECT_EQ(Text(2), kBlankLine);
    PressKey(k6R);
    EXPECT_EQ(manager->GetCurrentPageId(), kClimbWind);
}

TEST_F(WindPagesTest, the_climb_page_offers_the_history_only_in_preflight_on_the_active_plan)
{
    Show(kClimbWind);
    EXPECT_EQ(Line(1),
              std::string(ExpectedLine().At(0, " TRU  WIND/ALT          ", 'w').At(17, "HSITORY", 'w')));
    EXPECT_EQ(Data(1).substr(19, 5), "WIND>");
    // Index 44 is the colour of column 19: the word WIND is green and its arrow white.
    EXPECT_EQ(Data(1).substr(44, 5), "GGGGW");
    EXPECT_EQ(Text(3), "                   WIND ");
    EXPECT_EQ(Text(4), "                REQUEST ");
    // Still in preflight here, so the missing label comes from the page being SEC and not from the
    // phase.
    Show(CWindPage::kSecClimbPageId);
    EXPECT_EQ(Text(0), "     SEC CLIMB WIND     ");
    EXPECT_EQ(Text(1), " TRU  WIND/ALT          ");
    active->FmsPhase = 2;
    Show(kClimbWind);
    EXPECT_EQ(Text(1), " TRU  WIND/ALT          ");
}

TEST_F(WindPagesTest, the_descent_and_cruise_pages_show_their_prompts)
{
    Show(kDescentWind);
    EXPECT_EQ(Text(0), "      DESCENT WIND      ");
    EXPECT_EQ(Text(7), "                  PREV  ");
    EXPECT_EQ(Text(8), "                  PHASE>");
    Show(kCruiseWind);
    // The columns after AT are blank because no plan is loaded; with one, the waypoint's ident
    // stands at column 16.
    EXPECT_EQ(Text(0), " CRUISE WIND AT         ");
    EXPECT_EQ(Text(1), " T.WIND/ALT             ");
    EXPECT_EQ(Text(7), "                  PREV  ");
    EXPECT_EQ(Text(9), " SAT / ALT          NEXT");
    EXPECT_EQ(Text(10), "                  PHASE>");
    EXPECT_EQ(Text(12), "<RETURN                 ");
}

TEST_F(WindPagesTest, the_cruise_page_takes_four_winds_and_its_sat_alt_line)
{
    active->FmsPhase = 4;
    Show(kCruiseWind);
    // The same text is tried at two keys. At 5L the part before the first slash is read as a
    // temperature and 270 exceeds the limit of 0; at 4L it is a valid wind.
    Enter("270/050/FL350", k5L); // 5L is the SAT/ALT line here: a SAT of 270
    EXPECT_EQ(active->WindCount[1], 0);
    EXPECT_TRUE(active->MessageRequest[0].entryOutOfRange);
    EXPECT_EQ(std::string(help.text), "SAT above limit of 0");
    Enter("270/050/FL350", k4L);
    EXPECT_EQ(active->WindCount[1], 1);
    EXPECT_EQ(Data(1).substr(25, 14), "CCCCCCCCCCCCCC");

    struct SatAltCase
    {
        const char* entry;
        const char* shown; // line 5 from column 1; "" when not shown
        const char* message;
        const char* help;
    };
    // The cases run in order on one page and build on each other. Until a full SAT/FLnnn pair is
    // accepted, a lone part is refused. After -45/FL350, "/FL340" changes only the level and "-50"
    // only the temperature, giving -50/FL340, which the later cases must keep.
    const SatAltCase cases[] = {
        {"FL350", "", "FORMAT ERROR", "First entry must be nn/FLnnn eg -45/FL350"},
        {"/FL350", "", "FORMAT ERROR", "First entry must be nn/FLnnn eg -45/FL350"},
        {"-120/FL350", "", "OUT OF RANGE", "SAT below limit of -99"},
        {"5/FL350", "", "OUT OF RANGE", "SAT above limit of 0"},
        {"-45/FL999", "", "FORMAT ERROR", "First entry must be nn/FLnnn eg -45/FL350, thereafter /FL340 etc"},
        {"-45/FL350", "-45/FL350", "", ""},
        {"/FL340", "-45/FL340", "", ""},
        {"-50", "-50/FL340", "", ""},
        {"-50/FL300", "-50/FL340", "", ""}, // the SAT only
        {"/FLX", "-50/FL340", "FORMAT ERROR",
         "First entry must be nn/FLnnn eg -45/FL350, thereafter /FL340 etc"},
    };
    for (const SatAltCase& c : cases) {
        SCOPED_TRACE(c.entry);
        ForgetMessages();
        Enter(c.entry, k5L);
        // For an empty expectation this takes zero characters and matches trivially, so the else
        // branch below does the real check. It stops at column 18, where the PHASE prompt begins.
        const std::string shown = DataText(5).substr(1, std::strlen(c.shown));
        EXPECT_EQ(shown, c.shown);
        if (c.shown[0] != '\0') {
            EXPECT_EQ(Data(5)[26], 'G');
        } else {
            EXPECT_EQ(DataText(5).substr(0, 18), std::string(18, ' '));
        }
        const FmcMessageRequest& request = active->MessageRequest[0];
        const std::string message = request.formatError       ? "FORMAT ERROR"
                                    : request.entryOutOfRange ? "OUT OF RANGE"
                                                              : "";
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(std::string(help.text), c.help);
    }
    EXPECT_EQ(active->WindCount[1], 1) << "the SAT/ALT line stays on the page";
}

// Adds a route with a top of descent, so that a cruise wind has waypoints to be written to. Slots
// count from 0: EGCC, HON, DTY, BNN, (T/D), OCK.
class CruiseWindPlanTest : public WindPagesTest
{
protected:
    void SetUp() override
    {
        WindPagesTest::SetUp();
        BindActivePlan();
        AppendWayPoint(*route, "EGCC", 53.35, -2.28, STANDARD_WAYPOINT, POF_CLIMB);
        AppendWayPoint(*route, "HON", 52.36, -1.66);
        AppendWayPoint(*route, "DTY", 52.18, -1.11);
        AppendWayPoint(*route, "BNN", 51.73, -0.55);
        AppendWayPoint(*route, "(T/D)", 51.70, -0.50, TOD_WAYPOINT);
        AppendWayPoint(*route, "OCK", 51.30, -0.45, STANDARD_WAYPOINT, POF_DESCENT);
        // Puts each waypoint at 35000 feet, the altitude of the wind the test enters, so the full
        // 50 knots are expected back.
        for (int slot = 0; slot < route->GetNumberOfWayPoints(); ++slot)
            route->GetWayPoint(slot)->SetEstimatedAlt(35000.0 * Units::kFootLegacy);
        active->FmsPhase = 4;
        // The slot whose waypoint the cruise page shows in its title and from which it starts to
        // spread the wind.
        active->VertRevSlot = 2; // DTY
    }
};

// The wind must reach slots 2 and 3 and leave slots 1 and 5 alone, which checks both ends of the
// range.
TEST_F(CruiseWindPlanTest, a_cruise_wind_goes_to_the_cruise_waypoints_from_the_page_waypoint_to_the_descent)
{
    Show(kCruiseWind);
    EXPECT_EQ(Line(0), std::string(ExpectedLine().At(0, " CRUISE WIND AT         ", 'w').At(16, "DTY", 'G')));
    Enter("270/050/FL350", k1L);
    const double knots = route->GetWayPoint(2)->GetWindSpeed() / Units::kKnotLegacy;
    EXPECT_NEAR(knots, 50.0, 1e-6);
    EXPECT_NEAR(route->GetWayPoint(2)->GetWindDirection(), 90.0, 1e-9);
    EXPECT_NEAR(route->GetWayPoint(3)->GetWindSpeed() / Units::kKnotLegacy, 50.0, 1e-6)
        << "BNN, before the T/D";
    // Compared exactly with zero, because a waypoint outside the range must not be written at all.
    EXPECT_EQ(route->GetWayPoint(1)->GetWindSpeed(), 0.0) << "HON, before the page's waypoint";
    EXPECT_EQ(route->GetWayPoint(5)->GetWindSpeed(), 0.0) << "OCK, after the T/D";
}

} // namespace
