/*
 * Records each request before settling its result, so failed opens count too. Successful opens get
 * a process id only on request.
 */
#include "platform/ShellRecorder.h"

#include "platform/SystemError.h"

ShellRecorder::ShellRecorder() : m_previous(SetShellHandler(this)) {}

ShellRecorder::~ShellRecorder()
{
    SetShellHandler(m_previous);
}

ShellResult ShellRecorder::Open(const ShellRequest& request)
{
    m_requests.push_back(request);
    ShellResult result;
    if (TakeScriptedFailure(m_failures, result))
        return result;
    result.ok = true;
    if (request.wantProcess)
        result.process = m_nextId++;
    return result;
}

void ShellRecorder::ScriptFailure(int error)
{
    m_failures.push_back(error);
}

const ShellRequest& ShellRecorder::Last() const
{
    // The reference points into the vector, so a later Open may invalidate it.
    return m_requests.empty() ? m_none : m_requests.back();
}
