#pragma once
// EQUI-TIME POINT: the pilot names two reference waypoints of the plan and the
// route manager places the equi-time point between them. The page shows the
// bearing, distance and time to each reference from the aircraft and from the
// ETP, and where the ETP lies. It keeps nothing of its own: the references and
// the ETP live in the FMC data block.
#include "mcdu/CMcduBasePage.h"

class CEquiTimePointPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 59;

    CEquiTimePointPage();

    int Update(int key, const char* scratchpad, int pageId);
    // Makes the plan waypoint named ident reference n (0 or 1) and recomputes the ETP.
    void UpdateRef(int n, const char* ident);

    void InitialisePage() override;
    void UpdatePage() override;

private:
    void ShowReference(int n);
    void ShowEtp();
    // Bearing, distance and time at columns 8, 14 and 19 of a data row, or "----".
    void ShowBearingDistanceTime(int row, bool valid, double bearing, double distance, bool timed, int utc);

    bool m_keyEdge = true;
};
