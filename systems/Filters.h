#pragma once
// Single-step discrete filters of the engineering functions that work on a record
// owned by the caller: one forward-Euler step per call, with the time step taken
// from the record. Unlike EngineeringFilter they guard nothing: the owner keeps
// the time constants positive.

// Carried by the header; nothing registers it.
inline constexpr char kFiltersRevision[] = "%Z% KW-P-0001-02 KW3101:09 Filters.h $Revision: 1.2 $";

// The record of the four single-input filters.
struct FilterData
{
    double Output;        // lag output; first state of the band-pass
    double LagState;      // lag state of the lead-lag and washout; second state of the band-pass
    double Spare[2];      // not used by the filters
    double TimeConstant1; // s: lag; lead of the lead-lag; gain of the washout and band-pass
    double TimeConstant2; // s: lag of the lead-lag, washout and band-pass
    double Spare2;        // not used by the filters
    double TimeStep;      // s
};

// (N2 s^2 + N1 s + N0) / (D2 s^2 + D1 s + D0); the caller keeps the previous output.
struct TransferFunctionData
{
    double N2, N1, N0;
    double D2, D1, D0;
    double Integral1;
    double Integral2;
    double TimeStep; // s
};

// 1 / (1 + T1 s); stores and returns Output.
double FirstOrderLag(double x, FilterData& data);
// (1 + T1 s) / (1 + T2 s); Output is not touched.
double LeadLagFilter(double x, FilterData& data);
// T1 s / (1 + T2 s); Output is not touched.
double WashoutFilter(double x, FilterData& data);
// T1 s / (1 + T2 s)^2, critically damped; stores and returns Output.
double SecondOrderBandPass(double x, FilterData& data);
// One step from the previous output y. Equal polynomials pass x through; a numerator of
// higher order than the denominator holds y; neither touches the integrators.
double SecondOrderTransferFunction(double x, double y, TransferFunctionData& data);
