#include "mcdu/pages/CPerformancePage.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-0001-02 PerformancePage.cpp $Revision: 1.1 $";
const char kHeaderRevision[] = "%Z% KW-P-0001-02 PerformancePage.h $Revision: 1.1 $";

// Pages of the phases 0..8: active copy, SEC copy.
constexpr int kPhasePages[9][2] = {
    {18, 90}, {18, 90}, {18, 90}, // UNDETERMINED, PREFLIGHT, TAKEOFF
    {19, 91},                     // CLIMB
    {20, 92},                     // CRUISE
    {21, 93},                     // DESCENT
    {22, 94},                     // APPROACH
    {73, 95},                     // GO AROUND
    {18, 90},                     // DONE
};

} // namespace

CPerformancePage::CPerformancePage() : CMcduBasePage(kSourceRevision, kHeaderRevision) {}

int CPerformancePage::PageOfPhase(int phase, bool sec)
{
    if (phase < 0 || phase > 8)
        return 0;
    return kPhasePages[phase][sec ? 1 : 0];
}

int CPerformancePage::Update(int /*key*/, const char* /*scratchpad*/, int pageId)
{
    if (m_fmcData == nullptr)
        return pageId;
    return PageOfPhase(m_fmcData->FmsPhase, IsSecondary());
}
