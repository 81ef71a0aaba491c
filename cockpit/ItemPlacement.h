#pragma once
// Where a display item goes: its size and position in percent of the
// 800-unit design square, the display scale and the pixel origin.
#include <cstdint>

class BaseDisplay;

struct ItemPlacement
{
    double width = 0.0;  // percent of the design square
    double height = 0.0; // percent
    double x = 0.0;      // percent, the left edge's offset from the origin
    double y = 0.0;      // percent, the top edge's offset from the origin
    double scale = 0.0;  // display scale
    int originX = 0;     // pixels
    int originY = 0;
    BaseDisplay* surface = nullptr;
    std::uint8_t options[2] = {}; // read by the derived items; the second is the tapes' vertical flag
};

// A placement in percent of the design square from a pixel origin.
inline ItemPlacement MakePlacement(double width, double height, double x, double y, double scale, int originX,
                                   int originY, BaseDisplay* surface)
{
    return {.width = width,
            .height = height,
            .x = x,
            .y = y,
            .scale = scale,
            .originX = originX,
            .originY = originY,
            .surface = surface};
}

// The same on a unit (DisplayInit, DisplayHeadInit): its scale, its top-left
// corner as origin, its surface.
template <typename Unit>
ItemPlacement PlacementOn(const Unit& unit, double width, double height, double x, double y)
{
    return MakePlacement(width, height, x, y, unit.scale, unit.left, unit.top, unit.surface);
}
