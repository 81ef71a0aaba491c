// Dialog::Create: the template table becomes a QDialog with one widget per
// control, placed in pixels from its dialog units.
#include "platform/qt/DialogImpl.h"
#include "platform/qt/GdiObjectsQt.h"
#include "platform/ui/Application.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

namespace ui {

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
            // Set before Qt handles the press, which may already move the slider, so IsHeld is
            // true during any signal that causes.
            m_buttonHeld = true;
        }
        QSlider::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Qt takes the release first so that the value is final. The flag is then cleared before
        // the report, so a SetSliderPos made in answer to it is not refused.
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
        // A hold starts only with a key that moves the slider; Tab, or an arrow at the end of the
        // range, starts none. Once a hold is on, further accepted presses keep it on even if the
        // value stays, as when a repeating arrow reaches the end.
        if (event->isAccepted() && (value() != before || m_keyHeld)) {
            m_keyHeld = true;
            // The last key pressed takes over: with two keys down, the hold ends when the later
            // one goes up.
            m_heldKey = event->key();
        }
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        QSlider::keyReleaseEvent(event);
        // A key kept down makes Qt send releases marked as repeats. Skipping them gives one report
        // for the whole press, not one per repeat.
        if (m_keyHeld && !event->isAutoRepeat() && event->key() == m_heldKey) {
            m_keyHeld = false;
            Released();
        }
    }
    void wheelEvent(QWheelEvent* event) override
    {
        const int before = value();
        QSlider::wheelEvent(event);
        // A notch has no end event, so it is reported at once if it moved the slider. During a
        // hold it is left to the report at the hold's end.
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
        // Calling an empty std::function throws, and the slider can be used before SetOnReleased
        // has been called.
        if (m_released) {
            m_released();
        }
    }

    std::function<void()> m_released;
    bool m_buttonHeld = false;
    bool m_keyHeld = false;
    // Has a meaning only while m_keyHeld is true.
    int m_heldKey = 0;
};

// Static controls let the mouse through to the dialog, as on the desktop.
void MouseTransparent(QWidget* w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Makes the widget for one row of the template as a child of parent, which deletes it. The radio
// group is passed by reference and carries over from call to call, so rows must come in table
// order.
QWidget* MakeControl(const ControlTemplate& t, QWidget* parent, QButtonGroup*& group, bool previousWasRadio)
{
    QWidget* w = nullptr;
    switch (t.kind) {
    case ControlKind::PushButton: {
        auto* b = new QPushButton(Text(t.caption), parent);
        // In a QDialog Qt makes push buttons auto-default, and Enter would then click one of them.
        // Both settings are turned off to prevent that.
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
        // Neighbouring radio buttons share a group until another kind of control or a GroupStart
        // style comes between. For radio A, radio B, a text and radio C, A and B exclude each
        // other and C starts a group of its own.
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
        // The controls inside the box are its siblings, not its children. Letting the mouse
        // through keeps the box from taking clicks meant for them.
        MouseTransparent(w);
        break;
    case ControlKind::Text:
    case ControlKind::TextCentre:
    case ControlKind::TextRight: {
        auto* l = new QLabel(Text(t.caption), parent);
        // Otherwise QLabel guesses the format, and a caption with markup in it would be shown as
        // rich text.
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
            // With both inversions 0 is at the top and 100 at the bottom, and the Up key lowers
            // the value, which moves the thumb up.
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
        // A new QTreeWidget has one column. It is removed because ListInsertColumn counts the
        // columns there are and adds to them.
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
    // These three kinds do not fill their rectangle, so what the window paints under them stays
    // visible.
    if (t.kind != ControlKind::Picture && t.kind != ControlKind::Frame && t.kind != ControlKind::GroupBox) {
        w->setAutoFillBackground(true);
    }
    w->setGeometry(DialogUnitsToPixelsX(t.x), DialogUnitsToPixelsY(t.y), DialogUnitsToPixelsX(t.width),
                   DialogUnitsToPixelsY(t.height));
    if (t.kind == ControlKind::Frame) {
        // A frame draws its border alone: the window's picture changing inside it repaints the
        // window, not the frame.
        auto* f = static_cast<QFrame*>(w);
        // Relies on the geometry set just above. A frame of 100 by 40 with a border of 2 loses its
        // inner 96 by 36 and keeps the rim. The mask does not follow a later change of size.
        const QRect all(QPoint(0, 0), f->size());
        const int border = f->frameWidth();
        f->setMask(QRegion(all).subtracted(QRegion(all.adjusted(border, border, -border, -border))));
    }
    return w;
}

} // namespace

// HeldSlider is local to this file, so this is how the control methods ask about a hold. A null
// pointer or any other kind of widget gives false.
bool IsHeldByUser(const QWidget* w)
{
    const auto* s = dynamic_cast<const HeldSlider*>(w);
    return s != nullptr && s->IsHeld();
}

bool Dialog::Create()
{
    // A second call while the window exists changes nothing and does not run OnInitDialog again.
    if (m_impl->window) {
        return true;
    }
    // Must come before the window is made: Qt needs its application object before the first
    // widget.
    Application::EnsureToolkit();
    // What an earlier run of the dialog left is reset, since m_ended decides below whether the
    // window is shown.
    m_ended = false;
    m_result = 0;
    m_impl->destroyed = false;
    QWidget* parentWindow = m_parent ? WindowOf(*m_parent) : nullptr;
    auto* window = new DialogWindow(*this, parentWindow);
    m_impl->window = window;
    // Both settings may have been chosen before there was a window, so they are passed on now.
    window->SetPaintsChangesOnly(m_impl->paintsChangesOnly);
    window->HoldChanges(m_impl->holding);

    // With CustomizeWindowHint Qt leaves out its default title bar buttons and gives just the
    // hints named, so leaving out the close hint really removes the close box.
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
    // Points become pixels at 96 per inch, four thirds, rounded to the nearest: 8 gives 33 / 3 =
    // 11, and 10 gives 41 / 3 = 13. Qt refuses a pixel size of 0, hence the lower limit of 1.
    font.setPixelSize(std::max(1, (m_template.pointSize * 4 + 1) / 3));
    window->setFont(font);

    const int width = DialogUnitsToPixelsX(m_template.width);
    const int height = DialogUnitsToPixelsY(m_template.height);
    const int barHeight =
        (m_template.style & HorizontalScroll) ? window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    // The scroll bar is added below the template's height, so it takes no room from the controls;
    // the surface keeps the size without it.
    window->setFixedSize(width, height + barHeight);
    window->ResizeSurface(width, height);
    if (barHeight > 0) {
        auto* bar = new QScrollBar(Qt::Horizontal, window);
        bar->setGeometry(0, height, width, barHeight);
        // The range goes first, as setValue would otherwise be clamped to the bar's default range.
        bar->setRange(m_impl->scrollMin, m_impl->scrollMax);
        bar->setValue(m_impl->scrollPos);
        m_impl->scrollBar = bar;
        // The bar reports the action; the dialog decides where the thumb goes.
        QObject::connect(bar, &QAbstractSlider::actionTriggered, window, [this, bar](int action) {
            // Actions with no case below, such as a jump to either end, are reported with this
            // code.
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
            // Qt emits the signal with the slider position already moved but the value not yet
            // changed, so this is the place the user asks for.
            OnHScroll(code, bar->sliderPosition());
            // The handler may have taken the window down, and the bar with it; the pointer is used
            // only if it is still the dialog's bar. Qt then takes its value from the position set
            // here, so a dialog that leaves scrollPos alone keeps the thumb in place.
            if (m_impl->scrollBar == bar) {
                bar->setSliderPosition(m_impl->scrollPos);
            }
        });
        QObject::connect(bar, &QAbstractSlider::sliderReleased, window,
                         [this, bar] { ScrollBarAction(ScrollCode::ThumbPosition, bar->sliderPosition()); });
    }
    if (m_template.style & Centred) {
        const QScreen* screen = parentWindow ? parentWindow->screen() : QGuiApplication::primaryScreen();
        // The available area leaves out task bars and panels. In an area of 1920 by 1040 at the
        // origin, a dialog of 400 by 300 goes to 759, 369. Without a screen the dialog's own size
        // stands in for the area.
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, width, height);
        window->move(area.center() - QPoint(width / 2, height / 2));
    } else {
        window->move(DialogUnitsToPixelsX(m_template.x), DialogUnitsToPixelsY(m_template.y));
    }

    QButtonGroup* group = nullptr;
    bool previousWasRadio = false;
    for (const ControlTemplate& t : m_template.controls) {
        QWidget* w = MakeControl(t, window, group, previousWasRadio);
        // The control keeps a pointer to its row in the template, so the table must stay in place
        // as long as the controls do.
        Impl::Control control{&t, w, t.kind == ControlKind::RadioButton ? group : nullptr, nullptr};
        // Noted before the program can change it, so GetProgressBarColour can give the original
        // colour.
        control.barColour = ColourOf(w->palette().color(BarRole()).rgb());
        previousWasRadio = t.kind == ControlKind::RadioButton;
        const int id = t.id;
        if (auto* b = dynamic_cast<QAbstractButton*>(w)) {
            // clicked, and likewise activated and textEdited below, come from the user's actions
            // and not from setChecked, setCurrentIndex or setText. A program filling in its dialog
            // thus sends itself no such commands.
            QObject::connect(b, &QAbstractButton::clicked, window,
                             [this, id] { SendCommand(id, Notify::Clicked); });
        } else if (auto* c = dynamic_cast<QComboBox*>(w)) {
            QObject::connect(c, &QComboBox::activated, window,
                             [this, id] { SendCommand(id, Notify::SelChange); });
        } else if (auto* s = dynamic_cast<HeldSlider*>(w)) {
            // Not a Qt signal but the slider's own callback, called when a hold ends or a wheel
            // notch moves it, not at every step of a drag.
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
            // If loading fails the label stays empty and the bitmap is freed at the end of this
            // block.
            if (bitmap->LoadResource(t.resource)) {
                // Shown before the move, after which the local pointer would be null.
                ShowPicture(static_cast<QLabel*>(w), bitmap.get());
                control.bitmap = std::move(bitmap);
            }
        }
        if (t.style & Hidden) {
            // An explicit hide outlasts the window's show() below, which would otherwise show this
            // child too. The flag is set along with it so that IsControlShown agrees.
            w->hide();
            control.shown = false;
        }
        if (t.style & Disabled) {
            w->setEnabled(false);
        }
        m_impl->controls.push_back(std::move(control));
    }

    // Runs when every control is in the list, so the Set and Get methods work in it, and before
    // the window is visible, so the user does not see it being filled in.
    OnInitDialog();
    // A dialog that ended itself during OnInitDialog is never shown. Create still returns true;
    // the caller learns of the end from the dialog's state.
    if (!m_ended) {
        window->show();
    }
    return true;
}

} // namespace ui
