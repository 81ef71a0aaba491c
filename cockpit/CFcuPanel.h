#pragma once
// Stand-in for the FCU panel until its subsystem is built: it takes its place
// and draws nothing over the main picture's panel face.
#include "cockpit/BasePanel.h"

struct CockpitMouse;
namespace gdi {
class DeviceContext;
}

class CFcuPanel : public BasePanel
{
public:
    bool Initialise(const char* folder, int originX, int originY);
    void Update(const CockpitMouse& mouse);
    void Draw(gdi::DeviceContext* dc);
};
