#pragma once
// The three "LAT REV FROM" pages that revise the plan laterally at the waypoint
// in FmcSharedData::LatRevSlot: LAT REV base (origin and runway waypoints, with
// DEPARTURE), the standard LAT REV (HOLD, NEXT WPT, NEW DEST, AIRWAYS and
// LL XING) and the destination LAT REV (ARRIVAL and ALTERNATE). Each has an
// active and a SEC copy; a SEC copy is bound to the secondary plan.
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/CWayPointEntry.h"

struct GenericSimSharedMemory;

// Page ids the LAT REV pages lead to, active and SEC.
namespace LatRevLinks {
constexpr int kFlightPlan = 26;
constexpr int kSecFlightPlan = 78;
constexpr int kDepartures = 28;
constexpr int kSecDepartures = 80;
constexpr int kArrival = 34;
constexpr int kSecArrival = 98;
constexpr int kAirways = 43;
constexpr int kFixInfo = 45;
constexpr int kHold = 67;
constexpr int kSecHold = 89;
constexpr int kAlternate = 69;
constexpr int kSecAlternate = 99;
} // namespace LatRevLinks

// LAT REV base: origin and runway waypoints.
class CLatRevPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 27;
    static constexpr int kSecPageId = 81;

    CLatRevPage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

    void InitialisePage() override;
    void UpdatePage() override;
    void ComputePageData() override;

private:
    bool m_keyReleased = true;
};

// The standard LAT REV page: ordinary, SID, STAR and computed waypoints.
class CStandardLatRevPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 35;
    static constexpr int kSecPageId = 82;

    CStandardLatRevPage();

    // The page's binding, which its waypoint entry takes too at the first display.
    bool Bind(GenericSimSharedMemory* record, const PageBinding& binding);

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

    // The DUPLICATE NAMES list of a NEXT WPT entry is shown.
    bool IsChoosing() const { return !m_entry.IsIdle(); }

private:
    void ShowScreen();
    int OnKey(int key, int pageId);
    int EnterNextWaypoint(int pageId);
    WayPointEntryRequest Request(int kind);
    int FlightPlanPage() const;

    CWayPointEntry m_entry;
    GenericSimSharedMemory* m_bindingRecord = nullptr;
    PageBinding m_binding{};
    bool m_entryBound = false;
    bool m_keyReleased = true;
    waypoint m_revised{};
    int m_entryType = kEntryNothing;
    PlaceEntry m_place{};
    char m_placeText[ScratchpadRecord::kTextSize] = {};
    bool m_crossingEntered = false;
    int m_fieldType = kFieldNone;
    int m_link = 0;
};

// The destination LAT REV page.
class CDestinationLatRevPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 36;
    static constexpr int kSecPageId = 96;

    CDestinationLatRevPage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

private:
    void ShowScreen();

    bool m_keyReleased = true;
    waypoint m_destination{};
    int m_alternateLink = LatRevLinks::kAlternate;
    int m_flightPlanLink = LatRevLinks::kFlightPlan;
    int m_arrivalLink = LatRevLinks::kArrival;
};
