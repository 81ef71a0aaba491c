#include "engines/Pw4000Engine.h"
#include "TwoSpoolEngineRig.h"

#include <gtest/gtest.h>

TEST(Pw4000Engine, predicts_epr_1_69_at_full_lever_at_sea_level_on_a_standard_day)
{
    TwoSpoolEngineRig<Pw4000Engine> rig;
    rig.Step();
    // 12000 kg/h x 1.0625 = 12750 kg/h; 3.54 kg/s lies beyond the N1 table.
    EXPECT_NEAR(rig.engine.PredictEpr(100.0, 1.225, 15.0), 1.69, 1e-12);
    EXPECT_NEAR(rig.engine.GetPredictedFuelFlow(), 12750.0, 1e-9);
    EXPECT_NEAR(rig.engine.GetPredictedN1(), 102.0, 1e-12);
    EnginePrediction prediction{};
    rig.engine.GetPrediction(prediction);
    EXPECT_DOUBLE_EQ(prediction.PredictedLever, 100.0);
    EXPECT_NEAR(prediction.PredictedEpr, 1.69, 1e-12);
    // Unlike the CF6's prediction, it leaves the model's inputs as they were.
    EXPECT_DOUBLE_EQ(rig.engine.GetInputs().AirDensity, 1.225);

    // At idle in thin air: 326 kg/h at 0 deg C x 0.8 at 0.3 kg/m3 = 0.0724 kg/s.
    const double n1 = 20.0 + 2.0 * (260.8 / 3600.0) / 0.1;
    EXPECT_NEAR(rig.engine.PredictEpr(0.0, 0.3, 0.0), 1.001 + 0.049 * (n1 - 20.0) / 20.0, 1e-12);
    EXPECT_NEAR(rig.engine.GetPredictedFuelFlow(), 260.8, 1e-9);
    EXPECT_NEAR(rig.engine.GetPredictedN1(), n1, 1e-12);
}

TEST(Pw4000Engine, gives_its_take_off_rating_without_being_initialised)
{
    Pw4000Engine engine;
    TakeOffRatingRecord rating{0, 0, -7.0, 0, 0};
    engine.GetTakeOffRating(rating);
    EXPECT_DOUBLE_EQ(rating.BaseRating, 1.69);
    EXPECT_DOUBLE_EQ(rating.CornerRating, 1.45);
    EXPECT_DOUBLE_EQ(rating.CornerTemperature, 70.0);
    EXPECT_DOUBLE_EQ(rating.BaseTemperature, 0.0);
    EXPECT_DOUBLE_EQ(rating.Slope, -7.0);
    const double slope =
        (rating.BaseRating - rating.CornerRating) / (rating.CornerTemperature - rating.BaseTemperature);
    EXPECT_NEAR(slope, 0.0034286, 1e-7);
}

TEST(Pw4000Engine, running_it_follows_the_lever_with_epr_and_its_n3_is_zero)
{
    TwoSpoolEngineRig<Pw4000Engine> rig;
    rig.SetAutomaticStart(2.8);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.out.Running != 0; }, 120.0));
    rig.RunFor(60.0);
    const double idleEpr = rig.out.Epr;
    EXPECT_GT(idleEpr, 1.0);
    EXPECT_LT(idleEpr, 1.03);
    EXPECT_DOUBLE_EQ(rig.out.N3, 0.0);

    rig.in.LeverCommand = 80.0;
    rig.in.EprLimit = 1.6;
    rig.RunFor(120.0);
    EXPECT_DOUBLE_EQ(rig.out.LeverAngle, 80.0);
    // 5275 kg/h at 15 deg C, corrected for the density, plus the 1 % of the dynamics.
    EXPECT_NEAR(rig.out.FuelFlow, 5275.0 * 1.0625 * 1.01, 1.0);
    // N1 settles on the target of the fuel flow; EPR within 0.02 of the target of that N1.
    EXPECT_NEAR(rig.out.N1, 90.0 + 5.0 * (rig.out.FuelFlow / 3600.0 - 1.5) / 0.5, 0.05);
    EXPECT_NEAR(rig.out.Epr, 1.5 + 0.1 * (rig.out.N1 - 90.0) / 5.0, 0.02);
    EXPECT_DOUBLE_EQ(rig.out.N3, 0.0);
    EXPECT_NEAR(rig.engine.GetFuelFlowRatio(), rig.out.FuelFlow / 12787.0, 0.01);
}

TEST(Pw4000Engine, outside_n1_mode_the_fuel_flow_limit_follows_the_epr_limit_and_never_falls_below_3000)
{
    TwoSpoolEngineRig<Pw4000Engine> rig;
    rig.SetAutomaticStart(2.8);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.out.Running != 0; }, 120.0));
    rig.in.LeverCommand = 100.0;
    rig.in.EprLimit = 1.0;
    rig.RunFor(60.0);
    EXPECT_NEAR(rig.out.FuelFlow, 3000.0, 1e-6);

    // An EPR limit of 1.41 is N1 80 %, which the N1 table gives at 1.1667 kg/s = 4200 kg/h.
    rig.in.EprLimit = 1.41;
    rig.RunFor(60.0);
    EXPECT_NEAR(rig.out.FuelFlow, 4200.0, 1.0);
}
