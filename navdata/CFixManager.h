#pragma once
// The fix database: one process-wide table of named waypoints, read once from the fix
// file of the configuration (listed north to south) and searched by latitude band.
// Fix n is known to the rest of the system as database index 20000 + n.

#include "core/KW_ErrorReport.h"

struct FixRecord
{
    char ident[16]; // at most 9 characters
    double latitude;
    double longitude;
};

// north, south, west, east (degrees)
struct FixBox
{
    double north;
    double south;
    double west;
    double east;
};

class CFixManager : public KW_ErrorReport
{
public:
    static constexpr int kTableSize = 290000;
    // Fix n is database index 20000 + n, which must stay below 130000 (a point in no
    // database), so the table holds fixes 0 to 109999.
    static constexpr int kMaxFixes = 110000;
    static constexpr int kBandCount = 8;
    static constexpr int kMaxMatches = 10;

    CFixManager();

    bool ReadFixDataBase(const char* path);
    int GetNumberOfFixes() const;
    int GetBadLineCount() const { return m_badLines; }
    bool IsTableFull() const;
    bool GetFix(int index, FixRecord* out) const;
    bool FindFixContaining(const char* text);
    bool FindFixes(const char* ident, int* indices, int maximum) const;
    int GetBandStart(double latitude) const;
    int GetBandEnd(double latitude) const;
    bool FixInBox(const FixBox& box, int index, FixRecord* out) const;

    int GetCurrentIndex() const { return m_currentIndex; }
    int GetMatchCount() const { return m_matchCount; }
    int GetMatch(int i) const { return i >= 0 && i < kMaxMatches ? m_matches[i] : -1; }

    static void UnloadForTest();
    static void RegisterVersion();

private:
    static int BandOf(double latitude);
    bool ReadFile(const char* path);

    int m_badLines = 0;
    char m_line[256];
    int m_currentIndex = 0;
    int m_matches[kMaxMatches];
    int m_matchCount = 0;
};
