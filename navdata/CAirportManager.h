#pragma once
// The airport database: one process-wide table read once from PSSAPT.dat, shared by every
// CAirportManager. Each instance keeps its own current airport, error text and
// nearest-airport lists, so the terrain model can spread its search over many steps.

#include "core/KW_ErrorReport.h"

#include <cstdint>

struct AirportRecord
{
    char ident[5];             // ICAO, at most 4 characters
    char name[51];             // at most 49 characters
    double magneticVariation;  // degrees; below -99 when absent (-999.9 from the file)
    double latitude;           // degrees north
    double longitude;          // degrees east
    double transitionAltitude; // m
    double elevation;          // ft in the table, m in the copies handed out
};

struct NearestAirportEntry
{
    std::int32_t airportIndex;
    double distance; // m
    double course;   // radians, from the position to the airport
};

// north, south, west, east (degrees)
struct AirportBox
{
    double north;
    double south;
    double west;
    double east;
};

class CAirportManager : public KW_ErrorReport
{
public:
    static constexpr int kTableSize = 20000;
    static constexpr int kMaxAirports = 19999;
    static constexpr int kListSize = 150;
    static constexpr int kMaxNearestCandidates = 99;

    CAirportManager();

    bool ReadDataBase(const char* path);
    int GetNumberOfAirports() const;
    int GetBadLineCount() const { return m_badLines; }
    bool IsTableFull() const { return m_tableFull; }
    const char* GetLastBadLine() const { return m_lastBadLine; }

    bool FindAirport(const char* ident);
    int FindAirportContaining(const char* text);
    bool GetAirportByIdent(const char* ident, AirportRecord* out);
    bool GetAirportRecord(int index, AirportRecord* out) const;
    int GetCurrentIndex() const { return m_currentIndex; }
    const char* GetIdent(int index);
    const char* GetName(int index);
    double GetElevationFeet(int index) const;
    double GetMagneticVariation(int index) const;
    bool FindAirportInBox(const AirportBox& box, int index, AirportRecord* out) const;

    int FindNearestAirports(double latitude, double longitude, NearestAirportEntry* out, int maximum);
    bool StepNearestSearch(double latitude, double longitude);
    int GetNearestAirportIndex() const { return m_sorted[0].airportIndex; }
    void CopyNearest(NearestAirportEntry* out, int count) const;
    double GetNearestDistance(int i) const;

    // Transition altitude (m) of an airport from the first letters of its ICAO ident.
    static double TransitionAltitudeOf(const char* ident);
    // Forgets the shared table, so that the next ReadDataBase reads again (tests only).
    static void UnloadForTest();

    static void RegisterVersion();

private:
    static void SortCandidates(NearestAirportEntry* candidates, int count, NearestAirportEntry* out,
                               int maximum);
    bool IsValidIndex(int index) const;

    NearestAirportEntry m_candidates[kListSize];
    NearestAirportEntry m_sorted[kListSize];
    int m_scanCursor = 0;
    int m_candidateCount = 0;
    bool m_tableFull = false;
    int m_badLines = 0;
    char m_line[256];
    char m_lastBadLine[256];
    char m_currentLine[256];
    char m_nameBuffer[56];
    int m_currentIndex = 0;
};
