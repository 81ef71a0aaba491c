#pragma once
// COMM MENU: the communication menu; its prompts are inert.
#include "mcdu/CMcduBasePage.h"

class CCommPage : public CMcduBasePage
{
public:
    CCommPage();

    int Update(int key, const char* scratchpad, int pageId);

    void UpdatePage() override;
    void ComputePageData() override {}

private:
    bool m_keyReleased = true;
};
