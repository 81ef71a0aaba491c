#pragma once
// Stand-in for the ENGINE system-display page until the ECAM system-display pages are built: it
// takes its set-up and counts its draws, and draws nothing.
#include "cockpit/DisplayHeadInit.h"

class DisplayEng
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
