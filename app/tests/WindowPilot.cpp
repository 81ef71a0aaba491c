/*
 * Drives the trainer's main dialog by building Qt mouse, wheel and key events and sending them
 * synchronously to the widget found at a place in the window. Actions on the drawn cockpit, the
 * sliders and the main window's keyboard run model steps through the caller's callback between
 * press and release, so the model has time to see the input held and then let go. Clicks on dialog
 * controls and typing into dialog fields run no steps and just pump the message queue. The readers
 * take text from the shared record, the panels or the widgets as they stand at the call, so a
 * caller runs the steps it needs before reading. Double clicks are worked out here from model
 * steps, using the last press remembered across calls.
 */
#include "app/tests/WindowPilot.h"

#include "cockpit/CFcuPanel.h"
#include "cockpit/CNavPanel.h"
#include "core/record/FmaBlock.h"
#include "mcdu/CMcduPanel.h"
#include "mcdu/tests/McduScreenDump.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

QWidget* WindowOf(const ui::Dialog& dialog)
{
    return static_cast<QWidget*>(dialog.GetNativeWindow());
}

// The dialog's control with the id: the widget at the centre of its rectangle.
QWidget* ControlOf(const ui::Dialog& dialog, int id)
{
    QWidget* window = WindowOf(dialog);
    const ui::Rect r = dialog.GetControlRect(id);
    // A rectangle without width is taken as no control, so a caller gets null instead of whatever
    // lies at that point.
    if (window == nullptr || r.right <= r.left) {
        return nullptr;
    }
    const QPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // childAt passes over hidden widgets but returns disabled ones, so callers that care must test
    // isEnabled themselves. If another widget covers the centre, that one is returned.
    QWidget* w = window->childAt(centre);
    // A control drawn inside another (a frame's child) is the deepest widget at the place.
    return w;
}

void SendMouse(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    // Qt's convention for the held buttons is that a press already includes its own button, a
    // release no longer does, and a move names no button but lists those held. Callers pass both
    // values to match.
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A click as the user gives it: button down and up over the widget.
bool ClickWidget(QWidget* w)
{
    if (w == nullptr) {
        return false;
    }
    const QPointF centre(w->width() / 2.0, w->height() / 2.0);
    SendMouse(w, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    // Handles what the click posted before returning. No model steps run here, so effects that
    // wait for a frame show up after the caller's next run.
    ui::Application::PumpMessages();
    return true;
}

// The keyboard's key of a character ('\b' is Backspace); 0 for none.
int KeyFor(char c)
{
    // Qt's letter and digit keys are consecutive, so 'C' gives Key_A + 2, which is Key_C.
    // Lower-case letters fall through to 0, and a caller that accepts them must raise them first.
    if (c >= 'A' && c <= 'Z') {
        return Qt::Key_A + (c - 'A');
    }
    if (c >= '0' && c <= '9') {
        return Qt::Key_0 + (c - '0');
    }
    switch (c) {
    case '/':
        return Qt::Key_Slash;
    case '.':
        return Qt::Key_Period;
    case '-':
        return Qt::Key_Minus;
    case '+':
        return Qt::Key_Plus;
    case '\b':
        return Qt::Key_Backspace;
    default:
        return 0;
    }
}

// A key pressed or released with the character it types.
void SendKey(QWidget* target, QEvent::Type type, int key, char typed)
{
    // Plus is sent as a shifted key, the other characters without modifiers.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Plus ? Qt::ShiftModifier : Qt::NoModifier;
    // Backspace carries no text, so the receiver has to act on the key code. For the rest, the
    // text keeps the character as given, even where the key code stands for its capital.
    const QString text = typed != '\b' ? QString(QChar::fromLatin1(typed)) : QString();
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

} // namespace

// The dialog and its record are held by reference: the record must exist at construction, and both
// must outlive the pilot.
WindowPilot::WindowPilot(const CZidozizDlg& dlg, RunSteps run)
    : m_dlg(dlg), m_record(*dlg.Probe().GetRecord()), m_run(std::move(run))
{
}

// ---- The mouse on the main picture ----------------------------------------------------------------

ui::Point WindowPilot::At(const CBaseCockpitControl& control, Where where)
{
    // The size's right and bottom serve as width and height. For a control 80 wide, x is 40 at the
    // centre, 60 and 20 for the halves, 13 and 66 for the thirds, each the middle of its part
    // after integer division.
    const gdi::Rect size = control.GetSize();
    const int w = size.right, h = size.bottom;
    int x = w / 2;
    switch (where) {
    case Where::Centre:
        break;
    case Where::RightHalf:
        x = w * 3 / 4;
        break;
    case Where::LeftHalf:
        x = w / 4;
        break;
    case Where::LeftThird:
        x = w / 6;
        break;
    case Where::RightThird:
        x = w * 5 / 6;
        break;
    }
    return {control.GetX() + x, control.GetY() + h / 2};
}

void WindowPilot::MouseEvent(int type, ui::Point p, int button)
{
    QWidget* window = WindowOf(m_dlg);
    if (window == nullptr) {
        return;
    }
    // The event goes to the widget under the pointer, as the toolkit sends it; the picture's
    // own face passes it on to the window.
    const QPoint at(p.x, p.y);
    // Looked up anew for each event, so a release goes to the widget at the point at that moment,
    // even if it isn't the one that got the press. Bare window area falls back to the window
    // itself.
    QWidget* target = window->childAt(at);
    if (target == nullptr) {
        target = window;
    }
    const QPointF local = target->mapFrom(window, QPointF(at));
    const auto b = static_cast<Qt::MouseButton>(button);
    const auto t = static_cast<QEvent::Type>(type);
    SendMouse(target, t, local, b, t == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::MouseButtons());
    if (t != QEvent::MouseButtonPress) {
        return;
    }
    // As the toolkit delivers a second press of the same button within the double-click time and
    // distance: the press, then a double click; the press after that is a first press again.
    const std::uint32_t now = const_cast<CZidozizDlg&>(m_dlg).Probe().GetFrameStep().GetFrameCounter();
    const QStyleHints* hints = QGuiApplication::styleHints();
    // Time is counted in model steps, so the outcome doesn't depend on how fast the test runs. The
    // unsigned difference stays right when the counter wraps. A tap takes 6 + 4 steps, giving
    // about 167 ms between presses, while PressKey takes 16 + 8, giving 400 ms, which isn't below
    // an interval of 400.
    const double sinceLast = (now - m_lastPressStep) * 1000.0 / 60.0; // ms at 60 model steps a second
    const int apart = std::abs(p.x - m_lastPress.x) + std::abs(p.y - m_lastPress.y);
    // The button is 0 before the first press and after a double click, and no real button equals
    // 0, so neither case can pair with the next press.
    const bool doubleClick = m_lastPressButton == button && sinceLast < hints->mouseDoubleClickInterval() &&
                             apart <= hints->mouseDoubleClickDistance();
    if (doubleClick) {
        SendMouse(target, QEvent::MouseButtonDblClick, local, b, Qt::MouseButtons(b));
        ++m_doubleClicks;
    }
    // Clearing the button makes a third quick press count as a first one: four quick presses give
    // two double clicks, not three.
    m_lastPressButton = doubleClick ? 0 : button;
    m_lastPressStep = now;
    m_lastPress = p;
}

void WindowPilot::Click(ui::Point p, int heldSteps, int afterSteps)
{
    MouseEvent(QEvent::MouseButtonPress, p, Qt::LeftButton);
    Run(heldSteps);
    MouseEvent(QEvent::MouseButtonRelease, p, Qt::LeftButton);
    Run(afterSteps);
}

void WindowPilot::RightClick(ui::Point p, int heldSteps, int afterSteps)
{
    MouseEvent(QEvent::MouseButtonPress, p, Qt::RightButton);
    Run(heldSteps);
    MouseEvent(QEvent::MouseButtonRelease, p, Qt::RightButton);
    Run(afterSteps);
}

void WindowPilot::Wheel(ui::Point p, bool towardPilot)
{
    QWidget* window = WindowOf(m_dlg);
    if (window == nullptr) {
        return;
    }
    const QPointF at(p.x, p.y);
    QWidget* target = window->childAt(QPoint(p.x, p.y));
    if (target == nullptr) {
        target = window;
    }
    const QPointF local = target->mapFrom(window, at);
    // An angle delta of 120 is one notch in Qt, negative when the wheel turns toward the user.
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, towardPilot ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    // Long enough for the knob's push or pull to be read and its indication to end.
    Run(88);
}

void WindowPilot::PressKey(const CBaseCockpitControl& key)
{
    // Press to press this takes 24 steps, so pressing the same key twice is slower than two taps.
    Click(At(key), kKeyHeldSteps, kKeyAfterSteps);
}

bool WindowPilot::TurnKnob(const CBaseCockpitControl& knob, const std::function<int()>& value, int target)
{
    // The value is read again before each click, so a click must take effect within its 8 steps. A
    // target that the value jumps over, such as 105 when it moves by tens, makes the knob go back
    // and forth until the 500 clicks are used up, and the result is false.
    for (int n = 0; n < 500 && value() != target; ++n) {
        Click(At(knob, value() < target ? Where::RightHalf : Where::LeftHalf), 4, 4);
    }
    return value() == target;
}

bool WindowPilot::TurnSelector(const CBaseCockpitControl& knob, const std::function<int()>& position,
                               int target)
{
    for (int n = 0; n < 8 && position() != target; ++n) {
        // Adding 2 modulo 8 renumbers the positions so that 6 becomes 0 and the clockwise run 6,
        // 7, 0, 1, 2, 3 rises from 0 to 5. From 7 to 1 compares 1 with 3 and turns clockwise,
        // where the raw numbers would turn it the other way. The whole run is five clicks, within
        // the limit of eight.
        const bool clockwise = ((position() + 2) & 7) < ((target + 2) & 7);
        Click(At(knob, clockwise ? Where::RightHalf : Where::LeftHalf), 8, 4);
    }
    return position() == target;
}

// ---- The MCDU -------------------------------------------------------------------------------------

const CMcduPanel& WindowPilot::Mcdu() const
{
    return m_dlg.Probe().GetCockpitManager().GetMcduPanel();
}

const CFcuPanel& WindowPilot::Fcu() const
{
    return m_dlg.Probe().GetCockpitManager().GetFcuPanel();
}

const CNavPanel& WindowPilot::Efis() const
{
    return m_dlg.Probe().GetCockpitManager().GetEfisPanel();
}

void WindowPilot::PressPage(int pageKey)
{
    PressKey(Mcdu().GetPageKey(pageKey));
}

void WindowPilot::PressArrow(int arrowKey)
{
    PressKey(Mcdu().GetArrowKey(arrowKey));
}

void WindowPilot::PressLine(int line)
{
    // Left keys take indices 0 to 5 and right keys 6 to 11: 1 gives 0, -1 gives 6, -6 gives 11.
    // The line must not be 0, which would land on 5, the key of 6L.
    PressKey(Mcdu().GetLineSelectKey(line > 0 ? line - 1 : 5 - line));
}

void WindowPilot::PressClr()
{
    PressKey(Mcdu().GetClrKey());
}

const CBaseCockpitControl* WindowPilot::CharacterKey(char c) const
{
    // The character keys: the letters, then - + (26, 27), the digits 1-9 (29-37), . 0 / (38-40).
    const int n = c >= 'A' && c <= 'Z'   ? c - 'A'
                  : c >= '1' && c <= '9' ? 29 + (c - '1')
                  : c == '-'             ? 26
                  : c == '+'             ? 27
                  : c == '.'             ? 38
                  : c == '0'             ? 39
                  : c == '/'             ? 40
                                         : -1;
    // Index 28 belongs to no character here. Lower-case letters and the space have no key either
    // and give null.
    return n < 0 ? nullptr : &Mcdu().GetCharacterKey(n);
}

bool WindowPilot::TypeOnMcdu(const std::string& text)
{
    for (const char c : text) {
        const CBaseCockpitControl* key = CharacterKey(c);
        if (key == nullptr) {
            // The characters before the unknown one have already been pressed and are not taken
            // back.
            return false;
        }
        PressKey(*key);
    }
    return true;
}

bool WindowPilot::EnterOnLine(const std::string& text, int line)
{
    // After a failure the line key is left alone. True means the keys were pressed, not that the
    // MCDU accepted the entry, and empty text presses just the line key.
    if (!TypeOnMcdu(text)) {
        return false;
    }
    PressLine(line);
    return true;
}

// ---- The window's controls ------------------------------------------------------------------------

void WindowPilot::ClickButton(int id)
{
    // The result is dropped, so a missing control goes unnoticed here, and a disabled one is still
    // sent the events. Use IsEnabled first where that matters.
    ClickWidget(ControlOf(m_dlg, id));
}

bool WindowPilot::IsEnabled(int id) const
{
    const QWidget* w = ControlOf(m_dlg, id);
    return w != nullptr && w->isEnabled();
}

bool WindowPilot::IsChecked(int id) const
{
    // The cast gives null for a missing control and for one that isn't a button, so false covers
    // those cases as well as an unchecked button.
    const auto* b = dynamic_cast<const QAbstractButton*>(ControlOf(m_dlg, id));
    return b != nullptr && b->isChecked();
}

std::string WindowPilot::ButtonText(int id) const
{
    const auto* b = dynamic_cast<const QAbstractButton*>(ControlOf(m_dlg, id));
    // Qt returns the text with any '&' that marks a shortcut letter.
    return b != nullptr ? b->text().toStdString() : std::string();
}

namespace {

// Where the handle's centre stands with the slider at the position, in the slider's pixels.
QPointF SliderPoint(const QSlider& slider, int position)
{
    // QSlider's own initStyleOption is protected, so the option is filled by hand. The style
    // computes the rectangles from these fields, and they must agree with what the slider uses
    // when it turns a pointer place back into a position.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    // True for a vertical slider of normal appearance, which puts its minimum at the bottom.
    option.upsideDown = slider.invertedAppearance() != (slider.orientation() == Qt::Vertical);
    option.subControls = QStyle::SC_SliderHandle | QStyle::SC_SliderGroove;
    QStyle* style = slider.style();
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const bool vertical = slider.orientation() == Qt::Vertical;
    const int length = vertical ? handle.height() : handle.width();
    // The handle's leading edge can travel the groove's length less the handle's own. With a
    // groove of 220 from 0, a handle of 20 and a range of 0 to 100, the span is 200 and position
    // 25 gives an offset of 50.
    const int span = (vertical ? groove.height() : groove.width()) - length;
    const int start = vertical ? groove.top() : groove.left();
    const int offset = QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), position, span,
                                                       option.upsideDown);
    const QPointF centre = handle.center();
    // The centre's distance from the handle's leading edge, 9 for a handle of 20 pixels since
    // QRect rounds its centre down. Added to the start and offset, it makes the example's x 59.
    const QPointF grip = centre - (vertical ? QPointF(0, handle.top()) : QPointF(handle.left(), 0));
    return vertical ? QPointF(centre.x(), start + offset + grip.y())
                    : QPointF(start + offset + grip.x(), centre.y());
}

} // namespace

QSlider* WindowPilot::SliderOf(int id) const
{
    return dynamic_cast<QSlider*>(ControlOf(m_dlg, id));
}

int WindowPilot::SliderShows(int id) const
{
    const QSlider* slider = SliderOf(id);
    // The value can lag behind the handle during a drag when the slider's tracking is off. -1
    // stands for no slider at the place.
    return slider != nullptr ? slider->value() : -1;
}

void WindowPilot::DragSlider(int id, int position, int pauseSteps)
{
    QSlider* slider = SliderOf(id);
    if (slider == nullptr) {
        return;
    }
    // The handle taken where it stands, moved a little at a time over a few frames, held still a
    // moment at the place, then let go.
    constexpr int kMoves = 5, kStepsPerMove = 2;
    // Both ends are computed before the press, while the handle still rests at its value.
    const QPointF from = SliderPoint(*slider, slider->value());
    const QPointF to = SliderPoint(*slider, position);
    SendMouse(slider, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Run(kStepsPerMove);
    for (int i = 1; i <= kMoves; ++i) {
        // Equal fifths of the way: from 60 to 160 the pointer visits 80, 100, 120, 140 and 160.
        // The last move lands on the target itself, so the release there adds no movement.
        const QPointF at = from + (to - from) * (static_cast<double>(i) / kMoves);
        SendMouse(slider, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        Run(kStepsPerMove);
    }
    Run(pauseSteps);
    SendMouse(slider, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    Run(kKeyAfterSteps);
}

void WindowPilot::PressSliderHandle(int id)
{
    if (QSlider* slider = SliderOf(id)) {
        SendMouse(slider, QEvent::MouseButtonPress, SliderPoint(*slider, slider->value()), Qt::LeftButton,
                  Qt::LeftButton);
    }
}

void WindowPilot::MoveSliderHandle(int id, int position)
{
    if (QSlider* slider = SliderOf(id)) {
        SendMouse(slider, QEvent::MouseMove, SliderPoint(*slider, position), Qt::NoButton, Qt::LeftButton);
    }
}

void WindowPilot::ReleaseSliderHandle(int id)
{
    if (QSlider* slider = SliderOf(id)) {
        // Uses the slider position rather than the value, because without tracking the value still
        // shows the old place until the release.
        SendMouse(slider, QEvent::MouseButtonRelease, SliderPoint(*slider, slider->sliderPosition()),
                  Qt::LeftButton, Qt::NoButton);
    }
}

void WindowPilot::ClickSliderTrack(int id, int toward, int heldSteps)
{
    QSlider* slider = SliderOf(id);
    if (slider == nullptr) {
        return;
    }
    // The point is fixed for press and release even if the handle moves beneath it meanwhile. If
    // the slider already stands at this position, the press meets the handle instead of the track.
    const QPointF at = SliderPoint(*slider, toward);
    SendMouse(slider, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Run(heldSteps);
    SendMouse(slider, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    Run(kKeyAfterSteps);
}

void WindowPilot::PressSliderKey(int id, int key, int heldSteps)
{
    QSlider* slider = SliderOf(id);
    if (slider == nullptr) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // Sent straight to the slider, so this neither needs nor sets the focus. The hold is one press
    // with no repeated key events.
    QApplication::sendEvent(slider, &press);
    Run(heldSteps);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(slider, &release);
    Run(kKeyAfterSteps);
}

bool WindowPilot::ClickIn(const ui::Dialog& dialog, int id)
{
    QWidget* w = ControlOf(dialog, id);
    // A disabled control is refused, unlike in ClickButton, so true means the click went to an
    // enabled widget.
    if (w == nullptr || !w->isEnabled()) {
        return false;
    }
    return ClickWidget(w);
}

bool WindowPilot::TypeIn(const ui::Dialog& dialog, int id, const std::string& text)
{
    QWidget* w = ControlOf(dialog, id);
    if (w == nullptr || !w->isEnabled()) {
        return false;
    }
    // Nothing clears the field first, so a caller replacing its text has to include the
    // backspaces.
    ClickWidget(w);
    for (const char c : text) {
        // Capitals are used just to find the key; the event's text keeps the character's own case,
        // so 'a' is typed as 'a'.
        const int key = KeyFor(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        if (key == 0) {
            // What was typed before this character stays in the field.
            return false;
        }
        SendKey(w, QEvent::KeyPress, key, c);
        SendKey(w, QEvent::KeyRelease, key, c);
    }
    ui::Application::PumpMessages();
    return true;
}

std::string WindowPilot::TextIn(const ui::Dialog& dialog, int id)
{
    QWidget* w = ControlOf(dialog, id);
    if (const auto* e = dynamic_cast<const QLineEdit*>(w)) {
        return e->text().toStdString();
    }
    if (const auto* b = dynamic_cast<const QAbstractButton*>(w)) {
        return b->text().toStdString();
    }
    // Reached for other kinds of control and when no widget is found at the place.
    return dialog.GetControlText(id);
}

bool WindowPilot::IsEnabledIn(const ui::Dialog& dialog, int id)
{
    const QWidget* w = ControlOf(dialog, id);
    return w != nullptr && w->isEnabled();
}

// ---- The keyboard ---------------------------------------------------------------------------------

bool WindowPilot::TypeOnKeyboard(const std::string& text)
{
    QWidget* window = WindowOf(m_dlg);
    if (window == nullptr) {
        return false;
    }
    for (const char c : text) {
        const int key = KeyFor(c);
        if (key == 0) {
            return false;
        }
        // Asked again for each character, since the steps run in between may move the focus. The
        // release goes to the widget that got the press, so that widget must survive the four
        // steps.
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        SendKey(target, QEvent::KeyPress, key, c);
        Run(4);
        SendKey(target, QEvent::KeyRelease, key, c);
        Run(4);
    }
    return true;
}

// ---- What the pilot reads -------------------------------------------------------------------------

std::string WindowPilot::Title() const
{
    return mcdu_test::McduLineText(m_record.mcduFms.mcduScreens[0].title);
}

std::string WindowPilot::Line(int n) const
{
    // The line number must be 1 to 6, as it is turned into an array index without a check.
    return mcdu_test::McduLineText(m_record.mcduFms.mcduScreens[0].dataLines[n - 1]);
}

std::string WindowPilot::Label(int n) const
{
    return mcdu_test::McduLineText(m_record.mcduFms.mcduScreens[0].labelLines[n - 1]);
}

std::string WindowPilot::Scratchpad() const
{
    return Mcdu().GetScratchpadText();
}

std::string WindowPilot::Screen() const
{
    return mcdu_test::McduScreenDump(m_record.mcduFms.mcduScreens[0]) + "[" + Scratchpad() + "]\n";
}

std::string WindowPilot::Fma(int column, int row) const
{
    const FmaCell& c = m_record.displayOutputs.fma[0].cells[FmaBlock::Cell(column, row)];
    // The length is bounded by the field's size, so a cell filled to its last character without a
    // terminating null still reads correctly.
    return std::string(c.text, strnlen(c.text, sizeof c.text));
}

std::string WindowPilot::FmaCommon() const
{
    const FmaWideCell& c = m_record.displayOutputs.fma[0].wide[FmaBlock::kCommonCell];
    return std::string(c.text, strnlen(c.text, sizeof c.text));
}

std::string WindowPilot::FmaDump() const
{
    std::string out;
    for (int row = 0; row < FmaBlock::kRows; ++row) {
        for (int column = 0; column < FmaBlock::kColumns; ++column) {
            // The brackets keep blank cells and trailing spaces visible in the dump.
            out += "[" + Fma(column, row) + "]";
        }
        out += "\n";
    }
    return out + "common [" + FmaCommon() + "]\n";
}

std::string WindowPilot::Status(int n) const
{
    // Numbered from 1 for callers and from 0 in the dialog.
    const EcamLineRecord& line = m_dlg.Probe().GetStatusLine(n - 1);
    return std::string(line.text, strnlen(line.text, sizeof line.text));
}

std::string WindowPilot::StatusDump() const
{
    std::string out;
    for (int n = 1; n <= CZidozizDlg::kStatusLineCount; ++n) {
        out += "  " + Status(n) + "\n";
    }
    return out;
}

std::string WindowPilot::MessageLine() const
{
    return m_dlg.GetControlText(CZidozizDlg::IdMessageText);
}

std::string WindowPilot::FcuWindow(int window) const
{
    return Fcu().GetWindowText(window);
}

std::string WindowPilot::ToWaypoint() const
{
    const ToWaypointRecord& to = m_record.mcduFms.toWaypoint;
    return std::string(to.ident, strnlen(to.ident, sizeof to.ident));
}

int WindowPilot::CountPixels(const ui::Rect& area, std::uint32_t pixel)
{
    ui::Bitmap grab = m_dlg.GrabWindow();
    const ui::PixelBuffer pixels = grab.Pixels();
    int n = 0;
    // The area is clipped to the picture, with right and bottom excluded: from -5 to 10, columns 0
    // to 9 are counted. An area that is empty or wholly outside gives 0.
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, pixels.height); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, pixels.width); ++x) {
            // Alpha is forced to opaque on both sides so that colour alone decides: 0x00FF0000
            // matches 0xFFFF0000. The comparison adds 1 or 0.
            n += (pixels.Row(y)[x] | 0xFF000000u) == (pixel | 0xFF000000u);
        }
    }
    return n;
}
