#pragma once
// The MCDU test page: a fixed pattern of every line, shown for the test ids
// and for every page id that has no page of its own.
#include "mcdu/CMcduBasePage.h"

class CMcduPage : public CMcduBasePage
{
public:
    CMcduPage();

    // Writes the pattern; the page stays.
    int Update(int pageId);
};
