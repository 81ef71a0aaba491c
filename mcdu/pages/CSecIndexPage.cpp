#include "mcdu/pages/CSecIndexPage.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "flightplan/CRouteManager.h"
#include "mcdu/McduPageTable.h"
#include "mcdu/pages/CArrivalPage.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-030 SecondaryTop.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision = "%Z% KW-P-00001-02 ZZ-MCDU-030 SecondaryTop.h $Revision: 1.1 $";

using namespace McduLineKeys;

} // namespace

CSecondaryTop::CSecondaryTop() : CMcduBasePage(kRevision, kHeaderRevision)
{
    m_fieldTypes[1][0] = kFieldLink;
    m_fieldTypes[0][1] = kFieldLink;
    m_fieldTypes[1][1] = kFieldLink;
}

void CSecondaryTop::SetActivePlan(CRouteManager* route, CPerformanceManager* performance,
                                  FmcSharedData* fmcData)
{
    m_activeRoute = route;
    m_activePerformance = performance;
    m_activeData = fmcData;
}

bool CSecondaryTop::IsSecComplete() const
{
    if (m_route == nullptr || m_fmcData == nullptr)
        return false;
    const FmcSharedData& d = *m_fmcData;
    return m_route->GetNumberOfWayPoints() > 0 && d.FromTo.entered && d.CruiseFlightLevel.entered &&
           d.CostIndex.entered && d.ZFW.entered;
}

void CSecondaryTop::ShowScreen(bool complete)
{
    constexpr int kWhite = McduScreenBlock::kWhite;
    constexpr int kCyan = McduScreenBlock::kCyan;
    SendTitle(McduText("SEC INDEX", kWhite, true, 0, 0));
    SendLines(kMcduBlankLines, kWhite);
    SendText(McduText("<-COPY ACTIVE", kCyan, true, 0, 0));
    SendText(McduText("<SEC F-PLN", kWhite, true, 1, 0));
    if (!complete) {
        SendText(McduText("INIT>", kWhite, true, 0, 19));
        return;
    }
    SendText(McduText("PERF>", kWhite, true, 1, 19));
    SendText(McduText("<-DELETE SEC", kCyan, true, 2, 0));
    if (m_fmcData->SecActivationAllowed)
        SendText(McduText("*ACTIVATE SEC", McduScreenBlock::kAmber, true, 3, 0));
}

int CSecondaryTop::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr || m_route == nullptr)
        return pageId;
    m_secComplete = IsSecComplete();
    ShowScreen(m_secComplete);
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
    int result = pageId;
    if (m_keyReleased && key != McduKeyRecord::kNoKey) {
        const int type = ProcessLskEntry(key, LskEntry{});
        const bool link = type == kFieldLink;
        if (key == k1L) {
            CopyActive();
        } else if (key == k2L && link) {
            result = kSecFlightPlan;
        } else if (key == k1R && link) {
            result = McduPageId::kSecInitA;
        } else if (m_secComplete) {
            if (key == k3L)
                DeleteSec();
            else if (key == k4L && m_fmcData->SecActivationAllowed)
                ActivateSec();
            else if (key == k2R && link)
                result = McduPageId::kSecPerf;
        }
    } else if (key == McduKeyRecord::kNoKey) {
        ProcessLskEntry(key, LskEntry{}); // ends the handled entry
    }
    m_keyReleased = key == McduKeyRecord::kNoKey;
    return result;
}

void CSecondaryTop::ClearPlan(CRouteManager& route, FmcSharedData& data)
{
    FmcHelpText* const helpText = data.HelpText;
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    data.HelpText = helpText;
    // After the block: the empty plan's slot table is its own (-1 entries), not zeroes.
    route.ClearFlightPlan();
}

void CSecondaryTop::CopyPlan(CRouteManager& source, const FmcSharedData& sourceData, CRouteManager& target,
                             FmcSharedData& targetData)
{
    ClearPlan(target, targetData);
    const int count = source.GetNumberOfWayPoints();
    for (int slot = 0; slot < count; ++slot)
        target.CopyWayPoint(source.GetWayPoint(slot), slot);
    FmcHelpText* const helpText = targetData.HelpText;
    std::memcpy(static_cast<void*>(&targetData), &sourceData, sizeof targetData);
    targetData.HelpText = helpText;
    target.SetFlightPlanEntered();
}

void CSecondaryTop::DeleteSec()
{
    ClearPlan(*m_route, *m_fmcData);
}

void CSecondaryTop::CopyActive()
{
    if (m_activeRoute == nullptr || m_activeData == nullptr)
        return;
    CopyPlan(*m_activeRoute, *m_activeData, *m_route, *m_fmcData);
    m_route->UpdateAllWayPoints();
}

void CSecondaryTop::ActivateSec()
{
    if (m_activeRoute == nullptr || m_activeData == nullptr)
        return;
    CopyPlan(*m_route, *m_fmcData, *m_activeRoute, *m_activeData);
    m_activeRoute->RefreshStepTable();
    if (m_activeArrival != nullptr)
        m_activeArrival->TuneArrivalIls();
    // The plan that received the copy is the one recomputed.
    m_activeRoute->UpdateAllWayPoints();
}
