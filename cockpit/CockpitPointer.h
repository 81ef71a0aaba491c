#pragma once
// The one process-wide pointer position, in main-picture pixels, that the main
// dialog sets at every model step before the panels are updated and that every
// cockpit control reads relative to itself (CBaseCockpitControl::GetPointer).
// Main window thread only.
#include "platform/gdi/GdiTypes.h"

class CockpitPointer
{
public:
    static void Set(int x, int y);
    static gdi::Point Get();

private:
    static gdi::Point s_point;
};
