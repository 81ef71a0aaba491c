#pragma once
// Stand-in for the F/CTL system-display page until the ECAM system-display pages are built: it
// takes its set-up and counts its draws, and draws nothing.
#include "cockpit/DisplayItemRegistry.h"

class DisplayFltCtls : public SdPage
{
public:
    void RegisterRevisions() override {}
    void Initialise(const DisplayInit& init) override { m_init = init; }
    void Update() override { ++m_updates; }
    // The A320 layout of the same page.
    void UpdateA320() override { ++m_a320Updates; }
    int GetA320UpdateCount() const { return m_a320Updates; }
    int GetUpdateCount() const { return m_updates; }
    const DisplayInit& GetInit() const { return m_init; }

private:
    DisplayInit m_init;
    int m_updates = 0;
    int m_a320Updates = 0;
};
