/*
 * Lets two sub-pages each name a reference fix with radials and an abeam point, and insert the
 * points found into the route. The sub-page's shared record carries the requests out and the
 * answers back: entering a fix or radial sets a state to FIX_INFO_REQUESTED, and CheckTaskResults
 * collects what the search leaves there. A found point gets predictions from the leg it lies on,
 * and once inserted from its own waypoint. The found, inserted and entered flags are members of
 * the page, so they have to be kept in step with that record.
 */
#include "mcdu/pages/CFixInfoPage.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/CWayPoint.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 FixInfo.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 FixInfo.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kWhiteMessage = 0;

using namespace McduLineKeys;

constexpr double kHighestAltitude = 100000.0; // m
// Outside the range of real latitudes, so it marks a position as absent, for the abeam point and
// for the chooser's reference alike.
constexpr double kNoAbeamLatitude = -99.0;
constexpr int kNdIdentSize = 10;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    " REF FIX                ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};

bool IsDescending(int phase)
{
    return phase == POF_DESCENT || phase == POF_APPROACH;
}

} // namespace

CFixInfo::CFixInfo() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    ResetPage();
}

void CFixInfo::RegisterVersion()
{
    CMcduBasePage::RegisterVersion();
    m_chooser.RegisterVersion();
}

// Clears the flags of both sub-pages and leaves the shared records alone, which is why the
// constructor can call it before those are attached.
void CFixInfo::ResetPage()
{
    m_choosing = false;
    m_chosenIndex = CChooseNavAidPage::kNoChoice;
    for (int& candidate : m_candidates)
        candidate = -1;
    for (int s = 0; s < 2; ++s) {
        m_abeamFound[s] = false;
        m_abeamInserted[s] = false;
        for (int r = 0; r < kRadials; ++r) {
            m_crossingFound[s][r] = false;
            m_crossingInserted[s][r] = false;
            m_radialEntered[s][r] = false;
        }
    }
}

void CFixInfo::InitialisePage()
{
    m_subPage = 0;
}

int CFixInfo::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return kPageId;
    if (!m_pageInitialised) {
        InitialisePage();
        if (m_navAids != nullptr)
            m_chooser.Initialise(m_record, m_side, m_fmcData, m_navAids);
        else
            m_chooser.Initialise(m_record, m_side, m_fmcData);
        m_pageInitialised = true;
    }
    (void)pageId;
    if (GetPreviousPageId() != kPageId)
        m_subPage = 0;

    if (m_choosing) {
        // The key that opened the chooser may still be down on the next call. It is passed on as
        // no key until it has been released, so it cannot also pick a line.
        m_chosenIndex = m_chooser.Update(m_keyEdge ? key : McduKeyRecord::kNoKey, m_navAids, m_candidates);
        m_keyEdge = key == McduKeyRecord::kNoKey;
        if (m_chosenIndex == CChooseNavAidPage::kNoChoice)
            return kPageId;
        m_choosing = false;
        // Any database index is a choice, index 0 among them; a cancel keeps the fix.
        if (m_chosenIndex >= 0)
            SetRefFix(m_chosenIndex);
        m_chosenIndex = CChooseNavAidPage::kNoChoice;
        return kPageId;
    }

    m_chooser.SetReferencePosition(kNoAbeamLatitude, 0.0);
    SendTitle(McduText(m_subPage == 0 ? "FIX INFO     1/2" : "FIX INFO     2/2", kWhite, true, 0, 0));
    SendArrow(m_subPage == 0 ? 1 : 0, kWhite);
    SendLines(kLabels, kWhite);
    // Drawing comes before the results are collected, so a point found in this call shows its
    // predictions on the next one. The scratchpad has to be set before ProcessKey, which reads it.
    UpdatePage();
    CheckTaskResults();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    ProcessLskEntryTable(m_keyEdge ? key : McduKeyRecord::kNoKey, m_entryTable, m_linkTable, kPageId);
    if (m_keyEdge)
        ProcessKey(key);
    m_keyEdge = key == McduKeyRecord::kNoKey;
    return kPageId;
}

// ---- Screen ----------------------------------------------------------------------

void CFixInfo::UpdatePage()
{
    FixInfoRecord& entry = Entry();
    McduTextRecord ident = McduText("", kGreen, true, 0, 0);
    ShowEntryOrDefault(entry.ReferenceEntry, ident, "@@@@@@@");
    if (!entry.ReferenceEntry.entered)
        return;

    for (int point = 0; point < 1 + kRadials; ++point)
        ComputePointPredictions(m_subPage, point);

    SendText(McduText(" RADIAL   UTC  DTG  ALT", kWhite, false, 1, 0, true));
    char text[8] = {};
    // Points[0] is the abeam point, so Points[r] belongs to the radial one line up: the line for r
    // = 1 needs Points[1], the first radial, to be valid.
    for (int r = 0; r < kRadials; ++r) {
        // A radial line shows when the line above found a point with predictions.
        if (r > 0 && !entry.Points[r].valid)
            break;
        const int row = 1 + r;
        if (m_radialEntered[m_subPage][r]) {
            BoundedFormat(text, static_cast<int>(sizeof text), "%3d",
                          McduTextFunctions::TruncatedInt(entry.Points[1 + r].value));
            SendText(McduText(text, kCyan, true, row, 1));
        } else {
            SendText(McduText("[  ]", kCyan, true, row, 1));
        }
        if (m_crossingFound[m_subPage][r] && !m_crossingInserted[m_subPage][r])
            SendText(McduText("*", kCyan, true, row, 0));
        ShowPredictions(row, entry.Points[1 + r]);
    }

    SendText(McduText("ABEAM", kWhite, true, 4, 1, true));
    SendText(McduText("090", kGreen, true, 4, 1));
    if (entry.Points[0].valid && !m_abeamInserted[m_subPage])
        SendText(McduText("*", kCyan, true, 4, 0));
    ShowPredictions(4, entry.Points[0]);
}

void CFixInfo::ShowPredictions(int row, const FixInfoPoint& point)
{
    char text[12] = {};
    if (!point.valid) {
        SendText(McduText("----", kGreen, false, row, 9));
        SendText(McduText("----", kGreen, false, row, 14));
        SendText(McduText("----", kGreen, false, row, 19));
        return;
    }
    SendText(McduText(FormatUtcHhmm(point.utc), kGreen, false, row, 9));
    BoundedFormat(text, static_cast<int>(sizeof text), "%4d",
                  McduTextFunctions::TruncatedInt(point.distanceToGo * Units::kNmPerMetreLegacy));
    SendText(McduText(text, kGreen, false, row, 14));
    // The comparison is made before the conversion to feet. Descent and approach use the arrival's
    // transition altitude, other phases the departure one. An altitude equal to it still shows in
    // feet; above it 35000 ft shows as FL350.
    const double transition =
        IsDescending(point.phase) ? m_fmcData->ArrivalTransitionAltitude : m_fmcData->TransitionAltitude;
    const int feet = McduTextFunctions::TruncatedInt(point.altitude * Units::kFeetPerMetreLegacy);
    if (point.altitude > transition)
        BoundedFormat(text, static_cast<int>(sizeof text), "FL%03d",
                      McduTextFunctions::TruncatedInt((feet + 0.5) / 100.0));
    else
        BoundedFormat(text, static_cast<int>(sizeof text), "% 5d",
                      McduTextFunctions::TruncatedInt(feet + 0.5));
    SendText(McduText(text, kGreen, false, row, 19));
}

bool CFixInfo::IsInserted(int point) const
{
    return point == 0 ? m_abeamInserted[m_subPage] : m_crossingInserted[m_subPage][point - 1];
}

bool CFixInfo::IsFound(int point) const
{
    return point == 0 ? m_abeamFound[m_subPage] : m_crossingFound[m_subPage][point - 1];
}

// Fills the predictions of one point or leaves valid false, which shows as dashes and blocks
// insertion. The flags are read for m_subPage, so subPage must be the sub-page on show, as it is
// in UpdatePage.
void CFixInfo::ComputePointPredictions(int subPage, int point)
{
    FixInfoRecord& entry = m_fmcData->FixInfo[subPage];
    FixInfoPoint& p = entry.Points[point];
    p.valid = false;
    if (m_route == nullptr)
        return;
    const bool inserted = IsInserted(point);
    // Until a search has found the point, the task's leg belongs to an earlier search.
    if (!inserted && !IsFound(point))
        return;
    CWayPoint* w = m_route->AcquireWayPoint(inserted ? p.insertedId : p.legStartId);
    if (w == nullptr)
        return;
    const double tas = w->GetTgtVtasOrDefault();
    // The speed divides the distance below, so a leg without a usable speed gives no predictions.
    if (tas < 1.0)
        return;
    // Once in the route the point is a waypoint with predictions of its own, and nothing has to be
    // extrapolated from the start of the leg.
    if (inserted) {
        p.altitude = w->GetEstimatedAlt();
        p.utc = w->GetPredictedUtc();
        p.distanceToGo = w->GetDistanceFromAircraft();
        p.phase = w->GetPhase();
        p.valid = true;
        return;
    }
    if (point == 0) {
        // The abeam task names the leg; the way along it is measured here.
        p.distanceAlongLeg = GreatCircleDistance({w->GetLongitude(), w->GetLatitude()},
                                                 {entry.AbeamLongitude, entry.AbeamLatitude});
    }
    if (p.distanceAlongLeg < 1.0)
        return;
    // Extrapolates from the start of the leg at constant speed and vertical speed. 12000 m at 200
    // m/s gives t = 60; at -5 m/s that is 300 m lower, so 3000 m becomes 2700 m.
    const int t = McduTextFunctions::TruncatedInt(p.distanceAlongLeg / tas);
    double altitude = w->GetEstimatedAlt() + t * w->GetVerticalSpeed();
    const double target = w->GetTgtAlt();
    // In descent the target is a floor: with a target of 2800 m, a computed 2700 m is raised to
    // 2800 m. In the other phases the target is a ceiling, applied after the altitude has been
    // kept from going below 0.
    if (w->GetPhase() == POF_DESCENT) {
        if (altitude < target)
            altitude = target;
        if (altitude > kHighestAltitude)
            altitude = kHighestAltitude;
    } else {
        if (altitude < 0.0)
            altitude = 0.0;
        if (altitude > target)
            altitude = target;
    }
    p.altitude = altitude;
    p.utc = w->GetPredictedUtc() + t;
    p.distanceToGo = w->GetDistanceFromAircraft() + p.distanceAlongLeg;
    p.phase = w->GetPhase();
    p.valid = true;
}

void CFixInfo::CheckTaskResults()
{
    FixInfoRecord& entry = Entry();
    // Returning the state to idle consumes the answer, so the message appears once, while found
    // keeps the result until a new fix or radial is entered. Only the sub-page on show is checked;
    // answers for the other one wait until it is shown.
    auto check = [&](int& state, bool& found) {
        if (state == FIX_INFO_FOUND) {
            found = true;
            state = FIX_INFO_IDLE;
        } else if (state == FIX_INFO_NOT_FOUND) {
            ShowMessage("NO INTERSECTION FOUND", kWhiteMessage);
            found = false;
            state = FIX_INFO_IDLE;
        }
    };
    check(entry.AbeamState, m_abeamFound[m_subPage]);
    for (int r = 0; r < kRadials; ++r)
        check(entry.RadialState[r], m_crossingFound[m_subPage][r]);
}

// ---- Keys ------------------------------------------------------------------------

void CFixInfo::ProcessKey(int key)
{
    if (key == McduKeyRecord::kNextPage) {
        if (m_subPage == 0)
            m_subPage = 1;
        return;
    }
    if (key == McduKeyRecord::kPreviousPage) {
        if (m_subPage == 1)
            m_subPage = 0;
        return;
    }
    if (key == k1L) {
        if (m_scratchpad.hasText)
            EnterRefFix(m_scratchpad.text);
        return;
    }
    if (key >= k2L && key <= k4L) {
        const int radial = key - k2L;
        // Text in the scratchpad means a new radial, even over a point already found. With an
        // empty scratchpad the key inserts the point, provided it has predictions.
        if (m_scratchpad.hasText)
            EnterRadial(radial);
        else if (Entry().Points[1 + radial].valid)
            InsertRadialPoint(radial);
        return;
    }
    if (key == k5L)
        InsertAbeamPoint();
}

void CFixInfo::EnterRefFix(const char* text)
{
    FixInfoRecord& entry = Entry();
    AirportRecord airport{};
    CAirportManager& airports = m_airports != nullptr ? *m_airports : m_airportLookUp;
    // An airport match ends the search before the waypoints are looked at. Its position is stored
    // here because SetRefFix reads none for kAirportIndex.
    if (airports.GetAirportByIdent(text, &airport)) {
        BoundedCopy(m_pendingIdent, text, static_cast<int>(sizeof m_pendingIdent));
        entry.ReferenceLatitude = airport.latitude;
        entry.ReferenceLongitude = airport.longitude;
        SetRefFix(kAirportIndex);
        return;
    }
    int found[CChooseNavAidPage::kCandidates];
    m_wayPoints.FindWayPoints(text, found, CChooseNavAidPage::kCandidates);
    int count = 0;
    // The matches are packed to the front, so a single one is sure to be in m_candidates[0], and
    // the places left over stay at -1.
    for (int& candidate : m_candidates)
        candidate = -1;
    for (int index : found)
        if (index != -1 && count < CChooseNavAidPage::kCandidates)
            m_candidates[count++] = index;
    if (count == 0) {
        ShowNotInDataBase(text);
        return;
    }
    // The ident becomes the entry with the fix it names; a cancelled choice keeps the old one.
    BoundedCopy(m_pendingIdent, text, static_cast<int>(sizeof m_pendingIdent));
    if (count == 1) {
        SetRefFix(m_candidates[0]);
        return;
    }
    // No fix is set yet. The pending ident waits while m_choosing sends the next calls of Update
    // to the chooser.
    m_choosing = true;
    m_chosenIndex = CChooseNavAidPage::kNoChoice;
}

// Makes m_pendingIdent, which the caller must have set, the reference of the sub-page on show and
// invalidates the points worked out for the fix before it.
void CFixInfo::SetRefFix(int index)
{
    FixInfoRecord& entry = Entry();
    entry.ReferenceIndex = index;
    BoundedCopy(entry.ReferenceEntry.text, m_pendingIdent,
                static_cast<int>(sizeof entry.ReferenceEntry.text));
    entry.ReferenceEntry.entered = true;
    entry.ReferenceEntry.changed = true;
    entry.AbeamLatitude = kNoAbeamLatitude;
    NavAidRecord fix{};
    // An abeam search is requested when the fix's position has been read from the database; for an
    // airport the state goes to idle.
    if (index != kAirportIndex && m_wayPoints.GetRecord(index, &fix)) {
        entry.ReferenceLatitude = fix.latitude;
        entry.ReferenceLongitude = fix.longitude;
        entry.AbeamState = FIX_INFO_REQUESTED;
    } else {
        entry.AbeamState = FIX_INFO_IDLE;
    }
    m_abeamFound[m_subPage] = false;
    m_abeamInserted[m_subPage] = false;
    entry.Points[0].valid = false;
    // The crossings of the radials already entered belong to the previous fix.
    for (int r = 0; r < kRadials; ++r) {
        m_crossingFound[m_subPage][r] = false;
        m_crossingInserted[m_subPage][r] = false;
        entry.Points[1 + r].valid = false;
        // An entered radial outlives the change of fix, so its crossing is searched for again from
        // the new one. Radials left blank request nothing.
        if (m_radialEntered[m_subPage][r])
            entry.RadialState[r] = FIX_INFO_REQUESTED;
    }
    if (m_record != nullptr) {
        // The shared record counts sub-pages from 1. Its display area is emptied because the ids
        // and the ident in it belong to the previous fix.
        m_record->mcduFms.fixInfoSubPage = static_cast<std::uint8_t>(m_subPage + 1);
        m_record->mcduFms.fixInfoNd = FixInfoNdArea{};
    }
}

void CFixInfo::EnterRadial(int radial)
{
    int value = 0;
    // A rejected entry returns before anything changes, so the old radial and its crossing stay.
    // An accepted one drops both flags, or predictions would go on along the leg of the old
    // crossing under the new radial's number.
    if (!GetRadial(m_scratchpad.text, value))
        return;
    m_radialEntered[m_subPage][radial] = true;
    m_crossingFound[m_subPage][radial] = false;
    m_crossingInserted[m_subPage][radial] = false;
    FixInfoRecord& entry = Entry();
    entry.Points[1 + radial].value = value;
    entry.Points[1 + radial].valid = false;
    entry.RadialState[radial] = FIX_INFO_REQUESTED;
}

void CFixInfo::InsertRadialPoint(int radial)
{
    FixInfoRecord& entry = Entry();
    if (!entry.Points[1 + radial].valid || m_crossingInserted[m_subPage][radial])
        return;
    char name[kNdIdentSize] = {};
    // Room for three characters and the terminator: fix ABCD with radial 45 gives the name ABC045.
    char prefix[4] = {};
    BoundedCopy(prefix, entry.ReferenceEntry.text, static_cast<int>(sizeof prefix));
    BoundedFormat(name, static_cast<int>(sizeof name), "%s%03d", prefix,
                  McduTextFunctions::TruncatedInt(entry.Points[1 + radial].value));
    InsertPoint(1 + radial, entry.Crossing[radial].latitude, entry.Crossing[radial].longitude, name);
}

void CFixInfo::InsertAbeamPoint()
{
    FixInfoRecord& entry = Entry();
    if (!entry.Points[0].valid || m_abeamInserted[m_subPage])
        return;
    char name[kNdIdentSize] = {};
    char prefix[4] = {};
    BoundedCopy(prefix, entry.ReferenceEntry.text, static_cast<int>(sizeof prefix));
    BoundedFormat(name, static_cast<int>(sizeof name), "AB%s", prefix);
    InsertPoint(0, entry.AbeamLatitude, entry.AbeamLongitude, name);
}

void CFixInfo::InsertPoint(int point, double latitude, double longitude, const char* name)
{
    if (m_route == nullptr)
        return;
    FixInfoRecord& entry = Entry();
    FixInfoPoint& p = entry.Points[point];
    // The new point goes right behind the waypoint that starts its leg. That waypoint is looked up
    // by id and its slot read at the moment of insertion, since slots shift as the route changes.
    CWayPoint* start = m_route->AcquireWayPoint(p.legStartId);
    if (start == nullptr)
        return;
    LatLongWayPointRecord record{};
    BoundedCopy(record.name, name, static_cast<int>(sizeof record.name));
    record.airway[0] = ' ';
    record.latitude = latitude;
    record.longitude = longitude;
    record.targetSpeed = start->GetTgtVtasOrDefault();
    record.targetAltitude = p.altitude;
    const int id = m_route->InsertComputedWayPoint(start->GetSlot() + 1, record);
    if (id < 0)
        return;
    // Recorded only after the insertion has succeeded, because with the flag up
    // ComputePointPredictions follows insertedId instead of legStartId.
    p.insertedId = id;
    if (point == 0)
        m_abeamInserted[m_subPage] = true;
    else
        m_crossingInserted[m_subPage][point - 1] = true;

    if (m_record == nullptr)
        return;
    m_record->mcduFms.fixInfoSubPage = static_cast<std::uint8_t>(m_subPage + 1);
    FixInfoNdArea& nd = m_record->mcduFms.fixInfoNd;
    nd.inserted = 1;
    nd.longitude = static_cast<float>(entry.ReferenceLongitude);
    nd.latitude = static_cast<float>(entry.ReferenceLatitude);
    if (point == 0)
        nd.abeamId = static_cast<std::uint16_t>(id);
    else
        nd.radialIds[point - 1] = static_cast<std::uint16_t>(id);
    nd.kind = static_cast<std::uint8_t>(ReferenceKind(entry));
    std::memset(nd.ident, 0, sizeof nd.ident);
    // The target's size bounds the copy: a longer ident is cut, and one that fills the field has
    // no terminating zero, so a reader has to go by the size as well.
    const std::size_t length = strnlen(entry.ReferenceEntry.text, sizeof nd.ident);
    std::memcpy(nd.ident, entry.ReferenceEntry.text, length);
}

int CFixInfo::ReferenceKind(const FixInfoRecord& entry) const
{
    // kAirportIndex is a marker and not a database index, so it must be answered before the
    // lookup. For other fixes kind stays -1 unless the lookup sets it.
    if (entry.ReferenceIndex == kAirportIndex)
        return kAirportKind;
    NavAidRecord fix{};
    int kind = -1;
    m_wayPoints.GetRecordWithKind(entry.ReferenceIndex, &fix, &kind);
    return kind;
}
