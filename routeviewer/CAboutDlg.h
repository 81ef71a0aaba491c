#pragma once
// The viewer's About box: program icon, name and version; closes on OK.
#include "platform/ui/Dialog.h"

class CAboutDlg : public ui::Dialog
{
public:
    static constexpr int kTemplateId = 100;
    static constexpr int kIcon = 1100;
    explicit CAboutDlg(ui::Dialog* parent = nullptr);
    bool OnInitDialog() override;
};
