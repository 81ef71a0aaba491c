#pragma once
// PERF CLB: the climb speed mode, cost index, managed, preselected or
// FCU-selected speed, predictions to the PRED TO altitude, the take-off
// derate and the phase prompts, with the approach-phase activation in the
// climb. In CRUISE it hands over to PERF CRZ; the SEC copy is bound to the
// secondary plan and hands over to that plan's pages.
#include "mcdu/pages/CClbDesPage.h"

class CClimbPage : public CClbDesPage
{
public:
    static constexpr int kPageId = 19;
    static constexpr int kSecPageId = 91;
    static constexpr int kTakeOffPageId = 18;
    static constexpr int kSecTakeOffPageId = 90;
    static constexpr int kCruisePageId = 20;
    static constexpr int kSecCruisePageId = 92;

    CClimbPage();

    int Update(int key, const char* scratchpad, int pageId);

    void ResetPage() override;
    void InitialisePage() override;
    void UpdatePage() override;
    void ComputePageData() override;

    // Back to the managed speed; the FMC calls it when the FCU speed becomes managed in the climb.
    void ClearPreselectedSpeed();

private:
    bool OffersDerate() const;
    void RefreshPrediction();
    void DrawSelectedSpeed();
    void DrawDerate();
    int HandleKeys(int key, const char* typed, int result);

    int m_cycle = 0;        // prediction refreshed last: 0 managed, 1 selected, 2 expedite
    bool m_keyReleased = true;
    LskEntry m_entries[kEntryKeys]{};
    int m_links[kLinkKeys] = {};
};
