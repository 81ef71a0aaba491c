/*
 * Shows the program's version and configured update page, and hands that page to the shell on
 * request. The address is read once when the dialog initialises, and both the site text and the
 * Updates button work from that stored copy. An address that can't be used is explained in a
 * message box when the button is pressed.
 */
#include "app/CAboutDlg.h"

#include "app/CZidozizDlg.h"
#include "core/Ini_File_Reader.h"
#include "core/KW_ShellOpenFile.h"
#include "core/TextFunctions.h"
#include "platform/MessageBox.h"

#include <cstring>

namespace {

using ui::ControlKind;

const ui::ControlTemplate kControls[] = {
    {-1, ControlKind::Picture, "", 11, 17, 20, 20, 0, 128},
    {CAboutDlg::IdVersionText, ControlKind::Text, "", 40, 10, 180, 28},
    {CAboutDlg::IdSiteText, ControlKind::Text, "", 40, 42, 180, 18},
    {ui::IdOk, ControlKind::PushButton, "OK", 228, 7, 50, 14},
    {CAboutDlg::IdUpdates, ControlKind::PushButton, "Updates", 228, 25, 50, 14},
};

const ui::DialogTemplate kTemplate = {CAboutDlg::kTemplateId, "About Zidoziz", 0, 0, 285, 68, kControls,
                                      ui::Centred};

bool IsWebAddress(const std::string& address)
{
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

} // namespace

CAboutDlg::CAboutDlg(ui::Dialog* parent, const char* configurationFile)
    : ui::Dialog(kTemplate, parent), m_configurationFile(configurationFile ? configurationFile : "")
{
    OnCommand(ui::IdOk, [this] { OnOK(); });
    OnCommand(IdUpdates, [this] { OnUpdates(); });
}

std::string CAboutDlg::ReadUpdatePage(const char* configurationFile)
{
    Ini_File_Reader reader;
    char value[Ini_File_Reader::kTextSize];
    // The key is looked up only after the file has opened, and the buffer is read only after both
    // have succeeded.
    if (!reader.OpenFile(configurationFile) || !reader.LookForValue("OPTIONS", "UpdatePage", value))
        return "";
    TrimTrailingSpaces(value);
    return SkipLeadingSpaces(value);
}

bool CAboutDlg::OnInitDialog()
{
    m_updatePage = ReadUpdatePage(m_configurationFile.c_str());
    BoundedFormat(m_versionText, sizeof m_versionText, "%s\n%s", CZidozizDlg::kVersionText, kDescription);
    if (m_updatePage.empty()) {
        BoundedCopy(m_siteText, "Web site: none set (UpdatePage in OPTIONS of Zidoziz.ini)", sizeof m_siteText);
    } else {
        BoundedFormat(m_siteText, sizeof m_siteText, "Web site: %s", m_updatePage.c_str());
    }
    return ui::Dialog::OnInitDialog();
}

void CAboutDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.Text(IdVersionText, m_versionText);
    dx.Text(IdSiteText, m_siteText);
}

void CAboutDlg::OnUpdates()
{
    // The extra 160 characters hold the wording placed in front of a quoted address.
    char text[kMaxAddress + 160];
    text[0] = '\0';
    // Only a web address goes to the shell: a setting naming a program or a
    // document is not started, and an address is never cut into another one.
    if (m_updatePage.empty()) {
        BoundedCopy(text, "No update page is set: UpdatePage in OPTIONS of Zidoziz.ini names it", sizeof text);
    } else if (!IsWebAddress(m_updatePage)) {
        // This test comes before the length test, so a long setting that is no web address is
        // reported for its kind, not its length.
        BoundedFormat(text, sizeof text, "UpdatePage of OPTIONS is not an http or https address: %s",
                      m_updatePage.c_str());
    } else if (m_updatePage.size() > static_cast<std::size_t>(kMaxAddress)) {
        BoundedFormat(text, sizeof text, "UpdatePage of OPTIONS is longer than %d characters", kMaxAddress);
    } else {
        KW_ShellOpenFile shell(m_updatePage.c_str(), GetNativeWindow());
        if (shell.ShowHelpFile()) {
            return;
        }
        // The text is copied because the shell object is destroyed at the end of this block,
        // before the box is shown.
        BoundedCopy(text, shell.GetErrorText(), sizeof text);
    }
    ShowMessageBox(text, "", MessageBoxIcon::None, MessageBoxButtons::Ok, GetNativeWindow());
}
