#include "cockpit/NavDisplay.h"

bool NavDisplay::Initialise(const DisplayHeadInit& init)
{
    m_side = init.side;
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    return true;
}

void NavDisplay::UpdateRouteMap(const NdOutputBlock*) {}

void NavDisplay::Draw(const NdOutputBlock*, gdi::DeviceContext*) {}
