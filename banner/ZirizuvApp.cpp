/*
 * Registers the banner as main window only while it runs modally.
 */
#include "banner/ZirizuvApp.h"
#include "banner/StartBannerDlg.h"

bool CZirizuvApp::InitInstance()
{
    CStartBannerDlg dialog;
    SetMainWindow(&dialog);
    dialog.DoModal();
    SetMainWindow(nullptr);
    return false;
}
