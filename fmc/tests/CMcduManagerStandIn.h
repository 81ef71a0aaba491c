/*
 * Stands in for the page manager behind McduManagerInterface without running any page logic: the
 * operations that change something append their own name to a call log and keep what they were
 * given, and the getters at the end hand both back. GetErrorText and the const getters leave the
 * log alone, so a test can look without disturbing the order it checks. One flag decides whether
 * both initialise operations succeed, and the error text follows it.
 */
#pragma once
// A recording MCDU page manager for the dual FMC's tests: it keeps what it is
// given and records every call so that tests can check what the dual FMC asked
// for and in which order.
#include "StandInCallLog.h"
#include "core/TextFunctions.h"
#include "fmc/McduManagerInterface.h"

class CMcduManagerStandIn final : public McduManagerInterface
{
public:
    static constexpr int kScratchpadSize = 25;

    void SetFmcSharedData(FmcSharedData* active) override
    {
        m_calls.Add("SetFmcSharedData");
        // The pointer is borrowed: it is stored for comparison and neither read nor freed here.
        m_active = active;
    }
    void SetSecFmcSharedData(FmcSharedData* secondary) override
    {
        m_calls.Add("SetSecFmcSharedData");
        m_secondary = secondary;
    }
    bool InitialiseSecFltPlan(CRouteManager*, CPerformanceManager*) override
    {
        m_calls.Add("InitialiseSecFltPlan");
        return m_bindingSucceeds;
    }
    bool InitialiseMcduManager(GenericSimSharedMemory*, CRouteManager*, CPerformanceManager*,
                               int side) override
    {
        m_calls.Add("InitialiseMcduManager");
        // The side is kept even when the binding is then refused.
        m_side = side;
        return m_bindingSucceeds;
    }
    const char* GetErrorText() override { return m_bindingSucceeds ? "" : "CMcduManagerStandIn\nrefused"; }
    void SetA340Fit(int fit) override { Fit("SetA340Fit", fit); }
    void SetA330Fit(int fit) override { Fit("SetA330Fit", fit); }
    void SetA320Fit(int fit) override { Fit("SetA320Fit", fit); }
    void SetKeyRecord(int, McduKeyRecord* keys) override
    {
        m_calls.Add("SetKeyRecord");
        m_keys = keys;
    }
    void Update() override { m_calls.Add("Update"); }
    int GetCurrentPageId() const override { return m_currentPage; }
    void SetCurrentPageId(int page) override
    {
        m_calls.Add("SetCurrentPageId");
        m_currentPage = page;
    }
    void ResetPageId() override
    {
        m_calls.Add("ResetPageId");
        m_currentPage = 0;
    }
    void ResetAllPages() override { m_calls.Add("ResetAllPages"); }
    void ResetSecPages() override { m_calls.Add("ResetSecPages"); }
    void ClearInitData() override { m_calls.Add("ClearInitData"); }
    void OnFlightDone() override { m_calls.Add("OnFlightDone"); }
    void OnFlightDoneEnd() override { m_calls.Add("OnFlightDoneEnd"); }
    void DeleteRta() override { m_calls.Add("DeleteRta"); }
    void ClearClimbPreselectedSpeed() override { m_calls.Add("ClearClimbPreselectedSpeed"); }
    void ClearCruisePreselectedSpeed() override { m_calls.Add("ClearCruisePreselectedSpeed"); }
    void SetScratchpadMessage(const char* text) override
    {
        m_calls.Add("SetScratchpadMessage");
        // A null text counts as an empty one, so the previous message does not linger in the
        // buffer.
        BoundedCopy(m_scratchpad, text != nullptr ? text : "", kScratchpadSize);
    }
    int GetNameCounter(int which) const override
    {
        return which >= 0 && which < kNameCounterCount ? m_nameCounters[which] : 0;
    }
    void SetNameCounter(int which, int value) override
    {
        // Logged before the range check, so a write with a bad index still shows in the log
        // although it changes no counter.
        m_calls.Add("SetNameCounter");
        if (which >= 0 && which < kNameCounterCount)
            m_nameCounters[which] = value;
    }

    // What the manager was given, for the tests.
    const StandInCallLog& GetCalls() const { return m_calls; }
    // Empties the log only; the stored pointers, page, side and counters stay as they were.
    void ClearCalls() { m_calls.Clear(); }
    FmcSharedData* GetActiveData() const { return m_active; }
    FmcSharedData* GetSecondaryData() const { return m_secondary; }
    McduKeyRecord* GetKeyRecord() const { return m_keys; }
    int GetSide() const { return m_side; }
    int GetFit() const { return m_fit; }
    const char* GetScratchpad() const { return m_scratchpad; }
    // The binding operations fail from now on.
    void RefuseBinding() { m_bindingSucceeds = false; }

private:
    // The three fit setters share m_fit, so the last call wins; only the logged name tells which
    // setter it was.
    void Fit(const char* call, int fit)
    {
        m_calls.Add(call);
        m_fit = fit;
    }

    StandInCallLog m_calls;
    FmcSharedData* m_active = nullptr;
    FmcSharedData* m_secondary = nullptr;
    McduKeyRecord* m_keys = nullptr;
    // Side 0 is a real side, so -1 marks that none has been given yet.
    int m_side = -1;
    int m_fit = 0;
    int m_currentPage = 0;
    bool m_bindingSucceeds = true;
    int m_nameCounters[kNameCounterCount] = {};
    char m_scratchpad[kScratchpadSize] = {};
};
