#pragma once
// The FCU knob selections set from outside (after a reposition).
#include <cstdint>

struct FcuSelections
{
    int speed = 0;
    int heading = 0;
    int altitude = 0;      // 1000-ft knob
    int altitude100Ft = 0; // 100-ft knob
    int verticalSpeed = 0;
    std::uint8_t mach = 0;
    std::uint8_t trkFpa = 0;
    std::uint8_t step100Ft = 0;
};
