#pragma once
// The page behind the PERF key: it draws nothing and hands over to the PERF
// page of the present flight phase.
#include "mcdu/CMcduBasePage.h"

class CPerformancePage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 53;
    static constexpr int kSecPageId = 100;

    CPerformancePage();

    // The PERF page of the flight phase of the page's own FMC data block; 0 for
    // a phase outside 0..8. The key and the scratchpad are ignored.
    int Update(int key, const char* scratchpad, int pageId);

    // The page of a phase for the active copy (sec false) or the SEC copy.
    static int PageOfPhase(int phase, bool sec);
};
