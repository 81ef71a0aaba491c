#pragma once
// The equi-time point's arithmetic: the checks of the two reference times, the
// ETP time between them and the place on the plan where the predictions reach
// that time. Times in whole seconds, speeds in m/s, distances in metres.

// Why two reference times give no ETP; kEtpTimesValid when they give one.
enum EtpTimeFault
{
    kEtpTimesValid = 0,
    kEtpSameTime,      // less than 10 s apart
    kEtpStartAfterEnd, // the second reference is reached before the first
    kEtpStartInvalid,  // the first reference has no time
    kEtpEndInvalid,    // the second reference has no time (after the checks above, never)
};

// The first fault of the two times, in the order above.
EtpTimeFault CheckEtpTimes(int firstTime, int secondTime);

// Halfway in time between the two references (whole seconds, rounded down as integers divide).
int EquiTime(int firstTime, int secondTime);

// A point of the plan as the ETP walk reads it.
struct EtpPlanPoint
{
    int predictedTime = 0;       // s of day
    double targetVtas = 0.0;     // m/s, flown on the leg after the point
    double distanceToNext = 0.0; // m, the leg after the point
};

// Where the ETP lies: after the point `before` by `offset`, on the leg to the
// point `after`; -1 for a point there is none of.
struct EtpPlacement
{
    int before = -1;
    int after = -1;
    double offset = 0.0; // m
};

// Walks the points in plan order: `after` is the first predicted at or after the
// ETP time, `before` the last one ahead of it; the offset is the time still to
// fly from `before` at its target speed. A point without a speed (a plan not yet
// predicted) gives the share of its leg that the predicted times put before the
// ETP, so that the ETP never sits on the point itself.
EtpPlacement PlaceEtp(const EtpPlanPoint* points, int count, int etpTime);

// Whole seconds to cover a distance at a ground speed; 0 at or below 1 m/s and
// for a result beyond the int range.
int SecondsToCover(double distance, double groundSpeed);
