#pragma once
// Stand-in for the EFIS control panel until its subsystem is built: it takes
// its place and side, keeps both sides' EFIS blocks of the record equal, and
// draws nothing over the main picture's panel face.
#include "cockpit/BasePanel.h"

struct CockpitMouse;
namespace gdi {
class DeviceContext;
}

class CNavPanel : public BasePanel
{
public:
    bool Initialise(const char* folder, int originX, int originY, int side, double scale);
    void Update(const CockpitMouse& mouse);
    void Draw(gdi::DeviceContext* dc);
    // The block of this panel's side copied over the other side's.
    void CopyToOtherSide();

    int GetSide() const { return m_side; }

private:
    int m_side = 0;
};
