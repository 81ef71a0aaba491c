/*
 * Turns altitude error and vertical speed into a pitch command that holds an altitude in the
 * standard frame. The first step of Update or UpdateFromPushbutton fixes the target and restarts
 * the fade; every step then runs the shared Law. Both entries use the same target and fade, so
 * changing from one to the other needs a new first step.
 */
#include "autoflight/CAltHold.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-002 CAltHold.cpp $Revision: 1.5 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-002 CAltHold.h $Revision: 1.2 $";

constexpr double kAltitudeGain = 0.15; // m/s per m
constexpr double kVerticalSpeedGain = 3.5;
constexpr double kSpareGain = 0.01;
constexpr double kEngageRate = 0.1; // per second: full command 10 s after engagement
constexpr double kAltitudeTermLimit = 8.0;
constexpr double kVerticalSpeedTermLimit = 10.0;
constexpr double kSoftSpeed = 140.0;     // m/s CAS: full gain below
constexpr double kSoftSpeedRange = 60.0; // m/s
constexpr double kMinimumSpeedFactor = 0.3;

} // namespace

CAltHold::CAltHold() : CApBase(kSourceRevision, kHeaderRevision) {}

void CAltHold::Initialise()
{
    if (sharedRecord) {
        sharedRecord->options.altHoldAltitudeGain = kAltitudeGain;
        sharedRecord->options.altHoldVerticalSpeedGain = kVerticalSpeedGain;
        sharedRecord->options.altHoldSpareGain = kSpareGain;
    }
    engageRamp = 0.0;
}

bool CAltHold::CanEngage() const
{
    return dataBlock && dataBlock->stdAltitudeValid && dataBlock->verticalSpeedValid;
}

double CAltHold::Update(bool firstStep)
{
    if (!dataBlock)
        return 0.0;
    // With a residual of 4 m and a standard altitude of 3100 m the target becomes 3104 m, so the
    // remaining baro error is still flown out.
    if (firstStep) {
        engageRamp = 0.0;
        // The capture's residual error carries the selected altitude into the standard frame.
        holdTarget = dataBlock->stdAltitude + dataBlock->captureResidual;
    }
    return Law();
}

double CAltHold::UpdateFromPushbutton(bool firstStep)
{
    if (!dataBlock)
        return 0.0;
    if (firstStep) {
        engageRamp = 0.0;
        holdTarget = dataBlock->stdAltitude;
    }
    return Law();
}

double CAltHold::Law()
{
    APDataBlock& block = *dataBlock;
    // The gains are read from the record at each step, so a value changed there acts at once.
    // Without a record both are 0 and so is the command.
    const double altitudeGain = sharedRecord ? sharedRecord->options.altHoldAltitudeGain : 0.0;
    const double verticalSpeedGain = sharedRecord ? sharedRecord->options.altHoldVerticalSpeedGain : 0.0;
    engageRamp = Clamp(0.0, engageRamp + kEngageRate * block.deltaTime, 1.0);
    // The term reaches its limit at an error of about 53 m. A closing speed of about 2.3 m/s then
    // balances it, which bounds how fast a large error is removed.
    const double altitudeTerm =
        Clamp(-kAltitudeTermLimit, (holdTarget - block.stdAltitude) * altitudeGain, kAltitudeTermLimit);
    const double verticalSpeedTerm =
        Clamp(-kVerticalSpeedTermLimit, block.verticalSpeed * verticalSpeedGain, kVerticalSpeedTermLimit);
    // The factor is 1 up to 140 m/s, 0.5 at 170 m/s and stays at 0.3 from 182 m/s.
    const double speedFactor = Clamp(
        kMinimumSpeedFactor,
        1.0 - Clamp(0.0, block.calibratedAirspeed - kSoftSpeed, kSoftSpeedRange) / kSoftSpeedRange, 1.0);
    const double output = speedFactor * (altitudeTerm - verticalSpeedTerm) * engageRamp;
    block.outerErrorTerm = altitudeTerm;
    block.outerDampingTerm = verticalSpeedTerm;
    block.outerDifference = altitudeTerm - verticalSpeedTerm;
    block.outerCommand = output;
    block.holdAltitude = holdTarget;
    block.holdActualAltitude = block.stdAltitude;
    return output;
}
