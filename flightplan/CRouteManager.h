#pragma once
// One flight plan: up to 250 flight-plan waypoints in numbered slots, slot 0
// the FROM waypoint and slot 1 the TO waypoint. The route main recomputes one
// leg per call, watches the origin and destination entries, refreshes the
// distance to TO, decides sequencing and steps the background tasks. Pages,
// holds and the performance manager keep hold of waypoints by unique id.
// The class's operations are spread over files named after their subject.

#include "core/CAtmosphere.h"
#include "core/FmcSharedData.h"
#include "core/KW_ErrorReport.h"
#include "core/KW_Remember.h"
#include "core/LogFileClass.h"
#include "core/Units.h"
#include "flightplan/CBkgAbeam.h"
#include "flightplan/CWayPoint.h"
#include "flightplan/PerformanceManagerInterface.h"
#include "flightplan/RouteSlots.h"
#include "navdata/CAirportManager.h"
#include "navdata/Terrain.h"
#include "navdata/WayPointManager.h"

#include <cstdint>

class Ini_File_Reader;
class ScenarioSection;
class SettingsFileClass;

// A point given by its position, not by a database index: a lat/long or a
// computed waypoint. The label goes into the waypoint's airway field.
struct LatLongWayPointRecord
{
    char name[10];               // the ident
    char airway[10];             // the label
    double latitude;             // degrees
    double longitude;            // degrees
    double targetSpeed = 0.0;    // m/s, computed waypoints
    double targetAltitude = 0.0; // m, computed waypoints
};

// One point of a SID, a STAR or an airport to insert.
struct ProcedureRecord
{
    int slot; // SID: 0 the origin; STAR: 1 a permanent STAR point
    char ident[10];
    int databaseIndex;
    double latitude;  // degrees
    double longitude; // degrees
    double altitude;  // m; 0 none
    double speed;     // m/s CAS; 10 or less none
    int constraint;   // wpt_alt_constraint
};

// The destination entry of INIT A or of a NEW DEST revision.
struct DestinationPageData
{
    char ident[10];
    double elevation; // m
};

// A point of the route to the alternate given by its position.
struct AirwayPointEntry
{
    char airway[10];
    char name[10];
    double latitude;  // degrees
    double longitude; // degrees
};

// The leg handed to the leg calculation.
struct LegRecord
{
    double runningDistance; // m
    waypoint to;            // waypoint i
    waypoint from;          // waypoint i-1
    double distance;        // m, computed
    double course;          // radians, computed
    bool fromAircraft;      // the leg of slot 1, measured from the aircraft
};

class CRouteManager : public KW_ErrorReport
{
public:
    // Set-up and binding
    CRouteManager();
    ~CRouteManager();
    CRouteManager(const CRouteManager&) = delete;
    CRouteManager& operator=(const CRouteManager&) = delete;
    static void RegisterVersion();
    bool InitialiseRouteManagement(FmcSharedData* block, FmcPerformanceArea* performance);
    void SetPerformanceManagerPtr(PerformanceManagerInterface* performance);
    void MarkSecondaryPlan();
    bool ReadFixDataBase(const char* path);
    bool ReadNavDataBase(const char* folder);

    // Per step and state
    bool DoRouteManagement();
    bool IsRouteUpdateComplete() const { return m_updateComplete; }
    bool TakeRouteChange();
    int GetSweepCount() const { return m_sweepCount; }
    void SetPageMessage(const char* text);
    bool TakePageMessage(char* buffer, int length);
    void PostHelpText(const char* text);

    // Slot primitives
    int GetWayPointIndex() const;
    CWayPoint* GetWayPoint(int slot);

    // Leg computation
    void UpdateAllWayPoints();
    int GetStartTime();
    double DistanceAlongRoute(int slot);
    bool MakeAbeamWayPoint(const GeoPoint& lineStart, const GeoPoint& lineEnd, int slot);
    double GetRouteDistance() const { return m_routeDistance; }

    // Route queries
    bool GetWayPointData(int slot, waypoint* out);
    int GetNumberOfWayPoints() const { return GetWayPointIndex(); }
    int GetUniqueIdOfSlot(int slot);
    int GetWayPointSlot(int uniqueId);
    int FindWayPointSlot(const char* ident);
    int FindWayPointId(const char* ident);
    bool FindCruiseWayPoint(const char* ident);
    int GetFirstIdOfType(int type);
    CWayPoint* GetFirstWayPointOfType(int type);
    CWayPoint* GetEndWayPoint();
    CWayPoint* GetIlsInterceptWayPoint();
    int GetDestinationWaypointPlace();
    int GetLastEndSlot();
    int GetEndSlot();
    int GetTocSlot();
    int GetTodSlot();
    int GetFirstStarSlot();
    int GetArrivalStartSlot();
    bool GetTodWayPointData(waypoint* out);
    int CountStandardWayPoints();
    bool HasDiscontinuity();
    void CheckTemporaryWayPoints();
    bool HasTemporaryWayPoints() const { return m_temporaryPlan; }
    bool IsToTopOfDescent();
    const char* GetCmsStartName();
    const char* GetCmsEndName();
    void ClearCms();
    CWayPoint* AcquireWayPoint(int uniqueId);
    bool AcquireWayPoint(CWayPoint* out, int uniqueId);
    bool AcquireWayPoint(waypoint* out, int uniqueId);
    double GetWayPointEstimatedAlt(int uniqueId);
    int GetWayPointWindSpeed(int uniqueId);
    int GetWayPointWindDirection(int uniqueId);
    void SetOverfly(int uniqueId);
    double GetDistanceToNextWayPoint() const { return m_distanceToTo; }
    double UpdateDistanceToDestination();
    double GetDistanceToTod();
    CWayPoint* GetPresentPositionWayPoint() { return &m_presentPosition; }
    bool GetNavRecord(int databaseIndex, NavAidRecord* out) const;
    const char* GetAiracCycle() const { return m_airacCycle; }
    void SetSideWayPointSlot(std::int16_t slot, int side);
    std::int16_t GetSideWayPointId(int side);
    const char* GetOriginName();
    const char* GetDestinationName();
    bool GetDestinationData(waypoint* out);
    bool IsFlightPlanEntered() const { return m_flightPlanEntered; }
    void SetFlightPlanEntered() { m_flightPlanEntered = true; }
    void ClearFlightPlanEntered() { m_flightPlanEntered = false; }
    bool IsLateralGuidanceAvailable();
    double GetLegCourse();
    double GetDirectCourseDeviation(double angle);
    bool GetToPosition(double* latitude, double* longitude);

    // Waypoint deletion, inheritance and dump
    void DeleteWayPoint(CWayPoint* wayPoint);
    void DumpWayPoints();

    // Flight-plan editing
    void UpdateStartWayPoint(waypoint& record);
    void UpdateEndWayPoint(waypoint& record);
    void AddOriginWayPoint(const char* ident);
    void AddDestination(const DestinationPageData& page);
    int InsertSidWayPoint(const ProcedureRecord& procedure);
    int InsertStarWayPoint(const ProcedureRecord& procedure);
    // Insertions return WayPointIndex (or the new unique id where named so), -1
    // when the waypoint could not be created or the plan already holds 249.
    int InsertWayPoint(int slot, int databaseIndex);
    int InsertWayPoint(int slot, int databaseIndex, int type);
    int InsertWayPointRecord(const waypoint& record, int slot);
    int InsertLatLongWayPoint(int slot, const LatLongWayPointRecord& record);
    int InsertComputedWayPoint(int slot, const LatLongWayPointRecord& record);
    void InsertDiscontinuity(int slot);
    int InsertDiscontinuityWaypoint(int slot, bool giveId);
    int InsertEndOfRoute(int slot);
    int CopyWayPoint(CWayPoint* source, int slot);
    void DeleteWayPoint(int slot);
    void DeleteThisWayPoint(int uniqueId);
    void CutBetween(int end, int start);
    void DeleteWayPointsOfType(int type);
    void EraseTempSid();
    void EraseTemporaryStar();
    void EraseTemporaryFlightPlan();
    // A confirmed SID keeps every point inserted: a fix it shares with the route shows twice,
    // for the pilot to clear.
    void ConfirmTempSid();
    void ConfirmTempStar();
    void InsertTemporaryFlightPlan();
    void ClearFlightPlan();
    void SetCruiseAltitudeOnRoute(double altitude);
    // In cruise, the TO waypoint takes the block's cruise altitude as its cruise level.
    void ApplyCruiseLevelToNextWaypoint();
    void ClearConstraint(int slot);
    void ClearAltConstraint(int slot);
    void ClearSpdConstraint(int slot);
    void SetTgtAltConstraint(int slot, double altitude, bool above, bool below);
    void UpdateTgtSpd(int slot, double speed);

    // Waypoint sequencing
    void SetSequenceInhibit(int steps);
    void ConsumeWaypoint();
    bool IsSequencePerfUpdateNeeded() const;
    void ClearSequencePerfUpdate();
    // The record of the waypoint last sequenced, kept in the block's overhead report.
    static bool GetLastSequencedRecord(const FmcSharedData& block, waypoint* out);

    // Positions along the plan, crossing points and lateral offsets
    int FindWaypointFromStart(double distance);
    bool ComputeGeogPosition(int slot, double distance);
    void GetComputedPosition(GeoPoint* out) const;
    int InsertXingPoints(double first, double step, int count, bool latitude, bool deleteOld);
    // Offset in metres, positive to the left of the track; below 0.9 m it clears.
    void ApplyOffsets(double offset);
    void DeleteDiscontinuitiesFrom(int slot);

    // Pseudo waypoints and defined waypoints
    // Where the performance manager places a pseudo waypoint.
    struct PseudoWayPointRecord
    {
        int slot;
        double latitude;     // degrees
        double longitude;    // degrees
        double altitude;     // m; 0 none
        double trueAirspeed; // m/s
    };
    struct ApproachPointRecord
    {
        char ident[10];
        double latitude;  // degrees
        double longitude; // degrees
    };
    struct DecelPointRecord
    {
        double latitude;  // degrees
        double longitude; // degrees
        double speed;     // m/s
    };
    struct V2RunwayRecord
    {
        int slot;
        char ident[10];
        int databaseIndex;
        double altitude; // m
        double course;   // degrees true
        double speed;    // m/s CAS
    };
    struct PbdPageRecord
    {
        int slot;
        char ident[27];
        double bearing;  // degrees magnetic
        double distance; // m
        double latitude;  // degrees
        double longitude; // degrees
        bool temporary;
    };
    struct PlaceDistanceRecord
    {
        double distance; // m along the plan from the place
        char place[27];
    };
    int InsertPesudoWaypint(const char* name, int type, const PseudoWayPointRecord& record);
    void InsertTopOfClimb(const PseudoWayPointRecord& record);
    void DeleteTopOfClimb();
    void InsertTopOfDescent(const PseudoWayPointRecord& record);
    void DeleteTopOfDescent();
    void InsertIlsWayPoint(const ApproachPointRecord& record, bool precision);
    void InsertDecelWayPoint(const DecelPointRecord& record);
    void InsertV2Waypoint(const V2RunwayRecord& runway, double distance);
    bool InsertPdWaypint(const NavAidRecord& place, int slot, const char* name, double bearing, double distance,
                         bool temporary);
    bool InsertPbdFromPage(const PbdPageRecord& page);
    bool InsertPbdFromDatabase(int slot, const char* name, int databaseIndex, double bearing, double distance,
                               bool temporary);
    bool InsertPdWaypint(int slot, const char* name, const PlaceDistanceRecord& entry, bool temporary);

    // Step-altitude and speed-limit pseudo waypoints
    bool InsertGeograqphicStep(int step, bool climb, int slot, double distance, double stepAltitude);
    bool HasStepDescent();
    void RefreshStepTable();
    void InsertClbSpdLim();
    void InsertDescentSpdLim();
    void DeleteClbAccelWayPoint();
    void DeleteDesDecelWayPoint();
    void RemovePassedSpeedLimits();

    // Holding patterns
    enum HoldState : int
    {
        DN_LEG = 0,    // inbound, toward the fix
        TO_UP_LEG = 1, // second half of the turn over the fix
        UP_LEG = 2,    // outbound
        TO_DN_LEG = 3, // turn at the far end back onto the inbound course
        EXIT_NOW = 4,
        EXIT_NEXT = 5,
        TEAR_DROP = 6,
        PARALELLE = 7,
        NOT_IN_HOLD = 8,
        UP_WIND = 9, // first half of the turn over the fix
        DN_WIND = 10,
    };
    // The entry manoeuvre's points A..D and turn radius (m) for the navigation display.
    struct HoldEntryPoints
    {
        struct
        {
            float longitude; // degrees
            float latitude;  // degrees
        } points[4];
        float radius;
    };
    void InsertHoldWayPoint(int uniqueId);
    void ConfirmTemporaryHold();
    void EraseTemporaryHold();
    bool InitialiseHoldPatern(CWayPoint* hold);
    void SetHoldExit(bool armed);
    void CancelHoldExit();
    void ExitHold();
    double GetHoldCourse(double timeStep);
    bool IsHoldActive() const;
    bool IsHoldExitArmed();
    bool IsOnInboundLeg() const { return m_holdOnInbound; }
    int GetHoldState() const;
    void GetHoldStateName(char* buffer, int length) const;
    int GetHoldCircuit() const;
    void GetHoldLegTarget(double* latitude, double* longitude) const;
    void GetHoldEntryPoints(HoldEntryPoints* out) const;
    // The block's hold fields as the FMGS debug page shows them.
    struct HoldBlockCopy
    {
        bool inHold;
        bool exitArmed;
        bool exitRequest;
        FmcHoldArea area;
    };
    void GetHoldBlock(HoldBlockCopy* out) const;

    // Equi-time point
    void SetReferenceWaypoint(const char* ident, int reference);
    void RemoveEtp();
    bool ComputeEpt();
    void ComputeEtpDistanceEstimate();
    void ComputeEtpRefBearing(int reference, bool fromEtp);
    void ComputeEtpRefDistance(int reference, bool fromEtp);
    void ComputeEtpRefTime(int reference, bool viaEtp);
    void ComputeEtpDistanceFromAircraft();
    void ComputeEtpTime();

    // Alternate route
    // The insertions return the new waypoint's unique id, -1 when it cannot be
    // made (no such database record, no position, bad slot, full plan).
    int InsertAltRouteWayPoint(int slot, int databaseIndex);
    int InsertAltRouteWayPoint(int slot, const AirwayPointEntry& entry);
    int GetAlternateSlot();
    void AddAlternateOrigin();
    int AddAlnernateWayPoint();
    void ClearAlternateRoute();

    // NEW DEST revision
    void NewDestination();
    void CancelNewDestination();

    // Scenario files
    // The waypoint line of each slot in use (a hold waypoint's followed by its hold
    // line), then the end line; false when a line could not be written.
    bool WriteScenarioWayPoints(SettingsFileClass* file);
    // The "WPTS" waypoint lines of the section (at most 250), the end line, then the
    // plan recomputed and made active; the number of waypoints placed.
    int RestoreScenarioWayPoints(Ini_File_Reader& reader, const char* section);
    // Checks the waypoint lines of a plan section without placing anything: "WPTS" within the
    // slots, each of its waypoint lines there with all its fields numbers within their
    // bounds, a hold waypoint's hold line there and whole, the end line (when there is one)
    // whole; at the first fault the section holds the refusal.
    static void CheckScenarioWayPoints(ScenarioSection& section);

private:
    friend struct RouteManagerAccess; // the tests' view of the steps below

    static constexpr int kMaxWayPoints = kMaxPlanWayPoints;
    static constexpr int kActiveFirstId = 1;
    static constexpr int kSecondaryFirstId = 257;
    static constexpr double kNoToDistance = 100000.0; // m

    // Set-up and binding
    // Revision strings of the class's header and of each of its source files.
    static const char* HeaderRevision();
    static const char* MainRevision();
    void ResetRouteManager();
    void SetStepKeepFlag() { m_stepKeep = true; }
    bool IsSecondaryPlan() const { return m_secondaryPlan; }

    // Per step and state
    bool IsRouteChangeSet() const { return m_routeChange; }
    void SetRouteChange(const char* caller, bool value);
    void SetRouteChangeIn(const char* caller, int steps);
    void CountRouteChangeDelay();
    void BackgroundTasks();
    void InitialiseBackgroundTasks();

    // Slot primitives
    void ResetSlots();
    void SetSlotWayPoint(int slot, CWayPoint* wayPoint);
    void DeleteSlotWayPoint(int slot);
    void OpenSlot(int slot);
    void CloseSlots(int first, int count);
    void IncrementWayPointIndex();
    void DecrementWayPointIndex();
    void ClearSlotsAbove();
    // True when no slot from WayPointIndex to 249 holds a pointer, as after every edit.
    bool AreSlotsAboveIndexEmpty() const;
    void UpDateToFrom();
    CWayPoint* CreateNewWayPoint(waypoint& record);
    void LogWayPointIndex();

    // Leg computation
    static const char* LegsRevision();
    void UpdateRoute(int slot);
    double LegCalculation(LegRecord& leg);
    void ComputeTurn(CWayPoint* w, CWayPoint* p, bool allowed);
    void ClearTurn(CWayPoint* w, CWayPoint* p);
    double TurnSpeed(double plannedSpeed) const;

    // Route queries
    static const char* QueriesRevision();
    int GetWayPointDbIndex(int slot);
    int GetUniqueIdByDbIndex(int databaseIndex);
    int GetEndOfRouteSlot();
    static bool IsPerformancePseudoWayPoint(const CWayPoint* wayPoint);
    double GetLegProgress(const CWayPoint* wayPoint) const;
    static double TurnEndToStartDistance(const CWayPoint* a, const CWayPoint* b);
    double DistanceFromAircraft(const GeoPoint& point) const;
    double CourseFromAircraft(const GeoPoint& point) const;

    // Waypoint deletion, inheritance and dump
    static const char* DeletionRevision();
    void DeleteAllWayPoints();
    void DeleteLastWayPoint();
    void InheritPreviousSlot(int slot);
    void DumpWayPoint(int slot);

    // Flight-plan editing
    static const char* EditingRevision();
    static constexpr int kMaxReachableWayPoints = kMaxReachablePlanWayPoints;
    void SetStartWayPoint(waypoint& record);
    void SetEndWayPoint(waypoint& record);
    void SetDestinationUtc(int utc);
    void AddDestinationWayPoint(const DestinationPageData& page, int slot);
    int InsertThisWayPoint(const waypoint& record, int slot);
    void CutWayPointsOfType(int type);
    void DeleteAllOfType(int type);
    void DeletePseudoWayPoints();
    void InsertTemporaryWaypoints(int fromType, int toType);
    void UpdateTgtAlt(int slot, double altitude);

    // Waypoint sequencing
    static const char* SequencingRevision();
    bool AtNextWaypoint();
    double ComputeClosureRate(bool reset, double distance, double timeStep);
    void CheckSequencePerfUpdate(double distanceToTo);
    void ArmSequencePerfUpdate();
    // The distance from TO at which it is sequenced: 2000 m before a DECCEL, HOLD
    // or HOLD_FIX waypoint, 2200 m after a hold exit, else the FROM waypoint's
    // turn distance; never below 1100 m.
    double GetSequencingDistance();

    // Positions along the plan, crossing points and lateral offsets
    static const char* PositionsRevision();
    int FindWaypoint(double distanceBeforeDestination);
    bool ComputeGeogPositionOld(int slot, double distance);
    bool ComputeGeogPositionFwd(int slot, double distance);
    bool ComputeGeogPositionAt(int slot, double distance, double course);
    int ComputeXingPoint(double value, bool latitude);
    int FindLatitudeCrossingLeg(double latitude);
    int FindLongitudeCrossingLeg(double longitude);
    bool HasRtaAt(int slot);
    bool ComputeOffset(int slot, double offset);
    bool ComputeOffset(CWayPoint* wayPoint, double offset);
    // At creation: marks the waypoint for the leg update while an offset is active.
    void AdjustForOffset(CWayPoint* wayPoint);
    // From the leg update: puts a marked waypoint on the offset path.
    void AdjustForOffset(CWayPoint* wayPoint, double offset);
    void ClearOffsetsFromHold();
    void SetToWaypointCruiseAlt();

    // Pseudo waypoints and defined waypoints
    static const char* PseudoRevision();

    // Step-altitude and speed-limit pseudo waypoints
    static const char* StepsRevision();
    bool InsertOptimum(double distance, double altitude);
    void CheckSequencedStep(CWayPoint* wayPoint);
    // Distance (m) from the upper waypoint at which the altitude falls to the limit.
    static double ComputeSpeedLimitDistance(double upper, double lower, double length, double limit);
    int GetClimbSpeedLimitId() const { return m_climbSpeedLimitId; }
    int GetDescentSpeedLimitId() const { return m_descentSpeedLimitId; }

    // Holding patterns
    static constexpr double kHoldSpeed = 235.0 * Units::kKnotLegacy; // m/s, 235 kt
    bool FindDeccelPoint(double speedAtFix, double holdSpeed, int uniqueId);
    void ResetHoldFlags();
    bool EnterHold(CWayPoint* hold);
    void UpdateHoldPatern();
    bool IsHoldToWaypoint(CWayPoint* hold);
    void ForceHoldState(int state);
    double GetDistanceToToWaypoint() const { return m_distanceToTo; }
    double GetCourseToHoldEntry() const;
    bool IsAbeamHoldFix(double course) const;

    // Equi-time point
    void UpdateEquiTimePoint();
    void SetEtpRefSlot(int reference, int slot);
    void SetEtpReference(int reference, int slot);
    void ComputeEtpBearing();
    void RefreshEtpRefSlot(int reference);
    void RefreshEtpRefId(int reference);
    int GetEtpRefUtc(int reference);
    void MarkEtpReferencePassed(int uniqueId);
    void ReleaseEtpReferences();

    // Alternate route
    int MakeAltRouteWayPoint(int slot, waypoint& record);
    void ConvertAlternateRoute(int slot);

    // NEW DEST revision
    void TakeNewDestinationAirport();
    void ReplaceDestinationWayPoint(int slot);
    void MoveAlternateRouteWayPoints(int slot);
    void InsertAlternateRouteCopy(int slot, CWayPoint* wayPoint);

    // Scenario files
    // Places the waypoint of a scenario line at the slot and restores its hold from
    // the hold line (may be null); the unique id, or -1 when the line restores
    // nothing (another record version, no ident) and no waypoint is placed.
    int InsertRestoredWayPoint(int slot, const char* text, const char* holdText);
    bool RestoreEndWayPoint(const char* text);

    void BuildPresentPosition();
    void WatchAirport(bool origin);
    void SelectTrackSource();
    void SweepStep();
    void PublishSweepTimes();

    // Data model
    int m_descentSpeedLimitId = -1;
    int m_climbSpeedLimitId = -1;
    char m_nameBuffer[250] = {};
    CWayPoint m_presentPosition;
    PerformanceManagerInterface* m_performance = nullptr;
    bool m_stepKeep = false;
    bool m_secondaryPlan = false;
    char m_airacCycle[50] = {};
    FmcSharedData* m_block = nullptr;
    FmcPerformanceArea* m_perf = nullptr;
    CAtmosphere m_atmosphere;
    bool m_routeChange = false;
    int m_sweepCount = 0;
    std::uint16_t m_nextUniqueId = kActiveFirstId;
    int m_sequenceInhibit = -10;
    int m_routeChangeCountdown = 0;
    KW_Remember m_originWatch;
    KW_Remember m_destinationWatch;
    CAirportManager m_airports;
    WayPointManager m_database;
    Terrain m_world;
    int m_wayPointIndex = 0;
    CWayPoint m_origin;
    CWayPoint m_destination;
    CWayPoint* m_to = nullptr;
    CWayPoint* m_from = nullptr;
    int m_fromSlot = 0;
    int m_toSlot = 0;
    CWayPoint* m_slots[kMaxWayPoints] = {};
    KW_Remember m_slotWatch[kMaxWayPoints];
    int m_sweepCounter = 0;
    bool m_sweeping = false; // UpdateRoute runs for the sweep: it predicts into the sweep's times
    double m_routeDistanceSum = 0.0;
    double m_routeDistance = 0.0;
    double m_distanceToTo = 0.0;
    bool m_flightPlanEntered = false;
    std::int16_t m_sideSlot[2] = {-1, -1};
    bool m_updateComplete = false;
    double m_distanceToDestination = 0.0;
    int m_lastMissingId = -1;
    bool m_exitingHold = false;
    LogFileClass m_log;
    int m_backgroundCounter = 0;
    CBkgAbeam m_abeamTasks[2];
    CBkgRadial m_radialTasks[6];
    double m_previousDistanceToTo = 0.0;
    double m_closureRate = 0.0;
    double m_wrongWayTimer = 0.0;
    bool m_temporaryPlan = false;
    char m_pageMessage[23] = {};
    bool m_pageMessagePending = false;

    // Leg computation
    int m_sweepStartTime = 0;
    bool m_takeOffTimeUsed = false;

    // Route queries
    double m_directCourse = 0.0; // degrees, aircraft to TO

    // Waypoint deletion, inheritance and dump
    bool m_dump = false;

    // Flight-plan editing
    CWayPoint* PlaceNewWayPoint(waypoint& record, int slot);
    bool BuildDatabaseRecord(int databaseIndex, waypoint* out) const;
    void ApplyProcedureTargets(CWayPoint* w, const ProcedureRecord& procedure, bool estimated);
    CWayPoint* EditableWayPoint(int slot);

    // Waypoint sequencing
    void RecordSequencing(CWayPoint* sequenced);
    double m_distanceFlownAtSequencing = 0.0; // m

    // Positions along the plan, crossing points and lateral offsets
    CWayPoint* PositionSlotWayPoint(int slot, const char* caller);
    bool ComputePositionFrom(const CWayPoint* wayPoint, double course, double distance);
    int FindCrossingLeg(double value, bool latitude);
    bool InsertCrossingRecord(waypoint& record, int slot);
    GeoPoint m_computedPosition = {0.0, 0.0};

    // Pseudo waypoints and defined waypoints
    void InsertApproachPoint(const char* ident, int type, double latitude, double longitude, double height,
                             double speed);
    bool PlaceDefinedWayPoint(int slot, const char* name, bool temporary, const GeoPoint& position,
                              double targetAltitude, double targetSpeed);
    void PostPositionFailure(double distance, const char* place);

    // Step-altitude and speed-limit pseudo waypoints
    void PostStepTypeRefusal(int type);
    CWayPoint* InsertedPseudoWayPoint(int id, int slot);
    void DeleteFirstOfType(int type);

    // Holding patterns
    void ComputeHoldWind();
    double HoldSpeedWithWind() const;
    void MakeTearDropPoints(const CWayPoint& hold, bool tearDrop);
    double TurnCommandCourse(double target, double rate);
    bool CheckHoldLeg(const GeoPoint& point, double timeStep);
    // One step of GetHoldCourse in a state; each returns the next state.
    int HoldInboundLeg(bool first, double timeStep);
    int HoldOverFix(bool first, double timeStep);
    int HoldOntoOutbound(bool first);
    int HoldOutboundLeg(bool first, double timeStep);
    int HoldOntoInbound(bool first);
    int HoldEntryManoeuvre(int state, double timeStep);

    bool m_holdOnInbound = false;
    double m_holdEntryTimer = 0.0; // s
    HoldEntryPoints m_holdEntryPoints{};
    double m_holdLegTime = 0.0;     // s; -1 when TO is not a hold
    double m_holdSafetyLimit = 0.0; // s
    double m_holdPreviousDistance = 0.0;
    double m_holdDistance = 0.0; // m
    double m_holdRecedingTime = 0.0;
    double m_holdCourseOutput = 0.0; // degrees
    double m_holdTimeInState = 0.0;
    double m_holdPerpendicularTimer = 0.0;
    GeoPoint m_holdEntryPosition{0.0, 0.0};
    double m_holdHeadwind = 0.0;
    double m_holdOutboundHeadwind = 0.0;
    double m_holdCrosswind = 0.0;
    double m_holdOppositeCrosswind = 0.0;
    double m_holdFixBearingOffset = 0.0; // degrees
    bool m_holdEntryComputed = false;
    double m_holdTurnPointTimer = 0.0;
    double m_holdTurnDelay = 0.0;
    bool m_holdTearDrop = false;
    double m_holdTearDropDistance = 0.0; // m
    double m_holdTearDropCourse = 0.0;   // degrees
    int m_holdPreviousState = 0;
    double m_holdPreviousEntryDistance = 0.0; // m

    // Equi-time point
    EtpReference* EtpRef(int reference);
    GeoPoint AircraftPosition() const;

    // Scenario files
    bool RestoreWayPointFields(CWayPoint* w, const char* text);
    void RestoreHold(CWayPoint* w, const char* text);

    // A record of a point given by its position, in no database and linked to no slot.
    static waypoint PositionRecord(const char* ident, const char* airway, int type, int phase, int constraint,
                                   double latitude, double longitude);

    // Alternate route
    // A STANDARD waypoint's record at the place of another waypoint.
    static waypoint StandardCopyRecord(CWayPoint& wayPoint, int phase, int linkSlot, int databaseIndex);
    bool CanPlaceAt(int slot) const;
    int CollectAlternateRouteIds(int* ids);
    CWayPoint* FindAlternateRouteWayPoint(int uniqueId);
};
