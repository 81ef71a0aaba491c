#pragma once
// Flight-plan and company-route files (".Flp"): a city pair and an ordered
// list of waypoints, one "Name=..|Index=..|Lat=..|Long=..|Airway=.." line
// each. A read fills the object's own table of up to 250 entries; an insert
// then puts them into a flight plan, before its destination (with cruise
// level, flight number and cost index for the FMC data block) or as the
// route to the alternate. Two file versions are read, told apart by the
// number after the "=" of the second line; saved plans are written as version 1.

#include "core/FmcSharedData.h"
#include "core/KW_ErrorReport.h"
#include "core/LogFileClass.h"
#include "navdata/CCompanyRoute.h"

#include <cstdint>

class CRouteManager;
class SettingsFileClass;

struct FltPlanEntry
{
    char name[10];
    char airway[10]; // a blank when the point is not on an airway
    std::int32_t databaseIndex;
    double latitude;   // degrees; 0 when the line gave none
    double longitude;  // degrees; 0 when the line gave none
    bool latLongPoint; // index 130000: a point in no database
};

class CFltPlanAccess : public KW_ErrorReport
{
public:
    static constexpr int kMaxEntries = 250;
    static constexpr int kLatLongIndex = 130000;

    CFltPlanAccess();
    ~CFltPlanAccess() = default;
    CFltPlanAccess(const CFltPlanAccess&) = delete;
    CFltPlanAccess& operator=(const CFltPlanAccess&) = delete;

    // Writes the route's plan (creating or replacing the file); false with
    // "Nothing To save" for an empty route, or with the file's text when the
    // file cannot be written.
    bool SaveFlightPlan(const char* fileName, CRouteManager* route);
    // False when the file cannot be opened; the route is not touched.
    bool ReadFlightPlanFile(const char* fileName, CRouteManager* route);
    // Clears the route's plan first, then reads as ReadFlightPlanFile.
    bool ReadCompanyRouteFile(const char* fileName, CRouteManager* route);
    // Reads an open file: the entry count, or -1 when either of the first two
    // lines cannot be read or the version line does not hold exactly one "=";
    // an unknown version leaves the table as it was and returns its count.
    int ReadFlightPlanFromFile(SettingsFileClass& file);

    bool GetFlightPlanWayPoint(int i, FltPlanEntry* entry) const;
    int GetNumberOfEntries() const { return m_count; }
    const char* GetOrigin() const { return m_origin; }
    const char* GetDestination() const { return m_destination; }
    const char* GetCruiseLevel() const { return m_cruiseLevel; }
    const char* GetFlightNumber() const { return m_flightNumber; }
    int GetCostIndex() const { return m_costIndex; }

    void InsertFlightPlan(CRouteManager* route, FmcSharedData* fmc);
    void InsertAlternateRoute(CRouteManager* route);

    CCompanyRoute& GetCompanyRoutes() { return m_companyRoutes; }

    // Latitude and longitude texts of a waypoint line: signed decimal degrees
    // or the hemisphere form ("S33 52 00.0", "W122 22 30"); false when the
    // text is not taken.
    static bool ParseLatitude(const char* text, double* degrees);
    static bool ParseLongitude(const char* text, double* degrees);
    // One waypoint line into the entry; false when the line is rejected.
    static bool ParseWayPointLine(const char* line, FltPlanEntry* entry);

    static void RegisterVersion();

private:
    bool ReadLine(SettingsFileClass& file, char* line);
    void ReadVersion1(SettingsFileClass& file);
    void ReadVersion2(SettingsFileClass& file);
    void ReadWayPoints(SettingsFileClass& file);
    bool WriteLine(SettingsFileClass& file, const char* text);

    LogFileClass m_log;
    char m_origin[5];
    char m_destination[5];
    char m_cruiseLevel[6];
    char m_flightNumber[8];
    std::int32_t m_costIndex;
    CCompanyRoute m_companyRoutes;
    FltPlanEntry m_entries[kMaxEntries];
    int m_count;
    FltPlanEntry m_scratch;
    int m_slotsToSave;
};
