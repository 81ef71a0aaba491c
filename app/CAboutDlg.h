#pragma once
// The trainer's About box: the version and what the program is, the maker's
// web site, and the Updates button that opens the maker's update page. The
// page's address is the UpdatePage setting of OPTIONS in the configuration.
#include "platform/ui/Dialog.h"

#include <string>

class CAboutDlg : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 100;
    enum ControlId
    {
        IdVersionText = 1007,
        IdSiteText = 1008,
        IdUpdates = 2,
    };
    static constexpr const char* kDescription = "Zidoziz, the A330 flight management and guidance trainer";
    // The longest address the shell is handed whole.
    static constexpr int kMaxAddress = 511;

    CAboutDlg(ui::Dialog* parent, const char* configurationFile);

    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnUpdates();

    // The UpdatePage setting of OPTIONS, without its surrounding blanks;
    // empty when the file or the key is missing.
    static std::string ReadUpdatePage(const char* configurationFile);
    const std::string& GetUpdatePage() const { return m_updatePage; }

private:
    std::string m_configurationFile;
    std::string m_updatePage;
    char m_versionText[160] = {};
    char m_siteText[640] = {};
};
