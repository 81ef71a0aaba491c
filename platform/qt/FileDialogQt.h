#pragma once
// The open and save file dialogs shown with QFileDialog.
#include "platform/FileDialog.h"

#include <QStringList>

class FileDialogQt : public FileDialogHandler
{
public:
    FileDialogResult Run(const FileDialogRequest& request) override;

    // "Scenario File (*.zuz)", "All Files (*)": Qt's name filters for the pairs.
    static QStringList NameFilters(const FileDialogRequest& request);
};
