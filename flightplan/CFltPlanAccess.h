#pragma once
// Flight-plan and company-route files (".Flp"): a city pair and an ordered
// list of waypoints, one "Name=..|Index=..|Lat=..|Long=..|Airway=.." line
// each. A read fills the object's own table of up to 250 entries; an insert
// then puts them into a flight plan, before its destination (with cruise
// level, flight number and cost index for the FMC data block) or as the
// route to the alternate. Two file versions are read, told apart by the
// number after the "=" of the second line; saved plans are written as version 1.
// The object also carries the SID and STAR procedure reader.

#include "core/FmcSharedData.h"
#include "core/KW_ErrorReport.h"
#include "core/LogFileClass.h"
#include "core/NavFcns.h"
#include "navdata/BaseWorlf.h"
#include "navdata/CCompanyRoute.h"
#include "navdata/CRunwayManager.h"

#include <cstddef>
#include <cstdint>

class CRouteManager;
class InputFileClass;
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

// SID and STAR procedures
//
// A procedure file is text: line 1 describes the format, then each procedure
// is a header line "[airport/name/runway[/transition]]" followed by its leg
// lines of comma-separated fields, ended by a blank line. Legs whose position
// is latitude 99, longitude 999 are computed from the fix before them (the
// first from the runway's far end) by magnetic course and distance.

struct ProcedureLeg
{
    std::int32_t firstNumber;
    char firstText[10];
    std::int32_t secondNumber;
    char ident[10];
    double latitude;  // degrees
    double longitude; // degrees
    char secondText[10];
    char kind;               // 'R' legs are not inserted
    double speed;            // m/s CAS, 0 for none
    std::int32_t constraint; // wpt_alt_constraint
    double altitude;         // m
    bool skip;               // a repeated ident without a constraint, left out of an insertion
};

struct Procedure
{
    static constexpr int kMaxLegs = 10;
    std::int32_t legCount;
    ProcedureLeg legs[kMaxLegs];
};

struct ProcedureListEntry
{
    char name[10];
    char transition[10]; // empty when the header gives none
};

// A list request, filled by the page; the reader sets the count and the names.
struct ProcedureList
{
    static constexpr int kMaxNames = 20;
    char path[1024];
    std::int32_t count;
    char airport[20];
    char runway[20];       // "27L" or "RW27L"
    std::int32_t capacity; // names wanted, at most kMaxNames
    ProcedureListEntry names[kMaxNames];
};

class SidStarReader : public KW_ErrorReport
{
public:
    static constexpr int kMaxProcedures = 20;
    static constexpr int kLineSize = 1024;
    static constexpr int kMaxLineLength = 255;

    SidStarReader();

    bool ReadSidFile(ProcedureList* list);
    bool ReadStarFile(ProcedureList* list);
    // True when at least one procedure was found; the list's count is set in every case.
    bool ReadProcedureFile(ProcedureList* list);

    int GetNumberOfProcedures() const { return m_found; }
    // Null outside the procedures of the last read.
    const Procedure* GetProcedure(int index) const;
    Procedure* GetProcedure(int index);

    static void RegisterVersion();

private:
    bool ReadLine(InputFileClass& file);
    void FindRunwayPoint(const ProcedureList& list);
    void ReadLegs(InputFileClass& file, Procedure* procedure);
    bool ReadLeg(ProcedureLeg* leg);

    Procedure m_procedures[kMaxProcedures];
    int m_found;
    GeoPoint m_runwayPoint;
    GeoPoint m_previousFix;
    char m_fileName[1024];
    char m_line[kLineSize];
    Procedure m_scratch; // legs of a procedure beyond the table's
    LogFileClass m_log;
    BaseWorlf m_world;
    CRunwayManager m_runways;
};

class CFltPlanAccess : public KW_ErrorReport
{
public:
    static constexpr int kMaxEntries = 250;
    // A waypoint line is parsed from its first 255 characters.
    static constexpr std::size_t kWayPointLineSize = 256;
    static constexpr int kLatLongIndex = 130000;

    CFltPlanAccess();
    ~CFltPlanAccess() = default;
    CFltPlanAccess(const CFltPlanAccess&) = delete;
    CFltPlanAccess& operator=(const CFltPlanAccess&) = delete;

    // Writes the route's plan (creating or replacing the file); false with
    // "Nothing To save" for an empty route, or with the file's text when the
    // file cannot be written.
    bool SaveFlightPlan(const char* fileName, CRouteManager* route);
    // Reads the whole file and checks it; the route is not touched. False with
    // the reason when the file cannot be opened or is damaged (no known version
    // line, waypoint lines of which none can be read, or cut: a last line
    // without its line end, or a file begun with the start line that lacks its
    // end line); the table then keeps what it held.
    bool ReadFlightPlanFile(const char* fileName, CRouteManager* route);
    // As ReadFlightPlanFile; only a file that is read whole clears the route's plan.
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
    // Cruise level, flight number and cost index (clamped to 0..999) of the last read, into the block.
    void ApplyHeader(FmcSharedData* fmc) const;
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

    // SID and STAR procedures
    bool GetSidList(ProcedureList* list);
    bool GetStarList(ProcedureList* list);
    // The legs of a procedure of the last list: a SID from slot 1 on, a STAR
    // from the end runway's slot on; false for an index outside that list, a
    // STAR without a destination in the plan, or a waypoint the plan refused.
    bool InsertSid(int index, CRouteManager* route);
    bool InsertStar(int index, CRouteManager* route);
    const SidStarReader& GetProcedureReader() const { return m_procedures; }

private:
    // What a read replaces, kept to be put back when a file is refused.
    struct LoadedPlan
    {
        char origin[5];
        char destination[5];
        char cruiseLevel[6];
        char flightNumber[8];
        std::int32_t costIndex;
        FltPlanEntry entries[kMaxEntries];
        int count;
        FltPlanEntry scratch;
    };
    void Keep(LoadedPlan* plan) const;
    void PutBack(const LoadedPlan& plan);
    // False with the reason when the last read (its result given) was not of a whole, sound file.
    bool CheckWholeRead(int result);

    bool ReadLine(SettingsFileClass& file, char* line);
    // Keeps the reason of the first waypoint line that cannot be a whole one.
    void NoteDamagedLine(const char* line);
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

    // What the last read saw of the file as a whole.
    bool m_versionKnown = false;
    bool m_startLineRead = false; // the writer's start line came first
    bool m_endLineRead = false;
    bool m_endLineLast = false;  // the end line was the last line read
    bool m_lastLineEnded = true; // the last line read had its line end
    int m_badLines = 0;          // waypoint lines rejected, blank and marker lines apart
    bool m_lastLineCut = false;  // the last line read was longer than the line buffer
    int m_lineNumber = 0;        // lines read, the first is 1
    char m_damagedLine[96] = {}; // the reason a waypoint line refuses the file, empty for none

    // SID and STAR procedures
    bool InsertProcedure(int index, CRouteManager* route, bool star);
    SidStarReader m_procedures;
};
