#pragma once
// Compiled-in tables of the A320 alpha speeds.
#include "core/Lfi.h"

// Stall speed, knots, over flap angle (degrees, fastest) and weight (tonnes).
extern const LfiArray kA320StallFlapAxis;
extern const LfiArray kA320StallWeightAxis;
extern const LfiArray kA320StallSpeedKnots;
// Stall-speed increment over pressure altitude, feet.
extern const LfiArray kA320AltitudeAxisFt;
extern const LfiArray kA320AltitudeIncrement;
