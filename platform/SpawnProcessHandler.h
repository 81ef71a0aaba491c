#pragma once
// The real process handler: posix_spawn with an argument vector and the
// caller's environment. Children that end on their own are collected at the
// next call or by CollectFinished, so they do not linger.
#include "platform/Process.h"

#include <vector>

class SpawnProcessHandler : public ProcessHandler
{
public:
    ProcessResult Start(const ProcessRequest& request) override;
    bool End(ProcessId process) override;
    bool Wait(ProcessId process, int& exitCode) override;
    bool HasEnded(ProcessId process, int& exitCode) override;
    void CollectFinished() override;

private:
    bool Forget(ProcessId process);

    std::vector<ProcessId> m_children;
};
