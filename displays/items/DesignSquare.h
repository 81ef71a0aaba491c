#pragma once
// Lengths given in percent of the 800-unit design square, for the items that
// lay themselves out from a scale of their own rather than from a placement.
#include <cmath>

// trunc(percent / 100 × 800 × scale) pixels.
inline int DesignPercentToPixels(double percent, double scale)
{
    return static_cast<int>(std::trunc(percent / 100.0 * 800.0 * scale));
}
