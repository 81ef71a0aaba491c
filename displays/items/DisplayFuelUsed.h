#pragma once
// A bare fuel-used value of the system display's ENGINE and CRUISE pages: the
// value at the top centre of the item, whatever its status (the surface
// colours it, and hides it when invalid), as the N1 engines' fuel flow.
#include "displays/items/DisplayFf.h"

class DisplayFuelUsed : public DisplayFf
{
public:
    DisplayFuelUsed();
    ~DisplayFuelUsed();
};
