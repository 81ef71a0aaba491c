#pragma once
// RWY TRK and GA TRK: the course law on the track held from the first step of the mode.
#include "autoflight/CTrack.h"

class CHeadingHold : public CTrack
{
public:
    CHeadingHold();

    // The track is valid: without it the mode cannot be flown.
    bool IsAvailable() const;
    // The roll command in degrees.
    double Update(bool firstStep);

    double GetHeldTrack() const { return heldTrack; }

private:
    double heldTrack = 0.0; // deg
};
