#pragma once
// Stand-in for the A320 E/WD engine section until the A320 ECAM displays are
// built: it takes its set-up, counts its draws and draws nothing.
#include "cockpit/DisplayItemRegistry.h"

struct EwdOutputBlock;
namespace gdi {
class DeviceContext;
}

class A320EngDisplay : public A320EngineSectionItem
{
public:
    void Initialise(const DisplayInit& init) override { m_init = init; }
    void Draw(const EwdOutputBlock*, gdi::DeviceContext*) override { ++m_draws; }
    int GetDrawCount() const { return m_draws; }

private:
    DisplayInit m_init;
    int m_draws = 0;
};
