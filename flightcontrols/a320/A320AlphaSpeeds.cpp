/*
 * Fills a block of characteristic speeds, each a multiple of one corrected stall speed. Flap and
 * slat positions first become an effective flap angle, which also sets the VLS factor; the stall
 * speed for that angle and weight then gets altitude and speed-brake increments. The active pitch
 * law decides which entries are written. ResetAlphaSpeeds has to run before any computation,
 * because it builds the tables, and the aircraft type supplies the flap limit and fallback weight.
 */
#include "flightcontrols/a320/A320AlphaSpeeds.h"

#include "core/Limiters.h"
#include "core/Table.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "flightcontrols/a320/A320AlphaSpeedTables.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr double kAlternateStallFactor = 1.04;
} // namespace

A320AlphaSpeeds::A320AlphaSpeeds() = default;

A320AlphaSpeeds::~A320AlphaSpeeds() = default;

void A320AlphaSpeeds::ResetAlphaSpeeds()
{
    // The fill stops before the flag entry, which holds a raw byte and not a speed.
    std::fill(block_, block_ + ComputedFlag, -1.0);
    if (!stallTable_) {
        stallTable_ =
            std::make_unique<Table>(&kA320StallFlapAxis, &kA320StallWeightAxis, &kA320StallSpeedKnots);
    }
    if (!altitudeTable_) {
        altitudeTable_ = std::make_unique<Table>(&kA320AltitudeAxisFt, &kA320AltitudeIncrement);
    }
}

double A320AlphaSpeeds::StallSpeed(double flapAngle, double weightKg) const
{
    if (!stallTable_) {
        return -1.0;
    }
    return stallTable_->Lookup2D(flapAngle, weightKg / 1000.0) * Units::kKnotAlphaSpeedsLegacy;
}

double A320AlphaSpeeds::AltitudeIncrement(double altitudeFt) const
{
    return altitudeTable_ ? altitudeTable_->Lookup(altitudeFt) : 0.0;
}

double A320AlphaSpeeds::SpeedBrakeIncrement(const GenericSimSharedMemory& record)
{
    const double left = record.aircraftState.spoilerLeft;
    const double right = record.aircraftState.spoilerRight;
    // Both sides must be out to count: 20 and 30 add 5, while 20 and 0 add nothing.
    if (left != 0.0 && right != 0.0) {
        return (left + right) * 0.1;
    }
    return 0.0;
}

double A320AlphaSpeeds::StallSpeedWithCorrections(double flapAngle, double weightKg,
                                                  const GenericSimSharedMemory& record) const
{
    // The altitude increment is added unchanged, as the table gives it.
    const double altitudeFt = record.aircraftState.pressureAltitude * Units::kFeetPerMetreLegacy;
    return StallSpeed(flapAngle, weightKg) + AltitudeIncrement(altitudeFt) + SpeedBrakeIncrement(record);
}

double A320AlphaSpeeds::EffectiveFlapAngle(const FlapInputs& flaps)
{
    // Half the slat angle is the lower bound of the effective angle in configurations 2 to 5:
    // slats at 18 with flaps at 0 give 9.
    const double half = std::max(flaps.meanSlat * 0.5, 0.0);
    const unsigned char computed = 1;
    // The flag is one byte inside a double's storage, so it is written and read with memcpy and
    // never as a number.
    std::memcpy(&block_[ComputedFlag], &computed, 1);

    double angle = 0.0;
    switch (flaps.flapConfig) {
    case 2:
        angle = Clamp(half, std::max(flaps.meanFlap, half), maximumFlapAngle_);
        break;
    case 3:
    case 4:
    case 5:
        angle = Clamp(half, flaps.meanFlap, maximumFlapAngle_);
        break;
    default:
        angle = 0.0;
        break;
    }
    // The factor stays at 1.13 up to about 6.46 deg and reaches 1.23 from about 7.03 deg, so 10
    // deg gives 1.23.
    vlsFactor_ = Clamp(vlsFactorMin_, angle * 0.175, vlsFactorMax_);
    return angle;
}

bool A320AlphaSpeeds::IsComputed() const
{
    // The block starts zeroed, so this is false until an effective flap angle has been worked out.
    unsigned char computed = 0;
    std::memcpy(&computed, &block_[ComputedFlag], 1);
    return computed != 0;
}

double A320AlphaSpeeds::BlockWeight(const GenericSimSharedMemory& record) const
{
    const auto& permanent = record.displayOutputs.sd.permanent;
    // The displayed gross weight counts only while its status is 0; otherwise the default weight
    // stands in.
    if (permanent.grossWeightStatus == 0) {
        return permanent.grossWeight;
    }
    return defaultWeight_;
}

void A320AlphaSpeeds::ComputeAlphaSpeedsNormal(const FlapInputs& flaps, const GenericSimSharedMemory& record)
{
    // Has to come first, since it also updates the VLS factor used below. A stall speed of 50 with
    // a factor of 1.23 gives a protection speed of 55 and a VLS of 61.5.
    const double angle = EffectiveFlapAngle(flaps);
    block_[1] = 0.0;
    block_[5] = 0.0;
    block_[7] = 0.0;
    const double vs = StallSpeedWithCorrections(angle, BlockWeight(record), record);
    block_[NormalStallSpeed] = vs;
    block_[ProtectionSpeed] = vs * protectionFactor_;
    block_[NormalVls] = vs * vlsFactor_;
}

void A320AlphaSpeeds::ComputeAlphaSpeedsAlternate(const FlapInputs& flaps,
                                                  const GenericSimSharedMemory& record)
{
    const double angle = EffectiveFlapAngle(flaps);
    const double vs = StallSpeedWithCorrections(angle, BlockWeight(record), record);
    block_[3] = 0.0;
    // The raised stall speed is stored first because the next two lines read it back: 50 becomes
    // 52, and the protection speed 57.2. The normal law's VLS and stall entries are not rewritten
    // here.
    block_[AlternateStallSpeed] = vs * kAlternateStallFactor;
    block_[AlternateVls] = block_[AlternateStallSpeed] * vlsFactor_;
    block_[ProtectionSpeed] = block_[AlternateStallSpeed] * protectionFactor_;
}

void A320AlphaSpeeds::ComputeAlphaSpeeds(int pitchLaw, const FlapInputs& flaps,
                                         const GenericSimSharedMemory& record)
{
    if (pitchLaw == 2) {
        ComputeAlphaSpeedsNormal(flaps, record);
    } else {
        ComputeAlphaSpeedsAlternate(flaps, record);
    }
}

void A320AlphaSpeeds::SetAircraftType(int type)
{
    switch (type) {
    case 10:
    case 13:
        maximumFlapAngle_ = 40.0;
        defaultWeight_ = 75500.0;
        break;
    case 11:
        maximumFlapAngle_ = 25.0;
        defaultWeight_ = 62500.0;
        break;
    case 12:
        maximumFlapAngle_ = 40.0;
        defaultWeight_ = 78000.0;
        break;
    case 14:
        maximumFlapAngle_ = 40.0;
        defaultWeight_ = 93500.0;
        break;
    // An unknown type leaves the flap limit and default weight as they were.
    default:
        break;
    }
}

void A320AlphaSpeeds::CopyAlphaSpeeds(double dst[kAlphaSpeedCount]) const
{
    // The size is taken from the member array, as dst is only a pointer here; the byte copy
    // carries the flag along unchanged.
    std::memcpy(dst, block_, sizeof block_);
}
