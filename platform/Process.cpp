#include "platform/Process.h"

#include "platform/ProgramPaths.h"
#include "platform/SpawnProcessHandler.h"

#include <unistd.h>

namespace {

ProcessHandler*& Current()
{
    static ProcessHandler* handler = nullptr;
    return handler;
}

ProcessHandler& Handler()
{
    static SpawnProcessHandler spawn;
    return Current() ? *Current() : spawn;
}

} // namespace

std::string ResolveProgram(const std::string& program)
{
    std::string path = NormalisePath(program);
    if (path.empty() || path.find('/') != std::string::npos)
        return path;
    // Programs of the family are started from the running program's folder by name.
    std::string beside = ProgramFolder() + "/" + path;
    if (access(beside.c_str(), X_OK) == 0)
        return beside;
    return path;
}

ProcessResult StartProcess(const ProcessRequest& request)
{
    return Handler().Start(request);
}

bool EndProcess(ProcessId process)
{
    return Handler().End(process);
}

bool WaitForProcess(ProcessId process, int& exitCode)
{
    return Handler().Wait(process, exitCode);
}

bool HasProcessEnded(ProcessId process, int& exitCode)
{
    return Handler().HasEnded(process, exitCode);
}

void CollectFinishedProcesses()
{
    Handler().CollectFinished();
}

ProcessHandler* SetProcessHandler(ProcessHandler* handler)
{
    ProcessHandler* previous = Current();
    Current() = handler;
    return previous;
}
