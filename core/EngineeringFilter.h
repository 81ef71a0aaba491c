#pragma once

#include <cstdint>

// The first-order filters of the models: a lag 1 / (1 + T1 s), a lead-lag
// (1 + T1 s) / (1 + T2 s) or a washout T1 s / (1 + T2 s), each discretised by
// one explicit Euler step per call. The state (the lag inside every type) is
// updated first and the output formed from the updated state and the input.
//
// A filter whose dividing time constant (T1 of a lag, T2 of a lead-lag or
// washout) is not positive is rejected at construction: it reports
// IsValid() false and outputs 0.0, as the "off" types do.

struct FilterDefinition
{
    std::int32_t type;
    double unused1[4];
    double timeConstant1;
    double timeConstant2;
    double unused2;
    double timeStep;
    double unused3[8];
};

// Caller-owned state of the record forms, which never touch the object.
struct FilterParams
{
    double lagState;
    double state;
    double unused1[2];
    double timeConstant1;
    double timeConstant2;
    double unused2;
    double timeStep;
    double unused3[2];
};

class EngineeringFilter
{
public:
    enum Type : std::int32_t
    {
        Lag = 0,
        LeadLag = 1,
        Washout = 2,
        Off3 = 3,
        Off4 = 4
    };

    // A definition of the given type, time constants and time step; the unused words zero.
    static FilterDefinition Definition(std::int32_t type, double timeConstant1, double timeConstant2,
                                       double timeStep);

    explicit EngineeringFilter(const FilterDefinition& definition);
    // A first-order lag.
    explicit EngineeringFilter(double timeConstant);
    // A type 0 given here makes a washout, not a lag.
    EngineeringFilter(std::int32_t type, double timeConstant1, double timeConstant2);
    // For arrays of filters used through the record forms only; it filters nothing.
    EngineeringFilter();
    ~EngineeringFilter() = default;

    double Filter(double x, double timeStep);
    double Filter(double x);
    void SetTimeStep(double timeStep) { timeStep_ = timeStep; }
    double Reset(double value);
    double Step(double x);

    double LagStep(double x);
    double LeadLagStep(double x);
    double WashoutStep(double x);

    // The record forms: a record whose dividing time constant is not positive
    // is left unchanged and gives 0.0.
    double LagOnRecord(double x, FilterParams& params) const;
    double LeadLagOnRecord(double x, FilterParams& params) const;
    double WashoutOnRecord(double x, FilterParams& params) const;

    bool IsValid() const { return valid_; }
    std::int32_t GetType() const { return type_; }
    double GetState() const { return state_; }
    double GetTimeStep() const { return timeStep_; }

    static void RegisterVersion();

private:
    void Validate();

    double state_ = 0.0;
    double timeStep_ = 1.0;
    double timeConstant1_ = 0.0;
    double timeConstant2_ = 0.0;
    std::int32_t type_ = Lag;
    bool valid_ = false;
};
