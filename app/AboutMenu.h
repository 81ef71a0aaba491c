#pragma once
// The About entry of the main dialog's window menu: a separator and the
// entry added at the dialog's initialisation, and the About box run for its
// command.
namespace ui {
class Dialog;
}

class AboutMenu
{
public:
    static constexpr int kAboutCommand = 0x10;
    static constexpr const char* kAboutMenuText = "&About Zidoziz...";

    // The dialog whose window menu holds the entry and that owns the About box; the
    // configuration file that names the update page.
    AboutMenu(ui::Dialog& owner, const char* configurationFile)
        : m_owner(owner), m_configurationFile(configurationFile)
    {
    }

    AboutMenu(const AboutMenu&) = delete;
    AboutMenu& operator=(const AboutMenu&) = delete;

    void AddToSystemMenu();
    // Runs the About box for the About command; false for every other command.
    bool OnSysCommand(int command);

private:
    ui::Dialog& m_owner;
    const char* m_configurationFile;
};
