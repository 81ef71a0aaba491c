#pragma once
// Starting and ending programs behind one function set and an installable
// handler: posix_spawn with an argument vector (never a shell string) in the
// programs, a ProcessRecorder in tests.
#include <string>
#include <vector>

using ProcessId = int; // 0 for none

struct ProcessRequest
{
    // The program: a path (both separators, normalised), or a bare name,
    // looked up in the running program's folder and then on PATH.
    std::string program;
    std::vector<std::string> arguments; // after the program's own name
    std::string workingFolder;          // empty: the current one
};

struct ProcessResult
{
    bool ok = false;
    ProcessId process = 0;
    int error = 0;      // errno of the failure
    std::string reason; // the system's text for it
};

class ProcessHandler
{
public:
    virtual ~ProcessHandler() = default;
    virtual ProcessResult Start(const ProcessRequest& request) = 0;
    // Ends a started process and collects it; true when it is gone.
    virtual bool End(ProcessId process) = 0;
    // Waits for a started process to finish; false when it was not ours.
    virtual bool Wait(ProcessId process, int& exitCode) = 0;
    // Whether a started process has ended, without waiting: true with its exit code (-1 when
    // a signal ended it) once it has ended, which collects it; false while it runs. A process
    // that is not ours (or no longer) counts as ended with 0.
    virtual bool HasEnded(ProcessId process, int& exitCode) = 0;
    // Collects started processes that have ended, without waiting.
    virtual void CollectFinished() {}
};

ProcessResult StartProcess(const ProcessRequest& request);
bool EndProcess(ProcessId process);
bool WaitForProcess(ProcessId process, int& exitCode);
bool HasProcessEnded(ProcessId process, int& exitCode);
// Collects the started programs that have ended on their own (no zombie is
// left); never waits, allocates nothing.
void CollectFinishedProcesses();

// Installs a handler (null restores the posix_spawn one); returns the previous one.
ProcessHandler* SetProcessHandler(ProcessHandler* handler);

// The program a request names, as a path: a bare name found in the running
// program's folder is taken from there; otherwise the name is returned as it
// is (for a PATH search).
std::string ResolveProgram(const std::string& program);
