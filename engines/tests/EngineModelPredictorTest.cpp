/*
 * Tests EngineModelPredictor, which wraps an engine model and its prediction method, first against
 * a bare model and known ratings, then as the predictors of a real KWP0001_A330_FADEC. The
 * template argument decides the quantity: EPR for the Trent 700 and PW4000, N1 in percent for the
 * CF6. In each test the record is declared first and so destroyed last, after the objects built on
 * its pointer.
 */
#include "engines/EngineModelPredictor.h"

#include "core/record/GenericSimSharedMemory.h"
#include "engines/Cf6Engine.h"
#include "engines/KWP0001_A330_FADEC.h"
#include "engines/Pw4000Engine.h"
#include "engines/Trent700Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TrentPredictor = EngineModelPredictor<Trent700Engine, &Trent700Engine::PredictEpr>;
using Pw4000Predictor = EngineModelPredictor<Pw4000Engine, &Pw4000Engine::PredictEpr>;
using Cf6Predictor = EngineModelPredictor<Cf6Engine, &Cf6Engine::PredictN1>;

// Builds a separate set for each caller; the unique pointers hand its ownership over, so no two
// FADECs share a model and its last prediction.
A330Predictors RealPredictors(GenericSimSharedMemory* record)
{
    A330Predictors p;
    p.Trent = std::make_unique<TrentPredictor>(record);
    p.Pw4000 = std::make_unique<Pw4000Predictor>(record);
    p.Cf6 = std::make_unique<Cf6Predictor>(record);
    return p;
}

TEST(EngineModelPredictor, predicts_with_an_initialised_model_of_the_type)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    TrentPredictor predictor(record.get());
    EXPECT_TRUE(predictor.GetModel().IsInitialised());

    Trent700Engine reference;
    ASSERT_TRUE(reference.Initialise(0, 1.0, record.get()));
    EXPECT_DOUBLE_EQ(predictor.Predict(100.0, 1.1, 30.0), reference.PredictEpr(100.0, 1.1, 30.0));
    // The N1 and fuel flow getters report the most recent prediction, so both models must have
    // predicted the same point first.
    EXPECT_DOUBLE_EQ(predictor.GetPredictedN1(), reference.GetPredictedN1());
    EXPECT_DOUBLE_EQ(predictor.GetPredictedFuelFlow(), 14000.0);

    TakeOffRatingRecord rating{};
    predictor.GetTakeOffRating(rating);
    EXPECT_DOUBLE_EQ(rating.BaseRating, 1.69);
    EXPECT_DOUBLE_EQ(rating.CornerRating, 1.5);
}

TEST(EngineModelPredictor, pw4000_and_cf6_predict_at_full_lever_at_sea_level)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    Pw4000Predictor pw4000(record.get());
    Cf6Predictor cf6(record.get());
    EXPECT_NEAR(pw4000.Predict(100.0, 1.225, 15.0), 1.69, 1e-9);
    EXPECT_NEAR(cf6.Predict(100.0, 1.225, 15.0), 101.0, 1e-9);
    TakeOffRatingRecord rating{};
    cf6.GetTakeOffRating(rating);
    EXPECT_DOUBLE_EQ(rating.BaseRating, 101.0);
    EXPECT_DOUBLE_EQ(rating.CornerRating, 85.0);
}

TEST(EngineModelPredictor, the_real_ratings_give_the_limit_tables)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    KWP0001_A330_FADEC fadec(0, record.get(), RealPredictors(record.get()));
    ThrustLimitTable t;
    for (int type : {0, 2}) {
        record->options.engineType = type;
        fadec.SelectLimits();
        fadec.GetLimitTable(t);
        EXPECT_DOUBLE_EQ(t.TogaEpr, 1.71) << type;
        EXPECT_DOUBLE_EQ(t.MctEpr, 1.69) << type;
        EXPECT_DOUBLE_EQ(t.ClEpr, 1.45) << type;
    }
    record->autoflight.fmgsFlightPhase = 2;
    record->mcduFms.flexTemperature = 40;
    record->options.engineType = 0;
    fadec.SelectLimits();
    EXPECT_NEAR(record->autoflight.thrustLimitCurrent, 1.5633, 1e-4);
    record->options.engineType = 1;
    fadec.SelectLimits();
    // The flex temperature lowers the rating along a line from 101 at 0 degrees to 85 at 70: 40
    // degrees take off 40 x 16 / 70 = 9.14, which leaves 91.86 % N1.
    EXPECT_NEAR(record->autoflight.thrustLimitCurrent, 101.0 - 40.0 * 16.0 / 70.0, 1e-9);
}

TEST(EngineModelPredictor, the_a330_fadec_settles_on_each_type_prediction_of_the_command)
{
    auto record = std::make_unique<GenericSimSharedMemory>();
    record->aircraftState.airDensity = 1.225;
    record->aircraftState.staticAirTemperatureCelsius = 15.0;
    record->autoflight.fmgsFlightPhase = 2;
    record->mcduFms.flexTemperature = 100;
    record->pilotInputs.throttleLever1 = 86.0;
    struct
    {
        // 1.57 lies midway between the climb limit 1.45 and the MCT limit 1.69 of the table above;
        // the CF6 command is in % N1.
        int type;
        double command;
    } const cases[] = {{0, 1.57}, {2, 1.57}, {1, 96.0}};
    for (const auto& c : cases) {
        record->options.engineType = c.type;
        // A new FADEC for each type starts its lever search afresh, not from the lever found for
        // the type before.
        KWP0001_A330_FADEC fadec(0, record.get(), RealPredictors(record.get()));
        // The equivalent lever approaches its value over many calls, so the loop runs long enough
        // for it to settle. The limits are selected first in each pass because the command depends
        // on them.
        for (int i = 0; i < 600; ++i) {
            fadec.SelectLimits();
            fadec.UpdateEquivalentLever();
        }
        EXPECT_NEAR(fadec.GetCommand(), c.command, 1e-12) << c.type;
        const double predicted = c.type == 1 ? fadec.GetPredictedN1() : fadec.GetPredictedEpr();
        // The tolerances follow the scale: 0.01 on 96 % N1 and 0.0001 on an EPR of 1.57 are both
        // about one part in ten thousand.
        EXPECT_NEAR(predicted, c.command, c.type == 1 ? 1e-2 : 1e-4) << c.type;
        // A lever strictly between 1 and 100 shows that the search met the command inside the
        // range and did not stop at an end.
        EXPECT_GT(fadec.GetEquivalentLever(), 1.0) << c.type;
        EXPECT_LT(fadec.GetEquivalentLever(), 100.0) << c.type;
        EXPECT_GT(fadec.GetPredictedFuelFlow(), 0.0) << c.type;
    }
}

} // namespace
