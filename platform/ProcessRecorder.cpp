/*
 * Keeps failures and outcomes in separate queues that successive starts use up, and records the
 * request either way. A start first takes a failure if one is left; only a successful start takes
 * an outcome, stored under its process id for HasEnded. Recorders must be destroyed in reverse
 * order of creation, since each puts back the handler it replaced.
 */
#include "platform/ProcessRecorder.h"

#include "platform/SystemError.h"

ProcessRecorder::ProcessRecorder() : m_previous(SetProcessHandler(this)) {}

ProcessRecorder::~ProcessRecorder()
{
    SetProcessHandler(m_previous);
}

ProcessResult ProcessRecorder::Start(const ProcessRequest& request)
{
    m_started.push_back(request);
    ProcessResult result;
    if (TakeScriptedFailure(m_failures, result))
        return result;
    result.ok = true;
    result.process = m_nextId++;
    // With ScriptFailure(2) and ScriptExit(3) queued, the first start fails and the second gets id
    // 1000, which HasEnded reports as ended with 3.
    if (!m_outcomes.empty()) {
        m_scripted[result.process] = m_outcomes.front();
        m_outcomes.pop_front();
    }
    return result;
}

bool ProcessRecorder::End(ProcessId process)
{
    m_ended.push_back(process);
    return true;
}

bool ProcessRecorder::Wait(ProcessId, int& exitCode)
{
    exitCode = 0;
    return true;
}

bool ProcessRecorder::HasEnded(ProcessId process, int& exitCode)
{
    exitCode = 0;
    const auto it = m_scripted.find(process);
    if (it == m_scripted.end())
        return true;
    if (!it->second)
        return false;
    exitCode = *it->second;
    return true;
}

void ProcessRecorder::ScriptExit(int exitCode)
{
    m_outcomes.emplace_back(exitCode);
}

void ProcessRecorder::ScriptRunning()
{
    m_outcomes.emplace_back(std::nullopt);
}

void ProcessRecorder::ScriptFailure(int error)
{
    m_failures.push_back(error);
}

const ProcessRequest& ProcessRecorder::Last() const
{
    return m_started.empty() ? m_none : m_started.back();
}
