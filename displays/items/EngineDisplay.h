#pragma once
// Stand-in for the E/WD engine section (also the ND engine page) until the
// display items are built: it takes its set-up, counts its draws and draws
// nothing.
#include "cockpit/DisplayItemRegistry.h"

class EngineDisplay : public EngineSectionItem
{
public:
    void Initialise(const DisplayInit& init) override { m_init = init; }
    void Update(const EwdOutputBlock* block, gdi::DeviceContext* dc) override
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
