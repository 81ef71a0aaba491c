#include "mcdu/CMcduPanel.h"
#include <algorithm>

bool CMcduPanel::Initialise(const char*, int originY, int originX, int side)
{
    m_side = std::clamp(side, 0, 2);
    return PlaceAt("CMcduPanel::Initialise", originX, originY);
}

void CMcduPanel::ProcessKeys(const CockpitMouse&) {}

void CMcduPanel::Draw(gdi::DeviceContext*) {}

void CMcduPanel::TypeCharacter(char) {}
