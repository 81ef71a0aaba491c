#pragma once
// The main dialog's mouse record, handed to every panel update. The panels
// read its state only; the pointer position comes from CockpitPointer.
struct CockpitMouse
{
    // States.
    static constexpr int kClear = 0;
    static constexpr int kLeftDown = 1;
    static constexpr int kRightDown = 2; // also the Home key
    static constexpr int kBack = 3;      // wheel toward the user, or Page Up
    static constexpr int kForward = 4;   // wheel away, or Page Down
    static constexpr int kDoubleClick = 5;

    int state = kClear;
    int x = 0; // main-picture pixels
    int y = 0;
};
