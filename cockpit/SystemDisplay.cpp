#include "cockpit/SystemDisplay.h"

bool SystemDisplay::Initialise(const DisplayInit& init)
{
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    return true;
}
