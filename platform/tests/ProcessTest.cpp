/*
 * Tests starting, awaiting and ending programs, and opening documents through the desktop shell
 * handler built on top of that. The Process tests run real children, a helper program and "sleep",
 * and read their state from /proc. The Shell tests put a ProcessRecorder in place before they open
 * anything, so starts are noted and given scripted outcomes instead of running; the last one
 * replaces the shell handler itself. Temporary files carry the process id in their names and are
 * removed by the test that made them.
 */
#include "platform/Process.h"
#include "platform/DesktopShellHandler.h"
#include "platform/FakeClock.h"
#include "platform/ProcessRecorder.h"
#include "platform/ProgramPaths.h"
#include "platform/Shell.h"
#include "platform/ShellRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A file that can't be opened gives an empty list, so a helper that wrote nothing shows up as a
// mismatch in the comparison.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The same word gives the same path throughout one run, so a test can call this again to remove
// its file, while the process id keeps parallel runs apart.
std::string TempName(const char* what)
{
    return (std::filesystem::temp_directory_path() /
            (std::string("zz-") + what + "-" + std::to_string(getpid())))
        .string();
}

// Arguments reach the program exactly as given: no shell ever parses them.
TEST(Process, starts_a_program_with_an_argument_vector)
{
    std::string out = TempName("probe");
    std::string folder = std::filesystem::temp_directory_path().string();
    ProcessRequest request;
    request.program = std::string(ZZ_TEST_HELPERS) + "/process_probe_helper";
    // The first argument names the file the helper writes to. The others hold blanks, quotes and
    // shell syntax that would be split or expanded if a shell saw them.
    request.arguments = {out, "two words", "; rm -rf /nonexistent", "$(echo x)", "'\"quoted\"'"};
    request.workingFolder = folder;
    ProcessResult r = StartProcess(request);
    ASSERT_TRUE(r.ok) << r.reason;
    int exitCode = -1;
    ASSERT_TRUE(WaitForProcess(r.process, exitCode));
    EXPECT_EQ(exitCode, 7);
    std::vector<std::string> lines = ReadLines(out);
    // The helper reports its working folder first, then its remaining arguments one per line. The
    // folder is compared in canonical form, as the temporary path may go through a symbolic link.
    std::vector<std::string> expected = {std::filesystem::canonical(folder).string(), "two words",
                                         "; rm -rf /nonexistent", "$(echo x)", "'\"quoted\"'"};
    EXPECT_EQ(lines, expected);
    std::filesystem::remove(out);
}

// The state letter of a process in /proc (Z for a zombie), or 0 when it is gone.
char ProcessState(ProcessId process)
{
    std::ifstream in("/proc/" + std::to_string(process) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // The program name stands in brackets and may itself hold blanks or brackets, so the search
    // runs from the end. In "123 (a b) S" the last bracket is at index 8 and the state letter at
    // 10.
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

// A program that ends on its own is collected without anybody waiting for it.
TEST(Process, a_program_that_ended_is_collected_and_leaves_no_zombie)
{
    ProcessRequest request;
    request.program = std::string(ZZ_TEST_HELPERS) + "/process_probe_helper";
    request.arguments = {TempName("zombie")};
    ProcessResult r = StartProcess(request);
    ASSERT_TRUE(r.ok) << r.reason;
    // Waits up to 600 times 10 ms, about 6 seconds, for the child to become a zombie. It stays one
    // until this process collects it, so the state can't be missed between two looks.
    for (int i = 0; i < 600 && ProcessState(r.process) != 'Z'; ++i) // a bound, not a timing check
        usleep(10000);
    ASSERT_EQ(ProcessState(r.process), 'Z');
    CollectFinishedProcesses();
    EXPECT_EQ(ProcessState(r.process), 0);
    int exitCode = 0;
    EXPECT_FALSE(WaitForProcess(r.process, exitCode)); // no longer ours to wait for
    std::filesystem::remove(TempName("zombie"));
}

// Whether a program has ended is asked without waiting; the answer gives its exit code once.
TEST(Process, a_program_is_asked_whether_it_has_ended_without_waiting)
{
    ProcessRequest request;
    request.program = std::string(ZZ_TEST_HELPERS) + "/process_probe_helper";
    request.arguments = {TempName("ended")};
    ProcessResult r = StartProcess(request);
    ASSERT_TRUE(r.ok) << r.reason;
    for (int i = 0; i < 600 && ProcessState(r.process) != 'Z'; ++i) // a bound, not a timing check
        usleep(10000);
    ASSERT_EQ(ProcessState(r.process), 'Z');
    int exitCode = -1;
    EXPECT_TRUE(HasProcessEnded(r.process, exitCode));
    EXPECT_EQ(exitCode, 7);
    EXPECT_EQ(ProcessState(r.process), 0);             // collected
    EXPECT_TRUE(HasProcessEnded(r.process, exitCode)); // no longer ours: ended
    // The code 7 was handed out with the first answer; asking again overwrites the variable with
    // 0.
    EXPECT_EQ(exitCode, 0);
    std::filesystem::remove(TempName("ended"));

    request.program = "sleep";
    request.arguments = {"30"};
    r = StartProcess(request);
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_FALSE(HasProcessEnded(r.process, exitCode));
    // Ends the child, which would otherwise sleep on for 30 seconds after the test.
    EXPECT_TRUE(EndProcess(r.process));
}

TEST(Process, a_missing_program_fails_with_the_systems_reason)
{
    ProcessRequest request;
    request.program = "/nonexistent/zz-program";
    ProcessResult r = StartProcess(request);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_EQ(r.reason, "No such file or directory");

    // A name without a slash is looked up on PATH, and a failed search must give the same reason
    // as a missing full path.
    request.program = "zz-no-such-program-anywhere";
    r = StartProcess(request);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, "No such file or directory");
}

TEST(Process, a_started_program_can_be_ended)
{
    ProcessRequest request;
    request.program = "sleep";
    request.arguments = {"30"};
    ProcessResult r = StartProcess(request);
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_TRUE(EndProcess(r.process));
    int exitCode = 0;
    EXPECT_FALSE(WaitForProcess(r.process, exitCode)); // collected already
}

TEST(Process, programs_of_the_family_are_found_beside_the_running_program)
{
    EXPECT_EQ(ResolveProgram("platform_tests.exe"), ProgramFolder() + "/platform_tests");
    // A name that isn't one of the family comes back unchanged, leaving the search on PATH to the
    // start itself.
    EXPECT_EQ(ResolveProgram("sleep"), "sleep");
    // Backslashes, the parent folder step and the .exe ending are all turned into a plain Linux
    // path.
    EXPECT_EQ(ResolveProgram("..\\bin\\Zirizuv.exe"), std::string(ZZ_BINARY_DIR) + "/bin/Zirizuv");
}

TEST(Shell, documents_and_pages_go_to_xdg_open_as_one_argument)
{
    ProcessRecorder processes;
    DesktopShellHandler shell;
    std::string page = TempName("page") + " with blanks;$(x).html";
    std::ofstream(page) << "<html></html>";

    ShellRequest request;
    request.path = page;
    ShellResult r = shell.Open(request);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(processes.Count(), 1);
    EXPECT_EQ(processes.Last().program, "xdg-open");
    EXPECT_EQ(processes.Last().arguments, std::vector<std::string>{page});

    const std::string updates = "https://example.com/updates?a=1&b=2";
    request.path = updates;
    EXPECT_TRUE(shell.Open(request).ok);
    EXPECT_EQ(processes.Last().arguments, std::vector<std::string>{updates});
    std::filesystem::remove(page);
}

// xdg-open that finds nothing to open the page with (no browser can be started) ends at once
// with a status: the open fails with a reason; while it runs the program it started, it succeeds.
TEST(Shell, an_opener_that_can_start_no_browser_fails_with_its_reason)
{
    // With the fake clock in use, a wait that goes through GetClock() takes no real time.
    FakeClock clock;
    ScopedClock scoped(clock);
    ProcessRecorder processes;
    DesktopShellHandler shell;
    const std::string page = TempName("map") + ".html";
    std::ofstream(page) << "<html></html>";

    struct Case
    {
        const char* name;
        // Kept as a function and run just before its own open, so each row scripts one start and
        // the table can be replayed for the second path.
        std::function<void()> script;
        bool ok;
        std::string reason;
    };
    // Statuses 3 and 4 share this text, status 2 gives the system's wording, and status 1 is
    // reported by its number.
    const std::string none = "No browser or viewer could be started to open it";
    const Case cases[] = {
        {"ended with 0", [&] { processes.ScriptExit(0); }, true, ""},
        {"still running", [&] { processes.ScriptRunning(); }, true, ""},
        {"no method (3)", [&] { processes.ScriptExit(3); }, false, none},
        {"action failed (4)", [&] { processes.ScriptExit(4); }, false, none},
        {"no such file (2)", [&] { processes.ScriptExit(2); }, false, "No such file or directory"},
        {"syntax (1)", [&] { processes.ScriptExit(1); }, false, "xdg-open failed with status 1"},
        {"no xdg-open", [&] { processes.ScriptFailure(ENOENT); }, false,
         "xdg-open could not be started: No such file or directory"},
    };
    const char* const map = "https://example.com/map.html";
    // A local file and a web address must give the same outcome in every case.
    for (const char* path : {page.c_str(), map}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(path) + ": " + c.name);
            c.script();
            ShellRequest request;
            request.path = path;
            const ShellResult r = shell.Open(request);
            EXPECT_EQ(r.ok, c.ok);
            EXPECT_EQ(r.reason, c.reason);
            if (!c.ok) {
                EXPECT_NE(r.error, 0);
            }
            EXPECT_EQ(processes.Last().program, "xdg-open");
        }
    }
    std::filesystem::remove(page);
}

TEST(Shell, a_document_named_like_an_option_goes_to_xdg_open_as_a_file)
{
    ProcessRecorder processes;
    DesktopShellHandler shell;
    const std::filesystem::path previous = std::filesystem::current_path();
    // The bare name has to be found relative to the current folder, so that folder is changed for
    // the whole process until it is put back below.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    const std::string name = "-zz-page-" + std::to_string(getpid()) + ".html";
    std::ofstream(name) << "<html></html>";
    ShellRequest request;
    request.path = name;
    EXPECT_TRUE(shell.Open(request).ok);
    ASSERT_EQ(processes.Count(), 1);
    EXPECT_EQ(processes.Last().program, "xdg-open");
    // The "./" in front keeps xdg-open from reading the leading dash as an option.
    EXPECT_EQ(processes.Last().arguments, std::vector<std::string>{"./" + name});
    std::filesystem::remove(name);
    std::filesystem::current_path(previous);
}

TEST(Shell, a_program_is_started_itself_and_its_process_kept)
{
    ProcessRecorder processes;
    DesktopShellHandler shell;
    ShellRequest request;
    request.path = "platform_tests.exe"; // a program of the family, by name
    request.wantProcess = true;
    ShellResult r = shell.Open(request);
    EXPECT_TRUE(r.ok);
    // Asking for the process must yield a usable id even though the recorder started nothing.
    EXPECT_NE(r.process, 0);
    EXPECT_EQ(processes.Last().program, ProgramFolder() + "/platform_tests");
    EXPECT_TRUE(processes.Last().arguments.empty());
}

TEST(Shell, a_folder_and_file_name_are_joined_and_a_missing_file_fails)
{
    ProcessRecorder processes;
    DesktopShellHandler shell;
    std::string folder = std::filesystem::temp_directory_path().string();
    std::string name = "zz-help-" + std::to_string(getpid()) + ".chm";
    std::ofstream(folder + "/" + name) << "help";

    ShellRequest request;
    request.path = name;
    request.folder = folder;
    EXPECT_TRUE(shell.Open(request).ok);
    EXPECT_EQ(processes.Last().arguments, std::vector<std::string>{NormalisePath(folder + "/" + name)});
    EXPECT_EQ(processes.Last().workingFolder, NormalisePath(folder));
    std::filesystem::remove(folder + "/" + name);

    // The same request again, now that its file is gone: the check comes before any start, so the
    // count stays at 1.
    ShellResult r = shell.Open(request);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_EQ(r.reason, "No such file or directory");
    EXPECT_EQ(processes.Count(), 1); // nothing started for the missing file
}

TEST(Shell, print_goes_to_lp_with_the_file_as_one_argument_in_the_working_folder)
{
    ProcessRecorder processes;
    DesktopShellHandler shell;
    // A folder on PATH with an "lp" of its own: nothing runs, the recorder takes the start.
    const std::filesystem::path bin = TempName("lpbin");
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "lp") << "#!/bin/sh\n";
    std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    const std::string savedPath = oldPath ? oldPath : "";
    // PATH now holds only this folder, so "lp" is found whether or not the machine has printing
    // installed.
    setenv("PATH", bin.c_str(), 1);
    const std::string report = TempName("report") + " -n;$(x).txt";
    std::ofstream(report) << "FM PREFLIGHT REPORT\n";

    ShellRequest request;
    request.verb = "print";
    request.path = report;
    request.folder = TemporaryFolder();
    request.showNormal = false;
    ShellResult r = shell.Open(request);
    // Put back before the checks, so that a failed ASSERT can't leave later tests with the altered
    // PATH.
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(processes.Count(), 1);
    EXPECT_EQ(processes.Last().program, "lp");
    // The "--" ends lp's options, so whatever follows is taken as a file name.
    EXPECT_EQ(processes.Last().arguments, (std::vector<std::string>{"--", report}));
    EXPECT_EQ(processes.Last().workingFolder, TemporaryFolder());
    std::filesystem::remove(report);
    std::filesystem::remove_all(bin);
}

TEST(Shell, the_recorder_replaces_the_desktop)
{
    ShellRecorder shell;
    shell.ScriptFailure(EACCES);
    ShellRequest request;
    request.path = "C:\\Data\\help.chm";
    ShellResult r = ShellOpen(request);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, "Permission denied");
    // The scripted failure served one call only; the next open succeeds.
    EXPECT_TRUE(ShellOpen(request).ok);
    EXPECT_EQ(shell.Count(), 2);
    // The path is recorded as given, with its drive letter and backslashes.
    EXPECT_EQ(shell.Last().path, "C:\\Data\\help.chm");
}

} // namespace
