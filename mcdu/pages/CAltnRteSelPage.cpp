/*
 * Lets the pilot pick a company route from the destination to the alternate held in slot 6, and
 * passes the choice on by name through the shared data. InitialisePageDisplay takes the two idents
 * and lists the routes between them, StepSelection moves the selection, and 6R copies the selected
 * name and raises the request flag before going back to the ALTERNATE page.
 */
#include "mcdu/pages/CAltnRteSelPage.h"

#include "core/TextFunctions.h"
#include "core/record/McduKeyRecord.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

namespace {

constexpr const char* kRevision = "%Z% KW-P-00001-02 ZZ-MCDU-009 AltnRteSelPage.cpp $Revision: 1.1 $";
constexpr const char* kHeaderRevision =
    "%Z% KW-P-00001-02 ZZ-MCDU-009 AltnRteSelPage.h $Revision: 1.1 $";

using namespace McduLineKeys;
constexpr int kPilotAlternate = 6; // the pilot's slot of the alternate list

} // namespace

CAltnRteSelPage::CAltnRteSelPage() : CRouteSelectionPage(kRevision, kHeaderRevision) {}

int CAltnRteSelPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    DrawPage(scratchpad, pageId);
    // The request serves the ALTERNATE page's next insert only.
    m_fmcData->AltnCompanyRouteRequest = false;
    switch (key) {
    case k6L:
        return kAlternatePageId;
    case k6R:
        // With no route held, m_selected has no entry to point at, so INSERT stays on the page and
        // the request remains down.
        if (GetHeldCount() < 1)
            return pageId;
        BoundedCopy(m_fmcData->AltnCompanyRouteName, m_routes[m_selected].routeName,
                    static_cast<int>(sizeof m_fmcData->AltnCompanyRouteName));
        m_fmcData->AltnCompanyRouteRequest = true;
        return kAlternatePageId;
    default:
        StepSelection(key);
        return pageId;
    }
}

void CAltnRteSelPage::InitialisePageDisplay()
{
    // The selection returns to the first entry because an index kept from an earlier list could
    // lie beyond the end of the new one.
    m_selected = 0;
    m_refresh = true;
    CopyTextN(m_origin, m_fmcData->AltnDestinationIdent, 4);
    CopyTextN(m_destination, m_fmcData->Alternates[kPilotAlternate].ident, 4);
    ListRoutes();
}

void CAltnRteSelPage::ShowTitle()
{
    if (!m_fmcData->FromTo.entered)
        return;
    char title[McduTextRecord::kTextSize];
    BoundedFormat(title, static_cast<int>(sizeof title), "   %s / %s ", m_origin, m_destination);
    SendTitleAt(0, McduText(title, McduScreenBlock::kWhite, true, 0, 0));
}
