/*
 * Computes the characteristic low speeds from a stall-speed table, the flap reading, weight and
 * spoilers, and turns speed margins into the alpha-floor and overspeed terms.
 * InitialiseAlphaSpeeds has to run first, since without the tables the lookups give 0. The normal
 * and alternate computations share one block and both write alphaProtSpeed, so AlphaFloorTerm
 * works with whichever ran last. Both protection terms keep an integrator from call to call.
 */
#include "flightcontrols/FccAlphaSpeeds.h"

#include "core/Limiters.h"
#include "core/Table.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightcontrols/FccAlphaSpeedTables.h"

#include <algorithm>

namespace {

constexpr double kDefaultWeight = 291000.0; // kg, when the displayed weight is not valid
constexpr double kTrendWeight = 8.0;        // s of speed trend ahead
constexpr double kAlphaFloorGain = 0.75;
constexpr double kOverspeedGain = 0.5;
constexpr double kAlphaProtFactor = 1.1;
constexpr double kStallWarningFactor = 1.04;

} // namespace

FccAlphaSpeeds::FccAlphaSpeeds() = default;

FccAlphaSpeeds::~FccAlphaSpeeds() = default;

void FccAlphaSpeeds::InitialiseAlphaSpeeds()
{
    // The valid flag is carried across the reset; vlsFactor and the two protection integrators are
    // not touched.
    const bool valid = block.valid;
    block = AlphaSpeedBlock{};
    block.valid = valid;
    stallSpeedTable =
        std::make_unique<Table>(&FccAlphaSpeedTables::kStallFlapAngle, &FccAlphaSpeedTables::kStallWeight,
                                &FccAlphaSpeedTables::kStallSpeed);
    stallCorrectionTable = std::make_unique<Table>(&FccAlphaSpeedTables::kCorrectionDensityRatio,
                                                   &FccAlphaSpeedTables::kCorrection);
}

void FccAlphaSpeeds::ReleaseAlphaSpeeds()
{
    stallSpeedTable.reset();
    stallCorrectionTable.reset();
}

double FccAlphaSpeeds::AlphaSpeedLookup(double flapAngle, double weightKg) const
{
    if (!stallSpeedTable)
        return 0.0;
    return stallSpeedTable->Lookup2D(flapAngle, weightKg / 1000.0) * Units::kKnotAlphaSpeedsLegacy;
}

double FccAlphaSpeeds::LookupSpeedCorrection(double densityRatio) const
{
    if (!stallCorrectionTable)
        return 0.0;
    return stallCorrectionTable->Lookup(densityRatio);
}

// Also sets vlsFactor, so callers must run it before they use that factor. Half the slat angle is
// the lower bound in configurations 2 to 5: slats 20 and flaps 8 give 10, slats 20 and flaps 14
// give 14.
double FccAlphaSpeeds::FlapAngleForSpeeds(const AlphaSpeedConfiguration& flaps)
{
    const double h = std::max(0.5 * flaps.slatMean, 0.0);
    double x = 0.0;
    switch (flaps.flapConfiguration) {
    case 2:
        x = Clamp(h, std::max(flaps.flapMean, h), 32.0);
        break;
    case 3:
    case 4:
    case 5:
        x = Clamp(h, flaps.flapMean, 32.0);
        break;
    default:
        x = 0.0;
        break;
    }
    vlsFactor = Clamp(1.13, 0.175 * x, 1.23);
    return x;
}

double FccAlphaSpeeds::Weight(const GenericSimSharedMemory& record)
{
    const SdOutputBlock& sd = record.displayOutputs.sd;
    return sd.permanent.grossWeightStatus == 0 ? double(sd.permanent.grossWeight) : kDefaultWeight;
}

double FccAlphaSpeeds::SpoilerSpeedIncrement(const GenericSimSharedMemory& record)
{
    const double left = record.aircraftState.spoilerLeft;
    const double right = record.aircraftState.spoilerRight;
    // Deflection on one side alone adds nothing; 20 and 20 add 0.1 * 40 = 4 m/s.
    return (left != 0.0 && right != 0.0) ? 0.1 * (left + right) : 0.0;
}

double FccAlphaSpeeds::NormalAlphaSpeeds(const GenericSimSharedMemory& record,
                                         const AlphaSpeedConfiguration& flaps)
{
    const double x = FlapAngleForSpeeds(flaps);
    block.vlsNormalSpare = 0.0;
    block.alphaProtSpare = 0.0;
    block.alphaMaxSpare = 0.0;
    const double c = LookupSpeedCorrection(Clamp(0.001, record.aircraftState.densityRatio, 1.0));
    // The correction scales table speed and spoiler increment together: at density ratio 1.0 it is
    // 0.005, so a sum of 60 m/s gives 60.3.
    block.alphaMaxSpeed = (1.0 + c) * (AlphaSpeedLookup(x, Weight(record)) + SpoilerSpeedIncrement(record));
    block.alphaProtSpeed = kAlphaProtFactor * block.alphaMaxSpeed;
    block.vlsNormal = vlsFactor * block.alphaMaxSpeed;
    block.valid = true;
    return block.alphaMaxSpeed;
}

double FccAlphaSpeeds::AlternateAlphaSpeeds(const GenericSimSharedMemory& record,
                                            const AlphaSpeedConfiguration& flaps)
{
    const double x = FlapAngleForSpeeds(flaps);
    const double weight = Weight(record);
    const double t = AlphaSpeedLookup(x, weight);
    // The weight factor is 1.0 at 291000 kg and 0.875 at half of that; the spoiler increment is
    // added afterwards, unscaled.
    const double stallSpeed = t * (0.25 * weight / kDefaultWeight + 0.75) + SpoilerSpeedIncrement(record);
    block.stallWarningSpeed = kStallWarningFactor * stallSpeed;
    block.vlsDirect = vlsFactor * block.stallWarningSpeed;
    block.alphaProtSpeed = kAlphaProtFactor * block.stallWarningSpeed;
    block.vlsDirectSpare = 0.0;
    block.valid = true;
    return stallSpeed;
}

double FccAlphaSpeeds::AlphaFloorTerm(const ProtectionInputs& in)
{
    const double s = (in.calibratedAirspeed - block.alphaProtSpeed) + kTrendWeight * in.speedTrend;
    // The clamp keeps the integrator from winding up. At 5 m/s above alphaProtSpeed with a trend
    // of -0.5, s is 5 - 4 = 1, and a step of 0.05 s adds 0.75 * 1 * 0.05 = 0.0375.
    alphaFloorState = Clamp(-20.0, alphaFloorState + kAlphaFloorGain * s * in.dt, 35.0);
    return s + alphaFloorState - in.pitch;
}

double FccAlphaSpeeds::OverspeedTerm(const ProtectionInputs& in)
{
    const double s = (in.calibratedAirspeed - in.vmax) + kTrendWeight * in.speedTrend;
    // Above vmax with a steady speed s is positive and the term grows, which raises the pitch
    // demand because the law takes the larger value.
    overspeedState = Clamp(-12.0, overspeedState + kOverspeedGain * s * in.dt, 35.0);
    return s + overspeedState - in.pitch;
}
