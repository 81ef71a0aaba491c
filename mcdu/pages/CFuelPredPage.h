#pragma once
// FUEL PRED: the fuel predictions at the destination and the alternate, the
// gross weight, CG and fuel on board, and the reserves; gross weight, CG and
// fuel-on-board entries in flight. One page per side, on the active plan.
#include "mcdu/CMcduBasePage.h"

class CFuelPred : public CMcduBasePage
{
public:
    static constexpr int kPageId = 42;

    // Fuel-on-board sensor modes.
    static constexpr int kSensorBoth = 0;
    static constexpr int kSensorFuelFlow = 1;
    static constexpr int kSensorFuelQuantity = 2;

    CFuelPred();

    // One step of the page; the key is non-zero only on the step of a new press.
    // Returns the page id unchanged.
    int Update(int key, const char* scratchpad, int pageId);

    void InitialisePage() override;
    void UpdatePage() override;

    int GetSensorMode() const { return m_sensorMode; }

private:
    void ProcessKey(int key, const char* scratchpad);
    void EnterWeightOrCg(const char* scratchpad);
    void EnterFuelOnBoard(const char* scratchpad);
    void FinishWeightEntry();
    bool EnginesRunning() const;
    void ShowDashes();
    void ShowCruiseTemperature();
    void ShowTropo();
    void ShowFuelOnBoard();

    LskEntry m_entries[kEntryKeys]{};
    int m_links[kLinkKeys] = {};
    bool m_keyEdge = true;
    int m_sensorMode = kSensorBoth;
    int m_destinationUtc = 0;        // s
    double m_destinationEfob = 0.0;  // t
    char m_text[McduTextRecord::kTextSize] = {};
};
