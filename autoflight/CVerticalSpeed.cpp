/*
 * Turns a vertical-speed target into a pitch command: the limited, scaled error minus a damping
 * share of the vertical acceleration. The mode step takes its target from the rate-limited
 * selection or the speed protection, the ramp builds a linear one, and both end in the same output
 * law. That law reads its gains from the shared record on each call, so Initialise has to write
 * them before the first step; without a record both gains are 0 and so is the command.
 */
#include "autoflight/CVerticalSpeed.h"

#include "autoflight/APDataBlock.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-028 CVerticalSpeed.cpp $Revision: 1.4 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-028 CVerticalSpeed.h $Revision: 1.2 $";

constexpr double kErrorGain = 1.4;
constexpr double kAccelerationGain = 0.5;
constexpr double kSpareGain = 0.075;
constexpr double kErrorLimit = 8.0;     // m/s
constexpr double kSelectionRate = 1.0;  // m/s per second
constexpr double kProtectionRate = 1.6; // times the speed trend
constexpr double kRecoveryRate = 0.2;   // m/s per second
constexpr double kRampTime = 5.0;       // s

} // namespace

CVerticalSpeed::CVerticalSpeed() : CApBase(kSourceRevision, kHeaderRevision)
{
    presetTarget = 0.0;
    isPreset = false;
}

void CVerticalSpeed::Initialise()
{
    if (sharedRecord) {
        sharedRecord->options.vsErrorGain = kErrorGain;
        sharedRecord->options.vsAccelerationGain = kAccelerationGain;
        sharedRecord->options.vsSpareGain = kSpareGain;
    }
    selectionLimit.rateUp = kSelectionRate;
    selectionLimit.rateDown = -kSelectionRate;
    selectionLimit.timeStep = dataBlock ? dataBlock->deltaTime : 0.0;
}

bool CVerticalSpeed::CanEngage() const
{
    return dataBlock && dataBlock->verticalSpeedValid;
}

double CVerticalSpeed::Update(bool firstStep)
{
    if (!dataBlock)
        return 0.0;
    if (firstStep) {
        protectionActive = false;
        // After a V/S knob push the preset of 0 levels the aircraft off.
        const double initial = isPreset ? presetTarget : dataBlock->verticalSpeed;
        command = initial;
        // Starting both values together lets the selection move away from the present vertical
        // speed at 1 m/s per second instead of jumping.
        limitedSelection = initial;
    }
    const double target = ComputeTarget();
    // A preset counts for one step only; later engagements start from the measured vertical speed
    // unless it is set again.
    isPreset = false;
    return Command(target);
}

double CVerticalSpeed::ComputeTarget()
{
    const double selection = dataBlock->selectedVerticalSpeed;
    const double dt = dataBlock->deltaTime;
    selectionLimit.timeStep = dt;
    limitedSelection = RateLimit(selection, limitedSelection, selectionLimit);
    const double rate = kProtectionRate * std::fabs(dataBlock->speedTrend);
    if (IsSpeedOutOfRange()) {
        protectionActive = true;
        // Climb and descent are both eased towards level. A speed trend of 0.5 gives 1.6 x 0.5 =
        // 0.8 m/s per second, or 0.08 m/s in a 0.1 s step.
        if (command > 0.0)
            command = std::min(command - rate * dt, selection);
        else
            command = std::max(command + rate * dt, selection);
    } else if (protectionActive) {
        // Recovery compares with the raw selection; afterwards the target continues from the
        // limited selection, which kept following it.
        if (command > selection) {
            // Recovery is slow: from 3 back to 5 m/s takes 10 s. Passing the selection sets the
            // command onto it and ends the protection.
            command -= kRecoveryRate * dt;
            if (command < selection) {
                command = selection;
                protectionActive = false;
            }
        } else {
            command += kRecoveryRate * dt;
            if (command > selection) {
                command = selection;
                protectionActive = false;
            }
        }
    } else {
        command = limitedSelection;
        protectionActive = false;
    }
    return command;
}

double CVerticalSpeed::Command(double targetVs)
{
    if (!dataBlock)
        return 0.0;
    // With the gain of 1.4 the limited error adds at most 8 x 1.4 = 11.2 degrees either way,
    // before damping.
    const double error = Clamp(-kErrorLimit, targetVs - dataBlock->verticalSpeed, kErrorLimit);
    const double acceleration = dataBlock->verticalAccelerationValid ? dataBlock->verticalAcceleration : 0.0;
    const double errorGain = sharedRecord ? sharedRecord->options.vsErrorGain : 0.0;
    const double accelerationGain = sharedRecord ? sharedRecord->options.vsAccelerationGain : 0.0;
    const double proportional = error * errorGain;
    const double damping = acceleration * accelerationGain;
    dataBlock->modeProportional = proportional;
    dataBlock->modeDamping = damping;
    dataBlock->modeCommand = proportional - damping;
    dataBlock->modeTarget = targetVs;
    dataBlock->modeActual = dataBlock->verticalSpeed;
    dataBlock->modeIntegral = 0.0;
    return proportional - damping;
}

double CVerticalSpeed::Ramp(bool start, double targetVs, double initialVs)
{
    if (!dataBlock)
        return 0.0;
    const double dt = dataBlock->deltaTime;
    if (start) {
        rampValue = initialVs;
        rampStart = initialVs;
        // The rate is fixed at the start: from -1 to -5 m/s it is 4 / 5 = 0.8 m/s per second. A
        // target changed later is approached at this same rate.
        rampRate = std::fabs(initialVs - targetVs) / kRampTime;
    }
    // The direction comes from the start value, and max or min stops the ramp on the target
    // without overshoot.
    if (targetVs < rampStart)
        rampValue = std::max(rampValue - rampRate * dt, targetVs);
    else
        rampValue = std::min(rampValue + rampRate * dt, targetVs);
    return Command(rampValue);
}
