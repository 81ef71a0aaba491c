#pragma once
// The Qt window of a ui::Dialog: forwards paint, mouse, wheel, key and close
// events to the dialog's handlers and shows the dialog's window picture.
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Dialog.h"
#include <QDialog>
#include <QImage>

namespace ui {

class DialogWindow : public QDialog
{
public:
    DialogWindow(Dialog& owner, QWidget* parent);

    // The client area's picture that OnPaint draws into.
    gdi::Bitmap& Picture() { return m_picture; }
    QImage& Surface();
    void ResizeSurface(int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Dialog& m_owner;
    gdi::Bitmap m_picture;
    bool m_painting = false;
};

// The window of a dialog that has one (null before Create and after its end),
// e.g. as the owner of a message box.
QWidget* WindowOf(const Dialog& dialog);

// The virtual-key code of a Qt key event; 0 when the key has none.
int VirtualKeyOf(int qtKey, bool keypad);

} // namespace ui
