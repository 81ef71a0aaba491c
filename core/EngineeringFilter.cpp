/*
 * One state value, a lagged copy of the input, drives all three filters. Construction fixes the
 * type and time constants and Validate judges them once; Filter and Step then choose the method by
 * type and answer 0.0 for a rejected filter. The OnRecord methods bypass all of this and take
 * constants, step and state from the caller's record, so one object can serve many records.
 */
#include "core/EngineeringFilter.h"

#include "core/RevisionRegistry.h"

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-007 EngineeringFilter.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-007 EngineeringFilter.h $Revision: 1.1 $";

// Keeps the lead-lag and washout finite for a time constant 2 of zero.
constexpr double kEpsilon = 1e-10;

bool IsPositive(double x)
{
    return x > 0.0; // false for not-a-number too
}

} // namespace

void EngineeringFilter::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "EngineeringFilter Class ", {kSourceRevision, kHeaderRevision});
}

FilterDefinition EngineeringFilter::Definition(std::int32_t type, double timeConstant1, double timeConstant2,
                                               double timeStep)
{
    FilterDefinition definition{};
    definition.type = type;
    definition.timeConstant1 = timeConstant1;
    definition.timeConstant2 = timeConstant2;
    definition.timeStep = timeStep;
    return definition;
}

EngineeringFilter::EngineeringFilter(const FilterDefinition& definition)
    : timeStep_(definition.timeStep), timeConstant1_(definition.timeConstant1),
      timeConstant2_(definition.timeConstant2), type_(definition.type)
{
    RegisterVersion();
    Validate();
}

EngineeringFilter::EngineeringFilter(double timeConstant) : timeConstant1_(timeConstant), type_(Lag)
{
    RegisterVersion();
    Validate();
}

EngineeringFilter::EngineeringFilter(std::int32_t type, double timeConstant1, double timeConstant2)
    : timeConstant1_(timeConstant1), timeConstant2_(timeConstant2), type_(type == Lag ? Washout : type)
{
    RegisterVersion();
    Validate();
}

EngineeringFilter::EngineeringFilter()
{
    RegisterVersion();
}

// No method changes the type or constants later, so the verdict holds from construction on. The
// off types count as valid although Step gives 0.0 for them.
void EngineeringFilter::Validate()
{
    switch (type_) {
    case Lag:
        valid_ = IsPositive(timeConstant1_);
        break;
    case LeadLag:
    case Washout:
        valid_ = IsPositive(timeConstant2_);
        break;
    case Off3:
    case Off4:
        valid_ = true;
        break;
    default:
        valid_ = false;
        break;
    }
}

// The step is remembered, and a later Filter(x) uses it again. Filters made without a definition
// start with a step of 1.0.
double EngineeringFilter::Filter(double x, double timeStep)
{
    timeStep_ = timeStep;
    return Step(x);
}

double EngineeringFilter::Filter(double x)
{
    return Step(x);
}

// Presets the lag: a steady input equal to the value then gives that value from a lag or lead-lag
// at once, and 0.0 from a washout.
double EngineeringFilter::Reset(double value)
{
    state_ = value;
    return value;
}

double EngineeringFilter::Step(double x)
{
    if (!valid_) {
        return 0.0;
    }
    switch (type_) {
    case Lag:
        return LagStep(x);
    case LeadLag:
        return LeadLagStep(x);
    case Washout:
        return WashoutStep(x);
    default:
        return 0.0;
    }
}

double EngineeringFilter::LagStep(double x)
{
    // Tested again because this method is public and can be called whatever type_ and valid_ say.
    if (!IsPositive(timeConstant1_)) {
        return 0.0;
    }
    // A step longer than the time constant follows the input at once.
    if (timeStep_ > timeConstant1_) {
        state_ = x;
    } else {
        // With step 0.1, constant 0.5 and input 10, the state goes 0, 2, 3.6.
        state_ = state_ + (x - state_) * (timeStep_ / timeConstant1_);
    }
    return state_;
}

double EngineeringFilter::LeadLagStep(double x)
{
    if (!IsPositive(timeConstant2_)) {
        return 0.0;
    }
    // With step 0.1, constants 1 and 2 and input 10, a state of 0 becomes 0.5 and the output is
    // 0.5 + 9.5 * 1 / 2 = 5.25.
    state_ = state_ + (x - state_) * (timeStep_ / (timeConstant2_ + kEpsilon));
    return state_ + (x - state_) * timeConstant1_ / (timeConstant2_ + kEpsilon);
}

// The lead-lag output without its state term: the same numbers give 4.75, which fades to zero as
// the state catches up with a steady input.
double EngineeringFilter::WashoutStep(double x)
{
    if (!IsPositive(timeConstant2_)) {
        return 0.0;
    }
    state_ = state_ + (x - state_) * (timeStep_ / (timeConstant2_ + kEpsilon));
    return (x - state_) * timeConstant1_ / (timeConstant2_ + kEpsilon);
}

double EngineeringFilter::LagOnRecord(double x, FilterParams& params) const
{
    if (!IsPositive(params.timeConstant1)) {
        return 0.0;
    }
    params.lagState = params.lagState + (x - params.lagState) * params.timeStep / params.timeConstant1;
    return params.lagState;
}

// Lead-lag and washout share the record's state while the lag has lagState, so calling both of
// them on one record advances state twice.
double EngineeringFilter::LeadLagOnRecord(double x, FilterParams& params) const
{
    if (!IsPositive(params.timeConstant2)) {
        return 0.0;
    }
    params.state = params.state + (x - params.state) * params.timeStep / params.timeConstant2;
    return params.state + (x - params.state) * params.timeConstant1 / params.timeConstant2;
}

double EngineeringFilter::WashoutOnRecord(double x, FilterParams& params) const
{
    if (!IsPositive(params.timeConstant2)) {
        return 0.0;
    }
    params.state = params.state + (x - params.state) * params.timeStep / params.timeConstant2;
    return (x - params.state) * params.timeConstant1 / params.timeConstant2;
}
