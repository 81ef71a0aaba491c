/*
 * Holds the stall-speed and density-correction figures as constant arrays and exports them as
 * pointer-and-count views, from which FccAlphaSpeeds builds its lookup tables.
 */
#include "flightcontrols/FccAlphaSpeedTables.h"

#include <iterator>

namespace {

const double stallFlapAngle[] = {0, 17, 22, 26, 32};
const double stallWeight[] = {100, 125, 150, 175, 200, 225, 250};
// Each row is one weight and each column one flap angle, so an entry sits at weight index * 5 +
// flap index: 26 deg at 200 t is 4 * 5 + 3 = 23, which holds 109.
const double stallSpeed[] = {
    160, 122, 107, 105, 93,  // 100 t
    161, 123, 109, 105, 94,  // 125 t
    162, 124, 113, 106, 95,  // 150 t
    163, 125, 114, 107, 96,  // 175 t
    165, 125, 115, 109, 97,  // 200 t
    168, 129, 119, 111, 99,  // 225 t
    175, 122, 119, 113, 101, // 250 t
};

const double correctionDensityRatio[] = {0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
const double correction[] = {0.13, 0.1, 0.09, 0.08, 0.07, 0.05, 0.03, 0.02, 0.01, 0.005};

// A breakpoint added without its values stops the build here.
static_assert(std::size(stallSpeed) == std::size(stallFlapAngle) * std::size(stallWeight));
static_assert(std::size(correction) == std::size(correctionDensityRatio));

} // namespace

namespace FccAlphaSpeedTables {

const LfiArray kStallFlapAngle = {stallFlapAngle, int(std::size(stallFlapAngle))};
const LfiArray kStallWeight = {stallWeight, int(std::size(stallWeight))};
const LfiArray kStallSpeed = {stallSpeed, int(std::size(stallSpeed))};
const LfiArray kCorrectionDensityRatio = {correctionDensityRatio, int(std::size(correctionDensityRatio))};
const LfiArray kCorrection = {correction, int(std::size(correction))};

} // namespace FccAlphaSpeedTables
