// ui::Dialog over Qt Widgets: the template table becomes a QDialog with one
// widget per control, placed in pixels from its dialog units.
#include "platform/qt/BitmapImpl.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/GdiImageQt.h"
#include "platform/qt/GdiObjectsQt.h"
#include "platform/ui/Application.h"
#include <QApplication>
#include <QBackingStore>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

namespace ui {

struct Dialog::Impl
{
    struct Control
    {
        const ControlTemplate* tmpl;
        QWidget* widget;
        QButtonGroup* group; // radio buttons
        std::unique_ptr<Bitmap> bitmap;
        const Bitmap* kept = nullptr; // shown, not owned (ShowControlBitmap)
        Colour barColour = 0;
        bool shown = true;
        // Changes held for the widget (Dialog::HoldChanges): the slot of its
        // text in heldTexts, its picture, slider position and check state.
        int heldText = -1;
        bool pictureHeld = false;
        bool sliderHeld = false;
        int heldSlider = 0;
        bool checkHeld = false;
        Qt::CheckState heldCheck = Qt::Unchecked;
    };

    DialogWindow* window = nullptr; // owned; deleted by DestroyWindow
    std::vector<Control> controls;
    std::map<unsigned, QTimer*> timers;
    bool modal = false;
    bool destroyed = false;
    bool paintsChangesOnly = false;
    // The dialog's own horizontal scroll bar; a child of the window.
    QScrollBar* scrollBar = nullptr;
    int scrollMin = 0;
    int scrollMax = 100;
    int scrollPos = 0;
    bool holding = false;
    char heldTexts[kMaxHeldTexts][kHeldTextSize] = {};
    int heldTextCount = 0;

    // Keeps the text for the control while changes are held; false when it
    // goes to the control at once.
    bool HoldText(Control& c, const char* text)
    {
        if (!holding) {
            return false;
        }
        const char* from = text ? text : "";
        const std::size_t length = std::strlen(from);
        int slot = c.heldText;
        if (slot < 0 && heldTextCount < kMaxHeldTexts) {
            slot = heldTextCount;
        }
        if (slot < 0 || length >= static_cast<std::size_t>(kHeldTextSize)) {
            return false;
        }
        std::memcpy(heldTexts[slot], from, length + 1);
        if (c.heldText < 0) {
            c.heldText = slot;
            ++heldTextCount;
        }
        return true;
    }

    Control* Find(int id)
    {
        for (Control& c : controls) {
            if (c.tmpl->id == id && id != -1) {
                return &c;
            }
        }
        return nullptr;
    }
    // A shown control other than a group box covers the point: a group box
    // is part of the face.
    bool OnControl(const QPoint& p) const
    {
        for (const Control& c : controls) {
            if (c.shown && c.tmpl->kind != ControlKind::GroupBox && c.widget->geometry().contains(p)) {
                return true;
            }
        }
        return false;
    }
    template <class W> W* As(int id)
    {
        Control* c = Find(id);
        return c ? dynamic_cast<W*>(c->widget) : nullptr;
    }
};

namespace {

QString Text(const char* text)
{
    return QString::fromLatin1(text ? text : "");
}
std::string Latin1(const QString& s)
{
    return s.toLatin1().toStdString();
}

QPalette::ColorRole BarRole()
{
    return QPalette::Highlight;
}

QColor ToQColor(Colour c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Static controls let the mouse through to the dialog, as on the desktop.
void MouseTransparent(QWidget* w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

Point PointOf(const QPointF& p)
{
    return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

} // namespace

// ---- The window ----------------------------------------------------------

DialogWindow::DialogWindow(Dialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    m_paintTimer = new QTimer(this);
    m_paintTimer->setSingleShot(true);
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
    m_paintWaiting = false;
    if (m_paintTimer->isActive()) {
        m_paintTimer->stop();
    }
    RunOwnerPaint();
    return true;
}

void DialogWindow::HoldChanges(bool on)
{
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
    if (m_painting) {
        return;
    }
    m_painting = true;
    m_owner.OnPaint();
    m_painting = false;
    if (!m_holding) {
        AskForPictureChanges();
    }
}

void DialogWindow::PictureChanged(const QRect& rect)
{
    const QRect r = rect & QRect(QPoint(0, 0), Surface().size());
    if (r.isEmpty()) {
        return;
    }
    m_pending |= r;
    for (int i = 0; i < m_requestedCount; ++i) {
        if (m_requested[i].contains(r)) {
            return;
        }
    }
    if (m_requestedCount < kMaxRequested) {
        m_requested[m_requestedCount++] = r;
    } else {
        // Many changes before a paint: the whole of them at once.
        m_requested[0] = m_pending;
        m_requestedCount = 1;
        m_askedCount = 0;
    }
    if (!m_painting && !m_holding) {
        AskForPictureChanges();
    }
}

void DialogWindow::AskForPictureChanges()
{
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
    QImage surface(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    surface.fill(palette().color(QPalette::Window));
    if (const QImage* old = gdi::ImageOf(m_picture)) {
        QPainter p(&surface);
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
        m_pending |= m_requested[i];
        m_requested[kept++] = m_requested[i];
    }
    m_requestedCount = kept;
    m_askedCount = 0;
    QPainter p(this);
    if (!CopyToBackingStore(p, event->region())) {
        for (const QRect& r : event->region()) {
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
        const int command = e.command;
        QAction* action = m_menu->addAction(QString::fromLatin1(e.text.c_str()));
        QObject::connect(action, &QAction::triggered, this, [this, command] {
            CloseMenu();
            QMetaObject::invokeMethod(
                this, [this, command] { m_owner.OnSysCommand(command); }, Qt::QueuedConnection);
        });
    }
    m_menu->popup(mapToGlobal(at));
}

bool DialogWindow::IsMenuOpen() const
{
    return m_menu != nullptr && m_menu->isVisible();
}

void DialogWindow::CloseMenu()
{
    if (m_menu != nullptr) {
        m_menu->hide();
        m_menu->deleteLater();
        m_menu = nullptr;
    }
}

void DialogWindow::mousePressEvent(QMouseEvent* event)
{
    const Point pt = PointOf(event->position());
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
        m_owner.OnOK();
        break;
    case Qt::Key_Escape:
        m_owner.OnCancel();
        break;
    case Qt::Key_Menu:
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
    m_owner.OnClose();
}

QWidget* WindowOf(const Dialog& dialog)
{
    Dialog::Impl* impl = dialog.GetImpl();
    return impl ? impl->window : nullptr;
}

// ---- Building and running ------------------------------------------------

Dialog::Dialog(const DialogTemplate& dialogTemplate, Dialog* parent)
    : m_template(dialogTemplate), m_parent(parent), m_impl(std::make_unique<Impl>())
{
    if (m_template.style & MinimiseBox) {
        m_systemMenu.push_back({ScMinimise, "Minimise"});
    }
    m_systemMenu.push_back({ScClose, "Close"});
}

Dialog::~Dialog()
{
    for (auto& [id, timer] : m_impl->timers) {
        timer->stop();
    }
    m_impl->timers.clear();
    m_impl->controls.clear();
    m_impl->scrollBar = nullptr;
    delete m_impl->window;
    m_impl->window = nullptr;
}

namespace {

// A slider the user holds: from the button going down on it (on the handle or on the track) or a
// key going down with it focused, to that button or key going up. While it is held nothing
// written to it moves it; each hold that ends, and each wheel notch, is reported released.
class HeldSlider : public QSlider
{
public:
    HeldSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

    bool IsHeld() const { return m_buttonHeld || m_keyHeld; }
    void SetOnReleased(std::function<void()> released) { m_released = std::move(released); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_buttonHeld = true;
        }
        QSlider::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSlider::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && m_buttonHeld) {
            m_buttonHeld = false;
            Released();
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int before = value();
        QSlider::keyPressEvent(event);
        if (event->isAccepted() && (value() != before || m_keyHeld)) {
            m_keyHeld = true;
            m_heldKey = event->key();
        }
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        QSlider::keyReleaseEvent(event);
        if (m_keyHeld && !event->isAutoRepeat() && event->key() == m_heldKey) {
            m_keyHeld = false;
            Released();
        }
    }
    void wheelEvent(QWheelEvent* event) override
    {
        const int before = value();
        QSlider::wheelEvent(event);
        if (value() != before && !IsHeld()) {
            Released();
        }
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QSlider::focusOutEvent(event);
        // A key still down when the focus leaves is never seen going up here.
        if (m_keyHeld) {
            m_keyHeld = false;
            Released();
        }
    }

private:
    void Released()
    {
        if (m_released) {
            m_released();
        }
    }

    std::function<void()> m_released;
    bool m_buttonHeld = false;
    bool m_keyHeld = false;
    int m_heldKey = 0;
};

bool IsHeldByUser(const QWidget* w)
{
    const auto* s = dynamic_cast<const HeldSlider*>(w);
    return s != nullptr && s->IsHeld();
}

QWidget* MakeControl(const ControlTemplate& t, QWidget* parent, QButtonGroup*& group, bool previousWasRadio)
{
    QWidget* w = nullptr;
    switch (t.kind) {
    case ControlKind::PushButton: {
        auto* b = new QPushButton(Text(t.caption), parent);
        b->setAutoDefault(false);
        b->setDefault(false);
        w = b;
        break;
    }
    case ControlKind::CheckBox:
        w = new QCheckBox(Text(t.caption), parent);
        break;
    case ControlKind::RadioButton: {
        auto* r = new QRadioButton(Text(t.caption), parent);
        if (!previousWasRadio || (t.style & GroupStart) || !group) {
            group = new QButtonGroup(parent);
            group->setExclusive(true);
        }
        group->addButton(r);
        w = r;
        break;
    }
    case ControlKind::GroupBox:
        w = new QGroupBox(Text(t.caption), parent);
        MouseTransparent(w);
        break;
    case ControlKind::Text:
    case ControlKind::TextCentre:
    case ControlKind::TextRight: {
        auto* l = new QLabel(Text(t.caption), parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        const Qt::Alignment h = t.kind == ControlKind::Text         ? Qt::AlignLeft
                                : t.kind == ControlKind::TextCentre ? Qt::AlignHCenter
                                                                    : Qt::AlignRight;
        l->setAlignment(h | Qt::AlignTop);
        if (t.style & (Border | Sunken)) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        MouseTransparent(l);
        w = l;
        break;
    }
    case ControlKind::Edit: {
        auto* e = new QLineEdit(Text(t.caption), parent);
        e->setReadOnly(t.style & ReadOnly);
        w = e;
        break;
    }
    case ControlKind::ComboBox:
        w = new QComboBox(parent);
        break;
    case ControlKind::Slider: {
        auto* s = new HeldSlider((t.style & Vertical) ? Qt::Vertical : Qt::Horizontal, parent);
        s->setRange(0, 100);
        // A vertical trackbar has its least position at the top, and the keys move the thumb
        // the way they point.
        if (t.style & Vertical) {
            s->setInvertedAppearance(true);
            s->setInvertedControls(true);
        }
        w = s;
        break;
    }
    case ControlKind::Progress: {
        auto* p = new QProgressBar(parent);
        p->setOrientation((t.style & Vertical) ? Qt::Vertical : Qt::Horizontal);
        p->setRange(0, 100);
        p->setValue(0);
        p->setTextVisible(false);
        w = p;
        break;
    }
    case ControlKind::ListView: {
        auto* v = new QTreeWidget(parent);
        v->setRootIsDecorated(false);
        v->setUniformRowHeights(true);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setColumnCount(0);
        v->setHeaderLabels({});
        w = v;
        break;
    }
    case ControlKind::Picture: {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (t.style & (Border | Sunken)) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        MouseTransparent(l);
        w = l;
        break;
    }
    case ControlKind::Frame: {
        auto* f = new QFrame(parent);
        f->setFrameStyle(QFrame::Box | QFrame::Sunken);
        MouseTransparent(f);
        w = f;
        break;
    }
    }
    if (t.kind != ControlKind::Picture && t.kind != ControlKind::Frame && t.kind != ControlKind::GroupBox) {
        w->setAutoFillBackground(true);
    }
    w->setGeometry(DialogUnitsToPixelsX(t.x), DialogUnitsToPixelsY(t.y), DialogUnitsToPixelsX(t.width),
                   DialogUnitsToPixelsY(t.height));
    if (t.kind == ControlKind::Frame) {
        // A frame draws its border alone: the window's picture changing inside it repaints the
        // window, not the frame.
        auto* f = static_cast<QFrame*>(w);
        const QRect all(QPoint(0, 0), f->size());
        const int border = f->frameWidth();
        f->setMask(QRegion(all).subtracted(QRegion(all.adjusted(border, border, -border, -border))));
    }
    return w;
}

void ShowPicture(QLabel* label, const Bitmap* bitmap)
{
    if (!bitmap || bitmap->IsNull()) {
        label->setPixmap(QPixmap());
    } else {
        label->setPixmap(PixmapOf(*bitmap));
    }
}

// A bitmap push button shows its picture in place of its caption; the caption
// stays the button's text for the program and its tool tip for the user.
void ShowButtonPicture(QPushButton* button, const Bitmap* bitmap)
{
    if (button->property("zzCaption").isNull()) {
        button->setProperty("zzCaption", button->text());
    }
    const QString caption = button->property("zzCaption").toString();
    if (!bitmap || bitmap->IsNull()) {
        button->setIcon(QIcon());
        button->setText(caption);
        button->setToolTip(QString());
        button->setProperty("zzCaption", QVariant());
        return;
    }
    const QImage image = ImageOf(*bitmap);
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    button->setIconSize(image.size());
    button->setText(QString());
    button->setToolTip(caption);
}

// The picture a picture control or a push button owns or is shown.
void ShowControlPicture(const Dialog::Impl::Control& c)
{
    const Bitmap* bitmap = c.bitmap ? c.bitmap.get() : c.kept;
    if (c.tmpl->kind == ControlKind::Picture) {
        ShowPicture(static_cast<QLabel*>(c.widget), bitmap);
    } else {
        ShowButtonPicture(static_cast<QPushButton*>(c.widget), bitmap);
    }
}

} // namespace

bool Dialog::Create()
{
    if (m_impl->window) {
        return true;
    }
    Application::EnsureToolkit();
    m_ended = false;
    m_result = 0;
    m_impl->destroyed = false;
    QWidget* parentWindow = m_parent ? WindowOf(*m_parent) : nullptr;
    auto* window = new DialogWindow(*this, parentWindow);
    m_impl->window = window;
    window->SetPaintsChangesOnly(m_impl->paintsChangesOnly);
    window->HoldChanges(m_impl->holding);

    Qt::WindowFlags flags = (parentWindow ? Qt::Dialog : Qt::Window) | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint;
    if (!(m_template.style & NoCloseBox)) {
        flags |= Qt::WindowCloseButtonHint;
    }
    if (m_template.style & MinimiseBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    window->setWindowFlags(flags);
    window->setWindowTitle(Text(m_template.caption));
    QFont font("Liberation Sans");
    font.setPixelSize(std::max(1, (m_template.pointSize * 4 + 1) / 3));
    window->setFont(font);

    const int width = DialogUnitsToPixelsX(m_template.width);
    const int height = DialogUnitsToPixelsY(m_template.height);
    const int barHeight =
        (m_template.style & HorizontalScroll) ? window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    window->setFixedSize(width, height + barHeight);
    window->ResizeSurface(width, height);
    if (barHeight > 0) {
        auto* bar = new QScrollBar(Qt::Horizontal, window);
        bar->setGeometry(0, height, width, barHeight);
        bar->setRange(m_impl->scrollMin, m_impl->scrollMax);
        bar->setValue(m_impl->scrollPos);
        m_impl->scrollBar = bar;
        // The bar reports the action; the dialog decides where the thumb goes.
        QObject::connect(bar, &QAbstractSlider::actionTriggered, window, [this, bar](int action) {
            ScrollCode code = ScrollCode::EndScroll;
            switch (action) {
            case QAbstractSlider::SliderSingleStepSub:
                code = ScrollCode::LineLeft;
                break;
            case QAbstractSlider::SliderSingleStepAdd:
                code = ScrollCode::LineRight;
                break;
            case QAbstractSlider::SliderPageStepSub:
                code = ScrollCode::PageLeft;
                break;
            case QAbstractSlider::SliderPageStepAdd:
                code = ScrollCode::PageRight;
                break;
            case QAbstractSlider::SliderMove:
                code = ScrollCode::ThumbTrack;
                break;
            default:
                break;
            }
            OnHScroll(code, bar->sliderPosition());
            if (m_impl->scrollBar == bar) {
                bar->setSliderPosition(m_impl->scrollPos);
            }
        });
        QObject::connect(bar, &QAbstractSlider::sliderReleased, window,
                         [this, bar] { ScrollBarAction(ScrollCode::ThumbPosition, bar->sliderPosition()); });
    }
    if (m_template.style & Centred) {
        const QScreen* screen = parentWindow ? parentWindow->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, width, height);
        window->move(area.center() - QPoint(width / 2, height / 2));
    } else {
        window->move(DialogUnitsToPixelsX(m_template.x), DialogUnitsToPixelsY(m_template.y));
    }

    QButtonGroup* group = nullptr;
    bool previousWasRadio = false;
    for (const ControlTemplate& t : m_template.controls) {
        QWidget* w = MakeControl(t, window, group, previousWasRadio);
        Impl::Control control{&t, w, t.kind == ControlKind::RadioButton ? group : nullptr, nullptr};
        control.barColour = ColourOf(w->palette().color(BarRole()).rgb());
        previousWasRadio = t.kind == ControlKind::RadioButton;
        const int id = t.id;
        if (auto* b = dynamic_cast<QAbstractButton*>(w)) {
            QObject::connect(b, &QAbstractButton::clicked, window,
                             [this, id] { SendCommand(id, Notify::Clicked); });
        } else if (auto* c = dynamic_cast<QComboBox*>(w)) {
            QObject::connect(c, &QComboBox::activated, window,
                             [this, id] { SendCommand(id, Notify::SelChange); });
        } else if (auto* s = dynamic_cast<HeldSlider*>(w)) {
            s->SetOnReleased([this, id] { SendCommand(id, Notify::ReleasedCapture); });
        } else if (auto* e = dynamic_cast<QLineEdit*>(w)) {
            QObject::connect(e, &QLineEdit::textEdited, window,
                             [this, id] { SendCommand(id, Notify::EditChange); });
        } else if (auto* v = dynamic_cast<QTreeWidget*>(w)) {
            QObject::connect(v, &QTreeWidget::itemDoubleClicked, window,
                             [this, id] { SendCommand(id, Notify::DoubleClicked); });
            QObject::connect(v, &QTreeWidget::itemSelectionChanged, window,
                             [this, id] { SendCommand(id, Notify::SelChange); });
        }
        if (t.kind == ControlKind::Picture && t.resource > 0) {
            auto bitmap = std::make_unique<Bitmap>();
            if (bitmap->LoadResource(t.resource)) {
                ShowPicture(static_cast<QLabel*>(w), bitmap.get());
                control.bitmap = std::move(bitmap);
            }
        }
        if (t.style & Hidden) {
            w->hide();
            control.shown = false;
        }
        if (t.style & Disabled) {
            w->setEnabled(false);
        }
        m_impl->controls.push_back(std::move(control));
    }

    OnInitDialog();
    if (!m_ended) {
        window->show();
    }
    return true;
}

int Dialog::DoModal()
{
    if (m_impl->window) {
        return -1; // already running
    }
    m_impl->modal = true;
    // The keyboard goes back where it was in the owner's window once the dialog has gone, with or
    // without a window manager to hand it back.
    QWidget* ownerWindow = m_parent ? WindowOf(*m_parent) : nullptr;
    QPointer<QWidget> ownerFocus = ownerWindow ? ownerWindow->focusWidget() : nullptr;
    Create();
    int result = m_result;
    if (!m_ended) {
        if (ModalScript::IsSet()) {
            const int scripted = ModalScript::Play(*this);
            if (!m_ended) {
                m_ended = true;
                m_result = scripted;
            }
        } else {
            m_impl->window->exec();
        }
        result = m_result;
    }
    DestroyWindow();
    m_impl->modal = false;
    if (ownerWindow != nullptr && ownerWindow->isVisible()) {
        ownerWindow->activateWindow();
        if (ownerFocus != nullptr && ownerFocus->window() == ownerWindow && ownerFocus->isVisible() &&
            ownerFocus->isEnabled()) {
            ownerFocus->setFocus(Qt::OtherFocusReason);
        } else {
            ownerWindow->setFocus(Qt::OtherFocusReason);
        }
    }
    ModalScript::Record(*this, result);
    return result;
}

void Dialog::EndDialog(int result)
{
    if (!m_impl->window || m_ended) {
        return;
    }
    m_ended = true;
    m_result = result;
    if (m_impl->modal) {
        m_impl->window->done(result);
    } else {
        DestroyWindow();
    }
}

void Dialog::DestroyWindow()
{
    if (!m_impl->window || m_impl->destroyed || m_destroying) {
        return;
    }
    m_destroying = true;
    OnDestroy();
    // A timer may be ending the dialog from its own signal: delete it later.
    for (auto& [id, timer] : m_impl->timers) {
        timer->stop();
        timer->deleteLater();
    }
    m_impl->timers.clear();
    m_impl->window->hide();
    m_impl->destroyed = true;
    m_destroying = false;
    if (m_impl->modal) {
        m_impl->controls.clear();
        m_impl->scrollBar = nullptr;
        delete m_impl->window;
        m_impl->window = nullptr;
        m_impl->destroyed = false;
    }
}

bool Dialog::IsCreated() const
{
    return m_impl->window != nullptr && !m_impl->destroyed;
}
bool Dialog::IsEnded() const
{
    return m_ended;
}
int Dialog::GetResult() const
{
    return m_result;
}

// ---- Default handlers ----------------------------------------------------

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnOK()
{
    if (UpdateData(true)) {
        EndDialog(IdOk);
    }
}

void Dialog::OnCancel()
{
    EndDialog(IdCancel);
}
void Dialog::OnClose()
{
    OnCancel();
}
void Dialog::OnTimer(unsigned) {}

void Dialog::OnSysCommand(int command)
{
    if (command == ScClose) {
        OnClose();
    } else if (command == ScMinimise && m_impl->window) {
        m_impl->window->showMinimized();
    }
}

// ---- The window's menu ---------------------------------------------------

void Dialog::AppendSystemMenu(int command, const char* text)
{
    m_systemMenu.push_back({command, command == 0 ? "" : (text ? text : "")});
    m_ownMenuEntries = true;
}

bool Dialog::OpenSystemMenu(Point at)
{
    DialogWindow* window = m_impl->window;
    if (!m_ownMenuEntries || !window || m_impl->destroyed || m_impl->OnControl(QPoint(at.x, at.y))) {
        return false;
    }
    window->OpenMenu(QPoint(at.x, at.y));
    return true;
}

bool Dialog::IsSystemMenuOpen() const
{
    return m_impl->window != nullptr && m_impl->window->IsMenuOpen();
}

bool Dialog::ChooseSystemMenu(int command)
{
    DialogWindow* window = m_impl->window;
    if (!window || !window->IsMenuOpen() || command == 0) {
        return false;
    }
    window->CloseMenu();
    const bool listed = std::any_of(m_systemMenu.begin(), m_systemMenu.end(),
                                    [command](const SystemMenuEntry& e) { return e.command == command; });
    if (!listed) {
        return false;
    }
    OnSysCommand(command);
    return true;
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    if (!IsCreated()) {
        return false;
    }
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return dx.Succeeded();
}

// ---- Command table -------------------------------------------------------

void Dialog::OnNotify(int id, Notify code, std::function<void()> handler)
{
    for (Binding& b : m_bindings) {
        if (b.id == id && b.code == code) {
            b.handler = std::move(handler);
            return;
        }
    }
    m_bindings.push_back({id, code, std::move(handler)});
}

bool Dialog::SendCommand(int id, Notify code)
{
    for (const Binding& b : m_bindings) {
        if (b.id == id && b.code == code && b.handler) {
            // The handler may rebind or end the dialog: run a copy.
            std::function<void()> handler = b.handler;
            handler();
            return true;
        }
    }
    return false;
}

bool Dialog::ClickControl(int id)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c || !IsCreated() || !c->widget->isEnabled() || !c->shown) {
        return false;
    }
    if (auto* b = dynamic_cast<QAbstractButton*>(c->widget)) {
        b->click(); // toggles check boxes and radio buttons, then the handler
        return true;
    }
    return SendCommand(id, Notify::Clicked);
}

// ---- Controls by id ------------------------------------------------------

bool Dialog::HasControl(int id) const
{
    return m_impl->Find(id) != nullptr;
}

void Dialog::EnableControl(int id, bool enable)
{
    if (Impl::Control* c = m_impl->Find(id)) {
        c->widget->setEnabled(enable);
    }
}

bool Dialog::IsControlEnabled(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    return c && c->widget->isEnabled();
}

void Dialog::ShowControl(int id, bool show)
{
    if (Impl::Control* c = m_impl->Find(id)) {
        c->shown = show;
        c->widget->setVisible(show);
    }
}

bool Dialog::IsControlShown(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    return c && c->shown;
}

namespace {

void ShowText(QWidget* widget, const char* text)
{
    if (auto* l = dynamic_cast<QLabel*>(widget)) {
        // An unchanged text costs no copy and no repaint.
        if (l->text() != QLatin1String(text ? text : "")) {
            l->setText(Text(text));
        }
    } else if (auto* b = dynamic_cast<QAbstractButton*>(widget)) {
        if (b->property("zzCaption").isNull()) {
            b->setText(Text(text));
        } else {
            b->setProperty("zzCaption", Text(text));
            b->setToolTip(Text(text));
        }
    } else if (auto* g = dynamic_cast<QGroupBox*>(widget)) {
        g->setTitle(Text(text));
    } else if (auto* e = dynamic_cast<QLineEdit*>(widget)) {
        e->setText(Text(text));
    } else if (auto* cb = dynamic_cast<QComboBox*>(widget)) {
        cb->setCurrentIndex(cb->findText(Text(text)));
    }
}

void ShowCheck(QWidget* widget, Qt::CheckState state)
{
    // The box repaints at every setting, even to its own state: an unchanged one is left alone.
    auto* b = static_cast<QCheckBox*>(widget);
    if (b->checkState() != state) {
        b->setCheckState(state);
    }
}

} // namespace

void Dialog::SetControlText(int id, const char* text)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c || m_impl->HoldText(*c, text)) {
        return;
    }
    c->heldText = -1;
    ShowText(c->widget, text);
}

std::string Dialog::GetControlText(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    if (!c) {
        return {};
    }
    if (c->heldText >= 0) {
        return m_impl->heldTexts[c->heldText];
    }
    if (auto* l = dynamic_cast<QLabel*>(c->widget)) {
        return Latin1(l->text());
    }
    if (auto* b = dynamic_cast<QAbstractButton*>(c->widget)) {
        const QVariant caption = b->property("zzCaption");
        return Latin1(caption.isNull() ? b->text() : caption.toString());
    }
    if (auto* g = dynamic_cast<QGroupBox*>(c->widget)) {
        return Latin1(g->title());
    }
    if (auto* e = dynamic_cast<QLineEdit*>(c->widget)) {
        return Latin1(e->text());
    }
    if (auto* cb = dynamic_cast<QComboBox*>(c->widget)) {
        return Latin1(cb->currentText());
    }
    return {};
}

int Dialog::GetControlText(int id, char* buffer, int size) const
{
    if (!buffer || size <= 0) {
        return 0;
    }
    const std::string text = GetControlText(id);
    const int n = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

void Dialog::SetCheck(int id, int state)
{
    if (auto* b = m_impl->As<QCheckBox>(id)) {
        const Qt::CheckState checkState = state == 0   ? Qt::Unchecked
                                          : state == 1 ? Qt::Checked
                                                       : Qt::PartiallyChecked;
        Impl::Control* c = m_impl->Find(id);
        c->checkHeld = m_impl->holding;
        c->heldCheck = checkState;
        if (!c->checkHeld) {
            ShowCheck(b, checkState);
        }
    } else if (auto* r = m_impl->As<QRadioButton>(id)) {
        r->setChecked(state != 0);
    }
}

int Dialog::GetCheck(int id) const
{
    if (auto* b = m_impl->As<QCheckBox>(id)) {
        const Impl::Control* c = m_impl->Find(id);
        const Qt::CheckState state = c->checkHeld ? c->heldCheck : b->checkState();
        return state == Qt::Unchecked ? 0 : state == Qt::Checked ? 1 : 2;
    }
    if (auto* r = m_impl->As<QRadioButton>(id)) {
        return r->isChecked() ? 1 : 0;
    }
    return 0;
}

void Dialog::CheckRadioButton(int firstId, int lastId, int checkedId)
{
    for (Impl::Control& c : m_impl->controls) {
        const int id = c.tmpl->id;
        if (id >= firstId && id <= lastId && c.tmpl->kind == ControlKind::RadioButton) {
            static_cast<QRadioButton*>(c.widget)->setChecked(id == checkedId);
        }
    }
}

void Dialog::SetSliderRange(int id, int minimum, int maximum)
{
    if (auto* s = m_impl->As<QSlider>(id)) {
        s->setRange(minimum, maximum);
        Impl::Control* c = m_impl->Find(id);
        c->heldSlider = std::clamp(c->heldSlider, s->minimum(), s->maximum());
    }
}

void Dialog::SetSliderPos(int id, int position)
{
    if (auto* s = m_impl->As<QSlider>(id)) {
        Impl::Control* c = m_impl->Find(id);
        // The user's hand keeps the slider where it has put it.
        if (IsHeldByUser(s)) {
            c->sliderHeld = false;
            return;
        }
        c->sliderHeld = m_impl->holding;
        c->heldSlider = std::clamp(position, s->minimum(), s->maximum());
        if (!c->sliderHeld) {
            s->setValue(position);
        }
    }
}

int Dialog::GetSliderPos(int id) const
{
    auto* s = m_impl->As<QSlider>(id);
    if (!s) {
        return 0;
    }
    const Impl::Control* c = m_impl->Find(id);
    return c->sliderHeld ? c->heldSlider : s->value();
}

void Dialog::SetProgressRange(int id, int minimum, int maximum)
{
    if (auto* p = m_impl->As<QProgressBar>(id)) {
        p->setRange(minimum, maximum);
    }
}

void Dialog::SetProgressPos(int id, int position)
{
    if (auto* p = m_impl->As<QProgressBar>(id)) {
        p->setValue(std::clamp(position, p->minimum(), p->maximum()));
    }
}

int Dialog::GetProgressPos(int id) const
{
    auto* p = m_impl->As<QProgressBar>(id);
    return p ? p->value() : 0;
}

void Dialog::SetProgressBarColour(int id, Colour colour)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c) {
        return;
    }
    if (auto* p = dynamic_cast<QProgressBar*>(c->widget)) {
        QPalette pal = p->palette();
        pal.setColor(QPalette::Active, BarRole(), ToQColor(colour));
        pal.setColor(QPalette::Inactive, BarRole(), ToQColor(colour));
        pal.setColor(QPalette::Disabled, BarRole(), ToQColor(colour));
        p->setPalette(pal);
        c->barColour = colour;
    }
}

Colour Dialog::GetProgressBarColour(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    return c ? c->barColour : 0;
}

int Dialog::ComboAddString(int id, const char* text)
{
    auto* c = m_impl->As<QComboBox>(id);
    if (!c) {
        return -1;
    }
    if (c->property("zzSorted").isNull()) {
        const ControlTemplate* t = m_impl->Find(id)->tmpl;
        c->setProperty("zzSorted", (t->style & Sort) != 0);
    }
    int index = c->count();
    if (c->property("zzSorted").toBool()) {
        index = 0;
        while (index < c->count() &&
               QString::compare(c->itemText(index), Text(text), Qt::CaseInsensitive) <= 0) {
            ++index;
        }
    }
    c->insertItem(index, Text(text));
    if (c->count() == 1) {
        c->setCurrentIndex(-1);
    }
    return index;
}

void Dialog::ComboResetContent(int id)
{
    if (auto* c = m_impl->As<QComboBox>(id)) {
        c->clear();
    }
}

int Dialog::ComboGetCount(int id) const
{
    auto* c = m_impl->As<QComboBox>(id);
    return c ? c->count() : 0;
}

int Dialog::ComboGetCurSel(int id) const
{
    auto* c = m_impl->As<QComboBox>(id);
    return c ? c->currentIndex() : -1;
}

void Dialog::ComboSetCurSel(int id, int index)
{
    if (auto* c = m_impl->As<QComboBox>(id)) {
        c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    }
}

std::string Dialog::ComboGetString(int id, int index) const
{
    auto* c = m_impl->As<QComboBox>(id);
    return c && index >= 0 && index < c->count() ? Latin1(c->itemText(index)) : std::string();
}

void Dialog::ListInsertColumn(int id, int column, const char* heading, int widthPixels)
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (!v) {
        return;
    }
    QStringList headings;
    for (int i = 0; i < v->columnCount(); ++i) {
        headings << v->headerItem()->text(i);
    }
    column = std::clamp(column, 0, static_cast<int>(headings.size()));
    headings.insert(column, Text(heading));
    v->setColumnCount(static_cast<int>(headings.size()));
    v->setHeaderLabels(headings);
    v->setColumnWidth(column, widthPixels);
}

int Dialog::ListInsertItem(int id, int row, const char* text)
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (!v) {
        return -1;
    }
    row = std::clamp(row, 0, v->topLevelItemCount());
    auto* item = new QTreeWidgetItem();
    item->setText(0, Text(text));
    v->insertTopLevelItem(row, item);
    return row;
}

void Dialog::ListSetItemText(int id, int row, int column, const char* text)
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (v && row >= 0 && row < v->topLevelItemCount() && column >= 0) {
        v->topLevelItem(row)->setText(column, Text(text));
    }
}

std::string Dialog::ListGetItemText(int id, int row, int column) const
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (v && row >= 0 && row < v->topLevelItemCount() && column >= 0) {
        return Latin1(v->topLevelItem(row)->text(column));
    }
    return {};
}

void Dialog::ListDeleteAllItems(int id)
{
    if (auto* v = m_impl->As<QTreeWidget>(id)) {
        v->clear();
    }
}

int Dialog::ListGetItemCount(int id) const
{
    auto* v = m_impl->As<QTreeWidget>(id);
    return v ? v->topLevelItemCount() : 0;
}

int Dialog::ListGetSelected(int id) const
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (!v) {
        return -1;
    }
    const QList<QTreeWidgetItem*> selected = v->selectedItems();
    return selected.isEmpty() ? -1 : v->indexOfTopLevelItem(selected.first());
}

void Dialog::ListSetSelected(int id, int row)
{
    auto* v = m_impl->As<QTreeWidget>(id);
    if (!v) {
        return;
    }
    v->clearSelection();
    if (row >= 0 && row < v->topLevelItemCount()) {
        v->topLevelItem(row)->setSelected(true);
    }
}

std::unique_ptr<Bitmap> Dialog::SetControlBitmap(int id, std::unique_ptr<Bitmap> bitmap)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c || (c->tmpl->kind != ControlKind::Picture && c->tmpl->kind != ControlKind::PushButton)) {
        return bitmap; // not taken
    }
    std::unique_ptr<Bitmap> previous = std::move(c->bitmap);
    c->bitmap = std::move(bitmap);
    c->kept = nullptr;
    c->pictureHeld = false;
    ShowControlPicture(*c);
    return previous;
}

void Dialog::ShowControlBitmap(int id, const Bitmap* bitmap)
{
    Impl::Control* c = m_impl->Find(id);
    if (!c || (c->tmpl->kind != ControlKind::Picture && c->tmpl->kind != ControlKind::PushButton)) {
        return;
    }
    if (!c->bitmap && c->kept == bitmap) {
        return;
    }
    c->bitmap.reset();
    c->kept = bitmap;
    c->pictureHeld = m_impl->holding;
    if (!c->pictureHeld) {
        ShowControlPicture(*c);
    }
}

const Bitmap* Dialog::GetControlBitmap(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    if (!c) {
        return nullptr;
    }
    return c->bitmap ? c->bitmap.get() : c->kept;
}

Rect Dialog::GetControlRect(int id) const
{
    Impl::Control* c = m_impl->Find(id);
    if (!c) {
        return {};
    }
    const QRect g = c->widget->geometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void Dialog::SetFocusTo(int id)
{
    if (Impl::Control* c = m_impl->Find(id)) {
        c->widget->setFocus();
    }
}

// ---- Window --------------------------------------------------------------

void Dialog::SetWindowText(const char* text)
{
    if (m_impl->window) {
        m_impl->window->setWindowTitle(Text(text));
    }
}

std::string Dialog::GetWindowText() const
{
    return m_impl->window ? Latin1(m_impl->window->windowTitle()) : std::string();
}

Rect Dialog::GetClientRect() const
{
    if (!m_impl->window) {
        return {};
    }
    const int bar = m_impl->scrollBar ? m_impl->scrollBar->height() : 0;
    return {0, 0, m_impl->window->width(), m_impl->window->height() - bar};
}

void Dialog::SetScrollRange(int minimum, int maximum)
{
    m_impl->scrollMin = minimum;
    m_impl->scrollMax = std::max(minimum, maximum);
    m_impl->scrollPos = std::clamp(m_impl->scrollPos, m_impl->scrollMin, m_impl->scrollMax);
    if (m_impl->scrollBar) {
        m_impl->scrollBar->setRange(m_impl->scrollMin, m_impl->scrollMax);
        m_impl->scrollBar->setValue(m_impl->scrollPos);
    }
}

int Dialog::GetScrollMin() const
{
    return m_impl->scrollMin;
}

int Dialog::GetScrollMax() const
{
    return m_impl->scrollMax;
}

void Dialog::SetScrollPos(int position)
{
    m_impl->scrollPos = std::clamp(position, m_impl->scrollMin, m_impl->scrollMax);
    if (m_impl->scrollBar) {
        m_impl->scrollBar->setValue(m_impl->scrollPos);
    }
}

int Dialog::GetScrollPos() const
{
    return m_impl->scrollPos;
}

bool Dialog::ScrollBarAction(ScrollCode code, int thumbPosition)
{
    QScrollBar* bar = IsCreated() ? m_impl->scrollBar : nullptr;
    if (!bar) {
        return false;
    }
    switch (code) {
    case ScrollCode::LineLeft:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case ScrollCode::LineRight:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case ScrollCode::PageLeft:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case ScrollCode::PageRight:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    default:
        OnHScroll(code, thumbPosition);
        if (m_impl->scrollBar == bar) {
            bar->setValue(m_impl->scrollPos);
        }
        break;
    }
    return true;
}

Colour Dialog::GetFaceColour() const
{
    const QPalette palette = m_impl->window ? m_impl->window->palette() : QApplication::palette();
    return ColourOf(palette.color(QPalette::Window).rgb());
}

void* Dialog::GetNativeWindow() const
{
    return WindowOf(*this);
}

bool Dialog::IsIconic() const
{
    return m_impl->window && m_impl->window->isMinimized();
}

void Dialog::SetIcon(const Bitmap& icon)
{
    if (m_impl->window && !icon.IsNull()) {
        m_impl->window->setWindowIcon(QIcon(QPixmap::fromImage(ImageOf(icon))));
    }
}

void Dialog::Invalidate()
{
    if (!m_impl->window) {
        return;
    }
    if (m_impl->window->PaintsChangesOnly()) {
        m_impl->window->RequestPaint();
    } else {
        m_impl->window->update();
    }
}

void Dialog::InvalidateRect(const Rect& r)
{
    if (!m_impl->window) {
        return;
    }
    if (m_impl->window->PaintsChangesOnly()) {
        m_impl->window->RequestPaint();
    } else {
        m_impl->window->update(QRect(r.left, r.top, r.Width(), r.Height()));
    }
}

void Dialog::UpdateWindow()
{
    DialogWindow* window = m_impl->window;
    if (!window) {
        return;
    }
    if (!window->PaintsChangesOnly()) {
        window->repaint();
        return;
    }
    window->PaintIfRequested();
    const QRect pending = window->PendingPictureRect();
    if (!pending.isEmpty()) {
        window->repaint(pending);
    }
}

void Dialog::SetPaintsChangesOnly(bool on)
{
    m_impl->paintsChangesOnly = on;
    if (m_impl->window) {
        m_impl->window->SetPaintsChangesOnly(on);
    }
}

bool Dialog::PaintsChangesOnly() const
{
    return m_impl->paintsChangesOnly;
}

void Dialog::PictureChanged(const Rect& r)
{
    if (m_impl->window) {
        m_impl->window->PictureChanged(QRect(r.left, r.top, r.Width(), r.Height()));
    }
}

void Dialog::HoldChanges()
{
    m_impl->holding = true;
    if (m_impl->window) {
        m_impl->window->HoldChanges(true);
    }
}

bool Dialog::IsHoldingChanges() const
{
    return m_impl->holding;
}

void Dialog::ShowHeldChanges()
{
    if (!m_impl->holding) {
        return;
    }
    m_impl->holding = false;
    for (Impl::Control& c : m_impl->controls) {
        if (c.heldText >= 0) {
            const int slot = c.heldText;
            c.heldText = -1;
            ShowText(c.widget, m_impl->heldTexts[slot]);
        }
        if (c.pictureHeld) {
            c.pictureHeld = false;
            ShowControlPicture(c);
        }
        if (c.sliderHeld) {
            c.sliderHeld = false;
            if (!IsHeldByUser(c.widget)) {
                static_cast<QSlider*>(c.widget)->setValue(c.heldSlider);
            }
        }
        if (c.checkHeld) {
            c.checkHeld = false;
            ShowCheck(c.widget, c.heldCheck);
        }
    }
    m_impl->heldTextCount = 0;
    if (m_impl->window) {
        m_impl->window->HoldChanges(false);
    }
}

bool Dialog::RunRequestedPaint()
{
    return m_impl->window != nullptr && m_impl->window->PaintIfRequested();
}

Rect Dialog::GetPendingPictureRect() const
{
    if (!m_impl->window) {
        return {};
    }
    const QRect r = m_impl->window->PendingPictureRect();
    if (r.isEmpty()) {
        return {};
    }
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

gdi::Bitmap* Dialog::GetWindowBitmap()
{
    return m_impl->window ? &m_impl->window->Picture() : nullptr;
}

PixelBuffer Dialog::GetWindowPixels()
{
    if (!m_impl->window) {
        return {};
    }
    QImage& s = m_impl->window->Surface();
    return {reinterpret_cast<std::uint32_t*>(s.bits()), s.width(), s.height(),
            static_cast<int>(s.bytesPerLine() / 4)};
}

Bitmap Dialog::GrabWindow() const
{
    Bitmap b;
    if (m_impl->window) {
        ImageOf(b) = m_impl->window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    return b;
}

bool Dialog::SetTimer(unsigned id, int periodMs)
{
    if (!IsCreated() || periodMs <= 0) {
        return false;
    }
    QTimer*& timer = m_impl->timers[id];
    if (!timer) {
        timer = new QTimer(m_impl->window);
        QObject::connect(timer, &QTimer::timeout, m_impl->window, [this, id] { OnTimer(id); });
    }
    timer->start(periodMs);
    return true;
}

bool Dialog::KillTimer(unsigned id)
{
    auto it = m_impl->timers.find(id);
    if (it == m_impl->timers.end()) {
        return false;
    }
    it->second->stop();
    it->second->deleteLater();
    m_impl->timers.erase(it);
    return true;
}

// ---- Data exchange -------------------------------------------------------

void DataExchange::Text(int id, char* buffer, int size)
{
    if (!buffer || size <= 0) {
        return;
    }
    if (m_saving) {
        m_dialog.GetControlText(id, buffer, size);
    } else {
        m_dialog.SetControlText(id, buffer);
    }
}

void DataExchange::Text(int id, std::string& value)
{
    if (m_saving) {
        value = m_dialog.GetControlText(id);
    } else {
        m_dialog.SetControlText(id, value.c_str());
    }
}

void DataExchange::Text(int id, int& value)
{
    if (m_saving) {
        bool ok = false;
        const int v = QString::fromStdString(m_dialog.GetControlText(id)).trimmed().toInt(&ok);
        if (ok) {
            value = v;
        } else {
            m_ok = false;
        }
    } else {
        m_dialog.SetControlText(id, std::to_string(value).c_str());
    }
}

void DataExchange::Text(int id, double& value)
{
    if (m_saving) {
        bool ok = false;
        const double v = QString::fromStdString(m_dialog.GetControlText(id)).trimmed().toDouble(&ok);
        if (ok) {
            value = v;
        } else {
            m_ok = false;
        }
    } else {
        m_dialog.SetControlText(id, QString::number(value, 'g', 10).toStdString().c_str());
    }
}

void DataExchange::Check(int id, int& value)
{
    if (m_saving) {
        value = m_dialog.GetCheck(id);
    } else {
        m_dialog.SetCheck(id, value);
    }
}

void DataExchange::Check(int id, bool& value)
{
    if (m_saving) {
        value = m_dialog.GetCheck(id) != 0;
    } else {
        m_dialog.SetCheck(id, value ? 1 : 0);
    }
}

void DataExchange::Radio(int firstId, int& index)
{
    Dialog::Impl* impl = m_dialog.GetImpl();
    Dialog::Impl::Control* first = impl->Find(firstId);
    if (!first || !first->group) {
        return;
    }
    const QList<QAbstractButton*> buttons = first->group->buttons();
    if (m_saving) {
        index = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) {
                index = i;
            }
        }
    } else {
        // An exclusive group cannot show none checked; drop exclusivity for that.
        first->group->setExclusive(false);
        for (int i = 0; i < buttons.size(); ++i) {
            buttons[i]->setChecked(i == index);
        }
        first->group->setExclusive(true);
    }
}

void DataExchange::Slider(int id, int& position)
{
    if (m_saving) {
        position = m_dialog.GetSliderPos(id);
    } else {
        m_dialog.SetSliderPos(id, position);
    }
}

void DataExchange::ComboIndex(int id, int& index)
{
    if (m_saving) {
        index = m_dialog.ComboGetCurSel(id);
    } else {
        m_dialog.ComboSetCurSel(id, index);
    }
}

// ---- Modal runs in tests -------------------------------------------------

namespace {
struct ModalState
{
    ModalScript::Script script;
    std::vector<ModalScript::Run> runs;
};
ModalState& State()
{
    static ModalState state;
    return state;
}
} // namespace

void ModalScript::Set(Script script)
{
    State().script = std::move(script);
}
void ModalScript::Clear()
{
    State().script = nullptr;
}
bool ModalScript::IsSet()
{
    return static_cast<bool>(State().script);
}
const std::vector<ModalScript::Run>& ModalScript::Runs()
{
    return State().runs;
}
void ModalScript::ClearRuns()
{
    State().runs.clear();
}

int ModalScript::Play(Dialog& dialog)
{
    Script script = State().script; // a nested dialog may run the same script
    return script ? script(dialog) : IdCancel;
}

void ModalScript::Record(const Dialog& dialog, int result)
{
    const DialogTemplate& t = dialog.GetTemplate();
    State().runs.push_back({t.id, t.caption ? t.caption : "", result});
}

} // namespace ui
