// Numbers that no real navigation file holds make their line bad in every reader, and a
// line longer than a reader's buffer stays one line.

#include "navdata/DataLine.h"
#include "core/InputFileClass.h"
#include "navdata/CAirportManager.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture for the reader tests. The four managers are cleared by static calls, so what they load
// belongs to the class and not to one object; without the clearing, records of one test would be
// counted in the next.
class DataLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAirportManager::UnloadForTest();
        CRunwayManager::UnloadForTest();
        CFixManager::UnloadForTest();
        CNavAidManager::UnloadForTest();
    }
    // Clears again after the test, so that tests of other fixtures in the same process do not
    // start with these records.
    void TearDown() override { SetUp(); }

    // A good line, the bad one, a good line.
    static std::string Between(const std::string& good, const std::string& bad)
    {
        // The readers skip the first line, hence the header. The good record after the bad one
        // shows that reading goes on past a bad line, and since both good records are the same, a
        // count of 2 also shows that duplicates are kept.
        return "header\n" + good + "\n" + bad + "\n" + good + "\n";
    }

    TestFolder folder;
};

// A record padded with blanks to `length` characters (line end not counted).
std::string Padded(const std::string& record, std::size_t length)
{
    // `length` must not be less than the record's own size: the subtraction is unsigned and would
    // wrap to a huge count, on which std::string throws.
    return record + std::string(length - record.size(), ' ');
}

// A line of 1500 characters whose characters from 1023 on spell out another record, then
// lines that just fill the buffer, with either line end, then a plain line.
std::string LongLines(const std::string& record, const std::string& hidden)
{
    // The hidden record starts at offset 1023, just past what the buffer holds, and may be at most
    // 477 characters long (1500 - 1023) for the same unsigned subtraction. Five lines follow the
    // header: 1500 characters, 1023 with LF, 1022 with CR LF, 1021 with CR LF, and the bare
    // record. In the second and third the LF is the first character that no longer fits; in the
    // fourth it is the last that does.
    std::string longLine = Padded(record, 1023) + hidden + std::string(1500 - 1023 - hidden.size(), ' ');
    return "header\n" + longLine + "\n" + Padded(record, 1023) + "\n" + Padded(record, 1022) + "\r\n" +
           Padded(record, 1021) + "\r\n" + record + "\n";
}

} // namespace

// Each bad line is read in a file of its own, so a failure names the number that was wrongly
// accepted.
TEST_F(DataLineTest, airport_lines_with_impossible_numbers_are_bad_lines)
{
    const std::string good = "EGCC 53.35 -2.27 257 ;MANCHESTER";
    // Three kinds of bad number: finite but out of range (90.01 is just past the pole), spelled
    // nan or inf, and 1e309, which is too large for a double.
    const char* const bad[] = {"XXXX 3.4e9 1.0 100 ;BIG",  "XXXX 90.01 1 100 ;NORTH",
                               "XXXX 50 -180.5 100 ;WEST", "XXXX nan 1 100 ;NAN",
                               "XXXX 50 inf 100 ;INF",     "XXXX 50 1 1e309 ;HIGH",
                               "XXXX 50 1 30000 ;ABOVE",   "XXXX 50 1 -3300 ;BELOW"};
    for (const char* line : bad) {
        // Needed in each round, because a new manager object alone does not start with an empty
        // table.
        CAirportManager::UnloadForTest();
        CAirportManager airports;
        // A bad line does not fail the read; it is left out and counted.
        ASSERT_TRUE(airports.ReadDataBase(folder.Write("PSSAPT.dat", Between(good, line)).c_str()));
        EXPECT_EQ(airports.GetNumberOfAirports(), 2) << line;
        EXPECT_EQ(airports.GetBadLineCount(), 1) << line;
        // The bad line is kept as it was read, with its line end.
        EXPECT_EQ(std::string(airports.GetLastBadLine()), std::string(line) + "\n");
    }
    // The limits themselves are possible.
    CAirportManager::UnloadForTest();
    CAirportManager airports;
    ASSERT_TRUE(
        airports.ReadDataBase(folder.Write("PSSAPT.dat", Between(good, "XXXX -90 180 -1400 ;EDGE")).c_str()));
    // Latitude -90, longitude 180 and height -1400 are all accepted, so the ranges include their
    // ends: two good lines and this one make 3.
    EXPECT_EQ(airports.GetNumberOfAirports(), 3);
    EXPECT_EQ(airports.GetBadLineCount(), 0);
}

// Same scheme as for airports, with the bad number moved through the last six comma-separated
// fields.
TEST_F(DataLineTest, runway_lines_with_impossible_numbers_are_bad_lines)
{
    const std::string good = "EGLL,27L,ILL,3902,110.30,270.0,51.4648,-0.4341,25";
    // In the fifth field 50.00 is refused although 0 is taken further down, so the accepted
    // frequencies are a range plus the single value 0. The heading is bounded below (-1 is bad)
    // but may pass 360.
    const char* const bad[] = {"EGLL,27L,ILL,3902,110.30,270.0,3.4e9,-0.4341,25",
                               "EGLL,27L,ILL,3902,110.30,270.0,-90.5,-0.4341,25",
                               "EGLL,27L,ILL,3902,110.30,270.0,51.4648,181,25",
                               "EGLL,27L,ILL,3902,110.30,270.0,51.4648,nan,25",
                               "EGLL,27L,ILL,3902,50.00,270.0,51.4648,-0.4341,25",
                               "EGLL,27L,ILL,3902,1e10,270.0,51.4648,-0.4341,25",
                               "EGLL,27L,ILL,3902,inf,270.0,51.4648,-0.4341,25",
                               "EGLL,27L,ILL,3902,110.30,-1,51.4648,-0.4341,25",
                               "EGLL,27L,ILL,3902,110.30,1e300,51.4648,-0.4341,25",
                               "EGLL,27L,ILL,-5,110.30,270.0,51.4648,-0.4341,25",
                               "EGLL,27L,ILL,1e12,110.30,270.0,51.4648,-0.4341,25",
                               "EGLL,27L,ILL,3902,110.30,270.0,51.4648,-0.4341,1e309",
                               "EGLL,27L,ILL,3902,110.30,270.0,51.4648,-0.4341,9500",
                               "EGLL,27L,ILL,3902,110.30,270.0,51.4648,-0.4341,-1500"};
    for (const char* line : bad) {
        CRunwayManager::UnloadForTest();
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase(folder.Write("pssrwy.dat", Between(good, line)).c_str()));
        EXPECT_EQ(runways.GetNumberOfRunways(), 2) << line;
        EXPECT_EQ(runways.GetBadLineCount(), 1) << line;
        EXPECT_EQ(std::string(runways.GetLastBadLine()), std::string(line) + "\n");
    }
    // No ILS (frequency 0) and an invalid runway (heading 360 and more) are possible.
    CRunwayManager::UnloadForTest();
    CRunwayManager runways;
    // Also at their limits here: latitude 90 and longitude -180. The last field is -1000, where
    // -1500 was bad above.
    ASSERT_TRUE(runways.ReadDataBase(
        folder.Write("pssrwy.dat", Between(good, "EGLL,27L,,0,0,400,90,-180,-1000")).c_str()));
    EXPECT_EQ(runways.GetNumberOfRunways(), 3);
    EXPECT_EQ(runways.GetBadLineCount(), 0);
}

// Both navaid files are read by one call, so each case spoils one of them and leaves the other
// good.
TEST_F(DataLineTest, navaid_lines_with_impossible_numbers_are_bad_lines)
{
    struct Case
    {
        // One of the two holds the bad line; the other is left blank, which the loop takes as "no
        // bad line for this file".
        const char* vor;
        const char* ndb;
    } cases[] = {
        {"XXX 3.4e9 1.0 113.0 ;BIG", ""}, {"XXX -91 1.0 113.0 ;SOUTH", ""}, {"XXX 50 200 113.0 ;EAST", ""},
        {"XXX nan 1.0 113.0 ;NAN", ""},   {"XXX 50 1.0 0 ;NONE", ""},       {"XXX 50 1.0 2e9 ;HUGE", ""},
        {"XXX 50 1.0 inf ;INF", ""},      {"XXX 50 1.0 400.0 ;KHZ", ""},    {"", "XX 50 1.0 50.0 ;LOW"},
        {"", "XX 50 1.0 3000.0 ;HIGH"},   {"", "XX 50 1.0 1e309 ;INF"}};
    for (const Case& c : cases) {
        CNavAidManager::UnloadForTest();
        CNavAidManager navaids;
        const std::string vor = "BNN 51.7 -0.5 113.75 ;BOVINGDON", ndb = "BN 30.0 1.0 400.0 ;BN";
        // A file without a bad line still gets its two good ones, so the total is 4 in each case,
        // whichever file is spoiled. The limits depend on the file: 400.0 is bad for a VOR but is
        // the frequency of the good NDB line.
        folder.Write("pssvor.dat", c.vor[0] ? Between(vor, c.vor) : "header\n" + vor + "\n" + vor + "\n");
        folder.Write("pssndb.dat", c.ndb[0] ? Between(ndb, c.ndb) : "header\n" + ndb + "\n" + ndb + "\n");
        ASSERT_TRUE(navaids.ReadDataBase(folder.Folder().c_str()));
        EXPECT_EQ(navaids.GetNumberOfNavAids(), 4) << c.vor << c.ndb;
        // Bad lines of both files go into one counter.
        EXPECT_EQ(navaids.GetBadLineCount(), 1) << c.vor << c.ndb;
    }
}

TEST_F(DataLineTest, fix_lines_with_impossible_numbers_are_bad_lines)
{
    // The same limits for latitude and longitude as in the other files, tried on both signs.
    const char* const bad[] = {"XXXXX|3.4e9|1", "XXXXX|-90.1|1", "XXXXX|50|180.1", "XXXXX|nan|1",
                               "XXXXX|50|-inf"};
    for (const char* line : bad) {
        CFixManager::UnloadForTest();
        CFixManager fixes;
        ASSERT_TRUE(
            fixes.ReadFixDataBase(folder.Write("pssfix.dat", Between("ABCDE|51.5|-0.25", line)).c_str()));
        EXPECT_EQ(fixes.GetNumberOfFixes(), 2) << line;
        EXPECT_EQ(fixes.GetBadLineCount(), 1) << line;
    }
}

// A reader that took the rest of a long line as a new line would find the hidden record and count
// 6 instead of 5. One that left a line end behind would meet an extra line. The blocks need no
// unloading between them, since each uses a different manager.
TEST_F(DataLineTest, a_line_longer_than_the_buffer_is_one_record_of_its_first_characters)
{
    {
        CAirportManager airports;
        ASSERT_TRUE(airports.ReadDataBase(
            folder
                .Write("PSSAPT.dat", LongLines("EGCC 53.35 -2.27 257 ;MANCHESTER", "EGBB 52.4 -1.7 327 ;BHX"))
                .c_str()));
        EXPECT_EQ(airports.GetNumberOfAirports(), 5);
        EXPECT_EQ(airports.GetBadLineCount(), 0);
        // The hidden airport must be absent by name too, as the count alone would not tell which
        // record was taken.
        EXPECT_FALSE(airports.FindAirport("EGBB"));
    }
    {
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase(
            folder
                .Write("pssrwy.dat", LongLines("EGLL,27L,ILL,3902,110.30,270.0,51.4648,-0.4341,25",
                                               "EGBB,15,,2000,0,150,52.4,-1.7,100"))
                .c_str()));
        EXPECT_EQ(runways.GetNumberOfRunways(), 5);
        EXPECT_EQ(runways.GetBadLineCount(), 0);
        // The key is the airport and the runway joined, and -1 means not found.
        EXPECT_EQ(runways.FindRunway("EGBB15"), -1);
    }
    {
        CNavAidManager navaids;
        folder.Write("pssvor.dat",
                     LongLines("BNN 51.7 -0.5 113.75 ;BOVINGDON", "HON 52.35 -1.66 113.65 ;HON"));
        // A file with a header and no records is read without error, so all five navaids come from
        // the VOR file.
        folder.Write("pssndb.dat", "header\n");
        ASSERT_TRUE(navaids.ReadDataBase(folder.Folder().c_str()));
        EXPECT_EQ(navaids.GetNumberOfNavAids(), 5);
        EXPECT_EQ(navaids.GetBadLineCount(), 0);
        EXPECT_FALSE(navaids.CountNavAids("HON"));
    }
    {
        CFixManager fixes;
        ASSERT_TRUE(fixes.ReadFixDataBase(
            folder.Write("pssfix.dat", LongLines("ABCDE|51.5|-0.25", "HIDDN|10|10")).c_str()));
        EXPECT_EQ(fixes.GetNumberOfFixes(), 5);
        EXPECT_EQ(fixes.GetBadLineCount(), 0);
        EXPECT_FALSE(fixes.FindFixContaining("HIDDN"));
    }
}

// Tests the line reader on its own, without a manager's parsing on top.
TEST_F(DataLineTest, reads_whole_lines_whatever_their_length_line_end_or_zero_bytes)
{
    // The zero byte is added as a string of one character, because a zero inside a plain literal
    // would end the text there.
    std::string zeroLong = "A" + std::string(1, '\0') + std::string(1200, 'z');
    std::string text = std::string(2000, 'x') + "\n" + std::string(1023, 'y') + "\n" +
                       std::string(1022, 'w') + "\r\n" + zeroLong + "\n" + "B" + std::string(1, '\0') +
                       "C\n" + "last";
    InputFileClass file;
    ASSERT_TRUE(file.Open(folder.Write("lines.dat", text)));
    std::vector<std::string> lines;
    char buffer[navdata::kLineBufferSize];
    // The buffer is stored as a C string, so each entry ends at the first zero byte in the line.
    while (navdata::ReadDataLine(file, buffer))
        lines.push_back(buffer);
    // The 2000 x's are cut to 1023 and the rest is dropped. After 1022 w's the CR takes the last
    // place, so it stays and the LF does not. The lines with zero bytes show only "A" and "B", and
    // "C" does not turn up as a line of its own. The last line counts although no line end follows
    // it.
    const std::vector<std::string> expected = {
        std::string(1023, 'x'), std::string(1023, 'y'), std::string(1022, 'w') + "\r", "A", "B", "last"};
    EXPECT_EQ(lines, expected);
}
