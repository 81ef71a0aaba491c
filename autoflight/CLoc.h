#pragma once
// LOC* and LOC: captures and tracks the ILS localiser on the course law. The deviation enters with
// its own lead; once on the localiser both gains fall with the lagged DME distance, so the law
// softens towards the antenna. The capture latches when the aircraft heads within 85 degrees of the
// localiser course and the course term outweighs the deviation term; LOC* follows 5 s later.
#include "autoflight/CTrack.h"
#include "core/EngineeringFilter.h"

class CLoc : public CTrack
{
public:
    static constexpr double kDistanceGain = 5e-06; // per metre
    static constexpr double kCaptureDelay = 5.0;   // s
    static constexpr int kDebugLineSize = 24;

    CLoc();
    ~CLoc() override = default;

    // The law set-up: the course-law filters, the gain schedule and the localiser law.
    virtual void InitialiseLaw();
    // The law filters to the present deviation and track, the rates and the capture latch cleared.
    void Reset();
    bool IsAvailable() const;
    // Runs the localiser law while LOC is armed; restart: the armed roll mode changed this step.
    bool CaptureCondition(bool restart);
    // On the beam (limited deviation below 0.25) and within 30 degrees of its course.
    bool IsOnLocaliser();
    // The roll command in degrees.
    double Update(bool firstStep);
    // The localiser law on the given course (the track, or the heading on the runway).
    double SteeringLaw(bool restart, double course);
    // The localiser lines of the autopilot debug page, for this object's side only.
    void WriteDebugLines(int pageSide);

    bool GetOnLocaliser() const { return onLocaliser; }
    bool IsCaptureLatched() const { return captureLatch; }
    bool IsWithinCapture() const { return withinCapture; }
    bool DoesCourseExceedDeviation() const { return courseExceedsDeviation; }
    double GetCourseToLocaliser() const { return courseToLocaliser; }
    double GetScheduledDeviationGain() const { return scheduledDeviationGain; }
    double GetScheduledCourseGain() const { return scheduledCourseGain; }
    double GetLawResult() const { return lawResult; }

protected:
    // For derived laws: the filters built and the timers cleared, neither gains nor name set.
    CLoc(const char* sourceRevision, const char* headerRevision);

    void SetSchedule(double deviationBase, double courseBase, double rateGain);
    void ApplyGainSchedule();

    EngineeringFilter distanceFilter;
    EngineeringFilter deviationRateWashout;
    bool onLocaliser = false;
    bool courseExceedsDeviation = false;
    bool withinCapture = false;
    bool captureLatch = false;
    // Starts at the delay so that a condition already true at the first call still waits 5 s.
    double captureTimer = kCaptureDelay; // s
    double courseToLocaliser = 0.0;      // deg
    double locDeviationRate = 0.0;
    double lawResult = 0.0; // deg
    double distanceGain = kDistanceGain;
    double deviationGainBase = 0.0;
    double courseGainBase = 0.0;
    double scheduledDeviationGain = 0.0;
    double scheduledCourseGain = 0.0;
    double deviationRateGain = 0.0;
};
