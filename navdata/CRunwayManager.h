#pragma once
// The runway database: one process-wide table of runway ends with their ILS, read once
// from the runway file of the configuration and shared by every CRunwayManager.

#include "core/KW_ErrorReport.h"
#include "core/RunwayRecord.h"

#include <cstdint>

struct RunwayPair
{
    double firstLongitude;
    double firstLatitude;
    double firstElevation; // m
    double secondLongitude;
    double secondLatitude;
    double secondElevation; // m
    std::int32_t firstIndex;
    std::int32_t secondIndex;
    double course; // degrees, from the first threshold to the second
};

class CRunwayManager : public KW_ErrorReport
{
public:
    static constexpr int kTableSize = 40000;
    static constexpr int kMaxRunways = 39999;

    CRunwayManager();

    bool ReadDataBase(const char* path);
    int GetNumberOfRunways() const;
    int GetBadLineCount() const { return m_badLines; }
    bool IsTableFull() const { return m_tableFull; }
    const char* GetLastBadLine() const { return m_lastBadLine; }

    int FindRunwaysOfAirport(const char* text, int* indices, int maximum) const;
    bool GetRunway(int index, RunwayRecord* out) const;
    int FindFirstRunway(const char* text) const;
    int FindRunway(const char* text) const;
    bool GetRunwayPair(const char* text, RunwayPair* out) const;
    bool GetReciprocalRunway(const RunwayRecord& runway, RunwayRecord* out) const;
    int FindRunwaysByIlsIdent(const char* ident, int* indices, int maximum) const;
    // position: longitude, then latitude (degrees)
    int FindRunwaysByFrequencyNear(double frequency, int* indices, int maximum,
                                   const double position[2]) const;
    // The MCDU's look-ups: the same searches with the position as latitude, longitude.
    int FindRunwaysByIdent(const char* ident, int* indices, int maximum) const;
    int FindRunwaysByFrequency(double frequency, int* indices, int maximum, double latitude,
                               double longitude) const;
    bool IsRunwayNear(const RunwayRecord& runway, double latitude, double longitude) const;
    bool IsRunwayInRange(const RunwayRecord& runway, const double position[2]) const;
    double GetIlsFrequency(int index) const;

    static void UnloadForTest();
    static void RegisterVersion();

private:
    bool m_tableFull = false;
    int m_badLines = 0;
    char m_line[256];
    char m_lastBadLine[256];
    char m_currentLine[256];

public:
    // Airport ident (the first 4 characters) and runway designator (the next up to 3):
    // the first runway, in database order, whose fields contain both; -1 when none.
    int FindRunwayByName(const char* name) const;
};
