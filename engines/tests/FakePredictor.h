#pragma once
// A prediction model for the FADEC tests: a straight-line engine whose steady
// EPR (or N1) rises with the lever, with the take-off rating of a real type.
#include "engines/EnginePredictor.h"

class FakePredictor : public EnginePredictor
{
public:
    FakePredictor(TakeOffRatingRecord rating, double atZero, double perLever)
        : Rating(rating), AtZero(atZero), PerLever(perLever)
    {
    }

    static FakePredictor Trent() { return FakePredictor({1.69, 1.5, 0.0, 60.0, 0.0}, 1.0, 0.0075); }
    static FakePredictor Pw4000() { return FakePredictor({1.69, 1.45, 0.0, 70.0, 0.0}, 1.0, 0.007); }
    static FakePredictor Cf6() { return FakePredictor({101.0, 85.0, 0.0, 70.0, 0.0}, 20.0, 0.82); }

    double Predict(double lever, double airDensity, double temperatureC) override
    {
        Calls += 1;
        LastLever = lever;
        LastDensity = airDensity;
        LastTemperature = temperatureC;
        PredictedN1 = 20.0 + 0.8 * lever;
        PredictedFuelFlow = 400.0 + 100.0 * lever;
        return AtZero + PerLever * lever;
    }
    double GetPredictedN1() override { return PredictedN1; }
    double GetPredictedFuelFlow() override { return PredictedFuelFlow; }
    void GetTakeOffRating(TakeOffRatingRecord& rating) override
    {
        rating = Rating;
        rating.Slope = -1.0; // the caller computes the slope
    }

    TakeOffRatingRecord Rating;
    double AtZero;
    double PerLever;
    int Calls = 0;
    double LastLever = 0.0;
    double LastDensity = 0.0;
    double LastTemperature = 0.0;
    double PredictedN1 = 0.0;
    double PredictedFuelFlow = 0.0;
};
