// VERT REV and its SEC copy through the page manager: the speed limit handed
// over by *CLB and DES*, the speed and altitude constraints, the constant-Mach
// segment, the fuel fields and the links.
#include "mcdu/pages/CVerticalRevisionPage.h"
#include "McduCruisePlanFixture.h"
#include "core/Units.h"

namespace {

constexpr int k2L = k1L + 1;
constexpr int k4L = k1L + 3;
constexpr int k5L = k1L + 4;
constexpr int k3R = k1R + 2;
constexpr int k4R = k1R + 3;
constexpr int k5R = k1R + 4;
constexpr int kFlightPlan = 26;
constexpr int kSecFlightPlan = 78;

// Gives both plans the same limits and fuel, so a test sets only what it is about. Speeds are in
// metres per second, altitudes in metres and fuel in kilograms.
class VertRevPageTest : public McduCruisePlanFixture
{
protected:
    void SetUp() override
    {
        McduCruisePlanFixture::SetUp();
        for (FmcSharedData* d : {active.get(), secondary.get()}) {
            // 128.6114 m/s is 250 kt and 3048 m is 10000 ft, which the page shows as 250/10000.
            d->ClimbSpeedLimit = {128.6114, 3048.0};
            d->DescentSpeedLimit = {128.6114, 3048.0};
            d->TransitionAltitude = 6000.0 * Units::kFootLegacy;
            d->DestinationEfob = 8400.0;
            d->ExtraFuel = 3400.0;
        }
    }
    // VERT REV at a slot, opened from F-PLN.
    void Open(int slot, int pageId = CVerticalRevisionPage::kPageId)
    {
        // The slot is set before the page opens, as it selects the waypoint to revise. Going
        // through F-PLN makes this a real page change even when VERT REV is already showing, and
        // that change is what drops an unconfirmed speed limit.
        active->VertRevSlot = slot;
        Show(kFlightPlan);
        Show(pageId);
    }
};

TEST_F(VertRevPageTest, a_climb_waypoint_shows_the_limit_and_its_constraints)
{
    // Fuel is shown in thousands: 21400 kg appears as 21, and the extra fuel of 3400 kg as 3.4.
    At(kHon)->SetFuelOnBoard(21400.0);
    Open(kHon);
    // The ident starts at column 16 and is large and green inside a small white title.
    EXPECT_EQ(Line(0), "    VERT REV AT HON     |wwwwwwwwwwwwwwwwGGGwwwww");
    EXPECT_EQ(Line(1), " EFOB=21    EXTRA= 3.4  |wwwwwwgggggwwwwwwwggggww");
    EXPECT_EQ(Line(3), " CLB SPD LIM            |wcccccccccccwwwwwwwwwwww");
    EXPECT_EQ(Line(4), "250/10000           RTA>|GGGGGGGGGWWWWWWWWWWWWWWW");
    EXPECT_EQ(Line(5), " SPD CSTR      ALT CSTR |wccccccccwwwwwwccccccccw");
    EXPECT_EQ(Line(6), "*[  ]             *[  ] |CCCCCWWWWWWWWWWWWWCCCCCW");
    EXPECT_EQ(Text(7), "                        ");
    EXPECT_EQ(Text(10), "<WIND         STEP ALTS>");
    EXPECT_EQ(Text(12), "<RETURN                 ");
    EXPECT_TRUE(active->SlewArrowRequest[0]);
}

TEST_F(VertRevPageTest, a_speed_limit_waits_for_clb_or_des_and_then_goes_to_the_block)
{
    for (const int key : {k6L, k6R}) {
        SCOPED_TRACE(key);
        // Both entries are cleared for each key, otherwise the limit taken in the first pass would
        // still be set when the second pass checks that the other one is empty.
        active->ClimbSpeedLimitEntry = {};
        active->DescentSpeedLimitEntry = {};
        Open(kHon);
        Enter("220/FL120", k2L);
        // The altitude was typed as FL120 but is shown in feet.
        EXPECT_EQ(Line(4).substr(0, 9), "220/12000");
        EXPECT_EQ(Line(12), "*CLB                DES*|AAAAWWWWWWWWWWWWWWWWAAAA");
        EXPECT_FALSE(active->ClimbSpeedLimitEntry.speedEntered) << "only the prompt hands it over";

        PressKey(key);
        EXPECT_EQ(Page(), kFlightPlan);
        const FmcSpeedLimitEntry& taken = key == k6L ? active->ClimbSpeedLimitEntry : active->DescentSpeedLimitEntry;
        const FmcSpeedLimitEntry& other = key == k6L ? active->DescentSpeedLimitEntry : active->ClimbSpeedLimitEntry;
        EXPECT_TRUE(taken.speedEntered);
        EXPECT_TRUE(taken.altitudeEntered);
        EXPECT_NEAR(taken.speed, 220.0 * Units::kKnotLegacy, 1e-6);
        EXPECT_NEAR(taken.altitude, 12000.0 * Units::kFootLegacy, 1e-6);
        EXPECT_FALSE(other.speedEntered);
    }
}

TEST_F(VertRevPageTest, an_unconfirmed_limit_is_dropped_on_leaving_and_shows_the_limit_in_force)
{
    Open(kHon);
    // The typed limit is the same as the one in force, and still it waits for confirmation. The
    // row alone could not show that it is dropped, so the limit in force is changed to 230/9000
    // before the page is opened again.
    Enter("250/FL100", k2L);
    EXPECT_EQ(Line(4).substr(0, 9), "250/10000");
    EXPECT_EQ(Text(12).substr(0, 4), "*CLB");
    active->ClimbSpeedLimit = {230.0 * Units::kKnotLegacy, 9000.0 * Units::kFootLegacy};
    Open(kHon);
    EXPECT_EQ(Text(4).substr(0, 8), "230/9000");
    EXPECT_EQ(Text(12), "<RETURN                 ");
    // With nothing waiting, 6L is the RETURN prompt. It goes back to F-PLN and hands over no
    // limit.
    PressKey(k6L);
    EXPECT_EQ(Page(), kFlightPlan);
    EXPECT_FALSE(active->ClimbSpeedLimitEntry.speedEntered);
}

TEST_F(VertRevPageTest, speed_constraints_and_their_limits)
{
    // The rows sit on the limits: 349 kt and Mach .82 are accepted, 350 and .83 are refused, and
    // so is 100. A refused entry leaves the waypoint without a constraint and the brackets on the
    // screen.
    const struct
    {
        const char* entry;
        const char* message;
        const char* shown; // line 3 left
        int constraint;
    } cases[] = {
        {"350", "ENTRY OUT OF RANGE", "*[  ]", NO_CSTR},
        {"349", "", "349", SPD_CSTR},
        {".82", "", ".82", SPD_CSTR},
        {".83", "ENTRY OUT OF RANGE", "*[  ]", NO_CSTR},
        {"100", "ENTRY OUT OF RANGE", "*[  ]", NO_CSTR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The constraint and the messages of the previous row are removed, so each row is judged
        // on its own entry.
        route->ClearSpdConstraint(kHon);
        ForgetMessages();
        Open(kHon);
        Enter(c.entry, k3L);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(At(kHon)->GetConstraint(), c.constraint);
        // The shown text is padded to five columns, so leftovers of the brackets behind a short
        // value would fail the comparison.
        EXPECT_EQ(Text(6).substr(0, 5), std::string(c.shown) + std::string(5 - std::strlen(c.shown), ' '));
        if (c.constraint == SPD_CSTR) {
            EXPECT_EQ(Line(6)[25], 'M') << "magenta, large";
        }
    }
    Clear(k3L);
    EXPECT_EQ(At(kHon)->GetConstraint(), NO_CSTR);
    EXPECT_EQ(Text(6).substr(0, 5), "*[  ]");
    EXPECT_FALSE(active->ClearSet[0]) << "the CLR is used up";
}

// The sign selects the kind of constraint: minus for at or below, plus for at or above, none for
// at. The display goes by the transition altitude and not by the way the value was typed: FL120
// stays a flight level with a transition of 6000 ft, but becomes 12000 with one of 18000 ft.
TEST_F(VertRevPageTest, altitude_constraints_by_sign_and_transition_altitude)
{
    const struct
    {
        const char* entry;
        double transition; // ft
        int constraint;
        const char* shown; // line 3 right, from column 18
    } cases[] = {
        {"-FL120", 6000.0, BELOW_ALT, "FL120 "},
        {"+FL120", 6000.0, ABOVE_ALT, "FL120 "},
        {"FL120", 6000.0, AT_ALT, "FL120 "},
        {"-FL120", 18000.0, BELOW_ALT, " 12000"},
        {"5000", 18000.0, AT_ALT, " 5000 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        active->TransitionAltitude = c.transition * Units::kFootLegacy;
        route->ClearAltConstraint(kHon);
        Open(kHon);
        Enter(c.entry, k3R);
        EXPECT_EQ(At(kHon)->GetConstraint(), c.constraint);
        EXPECT_EQ(Text(6).substr(18), c.shown);
        EXPECT_EQ(Line(6).substr(25 + 18, 5), "MMMMM");
        // ALT ERROR is drawn below the field while the waypoint has an altitude constraint, and
        // goes away when the constraint is cleared.
        EXPECT_EQ(Text(7).substr(15, 9), "ALT ERROR");
    }
    Clear(k3R);
    EXPECT_EQ(At(kHon)->GetConstraint(), NO_CSTR);
    EXPECT_EQ(Text(6).substr(18, 5), "*[  ]");
    EXPECT_EQ(Text(7), "                        ") << "no altitude error without a constraint";
}

TEST_F(VertRevPageTest, the_constant_mach_segment_in_the_cruise)
{
    Open(kDty);
    EXPECT_EQ(Line(7), "MACH/START WPT          |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(8), "*[  ]/DTY               |cccccccccWWWWWWWWWWWWWWW");

    // A start that is not a cruise waypoint stores nothing.
    ForgetMessages();
    // .78 alone would be accepted, but OCK is in the descent. The entry is taken as a whole, so
    // the Mach is not stored either.
    Enter(".78/OCK", k4L);
    EXPECT_EQ(Message(), "NOT ALLOWED");
    EXPECT_FALSE(active->ConstantMach.machSet);
    EXPECT_FALSE(active->ConstantMach.startSet);
    for (const char* refused : {".60", ".86"}) {
        SCOPED_TRACE(refused);
        ForgetMessages();
        Enter(refused, k4L);
        EXPECT_EQ(Message(), "ENTRY OUT OF RANGE");
        EXPECT_FALSE(active->ConstantMach.machSet);
    }
    ForgetMessages();
    Enter("/", k4L);
    EXPECT_EQ(Message(), "FORMAT ERROR");

    // A Mach without a start uses the waypoint being revised. The END WPT field appears only now,
    // with boxes for the missing end.
    Enter(".78", k4L);
    EXPECT_DOUBLE_EQ(active->ConstantMach.mach, 0.78);
    EXPECT_STREQ(active->ConstantMach.start, "DTY");
    EXPECT_FALSE(active->ConstantMach.endSet);
    EXPECT_EQ(Line(7), "MACH/START WPT  END WPT |wwwwwwwwwwwwwwwwwwwwwwww");
    EXPECT_EQ(Line(8), "0.78/DTY        @@@@@@@ |GGGGGGGGWWWWWWWWaaaaaaaW");

    // The end completes the segment, and the waypoints from start to end are marked, both ends
    // included. OCK comes after BNN and stays unmarked.
    Enter("BNN", k4R);
    EXPECT_TRUE(active->ConstantMach.endSet);
    EXPECT_TRUE(At(kDty)->IsConstantMach());
    EXPECT_TRUE(At(kBnn)->IsConstantMach());
    EXPECT_FALSE(At(kOck)->IsConstantMach());
    EXPECT_EQ(Text(8), "0.78/DTY        BNN     ");

    // A new Mach keeps the segment; an end that is not in the cruise is refused.
    Enter(".80", k4L);
    EXPECT_DOUBLE_EQ(active->ConstantMach.mach, 0.80);
    EXPECT_STREQ(active->ConstantMach.start, "DTY");
    ForgetMessages();
    // The refused end leaves BNN in place, so the segment remains complete.
    Enter("OCK", k4R);
    EXPECT_EQ(Message(), "NOT ALLOWED");
    EXPECT_STREQ(active->ConstantMach.end, "BNN");

    // Clearing 4L removes the Mach, the start and the end together, and also takes the marks off
    // the waypoints.
    Clear(k4L);
    EXPECT_FALSE(active->ConstantMach.machSet || active->ConstantMach.startSet || active->ConstantMach.endSet);
    EXPECT_FALSE(At(kDty)->IsConstantMach() || At(kBnn)->IsConstantMach());
    EXPECT_EQ(Text(8), "*[  ]/DTY               ");
}

TEST_F(VertRevPageTest, a_runway_waypoint_shows_the_climb_limit_alone)
{
    // The type of the departure waypoint is set to runway. The page then leaves out the
    // constraints and draws no RETURN prompt, but 6L still goes back to F-PLN.
    At(kEgcc)->SetType(RUNWAY_WAYPOINT);
    Open(kEgcc);
    EXPECT_EQ(Text(3), " CLB SPD LIM            ");
    EXPECT_EQ(Text(4), "250/10000           RTA>");
    EXPECT_EQ(Text(5), "                        ");
    EXPECT_EQ(Text(6), "                        ");
    EXPECT_EQ(Text(12), "                        ") << "no RETURN prompt";
    PressKey(k6L);
    EXPECT_EQ(Page(), kFlightPlan);
}

TEST_F(VertRevPageTest, a_descent_waypoint_shows_the_descent_limit)
{
    // The descent limit is given figures of its own, because both limits start out as 250/10000
    // and the row would not tell which one is drawn.
    active->DescentSpeedLimit = {240.0 * Units::kKnotLegacy, 11000.0 * Units::kFootLegacy};
    Open(kOck);
    EXPECT_EQ(Text(3), " DSC SPD LIM            ");
    EXPECT_EQ(Text(4), "240/11000           RTA>");
    EXPECT_EQ(Text(5), " SPD CSTR      ALT CSTR ");
}

// The fuel is shown in thousands with one decimal, in four columns: 3400 kg is 3.4, or about 7496
// lb and so 7.5. A shortage keeps its sign, and missing predictions give dashes whatever the value
// is.
TEST_F(VertRevPageTest, extra_shows_the_extra_fuel_in_the_weight_unit_or_dashes)
{
    const struct
    {
        bool kilograms;
        bool unavailable;
        double extra; // kg
        const char* shown;
    } cases[] = {
        {true, false, 3400.0, " 3.4"},  {false, false, 3400.0, " 7.5"}, {true, false, 12345.0, "12.3"},
        {true, false, -800.0, "-0.8"},  {true, true, 3400.0, "----"},   {true, false, 0.0, " 0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extra << " " << c.kilograms << " " << c.unavailable);
        record->options.weightsInKilograms = c.kilograms ? 1 : 0;
        active->PredictionsUnavailable = c.unavailable;
        active->ExtraFuel = c.extra;
        Open(kHon);
        Step(); // the weight unit of the step before
        EXPECT_EQ(Line(1).substr(18, 4), c.shown);
        EXPECT_EQ(Line(1).substr(25 + 18, 4), "gggg");
    }
}

TEST_F(VertRevPageTest, without_predictions_only_the_title_and_fuel_labels_are_drawn)
{
    // EXTRA turns to dashes, while EFOB still shows the figure of the waypoint, 0.0 here as no
    // fuel was set. The limit, the constraints and the RETURN prompt are not drawn, yet 3R still
    // stores a constraint.
    active->PredictionsUnavailable = true;
    Open(kHon);
    EXPECT_EQ(Text(0), "    VERT REV AT HON     ");
    EXPECT_EQ(Text(1), " EFOB=0.0   EXTRA=----  ") << "the fuel at the waypoint stays";
    EXPECT_EQ(Text(3), "                        ");
    EXPECT_EQ(Text(4), "                    RTA>");
    EXPECT_EQ(Text(12), "                        ");
    Enter("-FL120", k3R);
    EXPECT_EQ(At(kHon)->GetConstraint(), BELOW_ALT) << "keys still act";
}

TEST_F(VertRevPageTest, an_empty_slot_shows_nothing_and_keys_do_nothing)
{
    // No waypoint is stored in slot 40, so the page has nothing to revise.
    active->VertRevSlot = 40;
    Show(kFlightPlan);
    // The F-PLN page has just drawn its own rows. They are wiped so that a blank title shows that
    // VERT REV has drawn nothing.
    std::memset(&Screen(), 0, sizeof Screen());
    Show(CVerticalRevisionPage::kPageId);
    const PlanState before = State();
    Enter("250/FL100", k2L);
    // Even 6L does not leave the page here, unlike on a runway waypoint, where it works without
    // its prompt.
    PressKey(k6L);
    EXPECT_EQ(Page(), CVerticalRevisionPage::kPageId);
    EXPECT_EQ(Text(0), "                        ");
    EXPECT_TRUE(State() == before);
}

TEST_F(VertRevPageTest, links_of_the_active_page_and_of_the_sec_copy)
{
    // The page behind 5L depends on the phase of the waypoint: 61 from the climb, 63 from the
    // cruise and 62 from the descent, with 86, 88 and 87 on the SEC copy. RTA at 2R is page 74
    // from both copies.
    const struct
    {
        int slot;
        int key;
        int page;
        int secPage;
    } cases[] = {
        {kHon, k5L, 61, 86},  {kDty, k5L, 63, 88},  {kOck, k5L, 62, 87},
        {kHon, k2R, 74, 74},  {kDty, k5R, 51, 101}, {kHon, k6L, kFlightPlan, kSecFlightPlan},
        {kOck, k6R, kFlightPlan, kSecFlightPlan},    {kHon, k1L, 50, 102},
    };
    // The SEC copy revises the secondary plan: the same plan there.
    secondaryRoute->InitialiseRouteManagement(secondary.get(), &secondary->Perf);
    for (const int slot : {kEgcc, kHon, kDty, kBnn, kOck, kEgll}) {
        waypoint w{};
        // The waypoints are appended in plan order, so a slot number means the same waypoint in
        // both plans.
        ASSERT_TRUE(route->GetWayPointData(slot, &w));
        AppendWayPoint(*secondaryRoute, w.ident, w.latitude, w.longitude, w.type, w.phase);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " key " << c.key);
        Open(c.slot);
        PressKey(c.key);
        EXPECT_EQ(Page(), c.page);
        // The SEC copy reads its slot from the secondary block. Open() sets only the active one,
        // so this has to be set before the call.
        secondary->VertRevSlot = c.slot;
        Open(c.slot, CVerticalRevisionPage::kSecPageId);
        EXPECT_EQ(Line(0).substr(25 + 16, 3), "WWW") << "the SEC ident is white";
        PressKey(c.key);
        EXPECT_EQ(Page(), c.secPage);
    }
}

// The entries fail for different reasons: a speed or altitude out of range, text that cannot be
// read, a Mach on a climb waypoint, an end without a segment, or an empty scratchpad. In each case
// the state taken before the key must equal the state after it.
TEST_F(VertRevPageTest, refused_entries_leave_the_plan_and_block_as_they_were)
{
    const struct
    {
        int slot;
        const char* entry;
        int key;
    } cases[] = {
        {kHon, "350/FL100", k2L}, {kHon, "250/FL450", k2L}, {kHon, "ABC", k3L},  {kHon, "99", k3L},
        {kHon, "FL450", k3R},     {kHon, "F1", k3R},        {kHon, ".78", k4L},  {kDty, ".9", k4L},
        {kDty, "XX/YY", k4L},     {kDty, "HON", k4R},       {kDty, "", k4R},     {kHon, "", k3L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Open(c.slot);
        const PlanState before = State();
        Enter(c.entry, c.key);
        EXPECT_TRUE(State() == before);
        // A refused limit must not be left waiting on the page. If it were, 6L would act as the
        // climb prompt and hand it over here.
        PressKey(k6L);
        EXPECT_FALSE(active->ClimbSpeedLimitEntry.speedEntered);
    }
}

} // namespace
