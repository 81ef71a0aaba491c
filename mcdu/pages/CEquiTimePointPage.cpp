/*
 * Draws the page first and handles the key last, so a changed reference is first seen on the next
 * call. UpdateRef checks an ident against the route, drops the old equi-time point and has the
 * route manager compute a new one once both references are set. The drawing methods ask the route
 * manager to refresh the figures and then read them from the shared FMC data.
 */
#include "mcdu/pages/CEquiTimePointPage.h"

#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduTextFunctions.h"
#include "mcdu/pages/McduPageText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-018 EquiTimePointPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-018 EquiTimePointPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace FmsPhases;
constexpr double kLargestAlongTrack = 999.9; // NM, what "/%+5.1f" fits in the row

constexpr char kLines[12][CMcduBasePage::kLineSize] = {
    "A/C TO  BRG   DIST  UTC ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "                        ", "                        ", //
    "              DIST  UTC ", "                        ", //
};

// Reference n's rows: its data line and the ETP line below it.
int ReferenceRow(int n)
{
    // Reference 0 takes rows 0 and 1, reference 1 rows 2 and 3. Update depends on this when it
    // treats the first and third left keys as theirs.
    return 2 * n;
}

} // namespace

CEquiTimePointPage::CEquiTimePointPage() : CMcduBasePage(kRevision, kHeaderRevision) {}

void CEquiTimePointPage::InitialisePage()
{
    for (LskEntry& entry : m_entryTable)
        entry = LskEntry{};
    for (int& link : m_linkTable)
        link = 0;
    for (auto& row : m_fieldTypes)
        row[0] = row[1] = kFieldNone;
    m_initialised = true;
}

int CEquiTimePointPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    if (!m_initialised)
        InitialisePage();
    SendTitle(McduText("EQUI-TIME POINT", kWhite, true, 0, 0));
    SendLines(kLines, kWhite);
    UpdatePage();
    ComputePageData();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    // Without a key the base ends the entry it handled.
    if (key == McduKeyRecord::kNoKey || m_keyEdge)
        ProcessLskEntryTable(key, m_entryTable, m_linkTable, pageId);
    if (key != McduKeyRecord::kNoKey && m_keyEdge) {
        if (key == McduKeyRecord::kFirstLeftKey)
            UpdateRef(0, m_scratchpad.text);
        else if (key == McduKeyRecord::kFirstLeftKey + 2)
            UpdateRef(1, m_scratchpad.text);
    }
    // A key counts only when the call before had none, so holding it down enters a reference once.
    // This has to stay after both tests of the flag.
    m_keyEdge = key == McduKeyRecord::kNoKey;
    return pageId;
}

void CEquiTimePointPage::UpdateRef(int n, const char* ident)
{
    if (n < 0 || n > 1) {
        LogMessagef("CEquiTimePointPage::UpdateRef -> Not valid Index %d ", n);
        return;
    }
    if (ident == nullptr || ident[0] == '\0') {
        LogMessagef("CEquiTimePointPage::UpdateRef -> Not valid entry %s ", ident != nullptr ? ident : "");
        return;
    }
    if (m_fmcData == nullptr || m_route == nullptr)
        return;
    const int slot = m_route->FindWayPointSlot(ident);
    if (slot < 0) {
        SendHelpMessagef("Waypoint %s not in flight plan", ident);
        return;
    }
    EtpReference* refs = m_fmcData->EtpRefs;
    // Reference 2 may share the slot of reference 1 or lie beyond it: with reference 1 at slot 5,
    // slots 5 and 8 pass and slot 4 is refused. The checks all precede the first change, so a
    // refused ident leaves the references and the point standing.
    if (n == 1 && refs[0].set && slot < refs[0].slot) {
        SendHelpMessagef("Waypoint %s behind Ref 1 ", ident);
        return;
    }
    m_fmcData->EtpCut = false;
    // Nothing in this method sets the flag again, so the computation below depends on
    // SetReferenceWaypoint doing so. If it does not, no point is computed from half a pair.
    refs[n].set = false;
    m_route->RemoveEtp();
    refs[n].slot = slot;
    m_route->SetReferenceWaypoint(ident, n);
    if (refs[0].set && refs[1].set) {
        m_route->ComputeEtpDistanceEstimate();
        m_route->ComputeEpt();
    }
}

void CEquiTimePointPage::UpdatePage()
{
    if (m_fmcData == nullptr || m_route == nullptr)
        return;
    ShowReference(0);
    ShowReference(1);
    ShowEtp();
}

void CEquiTimePointPage::ShowReference(int n)
{
    const EtpReference& ref = m_fmcData->EtpRefs[n];
    const int row = ReferenceRow(n);
    const bool cruise = m_fmcData->FmsPhase == kCruisePhase;
    // ref refers to the shared block and is not a copy, so it shows what these calls store there.
    // The false flag asks for figures from the aircraft, true further down for those from the
    // equi-time point.
    m_route->ComputeEtpRefBearing(n, false);
    m_route->ComputeEtpRefDistance(n, false);
    m_route->ComputeEtpRefTime(n, false);

    char text[McduTextRecord::kTextSize];
    if (ref.set)
        BoundedFormat(text, static_cast<int>(sizeof text), "%.9s", ref.ident);
    else
        BoundedFormat(text, static_cast<int>(sizeof text), "%c    %c", '[', ']');
    SendText(McduText(text, kCyan, true, row, 0));
    // The time from the aircraft is a duration and needs the current UTC added; timeViaEtp further
    // down is passed as it stands.
    ShowBearingDistanceTime(row, ref.set, ref.bearingFromAircraft, ref.distanceFromAircraft, cruise,
                            m_fmcData->CurrentUtc + ref.timeFromAircraft);

    if (ref.set) {
        SendText(McduText("TRU WIND ETP TO ", kWhite, false, row + 1, 0, true));
        BoundedFormat(text, 9, "%.8s", ref.ident);
        SendText(McduText(text, kGreen, false, row + 1, 16, true));
    }
    if (m_fmcData->EtpValid) {
        m_route->ComputeEtpRefBearing(n, true);
        m_route->ComputeEtpRefDistance(n, true);
        m_route->ComputeEtpRefTime(n, true);
        ShowBearingDistanceTime(row + 1, ref.set, ref.bearingFromEtp, ref.distanceFromEtp, cruise,
                                ref.timeViaEtp);
    }
}

void CEquiTimePointPage::ShowEtp()
{
    m_route->ComputeEtpDistanceFromAircraft();
    m_route->ComputeEtpTime();
    if (!m_fmcData->EtpValid)
        return;
    char text[McduTextRecord::kTextSize];
    SendText(McduText("ETP LOCATION", kWhite, false, 4, 10, true));
    BoundedFormat(text, 9, "%.8s", m_fmcData->EtpNextIdent);
    SendText(McduText(text, kWhite, true, 4, 9));
    const double alongTrack = m_fmcData->EtpDistanceToNext * Units::kNmPerMetreLegacy;
    // The sign is reversed: a distance to the next waypoint of about 5 NM shows as -5.0, the point
    // lying that far before it. The clamp keeps the text to seven characters, columns 17 to 23,
    // and a value that is not finite shows as 0.
    BoundedFormat(text, static_cast<int>(sizeof text), "/%+5.1f",
                  std::isfinite(alongTrack) ? std::clamp(-alongTrack, -kLargestAlongTrack, kLargestAlongTrack)
                                            : 0.0);
    SendText(McduText(text, kGreen, true, 4, 17));

    SendText(McduText("A/C TO", kWhite, false, 5, 0, true));
    SendText(McduText("(ETP)", kGreen, true, 5, 0));
    BoundedFormat(text, 6, "%d",
                  McduTextFunctions::TruncatedInt(m_fmcData->EtpDistance * Units::kNmPerMetreLegacy));
    SendText(McduText(text, kGreen, true, 5, 14));
    const bool timed = m_fmcData->FmsPhase == kCruisePhase;
    SendText(McduText(timed ? FormatUtcHhmm(m_fmcData->EtpTimeOver) : "----", kGreen, true, 5, 19));
}

void CEquiTimePointPage::ShowBearingDistanceTime(int row, bool valid, double bearing, double distance,
                                                 bool timed, int utc)
{
    char text[McduTextRecord::kTextSize];
    // A bearing of -90 shows as 270. The remainder is for a tiny negative bearing, which becomes
    // exactly 360 when 360 is added and has to show as 0.
    if (valid) {
        // The route manager gives -180..180; the page shows 0..359.
        const int degrees = McduTextFunctions::TruncatedInt(bearing < 0.0 ? bearing + 360.0 : bearing) % 360;
        BoundedFormat(text, 5, "%d%c", degrees, '^');
    } else {
        BoundedCopy(text, "----", static_cast<int>(sizeof text));
    }
    SendText(McduText(text, kGreen, true, row, 8));
    if (valid)
        BoundedFormat(text, 6, "%d", McduTextFunctions::TruncatedInt(distance * Units::kNmPerMetreLegacy));
    else
        BoundedCopy(text, "----", static_cast<int>(sizeof text));
    SendText(McduText(text, kGreen, true, row, 14));
    // Outside the cruise phase a valid reference keeps its bearing and distance and loses just the
    // time.
    SendText(McduText(valid && timed ? FormatUtcHhmm(utc) : "----", kGreen, true, row, 19));
}
