#pragma once
// The main dialog's mouse record, which the cockpit panels read: the button
// state and the pointer position in main-picture pixels.

struct CockpitMouse
{
    enum State
    {
        Clear = 0,
        LeftDown = 1,
        RightDown = 2, // also the Home key
        Back = 3,      // wheel toward the user, right double click, Page Up
        Forward = 4,   // wheel away from the user, Page Down
        DoubleClick = 5,
    };

    int state = Clear;
    int x = 0;
    int y = 0;

    // A left press: the button down, or down again within the double-click time,
    // which is a press like the first.
    static bool IsLeftPress(int s) { return s == LeftDown || s == DoubleClick; }
    bool IsLeftPress() const { return IsLeftPress(state); }
};
