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
    if (!m_failures.empty()) {
        result.error = m_failures.front();
        result.reason = SystemErrorText(result.error);
        m_failures.pop_front();
        return result;
    }
    result.ok = true;
    result.process = m_nextId++;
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

void ProcessRecorder::ScriptFailure(int error)
{
    m_failures.push_back(error);
}

const ProcessRequest& ProcessRecorder::Last() const
{
    return m_started.empty() ? m_none : m_started.back();
}
