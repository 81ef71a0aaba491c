#pragma once
// Stand-in for the E/WD engine section (also the ND engine page) until the
// display items are built: it takes its set-up, counts its draws and draws
// nothing.
#include "cockpit/DisplayHeadInit.h"

struct EwdOutputBlock;
namespace gdi {
class DeviceContext;
}

class EngineDisplay
{
public:
    void RegisterRevisions() {}
    void Initialise(const DisplayInit& init) { m_init = init; }
    void Update(const EwdOutputBlock* block, gdi::DeviceContext* dc)
    {
        m_lastBlock = block;
        m_lastDc = dc;
        ++m_updates;
    }
    int GetUpdateCount() const { return m_updates; }
    const EwdOutputBlock* GetLastBlock() const { return m_lastBlock; }
    const DisplayInit& GetInit() const { return m_init; }

private:
    DisplayInit m_init;
    const EwdOutputBlock* m_lastBlock = nullptr;
    gdi::DeviceContext* m_lastDc = nullptr;
    int m_updates = 0;
};
