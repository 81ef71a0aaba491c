#include "cockpit/CNavPanel.h"
#include "core/record/GenericSimSharedMemory.h"

bool CNavPanel::Initialise(const char*, int originX, int originY, int side, double)
{
    m_side = side == 1 ? 1 : 0;
    return PlaceAt("CNavPanel::Initialise", originX, originY);
}

void CNavPanel::Update(const CockpitMouse&) {}

void CNavPanel::Draw(gdi::DeviceContext*) {}

void CNavPanel::CopyToOtherSide()
{
    if (GenericSimSharedMemory* record = GetSharedRecord()) {
        record->panels.efisControls[1 - m_side] = record->panels.efisControls[m_side];
    }
}
