#pragma once
// INIT B: taxi fuel, ZFW and ZFWCG, block fuel, reserves, trip wind and the fuel
// planning that proposes a block fuel. One page per side and plan; the SEC copy
// is bound to the secondary plan. In flight, and on the ground once the engines
// burn fuel, it hands over to FUEL PRED.
#include "mcdu/CMcduBasePage.h"

class CInit2Page : public CMcduBasePage
{
public:
    static constexpr int kPageId = 17;
    static constexpr int kSecPageId = 79;
    static constexpr int kFuelPredPageId = 42;
    static constexpr int kInitAPageId = 2;
    static constexpr int kSecInitAPageId = 76;

    // Page planning states.
    static constexpr int kPlanIdle = 0;
    static constexpr int kPlanDone = 1;
    static constexpr int kPlanRequested = 2;

    CInit2Page();

    // One step of the page; the key is non-zero only on the step of a new press.
    // Returns the page to show next.
    int Update(int key, const char* scratchpad, int pageId);

    void ResetPage() override;
    void InitialisePage() override;
    void UpdatePage() override;

    int GetPlanningState() const { return m_planningState; }

private:
    void ShowTitle();
    void ShowLabels();
    void ProcessKey(int key, const char* scratchpad);
    void EnterZfw(const char* scratchpad);
    void PressFuelPlanning();
    bool StartFuelPlanning();
    bool ConfirmFuelPlanning();
    void ApplyTripWind(double wind);
    // A recalculation of the plan has completed: the trip and the fuel planning have their legs.
    bool PredictionsExist() const;
    void ShowBlock();
    void ShowPlanningPrompt();
    void ShowWeight(int row, double kilograms);
    void ShowTripWind();

    LskEntry m_entries[kEntryKeys]{};
    int m_links[kLinkKeys] = {};
    bool m_keyEdge = true;
    bool m_taxiEntered = false;
    int m_planningState = kPlanIdle;
    bool m_planningAvailable = false;
    char m_text[McduTextRecord::kTextSize] = {};
};
