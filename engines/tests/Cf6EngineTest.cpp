#include "engines/Cf6Engine.h"
#include "TwoSpoolEngineRig.h"

#include <gtest/gtest.h>

TEST(Cf6Engine, predicts_n1_101_at_full_lever_at_sea_level_on_a_standard_day)
{
    TwoSpoolEngineRig<Cf6Engine> rig;
    rig.in.AmbientTemperature = -20.0;
    rig.in.AirDensity = 0.5;
    rig.Step();
    // 13375 kg/h x 1.0625 = 14211 kg/h; 3.95 kg/s lies beyond the N1 table.
    EXPECT_NEAR(rig.engine.PredictN1(100.0, 1.225, 15.0), 101.0, 1e-12);
    EXPECT_NEAR(rig.engine.GetPredictedFuelFlow(), 13375.0 * 1.0625, 1e-9);
    EnginePrediction prediction{};
    rig.engine.GetPrediction(prediction);
    EXPECT_DOUBLE_EQ(prediction.PredictedLever, 100.0);
    EXPECT_DOUBLE_EQ(prediction.PredictedEpr, 0.0);
    // The call leaves its air in the model until the next input record.
    EXPECT_DOUBLE_EQ(rig.engine.GetInputs().AmbientTemperature, 15.0);
    EXPECT_DOUBLE_EQ(rig.engine.GetInputs().AirDensity, 1.225);

    // Lever 40 at 20 deg C: 2350 kg/h x 1.0 at 1.1 kg/m3 = 0.6528 kg/s, between 0.5 and 1.0.
    EXPECT_NEAR(rig.engine.PredictN1(40.0, 1.1, 20.0), 50.0 + 25.0 * (2350.0 / 3600.0 - 0.5) / 0.5, 1e-9);
}

TEST(Cf6Engine, gives_its_n1_take_off_rating_without_being_initialised)
{
    Cf6Engine engine;
    TakeOffRatingRecord rating{0, 0, -7.0, 0, 0};
    engine.GetTakeOffRating(rating);
    EXPECT_DOUBLE_EQ(rating.BaseRating, 101.0);
    EXPECT_DOUBLE_EQ(rating.CornerRating, 85.0);
    EXPECT_DOUBLE_EQ(rating.CornerTemperature, 70.0);
    EXPECT_DOUBLE_EQ(rating.BaseTemperature, 0.0);
    EXPECT_DOUBLE_EQ(rating.Slope, -7.0);
    EXPECT_NEAR((rating.BaseRating - rating.CornerRating) / rating.CornerTemperature, 0.228571, 1e-6);
}

TEST(Cf6Engine, running_in_n1_mode_it_keeps_the_epr_of_its_start_and_limits_n1)
{
    TwoSpoolEngineRig<Cf6Engine> rig;
    rig.in.N1Mode = 1;
    rig.SetAutomaticStart(2.8);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.out.Running != 0; }, 120.0));
    const double startEpr = rig.out.Epr;
    EXPECT_DOUBLE_EQ(startEpr, rig.out.N1 / 10000.0 + 1.0);

    rig.in.LeverCommand = 100.0;
    rig.in.N1Limit = 90.0;
    rig.RunFor(120.0);
    EXPECT_DOUBLE_EQ(rig.out.Epr, startEpr);
    EXPECT_DOUBLE_EQ(rig.out.N3, 0.0);
    // The limit search holds the fuel flow where the N1 table gives 90 % (2.0 kg/s); the
    // density correction of 1.0625 lifts the spool above it, to the N1 of 2.125 kg/s.
    EXPECT_NEAR(rig.out.FuelFlow, 7200.0 * 1.0625, 1.0);
    EXPECT_NEAR(rig.out.N1, 90.0 + 5.0 * 0.125 / 0.5, 0.05);
    EXPECT_GT(rig.out.Thrust, 100000.0);
}

TEST(Cf6Engine, set_running_forces_the_running_state_and_the_model_takes_over_at_the_next_step)
{
    TwoSpoolEngineRig<Cf6Engine> rig;
    rig.SetAutomaticStart(0.0);
    rig.in.N1Mode = 1;
    rig.Step();
    rig.engine.SetRunning();
    EXPECT_EQ(rig.engine.GetRunningState(), EngineModel::Running);
    rig.Step();
    EXPECT_EQ(rig.out.Running, 1);
    EXPECT_GE(rig.out.N1, 21.4 + 0.15);
    EXPECT_GE(rig.out.N2, 53.5 + 0.75);
    EXPECT_GE(rig.out.FuelFlow, 400.0);
}
