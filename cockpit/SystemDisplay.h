#pragma once
// Stand-in for the system display unit until its subsystem is built: it
// takes its place (outside the main picture); the main window never draws it.
#include "cockpit/BaseDisplayHead.h"

class SystemDisplay : public BaseDisplayHead
{
public:
    bool Initialise(const DisplayInit& init);
};
