#pragma once
// Inserts a waypoint named by an ident, or by the place of a place/bearing/
// distance entry, into the plan at a slot, as a permanent or a temporary
// waypoint. An ident that several database records share opens DUPLICATE
// NAMES, which the embedding page runs through UpdateChooser until the pilot
// chooses or cancels. It has no page id of its own.
#include "mcdu/CMcduBasePage.h"
#include "mcdu/pages/CChooseNavAidPage.h"
#include "navdata/WayPointManager.h"

struct GenericSimSharedMemory;

// What the caller hands over with an insertion.
struct WayPointEntryRequest
{
    int kind;       // CWayPointEntry::kPlaceBearingDistance or the caller's kind
    bool temporary; // insert as temporary waypoints
    bool skip;      // do nothing
    const ScratchpadRecord* scratchpad;
    // The chooser's binding.
    FmcSharedData* fmcShared;
    CNavAidManager* navaidManager;
    GenericSimSharedMemory* sharedRecord;
    int side;
};

class CWayPointEntry : public CMcduBasePage
{
public:
    static constexpr int kPlaceBearingDistance = 1; // the place is looked up, the waypoint built from it
    static constexpr int kIdent = 2;                // a plain ident of a temporary insertion

    CWayPointEntry() = default;

    void RegisterVersion() override;

    // Inserts the scratchpad ident at the slot; true when a waypoint went in.
    bool InsertIdent(int slot, const WayPointEntryRequest& request);
    // The same with the place ident of a place/bearing/distance entry.
    bool InsertPlace(int slot, const WayPointEntryRequest& request, const PlaceEntry& place);

    // While the list is shown: one step of it with the key, and the choice inserted.
    // Otherwise the list is told it has no reference position. The second argument is unused.
    void UpdateChooser(int key, int unused);

    // True when the list is not shown: the caller draws its own page.
    bool IsIdle() const { return !m_chooserShown; }
    bool IsInserted() const { return m_inserted; }
    bool IsNotFound() const { return m_notFound; }
    bool IsPlaceEntry() const { return m_placeEntry; }

private:
    bool Insert(int slot, const WayPointEntryRequest& request);
    // One database record inserted as the current variant asks.
    void InsertCandidate(int databaseIndex);

    CChooseNavAidPage m_chooser;
    WayPointManager m_wayPoints;
    bool m_chooserShown = false;
    int m_chooserResult = CChooseNavAidPage::kNoChoice;
    int m_entryKind = 0;
    bool m_placeEntry = false;
    PlaceEntry m_placeRecord{};
    char m_placeIdent[10] = {};
    char m_ident[10] = {};
    int m_insertSlot = 0;
    int m_candidates[CChooseNavAidPage::kCandidates];
    bool m_temporary = false;
    bool m_inserted = false;
    bool m_notFound = false;
};
