#pragma once
// A page that stands for a function the system does not provide: a title, a
// fixed block of lines in one colour and a RETURN prompt at 6R that goes back
// to the page shown before.
#include "mcdu/CMcduBasePage.h"

class CPlaceholderPage : public CMcduBasePage
{
public:
    int Update(int key, const char* scratchpad, int pageId);

    void UpdatePage() override {}
    void ComputePageData() override {}

protected:
    CPlaceholderPage(const char* sourceRevision, const char* headerRevision, const char* title,
                     int titleColour, int linesColour, const char (&lines)[12][kLineSize]);

private:
    const char* m_title;
    int m_titleColour;
    int m_linesColour;
    const char (&m_lines)[12][kLineSize];
    bool m_keyReleased = true;
};
