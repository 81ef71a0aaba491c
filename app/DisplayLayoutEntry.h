#pragma once
// One display's place on the main picture, in pixels: left = x, top = y,
// right = x + width, bottom = y + height.
struct DisplayLayoutEntry
{
    int identifier = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
