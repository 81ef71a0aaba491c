#include "cockpit/CFcuPanel.h"

bool CFcuPanel::Initialise(const char*, int originX, int originY)
{
    return PlaceAt("CFcuPanel::Initialise", originX, originY);
}

void CFcuPanel::Update(const CockpitMouse&) {}

void CFcuPanel::Draw(gdi::DeviceContext*) {}
