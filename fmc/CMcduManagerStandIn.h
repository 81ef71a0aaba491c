#pragma once
// Stand-in MCDU page manager until the MCDU framework provides the real one: it
// keeps what it is given and records every call so that tests can check what
// the dual FMC asked for and in which order.
#include "fmc/McduManagerInterface.h"
#include "fmc/StandInCallLog.h"

class CMcduManagerStandIn final : public McduManagerInterface
{
public:
    static constexpr int kScratchpadSize = 25;

    void SetFmcSharedData(FmcSharedData* active) override;
    void SetSecondaryData(FmcSharedData* secondary) override;
    void InitialiseSecFltPlan(CRouteManager* route, CPerformanceManager* performance) override;
    bool InitialiseMcduManager(GenericSimSharedMemory* record, CRouteManager* route,
                               CPerformanceManager* performance, int side) override;
    void SetA340Fit(int fit) override;
    void SetA330Fit(int fit) override;
    void SetA320Fit(int fit) override;
    void SetKeyRecord(int side, McduKeyRecord* keys) override;
    void Update() override;
    int GetCurrentPage() const override { return m_currentPage; }
    void SetCurrentPage(int page) override;
    void ResetAllPages() override;
    void ResetPageStates() override;
    void ClearInitEntries() override;
    void EndOfFlight() override;
    void RestoreHistoryWinds() override;
    void HoldUpdate() override;
    void ClimbPresetSent() override;
    void CruisePresetSent() override;
    void PutScratchpad(const char* text) override;
    int GetNameCounter(int which) const override;
    void SetNameCounter(int which, int value) override;

    // What the manager was given, for the tests.
    const StandInCallLog& GetCalls() const { return m_calls; }
    void ClearCalls() { m_calls.Clear(); }
    FmcSharedData* GetActiveData() const { return m_active; }
    FmcSharedData* GetSecondaryData() const { return m_secondary; }
    McduKeyRecord* GetKeyRecord() const { return m_keys; }
    int GetSide() const { return m_side; }
    int GetFit() const { return m_fit; }
    const char* GetScratchpad() const { return m_scratchpad; }

private:
    StandInCallLog m_calls;
    FmcSharedData* m_active = nullptr;
    FmcSharedData* m_secondary = nullptr;
    McduKeyRecord* m_keys = nullptr;
    int m_side = -1;
    int m_fit = 0;
    int m_currentPage = 0;
    int m_nameCounters[kNameCounterCount] = {};
    char m_scratchpad[kScratchpadSize] = {};
};
