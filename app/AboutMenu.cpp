/*
 * Extends the owner's window menu with a separator and an entry, and answers that entry's command
 * with a modal box built afresh each time.
 */
#include "app/AboutMenu.h"
#include "app/CAboutDlg.h"

void AboutMenu::AddToSystemMenu()
{
    m_owner.AppendSystemMenu(0, nullptr);
    m_owner.AppendSystemMenu(kAboutCommand, kAboutMenuText);
}

bool AboutMenu::OnSysCommand(int command)
{
    if (command != kAboutCommand) {
        return false;
    }
    CAboutDlg about(&m_owner, m_configurationFile);
    about.DoModal();
    return true;
}
