/*
 * Gives a test a small handle on a CRouteManager whose functions forward their arguments unchanged
 * to the manager's functions of the same name and pass back what they return. The handle keeps
 * nothing but a reference, so several handles on one manager see and change the same state. It
 * adds no checks, locks or ordering: a call made out of the manager's usual sequence acts on the
 * plan as it stands. Access builds the handle, normally as a temporary that lasts for a single
 * expression.
 */
#pragma once
// The route manager's own steps and state, for the tests that drive or check
// them one at a time: Access(route).OpenSlot(3).

#include "flightplan/CRouteManager.h"

// It stays an aggregate without constructors, which lets Access fill it with the braces around
// route.
struct RouteManagerAccess
{
    // Not owned: the manager must outlive the handle. Being a reference, it cannot be pointed at
    // another manager later.
    CRouteManager& route;

    void ResetRouteManager() { route.ResetRouteManager(); }
    void SetStepKeepFlag() { route.SetStepKeepFlag(); }
    bool IsSecondaryPlan() { return route.IsSecondaryPlan(); }
    bool IsRouteChangeSet() { return route.IsRouteChangeSet(); }
    void SetRouteChange(const char* caller, bool value) { route.SetRouteChange(caller, value); }
    // Works together with CountRouteChangeDelay: after a value of 3, the third count raises
    // RouteChange.
    void SetRouteChangeIn(const char* caller, int steps) { route.SetRouteChangeIn(caller, steps); }
    void CountRouteChangeDelay() { route.CountRouteChangeDelay(); }
    void BackgroundTasks() { route.BackgroundTasks(); }
    void ResetSlots() { route.ResetSlots(); }
    void SetSlotWayPoint(int slot, CWayPoint* wayPoint) { route.SetSlotWayPoint(slot, wayPoint); }
    void DeleteSlotWayPoint(int slot) { route.DeleteSlotWayPoint(slot); }
    // Opening a slot and filling it does not count the new waypoint. The caller follows with
    // SetSlotWayPoint and then IncrementWayPointIndex.
    void OpenSlot(int slot) { route.OpenSlot(slot); }
    // After DeleteSlotWayPoint(0), CloseSlots(1, 1) brings the waypoint of slot 1 down into slot
    // 0.
    void CloseSlots(int first, int count) { route.CloseSlots(first, count); }
    void IncrementWayPointIndex() { route.IncrementWayPointIndex(); }
    void DecrementWayPointIndex() { route.DecrementWayPointIndex(); }
    bool AreSlotsAboveIndexEmpty() { return route.AreSlotsAboveIndexEmpty(); }
    void UpDateToFrom() { route.UpDateToFrom(); }
    // The record is not const because the manager writes the new unique id into it. The waypoint
    // returned is in no slot yet, so the caller either places it or gives it to DeleteWayPoint;
    // the result is null when the record is refused.
    CWayPoint* CreateNewWayPoint(waypoint& record) { return route.CreateNewWayPoint(record); }
    int GetWayPointDbIndex(int slot) { return route.GetWayPointDbIndex(slot); }
    int GetUniqueIdByDbIndex(int databaseIndex) { return route.GetUniqueIdByDbIndex(databaseIndex); }
    int GetEndOfRouteSlot() { return route.GetEndOfRouteSlot(); }
    void DeleteAllWayPoints() { route.DeleteAllWayPoints(); }
    void DeleteLastWayPoint() { route.DeleteLastWayPoint(); }
    void InheritPreviousSlot(int slot) { route.InheritPreviousSlot(slot); }
    void DumpWayPoint(int slot) { route.DumpWayPoint(slot); }
    void SetStartWayPoint(waypoint& record) { route.SetStartWayPoint(record); }
    void SetEndWayPoint(waypoint& record) { route.SetEndWayPoint(record); }
    void SetDestinationUtc(int utc) { route.SetDestinationUtc(utc); }
    void AddDestinationWayPoint(const DestinationPageData& page, int slot)
    {
        route.AddDestinationWayPoint(page, slot);
    }
    int InsertThisWayPoint(const waypoint& record, int slot)
    {
        return route.InsertThisWayPoint(record, slot);
    }
    void CutWayPointsOfType(int type) { route.CutWayPointsOfType(type); }
    void DeleteAllOfType(int type) { route.DeleteAllOfType(type); }
    void DeletePseudoWayPoints() { route.DeletePseudoWayPoints(); }
    void UpdateTgtAlt(int slot, double altitude) { route.UpdateTgtAlt(slot, altitude); }
    double GetSequencingDistance() { return route.GetSequencingDistance(); }
    int FindWaypoint(double distanceBeforeDestination)
    {
        return route.FindWaypoint(distanceBeforeDestination);
    }
    bool ComputeGeogPositionFwd(int slot, double distance)
    {
        return route.ComputeGeogPositionFwd(slot, distance);
    }
    bool ComputeGeogPositionAt(int slot, double distance, double course)
    {
        return route.ComputeGeogPositionAt(slot, distance, course);
    }
    int ComputeXingPoint(double value, bool latitude) { return route.ComputeXingPoint(value, latitude); }
    int FindLatitudeCrossingLeg(double latitude) { return route.FindLatitudeCrossingLeg(latitude); }
    int FindLongitudeCrossingLeg(double longitude) { return route.FindLongitudeCrossingLeg(longitude); }
    void SetToWaypointCruiseAlt() { route.SetToWaypointCruiseAlt(); }
    bool InsertOptimum(double distance, double altitude) { return route.InsertOptimum(distance, altitude); }
    void CheckSequencedStep(CWayPoint* wayPoint) { route.CheckSequencedStep(wayPoint); }
    // Static, as it works from its four arguments alone, so a test can call it without a route.
    static double ComputeSpeedLimitDistance(double upper, double lower, double length, double limit)
    {
        return CRouteManager::ComputeSpeedLimitDistance(upper, lower, length, limit);
    }
    int GetClimbSpeedLimitId() { return route.GetClimbSpeedLimitId(); }
    int GetDescentSpeedLimitId() { return route.GetDescentSpeedLimitId(); }
    static constexpr double kHoldSpeed = CRouteManager::kHoldSpeed;
    bool EnterHold(CWayPoint* hold) { return route.EnterHold(hold); }
    void ForceHoldState(int state) { route.ForceHoldState(state); }
    void UpdateEquiTimePoint() { route.UpdateEquiTimePoint(); }
    void ComputeEtpBearing() { route.ComputeEtpBearing(); }
    int GetEtpRefUtc(int reference) { return route.GetEtpRefUtc(reference); }
    void MarkEtpReferencePassed(int uniqueId) { route.MarkEtpReferencePassed(uniqueId); }
    void ReleaseEtpReferences() { route.ReleaseEtpReferences(); }
    int MakeAltRouteWayPoint(int slot, waypoint& record) { return route.MakeAltRouteWayPoint(slot, record); }
    void ConvertAlternateRoute(int slot) { route.ConvertAlternateRoute(slot); }
};

// Inline because the header may be included by several test sources, which would otherwise each
// define the function. The non-const reference keeps a temporary manager from being passed and
// left dangling in the handle.
inline RouteManagerAccess Access(CRouteManager& route)
{
    return {route};
}
