#pragma once
// P/N XLOAD: the part numbers of the FMS software elements in seven sub-pages,
// reached from the status page and returning to it with 5L.
#include "mcdu/CMcduBasePage.h"

class CStatusPage : public CMcduBasePage
{
public:
    static constexpr int kSubPageCount = 7;

    CStatusPage();

    int Update(int key, const char* scratchpad, int pageId);

    void ResetPage() override { m_subPage = 0; }
    void UpdatePage() override {}

    int GetSubPage() const { return m_subPage; }

private:
    void ShowSubPage();

    int m_subPage = 0; // 0..6
    bool m_keyReleased = true;
};
