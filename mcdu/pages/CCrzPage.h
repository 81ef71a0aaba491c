#pragma once
// PERF CRZ: the speed mode, cost index, managed cruise Mach and preselected
// cruise speed, the time and fuel at the destination, the next step, the
// descent cabin rate and the STEP ALTS link, with the approach-phase
// activation in the cruise. In DESCENT it hands over to PERF DES; the SEC copy
// is bound to the secondary plan and hands over to that plan's pages.
#include "mcdu/pages/CClbDesPage.h"

class CCrzPage : public CClbDesPage
{
public:
    static constexpr int kPageId = 20;
    static constexpr int kSecPageId = 92;
    static constexpr int kClimbPageId = 19;
    static constexpr int kSecClimbPageId = 91;
    static constexpr int kDescentPageId = 21;
    static constexpr int kSecDescentPageId = 93;
    static constexpr int kStepAltsPageId = 51;
    static constexpr int kSecStepAltsPageId = 101;

    // Page modes: outside the cruise, in the cruise with a step, in the cruise without one.
    static constexpr int kNotCruise = 0;
    static constexpr int kStepMode = 2;
    static constexpr int kCruiseMode = 3;

    CCrzPage();

    int Update(int key, const char* scratchpad, int pageId);

    void ResetPage() override;
    void InitialisePage() override;
    void UpdatePage() override;

    // Back to the managed speed; the FMC calls it when the FCU speed becomes managed in the cruise.
    void ClearPreselectedSpeed();

private:
    int ChooseMode() const;
    void DrawMode();
    void DrawNextStep();
    int HandleKeys(int key, const char* typed, int result);

    int m_mode = kNotCruise;
    bool m_keyReleased = true;
    LskEntry m_entries[kEntryKeys]{};
    int m_links[kLinkKeys] = {};
};
