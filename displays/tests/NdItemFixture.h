#pragma once
// The item fixture at the trainer's scale for the ND items of the display
// library: the item's surface and a second one for the expected picture.
#include "displays/items/tests/ItemFixture.h"

#include <gtest/gtest.h>

class NdItemFixture : public ItemFixture
{
protected:
    // Pixels of a colour within an area.
    int CountIn(gdi::ColorRef colour, const gdi::Rect& area) const { return FindIn(colour, area).count; }
};
