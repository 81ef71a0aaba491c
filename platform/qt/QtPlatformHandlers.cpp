/*
 * Registers handlers that are function-local statics, so the pointers handed over stay valid after
 * the function returns.
 */
#include "platform/qt/QtPlatformHandlers.h"

#include "platform/qt/FileDialogQt.h"
#include "platform/qt/MessageBoxQt.h"
#include "platform/qt/TerminationSignalsQt.h"

void InstallQtPlatformHandlers()
{
    static MessageBoxQt messageBoxes;
    static FileDialogQt fileDialogs;
    SetMessageBoxHandler(&messageBoxes);
    SetFileDialogHandler(&fileDialogs);
    CloseOnTerminationSignals();
}
