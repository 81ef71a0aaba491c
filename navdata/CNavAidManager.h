#pragma once
// The VOR and NDB database: one process-wide table read once from pssvor.dat and
// pssndb.dat in the navigation-data folder, sorted from north to south and searched by
// latitude band, with the AIRAC cycle named in the files' comment lines.

#include "core/KW_ErrorReport.h"

#include <cstdint>

struct NavAidRecord
{
    char name[27];     // at most 25 characters
    char ident[5];     // at most 4 characters
    std::int32_t kind; // 3 VOR, 1 NDB (20 for a fix, from the waypoint look-up)
    double latitude;
    double longitude;
    std::int32_t spare1;
    std::int32_t frequency; // the file's frequency x 100, fraction cut off
    std::int32_t spare2;
    std::int32_t rangeValue;
    std::int32_t spare3;
    std::int32_t index; // position in the sorted table
};

// north, south, west, east (degrees)
struct NavAidBox
{
    double north;
    double south;
    double west;
    double east;
};

class CNavAidManager : public KW_ErrorReport
{
public:
    static constexpr int kTableSize = 15000;
    static constexpr int kBandCount = 8;
    static constexpr int kVor = 3;
    static constexpr int kNdb = 1;

    CNavAidManager();

    // pssvor.dat and pssndb.dat of the folder, as ReadNavAidFiles reads them.
    bool ReadDataBase(const char* folder);
    // The VOR file, then the NDB file, then the sort; true at once when the table is loaded.
    bool ReadNavAidFiles(const char* vorPath, const char* ndbPath);
    int GetNumberOfNavAids() const;
    int GetBadLineCount() const { return m_badLines; }
    bool GetNavAid(int index, NavAidRecord* out) const;
    bool FindNavAids(const char* ident, int* indices, int maximum) const;
    bool CountNavAids(const char* ident) const;
    bool GetVorIfInBox(const NavAidBox& box, int index, NavAidRecord* out) const;
    bool GetNdbIfInBox(const NavAidBox& box, int index, NavAidRecord* out) const;
    int GetBandStart(double latitude) const;
    int GetBandEnd(double latitude) const;
    const char* GetAiracCycle() const;

    static void UnloadForTest();
    static void RegisterVersion();

private:
    bool ReadNavAidFile(const char* path, int kind);
    void SortByLatitude();
    static bool IdentMatches(const char* stored, const char* wanted);
    bool IsInBox(const NavAidBox& box, int index, int kind, NavAidRecord* out) const;

    int m_badLines = 0;
    int m_rangePosition = 0;
    char m_line[512];
    char m_name[32];
};
