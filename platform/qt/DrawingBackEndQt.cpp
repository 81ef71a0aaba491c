#include "platform/gdi/DrawingBackEnd.h"

#include <QApplication>

#include <cstdlib>

namespace gdi {

bool StartDrawingBackEnd()
{
    if (QCoreApplication::instance()) {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    }
    // Without a display (a benchmark run from a console, CI) draw offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
