#pragma once
// ACARS FUNCTION: a two-page menu of data-link requests and reports whose REQ
// and SEND prompts do nothing; it leads to DATA INDEX and PRINT FUNCTION.
#include "mcdu/CMcduBasePage.h"

class CAcarsPage : public CMcduBasePage
{
public:
    CAcarsPage();

    int Update(int key, const char* scratchpad, int pageId);

    bool IsFirstSubPage() const { return m_firstSubPage; }

private:
    bool m_keyReleased = true;
    bool m_firstSubPage = true;
};
