/*
 * Starts programs with posix_spawn and keeps the pids of children not yet collected in m_children.
 * The other calls look a pid up there before signalling or waiting, because the system may give a
 * collected pid to another process. Start and End first collect children that finished on their
 * own; HasEnded then reports those as ended with 0.
 */
#include "platform/SpawnProcessHandler.h"

#include "platform/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ProcessResult SpawnProcessHandler::Start(const ProcessRequest& request)
{
    CollectFinished();
    ProcessResult result;
    std::string program = ResolveProgram(request.program);
    if (program.empty()) {
        result.error = ENOENT;
        result.reason = SystemErrorText(ENOENT);
        return result;
    }
    std::vector<std::string> args;
    args.push_back(program);
    args.insert(args.end(), request.arguments.begin(), request.arguments.end());
    // These pointers lead into the strings of args, which must not change until the spawn has
    // returned.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!request.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.workingFolder.c_str());
    pid_t pid = 0;
    // Only a bare name is searched for in PATH; one with a slash is used as a path.
    bool search = program.find('/') == std::string::npos;
    int rc = search ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                    : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        result.error = rc;
        result.reason = SystemErrorText(rc);
        return result;
    }
    m_children.push_back(pid);
    result.ok = true;
    result.process = pid;
    return result;
}

bool SpawnProcessHandler::End(ProcessId process)
{
    CollectFinished();
    if (!Forget(process))
        return true; // already gone (or never ours): nothing to end
    kill(process, SIGTERM);
    int status = 0;
    // The wait blocks until the child has exited and is repeated when a signal interrupts it,
    // since giving up would leave a zombie that is no longer listed.
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

bool SpawnProcessHandler::Wait(ProcessId process, int& exitCode)
{
    if (std::find(m_children.begin(), m_children.end(), process) == m_children.end())
        return false;
    int status = 0;
    pid_t rc;
    while ((rc = waitpid(process, &status, 0)) < 0 && errno == EINTR) {
    }
    Forget(process);
    if (rc < 0)
        return false;
    // A child that exits with 3 gives 3; one killed by a signal has no exit status and gives -1.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool SpawnProcessHandler::HasEnded(ProcessId process, int& exitCode)
{
    exitCode = 0;
    if (std::find(m_children.begin(), m_children.end(), process) == m_children.end())
        return true;
    int status = 0;
    pid_t rc;
    while ((rc = waitpid(process, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    // With WNOHANG, 0 means the child is still running, so it stays listed for a later call.
    if (rc == 0)
        return false;
    Forget(process);
    if (rc == process)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

void SpawnProcessHandler::CollectFinished()
{
    for (auto it = m_children.begin(); it != m_children.end();) {
        int status = 0;
        pid_t rc = waitpid(*it, &status, WNOHANG);
        // ECHILD means there is no such child left to wait for, so its entry would otherwise stay
        // for good.
        if (rc == *it || (rc < 0 && errno == ECHILD))
            it = m_children.erase(it);
        else
            ++it;
    }
}

bool SpawnProcessHandler::Forget(ProcessId process)
{
    auto it = std::find(m_children.begin(), m_children.end(), process);
    if (it == m_children.end())
        return false;
    m_children.erase(it);
    return true;
}
