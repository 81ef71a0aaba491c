#pragma once
// Stand-in for the data-screen unit until its subsystem is built: it takes
// its place and its aircraft fit; the main window never draws it.
#include "cockpit/BaseDisplayHead.h"

class CDataScreenDisplay : public BaseDisplayHead
{
public:
    bool Initialise(const DisplayInit& init, int aircraftFit);
    int GetAircraftFit() const { return m_fit; }

private:
    int m_fit = 0;
};
