// Zidoziz: the flight management and guidance trainer.
#include "app/CZidozizApp.h"
#include "platform/qt/QtPlatformHandlers.h"

#include <clocale>

int main(int argc, char** argv)
{
    CZidozizApp application(argc, argv);
    // The toolkit takes the user's locale; numbers are read and written in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    InstallQtPlatformHandlers();
    return application.Run();
}
