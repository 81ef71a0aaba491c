#pragma once
// Where a display item goes inside a rectangle: size and position in percent
// of the rectangle (or centred in it), the display scale and the pixel
// origin, which callers set to the rectangle's top-left corner.
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

class BaseDisplay;

struct ItemPlacementInRect
{
    bool centreHorizontally = false;
    bool centreVertically = false;
    int left = 0; // the rectangle; only its width and height are used
    int top = 0;
    int right = 0;
    int bottom = 0;
    double width = 0.0;  // percent of the rectangle
    double height = 0.0; // percent
    double x = 0.0;      // percent
    double y = 0.0;      // percent
    double scale = 0.0;
    int originX = 0;
    int originY = 0;
    BaseDisplay* surface = nullptr;
    std::uint8_t options[2] = {};
};

// A placement in percent of the rectangle, with the origin at its top-left corner.
inline ItemPlacementInRect PlacementInRect(const gdi::Rect& rect, double width, double height, double x,
                                           double y, double scale, BaseDisplay* surface,
                                           bool centreHorizontally = false)
{
    return {.centreHorizontally = centreHorizontally,
            .left = rect.left,
            .top = rect.top,
            .right = rect.right,
            .bottom = rect.bottom,
            .width = width,
            .height = height,
            .x = x,
            .y = y,
            .scale = scale,
            .originX = rect.left,
            .originY = rect.top,
            .surface = surface};
}
