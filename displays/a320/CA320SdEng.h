#pragma once
// Stand-in for the A320 ENGINE system-display page until the A320 ECAM displays are built: it
// takes its set-up and counts its draws, and draws nothing.
#include "cockpit/DisplayItemRegistry.h"
#include "core/record/SdPageRecords.h"

class CA320SdEng : public SdPage
{
public:
    void RegisterRevisions() override {}
    void Initialise(const DisplayInit& init) override { m_init = init; }
    void Update() override { ++m_updates; }
    // The vibration block, which the A320 CRUISE page draws through this page.
    void DrawVibration(const SdEngineVibration*) {}
    int GetUpdateCount() const { return m_updates; }
    const DisplayInit& GetInit() const { return m_init; }

private:
    DisplayInit m_init;
    int m_updates = 0;
};
