#pragma once
// The description of one character cell of a digital window.
struct SegmentDesc
{
    int index = 0;           // cell index in its window
    const char* folder = ""; // the cockpit bitmap folder
    int x = 0;               // pixels: the window's position
    int y = 0;
};
