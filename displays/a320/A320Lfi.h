#pragma once
// The breakpoint tables of the A320 flap and slat indication: surface travel
// in percent to the tilt of its symbol and to its angle on the arc, degrees.
#include "core/Lfi.h"

namespace A320Lfi {

extern const LfiArray kFlapAxis;
extern const LfiArray kFlapTilt;
extern const LfiArray kFlapArcAngle;
extern const LfiArray kSlatAxis;
extern const LfiArray kSlatTilt;
extern const LfiArray kSlatArcAngle;

} // namespace A320Lfi
