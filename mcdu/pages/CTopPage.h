#pragma once
// The FMC's status page: aircraft and engine model, the validity periods of
// the active and the second navigation database with the AIRAC cycle, the
// performance factor and, before flight, the STATUS/XLOAD prompt.
#include "mcdu/CMcduBasePage.h"

class CTopPage : public CMcduBasePage
{
public:
    static constexpr int kPeriodCount = 5;

    CTopPage();

    int Update(int key, const char* scratchpad, int pageId);

    void UpdatePage() override;
    void ComputePageData() override {}

    // Chooses the active and second periods from the simulated date.
    void SelectDatabasePeriods();
    void SwapDatabases();
    int GetActivePeriod() const { return m_activePeriod; }
    int GetSecondPeriod() const { return m_secondPeriod; }
    static const char* GetPeriodText(int index);

private:
    bool m_keyReleased = true;
    int m_activePeriod = 0;
    int m_secondPeriod = 1;
};
