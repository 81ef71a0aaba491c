#pragma once
// Stand-in for the A320 WHEEL system-display page until the A320 ECAM displays are built: it
// takes its set-up and counts its draws, and draws nothing.
#include "cockpit/DisplayHeadInit.h"

class A320_SdWheel
{
public:
    void RegisterRevisions() {}
    void Initialise(const DisplayInit& init) { m_init = init; }
    void Update() { ++m_updates; }
    int GetUpdateCount() const { return m_updates; }
    const DisplayInit& GetInit() const { return m_init; }

private:
    DisplayInit m_init;
    int m_updates = 0;
};
