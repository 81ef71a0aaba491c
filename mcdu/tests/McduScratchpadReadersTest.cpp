/*
 * Checks how the page's scratchpad readers turn typed text into numbers, city pairs, idents and
 * airports, and what they leave behind on a refusal. Most calls go through Parse, which clears the
 * message request and help text first and then reports the result, message and help of that call
 * alone. The readers differ in whether a refused entry raises a message, sends a help text or
 * overwrites the caller's value, so the tests start from -1 to tell these apart. The database
 * tests add small navigation files to the same fixture.
 */
#include "mcdu/tests/McduParserFixture.h"

#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using mcdu_test::ExpectRefused;
using mcdu_test::ParseOutcome;

namespace {

class ScratchpadReaders : public mcdu_test::ParserFixture
{
protected:
    static ScratchpadRecord Record(const char* text)
    {
        ScratchpadRecord record{};
        std::strcpy(record.text, text);
        record.hasText = text[0] != '\0';
        return record;
    }
};

} // namespace

TEST_F(ScratchpadReaders, unsigned_integer_sends_only_a_help_text)
{
    // No accepted entry here gives -1, so finding it again proves that the refused parse did not
    // write.
    int value = -1;
    const ParseOutcome letters = Parse([&] { return m_page.GetUnsignedInteger("12A", value); });
    ExpectRefused(letters, "", "Expected an Integer Entry eg 123 or 5 or 2323");
    EXPECT_EQ(value, -1);

    // Empty text is refused silently, with neither message nor help text.
    const ParseOutcome empty = Parse([&] { return m_page.GetUnsignedInteger("", value); });
    ExpectRefused(empty, "", "");
    EXPECT_EQ(value, -1);

    // A leading zero does not make the number octal: 0123 is 123, not 83.
    EXPECT_TRUE(Parse([&] { return m_page.GetUnsignedInteger("0123", value); }).accepted);
    EXPECT_EQ(value, 123);

    // Here an empty text counts as an entry of 0, while a null pointer is still refused.
    EXPECT_TRUE(m_page.GetIntegerOrZero("", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(m_page.GetIntegerOrZero(nullptr, value));
    EXPECT_TRUE(m_page.GetIntegerOrZero("42", value));
    EXPECT_EQ(value, 42);
}

// A sign is allowed by the format, so -5 is read as a number and fails on the range, whereas 5A
// fails on the format. Empty text is accepted as 0.
TEST_F(ScratchpadReaders, signed_integer_between_0_and_999)
{
    const char* help = "Expected an Integer Entry between 0 and 999";
    const struct
    {
        const char* text;
        bool accepted;
        int value;
        const char* message;
    } cases[] = {
        {"+5", true, 5, ""},
        {"999", true, 999, ""},
        {"", true, 0, ""},
        {"-5", false, 0, "OUT OF RANGE"},
        {"1000", false, 0, "OUT OF RANGE"},
        {"5A", false, 0, "FORMAT ERROR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text >") + c.text + "<");
        int value = -1;
        const ParseOutcome outcome = Parse([&] { return m_page.GetSignedInteger(c.text, value); });
        // Checked for refused rows too: this reader puts 0 in place of the -1, unlike
        // GetUnsignedInteger, which leaves the value alone.
        EXPECT_EQ(value, c.value);
        if (c.accepted) {
            EXPECT_TRUE(outcome.accepted);
            EXPECT_EQ(outcome.message, "");
        } else {
            ExpectRefused(outcome, c.message, help);
        }
    }
}

// Reading stops at a second point, so 1.2.3 gives 1.2. A sign or a comma is refused with the help
// text, an empty text without one, and a refusal leaves the value at -1.
TEST_F(ScratchpadReaders, decimal_of_digits_and_points)
{
    const struct
    {
        const char* text;
        bool accepted;
        double value;
        const char* help;
    } cases[] = {
        {"123.4", true, 123.4, ""},
        {"5", true, 5.0, ""},
        {".5", true, 0.5, ""},
        {"1.2.3", true, 1.2, ""},
        {"", false, -1.0, ""},
        {"-1.5", false, -1.0, "Expected an decimal Entry, eg 123.4 or 1.23 or 5.0 or 2.323"},
        {"1,5", false, -1.0, "Expected an decimal Entry, eg 123.4 or 1.23 or 5.0 or 2.323"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text >") + c.text + "<");
        double value = -1.0;
        const ParseOutcome outcome = Parse([&] { return m_page.GetDecimal(c.text, value); });
        EXPECT_EQ(outcome.accepted, c.accepted);
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_EQ(outcome.help, c.help);
        EXPECT_EQ(outcome.message, "");
    }
    double value = -1.0;
    EXPECT_FALSE(m_page.GetDecimal(nullptr, value));
}

// Both limits are included. A number outside them is still stored in the record, so 211 is refused
// yet integerValue becomes 211; callers must go by the result, not the value. Text that is no
// number, such as 15O with a letter O, leaves the -1.
TEST_F(ScratchpadReaders, speed_field_between_100_and_210_keeps_a_refused_value)
{
    const struct
    {
        const char* text;
        bool accepted;
        int value;
        const char* help;
    } cases[] = {
        {"210", true, 210, ""},
        {"100", true, 100, ""},
        {"211", false, 211, "Value of 211 too high"},
        {"99", false, 99, "Value of 99 too low"},
        {"15O", false, -1, "Expected an Integer Entry NNN eg 123 or 156"},
        {"", false, -1, "Expected an Integer Entry NNN eg 123 or 156"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text >") + c.text + "<");
        ScratchpadRecord record = Record(c.text);
        record.integerValue = -1;
        const ParseOutcome outcome = Parse([&] { return m_page.ReadSpeedField(record); });
        EXPECT_EQ(record.integerValue, c.value);
        if (c.accepted) {
            EXPECT_TRUE(outcome.accepted);
            EXPECT_EQ(outcome.message, "");
        } else {
            ExpectRefused(outcome, "ENTRY OUT OF RANGE", c.help);
        }
    }

    // In phase 2 even 150, which is within the limits, is refused without message or help and is
    // not stored. The phase is set before Parse takes its copy of the block, so it does not count
    // as a change.
    m_data->FmsPhase = 2;
    ScratchpadRecord record = Record("150");
    record.integerValue = -1;
    ExpectRefused(Parse([&] { return m_page.ReadSpeedField(record); }), "", "");
    EXPECT_EQ(record.integerValue, -1);
}

// These readers take their text from the record and put the number back into it, in integerValue
// or decimalValue. An origin and destination entry needs both idents: EGLL alone is refused.
TEST_F(ScratchpadReaders, field_readers_fill_the_records_values)
{
    ScratchpadRecord record = Record("0250");
    EXPECT_TRUE(m_page.ReadScratchpadInteger(record));
    EXPECT_EQ(record.integerValue, 250);

    record = Record("25.5");
    EXPECT_TRUE(m_page.ReadDecimalField(record));
    EXPECT_DOUBLE_EQ(record.decimalValue, 25.5);

    record = Record("EGLL/LFPG");
    EXPECT_TRUE(m_page.ReadOriginDestinationField(record));
    record = Record("EGLL");
    EXPECT_FALSE(m_page.ReadOriginDestinationField(record));
}

// Loads one VOR, one fix and two airports from files written for the test. The managers that read
// them are locals of SetUp, yet the page finds the data afterwards, so it is shared beyond the
// instances and must be unloaded explicitly.
class ScratchpadDatabaseReaders : public ScratchpadReaders
{
protected:
    void SetUp() override
    {
        ScratchpadReaders::SetUp();
        // Data left loaded by an earlier test would otherwise mix with these files.
        Unload();
        m_folder.Write("pssvor.dat", "VOR header\nBNN 51.7 -0.5 113.75 ;BOVINGDON\n");
        // Only a header, so BNN can be found through the VOR file alone.
        m_folder.Write("pssndb.dat", "NDB header\n");
        CNavAidManager navAids;
        ASSERT_TRUE(navAids.ReadDataBase(m_folder.Folder().c_str())) << navAids.GetErrorText();
        CFixManager fixes;
        ASSERT_TRUE(fixes.ReadFixDataBase(
            m_folder.Write("pssfix.dat", "ident|latitude|longitude\nDVR01|51.1|1.3\n").c_str()))
            << fixes.GetErrorText();
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase(
            m_folder
                .Write("PSSAPT.dat", "header\nEGKK 51.148 -0.19 202 ;LONDON GATWICK\nEGLL 51.4775 -0.461389 "
                                     "83 ;LONDON HEATHROW\n")
                .c_str()))
            << airports.GetErrorText();
    }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        CNavAidManager::UnloadForTest();
        CFixManager::UnloadForTest();
        CAirportManager::UnloadForTest();
    }

    // The request word for the right-hand lights of side 0, the side the page is bound to.
    int RightLight() const { return m_record->mcduFms.mcduScreens[0].annunciators[1]; }

    TestFolder m_folder;
};

TEST_F(ScratchpadDatabaseReaders, an_unknown_ident_raises_not_in_data_base_and_the_top_right_light)
{
    ScratchpadRecord navAid = Record("BNN");
    EXPECT_TRUE(Parse([&] { return m_page.IsIdentInDataBase(navAid); }).accepted);
    ScratchpadRecord fix = Record("DVR01");
    EXPECT_TRUE(Parse([&] { return m_page.IsIdentInDataBase(fix); }).accepted);
    // Must come before the unknown ident: Parse resets the message request but not the record, so
    // a light once raised stays on for later checks.
    EXPECT_EQ(RightLight(), 0);

    ScratchpadRecord unknown = Record("ABCDEFGHIJKLMNOPQRSTUVWX");
    const ParseOutcome outcome = Parse([&] { return m_page.IsIdentInDataBase(unknown); });
    EXPECT_FALSE(outcome.accepted);
    // An ident of 24 characters stands in the request alone; the three-letter one below is
    // followed by NOT IN DATA BASE.
    EXPECT_STREQ(m_data->MessageRequest[0].text, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(RightLight(), 1);

    ScratchpadRecord shortIdent = Record("XYZ");
    Parse([&] { return m_page.IsIdentInDataBase(shortIdent); });
    EXPECT_STREQ(m_data->MessageRequest[0].text, "XYZ NOT IN DATA BASE");
}

TEST_F(ScratchpadDatabaseReaders, airport_index_or_0_with_a_help_text)
{
    // Starting from -1 shows that the 0 for an unknown airport was returned by the call.
    int index = -1;
    // The lambda stores the index and turns it into the bool that Parse expects, 0 counting as
    // refused.
    ParseOutcome outcome = Parse([&] { return (index = m_page.GetAirport("LFPG")) != 0; });
    EXPECT_EQ(index, 0);
    EXPECT_EQ(outcome.help, "CMcduBasePage::GetAirport->Airport LFPG is not on the database");

    outcome = Parse([&] { return (index = m_page.GetAirport("EGLL")) != 0; });
    EXPECT_EQ(outcome.help, "");
    EXPECT_EQ(index, 1);
}
