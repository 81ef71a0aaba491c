// Zidoziz: the flight management and guidance trainer.
#include "platform/qt/QtPlatformHandlers.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InstallQtPlatformHandlers();
    QLabel window("Zidoziz");
    window.setWindowTitle("Zidoziz");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
