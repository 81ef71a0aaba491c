/*
 * Holds the canned texts of the limitations area as one array per code, with a table that turns
 * the code into an array. LoadLimitations passes the table to CopyLineSet, which copies five
 * records into the caller's buffer, or leaves it alone when the code has no set. UpdateLimitations
 * clears the buffer beforehand and draws the result.
 */
#include "displays/ecam/DisplayStatus.h"

namespace {

// The limitations sets, by code; the area shows five lines.
constexpr int kLines = DisplayStatus::kLimitationLines;

// Four texts for five lines: the fifth record is empty. Each array is declared with the full line
// count because the copy takes five records whatever the number of texts.
constexpr EcamLineRecord kLimitations2[kLines] = {
    {"TEST STATUS LIMIT L1", 0, EcamLineRecord::kGreen},
    {"TEST STATUS LIMIT L2", 0, EcamLineRecord::kCyan},
    {"TEST STATUS LIMIT L3", 0, EcamLineRecord::kRed},
    {"TEST STATUS LIMIT L4", 0, EcamLineRecord::kWhite},
};
// The lines with a single space are records with a colour of their own, unlike the empty records
// that fill a shorter list.
constexpr EcamLineRecord kLimitations3[kLines] = {
    {"CAT 3 SINGLE ONLY", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kLimitations4[kLines] = {
    {"SPD BRAKE... DO NOT USE", 0, EcamLineRecord::kCyan},
    {"MAX SPD  ... 330/.82", 0, EcamLineRecord::kCyan},
};
// Sets 5 and 6 differ in the generator number alone, so a change of wording belongs in both.
constexpr EcamLineRecord kLimitations5[kLines] = {
    {"GEN 1 ... KEEP ON", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
};
constexpr EcamLineRecord kLimitations6[kLines] = {
    {"GEN 2 ... KEEP ON", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kCyan},
};
// The order carries the meaning here: the indented white line is the condition for the lower speed
// that follows it, after the general limit of 305/.82.
constexpr EcamLineRecord kLimitations7[kLines] = {
    {"MAX SPD  ... 305/.82", 0, EcamLineRecord::kCyan},
    {"IF TRIM LKD >8 UP: ", EcamLineRecord::kIndent, EcamLineRecord::kWhite},
    {"MAX SPD  ... 180 KTS", 0, EcamLineRecord::kCyan},
    {"MANEUVER WITH CARE", 0, EcamLineRecord::kCyan},
};
// An underlined amber heading, a white label and two indented cyan targets, which belong to that
// label.
constexpr EcamLineRecord kLimitations8[kLines] = {
    {"MAN.CAB.PRESS.CTL", EcamLineRecord::kUnderline, EcamLineRecord::kAmber},
    {"TGT V/S: ", 0, EcamLineRecord::kWhite},
    {"CLIMB 500 FT/MIN", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {"DESC  300 FT/MIN", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
};
// Sets 9 and 10 are the same but for the pack to switch on, 1 in set 9 and 2 in set 10.
constexpr EcamLineRecord kLimitations9[kLines] = {
    {"WHEN PACK OVHT OUT:", 0, EcamLineRecord::kWhite},
    {"PACK 1 ... ON", 0, EcamLineRecord::kWhite},
    {" ", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
};
constexpr EcamLineRecord kLimitations10[kLines] = {
    {"WHEN PACK OVHT OUT:", 0, EcamLineRecord::kWhite},
    {"PACK 2 ... ON", 0, EcamLineRecord::kWhite},
    {" ", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
    {" ", EcamLineRecord::kIndent, EcamLineRecord::kCyan},
};
constexpr EcamLineRecord kLimitations11[kLines] = {
    {"ONE PACK ONLY IF WAI ON", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kLimitations12[kLines] = {
    {"CAT 1 ONLY", 0, EcamLineRecord::kGreen}, {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},          {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kLimitations13[kLines] = {
    {"MAX FL ... 100/MEA", 0, EcamLineRecord::kCyan},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
};
// Sets 14 to 17 are single speed limits that fall with the code: 240, 196, 188 and 182 KTS.
constexpr EcamLineRecord kLimitations14[kLines] = {
    {"MAX SPD  ... 240 KTS", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kLimitations15[kLines] = {
    {"MAX SPD  ... 196 KTS", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kLimitations16[kLines] = {
    {"MAX SPD  ... 188 KTS", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kLimitations17[kLines] = {
    {"MAX SPD  ... 182 KTS", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kLimitations18[kLines] = {
    {"CTR TK FUEL UNUSABLE", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
};
// This set fills all five lines; a sixth text would not compile, as the array size is fixed.
constexpr EcamLineRecord kLimitations19[kLines] = {
    {"MIN RAT SPD  ...140 KTS", 0, EcamLineRecord::kCyan}, {"MAX SPD  ... 320 KTS", 0, EcamLineRecord::kCyan},
    {"MAX BRK PRS ...1000 PSI", 0, EcamLineRecord::kCyan}, {"FUEL GRVTY FEED", 0, EcamLineRecord::kCyan},
    {"AVOID NEGATIVE G FACTOR", 0, EcamLineRecord::kCyan},
};
// A set that no code selects.
[[maybe_unused]] constexpr EcamLineRecord kLimitationsSpare[kLines] = {
    {"MAX SPD  ... 205 KTS", 0, EcamLineRecord::kGreen},
};

constexpr int kFirstCode = 2;
// The position is the code less 2: code 2 gives index 0 and code 19 index 17, the last. A new set
// goes at the end, since one put in between would shift the codes after it.
constexpr const EcamLineRecord* kSets[] = {
    kLimitations2,  kLimitations3,  kLimitations4,  kLimitations5,  kLimitations6,  kLimitations7,
    kLimitations8,  kLimitations9,  kLimitations10, kLimitations11, kLimitations12, kLimitations13,
    kLimitations14, kLimitations15, kLimitations16, kLimitations17, kLimitations18, kLimitations19,
};

} // namespace

bool DisplayStatus::LoadLimitations(int code, EcamLineRecord* buffer)
{
    return CopyLineSet(kSets, kFirstCode, code, kLines, buffer);
}
