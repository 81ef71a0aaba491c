/*
 * Maps requests of the MessageBoxHandler interface to QMessageBox and its results back; Show is
 * the entry point, and the static functions are its separate translation steps.
 */
#pragma once
// Message boxes shown with QMessageBox, modal to the owning window.
#include "platform/MessageBox.h"

#include <QMessageBox>

class MessageBoxQt : public MessageBoxHandler
{
public:
    MessageBoxAnswer Show(const MessageBoxRequest& request) override;

    static QMessageBox::Icon ToQtIcon(MessageBoxIcon icon);
    static QMessageBox::StandardButtons ToQtButtons(MessageBoxButtons buttons);
    static QMessageBox::StandardButton DefaultButton(MessageBoxButtons buttons);
    static MessageBoxAnswer FromQtButton(int button, MessageBoxButtons buttons);
};
