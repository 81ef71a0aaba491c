/*
 * Checks the Qt side of the message box and file dialog without showing either. The mapping tests
 * call static functions that turn the program's icons, button sets, answers and filters into Qt's
 * values or back. The last test installs both handlers, then takes them out again to see their
 * types.
 */
#include "platform/qt/FileDialogQt.h"
#include "platform/qt/MessageBoxQt.h"
#include "platform/qt/QtPlatformHandlers.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxQt, maps_icons_buttons_and_answers)
{
    EXPECT_EQ(MessageBoxQt::ToQtIcon(MessageBoxIcon::Exclamation), QMessageBox::Warning);
    EXPECT_EQ(MessageBoxQt::ToQtIcon(MessageBoxIcon::Hand), QMessageBox::Critical);
    EXPECT_EQ(MessageBoxQt::ToQtIcon(MessageBoxIcon::None), QMessageBox::NoIcon);
    EXPECT_EQ(MessageBoxQt::ToQtButtons(MessageBoxButtons::YesNo), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(MessageBoxQt::DefaultButton(MessageBoxButtons::YesNoCancel), QMessageBox::Yes);
    EXPECT_EQ(MessageBoxQt::FromQtButton(QMessageBox::No, MessageBoxButtons::YesNo), MessageBoxAnswer::No);
    // Escape on a box with a Cancel button is Cancel; on a plain box it is OK.
    EXPECT_EQ(MessageBoxQt::FromQtButton(QMessageBox::NoButton, MessageBoxButtons::OkCancel),
              MessageBoxAnswer::Cancel);
    EXPECT_EQ(MessageBoxQt::FromQtButton(QMessageBox::NoButton, MessageBoxButtons::Ok), MessageBoxAnswer::Ok);
}

TEST(FileDialogQt, builds_qt_name_filters)
{
    FileDialogRequest request;
    request.filters = {{"Scenario File", "*.zuz"}, {"All Files", "*.*"}, {"Plans", "*.flp;*.Flp"}};
    QStringList filters = FileDialogQt::NameFilters(request);
    ASSERT_EQ(filters.size(), 3);
    EXPECT_EQ(filters[0].toStdString(), "Scenario File (*.zuz)");
    // "*.*" must become "*", because Qt would take the dot literally and hide files without an
    // extension.
    EXPECT_EQ(filters[1].toStdString(), "All Files (*)");
    EXPECT_EQ(filters[2].toStdString(), "Plans (*.flp *.Flp)");
}

TEST(QtPlatformHandlers, installs_the_qt_back_ends)
{
    InstallQtPlatformHandlers();
    // The setter hands back the handler it replaces, so passing null reads the installed one and
    // leaves none behind for later tests.
    MessageBoxHandler* boxes = SetMessageBoxHandler(nullptr);
    FileDialogHandler* dialogs = SetFileDialogHandler(nullptr);
    EXPECT_NE(dynamic_cast<MessageBoxQt*>(boxes), nullptr);
    EXPECT_NE(dynamic_cast<FileDialogQt*>(dialogs), nullptr);
}

} // namespace
