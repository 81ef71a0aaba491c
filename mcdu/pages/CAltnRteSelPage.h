#pragma once
// The company routes from the destination to the pilot's alternate. INSERT
// names the chosen route for the ALTERNATE page, which loads it as the
// alternate route when it next inserts the alternate.
#include "mcdu/pages/CRouteSelectionPage.h"

class CAltnRteSelPage : public CRouteSelectionPage
{
public:
    static constexpr int kPageId = 70;
    static constexpr int kAlternatePageId = 69;

    CAltnRteSelPage();

    int Update(int key, const char* scratchpad, int pageId);

protected:
    void ShowTitle() override;
    void InitialisePageDisplay() override;
};
