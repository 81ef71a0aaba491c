/*
 * Turns a platform-neutral file request into a QFileDialog, runs it modally and turns the answer
 * back into a result. Texts cross between the local 8-bit encoding and QString in both directions.
 * The filters are converted first, because the request picks its initial filter by position in
 * that list.
 */
#include "platform/qt/FileDialogQt.h"

#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>

QStringList FileDialogQt::NameFilters(const FileDialogRequest& request)
{
    QStringList filters;
    for (const auto& [description, pattern] : request.filters) {
        // Windows' "*.*" means every file; Qt spells that "*".
        QStringList patterns = QString::fromLocal8Bit(pattern.c_str()).split(';', Qt::SkipEmptyParts);
        // " *.abc; *.*" becomes "*.abc *": Qt separates patterns by spaces, so stray ones are
        // trimmed first.
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == "*.*")
                p = "*";
        }
        if (patterns.isEmpty())
            patterns << "*";
        // Both values go in through one arg() call, so a "%2" inside a description is not taken
        // for a place marker.
        filters << QString("%1 (%2)").arg(QString::fromLocal8Bit(description.c_str()), patterns.join(' '));
    }
    return filters;
}

FileDialogResult FileDialogQt::Run(const FileDialogRequest& request)
{
    // The owner must be null or point to a QWidget, as the cast checks nothing.
    QFileDialog dialog(static_cast<QWidget*>(request.owner), QString::fromLocal8Bit(request.title.c_str()));
    bool save = request.mode == FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    std::string folder = NormalisePath(request.initialFolder);
    // A folder that does not exist is ignored, leaving the dialog's own starting directory.
    if (!folder.empty() && QDir(QString::fromLocal8Bit(folder.c_str())).exists())
        dialog.setDirectory(QString::fromLocal8Bit(folder.c_str()));
    QStringList filters = NameFilters(request);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1; zero or a number past the list keeps Qt's default filter.
        int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size())
            dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromLocal8Bit(request.defaultExtension.c_str()));

    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        result.outcome = FileDialogOutcome::Cancelled;
        return result;
    }
    result.outcome = FileDialogOutcome::Chosen;
    result.path = dialog.selectedFiles().first().toLocal8Bit().toStdString();
    return result;
}
