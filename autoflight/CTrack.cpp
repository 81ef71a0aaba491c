/*
 * Computes a roll command from a course error and a lateral deviation, as the shared core of the
 * course-based laws. A derived law sets the gains once, loads the inputs before each step and
 * calls Step, which filters the rates, forms a course and a deviation command, limits their
 * difference and adds a slow integrator. Filters, timer and integrator carry over between steps,
 * so a new engagement must pass firstStep as true.
 */
#include "autoflight/CTrack.h"

#include "core/Limiters.h"
#include "core/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-026 CTrack.cpp $Revision: 1.5 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-026 CTrack.h $Revision: 1.2 $";

constexpr double kRateFilterTimeConstant = 1.0; // s
constexpr double kWashoutGain = 4.0;
constexpr double kWashoutTimeConstant = 1.0; // s
constexpr double kIntegratorGain = 0.001;    // per call
constexpr double kIntegratorLimit = 4.0;     // deg
constexpr double kIntegratingCommand = 7.0;  // deg: larger commands hold the integrator
constexpr double kRateLimit = 1.0;
constexpr double kCourseOffLimit = 89.9; // deg: beyond it the deviation is ignored
constexpr double kWashoutPeriod = 5.0;   // s
constexpr double kEngagedTimer = 5.1;    // s
constexpr double kTargetChange = 0.1;    // deg: a new course target clears the integrator

} // namespace

CTrack::CTrack(const char* sourceRevision, const char* headerRevision)
    : CApBase(sourceRevision, headerRevision),
      deviationRateFilter(EngineeringFilter::Washout, kRateFilterTimeConstant, kRateFilterTimeConstant),
      courseRateFilter(EngineeringFilter::Washout, kRateFilterTimeConstant, kRateFilterTimeConstant),
      deviationWashout(EngineeringFilter::Lag, kWashoutGain, kWashoutTimeConstant)
{
    BoundedCopy(lawName, "NAV C LAW", kLawNameSize);
}

void CTrack::RegisterVersion()
{
    // Derived laws hand their own revision strings to the base constructor, so those of the shared
    // law are registered here.
    RegisterRevisionOnce(kSourceRevision);
    RegisterRevisionOnce(kHeaderRevision);
    CApBase::RegisterVersion();
}

void CTrack::Initialise()
{
    deviationRateFilter.Reset(0.0);
    courseRateFilter.Reset(0.0);
    deviationWashout.Reset(0.0);
    courseRate = 0.0;
    deviationRate = 0.0;
    integratorGain = kIntegratorGain;
}

void CTrack::SetGains(double leading, double newDeviationLimit, double newDeviationGain, double newCourseGain,
                      double newCommandGain, double newCommandLimit)
{
    leadingGain = leading;
    deviationLimit = newDeviationLimit;
    deviationGain = newDeviationGain;
    courseGain = newCourseGain;
    commandGain = newCommandGain;
    commandLimit = newCommandLimit;
}

void CTrack::SetInputs(double newCourseTarget, double newCourse, double newDeviation, double newStepTime)
{
    courseTarget = newCourseTarget;
    course = newCourse;
    deviation = newDeviation;
    stepTime = newStepTime;
}

// Replaces two of the values given to SetGains; they stay in force until either function is called
// again.
void CTrack::SetScheduledGains(double newDeviationGain, double newCourseGain)
{
    deviationGain = newDeviationGain;
    courseGain = newCourseGain;
}

void CTrack::ResetDeviationRateFilter(double value)
{
    deviationRateFilter.Reset(value);
}

void CTrack::ResetFilters(double newDeviation, double newCourse)
{
    deviationWashout.Reset(newDeviation);
    deviationRateFilter.Reset(newDeviation);
    courseRateFilter.Reset(newCourse);
    courseRate = 0.0;
    deviationRate = 0.0;
}

void CTrack::StepRateFilters(bool firstStep)
{
    if (firstStep) {
        // The washouts start from the present inputs, so engaging at an arbitrary course or
        // deviation yields no false rate.
        ResetFilters(deviation, course);
        integrator = 0.0;
    }
    courseRate = courseRateFilter.Filter(course, stepTime);
    deviationRate = deviationRateFilter.Filter(deviation, stepTime);
}

double CTrack::AngleError(double a, double b)
{
    // The result is the turn from a to b, in -180 up to but not including 180: from 350 to 10
    // gives -340 + 360 = 20, and from 10 to 190 gives -180. Only one turn is corrected, so both
    // angles must come from the same 360 degree range.
    double d = b - a;
    if (d >= 180.0)
        d -= 360.0;
    else if (d < -180.0)
        d += 360.0;
    return d;
}

double CTrack::Step(bool firstStep)
{
    StepRateFilters(firstStep);

    // A course that changes sign (crossing 0 or 180 in a signed range) would give a rate spike.
    double r = courseRate;
    // The filter has already taken in the jump at this point, so it is restarted on the new course
    // and the rate is dropped for this step.
    if (lastCourse * course < 0.0) {
        courseRateFilter.Reset(course);
        r = 0.0;
    }
    lastCourse = course;

    courseError = AngleError(course, courseTarget);
    courseCommand = (r + courseError) * courseGain;

    const double b = Clamp(-kRateLimit, deviationRate, kRateLimit);
    limitedDeviation = Clamp(-deviationLimit, deviation, deviationLimit);

    // Flying away from the course, the deviation part is removed and the timer restarted, so the 5
    // s start-up phase runs again once the error is back within 89.9 degrees.
    if (courseError > kCourseOffLimit || courseError < -kCourseOffLimit) {
        engageTimer = 0.0;
        deviationCommand = 0.0;
        deviationWashout.Reset(0.0);
    } else if (engageTimer < kWashoutPeriod) {
        engageTimer += stepTime;
        // During the start-up phase the localiser law takes the filtered deviation, which begins
        // at 0 after the cut-off and so comes in gradually.
        deviationCommand = isLocLaw ? deviationWashout.Filter(limitedDeviation, stepTime) : limitedDeviation;
    } else {
        engageTimer = kEngagedTimer;
        deviationCommand = limitedDeviation;
    }

    deviationCommand = (deviationCommand + b * rateGain) * deviationGain;
    // This variant skips the filter and the cut-off, which lets a caller weigh the full deviation
    // against the course command.
    rawDeviationCommand = (limitedDeviation + b * rateGain) * deviationGain;

    commandOut = Clamp(-commandLimit, (courseCommand - deviationCommand) * commandGain, commandLimit);

    // The trim built up for one course does not fit another, so a target change above 0.1 degrees
    // discards it.
    if (std::fabs(courseTarget - lastCourseTarget) > kTargetChange)
        integrator = 0.0;
    lastCourseTarget = courseTarget;
    // The gain applies per call and not per second, so the build-up depends on the call rate. A
    // steady 5 degree command adds 0.005 per call and reaches the 4 degree limit after about 800
    // calls; from 7 degrees upwards the value is held.
    if (std::fabs(commandOut) < kIntegratingCommand)
        integrator += commandOut * integratorGain;
    integrator = Clamp(-kIntegratorLimit, integrator, kIntegratorLimit);
    // The integrator is added after the limit, so with a command limit of 30 the result can reach
    // 34 degrees.
    commandFinal = commandOut + integrator;
    return commandFinal;
}

void CTrack::SetLawName(const char* name)
{
    // Passing the name as an argument keeps a percent sign in it from being read as a format.
    BoundedFormat(lawName, kLawNameSize, "%s", name != nullptr ? name : "");
}

void CTrack::GetDebugData(TrackLawDebugRecord& out) const
{
    out.deviation = deviation;
    out.deviationLimit = deviationLimit;
    out.deviationGain = deviationGain;
    out.deviationRate = deviationRate;
    out.deviationCommand = deviationCommand;
    out.courseTarget = courseTarget;
    out.course = course;
    out.courseError = courseError;
    // This is the difference before the command gain and limit, unlike commandOut.
    out.command = courseCommand - deviationCommand;
    out.commandLimit = commandLimit;
    out.commandGain = commandGain;
    out.commandOut = commandOut;
    out.courseGain = courseGain;
    out.integrator = integrator;
    out.commandFinal = commandFinal;
    out.isLocLaw = isLocLaw;
    // The size is that of the destination, so the member array must be at least as long.
    std::memcpy(out.lawName, lawName, sizeof(out.lawName));
}
