#pragma once
// The update sequence of the data and monitor pages: hooks around the title, the
// page's fields and the line-select table, which takes each key press once.
#include "mcdu/CMcduBasePage.h"

class CKeyEdgePage : public CMcduBasePage
{
public:
    // The next page id: the line-select table's link, else pageId.
    int Update(int key, const char* scratchpad, int pageId);

protected:
    CKeyEdgePage(const char* sourceRevision, const char* headerRevision);

    // Before anything is drawn: the page shown in the previous cycle was another one or not.
    virtual void Prepare(bool /*arrived*/) {}
    // Title and label block.
    virtual void ShowLines() = 0;
    // After the page's fields are drawn.
    virtual void AfterScreen() {}
    // After the line-select table has taken the key, on a key edge.
    virtual void OnKeyEdge(int /*key*/) {}
    // On every call, after the key edge.
    virtual void OnKey(int /*key*/) {}

    // Every entry pointer empty and every link target 0.
    void ClearLinks();

private:
    bool m_keyEdge = true;
};
