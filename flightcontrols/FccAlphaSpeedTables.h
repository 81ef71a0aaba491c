#pragma once
// Compiled-in data of the flight-control computers' alpha speeds.
#include "core/Lfi.h"

namespace FccAlphaSpeedTables {

// Stall speed, knots, by flap angle (deg, first axis) and weight (t, second axis); values stored with
// the flap angle varying fastest.
extern const LfiArray kStallFlapAngle;
extern const LfiArray kStallWeight;
extern const LfiArray kStallSpeed;

// Speed correction by density ratio.
extern const LfiArray kCorrectionDensityRatio;
extern const LfiArray kCorrection;

} // namespace FccAlphaSpeedTables
