/*
 * Holds the decisions of a hold as functions without state: the caller keeps the timers and the
 * commanded course and passes them in at each step. TurnHoldCourse moves the course by one
 * increment per call, so the turn rate follows the call rate. StepParallelEntry builds on it and
 * on IsWithinAngle to run the whole parallel entry from a single timer.
 */
#include "flightplan/HoldGeometry.h"

#include "core/Limiters.h"
#include "core/NavFcns.h"

#include <cmath>

HoldEntry ChooseHoldEntry(double commandedCourse, double holdAngle, bool turnLeft)
{
    // One correction by 360 is enough while both angles lie in 0..360. Course 90 and hold angle
    // 200 give 470, then 110: a tear drop for right turns, parallel for left.
    double theta = 360.0 - commandedCourse + holdAngle;
    if (theta >= 360.0)
        theta -= 360.0;
    else if (theta < 0.0)
        theta += 360.0;
    if (theta < 90.0 || theta >= 270.0)
        return HoldEntry::Direct;
    if (theta < 180.0)
        return turnLeft ? HoldEntry::Parallel : HoldEntry::TearDrop;
    return turnLeft ? HoldEntry::TearDrop : HoldEntry::Parallel;
}

bool IsWithinAngle(double a, double b, double tolerance)
{
    // The wrap makes 350 and 10 differ by 20, not 340.
    return std::fabs(Wrap180(std::fabs(a - b))) < tolerance;
}

double TurnHoldCourse(double course, double target, double rate, bool turnLeft)
{
    course += turnLeft ? -rate : rate;
    if (course < 0.0)
        course += 360.0;
    if (course > 360.0)
        course -= 360.0;
    // Tested after the fold into 0..360. Once on the target, a further call steps off by the rate
    // and snaps straight back, so the course stays there.
    if (IsWithinAngle(course, target, kHoldCourseSnapAngle))
        course = target;
    return course;
}

double HoldPerpendicular(double course, bool turnLeft)
{
    return Wrap360(turnLeft ? course + 90.0 : course - 90.0);
}

HoldLegReach ReachOfHoldLeg(double distance, bool receding, double recedingTime)
{
    if (distance < kHoldAtPointDistance)
        return HoldLegReach::AtPoint;
    if (receding && distance < kHoldNearPointDistance)
        return HoldLegReach::CloseAndReceding;
    // Looks at the time alone, not at `receding`, so the caller's timer decides.
    if (recedingTime > kHoldRecedingLimit)
        return HoldLegReach::RecedingTooLong;
    return HoldLegReach::NotYet;
}

bool UpWindLegDone(double perpendicularTime, double crosswind, bool movingAway, double entryDistance,
                   double speedWithWind)
{
    // A crosswind of 20 m/s from either side waits 18 s; the ceiling takes over from about 31 m/s.
    const double wait =
        std::fmin(std::fmax(kUpWindWaitPerCrosswind * std::fabs(crosswind), 0.0), kUpWindMaxWait);
    return perpendicularTime > wait && movingAway && entryDistance > kUpWindDistanceTime * speedWithWind;
}

bool InboundCaptured(double fixBearingOffset, double oppositeCrosswind)
{
    // Clamp takes the lower bound first, unlike std::clamp. An opposite crosswind of 25 m/s widens
    // the limit from 20 to 25 degrees.
    const double limit = Clamp(kInboundCaptureMinOffset,
                               kInboundCaptureOffset + oppositeCrosswind / kInboundCaptureCrosswindDivisor,
                               kInboundCaptureMaxOffset);
    return std::fabs(fixBearingOffset) < limit;
}

double OutboundTurnDelay(bool afterTearDrop)
{
    return afterTearDrop ? kTearDropTurnDelay : 0.0;
}

double TearDropTime(double speedWithWind, double tearDropDistance)
{
    // The speed test also keeps a zero speed out of the division. 12000 m at 150 m/s gives 80 s.
    if (speedWithWind > kEntryTimedSpeed)
        return Clamp(kTearDropMinTime, tearDropDistance / speedWithWind, kTearDropMaxTime);
    return kTearDropMinTime;
}

double ParallelLegTime(double trueAirspeed)
{
    if (trueAirspeed > kEntryTimedSpeed)
        return Clamp(kParallelMinTime, kParallelLegDistance / trueAirspeed, kParallelMaxTime);
    return kParallelMinTime;
}

double StepParallelEntry(const ParallelEntry& entry, double timer, double course, bool* joined)
{
    if (joined)
        *joined = false;
    if (timer < entry.legTime) {
        const double side = entry.turnLeft ? kParallelOffsetAngle : -kParallelOffsetAngle;
        return Wrap360(entry.inboundCourse + side);
    }
    // With a leg time of 30 s the turn back runs from 30 s to 120 s. The negative rate turns
    // against the hold's own side.
    if (timer < kParallelTurnBackLegs * entry.legTime)
        return TurnHoldCourse(course, entry.outboundCourse, kParallelTurnBackStep, entry.turnLeft);
    // Tests the flown track, not the commanded course, which may already have snapped to the
    // inbound course.
    if (IsWithinAngle(entry.track, entry.inboundCourse, kParallelJoinAngle)) {
        if (joined)
            *joined = true;
        return entry.inboundCourse;
    }
    return TurnHoldCourse(course, entry.inboundCourse, -kHoldTurnStep, entry.turnLeft);
}
