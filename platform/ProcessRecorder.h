#pragma once
// A process handler for tests: installs itself for its life, starts nothing,
// keeps the requests and gives scripted results (success with made-up
// process ids when none is left, each process already ended with 0).
#include "platform/Process.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

class ProcessRecorder : public ProcessHandler
{
public:
    ProcessRecorder();
    ~ProcessRecorder() override;
    ProcessRecorder(const ProcessRecorder&) = delete;
    ProcessRecorder& operator=(const ProcessRecorder&) = delete;

    ProcessResult Start(const ProcessRequest& request) override;
    bool End(ProcessId process) override;
    bool Wait(ProcessId process, int& exitCode) override;
    // A started process has ended with 0 unless its outcome was scripted.
    bool HasEnded(ProcessId process, int& exitCode) override;
    void CollectFinished() override { ++m_collections; }

    // The next start fails with the given errno.
    void ScriptFailure(int error);
    // The next started process has ended at once with the exit code, or keeps running.
    void ScriptExit(int exitCode);
    void ScriptRunning();

    int Count() const { return static_cast<int>(m_started.size()); }
    const std::vector<ProcessRequest>& All() const { return m_started; }
    const ProcessRequest& Last() const;
    const std::vector<ProcessId>& Ended() const { return m_ended; }
    int Collections() const { return m_collections; }

private:
    ProcessHandler* m_previous;
    std::vector<ProcessRequest> m_started;
    std::vector<ProcessId> m_ended;
    std::deque<int> m_failures;
    std::deque<std::optional<int>> m_outcomes; // scripted for the next starts; none: running
    std::map<ProcessId, std::optional<int>> m_scripted;
    ProcessRequest m_none;
    ProcessId m_nextId = 1000;
    int m_collections = 0;
};
