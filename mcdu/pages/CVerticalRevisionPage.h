#pragma once
// VERT REV at a waypoint of the plan: by the waypoint's flight phase the climb
// or descent speed limit with the waypoint's speed and altitude constraints, or
// in the cruise the constant-Mach segment; the fuel predicted at the waypoint
// and the extra fuel; and the links to the wind pages, RTA, STEP ALTS and
// F-PLN. One page per plan; the SEC copy is bound to the secondary plan.
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"

class CVerticalRevisionPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 50;
    static constexpr int kSecPageId = 102;
    static constexpr int kRtaPageId = 74;

    CVerticalRevisionPage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);
    void UpdatePage() override;

private:
    // The pages the links lead to, for the active plan or the SEC copy.
    struct Links
    {
        int climbWind;
        int cruiseWind;
        int descentWind;
        int flightPlan;
        int stepAlts;
    };
    // A SPD/ALT typed at 2L, waiting for *CLB or DES*.
    struct SpeedLimitEntry
    {
        double speed;    // m/s, or a Mach number below 1
        double altitude; // m
        bool entered;
    };

    void EnterField(int key, const char* typed);
    int PageLink(int key, int pageId) const;
    bool IsClrEntry() const;

    void EnterSpeedLimit(const char* typed);
    void EnterSpeedConstraint(int slot);
    void EnterAltitudeConstraint(int slot);
    void ClearConstantMach();
    void EnterConstantMach(const char* typed);
    void EnterFirstConstantMach(const char* text);
    void ChangeConstantMach(const char* text);
    bool CheckMachRange(const char* text, double mach);
    bool IsCruiseWaypoint(const char* name);
    void EnterConstantMachEnd(const char* typed);
    void HandOverSpeedLimit(FmcSpeedLimitEntry& entry);

    void ShowTitle();
    void ShowFuel();
    void ShowSpeedLimit(bool climb);
    void ShowSpeedConstraint();
    void ShowAltitudeConstraint();
    void ShowConstantMach();
    void ShowPrompts();
    int Phase() const { return m_waypoint.phase; }

    Links m_links{};
    int m_waypointId = -1;
    waypoint m_waypoint{};
    SpeedLimitEntry m_speedLimit{};
    bool m_limitPromptShown = false;
    bool m_keyReleased = true;
};
