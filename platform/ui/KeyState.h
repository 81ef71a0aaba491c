#pragma once
// The asynchronous key state: a table of the keys held, fed by the key events
// of every window of the program and read by virtual-key code.
#include <cstdint>

namespace ui {

// Virtual-key codes.
namespace vk {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Prior = 0x21; // Page Up
constexpr int Next = 0x22;  // Page Down
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
// '0'..'9' and 'A'..'Z' are their ASCII codes.
constexpr int Numpad0 = 0x60; // ..Numpad9 = 0x69
constexpr int Multiply = 0x6A;
constexpr int Add = 0x6B;
constexpr int Subtract = 0x6D;
constexpr int Decimal = 0x6E;
constexpr int Divide = 0x6F;
constexpr int F1 = 0x70; // ..F12 = 0x7B
constexpr int OemPlus = 0xBB;
constexpr int OemComma = 0xBC;
constexpr int OemMinus = 0xBD;
constexpr int OemPeriod = 0xBE;
constexpr int Oem2 = 0xBF; // slash
} // namespace vk

class KeyState
{
public:
    static constexpr int kKeys = 256;

    // Bit 15 set while the key is held; bit 0 set when it was pressed since the
    // previous query of that key (the query clears it).
    static std::int16_t GetAsyncKeyState(int virtualKey);
    static bool IsHeld(int virtualKey);

    // Fed by the windows' key events; tests press and release keys here.
    static void KeyDown(int virtualKey);
    static void KeyUp(int virtualKey);
    static void ReleaseAll();
};

} // namespace ui
