#pragma once
// Stand-in for the A320 ELEC system-display page until the ECAM system-display pages are built: it
// takes its set-up and counts its draws, and draws nothing.
#include "cockpit/DisplayItemRegistry.h"

class Elex : public SdPage
{
public:
    void RegisterRevisions() override {}
    void Initialise(const DisplayInit& init) override { m_init = init; }
    void Update() override { ++m_updates; }
    int GetUpdateCount() const { return m_updates; }
    const DisplayInit& GetInit() const { return m_init; }

private:
    DisplayInit m_init;
    int m_updates = 0;
};
