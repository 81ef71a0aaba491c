/*
 * Builds a fixed box from constant tables and binds its button to OnOK, which ends the dialog with
 * IdOk.
 */
#include "routeviewer/CAboutDlg.h"

#include <memory>

namespace {

using ui::ControlKind;

const ui::ControlTemplate kControls[] = {
    {CAboutDlg::kIcon, ControlKind::Picture, "", 11, 17, 20, 20, 0, 128},
    {-1, ControlKind::Text, "Rivizoza Version 3.0", 40, 10, 119, 8},
    {-1, ControlKind::Text, "Company-route viewer of the Zidoziz trainer", 40, 25, 119, 8},
    {ui::IdOk, ControlKind::PushButton, "OK", 178, 7, 50, 14},
};

// The base dialog keeps a reference to this table, so it must outlive every box; 235 x 55 units
// give 353 x 89 pixels.
const ui::DialogTemplate kTemplate = {
    CAboutDlg::kTemplateId, "About Rivizoza", 0, 0, 235, 55, kControls, ui::Centred};

} // namespace

CAboutDlg::CAboutDlg(ui::Dialog* parent) : ui::Dialog(kTemplate, parent)
{
    OnCommand(ui::IdOk, [this] { OnOK(); });
}

bool CAboutDlg::OnInitDialog()
{
    return ui::Dialog::OnInitDialog();
}
