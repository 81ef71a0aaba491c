/*
 * Flies the ILS localiser on the inherited course law and decides when it is captured. SteeringLaw
 * is the common path: it limits the deviation, adds a rate lead, schedules both gains by distance,
 * loads the inputs and calls Step. CaptureCondition runs that path itself and then compares the
 * resulting commands. IsOnLocaliser refreshes the flag which the gain schedule reads, so it has to
 * be called for the distance scheduling to start.
 */
#include "autoflight/CLoc.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-022 CLoc.cpp $Revision: 1.6 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-022 CLoc.h $Revision: 1.3 $";

constexpr double kDistanceLag = 0.5;         // s
constexpr double kRateWashoutGain = 1.0;     // washout gain
constexpr double kRateWashoutTime = 1.0;     // s
constexpr double kDeviationLimit = 44.0;     // deg
constexpr double kFullDeviationGain = 2000.; // m: the deviation gain falls below this distance
constexpr double kOnBeamDeviation = 0.25;    // deg
constexpr double kOnCourse = 30.0;           // deg
constexpr double kCaptureCourse = 85.0;      // deg
constexpr double kBalanced = 0.1;            // deg
constexpr int kLocMode = 7;

constexpr double kLocDeviationBase = 15.0;
constexpr double kLocCourseBase = 0.9;
constexpr double kLocRateGain = 10.0;

// The debug lines of the localiser law (line k of the data-screen page).
constexpr int kCommandingLine = 2;
constexpr int kDeviationLine = 3;
constexpr int kCourseErrorLine = 4;
constexpr int kRawCommandLine = 5;
constexpr int kDeviationCommandLine = 6;
constexpr int kCourseCommandLine = 7;
constexpr int kLocCommandLine = 9;
constexpr int kCaptureLine = 11;
constexpr int kCourseGainLine = 13;
constexpr int kSecondLocCommandLine = 14;
constexpr int kDeviationGainLine = 15;

} // namespace

CLoc::CLoc() : CLoc(kSourceRevision, kHeaderRevision)
{
    // The deviation gain of 20 does not reach a step made through SteeringLaw, because the
    // schedule puts its own value, at most 15, in its place first.
    SetGains(90.0, 44.0, 20.0, 0.9, 1.0, 30.0);
    SetSchedule(kLocDeviationBase, kLocCourseBase, kLocRateGain);
    SetLocLaw(true);
    SetLawName("LOC C LAW");
}

// Derived laws come through here and must set their own gains and schedule, as the schedule bases
// are still 0 afterwards.
CLoc::CLoc(const char* sourceRevision, const char* headerRevision)
    : CTrack(sourceRevision, headerRevision), distanceFilter(kDistanceLag),
      deviationRateWashout(EngineeringFilter::Washout, kRateWashoutGain, kRateWashoutTime)
{
    distanceFilter.Reset(0.0);
    deviationRateWashout.Reset(0.0);
}

void CLoc::SetSchedule(double deviationBase, double courseBase, double rateGain)
{
    deviationGainBase = deviationBase;
    courseGainBase = courseBase;
    scheduledDeviationGain = deviationBase;
    scheduledCourseGain = courseBase;
    deviationRateGain = rateGain;
}

void CLoc::InitialiseLaw()
{
    Initialise();
    distanceGain = kDistanceGain;
    SetSchedule(kLocDeviationBase, kLocCourseBase, kLocRateGain);
    SetLocLaw(true);
}

// Starting the filters at the present values avoids a false rate on the next step. Without a data
// block only the latch is cleared.
void CLoc::Reset()
{
    if (dataBlock != nullptr)
        ResetFilters(dataBlock->locDeviation, dataBlock->track);
    captureLatch = false;
}

bool CLoc::IsAvailable() const
{
    return dataBlock != nullptr && dataBlock->locValid && dataBlock->trackValid;
}

bool CLoc::IsOnLocaliser()
{
    if (dataBlock == nullptr)
        return false;
    courseToLocaliser = AngleError(dataBlock->track, dataBlock->ilsCourse);
    // The limited deviation is the one left by the latest law step, lead included, so the law has
    // to be running for this test to follow the beam.
    onLocaliser =
        std::fabs(GetLimitedDeviation()) < kOnBeamDeviation && std::fabs(courseToLocaliser) < kOnCourse;
    return onLocaliser;
}

double CLoc::Update(bool firstStep)
{
    if (dataBlock == nullptr)
        return 0.0;
    return SteeringLaw(firstStep, dataBlock->track);
}

void CLoc::ApplyGainSchedule()
{
    const APDataBlock& b = *dataBlock;
    const bool scheduled = onLocaliser && b.armedRollMode != kLocMode;
    double distance = b.ilsDmeDistance;
    // Off schedule the distance is set to 1 / 5e-06 = 200000 m, where both factors reach 1 and the
    // base gains apply. Resetting the filter to it as well makes the lag start from full gains
    // when scheduling begins, so they do not jump.
    if (!scheduled) {
        distance = 1.0 / distanceGain;
        distanceFilter.Reset(distance);
    }
    const double d = distanceFilter.Filter(distance, b.deltaTime);
    // With the filter settled at 1000 m the deviation factor is 0.5, giving 7.5 from a base of 15,
    // while the course factor is 0.005, giving 0.0045 from a base of 0.9.
    scheduledDeviationGain = Clamp(0.0, d / kFullDeviationGain, 1.0) * deviationGainBase;
    scheduledCourseGain = Clamp(0.0, std::fabs(d * distanceGain), 1.0) * courseGainBase;
    SetScheduledGains(scheduledDeviationGain, scheduledCourseGain);
}

double CLoc::SteeringLaw(bool restart, double course)
{
    if (dataBlock == nullptr)
        return 0.0;
    const double dt = dataBlock->deltaTime;
    const double dev = Clamp(-kDeviationLimit, dataBlock->locDeviation, kDeviationLimit);
    // The deviation leads by the rate of the previous call.
    const double devIn = dev + locDeviationRate * deviationRateGain;
    // The washout is put on the present deviation before it is filtered, otherwise a restart would
    // read the jump from the old value as a rate.
    if (restart)
        deviationRateWashout.Reset(dev);
    locDeviationRate = deviationRateWashout.Filter(dev, dt);
    // The gains must be in place before Step, which multiplies by whatever was set last.
    ApplyGainSchedule();
    SetInputs(dataBlock->ilsCourse, course, devIn, dt);
    lawResult = Step(restart);
    return lawResult;
}

bool CLoc::CaptureCondition(bool restart)
{
    if (dataBlock == nullptr)
        return false;
    const bool valid = dataBlock->locValid && dataBlock->trackValid;
    // The law is stepped first so that the commands compared below belong to this step. A separate
    // call of Update in the same step would advance the filters and the integrator twice.
    Update(restart);
    // The raw command is used because it has neither the start-up filter nor the cut-off at large
    // course errors. With no rates and full gains, a 40 degree course error gives 36; a deviation
    // of 3 gives 45 and blocks the capture, a deviation of 2 gives 30 and allows it.
    courseExceedsDeviation = std::fabs(GetCourseCommand()) > std::fabs(GetRawDeviationCommand());
    courseToLocaliser = AngleError(dataBlock->track, dataBlock->ilsCourse);
    withinCapture = courseToLocaliser > -kCaptureCourse && courseToLocaliser < kCaptureCourse;
    if (withinCapture && courseExceedsDeviation)
        captureLatch = true;
    // In active LOC the latch no longer matters and the signals alone keep the condition. Before
    // that the latch holds the capture even if the comparison later turns round; only Reset clears
    // it.
    const bool c = dataBlock->activeRollMode == kLocMode ? valid : valid && captureLatch;
    return OnDelayTimer(c, kCaptureDelay, captureTimer, dataBlock->deltaTime);
}

void CLoc::WriteDebugLines(int pageSide)
{
    if (pageSide != side || sharedRecord == nullptr)
        return;
    auto& lines = sharedRecord->options.dataScreenLines;
    const double courseCommand = GetCourseCommand();
    const double deviationCommand = GetDeviationCommand();

    const char* commanding = "CRS CMDING";
    // Balance is tested first, on magnitudes: 12.05 against -12.00 differs by 0.05 and counts as
    // balanced.
    if (std::fabs(std::fabs(courseCommand) - std::fabs(deviationCommand)) < kBalanced)
        commanding = "BALANCED";
    else if (std::fabs(deviationCommand) > std::fabs(courseCommand))
        commanding = "DEV CMDING";

    const char* capture = "NOT CAPTURED";
    // These flags come from the last CaptureCondition call and can fall again, so the text may
    // leave CAPTURE ACTIVE while the latch is still set.
    if (courseExceedsDeviation && withinCapture)
        capture = "CAPTURE ACTIVE";
    else if (courseExceedsDeviation)
        capture = "IN RANGE";
    else if (withinCapture)
        capture = "CAPTURE ENABLED";

    BoundedFormat(lines[kCommandingLine], kDebugLineSize, "%s", commanding);
    BoundedFormat(lines[kDeviationLine], kDebugLineSize, "LOC DEV...%5.2f", GetLimitedDeviation());
    BoundedFormat(lines[kCourseErrorLine], kDebugLineSize, "CRS ERR...%5.2f", courseToLocaliser);
    BoundedFormat(lines[kRawCommandLine], kDebugLineSize, "RDEV CMD...%5.2f", GetRawDeviationCommand());
    BoundedFormat(lines[kDeviationCommandLine], kDebugLineSize, "DEV CMD...%5.2f", deviationCommand);
    BoundedFormat(lines[kCourseCommandLine], kDebugLineSize, "CRS CMD...%5.2f", courseCommand);
    BoundedFormat(lines[kLocCommandLine], kDebugLineSize, "LOC CMD...%5.2f", lawResult);
    BoundedFormat(lines[kCaptureLine], kDebugLineSize, "%s", capture);
    BoundedFormat(lines[kCourseGainLine], kDebugLineSize, "CRS GAIN...%5.2f", scheduledCourseGain);
    BoundedFormat(lines[kSecondLocCommandLine], kDebugLineSize, "LOC CMD...%5.2f", lawResult);
    BoundedFormat(lines[kDeviationGainLine], kDebugLineSize, "DEV GAIN...%5.2f", scheduledDeviationGain);
}
