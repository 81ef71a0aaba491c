#pragma once
// ATSU DATA LINK: the data-link menu, leading to FLT PLAN SAVE and COMM MENU.
#include "mcdu/CMcduBasePage.h"

class CAtsuPage : public CMcduBasePage
{
public:
    CAtsuPage();

    int Update(int key, const char* scratchpad, int pageId);

private:
    bool m_keyReleased = true;
};
