#include "mcdu/pages/CChooseNavAidPage.h"

#include "core/NavFcns.h"
#include "core/TextFunctions.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/McduUnits.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 KW-P-0001-02-7361 ChooseNavAid.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 KW-P-0001-02-7361 ChooseNavAidPage.h $Revision: 1.1 $";

constexpr int kChoosableRows = 5;
constexpr int kRowsShown = 6;
constexpr double kEmptyRow = -99.0;

constexpr char kBlankLines[12][CMcduBasePage::kLineSize] = {
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ",
};

} // namespace

CChooseNavAidPage::CChooseNavAidPage() : CMcduBasePage(kRevision, kHeaderRevision) {}

void CChooseNavAidPage::SetReferencePosition(double latitude, double longitude)
{
    m_referenceLatitude = latitude;
    m_referenceLongitude = longitude;
    m_referenceValid = latitude > -90.0;
    m_loaded = false;
}

void CChooseNavAidPage::Load(const int (&candidates)[kCandidates])
{
    const GeoPoint reference{m_referenceLongitude, m_referenceLatitude};
    for (int i = 0; i < kCandidates; ++i) {
        Candidate& candidate = m_candidates[i];
        candidate = Candidate{};
        if (m_wayPoints.GetRecord(candidates[i], &candidate.record))
            candidate.distance = GreatCircleDistance(
                GeoPoint{candidate.record.longitude, candidate.record.latitude}, reference);
        else
            candidate.record.latitude = kEmptyRow;
    }
    m_loaded = true;
}

int CChooseNavAidPage::Update(int key, CNavAidManager* navAids, const int (&candidates)[kCandidates])
{
    m_navAids = navAids;
    if (!m_loaded)
        Load(candidates);

    int last = kCandidates;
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

    UpdatePage();

    if (key >= McduKeyRecord::kFirstLeftKey && key < McduKeyRecord::kFirstLeftKey + kChoosableRows)
        return candidates[m_visible[key - McduKeyRecord::kFirstLeftKey]];
    if (key == McduKeyRecord::kFirstLeftKey + kChoosableRows) {
        LogMessage("CChooseNavAidPage::Update->Selection Canceled");
        return kCancelled;
    }
    return kNoChoice;
}

void CChooseNavAidPage::UpdatePage()
{
    using Screen = McduScreenBlock;
    SendTitle(McduText("DUPLICATE NAMES", Screen::kWhite, true, 0, 0));
    SendLines(kBlankLines, Screen::kWhite);
    SendText(McduText(m_referenceValid ? "     NM  LAT/LONG  FREQ" : "         LAT/LONG  FREQ",
                      Screen::kWhite, false, 0, 0, true));
    char text[McduTextRecord::kTextSize];
    for (int row = 0; row < kRowsShown; ++row) {
        const int index = m_visible[row];
        if (index < 0 || index >= kCandidates)
            continue;
        const NavAidRecord& record = m_candidates[index].record;
        if (record.latitude < -90.0)
            continue;
        BoundedCopy(text, record.kind == WayPointManager::kFixKind ? record.name : record.ident,
                    static_cast<int>(sizeof text));
        SendText(McduText(text, Screen::kCyan, true, row, 0));
        char degrees[12];
        FormatLatLonWholeDegrees(degrees, record.latitude, 0);
        BoundedFormat(text, static_cast<int>(sizeof text), "%s/", degrees);
        SendText(McduText(text, Screen::kGreen, true, row, 8));
        FormatLatLonWholeDegrees(degrees, record.longitude, 1);
        SendText(McduText(degrees, Screen::kGreen, true, row, 12));
        if (record.frequency > 0) {
            BoundedFormat(text, static_cast<int>(sizeof text), "%5.2f", record.frequency / 100.0);
            SendText(McduText(text, Screen::kGreen, true, row, 18));
        }
        if (m_referenceValid) {
            BoundedFormat(text, static_cast<int>(sizeof text), "%5.0f",
                          m_candidates[index].distance * McduUnits::kMetresToNm);
            SendText(McduText(text, Screen::kGreen, false, row, 0, true));
        }
    }
    SendText(McduText("<RETURN               ", Screen::kWhite, true, 5, 0));
}
