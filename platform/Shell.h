#pragma once
// Handing a document, a program or a web address to the desktop, behind one
// function and an installable handler: xdg-open (documents and pages) or the
// program itself, started with an argument vector, in the programs; a
// ShellRecorder in tests.
#include "platform/Process.h"

#include <string>
#include <vector>

struct ShellRequest
{
    std::string verb = "open";          // "open" or "print"
    std::string path;                   // document, program or web address, Windows or Linux form
    std::string folder;                 // working folder; empty for none
    std::vector<std::string> arguments; // for a program; never parsed by a shell
    bool showNormal = true;
    bool wantProcess = false; // keep the started program's process
    void* owner = nullptr;
};

struct ShellResult
{
    bool ok = false;
    ProcessId process = 0; // the started program (or the opener), when asked for
    int error = 0;
    std::string reason; // the system's text for the failure
};

class ShellHandler
{
public:
    virtual ~ShellHandler() = default;
    virtual ShellResult Open(const ShellRequest& request) = 0;
};

ShellResult ShellOpen(const ShellRequest& request);

// Installs a handler (null restores the desktop one); returns the previous one.
ShellHandler* SetShellHandler(ShellHandler* handler);
