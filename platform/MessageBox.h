#pragma once
// Message boxes behind one function and an installable handler: the Qt back
// end in the programs, a MessageBoxRecorder in tests, and without either a
// line on standard error (nothing ever blocks without a window system).
#include <string>

enum class MessageBoxIcon
{
    None,
    Information,
    Exclamation,
    Hand, // the stop sign
    Question,
};

enum class MessageBoxButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    RetryCancel,
};

enum class MessageBoxAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
    Retry,
};

struct MessageBoxRequest
{
    std::string caption; // the program's name when none was given
    std::string text;
    MessageBoxIcon icon = MessageBoxIcon::None;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    void* owner = nullptr; // the owning window (a QWidget* for the Qt back end), or null
};

class MessageBoxHandler
{
public:
    virtual ~MessageBoxHandler() = default;
    virtual MessageBoxAnswer Show(const MessageBoxRequest& request) = 0;
};

// Shows a modal message box; a null or empty caption shows the program's name.
MessageBoxAnswer ShowMessageBox(const char* text, const char* caption = nullptr,
                                MessageBoxIcon icon = MessageBoxIcon::None,
                                MessageBoxButtons buttons = MessageBoxButtons::Ok, void* owner = nullptr);

// The answer of the first button (Ok, Yes or Retry): what Enter chooses.
MessageBoxAnswer DefaultAnswer(MessageBoxButtons buttons);

// Installs a handler (null restores the standard-error one); returns the
// previous one. The caller keeps ownership.
MessageBoxHandler* SetMessageBoxHandler(MessageBoxHandler* handler);
