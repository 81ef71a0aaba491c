/*
 * Holds the canned texts of the procedures area and selects one by code, for UpdateProcedures to
 * draw. The selection works through CopyLineSet as in the other two areas, with one extra
 * condition: the set that says NORMAL is refused while an inoperative system is shown. That makes
 * the result depend on the inoperative list as well as on the code, so the list has to be drawn
 * first. When nothing is selected the buffer keeps what the caller put there.
 */
#include "displays/ecam/DisplayStatus.h"

namespace {

// The procedures sets, by code; the area shows eleven lines. Codes 9, 16 and
// 17 repeat other sets, code 8 selects none.
constexpr int kLines = DisplayStatus::kProcedureLines;

// The word NORMAL stands on the fifth line, with blank lines above it that bring it down into the
// area. The three records after the eighth are empty.
constexpr EcamLineRecord kProcedures1[kLines] = {
    {" ", 0, EcamLineRecord::kGreen},        {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kRed},          {" ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {" NORMAL ", 0, EcamLineRecord::kGreen}, {" ", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kWhite},        {" ", 0, EcamLineRecord::kCyan},
};
constexpr EcamLineRecord kProcedures2[kLines] = {
    {"TEST STATUS PROC L1", 0, EcamLineRecord::kGreen},
    {"TEST STATUS PROC L2", 0, EcamLineRecord::kCyan},
    {"TEST STATUS PROC L3", 0, EcamLineRecord::kRed},
    {"TEST STATUS PROC L4", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"TEST STATUS PROC L5", 0, EcamLineRecord::kWhite},
    {"TEST STATUS PROC L6", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"TEST STATUS ... L7", 0, EcamLineRecord::kWhite},
    {"TEST STATUS PROC L8", 0, EcamLineRecord::kCyan},
};
// The same colours and formats as set 1, line for line, but with a space in place of NORMAL. Code
// 3 therefore shows no wording, and it does not depend on the inoperative list.
constexpr EcamLineRecord kProcedures3[kLines] = {
    {" ", 0, EcamLineRecord::kGreen}, {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kRed},   {" ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {" ", 0, EcamLineRecord::kGreen}, {" ", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kWhite}, {" ", 0, EcamLineRecord::kCyan},
};
// The trailing spaces and the tab are part of the texts and are copied with them.
constexpr EcamLineRecord kProcedures4[kLines] = {
    {"APPR PROC              ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"APP SPD VREF+10\t     ", 0, EcamLineRecord::kCyan},
    {"LDG DIST PROC ... APPLY", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
};
// The indented white lines are conditions and the lines after them the actions: first the two
// GREEN pumps, then gravity extension if the pressure does not come back.
constexpr EcamLineRecord kProcedures5[kLines] = {
    {"APP_PROC ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"IF GREEN OVHT OUT :", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"GREEN ENG1 PUMP ... ON", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"GREEN ENG2 PUMP ... ON", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"IF HYD NOT RECOVERED :", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"L/G GRAVITY EXT ... DN", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"MAX SPEED ... 200KTS", 0, EcamLineRecord::kWhite},
    {"LDG DIST PROC ... APPLY", 0, EcamLineRecord::kWhite},
};
// Differs from set 5 in the fourth line alone, where the PTU takes the place of the second
// engine's pump. Other changes of wording belong in both sets.
constexpr EcamLineRecord kProcedures6[kLines] = {
    {"APP_PROC ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"IF GREEN OVHT OUT :", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"GREEN ENG1 PUMP ... ON", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"PTU... AUTO", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"IF HYD NOT RECOVERED :", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"L/G GRAVITY EXT ... DN", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"MAX SPEED ... 200KTS", 0, EcamLineRecord::kWhite},
    {"LDG DIST PROC ... APPLY", 0, EcamLineRecord::kWhite},
};
// Codes 7 and 9 both select this set, so an edit here changes what either of them shows.
constexpr EcamLineRecord kProcedures7[kLines] = {
    {"APP_PROC ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"LDG DIST PROC ... APPLY", 0, EcamLineRecord::kCyan},
};
// The counterpart of set 6 for the YELLOW system, without the gravity extension and speed lines.
// The number in the name is the code; there are no arrays for 8 and 9.
constexpr EcamLineRecord kProcedures10[kLines] = {
    {"APP_PROC ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"IF YELLOW OVHT OUT :", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"YELLOW ENG2 PUMP ... ON", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"PTU ... AUTO", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kWhite},
    {"LDG DIST PROC ... APPLY", 0, EcamLineRecord::kWhite},
};
// This set uses all eleven lines, so a further step can only replace one of these.
constexpr EcamLineRecord kProcedures11[kLines] = {
    {"APP_PROC ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"FOR SLAT EXTENSION:", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"LAND RECOVERY ... ON", 0, EcamLineRecord::kCyan},
    {"FOR GO AROUND :", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"S/F JAM PROC ...APPLY", 0, EcamLineRecord::kCyan},
    {"FOR LDG ... USE FLAP 3", 0, EcamLineRecord::kCyan},
    {"L/G GRAVITY EXT ... DN", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"MAX SPEED ... 200KTS", 0, EcamLineRecord::kWhite},
    {"LDG DIST PROC ... APPLY", 0, EcamLineRecord::kWhite},
    {"WHEN L/G DN", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"MAN PITCH TRIM ... USE", 0, EcamLineRecord::kCyan},
};
// The heading is moved to the right by spaces in the text, not by the indent flag that the next
// line uses.
constexpr EcamLineRecord kProcedures12[kLines] = {
    {"     FOR APU START : ", 0, EcamLineRecord::kWhite},
    {"APU BAT ... ON", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
};
// A table made of plain text: flight level on the left, cabin altitude target on the right. The
// columns line up through the number of spaces, so a changed figure has to keep its width, as the
// shorter 0 in the last row does with more spaces before it. The table of code 17 repeats this one
// with 390 in place of 410 in the top row, and other changes belong in both.
constexpr EcamLineRecord kProcedures13[kLines] = {
    {"A/C FL      CAN ALT TGT", 0, EcamLineRecord::kWhite},
    {" ", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" 410          8000 ", 0, EcamLineRecord::kCyan},
    {" 350          6500 ", 0, EcamLineRecord::kCyan},
    {" 300          5000 ", 0, EcamLineRecord::kCyan},
    {" 250          2500 ", 0, EcamLineRecord::kCyan},
    {"<200             0 ", 0, EcamLineRecord::kCyan},
    {"DURING FINAL APP ", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"MAN V/S CTL ... UP ", 0, EcamLineRecord::kCyan},
};
// Three texts, then spaces written out down to the eleventh line.
constexpr EcamLineRecord kProcedures14[kLines] = {
    {"APPR PROC", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"GPWS FLAP MODE ... OFF", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"FLAPS SLOW", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
};
// Selected by codes 15 and 16 alike. Two conditions, go around and landing, each head the action
// below them.
constexpr EcamLineRecord kProcedures15[kLines] = {
    {"APPR PROC          ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"GPWS FLAP MODE ... OFF", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"FOR GO AROUND", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"S/F JAMMED PROC APPLY", 0, EcamLineRecord::kCyan},
    {"FOR LANDING", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"USE FLAP 2", 0, EcamLineRecord::kCyan},
    {"    ", 0, EcamLineRecord::kCyan},
    {"LDG DIST PROC ... APPLY", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
};
// Ten of the eleven lines are used. The gravity extension steps run in order: speed first, then
// the extension, then the lever once the gear is down and locked.
constexpr EcamLineRecord kProcedures18[kLines] = {
    {"APP_PROC ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"GPWS FLAP MODE ... OFF", 0, EcamLineRecord::kCyan},
    {"FOR LDG ... USE FLAP 2", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"FOR LDG GRAVITY EXT :", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"MAX SPEED ... 200KTS", 0, EcamLineRecord::kCyan},
    {"L/G GRAVITY EXT ... DN", 0, EcamLineRecord::kCyan},
    {"WHEN L/G DOWN/LOCKED:", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"L/G ... DOWN", 0, EcamLineRecord::kCyan},
    {"APPP SPD ...VLS + 10KTS", 0, EcamLineRecord::kCyan},
    {"LDG DIST PROC ... APPLY", 0, EcamLineRecord::kCyan},
};
// The space on the third line keeps a gap between the flap setting and the approach speed.
constexpr EcamLineRecord kProcedures19[kLines] = {
    {"APPR PROC          ", EcamLineRecord::kUnderline, EcamLineRecord::kWhite},
    {"-FOR LDG...USE FLAP 3", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kGreen},
    {"APP SPD:VREF+10", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"LDG DIST PROC ...APPLY", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
};
// The cabin-altitude table of set 13 for a lower top level.
constexpr EcamLineRecord kProcedures17[kLines] = {
    {"A/C FL      CAN ALT TGT", 0, EcamLineRecord::kWhite},
    {" ", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" 390          8000 ", 0, EcamLineRecord::kCyan},
    {" 350          6500 ", 0, EcamLineRecord::kCyan},
    {" 300          5000 ", 0, EcamLineRecord::kCyan},
    {" 250          2500 ", 0, EcamLineRecord::kCyan},
    {"<200             0 ", 0, EcamLineRecord::kCyan},
    {"DURING FINAL APP ", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"MAN V/S CTL ... UP ", 0, EcamLineRecord::kCyan},
};

constexpr int kFirstCode = 1;
// The position is the code less 1, so the null at index 7 has to stay: without it codes 9 to 19
// would each select the set of the next code. Code 9 gives index 8 and kProcedures7, code 16 gives
// index 15 and kProcedures15, and code 17 has an array of its own.
constexpr const EcamLineRecord* kSets[] = {
    kProcedures1,  kProcedures2,  kProcedures3,  kProcedures4,  kProcedures5,  kProcedures6,  kProcedures7,
    nullptr,       kProcedures7,  kProcedures10, kProcedures11, kProcedures12, kProcedures13, kProcedures14,
    kProcedures15, kProcedures15, kProcedures17, kProcedures18, kProcedures19,
};
constexpr int kNormalCode = 1;

} // namespace

// The refusal comes before the lookup because code 1 does have a set in the table. Codes 0 and 20
// lie outside the table and code 8 meets the null entry; CopyLineSet returns false for these.
bool DisplayStatus::LoadProcedures(int code, bool inopShown, EcamLineRecord* buffer)
{
    // " NORMAL " only while no system is inoperative.
    if (code == kNormalCode && inopShown) {
        // The buffer is left untouched, so after UpdateProcedures has cleared it the eleven lines
        // are drawn from empty records.
        return false;
    }
    return CopyLineSet(kSets, kFirstCode, code, kLines, buffer);
}
