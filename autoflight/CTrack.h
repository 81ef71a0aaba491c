#pragma once
// The course and deviation law that every lateral mode but HDG flies: the course error and its rate
// steer the aircraft onto the course, a limited cross-track deviation with its rate pulls it onto
// the line, and a small integrator trims out what is left. The derived modes give their own gains
// and inputs; a localiser law also washes the deviation out for its first seconds on the course.
#include "autoflight/CApBase.h"
#include "core/EngineeringFilter.h"

// The course law's values for the autopilot debug page.
struct TrackLawDebugRecord
{
    double deviation;
    double deviationLimit;
    double deviationGain;
    double deviationRate;
    double deviationCommand;
    double courseTarget;
    double course;
    double courseError;
    double command; // course command minus deviation command
    double commandLimit;
    double commandGain;
    double commandOut;
    double courseGain;
    double integrator;
    double commandFinal;
    bool isLocLaw;
    char lawName[20];
};

class CTrack : public CApBase
{
public:
    static constexpr int kLawNameSize = 20;

    CTrack(const char* sourceRevision, const char* headerRevision);
    ~CTrack() override = default;

    CTrack(const CTrack&) = delete;
    CTrack& operator=(const CTrack&) = delete;

    // The law's own revisions, then those of the derived object.
    void RegisterVersion() override;

    // Filters reset to 0, rates cleared, the integrator gain set.
    void Initialise();
    // The leading value is kept but the law does not use it.
    void SetGains(double leading, double deviationLimit, double deviationGain, double courseGain,
                  double commandGain, double commandLimit);
    void SetInputs(double courseTarget, double course, double deviation, double stepTime);
    // One step of the law on the present inputs: the roll command in degrees.
    double Step(bool firstStep);

    // b - a in -180 .. +180; a difference of exactly 180 either way gives -180.
    static double AngleError(double a, double b);

    void SetLawName(const char* name);
    const char* GetLawName() const { return lawName; }
    void GetDebugData(TrackLawDebugRecord& out) const;

    double GetCourseError() const { return courseError; }
    double GetLimitedDeviation() const { return limitedDeviation; }
    double GetRawDeviationCommand() const { return rawDeviationCommand; }
    double GetDeviationCommand() const { return deviationCommand; }
    double GetCourseCommand() const { return courseCommand; }
    double GetCommandOut() const { return commandOut; }
    double GetIntegrator() const { return integrator; }
    double GetDeviationGain() const { return deviationGain; }
    double GetCourseGain() const { return courseGain; }
    bool IsLocLaw() const { return isLocLaw; }

    // The gains of a scheduled law (the localiser's DME schedule).
    void SetScheduledGains(double newDeviationGain, double newCourseGain);
    void SetLocLaw(bool on) { isLocLaw = on; }
    void ResetDeviationRateFilter(double value);
    // The deviation filters to the deviation, the course-rate filter to the course, both rates 0.
    void ResetFilters(double deviation, double course);
    // The first-step reset (when asked) and the two rate filters on the present inputs.
    void StepRateFilters(bool firstStep);

private:
    char lawName[kLawNameSize] = {};
    double courseError = 0.0;
    double lastCourse = 0.0;
    double courseRate = 0.0;
    double deviationRate = 0.0;
    double rateGain = 1.0;
    double integrator = 0.0;
    double integratorGain = 0.001;
    double lastCourseTarget = 0.0;
    double engageTimer = 0.0; // s
    double commandOut = 0.0;
    double commandFinal = 0.0;
    EngineeringFilter deviationRateFilter;
    EngineeringFilter courseRateFilter;
    EngineeringFilter deviationWashout;
    double leadingGain = 0.0;
    double deviationLimit = 0.0;
    double deviationGain = 0.0;
    double courseGain = 0.0;
    double commandGain = 0.0;
    double commandLimit = 0.0;
    double courseTarget = 0.0;
    double course = 0.0;
    double deviation = 0.0;
    double stepTime = 0.0;
    bool isLocLaw = false;
    double courseCommand = 0.0;
    double deviationCommand = 0.0;
    double limitedDeviation = 0.0;
    double rawDeviationCommand = 0.0;
};
