#pragma once
// The real shell: a program (an executable file, or a program of the family
// named without folder) is started itself; web addresses and documents go to
// xdg-open, printing to lp where present. Everything is started through
// StartProcess with an argument vector. A missing file fails at once with the
// system's reason; xdg-open is watched for up to two seconds, and its failure
// (nothing could open the document: no browser or viewer) is the result's.
#include "platform/Shell.h"

class DesktopShellHandler : public ShellHandler
{
public:
    ShellResult Open(const ShellRequest& request) override;

    // The file a request names, as a Linux path (empty for a web address).
    static std::string ResolveDocument(const ShellRequest& request);
    static bool IsWebAddress(const std::string& path);
};
