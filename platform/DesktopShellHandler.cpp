/*
 * Turns a request to open something into one started process. Web addresses go straight to
 * xdg-open; other paths are resolved to a file, which must exist, and are then run, printed
 * through lp or handed to xdg-open. Programs and lp are reported as soon as they start, while
 * xdg-open is watched for a while through GetClock(), because its failure shows only in its exit
 * status.
 */
#include "platform/DesktopShellHandler.h"

#include "platform/Clock.h"
#include "platform/ProgramPaths.h"
#include "platform/SystemError.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsOnPath(const char* name)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return false;
    std::string all(path);
    std::size_t start = 0;
    // The last entry has no colon after it: end becomes the size and start then size + 1, which
    // ends the loop. Empty entries are skipped, as they would otherwise look in the root folder.
    while (start <= all.size()) {
        std::size_t end = all.find(':', start);
        if (end == std::string::npos)
            end = all.size();
        std::string candidate = all.substr(start, end - start) + "/" + name;
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

ShellResult FromProcess(const ProcessResult& p, bool wantProcess)
{
    ShellResult r;
    r.ok = p.ok;
    r.error = p.error;
    r.reason = p.reason;
    if (wantProcess)
        r.process = p.process;
    return r;
}

// How long xdg-open is watched for a failure, and how often.
constexpr std::int64_t kOpenerWatchMs = 2000;
// At most about 100 checks fit into the 2000 ms watch.
constexpr std::int64_t kOpenerPollMs = 20;

std::string OpenerFailureText(int exitCode)
{
    switch (exitCode) {
    case 2:
        return SystemErrorText(ENOENT);
    case 3:
    case 4:
        return "No browser or viewer could be started to open it";
    default:
        return "xdg-open failed with status " + std::to_string(exitCode);
    }
}

// xdg-open ends at once with a non-zero status when nothing can open the document
// or address (no browser or viewer can be started). Once it has ended with 0, or
// while it still runs the program it started, the document is open.
ShellResult StartOpener(const ProcessRequest& process, bool wantProcess)
{
    const ProcessResult started = StartProcess(process);
    ShellResult r = FromProcess(started, wantProcess);
    if (!started.ok) {
        r.reason = "xdg-open could not be started: " + started.reason;
        return r;
    }
    Clock& clock = GetClock();
    const std::int64_t end = clock.NowMs() + kOpenerWatchMs;
    int exitCode = 0;
    bool ended = HasProcessEnded(started.process, exitCode);
    // Sleeping goes through the same clock that sets the limit, so with a FakeClock the watch runs
    // out without waiting. The check after each sleep also catches an end during the last one.
    while (!ended && clock.NowMs() < end) {
        clock.SleepMs(kOpenerPollMs);
        ended = HasProcessEnded(started.process, exitCode);
    }
    // An opener still running at the limit leaves the successful start as the result.
    if (ended && exitCode != 0) {
        r.ok = false;
        // The process has already ended, so the caller gets none to wait for.
        r.process = 0;
        r.error = exitCode == 2 ? ENOENT : EIO;
        r.reason = OpenerFailureText(exitCode);
    }
    return r;
}

} // namespace

bool DesktopShellHandler::IsWebAddress(const std::string& path)
{
    std::size_t colon = path.find("://");
    if (path.rfind("mailto:", 0) == 0)
        return true;
    if (colon == std::string::npos || colon < 2)
        return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalpha(static_cast<unsigned char>(path[i])))
            return false;
    return true;
}

std::string DesktopShellHandler::ResolveDocument(const ShellRequest& request)
{
    if (IsWebAddress(request.path))
        return std::string();
    std::string native = NormalisePath(request.path);
    if (native.empty())
        return native;
    // A relative path belongs to the request's folder: "a.pdf" with "/data" gives "/data/a.pdf". A
    // bare name therefore reaches the search beside the program only when no folder is given.
    if (native[0] != '/' && !request.folder.empty())
        return NormalisePath(request.folder + "/" + native);
    if (native.find('/') == std::string::npos) {
        // A bare name: a program of the family beside the running program,
        // else a file in the working folder.
        std::string beside = ProgramFolder() + "/" + native;
        if (access(beside.c_str(), F_OK) == 0)
            return beside;
    }
    return native;
}

ShellResult DesktopShellHandler::Open(const ShellRequest& request)
{
    ShellResult result;
    if (request.path.empty()) {
        result.error = EINVAL;
        result.reason = SystemErrorText(EINVAL);
        return result;
    }
    ProcessRequest process;
    if (IsWebAddress(request.path)) {
        process.program = "xdg-open";
        process.arguments = {request.path};
        return StartOpener(process, request.wantProcess);
    }

    std::string file = ResolveDocument(request);
    // A file whose name begins with '-' would reach xdg-open or lp as an option.
    if (!file.empty() && file[0] == '-') {
        file = "./" + file;
    }
    struct stat info;
    if (stat(file.c_str(), &info) != 0) {
        // errno is saved at once, before another call can change it.
        result.error = errno;
        result.reason = SystemErrorText(result.error);
        return result;
    }
    std::string folder = request.folder.empty() ? std::string() : NormalisePath(request.folder);
    // Folders usually carry the execute bit too; the regular-file test sends them to xdg-open
    // instead of trying to run them.
    bool program = S_ISREG(info.st_mode) && access(file.c_str(), X_OK) == 0;
    // Printing an executable script must not run it.
    if (program && request.verb != "print") {
        process.program = file;
        process.arguments = request.arguments;
        process.workingFolder = folder;
    } else if (request.verb == "print" && IsOnPath("lp")) {
        process.program = "lp";
        process.arguments = {"--", file};
        process.workingFolder = folder;
    } else {
        // Print requests also end here when lp is not on the path.
        process.program = "xdg-open";
        process.arguments = {file};
        process.workingFolder = folder;
        return StartOpener(process, request.wantProcess);
    }
    return FromProcess(StartProcess(process), request.wantProcess);
}
