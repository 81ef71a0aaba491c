#include "mcdu/pages/CRouteSelectionPage.h"

#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

#include <cstring>

namespace {

constexpr const char* kRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-029 RouteSelectionPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-029 RouteSelectionPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;

} // namespace

CRouteSelectionPage::CRouteSelectionPage() : CRouteSelectionPage(kRevision, kHeaderRevision) {}

CRouteSelectionPage::CRouteSelectionPage(const char* sourceRevision, const char* headerRevision)
    : CMcduBasePage(sourceRevision, headerRevision)
{
    std::memset(m_fieldTypes, 0, sizeof m_fieldTypes);
    m_fieldTypes[5][0] = kFieldLink;
}

int CRouteSelectionPage::GetHeldCount() const
{
    if (m_routeCount < 1)
        return 0;
    return m_routeCount < kMaxRoutes ? m_routeCount : kMaxRoutes;
}

int CRouteSelectionPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    DrawPage(scratchpad, pageId);
    switch (key) {
    case k6L:
        return kReturnPreviousPage;
    case k6R:
        if (GetHeldCount() < 1)
            return pageId;
        CopyTextN(m_fmcData->CompanyRoute.text, m_routes[m_selected].routeName, 11);
        m_fmcData->CompanyRoute.entered = true;
        return kReturnPreviousPage;
    default:
        StepSelection(key);
        return pageId;
    }
}

void CRouteSelectionPage::DrawPage(const char* scratchpad, int pageId)
{
    if (GetPreviousPageId() != pageId)
        InitialisePageDisplay();
    ShowTitle();
    ClearLines();
    ComputePageData();
    UpdatePage();
    SetScratchpad(scratchpad != nullptr ? scratchpad : "");
}

void CRouteSelectionPage::StepSelection(int key)
{
    if (key == McduKeyRecord::kNextPage && m_selected < GetHeldCount() - 1) {
        ++m_selected;
        m_refresh = true;
    } else if (key == McduKeyRecord::kPreviousPage && m_selected > 0) {
        --m_selected;
        m_refresh = true;
    }
}

void CRouteSelectionPage::SplitCityPair(const char* fromTo, char (&origin)[5], char (&destination)[5])
{
    CopyTextN(origin, fromTo != nullptr ? fromTo : "", 4);
    destination[0] = '\0';
    if (const char* slash = fromTo != nullptr ? std::strchr(fromTo, '/') : nullptr)
        CopyTextN(destination, slash + 1, 4);
}

void CRouteSelectionPage::ListRoutes()
{
    const char* folder = m_record != nullptr ? m_record->paths.companyRoutes : "";
    m_companyRoute.SetDirectory(folder);
    LogMessagef("Looking for Company Route in : %s", folder);
    m_routeCount = m_companyRoute.ListCityPairRoutes({m_origin, m_destination, kMaxRoutes, m_routes});
    LogMessagef("CRouteSelectionPage::InitialisePageDisplay for -> %s and %s ", m_origin, m_destination);
    if (m_routeCount == -1) {
        LogMessage(m_companyRoute.GetErrorText());
        SendHelpMessage(m_companyRoute.GetErrorText());
    }
}

void CRouteSelectionPage::InitialisePageDisplay()
{
    m_selected = 0;
    m_refresh = true;
    SplitCityPair(m_fmcData->FromTo.text, m_origin, m_destination);
    ListRoutes();
}

void CRouteSelectionPage::ShowTitle()
{
    const FmcTextEntry& fromTo = m_fmcData->FromTo;
    if (!fromTo.entered)
        return;
    char pair[10];
    CopyTextN(pair, fromTo.text, 9);
    char title[McduTextRecord::kTextSize];
    const int held = GetHeldCount();
    if (held >= 1)
        BoundedFormat(title, static_cast<int>(sizeof title), "      %s    %d/%d", pair, m_selected + 1, held);
    else
        BoundedFormat(title, static_cast<int>(sizeof title), "      %s", pair);
    SendTitleAt(0, McduText(title, kWhite, true, 0, 0));
}

void CRouteSelectionPage::ClearLines()
{
    SendLines(kMcduBlankLines, kWhite);
}

void CRouteSelectionPage::UpdatePage()
{
    if (GetHeldCount() < 1) {
        ShowNoRoute();
        return;
    }
    ShowRouteName();
    ShowRouteSummary();
    ShowReturnInsertPrompt();
}

void CRouteSelectionPage::ShowNoRoute()
{
    SendText(McduText("NONE", kWhite, true, 0, 0));
}

void CRouteSelectionPage::ShowRouteName()
{
    SendText(McduText(m_routes[m_selected].routeName, kGreen, true, 0, 0));
}

void CRouteSelectionPage::ShowRouteSummary()
{
    if (HasCityPairChanged())
        m_refresh = true;
    if (m_refresh) {
        // A route without a readable summary keeps the lines shown before.
        const char* summary = m_companyRoute.GetSummary(m_selected);
        if (summary != nullptr && summary[0] != '\0')
            FormatRouteLines(summary);
        m_refresh = false;
    }
    ShowRouteLines(1, 5, 0);
}

bool CRouteSelectionPage::HasCityPairChanged()
{
    if (MatchIgnoringSpaces(m_origin, m_lastOrigin) && MatchIgnoringSpaces(m_destination, m_lastDestination))
        return false;
    BoundedCopy(m_lastOrigin, m_origin, static_cast<int>(sizeof m_lastOrigin));
    BoundedCopy(m_lastDestination, m_destination, static_cast<int>(sizeof m_lastDestination));
    return true;
}
