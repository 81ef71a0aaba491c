#pragma once
// PERF DES: speed mode, cost index, managed and selected descent speed, PRED
// TO altitude, destination time and fuel, and the approach-phase activation.
// Outside the descent it takes a cost index and a descent speed; in APPROACH
// and GO AROUND it hands over to their pages. The SEC copy is bound to the
// secondary plan.
#include "mcdu/pages/CClbDesPage.h"

class CDesPage : public CClbDesPage
{
public:
    static constexpr int kPageId = 21;
    static constexpr int kSecPageId = 93;
    static constexpr double kDefaultMach = 0.6;

    CDesPage();

    int Update(int key, const char* scratchpad, int pageId);

    void ResetPage() override;
    void InitialisePage() override;
    void UpdatePage() override;

private:
    int OwnId() const { return IsSecondary() ? kSecPageId : kPageId; }
    void EnterDescentSpeed(const char* text);
    void EnterCostIndex(const char* text);
    void ShowSelectedSpeed();

    int m_keptCostIndex = 0;
    double m_keptMach = kDefaultMach;
    bool m_keptValues = false;
};
