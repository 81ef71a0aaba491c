// The process-wide cockpit pointer.
#include "cockpit/CockpitPointer.h"

gdi::Point CockpitPointer::s_point{};

void CockpitPointer::Set(int x, int y)
{
    s_point = {x, y};
}

gdi::Point CockpitPointer::Get()
{
    return s_point;
}
