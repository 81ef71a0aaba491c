#include "cockpit/Ewd.h"

bool Ewd::Initialise(const DisplayInit& init)
{
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    return true;
}
