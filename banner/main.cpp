// Zirizuv: the loading banner.
#include "banner/ZirizuvApp.h"
#include "platform/qt/QtPlatformHandlers.h"

int main(int argc, char** argv)
{
    CZirizuvApp application(argc, argv);
    // Installed once the application object exists, and before Run starts the program.
    InstallQtPlatformHandlers();
    return application.Run();
}
