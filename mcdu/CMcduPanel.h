#pragma once
// Stand-in for the drawn MCDU until its subsystem is built: it takes its
// place, side and screen rectangle, and draws nothing over the main picture's
// MCDU face.
#include "cockpit/BasePanel.h"
#include "mcdu/McduScreenGeometry.h"

struct CockpitMouse;
namespace gdi {
class DeviceContext;
}

class CMcduPanel : public BasePanel
{
public:
    // The base's default constructor would clear the panels' record pointer.
    CMcduPanel() : BasePanel("CMcduPanel stand-in", "CMcduPanel stand-in") {}

    // The y origin comes before the x origin.
    bool Initialise(const char* folder, int originY, int originX, int side);
    void SetDefaultLinePositions() {}
    void InitialiseDisplay(const McduScreenGeometry& geometry) { m_screen = geometry; }
    void RefreshScreen() {}
    void ProcessKeys(const CockpitMouse& mouse);
    void Draw(gdi::DeviceContext* dc);
    void TypeCharacter(char character);

    int GetSide() const { return m_side; }
    const McduScreenGeometry& GetScreen() const { return m_screen; }

private:
    int m_side = 0;
    McduScreenGeometry m_screen;
};
