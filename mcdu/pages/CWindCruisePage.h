#pragma once
// CRUISE WIND at the waypoint under vertical revision: the cruise phase's four
// winds, applied to the cruise waypoints up to the top of descent, and a SAT at
// an altitude that stays on the page.
#include "mcdu/pages/CWindPage.h"

class CWindCruisePage : public CWindPage
{
public:
    static constexpr int kAltitudeTextSize = 7;

    CWindCruisePage();

    int Update(int key, const char* scratchpad, int pageId);
    void UpdateSatAlt(const char* text);

    int GetWaypointId() const { return m_cruiseWaypointId; }
    bool IsSatAltEntered() const { return m_satAltEntered; }
    int GetSat() const { return m_sat; }
    const char* GetSatAltitudeText() const { return m_satAltitude; }

private:
    void ShowTitle();
    void RefuseSatAltFormat(const char* help, const char* text);
    bool ReadSat(const char* text, int& sat);
    bool ReadSatAltitude(const char* text, char (&altitude)[kAltitudeTextSize]);

    bool m_satAltEntered = false;
    int m_sat = 0; // deg C
    char m_satAltitude[kAltitudeTextSize] = {};
};
