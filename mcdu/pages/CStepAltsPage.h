#pragma once
// STEP ALTS: up to four step climbs or descents in the cruise, each at a cruise
// waypoint (or a place/distance point along the track from it) with a flight
// level. The steps live in the plan's step table, where the performance
// manager places each as a step pseudo waypoint; steps whose waypoint has gone
// or been flown leave the page. One page per plan; the SEC copy is bound to the
// secondary plan.
#include "mcdu/CMcduBasePage.h"

class CStepAltsPage : public CMcduBasePage
{
public:
    static constexpr int kPageId = 51;
    static constexpr int kSecPageId = 101;
    static constexpr int kLines = 4;

    CStepAltsPage();

    // One step of the page; returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);
    // Every model step, whatever page is shown: drops the steps whose pseudo
    // waypoint has gone or is the FROM waypoint.
    void CheckSteps();

    void ResetPage() override;
    void UpdatePage() override;

private:
    void ShowTitle();
    void ShowStepLine(int line);
    void ShowOptimalStep();
    int ProcessKey(int key, int pageId);
    bool IsClrEntry() const;
    // Lines count from 0 here; the texts of the pilot's help count from 1.
    void DoPosEntry(int line);
    void DoAltEntry(int line);
    // The level checks of a step: a level of its own (away from the level
    // before it) and not above the maximum; the descent flag on success.
    bool IsStepLevelAllowed(int line, double level, const char* text, bool& descent);
    bool CheckStepLevel(int line, double level, const char* text, const char* refusal, bool& descent);
    bool ReadOffset(const char* text, int& offset);
    void RemoveStep(int line);
    bool IsAboveMaximum(double level) const;

    char m_text[24] = {}; // the scratchpad, 23 characters
    int m_insertState = 0; // 0 none, 1 INSERT offered, 2 UPDATE shown
};
