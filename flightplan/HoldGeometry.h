#pragma once
// The course logic of a holding pattern: the entry sector, the commanded
// course turned step by step, the capture tests that end each turn and the
// timing of the entry manoeuvres. Courses in degrees, times in s, distances
// in metres, speeds in m/s.

// Heading within this of a turn's target ends the turn.
inline constexpr double kHoldCaptureAngle = 15.0;
// The commanded course takes the target once within this of it.
inline constexpr double kHoldCourseSnapAngle = 20.0;
// Commanded course change per call: the turns over the fix and onto the
// outbound leg, the turn at the far end, the parallel entry's turn back.
inline constexpr double kHoldTurnStep = 0.25;
inline constexpr double kHoldFarEndTurnStep = 0.1;
inline constexpr double kParallelTurnBackStep = -0.15;

// The turn point: at it, near it, and how long flying away counts as passed.
inline constexpr double kHoldAtPointDistance = 500.0;
inline constexpr double kHoldNearPointDistance = 4500.0;
inline constexpr double kHoldRecedingLimit = 5.0;

// Over the fix: the wait per m/s of crosswind on the perpendicular heading,
// its ceiling, and the flight time from the entry position before the turn
// onto the outbound leg.
inline constexpr double kUpWindWaitPerCrosswind = 0.9;
inline constexpr double kUpWindMaxWait = 28.0;
inline constexpr double kUpWindDistanceTime = 40.0;

// At the far end: the bearing offset that captures the inbound course, moved
// by the opposite crosswind over its divisor, and its bounds.
inline constexpr double kInboundCaptureOffset = 20.0;
inline constexpr double kInboundCaptureCrosswindDivisor = 5.0;
inline constexpr double kInboundCaptureMinOffset = 5.0;
inline constexpr double kInboundCaptureMaxOffset = 40.0;

// The entry manoeuvres time their legs only above this speed.
inline constexpr double kEntryTimedSpeed = 100.0;
// Tear drop: the outbound time bounds, and the delay of the first turn at the
// far end after it.
inline constexpr double kTearDropMinTime = 40.0;
inline constexpr double kTearDropMaxTime = 300.0;
inline constexpr double kTearDropTurnDelay = 10.0;
// Parallel: the heading off the inbound course, the first leg's distance and
// time bounds, the turn back until this many first legs, the track within
// this of the inbound course that joins it.
inline constexpr double kParallelOffsetAngle = 135.0;
inline constexpr double kParallelLegDistance = 3000.0;
inline constexpr double kParallelMinTime = 30.0;
inline constexpr double kParallelMaxTime = 45.0;
inline constexpr double kParallelTurnBackLegs = 4.0;
inline constexpr double kParallelJoinAngle = 45.0;

enum class HoldEntry
{
    Direct,
    TearDrop,
    Parallel,
};

// The entry by the angle between the commanded course and the hold angle; a
// sector's lower bound belongs to it.
HoldEntry ChooseHoldEntry(double commandedCourse, double holdAngle, bool turnLeft);

// |wrap180(|a - b|)| < tolerance.
bool IsWithinAngle(double a, double b, double tolerance);

// The course a step later: down by the rate in a left-turn hold, up in a
// right-turn one (a negative rate turns the other way), kept in 0..360, and
// the target once within the snap angle of it.
double TurnHoldCourse(double course, double target, double rate, bool turnLeft);

// The course a quarter turn from the given one toward the holding side.
double HoldPerpendicular(double course, bool turnLeft);

enum class HoldLegReach
{
    NotYet,
    AtPoint,
    CloseAndReceding,
    RecedingTooLong,
};

// Whether the turn point is reached: at it, near it and flying away, or flying
// away for longer than the receding limit (the first that applies).
HoldLegReach ReachOfHoldLeg(double distance, bool receding, double recedingTime);

// Over the fix: the perpendicular heading held long enough for the crosswind,
// the aircraft moving away from the entry position and far enough from it.
bool UpWindLegDone(double perpendicularTime, double crosswind, bool movingAway, double entryDistance,
                   double speedWithWind);

// At the far end: the bearing offset to the fix small enough to turn inbound.
bool InboundCaptured(double fixBearingOffset, double oppositeCrosswind);

// The wait at the far end before the turn inbound.
double OutboundTurnDelay(bool afterTearDrop);

// The tear drop's outbound time for the distance to its point B.
double TearDropTime(double speedWithWind, double tearDropDistance);

// The parallel entry's first leg time.
double ParallelLegTime(double trueAirspeed);

struct ParallelEntry
{
    double inboundCourse;
    double outboundCourse;
    bool turnLeft;
    double track;   // the normalised track
    double legTime; // ParallelLegTime
};

// One step of the parallel entry at the entry timer: the first leg away from
// the inbound course, the turn back, then the join once the track is close to
// the inbound course, which sets *joined. Returns the commanded course.
double StepParallelEntry(const ParallelEntry& entry, double timer, double course, bool* joined);
