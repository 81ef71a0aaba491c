#include "autoflight/CFinal.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-015 CFinal.cpp $Revision: 1.3 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-015 CFinal.h $Revision: 1.1 $";

constexpr double kGainRate = 0.01;         // per second
constexpr double kMaximumGain = 0.005;     // degrees per metre of deviation
constexpr double kMaximumCorrection = 0.5; // degrees
constexpr double kPathRate = 0.1;          // degrees per second
constexpr double kFinalPath = -3.0;        // degrees
constexpr double kHighestPath = 1.0;       // degrees

} // namespace

CFinal::CFinal() : CFpa(kSourceRevision, kHeaderRevision) {}

double CFinal::Update(bool firstStep)
{
    if (!dataBlock || !sharedRecord)
        return 0.0;
    const APDataBlock& b = *dataBlock;
    const double dt = b.deltaTime;
    if (firstStep) {
        pathAngle = b.flightPathAngle;
        deviationGain = 0.0;
    }
    deviationGain = Clamp(0.0, deviationGain + kGainRate * dt, kMaximumGain);
    // Positive above the FMS path: steepens the target.
    const double correction =
        Clamp(-kMaximumCorrection, sharedRecord->mcduFms.finalApproachDeviation * deviationGain,
              kMaximumCorrection);
    // Keeps running down without limit while the mode is active.
    pathAngle -= kPathRate * dt;
    const double target = Clamp(kFinalPath, pathAngle, kHighestPath) - correction;
    return CFpa::Update(firstStep, target);
}
