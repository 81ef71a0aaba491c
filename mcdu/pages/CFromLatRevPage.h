#pragma once
// LAT REV FROM the present position, opened on the TO waypoint of the F-PLN:
// the lateral offset of the active plan, entered at 2L as a pending offset that
// INSERT applies to the plan and ERASE drops for the offset in force before,
// and the link to the HOLD page. One page per plan; the SEC copy hides the
// offset field.
#include "flightplan/CWayPoint.h"
#include "mcdu/CMcduBasePage.h"

class CFromLatRevPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 44;
    static constexpr int kSecPageId = 103;

    CFromLatRevPage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

    // Ends the offset: the plan goes back onto its route and new predictions are asked for.
    void CancelOffset();

private:
    void CopyRevisedWayPoint();
    void ShowScreen();
    int HandleKey(int key);
    void EnterOffset();
    bool IsDoAble(double offset);
    void EraseOffset();
    void InsertOffset();

    bool m_keyReleased = false;
    waypoint m_revised{}; // unique id 0: no copy
};
