#pragma once
// The flight plan of the route manager, as far as the flight-plan file reads
// and fills it: a table of up to 250 waypoint records in slot order with the
// insert, query and clear operations that the file uses. The route manager's
// leg computation, sequencing and background tasks complete this class.

#include "core/KW_ErrorReport.h"
#include "navdata/CWayPoint.h"
#include "navdata/WayPointManager.h"

// A point given by its position, not by a database index.
struct LatLongWayPointRecord
{
    char name[10];
    char airway[10];
    double latitude;  // degrees
    double longitude; // degrees
};

// A point of the route to the alternate given by its position.
struct AirwayPointEntry
{
    char airway[10];
    char name[10];
    double latitude;  // degrees
    double longitude; // degrees
};

class CRouteManager : public KW_ErrorReport
{
public:
    static constexpr int kMaxWayPoints = 250;

    CRouteManager();

    void ClearFlightPlan();
    int GetNumberOfWayPoints() const { return m_count; }
    // Idents of the FIRST and the END or END_RWY waypoint; empty when there is none.
    const char* GetOriginName() const;
    const char* GetDestinationName() const;
    bool GetWayPointData(int slot, waypoint* out) const;
    // Slot of the end runway (END_RWY), -1 when none.
    int GetDestinationWaypointPlace() const;
    // Slot of the last ALTERNATE waypoint, -1 when none.
    int GetAlternateSlot() const;

    // Each insert puts a TEMPORAY waypoint in front of the slot and returns the
    // slot, or -1 when it cannot (no such database record, no position, full
    // plan, bad slot).
    int InsertWayPoint(int slot, int databaseIndex);
    int InsertLatLongWayPoint(int slot, const LatLongWayPointRecord& record);
    int InsertAltRouteWayPoint(int slot, int databaseIndex);
    int InsertAltRouteWayPoint(int slot, const AirwayPointEntry& entry);
    // A waypoint record of any type in front of the slot (origin, runways, SID...).
    int InsertRecord(int slot, const waypoint& record);
    // Temporary waypoints become permanent.
    void InsertTemporaryFlightPlan();
    // Cruise altitude (m) of the plan's cruise waypoints.
    void SetCruiseAltitudeOnRoute(double altitude);
    double GetCruiseAltitude() const { return m_cruiseAltitude; }

    static void RegisterVersion();

private:
    int InsertDatabasePoint(int slot, int databaseIndex, int type);

    waypoint m_slots[kMaxWayPoints];
    int m_count = 0;
    int m_nextId = 1;
    double m_cruiseAltitude = 0.0;
    WayPointManager m_database;
};
