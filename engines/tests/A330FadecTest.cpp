/*
 * Exercises the lever path of the A330 FADEC against fake engine predictors, so that the expected
 * commands and lever moves can be worked out by hand. The fixture supplies a record with fixed air
 * data and builds the FADEC around one fake per engine type. Tests of the schedule call
 * SelectLimits first, because the commands at the detents come from the selected limits. Each
 * schedule call then moves the equivalent lever towards the point where the prediction meets the
 * command. CommandedLever chooses between that lever, the lever box and an autothrust block.
 */
#include "engines/KWP0001_A330_FADEC.h"

#include "core/record/GenericSimSharedMemory.h"
#include "engines/tests/FakePredictor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>

namespace {

struct A330FadecTest : ::testing::Test
{
    A330FadecTest()
    {
        record->aircraftState.airDensity = 1.225;
        record->aircraftState.staticAirTemperatureCelsius = 15.0;
        record->autoflight.fmgsFlightPhase = 2;
        record->mcduFms.flexTemperature = 100;
    }

    std::unique_ptr<KWP0001_A330_FADEC> Make(int side)
    {
        A330Predictors p;
        auto t = std::make_unique<FakePredictor>(FakePredictor::Trent());
        auto w = std::make_unique<FakePredictor>(FakePredictor::Pw4000());
        auto c = std::make_unique<FakePredictor>(FakePredictor::Cf6());
        // The raw pointers are usable while the FADEC that receives the predictors lives; a
        // further Make call points them at the fakes of the new FADEC.
        trent = t.get();
        pw4000 = w.get();
        cf6 = c.get();
        p.Trent = std::move(t);
        p.Pw4000 = std::move(w);
        p.Cf6 = std::move(c);
        return std::make_unique<KWP0001_A330_FADEC>(side, record.get(), std::move(p));
    }

    // As a fixture member the record outlives the FADECs that the test bodies build on it.
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    FakePredictor* trent = nullptr;
    FakePredictor* pw4000 = nullptr;
    FakePredictor* cf6 = nullptr;
};

struct ScheduleCase
{
    int engineType;
    double lever;
    // EPR for engine types 0 and 2, N1 in percent for type 1.
    double command;
    int band;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScheduleCase; a failing case then shows its type and lever.
void PrintTo(const ScheduleCase& c, std::ostream* os)
{
    *os << "type " << c.engineType << " lever " << c.lever;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the one of the fixture.
class LeverSchedule : public A330FadecTest, public ::testing::WithParamInterface<ScheduleCase>
{
};

TEST_P(LeverSchedule, commands_the_detent_values_of_the_current_limits)
{
    const ScheduleCase c = GetParam();
    record->options.engineType = c.engineType;
    auto fadec = Make(0);
    fadec->SelectLimits();
    fadec->LeverSchedule(c.lever);
    EXPECT_NEAR(fadec->GetCommand(), c.command, 1e-12);
    EXPECT_EQ(fadec->GetLimitBand(), c.band);
}

// Levers 41, 86 and 96 lie midway between the points 2, 80, 92 and 100, so 86 expects (1.45 +
// 1.69) / 2 = 1.57. At 2, 80 and 92 the lower band is expected: a detent belongs to the range
// beneath it.
INSTANTIATE_TEST_SUITE_P(Cases, LeverSchedule,
                         ::testing::Values(ScheduleCase{0, 100.0, 1.71, 3}, ScheduleCase{0, 96.0, 1.70, 3},
                                           ScheduleCase{0, 92.0, 1.69, 2}, ScheduleCase{0, 86.0, 1.57, 2},
                                           ScheduleCase{0, 80.0, 1.45, 1}, ScheduleCase{0, 41.0, 1.225, 1},
                                           ScheduleCase{0, 2.0, 1.0, 0}, ScheduleCase{0, -10.0, 1.0, 0},
                                           ScheduleCase{2, 86.0, 1.57, 2}, ScheduleCase{1, 100.0, 98.0, 3},
                                           ScheduleCase{1, 96.0, 97.0, 3}, ScheduleCase{1, 86.0, 96.0, 2},
                                           ScheduleCase{1, 80.0, 96.0, 1}, ScheduleCase{1, 41.0, 58.0, 1},
                                           ScheduleCase{1, 2.0, 20.0, 0}));

TEST_F(A330FadecTest, schedule_is_continuous_across_every_detent)
{
    for (int type : {0, 1, 2}) {
        record->options.engineType = type;
        auto fadec = Make(0);
        fadec->SelectLimits();
        for (double detent : {2.0, 80.0, 92.0}) {
            fadec->LeverSchedule(detent);
            const double at = fadec->GetCommand();
            // A step of 1e-9 moves a continuous schedule by far less than the tolerance of 1e-6,
            // so a jump at the detent would show.
            fadec->LeverSchedule(detent + 1e-9);
            EXPECT_NEAR(fadec->GetCommand(), at, 1e-6) << type << " " << detent;
        }
    }
}

TEST_F(A330FadecTest, idle_n1_command_of_an_epr_type_starts_from_20)
{
    auto fadec = Make(0);
    fadec->SelectLimits();
    fadec->LeverSchedule(41.0);
    EXPECT_NEAR(fadec->GetCommand(), 1.225, 1e-12); // the EPR; N1 is not the command of an EPR type
    record->options.engineType = 1;
    fadec->SelectLimits();
    fadec->LeverSchedule(41.0);
    // Halfway from 20 at lever 2 to 96 at lever 80.
    EXPECT_NEAR(fadec->GetCommand(), 58.0, 1e-12);
}

TEST_F(A330FadecTest, equivalent_lever_moves_by_the_gain_times_the_error_in_the_present_air)
{
    auto fadec = Make(0);
    fadec->SelectLimits();
    // From 0: the prediction at lever 0 is EPR 1.0; the command 1.57 moves it by 10 x 0.57.
    EXPECT_NEAR(fadec->LeverSchedule(86.0), 5.7, 1e-12);
    EXPECT_EQ(trent->LastLever, 0.0);
    EXPECT_EQ(trent->LastDensity, 1.225);
    EXPECT_EQ(trent->LastTemperature, 15.0);
    EXPECT_NEAR(fadec->GetPredictedEpr(), 1.0, 1e-12);
    EXPECT_NEAR(fadec->GetPredictedN1(), 20.0, 1e-12);
    // The predictors of the engine types that are not selected must not be asked.
    EXPECT_EQ(pw4000->Calls + cf6->Calls, 0);

    record->options.engineType = 1;
    fadec->SelectLimits();
    // The CF6 prediction at lever 5.7 is N1 20 + 0.82 x 5.7; the command is 58.
    const double n1 = 20.0 + 0.82 * 5.7;
    // Here n1 is 24.674, so the lever moves by 0.1 x 33.326 to about 9.03. The gain is 0.1 per
    // percent of N1 against 10 per unit of EPR, and the old lever carries over the change of type.
    EXPECT_NEAR(fadec->LeverSchedule(41.0), 5.7 + 0.1 * (58.0 - n1), 1e-12);
    EXPECT_NEAR(fadec->GetPredictedN1(), n1, 1e-12);
    EXPECT_EQ(fadec->GetPredictedEpr(), 0.0);
    EXPECT_EQ(cf6->Calls, 1);
}

TEST_F(A330FadecTest, equivalent_lever_settles_where_the_prediction_meets_the_command)
{
    for (int type : {0, 1, 2}) {
        record->options.engineType = type;
        auto fadec = Make(0);
        fadec->SelectLimits();
        // Each call leaves a fixed share of the error, 1 - 0.1 x 0.82 = 0.918 for type 1, so after
        // 2000 calls it is far below the tolerance.
        for (int i = 0; i < 2000; ++i)
            fadec->LeverSchedule(86.0);
        FakePredictor* p = type == 0 ? trent : type == 1 ? cf6 : pw4000;
        const double lever = fadec->GetEquivalentLever();
        EXPECT_NEAR(p->AtZero + p->PerLever * lever, fadec->GetCommand(), 1e-6) << type;
        EXPECT_NEAR(fadec->GetPredictedFuelFlow(), 400.0 + 100.0 * lever, 1e-3) << type;
    }
}

TEST_F(A330FadecTest, equivalent_lever_stays_within_1_and_100)
{
    auto fadec = Make(0);
    fadec->SelectLimits();
    // The prediction now stays near 1.0, so each call adds about 10 x 0.71 = 7.1 and the lever
    // meets its upper end at the 15th call.
    trent->PerLever = 1e-6; // an engine that cannot reach the command
    for (int i = 0; i < 50; ++i)
        EXPECT_LE(fadec->LeverSchedule(100.0), 100.0);
    EXPECT_EQ(fadec->GetEquivalentLever(), 100.0);
    // The error becomes 1.71 - 3.0 = -1.29, or 12.9 down per call, so the lower end is reached
    // within 8 calls.
    trent->AtZero = 3.0; // far above any command
    for (int i = 0; i < 50; ++i)
        EXPECT_GE(fadec->LeverSchedule(100.0), 1.0);
    EXPECT_EQ(fadec->GetEquivalentLever(), 1.0);
}

TEST_F(A330FadecTest, schedule_reads_the_pilot_lever_or_the_lever_box_while_the_trim_runs)
{
    auto left = Make(0);
    auto right = Make(1);
    left->SelectLimits();
    right->SelectLimits();
    // The two sides and two sources get four different levers, so reading the wrong one gives a
    // wrong command.
    record->pilotInputs.throttleLever1 = 41.0;
    record->pilotInputs.throttleLever2 = 86.0;
    record->aircraftState.throttleBoxOut[0].leverAngle = 100.0;
    record->aircraftState.throttleBoxOut[1].leverAngle = 2.0;
    left->UpdateEquivalentLever();
    right->UpdateEquivalentLever();
    EXPECT_NEAR(left->GetCommand(), 1.225, 1e-12);
    EXPECT_NEAR(right->GetCommand(), 1.57, 1e-12);
    EXPECT_EQ(left->GetEquivalentLeverOut(), left->GetEquivalentLever());

    record->aircraftState.thrustTrimActive = 1;
    left->UpdateEquivalentLever();
    right->UpdateEquivalentLever();
    EXPECT_NEAR(left->GetCommand(), 1.71, 1e-12);
    EXPECT_NEAR(right->GetCommand(), 1.0, 1e-12);
}

TEST_F(A330FadecTest, manual_lever_command_is_the_equivalent_lever)
{
    auto fadec = Make(0);
    fadec->SelectLimits();
    record->pilotInputs.throttleLever1 = 86.0;
    record->aircraftState.throttleBoxOut[0].leverAngle = 30.0;
    fadec->UpdateEquivalentLever();
    const AutothrustLeverBlock none;
    EXPECT_NEAR(fadec->CommandedLever(false, none), 5.7, 1e-12);

    record->autoflight.athrMode12 = 1; // the lever box lever
    // The lever box value comes through unchanged, although the autothrust argument is false and
    // the pilot's lever has not moved.
    EXPECT_EQ(fadec->CommandedLever(false, none), 30.0);
}

TEST_F(A330FadecTest, autothrust_block_acts_from_the_next_call)
{
    auto fadec = Make(0);
    fadec->SelectLimits();
    record->pilotInputs.throttleLever1 = 86.0;
    fadec->UpdateEquivalentLever();
    AutothrustLeverBlock block;
    block.Active = 1;
    block.Lever = 42.0;
    // The block passed in is kept for the following call and used up there: 5.7 now, then 42, then
    // 5.7 again.
    EXPECT_NEAR(fadec->CommandedLever(false, block), 5.7, 1e-12);
    EXPECT_EQ(fadec->CommandedLever(false, AutothrustLeverBlock{}), 42.0);
    EXPECT_NEAR(fadec->CommandedLever(false, AutothrustLeverBlock{}), 5.7, 1e-12);
}

TEST_F(A330FadecTest, engaged_autothrust_follows_the_lever_box_within_the_pilot_lever)
{
    auto fadec = Make(1);
    fadec->SelectLimits();
    record->pilotInputs.throttleLever2 = 86.0;
    fadec->UpdateEquivalentLever(); // equivalent lever 5.7
    const AutothrustLeverBlock none;
    record->aircraftState.throttleBoxOut[1].leverAngle = 3.0;
    // The lower of the lever box and the equivalent lever wins: 3 against 5.7 here, then 5.7
    // against 60.
    EXPECT_EQ(fadec->CommandedLever(true, none), 3.0);
    record->aircraftState.throttleBoxOut[1].leverAngle = 60.0;
    EXPECT_NEAR(fadec->CommandedLever(true, none), 5.7, 1e-12);

    // Alpha floor or TOGA LK: the lever box lever within 0..100, whatever the pilot's lever.
    record->autoflight.athrAlphaFloor = 1;
    EXPECT_EQ(fadec->CommandedLever(true, none), 60.0);
    record->aircraftState.throttleBoxOut[1].leverAngle = 130.0;
    EXPECT_EQ(fadec->CommandedLever(true, none), 100.0);
    record->aircraftState.throttleBoxOut[1].leverAngle = -5.0;
    EXPECT_EQ(fadec->CommandedLever(true, none), 0.0);
    record->autoflight.athrAlphaFloor = 0;
    record->autoflight.athrTogaLock = 1;
    record->aircraftState.throttleBoxOut[1].leverAngle = 99.0;
    EXPECT_EQ(fadec->CommandedLever(true, none), 99.0);
}

TEST_F(A330FadecTest, construction_writes_the_identity_and_clamps_the_side)
{
    auto fadec = Make(5);
    // A side out of range goes to the nearest valid one: 5 to 1, and -3 to 0.
    EXPECT_EQ(fadec->GetSide(), 1);
    EXPECT_EQ(Make(-3)->GetSide(), 0);
    const IdentitySlot& slot = record->identities.slots[12];
    EXPECT_STREQ(slot.name, "KWP0001_A330_FADEC");
    EXPECT_STREQ(slot.version, "$Revision: 1.1 $");
    EXPECT_STREQ(slot.description, "A330_Fadec");
}

TEST_F(A330FadecTest, selects_and_publishes_the_limits_of_its_engine_type)
{
    auto fadec = Make(0);
    // Set before SelectLimits, which reads it: a flex temperature of 40 in air of 15 deg C brings
    // the limit from the TOGA value of 1.71 down to 1.5633.
    record->mcduFms.flexTemperature = 40;
    fadec->SelectLimits();
    EXPECT_NEAR(record->autoflight.thrustLimitCurrent, 1.5633, 1e-4);
    ThrustLimitTable table;
    fadec->GetLimitTable(table);
    EXPECT_DOUBLE_EQ(table.TogaEpr, 1.71);
    EXPECT_EQ(fadec->GetThrustLimits().GetLimitMode(), kLimitFlx);
}

TEST_F(A330FadecTest, the_fadec_base_serves_the_generic_engine)
{
    auto fadec = Make(0);
    FADEC& base = *fadec;
    base.SetLeverAngle(100.0);
    base.Step(95.0, true, 1.0);
    EXPECT_NEAR(base.GetN1Command(false), 85.0, 1e-9);
}

TEST(A330FadecBare, works_without_predictors_or_record)
{
    // With a null record the calls must do nothing and return zero, so this test does without the
    // fixture, which makes a record.
    KWP0001_A330_FADEC none(0, nullptr, A330Predictors{});
    none.SelectLimits();
    none.UpdateEquivalentLever();
    EXPECT_EQ(none.LeverSchedule(50.0), 0.0);
    EXPECT_EQ(none.CommandedLever(true, AutothrustLeverBlock{}), 0.0);

    auto record = std::make_unique<GenericSimSharedMemory>();
    KWP0001_A330_FADEC bare(0, record.get(), A330Predictors{});
    bare.SelectLimits();
    EXPECT_EQ(bare.LeverSchedule(50.0), 1.0); // no prediction: the lever only held to its range
    EXPECT_EQ(bare.GetPredictedEpr(), 0.0);
}

} // namespace
