/*
 * Turns a flight-path angle target into a pitch command in two stages: ComputeTarget eases the
 * target towards level while the speed is out of range, and Command forms the output from the
 * remaining error and the vertical acceleration. The eased target is kept from step to step, so
 * the first step of a mode restarts it from the requested angle.
 */
#include "autoflight/CFpa.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-017 CFpa.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-017 CFpa.h $Revision: 1.2 $";

constexpr double kErrorGain = 5.0;
constexpr double kAccelerationGain = 0.5;
constexpr double kErrorLimit = 8.0;     // degrees
constexpr double kProtectionRate = 0.5; // degrees per second per unit of speed trend
constexpr double kRecoveryRate = 0.05;  // degrees per second

} // namespace

CFpa::CFpa() : CApBase(kSourceRevision, kHeaderRevision) {}

CFpa::CFpa(const char* sourceRevision, const char* headerRevision) : CApBase(sourceRevision, headerRevision)
{
}

// Command reads these gains back from the record on each step, so a change made there later takes
// effect at once.
void CFpa::Initialise()
{
    if (!sharedRecord)
        return;
    sharedRecord->options.fpaErrorGain = kErrorGain;
    sharedRecord->options.fpaAccelerationGain = kAccelerationGain;
}

double CFpa::Update(bool firstStep)
{
    if (!dataBlock)
        return 0.0;
    return Update(firstStep, dataBlock->selectedFlightPathAngle);
}

double CFpa::Update(bool firstStep, double targetFpa)
{
    if (!dataBlock)
        return 0.0;
    if (firstStep) {
        protectionActive = false;
        command = targetFpa;
    }
    return Command(ComputeTarget(targetFpa));
}

double CFpa::ComputeTarget(double targetFpa)
{
    const double dt = dataBlock->deltaTime;
    const double rate = kProtectionRate * std::fabs(dataBlock->speedTrend);
    if (IsSpeedOutOfRange()) {
        protectionActive = true;
        // With a speed trend of 2 the rate is 1 degree per second, so a step of 0.05 s turns 3.0
        // into 2.95 and -3.0 into -2.95. The bound keeps a climb target from exceeding the
        // requested angle.
        if (command > 0.0)
            command = std::min(command - rate * dt, targetFpa);
        else
            command = std::max(command + rate * dt, targetFpa);
    } else if (protectionActive) {
        // The way back is slow: from 2.0 to 3.0 degrees at 0.05 degrees per second takes 20 s. The
        // flag keeps the law in this branch until the requested angle is reached, where the
        // overshoot of the last step is cut off.
        if (command > targetFpa) {
            command -= kRecoveryRate * dt;
            if (command <= targetFpa) {
                command = targetFpa;
                protectionActive = false;
            }
        } else {
            command += kRecoveryRate * dt;
            if (command >= targetFpa) {
                command = targetFpa;
                protectionActive = false;
            }
        }
    } else {
        // The selection is not rate limited.
        command = targetFpa;
        protectionActive = false;
    }
    return command;
}

double CFpa::Command(double targetFpa)
{
    if (!dataBlock)
        return 0.0;
    // An error of 10 degrees counts as 8, so with the gain of 5 the proportional part stays within
    // 40.
    const double error = Clamp(-kErrorLimit, targetFpa - dataBlock->flightPathAngle, kErrorLimit);
    const double acceleration = dataBlock->verticalAccelerationValid ? dataBlock->verticalAcceleration : 0.0;
    const double errorGain = sharedRecord ? sharedRecord->options.fpaErrorGain : 0.0;
    const double accelerationGain = sharedRecord ? sharedRecord->options.fpaAccelerationGain : 0.0;
    const double proportional = error * errorGain;
    const double damping = acceleration * accelerationGain;
    dataBlock->modeProportional = proportional;
    dataBlock->modeDamping = damping;
    dataBlock->modeCommand = proportional - damping;
    dataBlock->modeTarget = targetFpa;
    dataBlock->modeActual = dataBlock->flightPathAngle;
    dataBlock->modeIntegral = 0.0;
    return dataBlock->flightPathAngleValid ? proportional - damping : 0.0;
}
