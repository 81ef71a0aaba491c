#pragma once
// The sensed state that a flight-control computer hands to each of its control laws every step.
struct ControlLawRates
{
    double q = 0.0;                  // pitch rate, deg/s
    double r = 0.0;                  // yaw rate, deg/s
    double p = 0.0;                  // roll rate, deg/s
    double calibratedAirspeed = 0.0; // m/s
    double pitch = 0.0;              // deg
    double roll = 0.0;               // deg
    double sideslip = 0.0;           // rad
};
