// Rivizoza: the company-route viewer.
#include "platform/qt/QtPlatformHandlers.h"
#include "routeviewer/CRivizozaApp.h"

int main(int argc, char** argv)
{
    CRivizozaApp application(argc, argv);
    // Handlers go in once the application object exists and before Run starts.
    InstallQtPlatformHandlers();
    return application.Run();
}
