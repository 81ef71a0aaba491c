#pragma once
// The exact check of a drawing made alone on a black expected surface
// against the picture the unit drew.
#include "testsupport/SurfaceFixture.h"

// Whether the picture holds the expected drawing's pixels of a colour exactly,
// over the box of those pixels: no pixel of the colour missing or extra.
// Nothing of the colour expected is no match.
inline bool ShowsExpectedPixels(const gdi::DeviceContext& expected, const gdi::DeviceContext& picture,
                                gdi::ColorRef colour, int size)
{
    const PixelBox box = FindColour(expected, colour, {0, 0, size, size});
    if (box.count == 0) {
        return false;
    }
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            if ((expected.GetPixel(x, y) == colour) != (picture.GetPixel(x, y) == colour)) {
                return false;
            }
        }
    }
    return true;
}
