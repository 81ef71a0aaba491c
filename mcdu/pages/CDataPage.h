#pragma once
// DATA INDEX 1/2 and 2/2: the two menu pages that lead to the data and monitor
// pages. Neither holds data of its own: a title, a fixed line block, a few
// redrawn prompts and a table of page links built on the first update.
#include "mcdu/CMcduBasePage.h"

// What the two index pages have in common: the update and the key handling.
class CDataIndexPage : public CMcduBasePage
{
public:
    int Update(int key, const char* scratchpad, int pageId);

    void ComputePageData() override {}

protected:
    CDataIndexPage(const char* sourceRevision, const char* headerRevision);

    // The title with its page arrow and the fixed line block.
    virtual void ShowLines() = 0;

private:
    bool m_keyEdge = true;
};

class CDataPage : public CDataIndexPage
{
public:
    static constexpr int kPageId = 14;

    CDataPage();

    void InitialisePage() override;
    void UpdatePage() override;

protected:
    void ShowLines() override;
};

class CData2Page : public CDataIndexPage
{
public:
    static constexpr int kPageId = 29;

    CData2Page();

    void InitialisePage() override;
    void UpdatePage() override;

protected:
    void ShowLines() override;
};
