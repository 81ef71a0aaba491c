#pragma once
// Base of the route manager's background tasks: long computations advanced one
// small step per call of the route manager's background cycle. The state word,
// set by the derived task from the page's request, picks the step's handler.

#include "core/KW_ErrorReport.h"
#include "core/LogFileClass.h"

class CRouteManager;
struct FmcSharedData;

class BkgTask : public KW_ErrorReport
{
public:
    static constexpr int kRevisionSize = 250;

    BkgTask(const char* sourceRevision, const char* headerRevision);
    virtual ~BkgTask();

    BkgTask(const BkgTask&) = delete;
    BkgTask& operator=(const BkgTask&) = delete;

    virtual void Initialise(FmcSharedData* block, CRouteManager* route);
    virtual void Step();
    virtual void HandleState5() {}
    virtual void OnStart();
    virtual void OnWorking();
    virtual void HandleState4() {}
    virtual void HandleState3() {}

    void RegisterVersion() const;

    bool IsActive() const { return m_active; }
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    int GetProgressCounter() const { return m_progressCounter; }
    int GetSecondCounter() const { return m_secondCounter; }

protected:
    CRouteManager* m_route = nullptr;
    FmcSharedData* m_block = nullptr;
    bool m_active = false;
    int m_state = 0; // 1 start, 2 working, 3, 4, 5
    int m_progressCounter = 0;
    int m_secondCounter = 0;
    LogFileClass m_log;
    char m_sourceRevision[kRevisionSize] = {};
    char m_headerRevision[kRevisionSize] = {};
};
