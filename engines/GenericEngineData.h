#pragma once
// The seven engine-data values of the generic turbofan.
struct GenericEngineData
{
    double Tsfc = 0.054;                 // kg/(N h)
    double N1ReferenceRpm = 4000.0;      // rpm at 100 % N1
    double N2ReferenceRpm = 8500.0;      // rpm at 100 % N2
    double IdleN1 = 44.0;                // %
    double IdleN2 = 66.0;                // %
    double MaxThrust = 100000.0;         // N, static at sea level and 100 % N1
    double FlatRatingTemperature = 20.0; // deg C
};
