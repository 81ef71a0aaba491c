#include "engines/EngineModelPredictor.h"

#include "core/record/GenericSimSharedMemory.h"
#include "engines/KWP0001_A330_FADEC.h"
#include "engines/Trent700Engine.h"
#include "engines/tests/FakePredictor.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TrentPredictor = EngineModelPredictor<Trent700Engine, &Trent700Engine::PredictEpr>;

TEST(EngineModelPredictor, predicts_with_an_initialised_model_of_the_type)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    TrentPredictor predictor(record.get());
    EXPECT_TRUE(predictor.GetModel().IsInitialised());

    Trent700Engine reference;
    ASSERT_TRUE(reference.Initialise(0, 1.0, record.get()));
    EXPECT_DOUBLE_EQ(predictor.Predict(100.0, 1.1, 30.0), reference.PredictEpr(100.0, 1.1, 30.0));
    EXPECT_DOUBLE_EQ(predictor.GetPredictedN1(), reference.GetPredictedN1());
    EXPECT_DOUBLE_EQ(predictor.GetPredictedFuelFlow(), 14000.0);

    TakeOffRatingRecord rating{};
    predictor.GetTakeOffRating(rating);
    EXPECT_DOUBLE_EQ(rating.BaseRating, 1.69);
    EXPECT_DOUBLE_EQ(rating.CornerRating, 1.5);
}

TEST(EngineModelPredictor, the_a330_fadec_settles_on_the_trent_prediction_of_the_command)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    record->aircraftState.airDensity = 1.225;
    record->aircraftState.staticAirTemperatureCelsius = 15.0;
    record->autoflight.fmgsFlightPhase = 2;
    record->mcduFms.flexTemperature = 100;
    A330Predictors predictors;
    predictors.Trent = std::make_unique<TrentPredictor>(record.get());
    predictors.Pw4000 = std::make_unique<FakePredictor>(FakePredictor::Pw4000());
    KWP0001_A330_FADEC fadec(0, record.get(), std::move(predictors));
    fadec.SelectLimits();
    EXPECT_NEAR(record->autoflight.thrustLimitCurrent, 1.69, 1e-12);

    record->pilotInputs.throttleLever1 = 86.0;
    for (int i = 0; i < 600; ++i)
        fadec.UpdateEquivalentLever();
    EXPECT_NEAR(fadec.GetPredictedEpr(), 1.57, 1e-4);
    EXPECT_GT(fadec.GetEquivalentLever(), 1.0);
    EXPECT_LT(fadec.GetEquivalentLever(), 100.0);
    EXPECT_GT(fadec.GetPredictedFuelFlow(), 0.0);
    EXPECT_GT(fadec.GetPredictedN1(), 20.0);
}

} // namespace
