/*
 * Checks how the base page recognises the form of a place entry and how it reads latitudes,
 * longitudes, pairs of them, place/bearing/distance and place/distance. The table cases wrap the
 * parser call in a lambda for Parse, then judge the ParseOutcome it returns: message, help text,
 * log and whether the data block stayed unchanged. Output variables are preset to a marker
 * beforehand, so a refused entry that still wrote something shows up. The readers are called
 * directly here, without GetEntryType first, and they do not split a text by the same rules as it
 * does.
 */
#include "core/Units.h"
#include "mcdu/tests/McduParserFixture.h"

namespace {

using mcdu_test::ExpectAccepted;
using mcdu_test::ExpectRefused;
using mcdu_test::ParseOutcome;

// No case in these tables expects this value, so finding it afterwards means that the parser did
// not write.
constexpr double kUnset = -12345.0;

// B is the place of the hemisphere letter, D a degree digit and M a minute digit: N5130.0 is 51
// degrees 30.0 minutes north.
const char* const kLatitudeHelp = "Expected BDDMM.M or DDMM.MB";
const char* const kLongitudeHelp = "Expected BDDDMM.M or DDDMM.MB";

// Adds to the shared fixture a marked PlaceEntry and its check, for the parsers that fill a whole
// entry.
class PlaceParsersTest : public mcdu_test::ParserFixture
{
protected:
    // The page flag is marked too because GetPbd and GetPd must leave it alone even when they
    // accept the text.
    static PlaceEntry UnsetEntry()
    {
        PlaceEntry entry{};
        entry.pageFlag = 0xA5;
        entry.bearing = kUnset;
        entry.distance = kUnset;
        std::strcpy(entry.placeIdent, "OLD");
        return entry;
    }

    static void ExpectUnset(const PlaceEntry& entry)
    {
        EXPECT_EQ(entry.pageFlag, 0xA5);
        EXPECT_EQ(entry.bearing, kUnset);
        EXPECT_EQ(entry.distance, kUnset);
        EXPECT_STREQ(entry.placeIdent, "OLD");
    }
};

TEST_F(PlaceParsersTest, classifies_the_five_forms_and_refuses_a_text_of_no_form)
{
    // An empty text and a refused one both give kEntryNothing; they differ in that the empty one
    // raises no message. A leading slash is refused even though "/ABC" holds one usable field, and
    // so are four or more fields. ABC/090/10 and ABC/090-DEF/180 both have two slashes and are
    // told apart by the middle field.
    struct Case
    {
        const char* text;
        int type;
        bool refused; // FORMAT ERROR with the classifier's help text
    };
    const Case cases[] = {
        {"ABC", CMcduBasePage::kEntryName, false},
        {"ABC/10", CMcduBasePage::kEntryPlaceDistance, false},
        {"ABC/-10", CMcduBasePage::kEntryPlaceDistance, false},
        {"N5130.0/W00010.0", CMcduBasePage::kEntryLatLong, false},
        {"5130.0N/00010.0W", CMcduBasePage::kEntryLatLong, false},
        {"ABC/090/10", CMcduBasePage::kEntryPlaceBearingDistance, false},
        {"ABC/090-DEF/180", CMcduBasePage::kEntryPlaceBearingPair, false},
        {"ABC//10", CMcduBasePage::kEntryPlaceDistance, false}, // empty fields are skipped
        {"", CMcduBasePage::kEntryNothing, false},
        {"/ABC", CMcduBasePage::kEntryNothing, true},
        {"/", CMcduBasePage::kEntryNothing, true},
        {"A/B/C/D", CMcduBasePage::kEntryNothing, true},
        {"A/B/C/D/E/F", CMcduBasePage::kEntryNothing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int type = -1;
        const ParseOutcome outcome = Parse([&] {
            type = m_page.GetEntryType(c.text);
            // Parse needs a yes or no, so the type is kept through the capture and kEntryNothing
            // counts as not accepted.
            return type != CMcduBasePage::kEntryNothing;
        });
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(outcome.message, c.refused ? "FORMAT ERROR" : "");
        EXPECT_EQ(outcome.help, c.refused ? "Expected P/D/B or P/D or L/L or P/B-P/B or Name" : "");
        EXPECT_TRUE(outcome.blockUnchanged);
        if (c.refused) {
            EXPECT_NE(outcome.log.find(std::string("CMcduBasePage::GetEntryType  Error >") + c.text + "<"),
                      std::string::npos)
                << outcome.log;
        }
    }
}

TEST_F(PlaceParsersTest, reads_a_latitude_with_the_hemisphere_letter_at_either_end)
{
    // The last four characters apart from the letter are the minutes, and what stands before them
    // is the degrees. S0130.5 is 1 + 30.5 / 60 = 1.508333, negative for south. In N123430.0 the
    // minutes are 30.0 and the degrees 12, taken from 1234, which gives 12.5.
    struct Case
    {
        const char* text;
        bool accepted;
        double latitude;
    };
    const Case cases[] = {
        {"N5130.0", true, 51.5},
        {"5130.0N", true, 51.5},
        {"S0130.5", true, -1.508333},
        {"0130.5S", true, -1.508333},
        {"N8959.9", true, 89.998333},
        {"N30.0", true, 0.5},      // no degree digits count 0
        {"N123430.0", true, 12.5}, // only the first two degree digits are read
        {"N9000.0", false, 0.0},   // 90 is above 89.999
        {"N5160.0", false, 0.0},   // 60 minutes
        {"5130.0X", false, 0.0},   // no hemisphere letter
        {"E5130.0", false, 0.0},
        {"N130", false, 0.0}, // fewer than four characters after the letter
        {"N", false, 0.0},
        {"N5NAN0", false, 0.0}, // minutes that read as no finite number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double latitude = kUnset;
        const ParseOutcome outcome = Parse([&] { return m_page.GetLatitude(latitude, c.text); });
        if (c.accepted) {
            ExpectAccepted(outcome);
            // The table gives six decimals, hence the tolerance.
            EXPECT_NEAR(latitude, c.latitude, 1e-6);
        } else {
            ExpectRefused(outcome, "FORMAT ERROR", kLatitudeHelp);
            EXPECT_EQ(latitude, kUnset);
            // The log entry carries the name GetLatLong although GetLatitude was called, so a
            // search of the log has to use that name.
            EXPECT_NE(outcome.log.find(std::string("CMcduBasePage::GetLatLong  Error >") + c.text + "<"),
                      std::string::npos)
                << outcome.log;
        }
    }
}

TEST_F(PlaceParsersTest, reads_a_longitude_up_to_the_degree_limit_of_189_999)
{
    // Degrees from 180 up to the limit are accepted as they stand and not wrapped: E18500.0 gives
    // 185.0, not -175. Code that uses the result has to cope with values beyond 180. The
    // hemisphere letter must be E or W, and 60 minutes are refused as for a latitude.
    struct Case
    {
        const char* text;
        bool accepted;
        double longitude;
    };
    const Case cases[] = {
        {"W00010.0", true, -0.166667}, {"00010.0W", true, -0.166667}, {"E12330.0", true, 123.5},
        {"12330.0E", true, 123.5},     {"E18500.0", true, 185.0},     {"W19000.0", false, 0.0},
        {"E12360.0", false, 0.0},      {"N12330.0", false, 0.0},      {"E5NAN0", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double longitude = kUnset;
        const ParseOutcome outcome = Parse([&] { return m_page.GetLongitude(longitude, c.text); });
        if (c.accepted) {
            ExpectAccepted(outcome);
            EXPECT_NEAR(longitude, c.longitude, 1e-6);
        } else {
            ExpectRefused(outcome, "FORMAT ERROR", kLongitudeHelp);
            EXPECT_EQ(longitude, kUnset);
        }
    }
}

TEST_F(PlaceParsersTest, a_lat_long_entry_needs_two_halves_that_both_read)
{
    double latitude = kUnset;
    double longitude = kUnset;
    ExpectAccepted(Parse([&] { return m_page.GetLatLongEntry(latitude, longitude, "N5130.0/W00010.0"); }));
    EXPECT_NEAR(latitude, 51.5, 1e-9);
    EXPECT_NEAR(longitude, -0.166667, 1e-6);

    // One field, or three: refused without a message of its own.
    for (const char* text : {"N5130.0", "N5130.0/W00010.0/X", ""}) {
        SCOPED_TRACE(text);
        latitude = longitude = kUnset;
        // The empty strings expect a plain false: no message and no help text, so the pilot sees
        // nothing unless the caller raises it. The count must be exactly two, whereas GetPbd
        // ignores what follows its third field.
        ExpectRefused(Parse([&] { return m_page.GetLatLongEntry(latitude, longitude, text); }), "", "");
        EXPECT_EQ(latitude, kUnset);
    }

    // A bad longitude after a good latitude: the latitude is already written.
    latitude = longitude = kUnset;
    // After a false return the two outputs may be a new latitude beside an old longitude, so a
    // caller must use neither.
    ExpectRefused(Parse([&] { return m_page.GetLatLongEntry(latitude, longitude, "N5130.0/X00010.0"); }),
                  "FORMAT ERROR", kLongitudeHelp);
    EXPECT_NEAR(latitude, 51.5, 1e-9);
    EXPECT_EQ(longitude, kUnset);

    // A bad latitude stops before the longitude.
    latitude = longitude = kUnset;
    // N9130.0 is 91.5 degrees. The help text is the one for the latitude because the longitude is
    // not read after that.
    ExpectRefused(Parse([&] { return m_page.GetLatLongEntry(latitude, longitude, "N9130.0/W00010.0"); }),
                  "FORMAT ERROR", kLatitudeHelp);
    EXPECT_EQ(latitude, kUnset);
    EXPECT_EQ(longitude, kUnset);
}

TEST_F(PlaceParsersTest, reads_place_bearing_distance_within_its_ranges)
{
    // Both ends of the ranges are accepted: 0 and 359 for the bearing, 0 and 999 for the distance.
    // Empty fields keep their place here, so ABC//10 is bearing 0 and distance 10, while
    // GetEntryType skips the empty field and calls the same text a place/distance. A bearing too
    // large for an int stays out of range instead of wrapping into it.
    struct Case
    {
        const char* text;
        const char* help; // null: accepted
        const char* ident;
        double bearing;
        double distanceNm;
    };
    const Case cases[] = {
        {"ABC/090/10", nullptr, "ABC", 90.0, 10.0},
        {"ABC/0/999", nullptr, "ABC", 0.0, 999.0},
        {"ABC/359/0", nullptr, "ABC", 359.0, 0.0},
        {"ABC//10", nullptr, "ABC", 0.0, 10.0},        // an empty bearing counts 0
        {"ABC/9X/1X", nullptr, "ABC", 9.0, 1.0},       // the digits at the start of a field
        {"ABC/090/10/20", nullptr, "ABC", 90.0, 10.0}, // beyond the third field is ignored
        {"ABCDEFGHIJKL/10/20", nullptr, "ABCDEFGHI", 10.0, 20.0},
        {"ABC/10", "Expected Place / Bearing / Distance", "", 0, 0},
        {"ABC", "Expected Place / Bearing / Distance", "", 0, 0},
        {"ABC/360/10", "Expected Place / Bearing / Distance, where Bearing is 0 to 359", "", 0, 0},
        {"ABC/-1/10", "Expected Place / Bearing / Distance, where Bearing is 0 to 359", "", 0, 0},
        {"ABC/99999999999/10", "Expected Place / Bearing / Distance, where Bearing is 0 to 359", "", 0, 0},
        {"ABC/90/-1", "Expected Place / Bearing / Distance, where Distance is 0 to 999", "", 0, 0},
        {"ABC/90/1000", "Expected Place / Bearing / Distance, where Distance is 0 to 999", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlaceEntry entry = UnsetEntry();
        const ParseOutcome outcome = Parse([&] { return m_page.GetPbd(entry, c.text); });
        if (c.help == nullptr) {
            ExpectAccepted(outcome);
            EXPECT_EQ(entry.pageFlag, 0xA5);
            EXPECT_STREQ(entry.placeIdent, c.ident);
            EXPECT_EQ(entry.bearing, c.bearing);
            EXPECT_DOUBLE_EQ(entry.distance, c.distanceNm * Units::kNmLegacy);
        } else {
            ExpectRefused(outcome, "FORMAT ERROR", c.help);
            // A refused entry is left wholly as it was, even when an earlier field was good, as in
            // ABC/90/1000. GetLatLongEntry does not give that guarantee.
            ExpectUnset(entry);
            EXPECT_NE(outcome.log.find(std::string("CMcduBasePage::GetPbd  Error >") + c.text + "<"),
                      std::string::npos)
                << outcome.log;
        }
    }
    PlaceEntry entry = UnsetEntry();
    ASSERT_TRUE(m_page.GetPbd(entry, "ABC/0/999"));
    // The table compares against the same constant the conversion is named after, so this fixed
    // number pins the factor itself: 1849752.5 / 999 is about 1851.604 m to the mile. With 1852 m
    // the result would be 1850148 and the test would fail.
    EXPECT_NEAR(entry.distance, 1849752.5, 0.05);
}

TEST_F(PlaceParsersTest, reads_place_distance_either_side_of_the_place)
{
    // The sign is allowed here, unlike in GetPbd, and is kept in the stored distance. The blanks
    // in the two help texts differ, two before the slash in one and two after it in the other, and
    // they are compared exactly.
    struct Case
    {
        const char* text;
        const char* help; // null: accepted
        double distanceNm;
    };
    const Case cases[] = {
        {"ABC/10", nullptr, 10.0},
        {"ABC/-999", nullptr, -999.0},
        {"ABC/999", nullptr, 999.0},
        {"ABC/", nullptr, 0.0}, // an empty distance counts 0
        {"ABC", "Expected Place  / Distance", 0},
        {"ABC/1000", "Expected Place /  Distance, where Distance is -999 to 999", 0},
        {"ABC/-1000", "Expected Place /  Distance, where Distance is -999 to 999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlaceEntry entry = UnsetEntry();
        const ParseOutcome outcome = Parse([&] { return m_page.GetPd(entry, c.text); });
        if (c.help == nullptr) {
            ExpectAccepted(outcome);
            EXPECT_STREQ(entry.placeIdent, "ABC");
            // The bearing is written as 0 rather than left alone, so an entry reused from an
            // earlier place/bearing/distance does not keep its old bearing.
            EXPECT_EQ(entry.bearing, 0.0);
            EXPECT_DOUBLE_EQ(entry.distance, c.distanceNm * Units::kNmLegacy);
            EXPECT_EQ(entry.pageFlag, 0xA5);
        } else {
            ExpectRefused(outcome, "FORMAT ERROR", c.help);
            ExpectUnset(entry);
            EXPECT_NE(outcome.log.find(std::string("CMcduBasePage::GetPd  Error >") + c.text + "<"),
                      std::string::npos)
                << outcome.log;
        }
    }
    PlaceEntry entry = UnsetEntry();
    ASSERT_TRUE(m_page.GetPd(entry, "ABC/-999"));
    // The same fixed size as for GetPbd, with the sign kept.
    EXPECT_NEAR(entry.distance, -1849752.5, 0.05);
}

} // namespace
