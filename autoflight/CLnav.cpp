/*
 * Supplies the course law of CTrack with the FMS leg and decides when an armed NAV may engage.
 * NavCondition judges the data and feeds an on-delay timer. Update spots a new leg, holds the
 * cross-track term at zero until the course error is small, then fades it in and steps the
 * inherited law.
 */
#include "autoflight/CLnav.h"

#include "autoflight/APDataBlock.h"
#include "core/Limiters.h"
#include "core/Units.h"

#include <cmath>

namespace {

const char kSourceRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-021 CLnav.cpp $Revision: 1.4 $";
const char kHeaderRevision[] = "%Z% KW-P-00001-02 ZZ-AUTOFLIGHT-021 CLnav.h $Revision: 1.2 $";

constexpr double kMinimumHeight = 50.0 * Units::kFoot;
constexpr double kCaptureDeviation = 8.0;  // FMS deviation units
constexpr double kCaptureCourse = 90.0;    // deg
constexpr double kDeviationLimit = 4.0;    // FMS deviation units
constexpr double kNewLegChange = 0.1;      // deg
constexpr double kNewLegError = 46.0;      // deg, the course error taken on a new leg
constexpr double kCrossTrackCourse = 45.0; // deg: the cross-track term waits for this course error
constexpr double kFadeRate = 0.1;          // per second
constexpr int kNavMode = 5;
constexpr int kAppNavMode = 13;

} // namespace

CLnav::CLnav() : CTrack(kSourceRevision, kHeaderRevision)
{
    // Full deviation of 4 units asks for 4 * 12 = 48, which a course error of 48 / 2 = 24 degrees
    // balances, so with no rates the intercept settles at 24 degrees.
    SetGains(90.0, 4.0, 12.0, 2.0, 0.75, 30.0);
}

bool CLnav::IsNavAvailable() const
{
    return dataBlock != nullptr && dataBlock->navAvailable;
}

bool CLnav::NavCondition()
{
    if (dataBlock == nullptr)
        return false;
    const APDataBlock& b = *dataBlock;
    const bool aboveMinimum = b.radioAltitude > kMinimumHeight || !b.radioAltitudeValid;
    const bool navOk = b.navAvailable && b.magneticTrackValid;
    bool c = navOk;
    // Once NAV or APP NAV is active, only data validity counts; a large deviation no longer drops
    // the condition.
    if (b.activeRollMode != kNavMode && b.activeRollMode != kAppNavMode) {
        const double courseError = AngleError(b.magneticTrack, b.fmsCourse);
        c = navOk && std::fabs(b.fmsDeviation) < kCaptureDeviation && courseError > -kCaptureCourse &&
            courseError < kCaptureCourse;
    }
    const bool held = OnDelayTimer(c, kConditionDelay, navTimer, b.deltaTime);
    // The height test stays outside the timer, so a condition already held for its delay passes as
    // soon as 50 ft is exceeded.
    return held && aboveMinimum;
}

double CLnav::Update(bool firstStep)
{
    if (dataBlock == nullptr || !dataBlock->navAvailable)
        return 0.0;
    const double dt = dataBlock->deltaTime;
    const double dtk = dataBlock->fmsCourse;
    const double xtk = Clamp(-kDeviationLimit, dataBlock->fmsDeviation, kDeviationLimit);

    double ce = GetCourseError();
    if (std::fabs(dtk - lastDesiredTrack) > kNewLegChange) {
        trackChangeLatch = true;
        ce = kNewLegError;
    }
    lastDesiredTrack = dtk;

    fadeIn = Clamp(0.0, fadeIn + kFadeRate * dt, 1.0);
    if (trackChangeLatch)
        fadeIn = 0.0;
    double dev = xtk * fadeIn;
    // Resetting the rate filter with the zeroed deviation keeps the rate term from kicking when
    // the cross-track term stops or returns.
    if (ce > 90.0 || ce < -90.0 || trackChangeLatch) {
        dev = 0.0;
        ResetDeviationRateFilter(0.0);
    }

    SetInputs(dtk, dataBlock->magneticTrack, dev, dt);
    // The course error of the previous step, or 46 on a new leg so that the latch outlives this step.
    if (ce > -kCrossTrackCourse && ce < kCrossTrackCourse)
        trackChangeLatch = false;
    return Step(firstStep);
}
