#pragma once
// The description a panel fills for a toggle switch.
struct SwitchDescription
{
    static constexpr int kNameSize = 1024;

    const char* folder = "";        // the cockpit bitmap folder
    int kind = 0;                   // 1..6
    char images[3][kNameSize] = {}; // positions 0, 1, 2 (kinds 2 and 4: the first two)
    int left = 0;                   // the panel's pixel origin
    int top = 0;
    int x = 0; // panel units
    int y = 0;
    double scale = 1.0;
};
