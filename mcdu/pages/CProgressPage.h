#pragma once
// PROG: so far only the cruise-level entry that the page manager's FCU
// altitude follow uses.
#include "mcdu/CMcduBasePage.h"

#include <cstdint>

class CProgressPage : public CMcduBasePage
{
public:
    CProgressPage();

    // A flight level from 100 to 410 becomes the cruise level; others are ignored.
    void SetCruiseFlightLevel(std::int16_t flightLevel);
};
