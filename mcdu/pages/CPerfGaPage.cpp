#include "mcdu/pages/CPerfGaPage.h"
#include "core/record/McduKeyRecord.h"

#include "core/FmsPhases.h"
#include "core/TextFunctions.h"
#include "core/record/McduScreenBlock.h"
#include "mcdu/pages/McduPageText.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 PerfGaPage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 PerfGaPage.h $Revision: 1.1 $";

using namespace McduColours;
using namespace McduLineKeys;
using namespace FmsPhases;

constexpr int kApproachPage = 22;
constexpr int kSecApproachPage = 94;
constexpr int kGoAroundSpeedSet = 2;

const char kLabels[12][CMcduBasePage::kLineSize] = {
    "       FLP RETR         ", "       F                ", //
    "       SLT RETR         ", "       S                ", //
    "       CLEAN            ", "       O                ", //
    "                        ", "                        ", //
    "THR RED/ACC  ENG OUT ACC", "                        ", //
    "                        ", "                        ", //
};

} // namespace

CPerfGaPage::CPerfGaPage()
    : CClbDesPage(kSourceRevision, kHeaderRevision),
      m_accelAlts(std::make_unique<CAccelAlts>(CAccelAlts::kGoAround))
{
}

void CPerfGaPage::ResetPage()
{
    if (m_fmcData == nullptr)
        return;
    m_accelAlts->Initialise(m_fmcData, IsSecondary(), m_record, m_side);
    m_accelAlts->ResetPage();
}

void CPerfGaPage::InitialisePage()
{
    m_initialised = true;
}

int CPerfGaPage::Update(int key, const char* scratchpad, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    const FmcSharedData& d = *m_fmcData;
    const char* typed = StartUpdate(scratchpad);
    if (GetPreviousPageId() != OwnId())
        m_confirm = false;
    SetScratchpad(typed);
    // Binds on first use when the manager's reset has not run yet.
    if (!m_accelAlts->IsInitialised())
        m_accelAlts->Initialise(m_fmcData, IsSecondary(), m_record, m_side);
    m_accelAlts->Update(key == k5L, key == k5R, typed);

    SendTitle(McduText(IsSecondary() ? "SEC GO AROUND" : "GO AROUND",
                       d.FmsPhase == kGoAroundPhase ? kGreen : kWhite, true, 0, 0));
    SendLines(kLabels, kWhite);
    UpdatePage();

    const int approachPage = IsSecondary() ? kSecApproachPage : kApproachPage;
    const bool goAround = d.FmsPhase == kGoAroundPhase;
    if (key == k6L) {
        if (!goAround)
            return approachPage;
        // The SEC copy offers no activation.
        if (IsSecondary())
            return pageId;
        if (!m_confirm) {
            m_confirm = true;
            return pageId;
        }
        RequestPerformanceUpdate();
        return kApproachPage;
    }
    if (key == k6R && goAround)
        return approachPage;
    return pageId;
}

void CPerfGaPage::UpdatePage()
{
    if (m_fmcData == nullptr)
        return;
    ShowFlapRetractSpeed(kGoAroundSpeedSet);
    ShowSlatRetractSpeed(kGoAroundSpeedSet);
    ShowGreenDotSpeed(kGoAroundSpeedSet);
    if (m_fmcData->FmsPhase == kGoAroundPhase) {
        // The confirmation stands alone on line 6; NEXT PHASE would overwrite its end.
        if (m_confirm) {
            DrawConfirmApprPhase();
        } else {
            DrawActivateApprPhase();
            DrawNextPhase();
        }
    } else {
        DrawPrevPhase();
    }
    m_accelAlts->DrawThrRedAcc();
    m_accelAlts->DrawEngOutAcc();
}
