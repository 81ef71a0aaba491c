// The main dialog's keyboard: Home, PageUp and PageDown as mouse-record
// states for the cockpit knobs, and typing on the MCDU while "Use Keyboard"
// is ticked. Both read the asynchronous key state, so the keys act whichever
// window has the focus.
#include "app/CZidozizDlg.h"
#include "cockpit/CockpitPointer.h"
#include "platform/ui/KeyState.h"

namespace {
bool IsHeld(int virtualKey)
{
    return (static_cast<unsigned>(ui::KeyState::GetAsyncKeyState(virtualKey)) & 0x8000u) != 0;
}
} // namespace

void CZidozizDlg::ReadKeyboardControls()
{
    // The arrows are polled (clearing their press bits) but move nothing.
    for (int key : {ui::vk::Left, ui::vk::Right, ui::vk::Up, ui::vk::Down}) {
        ui::KeyState::GetAsyncKeyState(key);
    }
    // The same pointer as the cockpit update sets: the controls read it relative to the picture.
    CockpitPointer::Set(m_mouse.x, m_mouse.y);

    // A later key in this order overrides an earlier one.
    if (IsHeld(ui::vk::Next)) {
        m_mouse.state = CockpitMouse::Forward;
    }
    if (IsHeld(ui::vk::Prior)) {
        m_mouse.state = CockpitMouse::Back;
    }
    if (IsHeld(ui::vk::Home)) {
        m_mouse.state = CockpitMouse::RightDown;
    }
}

void CZidozizDlg::ReadKeyboardMcdu()
{
    char typed[KeyboardMcduReader::kKeyCount];
    const int n = m_keyboard.Read(typed, KeyboardMcduReader::kKeyCount);
    for (int i = 0; i < n; ++i) {
        m_cockpitManager.TypeMcduCharacter(typed[i]);
    }
}

void CZidozizDlg::OnUseKeyboard()
{
    m_useKeyboard = !m_useKeyboard;
    SetCheck(IdUseKeyboard, m_useKeyboard ? 1 : 0);
    UpdateControls();
}
