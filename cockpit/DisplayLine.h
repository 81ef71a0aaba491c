#pragma once
// A line of the drawing surface, from (x1, y1) to (x2, y2), in pixels.
struct DisplayLine
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};
