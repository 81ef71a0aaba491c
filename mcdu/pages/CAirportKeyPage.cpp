/*
 * Update steps a three-state counter and turns the new state into a plan slot for GetTopSlot. It
 * ignores the key it is given, so one call must stand for one press.
 */
#include "mcdu/pages/CAirportKeyPage.h"

#include "flightplan/CRouteManager.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 AirportKeyPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 AirportKeyPage.h $Revision: 1.1 $";

} // namespace

CAirportKeyPage::CAirportKeyPage() : CMcduBasePage(kSourceRevision, kHeaderRevision) {}

int CAirportKeyPage::Update(int key, const char* scratchpad, int pageId)
{
    (void)key;
    (void)scratchpad;
    (void)pageId;
    m_state = (m_state + 1) % 3;
    switch (m_state) {
    case kAlternate:
        // Without a route this gives -1, while the other two states give slot 0.
        m_topSlot = m_route != nullptr ? m_route->GetAlternateSlot() : -1;
        break;
    case kDestination:
        m_topSlot = m_route != nullptr ? m_route->GetLastEndSlot() : 0;
        break;
    default:
        m_topSlot = 0;
        break;
    }
    return kFlightPlanPage;
}
