#pragma once
// The AIRPORT key: each press scrolls the F-PLN to the next airport of the plan,
// the alternate, the destination and the origin in turn. The page draws nothing;
// it chooses the F-PLN's first line and hands over to the F-PLN.
#include "mcdu/CMcduBasePage.h"

class CAirportKeyPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 66;
    static constexpr int kFlightPlanPage = 26;

    CAirportKeyPage();

    int Update(int key, const char* scratchpad, int pageId);
    // The plan slot chosen by the last press.
    int GetTopSlot() const { return m_topSlot; }

    void ResetPage() override { m_state = kOrigin; }

private:
    enum State
    {
        kOrigin = 0,
        kAlternate = 1,
        kDestination = 2,
    };

    int m_state = kOrigin;
    int m_topSlot = 0;
};
