#include "platform/gdi/DrawingBackEnd.h"

#include <QApplication>

namespace gdi {

bool StartDrawingBackEnd()
{
    if (QCoreApplication::instance()) {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    }
    // A widgets application, so that dialogs work in the same process. It lives
    // until the process ends.
    static int argc = 1;
    static char name[] = "zidoziz";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return application != nullptr;
}

} // namespace gdi
