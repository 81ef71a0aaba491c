#include "routeviewer/CRivizozaApp.h"

#include "routeviewer/CRivizozaDlg.h"

#include <memory>

bool CRivizozaApp::InitInstance()
{
    // The window's tables are large; it lives on the heap for the program's life.
    auto dialog = std::make_unique<CRivizozaDlg>();
    SetMainWindow(dialog.get());
    dialog->DoModal();
    SetMainWindow(nullptr);
    return false;
}
