#include "platform/MessageBox.h"

#include "platform/ProgramPaths.h"

#include <cstdio>

namespace {

// Without a window system: the text goes to standard error and the default
// button is taken.
class ConsoleMessageBox : public MessageBoxHandler
{
public:
    MessageBoxAnswer Show(const MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
        return DefaultAnswer(request.buttons);
    }
};

MessageBoxHandler*& Current()
{
    static MessageBoxHandler* handler = nullptr;
    return handler;
}

} // namespace

MessageBoxAnswer DefaultAnswer(MessageBoxButtons buttons)
{
    switch (buttons) {
    case MessageBoxButtons::YesNo:
    case MessageBoxButtons::YesNoCancel:
        return MessageBoxAnswer::Yes;
    case MessageBoxButtons::RetryCancel:
        return MessageBoxAnswer::Retry;
    default:
        return MessageBoxAnswer::Ok;
    }
}

MessageBoxAnswer ShowMessageBox(const char* text, const char* caption, MessageBoxIcon icon,
                                MessageBoxButtons buttons, void* owner)
{
    MessageBoxRequest request;
    request.caption = (caption && *caption) ? caption : ProgramName();
    request.text = text ? text : "";
    request.icon = icon;
    request.buttons = buttons;
    request.owner = owner;
    static ConsoleMessageBox console;
    MessageBoxHandler* handler = Current() ? Current() : &console;
    return handler->Show(request);
}

MessageBoxHandler* SetMessageBoxHandler(MessageBoxHandler* handler)
{
    MessageBoxHandler* previous = Current();
    Current() = handler;
    return previous;
}
