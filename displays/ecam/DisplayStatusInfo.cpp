/*
 * Holds the canned texts of the information area and copies the one that a code selects into the
 * caller's buffer. UpdateInfo clears that buffer first and then draws its first four records.
 */
#include "displays/ecam/DisplayStatus.h"

namespace {

// The information sets, by code; the area shows four lines.
constexpr int kLines = DisplayStatus::kInformationLines;

// Records left out of a set are empty ones, equal to those ClearBuffer writes, so a set of two
// texts still copies four records.
constexpr EcamLineRecord kInformation2[kLines] = {
    {"TEST STATUS INFO L1", 0, EcamLineRecord::kGreen},
    {"TEST STATUS INFO L2", 0, EcamLineRecord::kCyan},
};
constexpr EcamLineRecord kInformation3[kLines] = {
    {"SLATS / FLATS SLOW", 0, EcamLineRecord::kGreen},
    {"CAT 3 SINGLE ONLY", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kInformation4[kLines] = {
    {"ALTN LAW : PROT LOST", 0, EcamLineRecord::kGreen},
    {"WHEN L/G DN:DIRECT LAW", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kInformation5[kLines] = {
    {"DIR LAW : PROT LOST", 0, EcamLineRecord::kGreen},
    {"USE MANUAL STAB", 0, EcamLineRecord::kGreen},
    {" ", 0, EcamLineRecord::kGreen},
};
constexpr EcamLineRecord kInformation6[kLines] = {
    {"ALTN LAW : PROT LOST", 0, EcamLineRecord::kGreen},
    {"WHEN L/G DN:DIRECT LAW", 0, EcamLineRecord::kGreen},
    {"SLATS / FLATS SLOW", 0, EcamLineRecord::kGreen},
};

// The table starts at code 2: code 4 gives index 2 and so kInformation4, while codes 1 and 7 fall
// outside.
constexpr int kFirstCode = 2;
constexpr const EcamLineRecord* kSets[] = {
    kInformation2, kInformation3, kInformation4, kInformation5, kInformation6,
};

} // namespace

bool DisplayStatus::LoadInformation(int code, EcamLineRecord* buffer)
{
    return CopyLineSet(kSets, kFirstCode, code, kLines, buffer);
}
