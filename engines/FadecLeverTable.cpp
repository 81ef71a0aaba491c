/*
 * Holds the 11 points that tie lever percent to N1; both columns must keep rising, because each
 * also serves as a lookup axis.
 */
#include "engines/FadecLeverTable.h"

namespace {
const double kLever[] = {0.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 100.0};
const double kN1[] = {21.0, 28.0, 38.0, 47.0, 55.0, 58.0, 65.0, 78.0, 92.0, 98.0, 102.0};
static_assert(sizeof(kLever) == sizeof(kN1));
} // namespace

const LfiArray kFadecLeverPercent = {kLever, static_cast<int>(sizeof(kLever) / sizeof(kLever[0]))};
const LfiArray kFadecN1Percent = {kN1, static_cast<int>(sizeof(kN1) / sizeof(kN1[0]))};
