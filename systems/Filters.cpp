/*
 * Filters one input sample per call and keeps the history in the caller's record, so each signal
 * needs its own record, kept between calls. The lag, lead-lag and washout share one lag step and
 * differ in how they combine its state with the input. The band-pass and the transfer function run
 * two coupled states instead.
 */
#include "systems/Filters.h"

namespace {

// Integrates a first-order lag of time constant t one step towards x.
void LagTowards(double& state, double x, double timeStep, double timeConstant)
{
    // From 0 towards 10 with a step of 0.1 s and a constant of 1 s, the state goes to 1.0 and then
    // 1.9. A step longer than the time constant overshoots.
    state = state + (x - state) * (timeStep / timeConstant);
}

// 4 for s^2, 2 for s, 1 for the constant term, for each coefficient that is not zero.
int OrderCode(double c2, double c1, double c0)
{
    return (c2 != 0.0 ? 4 : 0) + (c1 != 0.0 ? 2 : 0) + (c0 != 0.0 ? 1 : 0);
}

// Keeps the division finite when the leading coefficient is tiny.
constexpr double kEpsilon = 1e-10;

} // namespace

double FirstOrderLag(double x, FilterData& data)
{
    LagTowards(data.Output, x, data.TimeStep, data.TimeConstant1);
    return data.Output;
}

double LeadLagFilter(double x, FilterData& data)
{
    const double k = data.TimeConstant1 / data.TimeConstant2;
    LagTowards(data.LagState, x, data.TimeStep, data.TimeConstant2);
    return data.LagState + (x - data.LagState) * k;
}

double WashoutFilter(double x, FilterData& data)
{
    const double k = data.TimeConstant1 / data.TimeConstant2;
    LagTowards(data.LagState, x, data.TimeStep, data.TimeConstant2);
    return (x - data.LagState) * k;
}

double SecondOrderBandPass(double x, FilterData& data)
{
    const double k1 = data.TimeConstant1 / data.TimeConstant2;
    const double k2 = data.TimeStep / data.TimeConstant2;
    data.LagState = data.LagState + k2 * data.Output;
    // Uses the LagState just updated above; swapping the two lines changes the filter's response.
    data.Output = data.Output + k2 * (k1 * x - 2.0 * data.Output - data.LagState);
    return data.Output;
}

double SecondOrderTransferFunction(double x, double y, TransferFunctionData& d)
{
    if (d.N2 == d.D2 && d.N1 == d.D1 && d.N0 == d.D0)
        return x;
    if (OrderCode(d.N2, d.N1, d.N0) > OrderCode(d.D2, d.D1, d.D0))
        return y;
    const double dt = d.TimeStep;
    if (d.D2 != 0.0) {
        d.Integral1 += (d.N0 * x - d.D0 * y) * dt;
        d.Integral2 += (d.N1 * x - d.D1 * y + d.Integral1) * dt;
        return (d.N2 * x + d.Integral2) / (d.D2 + kEpsilon);
    }
    if (d.D1 != 0.0) {
        d.Integral1 += (d.N0 * x - d.D0 * y) * dt;
        return (d.N1 * x + d.Integral1) / (d.D1 + kEpsilon);
    }
    // D0 cannot be zero here: an all-zero denominator has already returned x or y above.
    return d.N0 * x / d.D0;
}
