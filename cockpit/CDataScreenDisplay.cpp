#include "cockpit/CDataScreenDisplay.h"

bool CDataScreenDisplay::Initialise(const DisplayInit& init, int aircraftFit)
{
    m_fit = aircraftFit;
    SetPlace(init.surface, init.left, init.top, init.right, init.bottom, init.record);
    return true;
}
