/*
 * Turns an ident into a waypoint of the plan by the number of database records that carry it.
 * InsertIdent and InsertPlace set up the place state and share Insert, which handles no match,
 * inserts a single one directly and opens the chooser for several. In that last case the call
 * returns false and the caller must keep running UpdateChooser, which inserts the choice with the
 * slot, kind and variant remembered from the request.
 */
#include "mcdu/pages/CWayPointEntry.h"

#include "core/RevisionRegistry.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/McduTextFunctions.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 WayPointEntry.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 WayPointEntry.h $Revision: 1.1 $";

// No latitude reaches -99, in degrees or radians, so it can't be confused with a real position.
constexpr double kNoReferenceLatitude = -99.0;

} // namespace

void CWayPointEntry::RegisterVersion()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
}

bool CWayPointEntry::InsertIdent(int slot, const WayPointEntryRequest& request)
{
    // Place data of an earlier InsertPlace must go, or Insert would look up the old place instead
    // of the scratchpad text.
    m_placeEntry = false;
    m_placeRecord = PlaceEntry{};
    m_placeIdent[0] = '\0';
    return Insert(slot, request);
}

bool CWayPointEntry::InsertPlace(int slot, const WayPointEntryRequest& request, const PlaceEntry& place)
{
    m_placeRecord = place;
    McduTextFunctions::CopyIdent(m_placeIdent, place.placeIdent);
    m_placeEntry = true;
    return Insert(slot, request);
}

bool CWayPointEntry::Insert(int slot, const WayPointEntryRequest& request)
{
    m_entryKind = request.kind;
    if (request.navaidManager != nullptr)
        m_chooser.Initialise(request.sharedRecord, request.side, request.fmcShared, request.navaidManager);
    else
        m_chooser.Initialise(request.sharedRecord, request.side, request.fmcShared);
    m_insertSlot = slot;
    m_temporary = request.temporary;
    // The results are reset before the request is checked, so after a refused request the caller
    // reads no outcome of the previous one.
    m_inserted = false;
    m_notFound = false;
    m_chooserShown = false;

    const ScratchpadRecord* pad = request.scratchpad;
    // Slot 0 and below are refused. The scratchpad needs text even for a place entry, whose ident
    // comes from the place record.
    if (pad == nullptr || !pad->hasText || request.skip || slot <= 0 || m_route == nullptr)
        return false;

    McduTextFunctions::CopyIdent(m_ident, m_placeEntry ? m_placeIdent : pad->text);
    // A temporary insertion ignores the caller's kind; a permanent one keeps it, and is built from
    // a place just when that kind is kPlaceBearingDistance.
    if (m_temporary)
        m_entryKind = m_placeEntry ? kPlaceBearingDistance : kIdent;

    for (int& candidate : m_candidates)
        candidate = -1;
    int found[CChooseNavAidPage::kCandidates];
    m_wayPoints.FindWayPoints(m_ident, found, CChooseNavAidPage::kCandidates);
    int count = 0;
    // Closes gaps in the result: -1, 12 becomes 12, -1 with a count of 1. The list is a member
    // because the chooser needs it in later steps.
    for (int index : found)
        if (index != -1)
            m_candidates[count++] = index;

    if (count == 0) {
        // A temporary insertion tries the ident as a place before giving up.
        bool placed = false;
        if (m_temporary) {
            m_placeRecord.pageFlag = 1;
            // Counted before the call, as growth of the plan is what tells a built waypoint from a
            // mere look-up. After a look-up neither m_inserted nor m_notFound is set.
            const int before = m_route->GetNumberOfWayPoints();
            placed = CreatePlaceWaypoint(m_insertSlot, m_entryKind, m_ident, m_placeRecord);
            // A P/B/D place is built into the plan; a plain ident is only looked up.
            m_inserted = placed && m_route->GetNumberOfWayPoints() > before;
        }
        if (!placed) {
            ShowNotInDataBase(m_ident);
            m_notFound = true;
        }
    } else if (count == 1) {
        InsertCandidate(m_candidates[0]);
    } else {
        m_chooserShown = true;
        m_chooserResult = CChooseNavAidPage::kNoChoice;
        m_chooser.SetReferencePosition(kNoReferenceLatitude, 0.0); // loads the new candidates
    }
    return m_inserted;
}

void CWayPointEntry::InsertCandidate(int databaseIndex)
{
    // A cancel, or anything but a database index, inserts nothing.
    if (databaseIndex < 0 || m_route == nullptr)
        return;
    if (m_entryKind == kPlaceBearingDistance)
        m_inserted = CreatePbdWaypoint(m_insertSlot, databaseIndex, m_placeRecord, m_temporary);
    else if (m_temporary)
        m_inserted = m_route->InsertWayPoint(m_insertSlot, databaseIndex, TEMPORAY_WAYPOINT) >= 0;
    else
        m_inserted = m_route->InsertWayPoint(m_insertSlot, databaseIndex) >= 0;
}

void CWayPointEntry::UpdateChooser(int key, int unused)
{
    (void)unused;
    if (!m_chooserShown) {
        m_chooser.SetReferencePosition(kNoReferenceLatitude, 0.0);
        return;
    }
    m_chooserResult = m_chooser.Update(key, m_navAids, m_candidates);
    // The list stays open until there is a result. A cancel also passes through InsertCandidate,
    // which ignores it, and then closes the list.
    if (m_chooserResult == CChooseNavAidPage::kNoChoice)
        return;
    InsertCandidate(m_chooserResult);
    m_chooserShown = false;
    m_chooserResult = CChooseNavAidPage::kNoChoice;
}
