/*
 * Holds the flap and slat curves as arrays matched by index: at 40 percent flap travel the tilt is
 * -136 and the arc angle 125 degrees. A breakpoint added to an axis needs an entry in both its
 * data arrays and new counts.
 */
#include "displays/a320/A320Lfi.h"

namespace {

constexpr double kFlapTravel[] = {0, 30, 40, 50, 60, 90, 100};
constexpr double kFlapTiltDeg[] = {-93, -108, -136, -150, -170, -175, -175};
constexpr double kFlapArcDeg[] = {179, 147, 125, 110, 98, 87, 88};

constexpr double kSlatTravel[] = {0, 40, 50, 60, 70, 80, 100};
constexpr double kSlatTiltDeg[] = {93, 95, 100, 105, 110, 130, 145};
constexpr double kSlatArcDeg[] = {-179, -160, -155, -150, -148, -128, -108};

} // namespace

namespace A320Lfi {

const LfiArray kFlapAxis = {kFlapTravel, 7};
const LfiArray kFlapTilt = {kFlapTiltDeg, 7};
const LfiArray kFlapArcAngle = {kFlapArcDeg, 7};
const LfiArray kSlatAxis = {kSlatTravel, 7};
const LfiArray kSlatTilt = {kSlatTiltDeg, 7};
const LfiArray kSlatArcAngle = {kSlatArcDeg, 7};

} // namespace A320Lfi
