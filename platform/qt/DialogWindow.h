#pragma once
// The Qt window of a ui::Dialog: forwards paint, mouse, wheel, key and close
// events to the dialog's handlers and shows the dialog's window picture.
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Dialog.h"
#include <QDialog>
#include <QImage>

class QMenu;
class QPainter;
class QRegion;
class QTimer;

namespace ui {

class DialogWindow : public QDialog
{
public:
    DialogWindow(Dialog& owner, QWidget* parent);

    // The client area's picture that OnPaint draws into.
    gdi::Bitmap& Picture() { return m_picture; }
    QImage& Surface();
    void ResizeSurface(int width, int height);

    // Only the changes OnPaint reports go to the screen (Dialog::SetPaintsChangesOnly).
    void SetPaintsChangesOnly(bool on) { m_changesOnly = on; }
    bool PaintsChangesOnly() const { return m_changesOnly; }
    // Runs OnPaint at the next message dispatch (once, however often asked);
    // while changes are held, the paint waits for PaintIfRequested.
    void RequestPaint();
    // Runs a requested OnPaint now; false when none was requested.
    bool PaintIfRequested();
    // The picture changed within the rectangle: it goes to the screen at the
    // next paint. The window's update is asked for at once, or once OnPaint
    // has returned, or at the end of a hold.
    void PictureChanged(const QRect& rect);
    QRect PendingPictureRect() const { return m_pending; }
    // While on, nothing is asked of the toolkit (Dialog::HoldChanges); at the
    // end the picture's changes are asked for, and a paint still waiting is
    // requested for the next dispatch.
    void HoldChanges(bool on);

    // The window's menu (Dialog::OpenSystemMenu), opened at a client point
    // without a loop of its own; a chosen entry reaches the dialog from the
    // next message dispatch, after the menu has closed.
    void OpenMenu(const QPoint& at);
    bool IsMenuOpen() const;
    void CloseMenu();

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
    void RunOwnerPaint();
    // Copies the region of the picture into the window's backing store; false
    // when the store is not a 32-bit picture of the same pixels (then a
    // painter draws it).
    bool CopyToBackingStore(QPainter& painter, const QRegion& region);
    // Hands the window's update the changes recorded since the last call.
    void AskForPictureChanges();

    Dialog& m_owner;
    gdi::Bitmap m_picture;
    bool m_painting = false;
    bool m_changesOnly = false;
    bool m_holding = false;
    bool m_paintWaiting = false; // asked for while holding
    QTimer* m_paintTimer = nullptr;
    QRect m_pending;
    // The rectangles for the window's update since its last paint, the first
    // m_askedCount of them handed to it: a change inside one of them asks for
    // nothing more.
    static constexpr int kMaxRequested = 8;
    QRect m_requested[kMaxRequested];
    int m_requestedCount = 0;
    int m_askedCount = 0;
    QMenu* m_menu = nullptr;
};

// The window of a dialog that has one (null before Create and after its end),
// e.g. as the owner of a message box.
QWidget* WindowOf(const Dialog& dialog);

// The virtual-key code of a Qt key event; 0 when the key has none.
int VirtualKeyOf(int qtKey, bool keypad);

} // namespace ui
