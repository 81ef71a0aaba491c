#pragma once
// What the A330 FADEC asks of the prediction model of one engine type: the
// steady value of the engine's controlling parameter (EPR, or N1 for an
// N1-rated type) for a lever in given air, the N1 and fuel flow of that last
// prediction, and the type's take-off rating. The engine container hands the
// FADEC one per A330 type, each over a model of its own that is never stepped.
#include "engines/EngineModel.h"

class EnginePredictor
{
public:
    virtual ~EnginePredictor() = default;

    // EPR, or N1 in %, for the lever (%) at the air density (kg/m3) and the
    // static air temperature (deg C).
    virtual double Predict(double lever, double airDensity, double temperatureC) = 0;
    virtual double GetPredictedN1() = 0;       // %
    virtual double GetPredictedFuelFlow() = 0; // kg/h
    // Fills every field but the slope.
    virtual void GetTakeOffRating(TakeOffRatingRecord& rating) = 0;
};
