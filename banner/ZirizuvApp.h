#pragma once
// The loading banner's application object: runs the banner window modally;
// the program ends when it closes.
#include "platform/ui/Application.h"

class CZirizuvApp : public ui::Application
{
public:
    CZirizuvApp(int& argc, char** argv) : ui::Application(argc, argv) {}
    bool InitInstance() override;
};
