/*
 * Checks how a page reads speed, Mach and altitude entries, stores them as waypoint constraints
 * and formats them for display. The fixtures build on one another: the first offers the bare page,
 * the next adds a plan of three waypoints, and the last draws the altitude column for the third of
 * them. Entries travel from text through the page's parsers to the waypoint, and the display tests
 * go the other way, from waypoint and FMC block to text. Altitudes are held in metres and speeds
 * in metres per second or as Mach, so expected values are converted with the same unit constants.
 */
#include "mcdu/tests/McduPageFixture.h"

#include "core/CAtmosphere.h"
#include "core/Units.h"

#include <cmath>

namespace {

constexpr const char* kMachHelp = "Mach entry invalid, expect .N or .NN between 0.15 and 0.82";
constexpr const char* kSpeedHelp = "Speed entry invalid, expect NNN between 100 and 350";

// The text flag follows from the first character, so an empty string gives a record that counts as
// having no text.
ScratchpadRecord Scratchpad(const char* text)
{
    ScratchpadRecord record{};
    BoundedCopy(record.text, text, sizeof record.text);
    record.hasText = text[0] != '\0';
    return record;
}

// Only the source text is filled in; altitude and the plus and minus marks are results that the
// parser writes.
AltitudeConstraintEntry AltitudeEntry(const char* text)
{
    AltitudeConstraintEntry entry{};
    BoundedCopy(entry.source, text, sizeof entry.source);
    return entry;
}

class SpeedAltitude : public McduPageFixture
{
};

TEST_F(SpeedAltitude, speed_or_mach_entries_are_read_within_their_open_ranges)
{
    struct Case
    {
        const char* text;
        bool accepted;
        double value; // Mach, or m/s
        const char* message;
        std::string help;
    };
    // A leading point selects Mach. The limits themselves are refused: 100 and 350 fail where 101
    // and 349 pass. The value .7777 lies inside the Mach range but has too many digits. An entry
    // that cannot be read at all, such as 25A, leaves the message empty and gives only a help
    // text.
    const Case cases[] = {
        {".78", true, 0.78, "", ""},
        {".8", true, 0.8, "", ""},
        {".83", false, 0, "ENTRY OUT OF RANGE", kMachHelp},
        {".1", false, 0, "ENTRY OUT OF RANGE", kMachHelp},
        {".", false, 0, "ENTRY OUT OF RANGE", kMachHelp},
        {".7777", false, 0, "ENTRY OUT OF RANGE", kMachHelp},
        {"101", true, 101 * Units::kKnotLegacy, "", ""},
        {"349", true, 349 * Units::kKnotLegacy, "", ""},
        {"100", false, 0, "ENTRY OUT OF RANGE", kSpeedHelp},
        {"350", false, 0, "ENTRY OUT OF RANGE", kSpeedHelp},
        {"2500", false, 0, "ENTRY OUT OF RANGE", kSpeedHelp},
        {"25A", false, 0, "", "Unable to decipher 25A as a speed or Mach"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ForgetMessages();
        // No accepted entry yields -1, so the value shows whether a refused entry left the
        // caller's variable alone.
        double speed = -1.0;
        EXPECT_EQ(page.GetSpeedOrMachEntry(Scratchpad(c.text), speed), c.accepted);
        EXPECT_DOUBLE_EQ(speed, c.accepted ? c.value : -1.0);
        EXPECT_EQ(Message(), c.message);
        if (!c.accepted) {
            EXPECT_EQ(Help(), c.help);
        }
    }
}

TEST_F(SpeedAltitude, altitude_constraints_follow_a_slash_in_hundreds_feet_or_a_flight_level)
{
    struct Case
    {
        const char* text;
        bool accepted;
        double feet;
        bool plus;
        bool minus;
    };
    // Three digits count hundreds of feet, so /350 is 35000 ft, while five digits are feet cut
    // down to tens, so /12345 gives 12340. A sign stands directly behind the slash. Without the
    // slash, or with only two digits, the entry is refused.
    const Case cases[] = {
        {"/350", true, 35000, false, false},   {"/12345", true, 12340, false, false},
        {"/FL390", true, 39000, false, false}, {"/+FL100", true, 10000, true, false},
        {"/-350", true, 35000, false, true},   {"/40000", true, 40000, false, false},
        {"350", false, 0, false, false},       {"/35", false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AltitudeConstraintEntry entry = AltitudeEntry(c.text);
        entry.altitude = -1.0;
        ASSERT_EQ(page.GetAltitudeConstraint(entry), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(entry.altitude, -1.0);
            continue;
        }
        EXPECT_NEAR(entry.altitude / Units::kFootLegacy, c.feet, 1e-6);
        EXPECT_EQ(entry.plus, c.plus);
        EXPECT_EQ(entry.minus, c.minus);
    }

    ForgetMessages();
    // The limit itself is allowed, as /40000 was accepted above; a higher altitude is refused with
    // a message and leaves the stored value untouched.
    AltitudeConstraintEntry high = AltitudeEntry("/41000");
    high.altitude = -1.0;
    EXPECT_FALSE(page.GetAltitudeConstraint(high));
    EXPECT_EQ(high.altitude, -1.0);
    EXPECT_EQ(Message(), "ENTRY OUT OF RANGE");
    EXPECT_EQ(Help(), "Altitude entry above max alt (40000.0)");
}

class ConstraintEntry : public SpeedAltitude
{
protected:
    void SetUp() override
    {
        SpeedAltitude::SetUp();
        plan.Add("A", 50.0, 0.0);
        plan.Add("B", 50.5, 0.0);
        plan.Add("C", 51.0, 0.0);
        plan.Legs();
    }
    // Index 2 is the third waypoint added, and the tests pass the same 2 to the page and the route
    // when they mean this waypoint.
    CWayPoint& C() { return *plan.At(2); }
};

TEST_F(ConstraintEntry, speed_and_altitude_parts_set_their_own_constraints)
{
    struct Case
    {
        const char* text;
        int constraint;
        double altitudeFeet; // 0: no altitude constraint
        double speedKnots;   // 0: no speed constraint
    };
    // The constraint kind depends on which parts are present and on the sign. A Mach is stored as
    // the plain number, not converted to a speed: the last case divides 0.78 by the knot only
    // because the check below multiplies by it again.
    const Case cases[] = {
        {"250/FL100", SPD_AT_ALT, 10000, 250},
        {"250", SPD_CSTR, 0, 250},
        {"/FL100", AT_ALT, 10000, 0},
        {"/+FL100", ABOVE_ALT, 10000, 0},
        {".78/-350", SPD_BELOW_ALT, 35000, 0.78 / Units::kKnotLegacy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Constraints left from the previous case would otherwise show through, for example the
        // altitude of 250/FL100 in the entry 250, which has none.
        C().ClearConstraints();
        ASSERT_TRUE(page.EnterSpeedAltConstraint(Scratchpad(c.text), 2));
        EXPECT_EQ(C().GetConstraint(), c.constraint);
        if (c.altitudeFeet > 0) {
            EXPECT_NEAR(C().GetAltConstraint() / Units::kFootLegacy, c.altitudeFeet, 1e-6);
        }
        if (c.speedKnots > 0) {
            EXPECT_NEAR(C().GetSpdConstraint(), c.speedKnots * Units::kKnotLegacy, 1e-9);
        } else {
            EXPECT_EQ(C().GetSpdConstraint(), 0.0);
        }
    }
}

TEST_F(ConstraintEntry, refused_entries_leave_the_waypoint_as_it_was)
{
    // Two entries have one good half: 25/FL100 fails on the speed and 250/FL450 on the altitude.
    // Nothing may be stored until both halves are accepted, otherwise 250 would remain as a speed
    // constraint.
    for (const char* text : {"25/FL100", "250/FL450", "/41000", "100", "ABC"}) {
        SCOPED_TRACE(text);
        C().ClearConstraints();
        EXPECT_FALSE(page.EnterSpeedAltConstraint(Scratchpad(text), 2));
        EXPECT_EQ(C().GetConstraint(), NO_CSTR);
        EXPECT_EQ(C().GetSpdConstraint(), 0.0);
    }
}

TEST_F(SpeedAltitude, speeds_show_as_knots_below_25000_ft_and_as_mach_from_there)
{
    CAtmosphere atmosphere;
    // This is a hair above 7620 m, which is 25000 ft, so it falls on the Mach side of the limit.
    const double machAltitude = 7620.000000030479896;
    const double tas = 230.0;
    const int mach = static_cast<int>(atmosphere.MachFromTas(tas, machAltitude) * 100.0);
    EXPECT_EQ(std::string(page.FormatSpeedOrMach(tas, machAltitude)), "." + std::to_string(mach));
    // A value as small as 0.78 is taken to be a Mach number already and is shown as it is. Below
    // the limit such a value is first turned into a true airspeed and then into a calibrated one,
    // as the last check does with 0.5.
    EXPECT_STREQ(page.FormatSpeedOrMach(0.78, 9000.0), ".78");

    const double low = 3000.0;
    const double cas = atmosphere.CasFromTas(tas, low);
    EXPECT_EQ(std::string(page.FormatSpeedOrMach(tas, low)),
              std::to_string(int((cas + 0.5) * Units::kKnotsPerMpsLegacy)));
    const double casOfMach = atmosphere.CasFromTas(atmosphere.TasFromMach(0.5, low), low);
    EXPECT_EQ(std::string(page.FormatSpeedOrMach(0.5, low)),
              std::to_string(int((casOfMach + 0.5) * Units::kKnotsPerMpsLegacy)));
}

TEST_F(SpeedAltitude, altitude_or_flight_level_takes_the_transition_altitude_of_the_fmc)
{
    Block().TransitionAltitude = 1000.0;
    char text[10];
    // The altitude is 6000 ft and lies above the 1000 m set in the block, so it is shown as a
    // flight level.
    page.FormatAltitudeOrFl(text, sizeof text, 1828.8);
    EXPECT_STREQ(text, "FL060");
}

TEST_F(ConstraintEntry, waypoint_altitude_text_prefers_the_constraint_to_the_estimate)
{
    Block().TransitionAltitude = 1828.8;
    const WaypointReference reference{C().GetUniqueId(), 0};
    C().SetEstimatedAlt(20000 * Units::kFootLegacy);
    EXPECT_STREQ(page.FormatWaypointAltitude(reference), "FL200");
    // The estimate of 20000 ft stays set, so the result below shows that the constraint wins. At
    // 5000 ft it is under the transition altitude of 1828.8 m (6000 ft) and appears in feet,
    // padded to five characters.
    Route().SetTgtAltConstraint(2, 5000 * Units::kFootLegacy, false, true);
    EXPECT_STREQ(page.FormatWaypointAltitudeWith(reference, 1828.8), " 5000");
    // No waypoint of the plan is expected to have this identifier, and an unknown one gives dashes
    // instead of an altitude.
    EXPECT_STREQ(page.FormatWaypointAltitudeWith(WaypointReference{999, 0}, 1828.8), "----");

    // Altitudes count as the same within one metre: 0.9 m off still matches, 1.1 m does not.
    EXPECT_TRUE(page.IsAtSameAltitude(reference, 5000 * Units::kFootLegacy + 0.9));
    EXPECT_FALSE(page.IsAtSameAltitude(reference, 5000 * Units::kFootLegacy + 1.1));
    C().SetEstimatedAlt(0.0);
    EXPECT_FALSE(page.IsAtSameAltitude(reference, 0.0));
}

class AltitudeColumn : public ConstraintEntry
{
protected:
    // The altitude column of row 2 for waypoint C, the line above at that altitude.
    std::string Column(double previousAltitude)
    {
        // A test may draw the column several times, and marks of an earlier call would otherwise
        // remain on the line.
        ClearScreen();
        waypoint record{};
        // The record is a copy taken at the time of the call, so a test must change the waypoint
        // before it asks for the column.
        C().GetRecord(&record);
        const FplnLineContext context{record.ident, 0, 2, 3, 19, previousAltitude, 0.0, record.uniqueId};
        page.ShowWaypointAltitude(context, record);
        return Data(2);
    }
};

TEST_F(AltitudeColumn, shows_the_constraint_with_its_mark_and_colour)
{
    Block().TransitionAltitude = 1828.8;
    Block().ArrivalTransitionAltitude = 1828.8;
    C().SetPhase(POF_DESCENT);
    Route().SetTgtAltConstraint(2, 5000 * Units::kFootLegacy, true, false); // pilot's: magenta with "+"
    EXPECT_EQ(Column(0.0), std::string(ExpectedLine().At(18, "+", 'M').At(19, " 5000", 'M')));

    // The mark at column 18 and the altitude from column 19 have separate colours: an unattainable
    // constraint gets an amber star, and with the target flag cleared the altitude itself turns
    // from magenta to green.
    C().SetConstraint(CSTR_UNABLE);
    C().ClearTargetSetFlag();
    EXPECT_EQ(Column(0.0), std::string(ExpectedLine().At(18, "*", 'A').At(19, " 5000", 'G')));
    C().SetConstraint(CSTR_IGNORE);
    EXPECT_EQ(Column(0.0).substr(18, 1), "*");
    // A dumped line holds 24 characters and a bar before its colour letters, so the colour of
    // column 18 is at 25 + 18.
    EXPECT_EQ(Column(0.0).substr(25 + 18, 1), "W");
}

TEST_F(AltitudeColumn, repeats_an_unchanged_altitude_as_a_ditto_and_dashes_without_a_cruise_level)
{
    C().SetEstimatedAlt(3000.0);
    C().SetTgtAlt(3000.0, POF_UNSET);
    // The ditto needs no cruise level: it appears here before one is entered, while an altitude
    // that differs from the line above gives dashes until then.
    EXPECT_EQ(Column(3000.0), Line(19, "  \" ", 'G'));
    EXPECT_EQ(Column(2000.0), Line(19, "-----", 'G'));

    Block().CruiseFlightLevel.entered = true;
    Block().ArrivalTransitionAltitude = 1828.8;
    // 3000 m is about 9842 ft, which is cut, not rounded, to FL098.
    EXPECT_EQ(Column(2000.0), Line(19, "FL098", 'G'));
    plan.At(2)->SetType(TEMPORAY_WAYPOINT);
    EXPECT_EQ(Column(2000.0), Line(19, "FL098", 'A'));
}

TEST_F(AltitudeColumn, acceleration_and_deceleration_points_show_the_altitude_of_the_line_above)
{
    // The 2000 m of the line above lie between the two transition altitudes, which shows which one
    // is used. About 6561 ft appears as 6560 ft for the climb point, under 3000 m, and as FL065
    // for the descent point, over 1000 m.
    Block().TransitionAltitude = 3000.0;
    Block().ArrivalTransitionAltitude = 1000.0;
    C().SetType(CLB_ACCELL_WAYPOINT);
    EXPECT_EQ(Column(2000.0), Line(19, " 6560", 'G'));
    C().SetType(DES_DECCEL_WAYPOINT);
    EXPECT_EQ(Column(2000.0), Line(19, "FL065", 'G'));
}

} // namespace
