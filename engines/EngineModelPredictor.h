#pragma once
// An engine type's model as the A330 FADEC's prediction model: the model is
// initialised as engine index 0 with wear factor 1.0 and never stepped; only
// its steady-state prediction (the type's EPR or N1 for a lever) is asked for.
//   EngineModelPredictor<Trent700Engine, &Trent700Engine::PredictEpr>
#include "engines/EnginePredictor.h"

struct GenericSimSharedMemory;

template <class Engine, double (Engine::*PredictFunction)(double, double, double)>
class EngineModelPredictor : public EnginePredictor
{
public:
    explicit EngineModelPredictor(GenericSimSharedMemory* record) { Model.Initialise(0, 1.0, record); }

    double Predict(double lever, double airDensity, double temperatureC) override
    {
        return (Model.*PredictFunction)(lever, airDensity, temperatureC);
    }
    double GetPredictedN1() override { return Model.GetPredictedN1(); }
    double GetPredictedFuelFlow() override { return Model.GetPredictedFuelFlow(); }
    void GetTakeOffRating(TakeOffRatingRecord& rating) override { Model.GetTakeOffRating(rating); }

    const Engine& GetModel() const { return Model; }

private:
    Engine Model;
};
