#include "app/CZidozizApp.h"
#include "app/CZidozizDlg.h"

CZidozizDlg& CZidozizApp::MainDialog()
{
    // Destroyed at process exit, after the record has been detached.
    static CZidozizDlg dialog;
    return dialog;
}

bool CZidozizApp::InitInstance()
{
    CZidozizDlg& dialog = MainDialog();
    SetMainWindow(&dialog);
    dialog.DoModal();
    SetMainWindow(nullptr);
    return false;
}
