/*
 * Lists database entries that share an ident, five at a time, and returns the index of the one
 * picked. The embedding page gives a reference position and passes the same candidate array on
 * each step; the records and their distances are read once and kept until the reference is set
 * again. Each step moves the scroll window first, then draws it, then resolves the pressed key
 * through that same window, so the choice matches the line on screen.
 */
#include "mcdu/pages/CChooseNavAidPage.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 ChooseNavAid.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 ChooseNavAidPage.h $Revision: 1.1 $";

using namespace McduColours;
constexpr int kChoiceRows = 5; // 1L-5L; line 6 is RETURN
constexpr double kNoPosition = -99.0;

const char kBlankLine[] = "                        ";

} // namespace

CChooseNavAidPage::CChooseNavAidPage() : CMcduBasePage(kSourceRevision, kHeaderRevision) {}

void CChooseNavAidPage::SetReferencePosition(double latitude, double longitude)
{
    m_referenceLatitude = latitude;
    m_referenceLongitude = longitude;
    m_referenceValid = latitude > -90.0;
    // Distances are worked out only while loading, so a new reference has to force a reload. This
    // is also the only way to make the page read a changed candidate array.
    m_loaded = false;
}

void CChooseNavAidPage::Load(const int (&candidates)[kCandidates])
{
    for (int i = 0; i < kCandidates; ++i) {
        Candidate& c = m_records[i];
        c = Candidate{};
        if (m_wayPoints.GetRecord(candidates[i], &c.record)) {
            c.distance = GreatCircleDistance(GeoPoint{c.record.longitude, c.record.latitude},
                                             GeoPoint{m_referenceLongitude, m_referenceLatitude});
        } else {
            // A record that cannot be read gets a latitude below -90, which ShowCandidate takes as
            // the sign to leave its line blank.
            c.record.latitude = kNoPosition;
        }
    }
    m_loaded = true;
}

int CChooseNavAidPage::Update(int key, CNavAidManager* navAids, const int (&candidates)[kCandidates])
{
    if (!m_loaded)
        Load(candidates);
    int last = kCandidates;
    // Finds the index of the last used entry, not the count: seven candidates give 6.
    for (int i = kCandidates - 1; i >= 0; --i) {
        if (candidates[i] != -1) {
            last = i;
            break;
        }
    }
    if (key == McduKeyRecord::kSlewDown)
        ++m_topIndex;
    else if (key == McduKeyRecord::kSlewUp)
        --m_topIndex;
    if (m_topIndex > last - 4)
        m_topIndex = last - 4;
    if (m_topIndex < 0)
        m_topIndex = 0;
    for (int i = 0; i < kCandidates; ++i)
        m_visible[i] = m_topIndex + i;
    if (m_fmcData != nullptr && m_side >= 0 && m_side < 2)
        m_fmcData->SlewArrowRequest[m_side] = last > 4;
    m_navAids = navAids;

    UpdatePage();

    if (key >= McduKeyRecord::kFirstLeftKey && key < McduKeyRecord::kFirstLeftKey + kChoiceRows) {
        const int shown = m_visible[key - McduKeyRecord::kFirstLeftKey];
        // A line past the end of the list holds -1, which equals kNoChoice, so pressing beside a
        // blank line selects nothing. With the top index at 2, key 2L returns candidates[3].
        return shown < kCandidates ? candidates[shown] : kNoChoice;
    }
    if (key == McduKeyRecord::kFirstLeftKey + kChoiceRows) {
        LogMessage("CChooseNavAidPage::Update->Selection Canceled");
        return kCancelled;
    }
    return kNoChoice;
}

void CChooseNavAidPage::UpdatePage()
{
    SendTitle(McduText("DUPLICATE NAMES", kWhite, true, 0, 0));
    for (int r = 0; r < kRows; ++r) {
        SendLine(r, true, kBlankLine, kWhite);
        SendLine(r, false, kBlankLine, kWhite);
    }
    // The five leading blanks leave room for the first candidate's five-wide distance, which
    // shares this label line.
    SendText(McduText(m_referenceValid ? "     NM  LAT/LONG  FREQ" : "         LAT/LONG  FREQ", kWhite, false,
                      0, 0, true));
    for (int r = 0; r < kRows; ++r) {
        const int shown = m_visible[r];
        if (shown >= 0 && shown < kCandidates)
            ShowCandidate(r, m_records[shown]);
    }
    SendText(McduText("<RETURN               ", kWhite, true, 5, 0));
}

void CChooseNavAidPage::ShowCandidate(int row, const Candidate& candidate)
{
    const NavAidRecord& r = candidate.record;
    if (r.latitude < -90.0)
        return;
    char text[McduTextRecord::kTextSize];
    const bool fix = r.kind == WayPointManager::kFixKind;
    // At most eight characters, which keeps the name clear of the latitude in column 8.
    CopyTextN(text, fix ? r.name : r.ident, 8, static_cast<int>(sizeof text));
    SendText(McduText(text, kCyan, true, row, 0));
    char latitude[12];
    FormatLatLonWholeDegrees(latitude, r.latitude, 0);
    BoundedFormat(text, static_cast<int>(sizeof text), "%s/", latitude);
    SendText(McduText(text, kGreen, true, row, 8));
    FormatLatLonWholeDegrees(text, r.longitude, 1);
    SendText(McduText(text, kGreen, true, row, 12));
    if (r.frequency > 0) {
        // The frequency is held in hundredths: 11030 is shown as 110.30.
        BoundedFormat(text, static_cast<int>(sizeof text), "%5.2f", r.frequency / 100.0);
        SendText(McduText(text, kGreen, true, row, 18));
    }
    if (m_referenceValid) {
        BoundedFormat(text, static_cast<int>(sizeof text), "%5.0f",
                      candidate.distance * Units::kNmPerMetreLegacy);
        SendText(McduText(text, kGreen, false, row, 0, true));
    }
}
