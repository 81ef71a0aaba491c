#pragma once
// The application object of a program of the family: the windowing toolkit,
// the program's main window and its message pump.
#include <string>

namespace ui {

class Dialog;

class Application
{
public:
    Application(int& argc, char** argv);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Builds and runs the program's windows; a program whose main window is
    // a modal dialog returns false, so the program ends when it closes.
    virtual bool InitInstance() = 0;

    // Runs InitInstance, then the message loop when it returned true; the
    // program's exit code.
    int Run();

    void SetMainWindow(Dialog* dialog) { m_mainWindow = dialog; }
    Dialog* GetMainWindow() const { return m_mainWindow; }
    static Application* Current();

    // Dispatches the window messages that are waiting; returns at once.
    static void PumpMessages();
    // Waits for a window message for at most maxMilliseconds and dispatches
    // what came; what its handlers post waits for the next PumpMessages.
    static void WaitForMessages(int maxMilliseconds);

    // Creates the toolkit when no application object does (tests, tools).
    static void EnsureToolkit();

private:
    Dialog* m_mainWindow = nullptr;
};

} // namespace ui
