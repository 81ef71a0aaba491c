#pragma once
// The one conversion of a page value to an integer: truncation toward zero, held at the ends of
// the int range; a value that is not a number gives 0. Any float a peer writes can go through it.
#include <limits>

inline int HeldTrunc(double value)
{
    if (!(value == value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}
