/*
 * Turns a MessageBoxRequest into a QMessageBox, runs it and turns the pressed button back into a
 * MessageBoxAnswer. Show is the path through it: it maps the icon, texts and buttons, blocks in
 * exec, and hands the result to FromQtButton together with the requested button set. That set is
 * needed again because the answer for an unrecognised result depends on it. The mappings keep no
 * state.
 */
#include "platform/qt/MessageBoxQt.h"

#include <QString>
#include <QWidget>

QMessageBox::Icon MessageBoxQt::ToQtIcon(MessageBoxIcon icon)
{
    switch (icon) {
    case MessageBoxIcon::Information:
        return QMessageBox::Information;
    case MessageBoxIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageBoxIcon::Hand:
        return QMessageBox::Critical;
    case MessageBoxIcon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons MessageBoxQt::ToQtButtons(MessageBoxButtons buttons)
{
    switch (buttons) {
    case MessageBoxButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBoxButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBoxButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::StandardButton MessageBoxQt::DefaultButton(MessageBoxButtons buttons)
{
    // DefaultAnswer makes the choice and this only translates it; answers other than Yes and Retry
    // become Ok.
    switch (DefaultAnswer(buttons)) {
    case MessageBoxAnswer::Yes:
        return QMessageBox::Yes;
    case MessageBoxAnswer::Retry:
        return QMessageBox::Retry;
    default:
        return QMessageBox::Ok;
    }
}

MessageBoxAnswer MessageBoxQt::FromQtButton(int button, MessageBoxButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageBoxAnswer::Ok;
    case QMessageBox::Yes:
        return MessageBoxAnswer::Yes;
    case QMessageBox::No:
        return MessageBoxAnswer::No;
    case QMessageBox::Retry:
        return MessageBoxAnswer::Retry;
    case QMessageBox::Cancel:
        return MessageBoxAnswer::Cancel;
    // Only the plain Ok set answers Ok here. The others answer Cancel, even YesNo, which offers no
    // Cancel button.
    default:
        // Closed with Escape or the window's close box.
        return buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel;
    }
}

MessageBoxAnswer MessageBoxQt::Show(const MessageBoxRequest& request)
{
    // The texts are read in the locale's 8-bit encoding. The cast is unchecked, so the owner must
    // be a QWidget or null.
    QMessageBox box(ToQtIcon(request.icon), QString::fromLocal8Bit(request.caption.c_str()),
                    QString::fromLocal8Bit(request.text.c_str()), ToQtButtons(request.buttons),
                    static_cast<QWidget*>(request.owner));
    box.setDefaultButton(DefaultButton(request.buttons));
    return FromQtButton(box.exec(), request.buttons);
}
