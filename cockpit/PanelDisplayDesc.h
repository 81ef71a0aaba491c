#pragma once
// The description a panel fills for a digital window.
struct PanelDisplayDesc
{
    int count = 0;           // cells
    const char* folder = ""; // the cockpit bitmap folder
    int x = 0;               // panel units
    int y = 0;
    int originX = 0; // the panel's pixel position
    int originY = 0;
    double scale = 1.0;
};
