/*
 * Feeds typed entries to the parsers of the MCDU base page and checks the verdict, the value, and
 * the message and help text sent on a refusal. Parse runs one call and collects its outcome; the
 * tables go through CheckDoubles or CheckInts, or through a loop of their own where a parser has
 * several results. A refused entry must leave the out values as they were. The last tests cover
 * the methods that write cruise data to the shared block and a scratchpad record. Flight levels
 * and altitudes come out in metres.
 */
#include "core/Units.h"
#include "mcdu/tests/McduParserFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using mcdu_test::ExpectAccepted;
using mcdu_test::ExpectRefused;
using mcdu_test::ParseOutcome;

namespace {

constexpr double kUntouched = -12345.0;         // an out value no parser writes

const char kFormatError[] = "FORMAT ERROR";
// Two range messages are in use: the speed and wind parsers send the longer one, the others that
// send a range message use this one, so a row has to name that of its parser.
const char kOutOfRange[] = "OUT OF RANGE";
const char kEntryOutOfRange[] = "ENTRY OUT OF RANGE";

// One entry of a parser with a double result: accepted with its value, or
// refused with its message and help text.
struct DoubleCase
{
    const char* text;
    bool accepted;
    double value;
    // Empty message and help mean a refusal that shows nothing, as for an empty flight level
    // entry.
    const char* message;
    const char* help;
};

struct IntCase
{
    const char* text;
    bool accepted;
    int value;
    const char* message;
    const char* help;
};

class NumericParsers : public mcdu_test::ParserFixture
{
protected:
    // The array is taken by reference so that its length is deduced, and the parser is any
    // callable that takes the text and the out value and returns its verdict. The trace names the
    // entry, since a failure in this shared loop would otherwise not tell the row.
    template <std::size_t N, typename Parser> void CheckDoubles(const DoubleCase (&cases)[N], Parser parser)
    {
        for (const DoubleCase& c : cases) {
            SCOPED_TRACE(std::string("entry >") + c.text + "<");
            double value = kUntouched;
            const ParseOutcome outcome = Parse([&] { return parser(c.text, value); });
            if (c.accepted) {
                ExpectAccepted(outcome);
                EXPECT_NEAR(value, c.value, 1e-6);
            } else {
                ExpectRefused(outcome, c.message, c.help);
                // A parser must write its result after the last check; a value stored before a
                // refusal shows here.
                EXPECT_EQ(value, kUntouched);
            }
        }
    }

    template <std::size_t N, typename Parser> void CheckInts(const IntCase (&cases)[N], Parser parser)
    {
        for (const IntCase& c : cases) {
            SCOPED_TRACE(std::string("entry >") + c.text + "<");
            int value = -12345;
            const ParseOutcome outcome = Parse([&] { return parser(c.text, value); });
            if (c.accepted) {
                ExpectAccepted(outcome);
                EXPECT_EQ(value, c.value);
            } else {
                ExpectRefused(outcome, c.message, c.help);
                EXPECT_EQ(value, -12345);
            }
        }
    }
};

} // namespace

TEST_F(NumericParsers, flight_levels_in_hundreds_or_feet_between_fl040_and_fl410)
{
    const char* format = "Flight Level entry expected to be FLNNN, or NNN,  eg FL240, 240 or FL320";
    // The number of digits decides the unit: 350 is hundreds of feet, 35000 and 4000 are feet, so
    // 3500 is 3500 feet and below the minimum. 35000 ft times 0.3048 gives 10668 m. The upper
    // bound lets 41001 feet through, one foot above FL410.
    const DoubleCase cases[] = {
        {"FL350", true, 10668.0, "", ""},
        {"350", true, 10668.0, "", ""},
        {"35000", true, 10668.0, "", ""},
        {"FL040", true, 4000 * Units::kFootLegacy, "", ""},
        {"4000", true, 4000 * Units::kFootLegacy, "", ""},
        {"FL410", true, 41000 * Units::kFootLegacy, "", ""},
        {"41001", true, 41001 * Units::kFootLegacy, "", ""},
        {"3500", false, 0, kOutOfRange, "Flight Level entry Min is FL040"},
        {"FL039", false, 0, kOutOfRange, "Flight Level entry Min is FL040"},
        {"FL415", false, 0, kOutOfRange, "Flight Level entry Max is FL410"},
        {"41002", false, 0, kOutOfRange, "Flight Level entry Max is FL410"},
        {"FL", false, 0, kFormatError, format},
        {"FL3L0", false, 0, kFormatError, format},
        {"LF350", false, 0, kFormatError, format},
        {"F350", false, 0, kFormatError, format},
        {"350A", false, 0, kFormatError, format},
        {"350000", false, 0, kFormatError, format},
        {"", false, 0, "", ""},
    };
    CheckDoubles(cases, [&](const char* t, double& v) { return m_page.GetFlightLevel(t, v); });
}

TEST_F(NumericParsers, flight_level_refusals_are_logged_with_the_entry)
{
    double value = 0.0;
    EXPECT_NE(Parse([&] {
                  return m_page.GetFlightLevel("FL415", value);
              }).log.find("CMcduBasePage::GetFlightLevel->Above Max FL FL415"),
              std::string::npos);
    EXPECT_NE(Parse([&] {
                  return m_page.GetFlightLevel("FL3X", value);
              }).log.find("CMcduBasePage::GetFlightLevel->Format Error FL3X"),
              std::string::npos);
}

TEST_F(NumericParsers, altitudes_round_to_ten_feet_up_to_41001)
{
    const char* format = "Altitude entry expected to be NNNN, or NNNNN,  eg 1000 or 13000";
    // The range is checked before rounding: 41002 would round to 41000 and pass, but is refused.
    // 1005 goes up to 1010 and 1004 down to 1000. An empty entry is a format error here, while
    // GetFlightLevel refuses it silently.
    const DoubleCase cases[] = {
        {"1005", true, 1010 * Units::kFootLegacy, "", ""},
        {"1004", true, 1000 * Units::kFootLegacy, "", ""},
        {"0", true, 0.0, "", ""},
        {"41001", true, 41000 * Units::kFootLegacy, "", ""},
        {"41002", false, 0, kOutOfRange, "Beyond Max value of 41001.000000"},
        {"", false, 0, kFormatError, format},
        {"12A", false, 0, kFormatError, format},
        {"-100", false, 0, kFormatError, format},
        {"100000", false, 0, kFormatError, format},
    };
    CheckDoubles(cases, [&](const char* t, double& v) { return m_page.GetAltitude(t, v); });
}

TEST_F(NumericParsers, decision_height_takes_no_or_up_to_700_feet)
{
    const DoubleCase cases[] = {
        {"NO", true, 0.0, "", ""},
        {"NODH", true, 0.0, "", ""},
        {"200", true, 200 * Units::kFootLegacy, "", ""},
        {"700", true, 700 * Units::kFootLegacy, "", ""},
        {"710", false, 0, kOutOfRange, "Beyond Max value of 700.000000"},
        {"", false, 0, kFormatError, "Altitude entry expected to be NNNN, or NNNNN,  eg 1000 or 13000"},
        {"N0", false, 0, kFormatError, "Altitude entry expected to be NNNN, or NNNNN,  eg 1000 or 13000"},
    };
    CheckDoubles(cases, [&](const char* t, double& v) { return m_page.GetDecisionHeight(t, v); });
}

TEST_F(NumericParsers, check_range_is_inclusive_and_names_the_bound_it_passed)
{
    // The value is the middle argument, between the lower and the upper bound. Both bounds pass;
    // 99.5 does not, so the value must not be cut to an integer first.
    EXPECT_TRUE(Parse([&] { return m_page.CheckRange(-99, -99, 99); }).accepted);
    EXPECT_TRUE(Parse([&] { return m_page.CheckRange(-99, 99, 99); }).accepted);
    ExpectRefused(Parse([&] { return m_page.CheckRange(-99, 99.5, 99); }), kOutOfRange,
                  "Beyond Max value of 99.000000");
    ExpectRefused(Parse([&] { return m_page.CheckRange(-99, -100, 99); }), kOutOfRange,
                  "below Min value of -99.000000");
}

TEST_F(NumericParsers, perf_speeds_in_knots_or_mach)
{
    const char* knots = "Speed entry invalid, expect NNN between 100 and 350";
    const char* mach = "Speed entry invalid, expect .NN between 0.4 and 0.82";
    // A decimal point selects Mach, which is returned in thousandths: .78 gives 780. Knots end at
    // 350 and Mach starts at 400, so one integer can hold both without confusion. The point also
    // picks the help text, as .7A and 25O (with a letter O) show.
    const IntCase cases[] = {
        {".78", true, 780, "", ""},
        {".861", true, 861, "", ""},
        {"0.4", true, 400, "", ""},
        {"350", true, 350, "", ""},
        {"100", true, 100, "", ""},
        {".87", false, 0, kEntryOutOfRange, mach},
        {".39", false, 0, kEntryOutOfRange, mach},
        {"351", false, 0, kEntryOutOfRange, knots},
        {"99", false, 0, kEntryOutOfRange, knots},
        {".7A", false, 0, kFormatError, mach},
        {"25O", false, 0, kFormatError, knots},
        {"", false, 0, "", ""},
    };
    CheckInts(cases, [&](const char* t, int& v) { return m_page.GetPerfSpeedOrMach(t, v); });
}

TEST_F(NumericParsers, qnh_in_hectopascals_or_inches_between_950_and_1050)
{
    const char* format = "QNH entry expected to be NNNN, NNN,  or NN.NN,  eg 1013, 980, 29.72";
    const char* low = "Below Min QNH of 950, 28.06";
    // A point marks inches of mercury, at about 33.86 hPa each, and the result is cut to whole
    // hectopascals: 29.92 gives 1013.2 and so 1013, 29.9 gives 1012.5 and so 1012. 28.05 comes to
    // about 949.9 and is refused. Length is checked before range, so 10130 is a format error and
    // not too high.
    const IntCase cases[] = {
        {"29.92", true, 1013, "", ""},
        {"28.06", true, 950, "", ""},
        {"29.9", true, 1012, "", ""},
        {"1013", true, 1013, "", ""},
        {"1050", true, 1050, "", ""},
        {"950", true, 950, "", ""},
        {"28.05", false, 0, kOutOfRange, low},
        {"1051", false, 0, kOutOfRange, "Beyond Max QNH of 1050, 31.01"},
        {"949", false, 0, kOutOfRange, low},
        {"10130", false, 0, kFormatError, format},
        {"29.921", false, 0, kFormatError, format},
        {"10", false, 0, kFormatError, format},
        {"", false, 0, kFormatError, format},
        // A number that cannot be read is refused as below the minimum.
        {"10A3", false, 0, kOutOfRange, low},
    };
    CheckInts(cases, [&](const char* t, int& v) { return m_page.GetQnh(t, v); });
}

TEST_F(NumericParsers, temperatures_signed_within_99_degrees)
{
    const char* format = "Temperature entry expected to be NN, -NN or +NN,  eg -23, +10 or 15";
    // Up to four characters pass the format check, so -100 is refused by the range and 12345 by
    // its form. A sign needs at least one digit after it.
    const IntCase cases[] = {
        {"-23", true, -23, "", ""},
        {"+10", true, 10, "", ""},
        {"15", true, 15, "", ""},
        {"-99", true, -99, "", ""},
        {"-100", false, 0, kOutOfRange, "below Min value of -99.000000"},
        {"100", false, 0, kOutOfRange, "Beyond Max value of 99.000000"},
        {"", false, 0, kFormatError, format},
        {"+", false, 0, kFormatError, format},
        {"-2A", false, 0, kFormatError, format},
        {"12345", false, 0, kFormatError, format},
    };
    CheckInts(cases, [&](const char* t, int& v) { return m_page.GetTemp(t, v); });
}

TEST_F(NumericParsers, radials_of_digits_up_to_360)
{
    const char* format = "Radial entry expected to be 000 - 360, eg 230, 012, 359 ";
    // Length is not limited: 14 digits exceed a 32-bit integer and must still be reported as
    // beyond the maximum. An empty entry is accepted as 0, unlike in the other parsers here, and
    // 360 is not turned into 0.
    const IntCase cases[] = {
        {"012", true, 12, "", ""},
        {"360", true, 360, "", ""},
        {"", true, 0, "", ""},
        {"361", false, 0, kOutOfRange, "Beyond Max value of 360.000000"},
        {"99999999999999", false, 0, kOutOfRange, "Beyond Max value of 360.000000"},
        {"-10", false, 0, kFormatError, format},
        {"12.5", false, 0, kFormatError, format},
    };
    CheckInts(cases, [&](const char* t, int& v) { return m_page.GetRadial(t, v); });
}

TEST_F(NumericParsers, approach_wind_as_direction_and_speed)
{
    const char* format = "Wind Entry expected to be NNN/NNN that is DIR/SPD, EG 24/7 or 012/14";
    // A malformed entry such as 24 gets the range message with the plain format text, whereas
    // 361/10 and 10/201 quote the entry in the help. Spaces are dropped before CLR is recognised,
    // and CLR sets both values to 0.
    const struct
    {
        const char* text;
        bool accepted;
        double direction;
        double speedKnots;
        const char* message;
        const char* help;
    } cases[] = {
        {"24/7", true, 24, 7, "", ""},
        {"012/14", true, 12, 14, "", ""},
        {"360/200", true, 360, 200, "", ""},
        {"CLR", true, 0, 0, "", ""},
        {" C L R", true, 0, 0, "", ""},
        {"361/10", false, 0, 0, kEntryOutOfRange,
         "scratch pad entry was >361/10< "
         "Wind Entry expected to be NNN/NNN that is DIR/SPD, EG 24/7 or 012/14"},
        {"10/201", false, 0, 0, kEntryOutOfRange,
         "scratch pad entry was >10/201< "
         "Wind Entry expected to be NNN/NNN that is DIR/SPD, Spd < 200 knts "},
        {"24", false, 0, 0, kEntryOutOfRange, format},
        {"24/7/5", false, 0, 0, kEntryOutOfRange, format},
        {"24/7K", false, 0, 0, kEntryOutOfRange, format},
        {"", false, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("entry >") + c.text + "<");
        double direction = kUntouched;
        double speed = kUntouched;
        const ParseOutcome outcome = Parse([&] { return m_page.GetWind(c.text, direction, speed); });
        if (c.accepted) {
            ExpectAccepted(outcome);
            EXPECT_DOUBLE_EQ(direction, c.direction);
            EXPECT_DOUBLE_EQ(speed, c.speedKnots * Units::kKnotLegacy);
        } else {
            ExpectRefused(outcome, c.message, c.help);
            // Row 10/201 has a valid direction and a bad speed, so neither value may be written
            // until both are checked.
            EXPECT_EQ(direction, kUntouched);
            EXPECT_EQ(speed, kUntouched);
        }
    }
}

TEST_F(NumericParsers, trip_wind_head_or_tail_up_to_200_knots)
{
    // Headwind is negative and tailwind positive: HD025 and -30 are headwinds, T10 and TL200
    // tailwinds. Letters count just as a prefix, so H1D0 is refused, and HD0250 has one digit too
    // many.
    const DoubleCase cases[] = {
        {"HD025", true, -25 * Units::kKnotLegacy, "", ""},
        {"T10", true, 10 * Units::kKnotLegacy, "", ""},
        {"TL200", true, 200 * Units::kKnotLegacy, "", ""},
        {"-30", true, -30 * Units::kKnotLegacy, "", ""},
        {"+0", true, 0.0, "", ""},
        {"X10", false, 0, kFormatError,
         "scratch pad entry was >X10< "
         "Wind Entry expected to be -XXX, HXXX, HDXXX, +XXX, TXXX or TLXXX"},
        {"H1D0", false, 0, kFormatError,
         "scratch pad entry was >H1D0< "
         "Wind Entry expected to be -XXX, HXXX, HDXXX, +XXX, TXXX or TLXXX"},
        {"HD0250", false, 0, kFormatError,
         "scratch pad entry was >HD0250< "
         "Wind Entry expected to be -XXX, HXXX, HDXXX, +XXX, TXXX or TLXXX"},
        {"T201", false, 0, kEntryOutOfRange,
         "scratch pad entry was >T201< "
         "Wind Entry expected to be between 1 and 200 knts"},
        {"", false, 0, "", ""},
    };
    CheckDoubles(cases, [&](const char* t, double& v) { return m_page.GetTripWind(t, v); });
}

TEST_F(NumericParsers, vapp_refusals_send_help_texts_only)
{
    // The help text repeats the entry, so an empty one leaves two spaces before knots. It is
    // treated as too low, and CLR is refused without any text.
    const IntCase cases[] = {
        {"140", true, 140, "", ""},
        {"350", true, 350, "", ""},
        {"99", false, 0, "", "VAPP entry too low at 99 knots"},
        {"", false, 0, "", "VAPP entry too low at  knots"},
        {"351", false, 0, "", "VAPP entry too high at 351 knots"},
        {"14O", false, 0, "", "Expected an Integer Entry eg 123 or 5 or 2323"},
        {"CLR", false, 0, "", ""},
    };
    CheckInts(cases, [&](const char* t, int& v) { return m_page.GetVapp(t, v); });
}

TEST_F(NumericParsers, time_of_hours_minutes_and_seconds_with_an_optional_sign)
{
    const char* shortText = "Expected HHMMSS, or +HHMMSS or -HHMMSS";
    const char* range = "Expected +/- HHMMS  range 0-235959";
    // Digits are read in pairs from the left, so 12305 is 12:30:05 with a single last digit, and
    // what follows the sixth digit is ignored. 1230 has no seconds and is a format error; in
    // 12-500 the pair -5 is out of range.
    const struct
    {
        const char* text;
        bool accepted;
        // Sign, hours, minutes, seconds and total. The sign is 1, -1, or 0 when none was typed,
        // and the total stays positive: -010203 gives 3600 + 120 + 3 = 3723.
        TimeEntry time;
        const char* message;
        const char* help;
    } cases[] = {
        {"+123000", true, {1, 12, 30, 0, 45000}, "", ""},
        {"-010203", true, {-1, 1, 2, 3, 3723}, "", ""},
        {"235959", true, {0, 23, 59, 59, 86399}, "", ""},
        {"12305", true, {0, 12, 30, 5, 45005}, "", ""},
        {"12300099", true, {0, 12, 30, 0, 45000}, "", ""},
        {"240000", false, {}, kOutOfRange, range},
        {"126000", false, {}, kOutOfRange, range},
        {"123060", false, {}, kOutOfRange, range},
        {"12-500", false, {}, kOutOfRange, range},
        {"1230", false, {}, kFormatError, shortText},
        {"", false, {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("entry >") + c.text + "<");
        // Sevens in every field, a sign no accepted row expects, so that a partly written result
        // of a refused entry is seen.
        TimeEntry time{7, 7, 7, 7, 7};
        const ParseOutcome outcome = Parse([&] { return m_page.GetTime(c.text, time); });
        const TimeEntry expected = c.accepted ? c.time : TimeEntry{7, 7, 7, 7, 7};
        if (c.accepted)
            ExpectAccepted(outcome);
        else
            ExpectRefused(outcome, c.message, c.help);
        EXPECT_EQ(time.sign, expected.sign);
        EXPECT_EQ(time.hours, expected.hours);
        EXPECT_EQ(time.minutes, expected.minutes);
        EXPECT_EQ(time.seconds, expected.seconds);
        EXPECT_EQ(time.totalSeconds, expected.totalSeconds);
    }
}

TEST_F(NumericParsers, lateral_offset_left_positive_right_negative_from_1_to_50_miles)
{
    const char* format = "Expected LNN, or NNL, or RNN, or NNR";
    const char* range = "Expected LNN, or NNL, or RNN, or NNR range 1-50";
    // The side letter may stand before or after the miles. L alone counts as 0 miles and fails the
    // range of 1 to 50, but a missing letter or a third digit is a format error.
    const DoubleCase cases[] = {
        {"L10", true, 10 * Units::kNmLegacy, "", ""},
        {"10L", true, 10 * Units::kNmLegacy, "", ""},
        {"5L", true, 5 * Units::kNmLegacy, "", ""},
        {"R5", true, -5 * Units::kNmLegacy, "", ""},
        {"50R", true, -50 * Units::kNmLegacy, "", ""},
        {"L0", false, 0, kOutOfRange, range},
        {"L51", false, 0, kOutOfRange, range},
        {"L", false, 0, kOutOfRange, range},
        {"L100", false, 0, kFormatError, format},
        {"10", false, 0, kFormatError, format},
        {"", false, 0, "", ""},
    };
    CheckDoubles(cases, [&](const char* t, double& v) { return m_page.GetOffset(t, v); });
}

TEST_F(NumericParsers, derate_d1_d2_or_clear)
{
    const struct
    {
        const char* text;
        bool accepted;
        bool d1;
        bool d2;
    } cases[] = {
        {"D1", true, true, false}, {"D 2", true, false, true}, {"CLR", true, false, false},
        {"D3", false, true, true}, {"", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("entry >") + c.text + "<");
        // Both flags start true so that D1 has to clear d2, CLR has to clear both, and a refused
        // D3 has to leave both alone.
        bool d1 = true;
        bool d2 = true;
        const ParseOutcome outcome = Parse([&] { return m_page.GetDerate(c.text, d1, d2); });
        EXPECT_EQ(outcome.accepted, c.accepted);
        EXPECT_EQ(d1, c.d1);
        EXPECT_EQ(d2, c.d2);
    }
    ExpectRefused(Parse([&] {
                      bool d1 = false, d2 = false;
                      return m_page.GetDerate("D3", d1, d2);
                  }),
                  kFormatError, "Expected D1 or D2 or CLR");
}

TEST_F(NumericParsers, cruise_flight_level_entry_writes_the_text_and_altitude_and_sets_valid_only)
{
    // Cleared first, so that the check after the entry shows that the method sets entered and
    // leaves changed alone.
    m_data->CruiseFlightLevel.changed = false;
    ExpectAccepted(Parse([&] {
        m_page.EnterCruiseFlightLevel("350");
        return true;
    }));
    EXPECT_STREQ(m_data->CruiseFlightLevel.text, "FL350");
    EXPECT_NEAR(m_data->CruiseAltitude, 10668.0, 1e-6);
    EXPECT_TRUE(m_data->CruiseFlightLevel.entered);
    EXPECT_FALSE(m_data->CruiseFlightLevel.changed);

    const ParseOutcome refused = Parse([&] {
        m_page.EnterCruiseFlightLevel("FL415");
        return false;
    });
    ExpectRefused(refused, kOutOfRange, "Flight Level entry Max is FL410");
    EXPECT_STREQ(m_data->CruiseFlightLevel.text, "FL350");
}

TEST_F(NumericParsers, cruise_isa_temperature_of_the_cruise_altitude)
{
    m_data->CruiseAltitude = 0.0;
    m_page.SetCruiseIsaTemperature();
    EXPECT_NEAR(m_data->CruiseIsaTemperature, 15.0, 1e-6);
    // 15 degrees less 6.5 per 1000 m gives 15 - 71.5 = -56.5 at 11000 m. Above that the
    // temperature stays constant; carrying on the fall would give -63 at 12000 m. The altitude has
    // to be set before the call, as the method reads it from the block.
    m_data->CruiseAltitude = 11000.0;
    m_page.SetCruiseIsaTemperature();
    EXPECT_NEAR(m_data->CruiseIsaTemperature, -56.5, 1e-6);
    m_data->CruiseAltitude = 12000.0;
    m_page.SetCruiseIsaTemperature();
    EXPECT_NEAR(m_data->CruiseIsaTemperature, -56.5, 1e-6);
}

TEST_F(NumericParsers, flight_level_field_reads_into_the_records_decimal_value)
{
    ScratchpadRecord record{};
    std::strcpy(record.text, "FL370");
    record.decimalValue = kUntouched;
    EXPECT_TRUE(m_page.ReadFlightLevelField(record));
    EXPECT_NEAR(record.decimalValue, 37000 * Units::kFootLegacy, 1e-6);
    std::strcpy(record.text, "FL420");
    // Reset, because the 37000 ft left by the accepted entry would hide whether the refused FL420
    // wrote anything.
    record.decimalValue = kUntouched;
    EXPECT_FALSE(m_page.ReadFlightLevelField(record));
    EXPECT_EQ(record.decimalValue, kUntouched);
}
