#pragma once
// The company-route viewer's application object: runs the viewer's window
// modally; the program ends when it closes.
#include "platform/ui/Application.h"

class CRivizozaApp : public ui::Application
{
public:
    CRivizozaApp(int& argc, char** argv) : ui::Application(argc, argv) {}
    bool InitInstance() override;
};
