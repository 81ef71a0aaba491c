#pragma once
// A shell handler for tests: installs itself for its life, opens nothing,
// keeps the requests and gives scripted results (success when none is left).
#include "platform/Shell.h"

#include <deque>
#include <vector>

class ShellRecorder : public ShellHandler
{
public:
    ShellRecorder();
    ~ShellRecorder() override;
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    ShellResult Open(const ShellRequest& request) override;

    // The next open fails with the given errno and the system's text for it.
    void ScriptFailure(int error);

    int Count() const { return static_cast<int>(m_requests.size()); }
    const std::vector<ShellRequest>& All() const { return m_requests; }
    const ShellRequest& Last() const;

private:
    ShellHandler* m_previous;
    std::vector<ShellRequest> m_requests;
    std::deque<int> m_failures;
    ShellRequest m_none;
    ProcessId m_nextId = 2000;
};
