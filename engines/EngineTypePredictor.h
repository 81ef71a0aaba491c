#pragma once
// The A330 FADEC's prediction model of one engine type: a model of the type of its own,
// initialised as engine index 0 with wear factor 1.0 and never stepped.
#include "engines/EnginePredictor.h"

struct GenericSimSharedMemory;

// Type is an engine type whose Predict returns the type's controlling parameter (EPR, or N1).
template <class Type, double (Type::*PredictValue)(double, double, double)>
class EngineTypePredictor final : public EnginePredictor
{
public:
    explicit EngineTypePredictor(GenericSimSharedMemory* record) { Model.Initialise(0, 1.0, record); }

    double Predict(double lever, double airDensity, double temperatureC) override
    {
        return (Model.*PredictValue)(lever, airDensity, temperatureC);
    }
    double GetPredictedN1() override { return Model.GetPredictedN1(); }
    double GetPredictedFuelFlow() override { return Model.GetPredictedFuelFlow(); }
    void GetTakeOffRating(TakeOffRatingRecord& rating) override { Model.GetTakeOffRating(rating); }

private:
    Type Model;
};
