#pragma once
// PERF GO AROUND: the go-around flap, slat and green-dot speeds, the go-around
// thrust-reduction, acceleration and engine-out acceleration altitudes, and the
// approach-phase activation after a go-around. The SEC copy is bound to the
// secondary plan.
#include "mcdu/pages/CAccelAlts.h"
#include "mcdu/pages/CClbDesPage.h"

#include <memory>

class CPerfGaPage : public CClbDesPage
{
public:
    static constexpr int kPageId = 73;
    static constexpr int kSecPageId = 95;

    CPerfGaPage();

    int Update(int key, const char* scratchpad, int pageId);

    void ResetPage() override;
    void InitialisePage() override;
    void UpdatePage() override;

private:
    int OwnId() const { return IsSecondary() ? kSecPageId : kPageId; }

    std::unique_ptr<CAccelAlts> m_accelAlts;
};
