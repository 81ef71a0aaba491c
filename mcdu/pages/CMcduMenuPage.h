#pragma once
// MCDU MENU: the MCDU's system menu, leading to the FMC's status page, NAV
// B/UP, the maintenance menu, the ATSU page and back.
#include "mcdu/CMcduBasePage.h"

class CMcduMenuPage : public CMcduBasePage
{
public:
    CMcduMenuPage();

    int Update(int key, const char* scratchpad, int pageId);

    void UpdatePage() override {}
    void ComputePageData() override {}

private:
    bool m_keyReleased = true;
};
