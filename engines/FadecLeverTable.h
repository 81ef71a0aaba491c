#pragma once
// The N1-limit FADEC's lever-to-N1 relation: one table of 11 points, read in
// both directions.
#include "core/Lfi.h"

extern const LfiArray kFadecLeverPercent; // lever %, 0 to 100
extern const LfiArray kFadecN1Percent;    // N1 % at each lever point
