#pragma once
// DESCENT WIND: the descent phase's five winds, green and read-only from the
// DESCENT phase on; it leads back to CRUISE WIND before the descent.
#include "mcdu/pages/CWindPage.h"

class CWindDescentPage : public CWindPage
{
public:
    CWindDescentPage();

    int Update(int key, const char* scratchpad, int pageId);
    bool IsReadOnly() const { return m_readOnly; }

private:
    bool m_readOnly = false;
};
