/*
 * Runs the direct-to as a small state machine, one step per call of Update. In kChoose a row key
 * takes a plan waypoint and leads to kChooseKind, while a scratchpad ident is searched in the
 * database and leads to kConfirm, through the chooser when several records match. A prompt key in
 * either of those states edits the route, and kDone completes the direct-to in the same call. A
 * plan choice travels in m_planSlot and m_chosenRecord, a database choice in m_chosenIndex; the
 * ident and radial shown live in the shared FMC data.
 */
#include "mcdu/pages/CDirPage.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "flightplan/RouteSlots.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 DirPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 DirPage.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kAmberMessage = 1;

using namespace McduLineKeys;

constexpr double kNoReferenceLatitude = -99.0;
constexpr int kIrsCount = 3;
constexpr int kLastRow = 5;
constexpr int kSequenceInhibitSteps = 10;
constexpr double kFarIntercept = 10000.0; // m: a discontinuity goes after an intercept this far away
constexpr int kMaxRadial = 359;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "DIR TO                  ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
};

// Discontinuities and end-of-plan lines are not places to fly to.
bool IsFlyable(const waypoint& wpt)
{
    return wpt.type != DISC_WAYPOINT && wpt.type != END_OF_ROUTE_WAYPOINT;
}

} // namespace

CDirPage::CDirPage() : CMcduBasePage(kSourceRevision, kHeaderRevision)
{
    // The class gives this array no initialiser, so it is filled here. -1 marks a free place
    // because 0 is a usable database index.
    for (int& candidate : m_candidates)
        candidate = -1;
}

void CDirPage::RegisterVersion()
{
    CMcduBasePage::RegisterVersion();
    m_plan.RegisterVersion();
    m_chooser.RegisterVersion();
}

void CDirPage::InitialisePage()
{
    ClearLskTables(m_entryTable, m_linkTable);
    m_plan.Initialise(m_record, m_side, m_fmcData, m_route);
    m_plan.SetLabelsOn(false);
    m_initialised = true;
}

void CDirPage::ResetDirPage()
{
    m_state = kChoose;
    m_scrollIndex = 0;
    m_chooserShown = false;
    m_chooser.SetReferencePosition(kNoReferenceLatitude, 0.0);
    m_chosenIndex = CChooseNavAidPage::kNoChoice;
    m_planChosen = false;
    m_planSlot = -1;
    m_chosenRecord = waypoint{};
    m_fromDatabase = false;
    if (m_fmcData != nullptr) {
        BoundedCopy(m_fmcData->DirToIdent, " ", static_cast<int>(sizeof m_fmcData->DirToIdent));
        m_fmcData->DirToIdentSet = false;
    }
    m_plan.SetLabelsOn(false);
}

int CDirPage::Update(int key, const char* scratchpad, int pageId)
{
    // The row, key and direct-to methods called below use both pointers without testing them, so
    // this check has to come first.
    if (m_fmcData == nullptr || m_route == nullptr)
        return pageId;
    if (GetPreviousPageId() != kPageId)
        ResetDirPage();

    const FmcIrsRecord* irs = m_fmcData->IrsData;
    // One valid IRS is enough. The test runs on each call, so losing the last valid position also
    // ends a choice already under way, before the route is edited.
    if (!irs[0].positionValid && !irs[1].positionValid && !irs[2].positionValid) {
        SendHelpMessage("Position is currently not valid");
        ShowMessage("A/C POSITION INVALID", kAmberMessage);
        return kFplnPageId;
    }
    // The first IRS with a valid track wins and the FMS track is the fallback. DoRadialWaypoint
    // takes this as the line the aircraft flies.
    m_aircraftTrack = m_fmcData->FmsTrack;
    for (int i = 0; i < kIrsCount; ++i) {
        if (irs[i].trackValid) {
            m_aircraftTrack = irs[i].trueTrack;
            break;
        }
    }

    if (!m_pageInitialised) {
        InitialisePage();
        if (m_navAids != nullptr)
            m_chooser.Initialise(m_record, m_side, m_fmcData, m_navAids);
        else
            m_chooser.Initialise(m_record, m_side, m_fmcData);
        m_pageInitialised = true;
    }

    m_waypointCount = m_route->GetNumberOfWayPoints();
    // The rows list the waypoints a direct-to can take: the points the predictions place in
    // the plan are passed over, in the rows and in the scrolling.
    if (key == McduKeyRecord::kSlewDown) {
        // Steps one slot and then on past pseudo waypoints: in a plan of ten with a top of climb
        // at slot 4, scrolling down from 3 lands on 5.
        ++m_scrollIndex;
        while (m_scrollIndex < m_waypointCount - 2 && !IsOffered(m_scrollIndex))
            ++m_scrollIndex;
    } else if (key == McduKeyRecord::kSlewUp) {
        --m_scrollIndex;
        while (m_scrollIndex > 1 && !IsOffered(m_scrollIndex))
            --m_scrollIndex;
    }
    // Ten waypoints allow 1 to 8. The lower limit is applied last on purpose of order: with two
    // waypoints the upper limit gives 0, and the index must still end at 1.
    if (m_scrollIndex > m_waypointCount - 2)
        m_scrollIndex = m_waypointCount - 2;
    if (m_scrollIndex < 1)
        m_scrollIndex = 1;
    // Row 0 is the DIR TO field and has no slot. The other rows take successive offered slots:
    // from 3, with a top of climb at 4, they get 3, 5, 6 and so on. Past the end of the plan the
    // numbers simply run on, and ChoosePlanWaypoint drops them when the read fails.
    m_slots[0] = -1;
    int slot = m_scrollIndex;
    for (int row = 1; row < CShowFlightPlan::kSlotCount; ++row) {
        while (slot < m_waypointCount && !IsOffered(slot))
            ++slot;
        m_slots[row] = slot++;
    }

    // While the chooser is up it has the screen and the key to itself. A result that is neither a
    // cancel nor an index keeps it up for the next call.
    if (m_chooserShown && m_chosenIndex == CChooseNavAidPage::kNoChoice) {
        const int result = m_chooser.Update(key, m_navAids, m_candidates);
        if (result == CChooseNavAidPage::kCancelled) {
            // Back to the page as it was, with nothing chosen.
            m_chooserShown = false;
        } else if (result >= 0) {
            TakeDatabaseChoice(result);
        }
        return pageId;
    }

    SetScratchpad(scratchpad);
    SendTitle(McduText("DIRECT TO", kWhite, true, 0, 0));
    SendLines(kLabels, kWhite);
    switch (m_state) {
    case kChoose:
        ShowPlanRows();
        UpdatePage();
        if (key >= k2L && key <= k6L)
            ChoosePlanWaypoint(key - k1L);
        else if (key == k1L && m_scratchpad.hasText && !m_fmcData->ClearSet[m_side])
            LookUpIdent();
        break;
    case kChooseKind:
        ShowPlanRows();
        UpdatePage();
        ProcessKindKey(key);
        break;
    case kConfirm:
        m_fromDatabase = true;
        ShowPlanRows();
        UpdatePage();
        if (key == k1L && DoDirectToWaypoint())
            m_state = kDone;
        break;
    default:
        break;
    }
    // Tested after the switch, so the key press that makes the direct-to also completes it and
    // leaves the page in the same call.
    if (m_state == kDone) {
        CompleteDirTo();
        return kFplnPageId;
    }
    return pageId;
}

// ---- Screen ----------------------------------------------------------------------

void CDirPage::ShowPlanRows()
{
    const int layout = m_state == kChooseKind ? 2 : 1;
    m_plan.ShowDirToLines(m_slots, false, layout, kLastRow);
}

void CDirPage::UpdatePage()
{
    char text[McduTextRecord::kTextSize] = {};
    if (m_state == kChoose) {
        SendText(McduText("DIR TO", kWhite, false, 0, 0, true));
        if (m_fmcData->DirToIdentSet) {
            CopyTextN(text, m_fmcData->DirToIdent, 9, static_cast<int>(sizeof text));
            SendText(McduText(text, kCyan, true, 0, 0));
        } else {
            SendText(McduText("[  ]", kCyan, true, 0, 0));
        }
        return;
    }
    char ident[11] = {};
    CopyTextN(ident, m_fmcData->DirToIdent, 10, static_cast<int>(sizeof ident));
    BoundedFormat(text, static_cast<int>(sizeof text), "*%s", ident);
    if (m_state == kConfirm) {
        SendText(McduText("DIR TO", kWhite, false, 0, 0, true));
        SendText(McduText(text, kCyan, true, 0, 0));
        return;
    }
    SendText(McduText(" DIR TO", kWhite, false, 0, 0, true));
    SendText(McduText("RADIAL IN", kWhite, false, 0, 10, true));
    SendText(McduText(text, kCyan, true, 0, 0));
    BoundedFormat(text, static_cast<int>(sizeof text), "%03u*", m_fmcData->DirToRadial);
    SendText(McduText(text, kCyan, true, 0, 18));
    SendText(McduText(" WITH", kWhite, false, 1, 0, true));
    SendText(McduText("RADIAL OUT", kWhite, false, 1, 10, true));
    SendText(McduText("*ABEAM PTS", kCyan, true, 1, 0));
    SendText(McduText("[  ]*", kCyan, true, 1, 18));
}

// ---- Choosing --------------------------------------------------------------------

bool CDirPage::IsOffered(int slot) const
{
    waypoint wpt{};
    // A slot that cannot be read counts as offered; ChoosePlanWaypoint reads it again before using
    // it. Discontinuities and the end of the plan pass here too, so they appear in the rows and
    // are refused when picked.
    if (!m_route->GetWayPointData(slot, &wpt))
        return true;
    switch (wpt.type) {
    case TOD_WAYPOINT:
    case TOC_WAYPOINT:
    case ILS_INCPT_WAYPOINT:
    case STEP_CLIMB_WAYPOINT:
    case STEP_DESCENT_WAYPOINT:
    case DES_DECCEL_WAYPOINT:
    case CLB_ACCELL_WAYPOINT:
    case ETP_WAYPOINT:
    case SPEED_LIMIT_WAYPOINT:
    case V2_WAYPOINT:
    case ILS_DECEL_WAYPOINT:
        return false;
    default:
        return true;
    }
}

void CDirPage::ChoosePlanWaypoint(int row)
{
    const int slot = m_slots[row];
    waypoint wpt{};
    if (slot < 0 || !m_route->GetWayPointData(slot, &wpt))
        return;
    if (!IsFlyable(wpt)) {
        ShowNotAllowed();
        return;
    }
    m_chosenRecord = wpt;
    m_planChosen = true;
    CopyTextN(m_fmcData->DirToIdent, wpt.ident, 6, static_cast<int>(sizeof m_fmcData->DirToIdent));
    m_fmcData->DirToIdentSet = true;
    m_planSlot = slot;
    m_fmcData->DirToRadial = 0;
    // For slot 1 no course is read and the radial stays 0. Elsewhere the fraction is cut off and a
    // negative course becomes 0, as the field is unsigned: 87.6 gives 87, -3 gives 0.
    if (slot != 1) {
        // The radial offered is the inbound course of the leg to the waypoint.
        if (CWayPoint* before = m_route->GetWayPoint(slot - 1)) {
            const int course = McduTextFunctions::TruncatedInt(before->GetCourseToNext());
            m_fmcData->DirToRadial = course > 0 ? static_cast<unsigned>(course) : 0u;
        }
    }
    m_state = kChooseKind;
}

void CDirPage::LookUpIdent()
{
    char ident[10] = {};
    McduTextFunctions::CopyIdent(ident, m_scratchpad.text);
    for (int& candidate : m_candidates)
        candidate = -1;
    m_wayPoints.FindWayPoints(ident, m_candidates, CChooseNavAidPage::kCandidates);
    int found = 0;
    for (int candidate : m_candidates)
        if (candidate != -1)
            ++found;
    if (found == 0) {
        ShowNotInDataBase(ident);
        return;
    }
    if (found > 1) {
        // Update runs the chooser only while no index is chosen, so an index left from an earlier
        // choice has to be cleared together with raising the flag.
        m_chosenIndex = CChooseNavAidPage::kNoChoice;
        m_chooser.SetReferencePosition(kNoReferenceLatitude, 0.0);
        m_chooserShown = true;
        return;
    }
    TakeDatabaseChoice(m_candidates[0]);
}

void CDirPage::TakeDatabaseChoice(int index)
{
    NavAidRecord r{};
    if (!m_wayPoints.GetRecord(index, &r)) {
        m_chooserShown = false;
        m_chosenIndex = CChooseNavAidPage::kNoChoice;
        return;
    }
    m_chosenIndex = index;
    m_chooserShown = false;
    // DoDirectToWaypoint looks at m_planSlot first, so a slot left set here would make it cut to a
    // plan waypoint instead of inserting the database one.
    m_planChosen = false;
    m_planSlot = -1;
    m_state = kConfirm;
    const char* ident = r.ident[0] != '\0' ? r.ident : r.name;
    BoundedCopy(m_fmcData->DirToIdent, ident, static_cast<int>(sizeof m_fmcData->DirToIdent));
}

// 1L is direct, 2L abeam, 1R radial in and 2R radial out, matching the prompts of UpdatePage. An
// operation that returns false leaves the state at kChooseKind, so the pilot can correct the
// radial or take another kind.
void CDirPage::ProcessKindKey(int key)
{
    if (key != k1L && key != k2L && key != k1R && key != k2R)
        return;
    LogMessage("DirPage::CheckForConfirm================= Start DIR To ==========================");
    bool done = false;
    if (key == k1L)
        done = DoDirectToWaypoint();
    else if (key == k2L)
        done = DoAbeamWaypoint();
    else if (key == k1R)
        done = DoInboundWaypoint();
    else
        done = DoOutboundWaypoint();
    if (done) {
        m_route->ExitHold();
        m_state = kDone;
    }
}

// ---- Direct-to operations --------------------------------------------------------

bool CDirPage::DoDirectToWaypoint()
{
    LogMessage("CDirPage::DoDirectToWaypoint->Beging Direct To entry");
    // A plan waypoint is reached by cutting the route up to its slot; a database waypoint is not
    // in the plan yet and goes in at slot 1.
    if (m_planSlot > 0)
        m_route->CutBetween(m_planSlot, 1);
    else if (m_fromDatabase && m_chosenIndex >= 0)
        m_route->InsertWayPoint(1, m_chosenIndex);
    MakeTurnPoint();
    return true;
}

bool CDirPage::DoAbeamWaypoint()
{
    LogMessage("CDirPage::DoAbeamWaypoint->Begining Direct To entry");
    if (!m_planChosen || m_planSlot <= 0)
        return false;
    const GeoPoint present{m_fmcData->PresentLongitude, m_fmcData->PresentLatitude};
    const GeoPoint target{m_chosenRecord.longitude, m_chosenRecord.latitude};
    int failed[kMaxReachablePlanWayPoints] = {};
    int failedCount = 0;
    // With the target at slot 4 this works on slots 1, 2 and 3. Waypoints that cannot be made
    // abeam are remembered by unique id and not by slot, because the first deletion would shift
    // the slots of those after it.
    for (int slot = 1; slot < m_planSlot && failedCount < kMaxReachablePlanWayPoints; ++slot) {
        if (!m_route->MakeAbeamWayPoint(present, target, slot))
            failed[failedCount++] = m_route->GetUniqueIdOfSlot(slot);
    }
    MakeTurnPoint();
    for (int i = 0; i < failedCount; ++i)
        m_route->DeleteThisWayPoint(failed[i]);
    if (failedCount > 0) {
        SendHelpMessage("Deleted some waypoints that cant be made Abeam");
        m_route->UpdateAllWayPoints();
    }
    return true;
}

bool CDirPage::DoInboundWaypoint()
{
    LogMessage("CDirPage::DoInboundWaypoint->Beging Direct To entry");
    return DoRadialWaypoint(true);
}

bool CDirPage::DoOutboundWaypoint()
{
    LogMessage("CDirPage::DoOutboundWaypoint->Beging Direct To entry");
    return DoRadialWaypoint(false);
}

bool CDirPage::DoRadialWaypoint(bool inbound)
{
    int radial = static_cast<int>(m_fmcData->DirToRadial);
    int entered = 0;
    if (GetUnsignedInteger(m_scratchpad.text, entered))
        radial = entered;
    if (radial < 0 || radial > kMaxRadial) {
        // The radial shown stays as it was.
        SendHelpMessage(inbound ? "Radial In course setting should be 0 to 360 degrees"
                                : "Radial Out course setting should be 0 to 360 degrees");
        return false;
    }
    m_fmcData->DirToRadial = static_cast<unsigned>(radial);
    if (!m_planChosen || m_planSlot <= 0)
        return false;

    // Crosses a line from the chosen waypoint with the aircraft's track. An inbound course is
    // flown toward the waypoint, so its line leaves the waypoint on the opposite bearing: 90 in
    // gives 270, and 200 in gives 380, wrapped to 20. An outbound radial is used as it is.
    RadialFix fix{};
    fix.first = GeoPoint3{m_chosenRecord.longitude, m_chosenRecord.latitude, 0.0};
    fix.radialFromFirst = inbound ? Wrap360(radial + 180.0) : radial;
    fix.second = GeoPoint3{m_fmcData->PresentLongitude, m_fmcData->PresentLatitude, 0.0};
    fix.radialFromSecond = m_aircraftTrack;
    // Tested before the first route edit, so a failed intercept leaves the plan as it was.
    if (!IntersectRadials(fix)) {
        ShowMessage("NOT ON INTERCEPT HDG", 0);
        SendHelpMessage("Could not create an intercept point along aircraft flight path");
        return false;
    }

    // The cut comes first because m_planSlot is a position in the plan as it stands before
    // anything is inserted. The turn point then takes slot 0 and the intercept slot 1, ahead of
    // the chosen waypoint.
    m_route->CutBetween(m_planSlot, 1);
    MakeTurnPoint();
    LatLongWayPointRecord point{};
    BoundedFormat(point.name, static_cast<int>(sizeof point.name), "c%03d", radial);
    BoundedCopy(point.airway, inbound ? "IN-BND" : "OUT-BND", static_cast<int>(sizeof point.airway));
    point.latitude = fix.result.latitude;
    point.longitude = fix.result.longitude;
    if (CWayPoint* from = m_route->GetWayPoint(0)) {
        point.targetSpeed = from->GetTgtSpd();
        point.targetAltitude = from->GetTgtAlt();
    } else {
        point.targetSpeed = m_fmcData->TrueAirspeed;
        point.targetAltitude = m_fmcData->AircraftAltitude;
    }
    m_route->InsertComputedWayPoint(1, point);
    // The along-track distance from the present position to the intercept.
    const double distance =
        GreatCircleDistance(GeoPoint{m_fmcData->PresentLongitude, m_fmcData->PresentLatitude},
                            GeoPoint{point.longitude, point.latitude});
    // The range test is negated so that a distance that is not a number also gets the
    // discontinuity. 9999 m adds none, 10000 m does, and slot 2 puts it right behind the
    // intercept.
    if (!(distance > -kFarIntercept && distance < kFarIntercept))
        m_route->InsertDiscontinuity(2);
    m_route->UpdateAllWayPoints();
    return true;
}

void CDirPage::MakeTurnPoint()
{
    // Slot 0 becomes the present position, so the route starts at the aircraft, and the update at
    // the end recomputes the plan from there. Without a slot 0 the inhibit and the update still
    // take place.
    m_route->SetSequenceInhibit(kSequenceInhibitSteps);
    if (CWayPoint* from = m_route->GetWayPoint(0)) {
        from->SetLatitude(m_fmcData->PresentLatitude);
        from->SetLongitude(m_fmcData->PresentLongitude);
        from->SetName("T.P");
        from->SetAirway("DIRECT");
    }
    m_route->UpdateAllWayPoints();
}

void CDirPage::CompleteDirTo()
{
    m_fmcData->DirToDone = true;
    if (m_record != nullptr)
        m_record->mcduFms.dirToUpdate = 1;
    LogMessage("DirPage::Update=================  DIR To  Complete ==========================");
}
