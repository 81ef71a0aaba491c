#pragma once
// HOLD at the waypoint under lateral revision: a computed hold put there as
// temporary waypoints when the waypoint has none, its inbound course, turn,
// leg time and length and the last exit time and fuel, changes to course, turn
// and time with their revert, and on the active page INSERT or ERASE of the
// temporary hold. The SEC copy leaves its hold to the SEC F-PLN page.
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"

class CHoldPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 67;
    static constexpr int kSecPageId = 89;

    CHoldPage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

private:
    bool SetUp();
    // The hold of the revised waypoint, read into the page; null when it has none.
    CWayPoint* FindHold();
    // The hold already linked to the waypoint; null when it has none.
    CWayPoint* LinkedHold(CWayPoint* wayPoint);
    void ShowScreen(const CWayPoint* hold);
    void HandleFieldKey(int key, CWayPoint* hold);
    void ModifyInboundCourse(CWayPoint* hold);
    void ModifyDirection(CWayPoint* hold);
    void ModifyTime(CWayPoint* hold);
    int OwnPage() const { return IsSecondary() ? kSecPageId : kPageId; }
    int FplnPage() const;

    bool m_setUp = false;
    bool m_temporary = false;
    bool m_keyReleased = false;
    waypoint m_revised{};
    CWayPoint* m_hold = nullptr;
    double m_magVar = 0.0;          // degrees
    double m_inboundTrue = 0.0;     // degrees
    double m_inboundMagnetic = 0.0; // degrees
    char m_turn[2] = {};
    double m_time = 0.0;     // s
    double m_distance = 0.0; // m
    bool m_changed = false;
};
