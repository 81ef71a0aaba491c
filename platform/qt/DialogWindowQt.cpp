// The Qt window of a ui::Dialog: its picture, its paints and its events.
#include "platform/qt/BitmapImpl.h"
#include "platform/qt/DialogImpl.h"
#include "platform/qt/GdiImageQt.h"
#include "platform/qt/GdiObjectsQt.h"
#include <QBackingStore>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

namespace ui {

namespace {

// Keeps a picture of the client area that the dialog's OnPaint draws into, and copies it to the
// screen in paintEvent. A paint is either run by paintEvent itself or, when only changes are
// painted, requested through a timer; OnPaint then reports rectangles to PictureChanged, which
// collects them for the window's update. Holding changes delays both the requests and the updates
// until the hold ends. Mouse, wheel, key and close events are turned into calls of the owner's
// handlers, with positions in client coordinates.
Point PointOf(const QPointF& p)
{
    return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

} // namespace

DialogWindow::DialogWindow(Dialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner)
{
    // Qt need not clear the background first, because paintEvent covers the whole region with the
    // picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is pressed.
    setMouseTracking(true);
    m_paintTimer = new QTimer(this);
    m_paintTimer->setSingleShot(true);
    // An interval of 0 fires as soon as control is back in the event loop, so several requests
    // made before then end in one OnPaint.
    m_paintTimer->setInterval(0);
    QObject::connect(m_paintTimer, &QTimer::timeout, this, [this] { RunOwnerPaint(); });
}

void DialogWindow::RequestPaint()
{
    if (m_holding) {
        m_paintWaiting = true;
    } else if (!m_paintTimer->isActive()) {
        m_paintTimer->start();
    }
}

bool DialogWindow::PaintIfRequested()
{
    if (!m_paintWaiting && !m_paintTimer->isActive()) {
        return false;
    }
    // Both marks are cleared before OnPaint runs, so a new request made from inside it is kept for
    // the next dispatch.
    m_paintWaiting = false;
    if (m_paintTimer->isActive()) {
        m_paintTimer->stop();
    }
    RunOwnerPaint();
    return true;
}

void DialogWindow::HoldChanges(bool on)
{
    // Must be cleared before RequestPaint below, which would otherwise only mark the paint as
    // waiting again.
    m_holding = on;
    if (on) {
        return;
    }
    AskForPictureChanges();
    if (m_paintWaiting) {
        m_paintWaiting = false;
        RequestPaint();
    }
}

void DialogWindow::RunOwnerPaint()
{
    // OnPaint can lead back here, for instance by repainting the window through UpdateWindow; the
    // inner call then returns and the outer one finishes the picture.
    if (m_painting) {
        return;
    }
    m_painting = true;
    m_owner.OnPaint();
    m_painting = false;
    // Rectangles reported during OnPaint were only collected; they are handed to the window
    // together here, or at the end of a hold.
    if (!m_holding) {
        AskForPictureChanges();
    }
}

void DialogWindow::PictureChanged(const QRect& rect)
{
    // Clipped to the picture, so a change wholly outside it asks for nothing.
    const QRect r = rect & QRect(QPoint(0, 0), Surface().size());
    if (r.isEmpty()) {
        return;
    }
    m_pending |= r;
    for (int i = 0; i < m_requestedCount; ++i) {
        // With 0,0 100x50 already recorded, a change at 10,10 of 20x20 adds nothing.
        if (m_requested[i].contains(r)) {
            return;
        }
    }
    if (m_requestedCount < kMaxRequested) {
        m_requested[m_requestedCount++] = r;
    } else {
        // Many changes before a paint: the whole of them at once.
        m_requested[0] = m_pending;
        // The ninth rectangle collapses the list into one that bounds all pending changes.
        // Resetting the asked count makes sure this larger one is handed to update().
        m_requestedCount = 1;
        m_askedCount = 0;
    }
    if (!m_painting && !m_holding) {
        AskForPictureChanges();
    }
}

void DialogWindow::AskForPictureChanges()
{
    // Starts after those already handed over, so no rectangle is asked for twice.
    for (int i = m_askedCount; i < m_requestedCount; ++i) {
        update(m_requested[i]);
    }
    m_askedCount = m_requestedCount;
}

QImage& DialogWindow::Surface()
{
    // Never null: the window makes its picture when it is built.
    return m_picture.GetImpl()->image;
}

void DialogWindow::ResizeSurface(int width, int height)
{
    // At least 1x1, because a QImage without width or height is null and cannot be painted on.
    QImage surface(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    surface.fill(palette().color(QPalette::Window));
    if (const QImage* old = gdi::ImageOf(m_picture)) {
        QPainter p(&surface);
        // The old picture stays at the top left: a larger surface shows the face colour around it,
        // a smaller one cuts it off.
        p.drawImage(0, 0, *old);
    }
    gdi::SetImage(m_picture, surface);
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    // A dialog that reports its changes keeps its picture whole: a paint only shows it.
    if (!m_changesOnly) {
        RunOwnerPaint();
    }
    // Changes not yet asked for (held ones) wait for their own paint.
    int kept = 0;
    m_pending = QRect();
    for (int i = m_askedCount; i < m_requestedCount; ++i) {
        // Rebuilds the pending area from the rectangles not asked for and moves them to the front.
        // With 5 recorded and 3 asked for, entries 3 and 4 move to 0 and 1, leaving 2 recorded and
        // none asked for.
        m_pending |= m_requested[i];
        m_requested[kept++] = m_requested[i];
    }
    m_requestedCount = kept;
    m_askedCount = 0;
    QPainter p(this);
    if (!CopyToBackingStore(p, event->region())) {
        for (const QRect& r : event->region()) {
            // The slower way, which also serves grabs, scaled screens and stores of another
            // format.
            p.drawImage(r, Surface(), r);
        }
    }
}

bool DialogWindow::CopyToBackingStore(QPainter& painter, const QRegion& region)
{
    // The painter's own device is the store while the window paints itself
    // (not while it is grabbed or rendered elsewhere).
    QBackingStore* store = backingStore();
    QPaintEngine* engine = painter.paintEngine();
    if (!store || !engine || engine->paintDevice() != store->paintDevice() ||
        !painter.deviceTransform().isIdentity()) {
        return false;
    }
    auto* target = dynamic_cast<QImage*>(store->paintDevice());
    const QImage& source = Surface();
    // The picture's pixels are opaque 0xFFRRGGBB: the same bytes in these formats.
    if (!target || target->devicePixelRatio() != 1.0 ||
        (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32 &&
         target->format() != QImage::Format_ARGB32_Premultiplied)) {
        return false;
    }
    // Limits the copy to pixels both images have, since either may be the smaller one while the
    // window is being resized.
    const QRect bounds = QRect(QPoint(0, 0), source.size()) & target->rect();
    const qsizetype sourceStride = source.bytesPerLine();
    const qsizetype targetStride = target->bytesPerLine();
    uchar* targetBits = target->bits();
    const uchar* sourceBits = source.constBits();
    for (const QRect& area : region) {
        const QRect r = area & bounds;
        if (r.isEmpty()) {
            continue;
        }
        const std::size_t bytes = static_cast<std::size_t>(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // Rows are copied one by one because the two strides may differ. For columns 10 to 19,
            // 40 bytes are copied from byte 40 of each row.
            std::memcpy(targetBits + y * targetStride + r.left() * 4,
                        sourceBits + y * sourceStride + r.left() * 4, bytes);
        }
    }
    return true;
}

void DialogWindow::OpenMenu(const QPoint& at)
{
    CloseMenu();
    m_menu = new QMenu(this);
    for (const SystemMenuEntry& e : m_owner.GetSystemMenu()) {
        if (e.command == 0) {
            m_menu->addSeparator();
            continue;
        }
        // Copied for the lambda, which runs long after the loop's entry has gone.
        const int command = e.command;
        QAction* action = m_menu->addAction(QString::fromLatin1(e.text.c_str()));
        QObject::connect(action, &QAction::triggered, this, [this, command] {
            CloseMenu();
            // Queued, so the command runs after the menu's signal has returned and may then end
            // the dialog. A call still waiting when the window is deleted is dropped.
            QMetaObject::invokeMethod(
                this, [this, command] { m_owner.OnSysCommand(command); }, Qt::QueuedConnection);
        });
    }
    m_menu->popup(mapToGlobal(at));
}

bool DialogWindow::IsMenuOpen() const
{
    // A menu dismissed by the user is hidden while m_menu still points to it, so the pointer alone
    // does not tell.
    return m_menu != nullptr && m_menu->isVisible();
}

void DialogWindow::CloseMenu()
{
    if (m_menu != nullptr) {
        m_menu->hide();
        // This can be called from the signal of one of the menu's own actions, so the menu must
        // outlive the call.
        m_menu->deleteLater();
        m_menu = nullptr;
    }
}

void DialogWindow::mousePressEvent(QMouseEvent* event)
{
    const Point pt = PointOf(event->position());
    // A press that opens the menu is not also reported as a right button press.
    if (event->button() == Qt::RightButton && m_owner.OpenSystemMenu(pt)) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_owner.OnLButtonDown(pt);
    } else if (event->button() == Qt::RightButton) {
        m_owner.OnRButtonDown(pt);
    }
}

void DialogWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const Point pt = PointOf(event->position());
    if (event->button() == Qt::LeftButton) {
        m_owner.OnLButtonUp(pt);
    } else if (event->button() == Qt::RightButton) {
        m_owner.OnRButtonUp(pt);
    }
}

void DialogWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Point pt = PointOf(event->position());
    if (event->button() == Qt::LeftButton) {
        m_owner.OnLButtonDblClk(pt);
    } else if (event->button() == Qt::RightButton) {
        m_owner.OnRButtonDblClk(pt);
    }
}

void DialogWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_owner.OnMouseMove(PointOf(event->position()));
}

void DialogWindow::wheelEvent(QWheelEvent* event)
{
    // One notch of a common wheel gives 120 or -120. Purely sideways scrolling has no vertical
    // part and is not passed on.
    const int delta = event->angleDelta().y();
    if (delta != 0) {
        m_owner.OnMouseWheel(delta, PointOf(event->position()));
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter and Escape are kept from QDialog, which would click a default button or reject the
        // dialog, leaving the loop without EndDialog.
        m_owner.OnOK();
        break;
    case Qt::Key_Escape:
        m_owner.OnCancel();
        break;
    case Qt::Key_Menu:
        // Without entries of its own the dialog leaves the key to Qt; Shift+F10 below follows the
        // same rule.
        if (!m_owner.HasOwnSystemMenuEntries()) {
            QDialog::keyPressEvent(event);
        } else {
            OpenMenu(QPoint(0, 0));
        }
        break;
    case Qt::Key_F10:
        if (!(event->modifiers() & Qt::ShiftModifier) || !m_owner.HasOwnSystemMenuEntries()) {
            QDialog::keyPressEvent(event);
        } else {
            OpenMenu(QPoint(0, 0));
        }
        break;
    default:
        QDialog::keyPressEvent(event);
        break;
    }
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The dialog ends only through EndDialog.
    event->ignore();
    // By default this goes through OnCancel to EndDialog; a handler that does not end the dialog
    // leaves the window open.
    m_owner.OnClose();
}

QWidget* WindowOf(const Dialog& dialog)
{
    Dialog::Impl* impl = dialog.GetImpl();
    return impl ? impl->window : nullptr;
}

} // namespace ui
