#include "platform/gdi/DrawingBackEnd.h"
#include "platform/ui/Application.h"

#include <QGuiApplication>

#include <cstdlib>

namespace gdi {

bool StartDrawingBackEnd()
{
    // Without a display (a benchmark run from a console, CI) draw offscreen.
    if (!QCoreApplication::instance() && !std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    // One place makes the toolkit, so that dialogs work in the same process.
    ui::Application::EnsureToolkit();
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace gdi
