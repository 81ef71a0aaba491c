#pragma once
// AIRWAYS: up to five airways after the waypoint under lateral revision, each
// joined to the one before it at a point of the intercept file or at a
// computed crossing, and a TO waypoint. The legs go into the active plan at
// once as temporary waypoints; INSERT keeps them.
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"
#include "navdata/AirwayTable.h"
#include "navdata/AirwaysInterceptManager.h"
#include "navdata/AirwaysManager.h"

class CAirwaysPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 43;
    static constexpr int kAirwayRows = 5;

    CAirwaysPage();

    // One step of the page: its own id, or kReturnPreviousPage after RETURN or INSERT.
    int Update(int key, const char* scratchpad, int pageId);
    // Every line empty, nothing pending.
    void ClearRows();

    void RegisterVersion() override;
    void InitialisePage() override;
    void UpdatePage() override;

    bool IsPending() const { return m_pending; }

private:
    struct Row
    {
        bool intercept; // the airway starts at a computed crossing
        bool toEntered; // the pilot entered this line's TO
        char interceptName[10];
        double interceptLatitude; // degrees
        double interceptLongitude;
        char airway[10];
        char fromPoint[10];
        char toPoint[10];
    };

    void ProcessKey(int key);
    bool IsFilled(int row) const;
    int FilledCount() const;
    void EnterFirstVia(const char* entry);
    void EnterVia(int row, const char* entry);
    bool JoinAtFilePoint(int row, const char* entry);
    bool JoinAtCrossing(int row, const char* entry);
    void EnterTo(int row, const char* entry);
    void InsertRowLegs(int row, int revisedSlot);
    void InsertPoint(int slot, const char* name, const char* airway, double latitude, double longitude);
    void SetEntry(FmcTextEntry& entry, const char* text);
    static bool TableHolds(const AirwayTable& table, const char* ident);
    static int IndexIn(const AirwayTable& table, const char* ident);

    AirwaysManager m_airways;
    AirwaysInterceptManager m_intercepts;
    Row m_rows[kAirwayRows] = {};
    AirwayTable m_airwayData[kAirwayRows] = {};
    AirwayTable m_segment = {};
    bool m_pending = false;
    int m_lastToRow = 0;
    int m_region = 0;
    bool m_cleared = false;
    waypoint m_revised{};
    bool m_revisedValid = false;
    bool m_keyReleased = true;
};
