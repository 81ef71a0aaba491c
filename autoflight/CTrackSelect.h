#pragma once
// TRACK: the course law on the FCU track, without a deviation.
#include "autoflight/CTrack.h"

class CTrackSelect : public CTrack
{
public:
    CTrackSelect();

    // The roll command in degrees.
    double Update(bool firstStep);
};
