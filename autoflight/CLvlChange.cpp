/*
 * Turns a speed or Mach error into a pitch command that never gives up the minimum vertical speed
 * towards the selected altitude. SpeedLaw does the work: it predicts the speed, limits how fast
 * the error may change, scales it, subtracts a trend term and compares the result with the inner
 * V/S law. The two gains are read from the shared record at each step, so Initialise must fill
 * them before the law runs. The terms are left in the data block.
 */
#include "autoflight/CLvlChange.h"
#include "core/Units.h"

#include "autoflight/APDataBlock.h"
#include "core/record/GenericSimSharedMemory.h"

#include <algorithm>
#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-023 CLvlChange.cpp $Revision: 1.6 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-023 CLvlChange.h $Revision: 1.3 $";

constexpr double kSpeedErrorRate = Units::kKnotLegacy; // m/s per second: 1 kt per second

constexpr double kA330SpeedGain = -1.0;
constexpr double kA320SpeedGain = -0.75;
constexpr double kSpareGain = 0.1;
constexpr double kA330TrendGain = -10.0;
constexpr double kA320TrendGain = -12.0;

constexpr double kFarAltitude = 30.0;      // m
constexpr double kClimbAltitude = 99.0 * Units::kFoot; // m, 99 ft
constexpr int kGoAroundMode = 10;
constexpr double kMinimumVs = 1.0; // m/s towards the selected altitude
constexpr double kA320MinimumVsFactor = 1.5;
constexpr int kOneEngineSpoolingUp = 1; // an engine above 18 % N1, the two not matched

constexpr double kPredictionTime = 5.0; // s of speed trend
constexpr double kLowestMach = 0.4;
constexpr double kMachToSpeed = 200.0; // m/s per unit of Mach error

} // namespace

CLvlChange::CLvlChange() : CLvlChange(kSourceRevision, kHeaderRevision) {}

CLvlChange::CLvlChange(const char* sourceRevision, const char* headerRevision)
    : CApBase(sourceRevision, headerRevision), speedErrorLimit{kSpeedErrorRate, -kSpeedErrorRate, 0.0}
{
}

bool CLvlChange::SetUp(APDataBlock* block, GenericSimSharedMemory* record, int s)
{
    CApBase::SetUp(block, record, s);
    return innerVs.SetUp(block, record, s);
}

void CLvlChange::Initialise()
{
    // Both gains are negative: being too slow lowers the command, and a rising speed trend raises
    // it.
    if (sharedRecord) {
        const bool a320 = dataBlock && dataBlock->a320Fit;
        sharedRecord->options.levelChangeSpeedGain = a320 ? kA320SpeedGain : kA330SpeedGain;
        sharedRecord->options.levelChangeSpareGain = kSpareGain;
        sharedRecord->options.levelChangeTrendGain = a320 ? kA320TrendGain : kA330TrendGain;
    }
    // The inner object keeps the record pointer its three-argument set-up gave it.
    innerVs.SetUp(dataBlock, side);
    innerVs.Initialise();
    // This leaves the limiter with a time step of 0; the first step of an engagement loads the
    // real one.
    speedErrorLimit = RateLimitRecord{kSpeedErrorRate, -kSpeedErrorRate, 0.0};
}

bool CLvlChange::CanEngage() const
{
    if (!dataBlock)
        return false;
    const APDataBlock& b = *dataBlock;
    return b.stdAltitudeValid && b.calibratedAirspeedValid && b.speedTrendValid && b.verticalSpeedValid;
}

bool CLvlChange::IsAltitudeFar() const
{
    return dataBlock && std::fabs(dataBlock->selectedAltitude - dataBlock->baroAltitude) > kFarAltitude;
}

bool CLvlChange::IsClimb() const
{
    if (!dataBlock)
        return false;
    if (dataBlock->activePitchMode == kGoAroundMode)
        return true;
    // Anything up to 99 ft above the aircraft, and everything below it, is treated as a descent.
    return dataBlock->selectedAltitude - dataBlock->baroAltitude > kClimbAltitude;
}

double CLvlChange::Update(bool firstStep)
{
    if (!dataBlock)
        return 0.0;
    // SpeedLaw reads this flag and does not derive it from its Mach argument, so it must be set
    // beforehand.
    machMode = dataBlock->selectedMach > 0.1;
    return SpeedLaw(dataBlock->selectedSpeed, dataBlock->selectedMach, firstStep);
}

// Needs a data block; SpeedLaw checks it before calling. With a target of 130 m/s inside the
// limits, a CAS of 125 and a trend of 0.5 m/s per second, the error is 130 - 127.5 = 2.5 m/s.
double CLvlChange::SpeedError() const
{
    const APDataBlock& b = *dataBlock;
    return Clamp(b.minSpeed, speedTarget, b.maxSpeed) -
           (b.calibratedAirspeed + kPredictionTime * b.speedTrend);
}

double CLvlChange::MachError() const
{
    const APDataBlock& b = *dataBlock;
    const double mach = Clamp(kLowestMach, machTarget, b.mmo);
    // A target of 0.78 at Mach 0.76 gives 0.02 * 200 = 4 m/s. If the predicted speed is only 2 m/s
    // below the maximum, 2 is returned; above the maximum the result turns negative and raises the
    // pitch.
    const double error = (mach - b.mach) * kMachToSpeed;
    const double margin = b.maxSpeed - (b.calibratedAirspeed + kPredictionTime * b.speedTrend);
    return std::min(error, margin);
}

double CLvlChange::SpeedLaw(double speed, double mach, bool firstStep)
{
    if (!dataBlock || !sharedRecord)
        return 0.0;
    APDataBlock& b = *dataBlock;
    speedTarget = speed;
    machTarget = mach;
    if (firstStep) {
        // Every engagement starts the error from 0.
        limitedSpeedError = 0.0;
        speedErrorLimit.timeStep = b.deltaTime;
    }
    const double rawError = machMode ? MachError() : SpeedError();
    limitedSpeedError = RateLimit(rawError, limitedSpeedError, speedErrorLimit);

    const double proportional = limitedSpeedError * sharedRecord->options.levelChangeSpeedGain;
    const double damping =
        b.speedTrendValid ? b.speedTrend * sharedRecord->options.levelChangeTrendGain : 0.0;
    // On the A330 gains an error of 2 m/s gives -2 and a trend of 0.1 gives -1, so the difference
    // is -2 - (-1) = -1.
    const double difference = proportional - damping;

    const bool climb = IsClimb();
    b.levelChangeClimb = climb;
    // The floor: at least this vertical speed towards the altitude (none while one engine spools up).
    const double floorVs = b.engineN1State == kOneEngineSpoolingUp ? 0.0 : kMinimumVs;
    double towardsVs = climb ? floorVs : -floorVs;
    if (b.a320Fit)
        towardsVs *= kA320MinimumVsFactor;
    // The inner law has to run before the mode terms are stored below, because it writes the same
    // fields.
    const double vsCommand = innerVs.Command(towardsVs);
    // In a climb the larger command wins and in a descent the smaller, so speed control can exceed
    // the minimum vertical speed but not undercut it.
    const double command = climb ? std::max(difference, vsCommand) : std::min(difference, vsCommand);

    b.outerErrorTerm = proportional;
    b.outerDampingTerm = damping;
    b.outerDifference = difference;
    b.outerCommand = command;
    // Over the terms the inner V/S law has just written.
    b.modeProportional = proportional;
    b.modeDamping = damping;
    b.modeCommand = command;
    b.modeTarget = mach >= kLowestMach ? mach : speed;
    b.modeActual = b.calibratedAirspeed;
    b.modeIntegral = 0.0;
    return command;
}
