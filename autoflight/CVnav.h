#pragma once
// The managed vertical mode (VNAV, pitch mode 12) has no law of its own: every step chooses a sub-mode
// (ALT, ALT*, the level-change law or a fixed descent) and runs the channel's object for it.
#include "autoflight/CApBase.h"

class CVnav : public CApBase
{
public:
    // Sub-modes written to the block's vnavSubMode.
    enum SubMode
    {
        NoSubMode = 0,
        AltHoldSubMode = 2,
        AltCaptureSubMode = 3,
        LevelChangeSubMode = 4,
        FixedDescentSubMode = 5
    };

    // What the VNAV step keeps between steps; the channel holds it and resets it on the first step.
    struct ChannelState
    {
        int lastSubMode = 0;
        bool captureLatch = false;
        double lastConstraintAltitude = 0.0; // m
    };

    CVnav();

    // The active roll mode is NAV.
    bool IsNavEngaged() const;
    // The VNAV step on the channel's ALT HOLD, ALT*, level-change and V/S objects; returns the pitch
    // command (degrees).
    double Command(bool firstStep, ChannelState& state);
};
