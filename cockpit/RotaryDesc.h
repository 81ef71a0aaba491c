#pragma once
// The description a panel fills for a rotary knob. The images are read from
// <folder>\RotaryKnobs\<file name>.
struct RotaryDesc
{
    const char* folder = "";
    const char* files[3] = {"", "", ""}; // pulled, pushed, normal: images 0, 1, 2
    int x = 0;                           // panel units
    int y = 0;
    int originX = 0;
    int originY = 0;
    int step = 1;
    int maximum = 0;
    int minimum = 0;
    double scale = 1.0;
};
