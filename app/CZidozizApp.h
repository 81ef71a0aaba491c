#pragma once
// The trainer's application object: builds the main dialog once, as a
// function-level static that lives until the process ends, and runs it
// modally; the program ends when the dialog closes.
#include "platform/ui/Application.h"

class CZidozizDlg;

class CZidozizApp : public ui::Application
{
public:
    CZidozizApp(int& argc, char** argv) : ui::Application(argc, argv) {}
    bool InitInstance() override;

    // The main dialog, built at the first call.
    static CZidozizDlg& MainDialog();
};
