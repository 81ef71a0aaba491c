#pragma once
// CLIMB WIND: the climb phase's five winds, green and read-only from the
// CLIMB phase on; in PREFLIGHT it leads to HISTORY WIND.
#include "mcdu/pages/CWindPage.h"

class CWindClimbPage : public CWindPage
{
public:
    CWindClimbPage();

    int Update(int key, const char* scratchpad, int pageId);
    bool IsReadOnly() const { return m_readOnly; }

private:
    bool m_readOnly = false;
};
