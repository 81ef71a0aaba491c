#pragma once
// The take-off rating line of an engine type: the rating holds at the base
// limit up to the base temperature and at the corner limit above the corner
// temperature, and falls along the slope between them. An engine model fills
// every field but the slope, which its caller computes.
struct TakeOffRatingRecord
{
    double BaseLimit = 0.0;         // rating at and below the base temperature
    double CornerLimit = 0.0;       // rating above the corner temperature
    double Slope = 0.0;             // per deg C
    double CornerTemperature = 0.0; // deg C
    double BaseTemperature = 0.0;   // deg C
};
