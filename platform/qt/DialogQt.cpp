// ui::Dialog over Qt Widgets: building and running the dialog, its command
// table, menu, window, scroll bar, paints and timers.
#include "platform/qt/BitmapImpl.h"
#include "platform/qt/DialogImpl.h"
#include "platform/qt/GdiObjectsQt.h"
#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace ui {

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
    // The timers are only stopped here: SetTimer makes them children of the window, so deleting it
    // below deletes them too.
    for (auto& [id, timer] : m_impl->timers) {
        timer->stop();
    }
    m_impl->timers.clear();
    m_impl->controls.clear();
    m_impl->scrollBar = nullptr;
    delete m_impl->window;
    m_impl->window = nullptr;
}

// Creates the window, runs it until EndDialog has set a result, then destroys it and gives the
// focus back to the owner. A ModalScript, when set, takes the place of the event loop.
int Dialog::DoModal()
{
    if (m_impl->window) {
        return -1; // already running
    }
    m_impl->modal = true;
    // The keyboard goes back where it was in the owner's window once the dialog has gone, with or
    // without a window manager to hand it back.
    QWidget* ownerWindow = m_parent ? WindowOf(*m_parent) : nullptr;
    // A QPointer, because the focused widget may be deleted while the dialog runs; it then reads
    // as null and the owner window itself takes the focus.
    QPointer<QWidget> ownerFocus = ownerWindow ? ownerWindow->focusWidget() : nullptr;
    Create();
    int result = m_result;
    // A handler run during Create may already have called EndDialog. The loop is then never
    // entered and the result read above stands.
    if (!m_ended) {
        if (ModalScript::IsSet()) {
            const int scripted = ModalScript::Play(*this);
            // A script that called EndDialog itself has set the result; its return value counts
            // only when it did not.
            if (!m_ended) {
                m_ended = true;
                m_result = scripted;
            }
        } else {
            m_impl->window->exec();
        }
        result = m_result;
    }
    // Must come before modal is cleared: DestroyWindow deletes the window at once only for a modal
    // dialog.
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
    // The first result stands: a second call, say from a handler that runs while the dialog is
    // closing, changes nothing.
    if (!m_impl->window || m_ended) {
        return;
    }
    m_ended = true;
    m_result = result;
    if (m_impl->modal) {
        // Only leaves exec(). This may be running inside one of the window's own events, so
        // DoModal deletes the window after the loop has returned.
        m_impl->window->done(result);
    } else {
        DestroyWindow();
    }
}

void Dialog::DestroyWindow()
{
    // m_destroying stops an OnDestroy handler that calls back into here from starting the teardown
    // a second time.
    if (!m_impl->window || m_impl->destroyed || m_destroying) {
        return;
    }
    m_destroying = true;
    // Runs while the window and its controls still exist and IsCreated is still true, so a handler
    // can still read them.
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
    // A modeless window is hidden and marked destroyed but stays allocated until the destructor,
    // as the call may come from one of its own events. A modal one has left its loop by the time
    // DoModal calls this, and clearing the fields lets DoModal run again.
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
    // When an exchange fails the dialog stays open, so the user can correct the entry.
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
    // Command 0 stands for a separator, so its text is dropped. OpenMenu draws it as a line and
    // ChooseSystemMenu refuses it.
    m_systemMenu.push_back({command, command == 0 ? "" : (text ? text : "")});
    // Until an entry is appended, OpenSystemMenu and the menu keys leave the window's menu closed.
    m_ownMenuEntries = true;
}

bool Dialog::OpenSystemMenu(Point at)
{
    DialogWindow* window = m_impl->window;
    // On false the caller treats the press as an ordinary right click. A point on a shown control
    // is refused, but one on a group box counts as the dialog's face.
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
    // The menu closes even if the command turns out not to be listed. It must close before
    // OnSysCommand, which may end the dialog and delete the window.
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
    // False means either that there is no live window or that an exchange failed; OnOK treats both
    // alike.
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
    // There is one handler for each pair of id and code: binding the pair again replaces the old
    // handler.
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
        // A binding with an empty handler counts as none, so the caller gets false.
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
    // Refuses what a user could not click either: a missing, disabled or hidden control.
    if (!c || !IsCreated() || !c->widget->isEnabled() || !c->shown) {
        return false;
    }
    if (auto* b = dynamic_cast<QAbstractButton*>(c->widget)) {
        b->click(); // toggles check boxes and radio buttons, then the handler
        return true;
    }
    // Controls that are not Qt buttons have no click() to call, so their Clicked handler is run
    // directly.
    return SendCommand(id, Notify::Clicked);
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
    // The scroll bar lies within the window, so its height is taken off the client area: a 200
    // high window with a 16 high bar leaves 192 - 8 = 184.
    const int bar = m_impl->scrollBar ? m_impl->scrollBar->height() : 0;
    return {0, 0, m_impl->window->width(), m_impl->window->height() - bar};
}

void Dialog::SetScrollRange(int minimum, int maximum)
{
    m_impl->scrollMin = minimum;
    // Keeps the maximum from falling below the minimum, which std::clamp requires: a range of 10
    // to 5 becomes 10 to 10. The position is then pulled into the new range.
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
    // The position is kept here even without a bar, so GetScrollPos answers the clamped value
    // either way.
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
    // Line and page steps go through the bar itself, as if the user had clicked it. Other codes go
    // straight to OnHScroll, and the bar then follows the position the handler left in scrollPos.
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
        // The handler may have destroyed the window and the bar with it, so the bar is touched
        // only if it is still the current one.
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
    // With only changes painted, update() would just show the old picture again. RequestPaint
    // makes OnPaint run and report what it changed.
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
    // The rectangle is not needed in this mode: OnPaint reports the changed areas itself through
    // PictureChanged.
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
        // Paints at once; paintEvent runs OnPaint first in this mode.
        window->repaint();
        return;
    }
    // Must come before the pending rectangle is read, since OnPaint adds to it through
    // PictureChanged.
    window->PaintIfRequested();
    const QRect pending = window->PendingPictureRect();
    if (!pending.isEmpty()) {
        window->repaint(pending);
    }
}

void Dialog::SetPaintsChangesOnly(bool on)
{
    // Kept apart from the window's own flag, so the setting can be made and read while there is no
    // window.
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
    // Two flags work together: this one makes HoldText keep the texts of controls, and the
    // window's holds back its paints and updates.
    m_impl->holding = true;
    if (m_impl->window) {
        m_impl->window->HoldChanges(true);
    }
}

bool Dialog::IsHoldingChanges() const
{
    return m_impl->holding;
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
    // Built from left and width because QRect::right() is the last column inside, while Rect's
    // right edge lies one past it: left 10 and width 5 give 15, not 14.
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
    // The stride is counted in pixels: a line of 400 bytes is 100 pixels of 4 bytes. The pointer
    // must not be kept across a ResizeSurface, which replaces the image.
    return {reinterpret_cast<std::uint32_t*>(s.bits()), s.width(), s.height(),
            static_cast<int>(s.bytesPerLine() / 4)};
}

Bitmap Dialog::GrabWindow() const
{
    Bitmap b;
    if (m_impl->window) {
        // grab() renders the window anew through paintEvent, so OnPaint runs here too unless only
        // changes are painted. The result stays a null bitmap when there is no window.
        ImageOf(b) = m_impl->window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    return b;
}

bool Dialog::SetTimer(unsigned id, int periodMs)
{
    if (!IsCreated() || periodMs <= 0) {
        return false;
    }
    // A reference into the map: a new id starts as null and gets its timer below. A known id keeps
    // its timer and single connection, and only restarts with the new period.
    QTimer*& timer = m_impl->timers[id];
    if (!timer) {
        timer = new QTimer(m_impl->window);
        // The window is the connection's context, so the lambda cannot be called once the window
        // is deleted.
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
    // OnTimer may kill its own timer, whose signal is then still being delivered, so the object is
    // deleted later.
    it->second->deleteLater();
    m_impl->timers.erase(it);
    return true;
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
    // Built at first use and shared by all dialogs, so nested dialogs see the same script and add
    // to the same list of runs.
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
    // Removes only the script; recorded runs stay until ClearRuns.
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
    // DoModal records a run at its end, so a nested dialog is listed before the one that opened
    // it. A null caption is recorded as empty text.
    State().runs.push_back({t.id, t.caption ? t.caption : "", result});
}

} // namespace ui
