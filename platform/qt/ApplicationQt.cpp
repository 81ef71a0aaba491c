// The application object over QApplication; the key-state table is fed here
// from the key events of every window of the program.
#include "platform/qt/DialogWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/KeyState.h"
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QStyleFactory>
#include <QTimer>

namespace ui {
namespace {

// The Application built last, or null when there is none. The constructor sets it and Current
// hands it out.
Application* g_current = nullptr;

// Sees every key event of the program before its window does.
class KeyStateFeeder : public QObject
{
protected:
    // Only notes the key and then returns the base class's answer, which is false, so the event
    // still reaches its window.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A held key sends repeats, on some platforms as release and press pairs. Taking them
            // would make the key look released for a moment.
            if (!key->isAutoRepeat()) {
                const int vk = VirtualKeyOf(key->key(), key->modifiers() & Qt::KeypadModifier);
                if (type == QEvent::KeyPress) {
                    KeyState::KeyDown(vk);
                } else {
                    KeyState::KeyUp(vk);
                }
            }
        } else if (type == QEvent::ApplicationDeactivate) {
            // Releases are not seen while another program has the keyboard.
            KeyState::ReleaseAll();
        }
        return QObject::eventFilter(watched, event);
    }
};

// QApplication keeps a reference to the count and uses the array for its whole life, so
// EnsureToolkit passes these statics and not locals.
int g_argc = 1;
char g_arg0[] = "zz";
char* g_argv[] = {g_arg0, nullptr};

// Both places that create a QApplication come here, so keys are tracked however the toolkit was
// started. A filter on the application object sees the events of all its objects. Qt keeps just
// the pointer, which is why the feeder is static.
void SetUpToolkit(QApplication* app)
{
    static KeyStateFeeder feeder;
    app->installEventFilter(&feeder);
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        QApplication::setStyle(fusion);
    }
}

// Set only when the QApplication was created here, by the constructor or by EnsureToolkit. It
// stays null when the process already had one, and the destructor's delete then does nothing.
QApplication* g_ownToolkit = nullptr;

} // namespace

Application::Application(int& argc, char** argv)
{
    g_current = this;
    if (!QCoreApplication::instance()) {
        g_ownToolkit = new QApplication(argc, argv);
        SetUpToolkit(g_ownToolkit);
    }
}

Application::~Application()
{
    // A later Application may have taken over g_current; it is then left alone.
    if (g_current == this) {
        g_current = nullptr;
    }
    delete g_ownToolkit;
    g_ownToolkit = nullptr;
}

Application* Application::Current()
{
    return g_current;
}

int Application::Run()
{
    // When InitInstance returns false the event loop is not entered and the exit code is 0.
    if (InitInstance()) {
        return QApplication::exec();
    }
    return 0;
}

void Application::EnsureToolkit()
{
    if (!QCoreApplication::instance()) {
        g_ownToolkit = new QApplication(g_argc, g_argv);
        SetUpToolkit(g_ownToolkit);
    }
}

void Application::PumpMessages()
{
    // Sends what is posted, then handles what is waiting, and returns at once when there is
    // nothing.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Application::WaitForMessages(int maxMilliseconds)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Without a dispatcher, or with no time to wait, this is a single pass without waiting.
    if (!dispatcher || maxMilliseconds <= 0) {
        PumpMessages();
        return;
    }
    // The timer wakes the dispatcher when no message comes in time.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(maxMilliseconds);
    // Returns after the first events are handled, which can be well before the time is up.
    dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wake.stop();
}

// Gives 0 for a key without an entry. Key_7 becomes Numpad0 + 7 on the keypad and '7' elsewhere.
int VirtualKeyOf(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return keypad ? vk::Numpad0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return vk::F1 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Tab:
        return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Control:
        return vk::Control;
    case Qt::Key_Alt:
        return vk::Menu;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_PageUp:
        return vk::Prior;
    case Qt::Key_PageDown:
        return vk::Next;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Asterisk:
        return vk::Multiply;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return keypad ? vk::Add : vk::OemPlus;
    // Qt names the character and not the key, so the same key arrives as Key_Underscore when
    // shifted. Both names must give one code, or a release after Shift changed would miss its
    // press.
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return keypad ? vk::Subtract : vk::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return keypad ? vk::Decimal : vk::OemPeriod;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return vk::OemComma;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return keypad ? vk::Divide : vk::Oem2;
    default:
        return 0;
    }
}

} // namespace ui
