#pragma once
// The description a panel fills for an eight-position knob.
#include <cstdint>

struct KnobDesc
{
    int reserved = 0;
    std::uint8_t enabled[8] = {}; // the clock positions the knob has
    const char* folder = "";
    const char* name = ""; // sub-folder, e.g. "Knobs\RangeKnob"
    int x = 0;             // panel units
    int y = 0;
    int originX = 0; // the panel's pixel position
    int originY = 0;
    double scale = 1.0;
};
