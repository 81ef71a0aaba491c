// The STATUS page: every code of its three areas against the canned sets,
// record by record, and the page drawn by the real system display: the
// INOP SYS column, " NORMAL " only while nothing is inoperative, the names
// cut at their field, and the pictures of the page.
#include "SdUnitFixture.h"

#include "displays/ecam/DisplayStatus.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

using ecamtest::SdUnitFixture;
namespace colour = DisplayColour;

constexpr int kStatusCode = 19;
constexpr int kRed = EcamLineRecord::kRed;
constexpr int kAmber = EcamLineRecord::kAmber;
constexpr int kCyan = EcamLineRecord::kCyan;
constexpr int kGreen = EcamLineRecord::kGreen;
constexpr int kWhite = EcamLineRecord::kWhite;
constexpr std::uint8_t kPlain = 0;
constexpr std::uint8_t kIndented = EcamLineRecord::kIndent;
constexpr std::uint8_t kUnderlined = EcamLineRecord::kUnderline;
// A space, not an empty string: a blank line that belongs to a set has ' ' as its first byte,
// while a line the set does not have is expected all zero. Swapping in "" would make the two look
// the same to the comparison.
const char* const kBlank = " ";

// One row of the sets' tables: lines `first` to `last` of the set of `code`.
struct Row
{
    int code;
    int first;
    int last;
    const char* text;
    // Compared with the type member of the loaded record, so it takes the EcamLineRecord colour
    // constants and not the DisplayColour values that the drawing tests use.
    int colour;
    std::uint8_t flags;
};

const Row kLimitationRows[] = {
    {2, 1, 1, "TEST STATUS LIMIT L1", kGreen, kPlain},
    {2, 2, 2, "TEST STATUS LIMIT L2", kCyan, kPlain},
    {2, 3, 3, "TEST STATUS LIMIT L3", kRed, kPlain},
    {2, 4, 4, "TEST STATUS LIMIT L4", kWhite, kPlain},
    {3, 1, 1, "CAT 3 SINGLE ONLY", kGreen, kPlain},
    {3, 2, 5, kBlank, kGreen, kPlain},
    {4, 1, 1, "SPD BRAKE... DO NOT USE", kCyan, kPlain},
    {4, 2, 2, "MAX SPD  ... 330/.82", kCyan, kPlain},
    {5, 1, 1, "GEN 1 ... KEEP ON", kCyan, kPlain},
    {5, 2, 2, kBlank, kCyan, kPlain},
    {6, 1, 1, "GEN 2 ... KEEP ON", kCyan, kPlain},
    {6, 2, 2, kBlank, kCyan, kPlain},
    {7, 1, 1, "MAX SPD  ... 305/.82", kCyan, kPlain},
    {7, 2, 2, "IF TRIM LKD >8 UP: ", kWhite, kIndented},
    {7, 3, 3, "MAX SPD  ... 180 KTS", kCyan, kPlain},
    {7, 4, 4, "MANEUVER WITH CARE", kCyan, kPlain},
    {8, 1, 1, "MAN.CAB.PRESS.CTL", kAmber, kUnderlined},
    {8, 2, 2, "TGT V/S: ", kWhite, kPlain},
    {8, 3, 3, "CLIMB 500 FT/MIN", kCyan, kIndented},
    {8, 4, 4, "DESC  300 FT/MIN", kCyan, kIndented},
    {9, 1, 1, "WHEN PACK OVHT OUT:", kWhite, kPlain},
    {9, 2, 2, "PACK 1 ... ON", kWhite, kPlain},
    {9, 3, 4, kBlank, kCyan, kIndented},
    {10, 1, 1, "WHEN PACK OVHT OUT:", kWhite, kPlain},
    {10, 2, 2, "PACK 2 ... ON", kWhite, kPlain},
    {10, 3, 4, kBlank, kCyan, kIndented},
    {11, 1, 1, "ONE PACK ONLY IF WAI ON", kGreen, kPlain},
    {11, 2, 5, kBlank, kGreen, kPlain},
    {12, 1, 1, "CAT 1 ONLY", kGreen, kPlain},
    {12, 2, 5, kBlank, kGreen, kPlain},
    {13, 1, 1, "MAX FL ... 100/MEA", kCyan, kPlain},
    {13, 2, 5, kBlank, kGreen, kPlain},
    {14, 1, 1, "MAX SPD  ... 240 KTS", kGreen, kPlain},
    {15, 1, 1, "MAX SPD  ... 196 KTS", kGreen, kPlain},
    {16, 1, 1, "MAX SPD  ... 188 KTS", kGreen, kPlain},
    {17, 1, 1, "MAX SPD  ... 182 KTS", kGreen, kPlain},
    {18, 1, 1, "CTR TK FUEL UNUSABLE", kGreen, kPlain},
    {18, 2, 5, kBlank, kGreen, kPlain},
    {19, 1, 1, "MIN RAT SPD  ...140 KTS", kCyan, kPlain},
    {19, 2, 2, "MAX SPD  ... 320 KTS", kCyan, kPlain},
    {19, 3, 3, "MAX BRK PRS ...1000 PSI", kCyan, kPlain},
    {19, 4, 4, "FUEL GRVTY FEED", kCyan, kPlain},
    {19, 5, 5, "AVOID NEGATIVE G FACTOR", kCyan, kPlain},
};
// Sets 3, 6, 9, 16 and 17 have no rows here, because Procedures() derives them from their
// neighbours. Code 8 has none anywhere and must be refused. The texts are compared byte by byte,
// so trailing spaces, the tab in set 4 and the uneven dots are part of the expectation and must
// not be tidied.
const Row kProcedureRows[] = {
    {1, 5, 5, " NORMAL ", kGreen, kPlain},
    {2, 1, 1, "TEST STATUS PROC L1", kGreen, kPlain},
    {2, 2, 2, "TEST STATUS PROC L2", kCyan, kPlain},
    {2, 3, 3, "TEST STATUS PROC L3", kRed, kPlain},
    {2, 4, 4, "TEST STATUS PROC L4", kWhite, kUnderlined},
    {2, 5, 5, "TEST STATUS PROC L5", kWhite, kPlain},
    {2, 6, 6, "TEST STATUS PROC L6", kCyan, kIndented},
    {2, 7, 7, "TEST STATUS ... L7", kWhite, kPlain},
    {2, 8, 8, "TEST STATUS PROC L8", kCyan, kPlain},
    {4, 1, 1, "APPR PROC              ", kWhite, kUnderlined},
    {4, 2, 2, "APP SPD VREF+10\t     ", kCyan, kPlain},
    {4, 3, 3, "LDG DIST PROC ... APPLY", kCyan, kPlain},
    {4, 4, 4, kBlank, kCyan, kPlain},
    {5, 1, 1, "APP_PROC ", kWhite, kUnderlined},
    {5, 2, 2, "IF GREEN OVHT OUT :", kWhite, kIndented},
    {5, 3, 3, "GREEN ENG1 PUMP ... ON", kCyan, kIndented},
    {5, 4, 4, "GREEN ENG2 PUMP ... ON", kCyan, kIndented},
    {5, 5, 5, "IF HYD NOT RECOVERED :", kWhite, kIndented},
    {5, 6, 6, "L/G GRAVITY EXT ... DN", kWhite, kIndented},
    {5, 7, 7, "MAX SPEED ... 200KTS", kWhite, kPlain},
    {5, 8, 8, "LDG DIST PROC ... APPLY", kWhite, kPlain},
    {7, 1, 1, "APP_PROC ", kWhite, kUnderlined},
    {7, 2, 2, "LDG DIST PROC ... APPLY", kCyan, kPlain},
    {10, 1, 1, "APP_PROC ", kWhite, kUnderlined},
    {10, 2, 2, "IF YELLOW OVHT OUT :", kWhite, kIndented},
    {10, 3, 3, "YELLOW ENG2 PUMP ... ON", kCyan, kIndented},
    {10, 4, 4, "PTU ... AUTO", kCyan, kIndented},
    {10, 5, 5, kBlank, kWhite, kPlain},
    {10, 6, 6, "LDG DIST PROC ... APPLY", kWhite, kPlain},
    {11, 1, 1, "APP_PROC ", kWhite, kUnderlined},
    {11, 2, 2, "FOR SLAT EXTENSION:", kWhite, kIndented},
    {11, 3, 3, "LAND RECOVERY ... ON", kCyan, kPlain},
    {11, 4, 4, "FOR GO AROUND :", kWhite, kIndented},
    {11, 5, 5, "S/F JAM PROC ...APPLY", kCyan, kPlain},
    {11, 6, 6, "FOR LDG ... USE FLAP 3", kCyan, kPlain},
    {11, 7, 7, "L/G GRAVITY EXT ... DN", kWhite, kIndented},
    {11, 8, 8, "MAX SPEED ... 200KTS", kWhite, kPlain},
    {11, 9, 9, "LDG DIST PROC ... APPLY", kWhite, kPlain},
    {11, 10, 10, "WHEN L/G DN", kWhite, kIndented},
    {11, 11, 11, "MAN PITCH TRIM ... USE", kCyan, kPlain},
    {12, 1, 1, "     FOR APU START : ", kWhite, kPlain},
    {12, 2, 2, "APU BAT ... ON", kCyan, kIndented},
    {12, 3, 11, kBlank, kCyan, kPlain},
    {13, 1, 1, "A/C FL      CAN ALT TGT", kWhite, kPlain},
    {13, 2, 2, kBlank, kCyan, kIndented},
    {13, 3, 3, " 410          8000 ", kCyan, kPlain},
    {13, 4, 4, " 350          6500 ", kCyan, kPlain},
    {13, 5, 5, " 300          5000 ", kCyan, kPlain},
    {13, 6, 6, " 250          2500 ", kCyan, kPlain},
    {13, 7, 7, "<200             0 ", kCyan, kPlain},
    {13, 8, 8, "DURING FINAL APP ", kWhite, kIndented},
    {13, 9, 9, "MAN V/S CTL ... UP ", kCyan, kPlain},
    {14, 1, 1, "APPR PROC", kWhite, kUnderlined},
    {14, 2, 2, "GPWS FLAP MODE ... OFF", kCyan, kIndented},
    {14, 3, 3, "FLAPS SLOW", kGreen, kPlain},
    {14, 4, 11, kBlank, kCyan, kPlain},
    {15, 1, 1, "APPR PROC          ", kWhite, kUnderlined},
    {15, 2, 2, "GPWS FLAP MODE ... OFF", kCyan, kIndented},
    {15, 3, 3, "FOR GO AROUND", kWhite, kIndented},
    {15, 4, 4, "S/F JAMMED PROC APPLY", kCyan, kPlain},
    {15, 5, 5, "FOR LANDING", kWhite, kIndented},
    {15, 6, 6, "USE FLAP 2", kCyan, kPlain},
    {15, 7, 7, "    ", kCyan, kPlain},
    {15, 8, 8, "LDG DIST PROC ... APPLY", kCyan, kIndented},
    {15, 9, 9, kBlank, kCyan, kPlain},
    {18, 1, 1, "APP_PROC ", kWhite, kUnderlined},
    {18, 2, 2, "GPWS FLAP MODE ... OFF", kCyan, kPlain},
    {18, 3, 3, "FOR LDG ... USE FLAP 2", kCyan, kIndented},
    {18, 4, 4, "FOR LDG GRAVITY EXT :", kWhite, kIndented},
    {18, 5, 5, "MAX SPEED ... 200KTS", kCyan, kPlain},
    {18, 6, 6, "L/G GRAVITY EXT ... DN", kCyan, kPlain},
    {18, 7, 7, "WHEN L/G DOWN/LOCKED:", kWhite, kIndented},
    {18, 8, 8, "L/G ... DOWN", kCyan, kPlain},
    {18, 9, 9, "APPP SPD ...VLS + 10KTS", kCyan, kPlain},
    {18, 10, 10, "LDG DIST PROC ... APPLY", kCyan, kPlain},
    {19, 1, 1, "APPR PROC          ", kWhite, kUnderlined},
    {19, 2, 2, "-FOR LDG...USE FLAP 3", kCyan, kIndented},
    {19, 3, 3, kBlank, kGreen, kPlain},
    {19, 4, 4, "APP SPD:VREF+10", kCyan, kIndented},
    {19, 5, 5, "LDG DIST PROC ...APPLY", kCyan, kIndented},
    {19, 6, 6, kBlank, kCyan, kPlain},
};
// Only codes 2 to 6 have an information set, which is why the drawing tests can use 1 or 7 for an
// empty information area.
const Row kInformationRows[] = {
    {2, 1, 1, "TEST STATUS INFO L1", kGreen, kPlain},
    {2, 2, 2, "TEST STATUS INFO L2", kCyan, kPlain},
    {3, 1, 1, "SLATS / FLATS SLOW", kGreen, kPlain},
    {3, 2, 2, "CAT 3 SINGLE ONLY", kGreen, kPlain},
    {4, 1, 1, "ALTN LAW : PROT LOST", kGreen, kPlain},
    {4, 2, 2, "WHEN L/G DN:DIRECT LAW", kGreen, kPlain},
    {4, 3, 3, kBlank, kGreen, kPlain},
    {5, 1, 1, "DIR LAW : PROT LOST", kGreen, kPlain},
    {5, 2, 2, "USE MANUAL STAB", kGreen, kPlain},
    {5, 3, 3, kBlank, kGreen, kPlain},
    {6, 1, 1, "ALTN LAW : PROT LOST", kGreen, kPlain},
    {6, 2, 2, "WHEN L/G DN:DIRECT LAW", kGreen, kPlain},
    {6, 3, 3, "SLATS / FLATS SLOW", kGreen, kPlain},
};

// Procedures set 1: four blank lines, " NORMAL ", three blank lines; set 3
// the same with a blank line 5.
const Row kNormalRows[] = {
    {1, 1, 1, kBlank, kGreen, kPlain},   {1, 2, 2, kBlank, kCyan, kPlain},
    {1, 3, 3, kBlank, kRed, kPlain},     {1, 4, 4, kBlank, kWhite, kUnderlined},
    {1, 6, 6, kBlank, kCyan, kIndented}, {1, 7, 7, kBlank, kWhite, kPlain},
    {1, 8, 8, kBlank, kCyan, kPlain},
};

using Set = std::map<int, EcamLineRecord>; // by line from 1
using Sets = std::map<int, Set>;           // by code

// Builds an expected record that can be compared over its whole text field. strncpy gets one byte
// less than the field, so without the memset the last byte would be left undefined and the later
// memcmp could fail by chance. A longer text is cut and still ends in a zero.
EcamLineRecord Record(const char* text, int colour, std::uint8_t flags)
{
    EcamLineRecord r;
    std::memset(r.text, 0, sizeof r.text);
    std::strncpy(r.text, text, sizeof r.text - 1);
    r.flags = flags;
    r.type = colour;
    return r;
}

// The array is taken by reference so that its length N is deduced and a table can grow without a
// count to maintain. The map creates a set or line on first use, and a later row for the same code
// and line replaces the earlier one.
template <std::size_t N> void Add(Sets& sets, const Row (&rows)[N])
{
    for (const Row& row : rows) {
        for (int line = row.first; line <= row.last; ++line) {
            sets[row.code][line] = Record(row.text, row.colour, row.flags);
        }
    }
}

Sets Limitations()
{
    Sets sets;
    Add(sets, kLimitationRows);
    return sets;
}

Sets Procedures()
{
    Sets sets;
    Add(sets, kProcedureRows);
    Add(sets, kNormalRows);
    sets[3] = sets[1];
    sets[3][5] = Record(kBlank, kGreen, kPlain);
    sets[6] = sets[5];
    sets[6][4] = Record("PTU... AUTO", kCyan, kIndented);
    sets[9] = sets[7];
    sets[16] = sets[15];
    sets[17] = sets[13];
    sets[17][3] = Record(" 390          8000 ", kCyan, kPlain);
    return sets;
}

Sets Information()
{
    Sets sets;
    Add(sets, kInformationRows);
    return sets;
}

// strnlen keeps the read inside the field, so a loaded record without a terminator can still be
// printed in a failure message.
std::string Describe(const EcamLineRecord& r)
{
    return "\"" + std::string(r.text, strnlen(r.text, sizeof r.text)) + "\" colour " +
           std::to_string(r.type) + " flags " + std::to_string(r.flags);
}

// Loads every code from -1 to 30 into a buffer of 20 records and compares
// the area's lines with the expected set, the records behind them zero.
template <typename Load> void ExpectSets(const char* area, const Sets& expected, int lines, Load load)
{
    // The range goes past both ends of the sets in the tables, 1 to 19, so that negative and too
    // large codes are tried as well.
    for (int code = -1; code <= 30; ++code) {
        // A new zeroed buffer for each code: records left by the code before could otherwise pass
        // for lines that this code failed to write.
        EcamLineRecord buffer[DisplayStatus::kBufferRecords] = {};
        const bool loaded = load(code, buffer);
        const auto set = expected.find(code);
        // The return value must be true exactly for the codes that have a set. As a fatal
        // assertion in a helper it leaves only ExpectSets, so the caller still goes on to the next
        // area.
        ASSERT_EQ(loaded, set != expected.end()) << area << " code " << code;
        for (int line = 1; line <= DisplayStatus::kBufferRecords; ++line) {
            // The default expectation is a zero record. It holds for a refused code, for a line
            // the set does not have and for the records behind the area's last line, so a loader
            // that writes too far is caught as well.
            EcamLineRecord want = Record("", 0, 0);
            if (set != expected.end() && line <= lines) {
                const auto r = set->second.find(line);
                if (r != set->second.end()) {
                    want = r->second;
                }
            }
            const EcamLineRecord& got = buffer[line - 1];
            // memcmp covers the full text field, including the bytes behind the terminator, which
            // strcmp would miss. Flags and type are compared one by one, so padding in the record
            // cannot cause a difference.
            EXPECT_TRUE(std::memcmp(got.text, want.text, sizeof got.text) == 0 && got.flags == want.flags &&
                        got.type == want.type)
                << area << " code " << code << " line " << line << ": " << Describe(got) << ", wanted "
                << Describe(want);
        }
    }
}

// The lambdas give the three loaders one signature for ExpectSets. Procedures are loaded with
// false, meaning nothing is inoperative; with true, set 1 would be refused and its expectation
// would fail.
TEST(StatusTexts, every_code_of_the_three_areas_selects_its_set_record_by_record)
{
    ExpectSets("limitations", Limitations(), DisplayStatus::kLimitationLines,
               [](int code, EcamLineRecord* b) { return DisplayStatus::LoadLimitations(code, b); });
    ExpectSets("procedures", Procedures(), DisplayStatus::kProcedureLines,
               [](int code, EcamLineRecord* b) { return DisplayStatus::LoadProcedures(code, false, b); });
    ExpectSets("information", Information(), DisplayStatus::kInformationLines,
               [](int code, EcamLineRecord* b) { return DisplayStatus::LoadInformation(code, b); });
}

TEST(StatusTexts, procedures_set_1_needs_an_empty_inop_list_and_the_repeated_sets_are_equal)
{
    EcamLineRecord buffer[DisplayStatus::kBufferRecords] = {};
    EXPECT_FALSE(DisplayStatus::LoadProcedures(1, true, buffer));
    EXPECT_EQ(buffer[4].text[0], '\0');
    EXPECT_TRUE(DisplayStatus::LoadProcedures(1, false, buffer));
    EXPECT_STREQ(buffer[4].text, " NORMAL ");
    // The other sets do not depend on the list.
    EXPECT_TRUE(DisplayStatus::LoadProcedures(13, true, buffer));
    EXPECT_FALSE(DisplayStatus::LoadProcedures(8, false, buffer));

    const std::pair<int, int> repeats[] = {{9, 7}, {16, 15}};
    // Both sides come from the loader here, so this holds the repeated sets equal without relying
    // on the tables above. The return values are not looked at; the test before this one covers
    // them.
    for (const auto& [code, original] : repeats) {
        EcamLineRecord a[DisplayStatus::kBufferRecords] = {};
        EcamLineRecord b[DisplayStatus::kBufferRecords] = {};
        DisplayStatus::LoadProcedures(code, false, a);
        DisplayStatus::LoadProcedures(original, false, b);
        for (int i = 0; i < DisplayStatus::kProcedureLines; ++i) {
            EXPECT_STREQ(a[i].text, b[i].text) << code << " line " << i + 1;
            EXPECT_EQ(a[i].type, b[i].type) << code << " line " << i + 1;
        }
    }
    EcamLineRecord tab[DisplayStatus::kBufferRecords] = {};
    DisplayStatus::LoadProcedures(4, false, tab);
    // The tab and the spaces behind it must reach the record as they are, neither expanded nor
    // trimmed.
    EXPECT_STREQ(tab[1].text, "APP SPD VREF+10\t     ");
}

class StatusPage : public SdUnitFixture
{
protected:
    // The cast to a reference throws std::bad_cast if the system display holds another type for
    // this id, so a wrong page ends the test at once and is not read as a DisplayStatus.
    DisplayStatus& Status() { return dynamic_cast<DisplayStatus&>(sd->GetPage(SdPageId::Status)); }
    SdStatusPageData& Data() { return block->statusPage; }
    // Writes the selecting codes into the record only. The page shows them after the next Show()
    // or Frame().
    void Codes(int limitations, int procedures, int information)
    {
        block->statusLevel[0] = limitations;
        block->statusLevel[1] = procedures;
        block->statusLevel[2] = information;
    }
    void Inop(int i, const char* name)
    {
        // Zeroed entries have id 0, so an entry needs an id of its own to count as inoperative;
        // entry 2 gets 102. strncpy adds no terminator when the name fills the whole field.
        Data().entries[i].id = 100 + i;
        std::strncpy(Data().entries[i].name, name, SdStatusEntry::kNameSize);
    }
    bool ShowsName(int line, const char* name)
    {
        return ShowsTextRecord(Status().GetInopLinePoint(line), name, colour::Amber, TextRecord::kSize213);
    }
    int InColour(const DisplayEcamLine& line, gdi::ColorRef c) const
    {
        // The line's rectangle includes its right and bottom pixels, while Count() stops before
        // them, hence the + 1. A line from left 10 to right 19 covers ten columns and is counted
        // as 10 to 20.
        const gdi::Rect r = line.GetLineRect();
        return Count(c, {r.left, r.top, r.right + 1, r.bottom + 1});
    }
    // Lit pixels of a line above the permanent-data strip, which the last
    // information line runs into.
    int Lit(const DisplayEcamLine& line) const
    {
        const gdi::Rect r = line.GetLineRect();
        const int bottom = std::min(r.bottom + 1, Percent(88));
        // Area minus black pixels, so the result does not depend on the text colour. For left 10,
        // right 109, top 50 and bottom 59 the area is 100 by 10, or 1000 pixels; with 970 of them
        // black, 30 are lit. The area and the count must use the same clipped bottom, or rows
        // outside the count would pass for lit ones.
        return (r.right + 1 - r.left) * (bottom - r.top) -
               Count(colour::Black, {r.left, r.top, r.right + 1, bottom});
    }
};

TEST_F(StatusPage, nothing_inoperative_shows_normal_on_procedure_line_5)
{
    // Code 1 has a procedures set but no limitations or information set, so " NORMAL " should be
    // the only line text in the three areas.
    Codes(1, 1, 1);
    Show(kStatusCode);
    EXPECT_FALSE(Status().IsInopShown());
    EXPECT_TRUE(ShowsTextRecord(Status().GetHeadingPoint(), "INOP SYS", colour::White, TextRecord::kSize213));
    for (int n = 0; n < DisplayStatus::kProcedureLines; ++n) {
        EXPECT_EQ(InColour(Status().GetProcedureLine(n), colour::Green) > 0, n == 4) << "line " << n + 1;
    }
    for (int n = 0; n < DisplayStatus::kLimitationLines; ++n) {
        EXPECT_EQ(Lit(Status().GetLimitationLine(n)), 0) << n;
    }
    for (int n = 0; n < DisplayStatus::kInformationLines; ++n) {
        EXPECT_EQ(Lit(Status().GetInformationLine(n)), 0) << n;
    }
    // Code 0, the zeroed record's, selects no set.
    Codes(0, 0, 0);
    // The page code has not changed, so there is no new "PLEASE WAIT" and one frame is enough to
    // show the new codes.
    Frame();
    EXPECT_EQ(InColour(Status().GetProcedureLine(4), colour::Green), 0);
}

TEST_F(StatusPage, shown_entries_keep_their_lines_and_hide_normal)
{
    Codes(1, 1, 1);
    // Entry 1 is left empty between the two on purpose, to show that the column keeps the gap and
    // does not move later entries up.
    Inop(0, "HYD G SYS");
    Inop(2, "BLEED 1");
    Show(kStatusCode);
    EXPECT_TRUE(Status().IsInopShown());
    EXPECT_TRUE(ShowsName(0, "HYD G SYS"));
    EXPECT_TRUE(ShowsName(2, "BLEED 1"));
    const gdi::Point second = Status().GetInopLinePoint(1);
    // The strip from the second line down to the top of the third must hold no amber.
    EXPECT_EQ(Count(colour::Amber, {second.x, second.y, kSize, Status().GetInopLinePoint(2).y}), 0);
    // Procedures code 1 is still selected; " NORMAL " is missing because the list is no longer
    // empty.
    EXPECT_EQ(InColour(Status().GetProcedureLine(4), colour::Green), 0);
}

TEST_F(StatusPage, a_name_without_its_terminator_stops_at_its_field)
{
    Codes(1, 1, 1);
    Data().entries[0].id = 7;
    // Every byte of the field is a letter, so only the field's length can end the name. If the
    // drawing ran on, the X bytes placed behind it would appear in amber.
    std::memset(Data().entries[0].name, 'W', SdStatusEntry::kNameSize);
    std::memset(&Data().entries[1].zero, 'X', sizeof Data().entries[1].zero); // the bytes behind it
    Show(kStatusCode);
    // The count of letters has to match SdStatusEntry::kNameSize; a change of the field's size
    // needs a change here.
    const char* const sixteen = "WWWWWWWWWWWWWWWW";
    EXPECT_TRUE(ShowsName(0, sixteen));
    const gdi::Point at = Status().GetInopLinePoint(0);
    // The width is measured on the test surface in the size the name is drawn with. If the line
    // starts at 500 and the text is 160 wide, end is 660 and any amber from 661 to the right edge
    // fails the test.
    const int end = at.x + surface.GetTextWidth(213, sixteen);
    EXPECT_EQ(Count(colour::Amber, {end + 1, at.y, kSize, Status().GetInopLinePoint(1).y}), 0);
}

TEST_F(StatusPage, the_cabin_altitude_table_fills_procedure_lines_1_to_9)
{
    // Limitations 14 has a single line, procedures 13 has nine and information 7 has no set, so
    // each area shows a different degree of filling.
    Codes(14, 13, 7);
    Show(kStatusCode);
    for (int n = 0; n < DisplayStatus::kProcedureLines; ++n) {
        EXPECT_EQ(Lit(Status().GetProcedureLine(n)) > 0, n != 1 && n < 9) << "line " << n + 1;
    }
    EXPECT_GT(Lit(Status().GetLimitationLine(0)), 0);
    for (int n = 1; n < DisplayStatus::kLimitationLines; ++n) {
        EXPECT_EQ(Lit(Status().GetLimitationLine(n)), 0) << n;
    }
    for (int n = 0; n < DisplayStatus::kInformationLines; ++n) {
        EXPECT_EQ(Lit(Status().GetInformationLine(n)), 0) << n;
    }
}

TEST_F(StatusPage, pictures_of_a_normal_status_and_of_three_inoperative_systems)
{
    Codes(1, 1, 1);
    Show(kStatusCode);
    ExpectPicture("status_normal");
    ExpectSameOnRedraw();

    Inop(0, "HYD G SYS");
    Inop(1, "BLEED 1");
    Inop(2, "PACK 2");
    // Procedures code 1 would show nothing now that the list has entries, so the second picture
    // uses set 13, which does not depend on the list.
    Codes(4, 13, 4);
    Frame();
    ExpectPicture("status_three_inop");
}

} // namespace
