/*
 * Passes each open request to the installed handler, or to the desktop one when none is set. The
 * pointer is not owned, so a handler must outlive its installation.
 */
#include "platform/Shell.h"

#include "platform/DesktopShellHandler.h"

namespace {

ShellHandler*& Current()
{
    static ShellHandler* handler = nullptr;
    return handler;
}

} // namespace

ShellResult ShellOpen(const ShellRequest& request)
{
    static DesktopShellHandler desktop;
    ShellHandler* handler = Current() ? Current() : &desktop;
    return handler->Open(request);
}

ShellHandler* SetShellHandler(ShellHandler* handler)
{
    ShellHandler* previous = Current();
    Current() = handler;
    return previous;
}
