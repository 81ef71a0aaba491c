/*
 * Checks which thrust limit is published for each engine type, flight phase, flex temperature and
 * lever detent. The fixture sets up the limits from three fake predictors and a generic rating; a
 * test fills in the record, calls SelectLimits, and reads the current limit, the maximum and the
 * mode text back from the same record. Limits are EPR or N1 values depending on the engine type
 * and the two N1 mode buttons. The derated climb carries state from one call to the next through
 * the record, so the number of SelectLimits calls matters in those tests.
 */
#include "engines/ThrustLimits.h"

#include "core/record/GenericSimSharedMemory.h"
#include "engines/tests/FakePredictor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct ThrustLimitsTest : ::testing::Test
{
    ThrustLimitsTest()
    {
        // The set-ups aren't independent: the climb EPR is shared, and it reads 1.5 with the Trent
        // alone but 1.45 once the PW4000 is set up too.
        limits.InitTrentLimits(&trent);
        limits.InitPw4000Limits(&pw4000);
        limits.InitCf6Limits(&cf6);
        limits.InitGenericRating();
    }

    // Leaves the detents, buttons, altitude and derate requests as they are, so a test that calls
    // it twice keeps those from before.
    void Set(int engineType, int phase, int flex)
    {
        record->options.engineType = engineType;
        record->autoflight.fmgsFlightPhase = phase;
        record->mcduFms.flexTemperature = static_cast<std::uint16_t>(flex);
    }
    double Current() const { return record->autoflight.thrustLimitCurrent; }
    double Max() const { return record->autoflight.thrustLimitMax; }
    std::string Text() const
    {
        const char* t = record->autoflight.thrustLimitModeText;
        // The text is a fixed array, and strnlen keeps the read inside it even if no terminator is
        // found.
        return std::string(t, strnlen(t, sizeof(record->autoflight.thrustLimitModeText)));
    }
    void PressN1Mode(bool first, bool second)
    {
        record->panels.n1ModeSwitch[0] = first;
        record->panels.n1ModeSwitch[1] = second;
    }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    FakePredictor trent = FakePredictor::Trent();
    FakePredictor pw4000 = FakePredictor::Pw4000();
    FakePredictor cf6 = FakePredictor::Cf6();
    // Declared last because it takes the record's pointer on construction, and so that it is
    // destroyed before the record and the predictors it was given.
    ThrustLimits limits{record.get()};
};

// The table follows the engine type in the record, so each change of type needs SelectLimits
// before GetLimitTable.
TEST_F(ThrustLimitsTest, limit_tables_after_set_up)
{
    ThrustLimitTable t;
    Set(0, 2, 100);
    limits.SelectLimits();
    limits.GetLimitTable(t);
    EXPECT_DOUBLE_EQ(t.TogaN1, 94.0);
    EXPECT_DOUBLE_EQ(t.TogaEpr, 1.71);
    EXPECT_DOUBLE_EQ(t.MctN1, 92.0);
    EXPECT_DOUBLE_EQ(t.MctEpr, 1.69);
    EXPECT_DOUBLE_EQ(t.ClN1, 89.0);
    EXPECT_DOUBLE_EQ(t.ClEpr, 1.45); // the climb EPR base, the PW4000's corner limit

    Set(2, 2, 100);
    limits.SelectLimits();
    limits.GetLimitTable(t);
    EXPECT_DOUBLE_EQ(t.TogaN1, 96.0);
    EXPECT_DOUBLE_EQ(t.TogaEpr, 1.71);
    EXPECT_DOUBLE_EQ(t.ClN1, 90.0);
    EXPECT_DOUBLE_EQ(t.ClEpr, 1.45);

    Set(1, 2, 100);
    limits.SelectLimits();
    limits.GetLimitTable(t);
    EXPECT_DOUBLE_EQ(t.TogaN1, 98.0);
    // This type has no EPR rating, and its limits are published in N1 even without the N1 mode
    // buttons.
    EXPECT_DOUBLE_EQ(t.TogaEpr, 0.0);
    EXPECT_DOUBLE_EQ(t.MctN1, 96.0);
    EXPECT_DOUBLE_EQ(t.ClN1, 96.0);

    Set(7, 2, 100); // any other type takes the Trent 700 table
    limits.SelectLimits();
    limits.GetLimitTable(t);
    EXPECT_DOUBLE_EQ(t.TogaN1, 94.0);
}

struct TakeOffCase
{
    int engineType;
    int phase;
    int flex;
    int detent;
    double current;
    double max;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TakeOffCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TakeOffCase& c, std::ostream* os)
{
    *os << "type " << c.engineType << " phase " << c.phase << " flex " << c.flex << " detent " << c.detent;
}

// Adds the parameter to the shared fixture, so each case starts from a new record and freshly
// set-up limits.
class TakeOffLimits : public ThrustLimitsTest, public ::testing::WithParamInterface<TakeOffCase>
{
};

TEST_P(TakeOffLimits, rating_from_the_flex_temperature_and_the_detents)
{
    const TakeOffCase c = GetParam();
    Set(c.engineType, c.phase, c.flex);
    record->autoflight.rightThrustLeverDetent = c.detent;
    limits.SelectLimits();
    // The wider tolerance is for the rounded 1.5633 in the cases; the exact value is 1.56333...
    EXPECT_NEAR(Current(), c.current, 1e-4);
    EXPECT_NEAR(Max(), c.max, 1e-9);
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(record->autoflight.thrustLimitSet, 1);
    // The FLX flag must agree with the text in each case, including those where a TOGA detent
    // overrides a valid flex temperature.
    EXPECT_EQ(record->autoflight.thrustLimitFlx, std::string(c.text) == "FLX" ? 1 : 0);
    EXPECT_EQ(record->autoflight.flexTemperatureOut, c.flex);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TakeOffLimits,
    ::testing::Values(
        TakeOffCase{0, 2, 40, 0, 1.5633, 1.71, "FLX"}, TakeOffCase{0, 7, 60, 0, 1.5, 1.71, "FLX"},
        TakeOffCase{0, 2, 98, 0, 1.5, 1.71, "FLX"}, // above the corner
        TakeOffCase{2, 0, 40, 0, 1.69 - 40 * 0.24 / 70, 1.71, "FLX"},
        TakeOffCase{1, 2, 40, 0, 101.0 - 40 * 16.0 / 70, 98.0, "FLX"},
        // No valid flex temperature: the rating at the base temperature.
        TakeOffCase{0, 2, 100, 0, 1.69, 1.71, "MCT"}, TakeOffCase{0, 2, 0, 0, 1.69, 1.71, "MCT"},
        TakeOffCase{0, 2, 2, 0, 1.69, 1.71, "MCT"}, TakeOffCase{0, 2, 99, 0, 1.69, 1.71, "MCT"},
        TakeOffCase{0, 1, 100, 0, 1.69, 1.71, "CLB"}, TakeOffCase{1, 2, 100, 0, 101.0, 98.0, "MCT"},
        // A lever in the TOGA detent: the table's TOGA values.
        TakeOffCase{0, 2, 40, 5, 1.71, 1.71, "TOGA"}, TakeOffCase{0, 8, 100, 5, 1.71, 1.71, "TOGA"},
        TakeOffCase{1, 2, 40, 5, 98.0, 98.0, "TOGA"},
        // The MCT detent changes nothing in the take-off phases.
        TakeOffCase{0, 2, 40, 4, 1.5633, 1.71, "FLX"},
        // The generic rating, published in N1.
        TakeOffCase{3, 2, 15, 0, 93.0, 94.0, "FLX"}, TakeOffCase{3, 2, 70, 0, 85.0, 94.0, "FLX"},
        TakeOffCase{3, 2, 100, 0, 101.0, 94.0, "MCT"}));

TEST_F(ThrustLimitsTest, derated_climb_follows_the_request_of_the_previous_step)
{
    Set(0, 3, 100);
    record->aircraftState.altitude = 3810.0;
    record->mcduFms.dclbRequest[0] = 1;
    // The first call still uses the full climb limit and publishes the request as dclb1Selected;
    // the derate acts from the next call, which reads that field back.
    limits.SelectLimits();
    EXPECT_DOUBLE_EQ(Current(), 1.45);
    EXPECT_EQ(Text(), "CLB");
    EXPECT_EQ(record->autoflight.dclb1Selected, 1);

    limits.SelectLimits();
    // The first derate takes off 5 %: 1.45 * 0.95 = 1.3775 in EPR and 98 * 0.95 = 93.1 in N1. The
    // maximum stays at the full climb limit.
    EXPECT_NEAR(Current(), 1.3775, 1e-9);
    EXPECT_NEAR(limits.GetLimitN1(), 93.1, 1e-9);
    EXPECT_DOUBLE_EQ(Max(), 1.45);
    EXPECT_EQ(Text(), "DCLB1");

    PressN1Mode(true, true);
    limits.SelectLimits();
    // With both buttons pressed the derated N1 is published, while the maximum is the table's
    // climb N1 of 89, so the current limit may be the larger of the two.
    EXPECT_NEAR(Current(), 93.1, 1e-9);
    EXPECT_DOUBLE_EQ(Max(), 89.0);

    PressN1Mode(false, false);
    // 25000 ft is 7620 m, so 7700 m is just above it. The request is still set, yet the full climb
    // limit returns.
    record->aircraftState.altitude = 7700.0; // above 25000 ft
    limits.SelectLimits();
    EXPECT_DOUBLE_EQ(Current(), 1.45);
    EXPECT_EQ(Text(), "CLB");
}

TEST_F(ThrustLimitsTest, second_derated_climb_and_the_climb_at_sea_level)
{
    Set(0, 3, 100);
    record->aircraftState.altitude = 0.0;
    // Set by hand as if an earlier call had published it, so the derate applies in the very first
    // call.
    record->autoflight.dclb2Selected = 1;
    record->mcduFms.dclbRequest[1] = 1;
    limits.SelectLimits();
    // The second derate takes off 15 %: 0.2175 of 1.45 leaves 1.2325, and 14.7 of 98 leaves 83.3.
    EXPECT_NEAR(Current(), 1.45 - 0.2175, 1e-9);
    EXPECT_NEAR(limits.GetLimitN1(), 98.0 - 14.7, 1e-9);
    EXPECT_EQ(Text(), "DCLB2");
    record->mcduFms.dclbRequest[1] = 0;
    limits.SelectLimits(); // the request published at the last step still stands
    EXPECT_EQ(Text(), "DCLB2");
    limits.SelectLimits();
    EXPECT_EQ(Text(), "CLB");
    EXPECT_DOUBLE_EQ(limits.GetLimitN1(), 98.0);
}

// In these phases detent 4 selects MCT, 5 selects TOGA and 3 leaves the climb limit.
TEST_F(ThrustLimitsTest, lever_detents_in_climb_and_cruise)
{
    Set(0, 3, 100);
    record->autoflight.leftThrustLeverDetent = 4;
    limits.SelectLimits();
    EXPECT_DOUBLE_EQ(Current(), 1.69);
    EXPECT_DOUBLE_EQ(Max(), 1.69);
    EXPECT_EQ(Text(), "MCT");

    Set(0, 5, 100);
    // The left lever is still in detent 4 from above, so this also shows that TOGA on one lever
    // wins over MCT on the other.
    record->autoflight.rightThrustLeverDetent = 5;
    limits.SelectLimits();
    EXPECT_DOUBLE_EQ(Current(), 1.71);
    EXPECT_EQ(Text(), "TOGA");

    record->autoflight.leftThrustLeverDetent = 0;
    record->autoflight.rightThrustLeverDetent = 3;
    limits.SelectLimits();
    EXPECT_DOUBLE_EQ(Current(), 1.45);
    EXPECT_DOUBLE_EQ(Max(), 1.45);
    EXPECT_EQ(Text(), "CLB");
}

TEST_F(ThrustLimitsTest, phase_outside_the_phases_takes_the_mct_values_with_the_toga_text)
{
    for (int phase : {9, -1, 1000}) {
        // A flex temperature of 40 would give FLX in phase 2; here it must have no effect, just
        // like the TOGA detent set below.
        Set(0, phase, 40);
        record->autoflight.leftThrustLeverDetent = 5; // no detent logic here
        limits.SelectLimits();
        EXPECT_DOUBLE_EQ(Current(), 1.69) << phase;
        EXPECT_DOUBLE_EQ(Max(), 1.69) << phase;
        EXPECT_EQ(Text(), "TOGA") << phase;
        EXPECT_EQ(record->autoflight.thrustLimitFlx, 0) << phase;
    }
}

struct N1ModeCase
{
    int phase;
    int flex;
    int detent;
    double current;
    double max;
};

void PrintTo(const N1ModeCase& c, std::ostream* os)
{
    *os << "phase " << c.phase << " flex " << c.flex << " detent " << c.detent;
}

class N1ModeLimits : public ThrustLimitsTest, public ::testing::WithParamInterface<N1ModeCase>
{
};

TEST_P(N1ModeLimits, both_buttons_publish_an_n1_limit_in_every_phase)
{
    const N1ModeCase c = GetParam();
    Set(0, c.phase, c.flex);
    record->autoflight.leftThrustLeverDetent = c.detent;
    PressN1Mode(true, true);
    limits.SelectLimits();
    EXPECT_DOUBLE_EQ(Current(), c.current);
    EXPECT_DOUBLE_EQ(Max(), c.max);
}

// With FLX the published N1 is the full TOGA value of 94, not one reduced by the flex temperature.
// In climb the current 98 again exceeds the table's 89.
INSTANTIATE_TEST_SUITE_P(Cases, N1ModeLimits,
                         ::testing::Values(N1ModeCase{2, 40, 0, 94.0, 94.0},    // FLX: TOGA N1
                                           N1ModeCase{2, 40, 5, 94.0, 94.0},    // TOGA
                                           N1ModeCase{2, 100, 0, 92.0, 94.0},   // MCT
                                           N1ModeCase{1, 100, 0, 89.0, 94.0},   // CLB
                                           N1ModeCase{3, 100, 0, 98.0, 89.0},   // climb
                                           N1ModeCase{4, 100, 0, 89.0, 89.0},   // cruise
                                           N1ModeCase{9, 100, 0, 92.0, 92.0})); // other

// Each button is tried alone, since N1 is published only when both are pressed.
TEST_F(ThrustLimitsTest, one_n1_mode_button_keeps_the_epr_limit)
{
    Set(0, 2, 40);
    PressN1Mode(true, false);
    limits.SelectLimits();
    EXPECT_NEAR(Current(), 1.5633, 1e-4);
    PressN1Mode(false, true);
    limits.SelectLimits();
    EXPECT_NEAR(Current(), 1.5633, 1e-4);
}

TEST_F(ThrustLimitsTest, published_limits_are_held_to_their_ranges)
{
    // The CF6 publishes its climb limit in N1.
    Set(1, 3, 100);
    limits.SelectLimits();
    EXPECT_DOUBLE_EQ(Current(), 98.0);
    // A rating read as zero by a type without a predictor is held to the lowest EPR.
    ThrustLimits bare(record.get());
    bare.InitTrentLimits(nullptr);
    bare.InitPw4000Limits(nullptr);
    bare.InitCf6Limits(nullptr);
    bare.InitGenericRating();
    Set(0, 2, 40);
    bare.SelectLimits();
    // Without a predictor the ratings read as zero, and both published values are raised to 1.2.
    EXPECT_DOUBLE_EQ(Current(), 1.2);
    EXPECT_DOUBLE_EQ(Max(), 1.2);
}

TEST_F(ThrustLimitsTest, a_type_without_a_predictor_leaves_the_climb_epr_of_the_others)
{
    ThrustLimits trentOnly(record.get());
    trentOnly.InitTrentLimits(&trent);
    trentOnly.InitPw4000Limits(nullptr);
    trentOnly.InitCf6Limits(nullptr);
    trentOnly.InitGenericRating();
    Set(0, 3, 100);
    trentOnly.SelectLimits();
    // Compare the 1.45 in the climb tests above: there the PW4000 predictor had also been set up.
    EXPECT_DOUBLE_EQ(Current(), 1.5);
    EXPECT_DOUBLE_EQ(trentOnly.GetClLimit(true), 1.5);
}

TEST_F(ThrustLimitsTest, nothing_is_published_without_a_record)
{
    ThrustLimits none(nullptr);
    none.InitGenericRating();
    // Has to return without using the null record. The fixture's own limits isn't run here, so the
    // flag keeps its initial 0.
    none.SelectLimits();
    EXPECT_EQ(record->autoflight.thrustLimitSet, 0);
}

} // namespace
