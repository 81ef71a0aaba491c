// The key-state table behind GetAsyncKeyState.
#include "platform/ui/KeyState.h"
#include <array>

namespace ui {
namespace {
struct KeyTable
{
    std::array<bool, KeyState::kKeys> held{};
    // Set by a KeyDown that finds the key up and cleared when GetAsyncKeyState reads it. KeyUp
    // leaves it set, so a short tap between two reads is still reported.
    std::array<bool, KeyState::kKeys> pressed{};
};
KeyTable& Table()
{
    static KeyTable table;
    return table;
}
bool Valid(int key)
{
    return key >= 0 && key < KeyState::kKeys;
}
} // namespace

std::int16_t KeyState::GetAsyncKeyState(int virtualKey)
{
    if (!Valid(virtualKey)) {
        return 0;
    }
    KeyTable& t = Table();
    // Bit 15 makes the signed result negative while the key is held: 0x8001 on the first read
    // after the press, 0x8000 after that.
    std::uint16_t state = t.held[virtualKey] ? 0x8000u : 0u;
    if (t.pressed[virtualKey]) {
        state |= 1u;
        t.pressed[virtualKey] = false;
    }
    return static_cast<std::int16_t>(state);
}

bool KeyState::IsHeld(int virtualKey)
{
    return Valid(virtualKey) && Table().held[virtualKey];
}

void KeyState::KeyDown(int virtualKey)
{
    if (!Valid(virtualKey)) {
        return;
    }
    KeyTable& t = Table();
    // A repeated KeyDown without a KeyUp between them is not a new press.
    if (!t.held[virtualKey]) {
        t.pressed[virtualKey] = true;
    }
    t.held[virtualKey] = true;
}

void KeyState::KeyUp(int virtualKey)
{
    if (Valid(virtualKey)) {
        Table().held[virtualKey] = false;
    }
}

void KeyState::ReleaseAll()
{
    Table().held.fill(false);
    Table().pressed.fill(false);
}

} // namespace ui
