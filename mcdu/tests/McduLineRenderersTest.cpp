/*
 * Calls the drawing methods of the base page one at a time, with no page manager involved, and
 * compares the row they leave on the screen with an expected one. A test fills the FMC data block
 * or the plan, calls a Show method, then reads the row back through Data or Label, where text and
 * colour letters are compared together. The methods write just their own columns, so the screen is
 * cleared between cases or a fresh row is used. The weight factor sits in page data shared by the
 * whole process, so tests that depend on it set it themselves.
 */
#include "core/Units.h"
#include "flightplan/tests/RouteManagerAccess.h"
#include "mcdu/tests/McduPageFixture.h"

#include "navdata/CRunwayManager.h"

namespace {

constexpr int kUtc131045 = 1772457045;                        // 2026-03-02 13:10:45

class LineRenderers : public McduPageFixture
{
};

TEST_F(LineRenderers, line_6_prompts_go_to_the_data_line_of_row_5)
{
    struct Case
    {
        // A pointer to member, so that one loop can call the four prompt methods, which take no
        // arguments.
        void (CMcduBasePage::*show)();
        std::string expected;
    };
    const Case cases[] = {
        {&CMcduBasePage::ShowReturnPrompt, Line(0, "<RETURN", 'W')},
        {&CMcduBasePage::ShowEraseInsertPrompt, Line(0, "<-ERASE          INSERT*", 'A')},
        {&CMcduBasePage::ShowReturnInsertPrompt, Line(0, "<RETURN          INSERT*", 'W')},
        {&CMcduBasePage::ShowReturnAndInsertPrompt,
         ExpectedLine().At(0, "<RETURN", 'W').At(17, "INSERT*", 'A')},
    };
    for (const Case& c : cases) {
        ClearScreen();
        (page.*c.show)();
        EXPECT_EQ(Data(5), c.expected);
        // The label line of the row must stay untouched: a prompt drawn one line too high would
        // land there.
        EXPECT_EQ(Label(5), Line(0, "", '.'));
    }
}

TEST_F(LineRenderers, fix_info_and_enable_alternate_prompts_appear_only_where_they_apply)
{
    page.ShowFixInfoPrompt();
    EXPECT_EQ(Data(0), Line(15, "FIX INFO>", 'W'));
    ClearScreen();
    // The same call on a secondary page draws nothing, which is why the screen had to be cleared
    // of the active page's prompt first.
    page.SetSec(true);
    page.ShowFixInfoPrompt();
    EXPECT_EQ(Data(0), Line(0, "", '.'));

    page.ShowEnableAlternatePrompt();
    EXPECT_EQ(Data(3), Line(0, "", '.'));
    // The prompt depends on an alternate being in the plan, even on the secondary page that is
    // still set here.
    Block().AltnInserted = true;
    page.ShowEnableAlternatePrompt();
    EXPECT_EQ(Label(3), Line(1, "ENABLE", 'w'));
    EXPECT_EQ(Data(3), Line(0, "<-ALTN", 'W'));
}

TEST_F(LineRenderers, weights_follow_the_display_unit_but_the_final_reserve_stays_in_tonnes)
{
    // ZFW is entered in tonnes, while the gross weight and the fuel figures are held in kilograms.
    // The renderers divide the latter by 1000 before the display factor is applied.
    Block().ZFW = {true, 120.0};
    Block().CG = {true, 28.5};
    Block().CG_NOW = 29.1;
    Block().GW_NOW = 150000.0;
    Block().FUEL_R = 2000.0;
    Block().RouteReservePercent = 5.0;
    Block().FUEL_F = 2500.0;
    Block().FinalTime = 30;
    struct Case
    {
        double factor;
        const char* zfw;
        const char* grossWeight;
        const char* reserve;
    };
    // In pounds, 120.0 t becomes 120.0 x 2.2046 = 264.6, and 150000 kg becomes 150.0 x 2.2046 =
    // 330.7. The final reserve is not in the table because its 2500 kg reads 2.5 under both
    // factors.
    const Case cases[] = {
        {1.0, "/120.0", "150.0", "  2.0/5.0"},
        {kPounds, "/264.6", "330.7", "  4.4/5.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        CMcduBasePage::PageData().weightFactor = c.factor;
        ClearScreen();
        page.ShowZfw(0, 4);
        page.ShowGrossWeightNow(1, 0);
        page.ShowReserveFuelPercent(2);
        page.ShowFinalFuelTime(3);
        page.ShowZfwCg(4, 0);
        // Two methods share this row: the first fills columns 0 to 3 with 28.5, and the second
        // starts at column 4 with its own slash.
        page.ShowCgNow(4, 4);
        EXPECT_EQ(Data(0), Line(4, c.zfw, 'C'));
        EXPECT_EQ(Data(1), Line(0, c.grossWeight, 'C'));
        EXPECT_EQ(Data(2), Line(0, c.reserve, 'C'));
        EXPECT_EQ(Data(3), Line(0, " 2.5/0030", 'C'));
        EXPECT_EQ(Data(4), Line(0, "28.5/29.1", 'C'));
    }
}

TEST_F(LineRenderers, missing_weights_show_amber_boxes_and_on_a_sec_page_cyan_brackets)
{
    // Nothing is entered in the block, so both passes draw placeholders. Each row is built from
    // two calls whose second half begins with the slash, so the start columns 4 and 5 have to
    // match the width of the first half.
    for (const bool sec : {false, true}) {
        SCOPED_TRACE(sec);
        page.SetSec(sec);
        ClearScreen();
        page.ShowZfwCg(0, 0);
        page.ShowZfw(0, 4);
        page.ShowGrossWeightNow(1, 0);
        page.ShowCgNow(1, 5);
        if (sec) {
            EXPECT_EQ(Data(0), Line(0, "[  ]/[   ]", 'C'));
            EXPECT_EQ(Data(1), Line(0, "[   ]/[  ]", 'C'));
        } else {
            EXPECT_EQ(Data(0), Line(0, "@@.@/@@@.@", 'A'));
            EXPECT_EQ(Data(1), Line(0, "@@@.@/@@.@", 'A'));
        }
    }
}

TEST_F(LineRenderers, fuel_and_time_fields_pad_the_time_to_four_digits_and_dash_what_is_missing)
{
    struct Case
    {
        double fuel; // kg
        int hhmm;
        const char* expected;
    };
    // The time is an hhmm number, not minutes: 130 reads 0130. Fuel of zero or below dashes the
    // whole field, so the valid time 45 disappears together with it.
    const Case cases[] = {
        {2500.0, 45, " 2.5/0045"},   {2500.0, 5, " 2.5/0005"}, {2500.0, 130, " 2.5/0130"},
        {2500.0, 1230, " 2.5/1230"}, {0.0, 45, "---.-/----"},  {-1.0, 45, "---.-/----"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ClearScreen();
        Block().FUEL_F = c.fuel;
        Block().FinalTime = c.hhmm;
        // Both fields get the same figures, so the two rows may differ in their colour letter
        // alone.
        Block().ExtraFuel = c.fuel;
        Block().ExtraTime = c.hhmm;
        page.ShowFinalFuelTime(0);
        page.ShowExtraFuelTime(1);
        EXPECT_EQ(Data(0), Line(0, c.expected, 'C'));
        EXPECT_EQ(Data(1), Line(0, c.expected, 'g'));
    }
}

TEST_F(LineRenderers, route_reserve_dashes_the_quantity_or_the_percentage_that_is_not_above_0)
{
    struct Case
    {
        double reserve; // kg
        double percent;
        const char* expected;
    };
    // Unlike the fuel and time field, the two halves are dashed independently: 2000 kg with 0
    // percent still shows 2.0, and 5 percent without a quantity still shows 5.0.
    const Case cases[] = {
        {2000.0, 5.0, "  2.0/5.0"},
        {2000.0, 0.0, "  2.0/-.-"},
        {0.0, 5.0, "---.-/5.0"},
        {0.0, 0.0, "---.-/-.-"},
    };
    for (const Case& c : cases) {
        ClearScreen();
        Block().FUEL_R = c.reserve;
        Block().RouteReservePercent = c.percent;
        page.ShowReserveFuelPercent(2);
        EXPECT_EQ(Data(2), Line(0, c.expected, 'C'));
    }
}

TEST_F(LineRenderers, waypoint_efob_is_limited_and_shows_decimals_only_below_10_tonnes)
{
    const int id = plan.Add("ABC", 50.0, 0.0);
    const int temporary = plan.Add("TMP", 51.0, 0.0, TEMPORAY_WAYPOINT);
    // The temporary waypoint is given a valid 5000 kg, so the dashes expected for it below come
    // from its type and not from missing fuel.
    plan.At(1)->SetFuelOnBoard(5000.0);
    struct Case
    {
        double fuel; // kg
        const char* expected;
    };
    // 9900 kg keeps its decimal as 9.9, while 10200 kg is shown as 10. Values outside the range
    // are held at its ends: 1500000 kg gives 999 and -300 kg gives 0.0. The text is left-aligned
    // and padded to five columns, so a shorter value overwrites a longer one.
    const Case cases[] = {{9900.0, "9.9  "}, {10200.0, "10   "}, {1500000.0, "999  "}, {-300.0, "0.0  "}};
    for (const Case& c : cases) {
        ClearScreen();
        plan.At(0)->SetFuelOnBoard(c.fuel);
        page.ShowWaypointEfob(2, 6, false, WaypointReference{id, 0});
        EXPECT_EQ(Data(2), Line(6, c.expected, 'g'));
    }

    ClearScreen();
    // The third argument moves the figure from the data line to the label line of the same row,
    // which is why this call is checked through Label.
    page.ShowWaypointEfob(2, 6, true, WaypointReference{temporary, 0});
    page.ShowWaypointEfob(3, 6, false, WaypointReference{temporary, 1}); // kind 1 is always white
    page.ShowWaypointEfob(4, 6, false, WaypointReference{id + 1000, 0}); // no such waypoint
    EXPECT_EQ(Label(2), Line(6, "---.-", 'a'));
    EXPECT_EQ(Data(3), Line(6, "---.-", 'w'));
    EXPECT_EQ(Data(4), Line(0, "", '.'));

    page.SetSec(true);
    // The last case of the loop left -300 kg at this waypoint, so the lower limit applies again
    // and gives 0.0. The colour letter is what the secondary page changes.
    page.ShowWaypointEfob(5, 0, false, WaypointReference{id, 0});
    EXPECT_EQ(Data(5), Line(0, "0.0  ", 'w'));
}

// Adds a two-point plan with a destination, a predicted time, a distance and a fuel figure, which
// the tests then spoil one at a time.
class DestinationLine : public LineRenderers
{
protected:
    void SetUp() override
    {
        LineRenderers::SetUp();
        plan.Add("EGCC", 53.35, -2.28, FIRST_WAYPOINT);
        plan.Add("EGLL", 51.47, -0.46, END_WAYPOINT);
        waypoint destination{};
        // The record is copied before the predicted time is set on the waypoint, so the time on
        // the destination line can't come from this copy.
        plan.At(1)->GetRecord(&destination);
        Access(Route()).SetEndWayPoint(destination);
        // The seconds are dropped and not rounded: 13:10:45 is expected as 13:10.
        plan.At(1)->SetPredictedUtc(kUtc131045);
        Block().DestinationDistance = 100.5 * Units::kNmLegacy;
        Block().DestinationEfob = 12345.0;
    }
};

TEST_F(DestinationLine, shows_ident_time_distance_and_efob_under_its_label)
{
    page.ShowDestinationLine();
    EXPECT_EQ(Label(5), Line(0, "DEST    TIME  DIST  EFOB", 'w'));
    EXPECT_EQ(Data(5), std::string(ExpectedLine()
                                       .At(0, "EGLL", 'W')
                                       .At(8, "13:10", 'W')
                                       .At(14, "100 ", 'W')
                                       .At(18, "NM", 'g')
                                       .At(20, "  12", 'G')));
}

TEST_F(DestinationLine, dashes_an_unknown_time_and_distance_and_shows_a_small_efob_with_a_decimal)
{
    // A time of 0 stands for no prediction and a negative distance for an unknown one. Both are
    // drawn as dashes, while the ident and the fuel remain.
    plan.At(1)->SetPredictedUtc(0);
    Block().DestinationDistance = -1.0;
    Block().DestinationEfob = 9500.0;
    page.SetSec(true);
    page.ShowDestinationLine();
    EXPECT_EQ(Data(5), std::string(ExpectedLine()
                                       .At(0, "EGLL", 'W')
                                       .At(8, "-----", 'W')
                                       .At(14, "----", 'W')
                                       .At(18, "NM", 'w')
                                       .At(20, " 9.5", 'W')));

    ClearScreen();
    // Zero is a real distance and is printed as 0, in contrast to the negative value above.
    Block().DestinationDistance = 0.0;
    page.ShowDestinationLine();
    EXPECT_EQ(DataText(5).substr(14, 4), "0   ");
}

TEST_F(DestinationLine, the_efob_stays_in_its_four_columns_beside_a_four_digit_distance)
{
    struct Case
    {
        double efob; // kg
        const char* shown;
    };
    // 3012.7 NM is expected as 3012, so the fraction is cut off. The four digits fill columns 14
    // to 17, right up to the NM at 18.
    Block().DestinationDistance = 3012.7 * Units::kNmLegacy;
    // Around the change to whole tonnes on both sides of zero, and the ends of the range.
    const Case cases[] = {
        {-5000.0, "-5.0"},  {-15300.0, " -15"},  {-123400.0, "-123"}, {-2500000.0, "-999"}, {12345.0, "  12"},
        {0.0, " 0.0"},      {-40.0, "-0.0"},     {40.0, " 0.0"},      {9940.0, " 9.9"},     {9960.0, "  10"},
        {9999.0, "  10"},   {10000.0, "  10"},   {10960.0, "  10"},   {99900.0, "  99"},    {99960.0, "  99"},
        {999900.0, " 999"}, {1500000.0, " 999"}, {-9940.0, "-9.9"},   {-9960.0, " -10"},    {-9999.0, " -10"},
        {-10000.0, " -10"}, {-99900.0, " -99"},  {-999900.0, "-999"}, {-1000000.0, "-999"},
    };
    for (const Case& c : cases) {
        ClearScreen();
        Block().DestinationEfob = c.efob;
        page.ShowDestinationLine();
        EXPECT_EQ(Data(5), std::string(ExpectedLine()
                                           .At(0, "EGLL", 'W')
                                           .At(8, "13:10", 'W')
                                           .At(14, "3012", 'W')
                                           .At(18, "NM", 'g')
                                           .At(20, c.shown, 'G')))
            << c.efob;
    }
}

// With an origin but no end waypoint there is nothing to name, and the data line must stay undrawn
// instead of showing dashes.
TEST_F(LineRenderers, destination_line_without_a_destination_draws_only_its_label)
{
    plan.Add("EGCC", 53.35, -2.28, FIRST_WAYPOINT);
    page.ShowDestinationLine();
    EXPECT_EQ(Label(5), Line(0, "DEST    TIME  DIST  EFOB", 'w'));
    EXPECT_EQ(Data(5), Line(0, "", '.'));
}

TEST_F(LineRenderers, ils_line_names_the_ils_and_its_frequency_only_when_there_is_one)
{
    // Length and course are cut to whole numbers, 3901.6 to 3901 and 269.7 to 269, and the
    // frequency gets two decimals. The course and the ILS go on the label line of the following
    // row, hence Label(3) for row 2.
    RunwayRecord runway{"EGLL", "27L", "ILL", 3901.6, 109.5, 269.7, 51.46, -0.43, 25.0};
    page.ShowIlsLine(runway, 2);
    EXPECT_EQ(Data(2), Line(0, "{ILS27L      3901M", 'C'));
    EXPECT_EQ(Label(3), std::string(ExpectedLine().At(3, "269", 'c').At(13, "ILL/109.50", 'c')));

    ClearScreen();
    // A frequency of 0 means that there is no ILS. The record still holds the ident ILL, and the
    // line must leave it out all the same.
    runway.ilsFrequency = 0.0;
    page.ShowIlsLine(runway, 2);
    EXPECT_EQ(Data(2), Line(0, "{   27L      3901M", 'C'));
    EXPECT_EQ(Label(3), Line(3, "269", 'c'));
}

TEST_F(LineRenderers, characteristic_speeds_go_to_column_9_of_their_rows_blank_below_1_knot)
{
    // The speeds are converted to knots and cut: 80 m/s is 155.5 kt and shows 155, 110 m/s is
    // 213.8 kt and shows 213. 0.4 m/s is 0.78 kt, below 1, so three blanks are written, which
    // still carry the colour.
    Block().CharacteristicSpeeds[1] = {80.0, 0.4, 110.0}; // m/s
    page.ShowFlapRetractSpeed(1);
    page.ShowSlatRetractSpeed(1);
    page.ShowGreenDotSpeed(1);
    EXPECT_EQ(Data(0), Line(9, "155", 'G'));
    EXPECT_EQ(Data(1), Line(9, "   ", 'G'));
    EXPECT_EQ(Data(2), Line(9, "213", 'G'));

    ClearScreen();
    // The argument selects the entry of CharacteristicSpeeds. For 3 and -1 nothing at all is
    // drawn, not even the blanks used for a missing speed.
    page.ShowFlapRetractSpeed(3);
    page.ShowGreenDotSpeed(-1);
    EXPECT_EQ(Data(0), Line(0, "", '.'));
    EXPECT_EQ(Data(2), Line(0, "", '.'));
}

TEST_F(LineRenderers, lat_long_crossing_field_shows_boxes_until_an_increment_is_set)
{
    page.ShowLatLongCrossingField(3);
    EXPECT_EQ(Data(3), Line(8, "[   ]^/[ ]^/[ ]", 'C'));

    ClearScreen();
    // The parts start at fixed columns 9, 15 and 19. The last number is padded to two digits, 3 to
    // 03, with blanks behind it that cover the rest of the empty field's brackets.
    Block().LatLongCrossing = {"N45", 10, 3};
    page.ShowLatLongCrossingField(3);
    EXPECT_EQ(Data(3),
              std::string(ExpectedLine().At(9, "N45^/", 'C').At(15, "10^/", 'C').At(19, "03  ", 'C')));
}

TEST_F(LineRenderers, flight_level_of_an_altitude_converted_from_a_level_is_that_level)
{
    // 10668 m is exactly 35000 ft, but a conversion that lands a hair below it would be cut to
    // FL349. The second height shows that this is not cured by rounding to the nearest level:
    // 34941 ft must stay FL349.
    page.ShowFlightLevel(1, 3, 10668.0); // 35000 ft
    page.ShowFlightLevel(2, 3, 10650.0); // 34941 ft
    EXPECT_EQ(Data(1), Line(3, "FL350", 'G'));
    EXPECT_EQ(Data(2), Line(3, "FL349", 'G'));
}

} // namespace
