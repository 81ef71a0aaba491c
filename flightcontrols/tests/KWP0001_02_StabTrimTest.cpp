// The stabiliser trim stepped directly on a record of its own: the start position, the set
// request, the flight-model trim, the computers' mean rate with its gains, limits and power
// conditions, the manual trim wheel, the freeze and the debug page.
#include "flightcontrols/KWP0001_02_StabTrim.h"

#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Commands are rates per second, so one step moves the stabiliser by the rate divided by 60.
constexpr double kDt = 1.0 / 60.0;

// Starts with all hydraulics and AC buses available, so that each test removes only what it is
// about. The trim is built after that, and its position moves only through Steps.
class StabTrimTest : public ::testing::Test
{
protected:
    StabTrimTest()
    {
        Hydraulics(3000.0, 3000.0);
        AcBuses(true, true);
        stab = std::make_unique<KWP0001_02_StabTrim>(record.get());
    }

    AircraftStateArea& A() { return record->aircraftState; }
    RequestValueSlot& Request() { return record->requests.value11StabTrim; }
    double Published() const { return record->aircraftState.stabiliserPosition; }

    // System 0 keeps its pressure in every case. A stabiliser that stands still with blue and
    // yellow gone therefore also shows that system 0 can't drive it.
    void Hydraulics(double blue, double yellow)
    {
        A().hydSystemOutputs[0].pressure = 3000.0;
        A().hydSystemOutputs[1].pressure = blue;
        A().hydSystemOutputs[2].pressure = yellow;
    }
    void AcBuses(bool ac1, bool ac2)
    {
        // Powers every bus first and then sets 0 and 1; in the other order the loop would
        // overwrite both arguments.
        for (ElectricalBusRecord& bus : A().electricalBuses)
            bus.powered = 1;
        A().electricalBuses[0].powered = ac1;
        A().electricalBuses[1].powered = ac2;
    }
    // Commands of the three computers; a NaN leaves that computer's command invalid.
    void Commands(double c0, double c1, double c2)
    {
        // An invalid command is stored as 0 with its flag cleared, so no NaN reaches the record,
        // where it would spoil a mean.
        A().fccChannels[0].trimRateCommand = std::isnan(c0) ? 0.0 : c0;
        A().fccChannels[1].trimRateCommand = std::isnan(c1) ? 0.0 : c1;
        A().fccChannels[2].trimRateCommand = std::isnan(c2) ? 0.0 : c2;
        A().fccChannels[0].trimRateCommandValid = !std::isnan(c0);
        A().fccChannels[1].trimRateCommandValid = !std::isnan(c1);
        A().fccChannels[2].trimRateCommandValid = !std::isnan(c2);
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            stab->Update(kDt);
    }
    // Takes at most 24 characters, so a line without a terminator can't be read past its field.
    // Going through c_str then cuts the text at the first null, which lets it compare equal to a
    // plain literal.
    std::string Line(int k) const { return std::string(record->options.dataScreenLines[k], 24).c_str(); }

    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    // Declared after record so that it is destroyed first, while the record it was given still
    // exists.
    std::unique_ptr<KWP0001_02_StabTrim> stab;
};

const double kNone = std::nan("");

TEST_F(StabTrimTest, starts_at_minus_3_8_and_publishes_it_at_the_first_step)
{
    EXPECT_DOUBLE_EQ(stab->GetPosition(), -3.8);
    const IdentitySlot& id = record->identities.slots[KWP0001_02_StabTrim::kMessageSlot];
    EXPECT_STREQ(id.name, "KWP0001_02_StabTrim");
    EXPECT_STREQ(id.version, "1.6");
    EXPECT_STREQ(id.description, "3.8 UP Init Stab");

    Steps(1);
    EXPECT_DOUBLE_EQ(Published(), -3.8);
    // The copy is a float and -3.8 has no exact binary form, so it is compared in single
    // precision.
    EXPECT_FLOAT_EQ(record->mcduFms.stabiliserPositionCopy, -3.8f);
}

TEST_F(StabTrimTest, follows_the_trim_solution_while_a_trim_runs_and_holds_after_it)
{
    Commands(1.0, 1.0, 1.0); // the trim overrides the computers
    A().trimInProgress = 1;
    // Every setting is reached in a single step, even the jump from -1.5 to 0.7, so the trim
    // solution is not rate limited.
    for (double setting : {-2.0, -1.5, 0.7, 4.9}) {
        A().trimStabiliserSetting = setting;
        Steps(1);
        EXPECT_DOUBLE_EQ(Published(), setting);
        EXPECT_FLOAT_EQ(record->mcduFms.stabiliserPositionCopy, static_cast<float>(setting));
    }
    // Beyond the upper limit, so the stabiliser stops at 5.
    A().trimStabiliserSetting = 7.0;
    Steps(1);
    EXPECT_DOUBLE_EQ(Published(), 5.0);

    A().trimInProgress = 0;
    // Changed after the trim has ended, to show that the setting is no longer read.
    A().trimStabiliserSetting = -1.0;
    Commands(kNone, kNone, kNone);
    Steps(10);
    EXPECT_DOUBLE_EQ(Published(), 5.0);
}

TEST_F(StabTrimTest, a_set_request_is_taken_once_and_acknowledged_at_the_next_step)
{
    A().trimInProgress = 1; // a request wins over a running trim
    A().trimStabiliserSetting = -6.0;
    Request().value = 2.0;
    Request().newValue = 1;
    Steps(1);
    EXPECT_DOUBLE_EQ(Published(), 2.0);
    // The flag is still set after the step that took the value; it is cleared one step later.
    EXPECT_EQ(Request().newValue, 1);

    A().trimInProgress = 0;
    Commands(1.0, kNone, kNone);
    Request().value = 4.0; // a new value without a new request is not taken
    A().flapsUpAtRest = 1;
    Steps(1);
    EXPECT_EQ(Request().newValue, 0);
    // The step that acknowledges the request already lets the computers drive again: a command of
    // 1 at gain 0.3 moves the stabiliser by -0.3 / 60, or -0.005.
    EXPECT_DOUBLE_EQ(Published(), 2.0 - 0.3 * kDt);
    Steps(1);
    EXPECT_DOUBLE_EQ(Published(), 2.0 - 2.0 * 0.3 * kDt);
}

TEST_F(StabTrimTest, a_set_request_is_limited)
{
    for (double value : {-20.0, 9.0}) {
        Request().value = value;
        Request().newValue = 1;
        // One step takes the request and the second acknowledges it, so the flag is clear before
        // the next value is set.
        Steps(2);
        EXPECT_DOUBLE_EQ(Published(), value < 0.0 ? -12.0 : 5.0);
        EXPECT_EQ(Request().newValue, 0);
    }
}

// Three commands, the flap state that selects the gain, and the signed movement expected in one
// step.
struct RateCase
{
    const char* name;
    double c0, c1, c2;
    bool flapsUp;
    double perStep;
};

class StabTrimRateTest : public StabTrimTest, public ::testing::WithParamInterface<RateCase>
{
};

TEST_P(StabTrimRateTest, moves_at_the_mean_of_the_valid_commands)
{
    // Two valid commands of 1.0 and 0.5 have a mean of 0.75. At gain 0.3 that is 0.225 per second,
    // or 0.00375 per step, so the first step goes from -3.8 to -3.80375: a positive command lowers
    // the position.
    const RateCase& c = GetParam();
    Commands(c.c0, c.c1, c.c2);
    A().flapsUpAtRest = c.flapsUp;
    double expected = -3.8;
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        expected += c.perStep;
        // Compared at every step, so a wrong sign or gain shows at once; the small tolerance
        // covers only the rounding of repeated sums.
        EXPECT_NEAR(Published(), expected, 1e-12) << "step " << i;
    }
    EXPECT_DOUBLE_EQ(stab->GetTrimGain(), c.flapsUp ? 0.3 : 0.6);
}

// Extended flaps double the gain to 0.6. In the left-out case one valid command of 2.0 gives a
// mean of 2.0, where dividing by all three computers would give 0.67. The names become part of the
// test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StabTrimRateTest,
    ::testing::Values(RateCase{"two_valid_flaps_up", 1.0, 0.5, kNone, true, -0.75 * 0.3 / 60.0},
                      RateCase{"two_valid_flaps_extended", 1.0, 0.5, kNone, false, -0.75 * 0.6 / 60.0},
                      RateCase{"three_valid_nose_down", -1.0, -0.5, -1.5, true, 1.0 * 0.3 / 60.0},
                      RateCase{"an_invalid_command_is_left_out", kNone, 2.0, kNone, true, -2.0 * 0.3 / 60.0},
                      RateCase{"none_valid_holds", kNone, kNone, kNone, true, 0.0}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return info.param.name; });

TEST_F(StabTrimTest, stops_at_the_limits)
{
    A().flapsUpAtRest = 1;
    Commands(10.0, 10.0, 10.0);
    // A mean of 10 at gain 0.3 moves 3 per second, so ten seconds offer 30 of travel against the
    // 8.2 from -3.8 to -12. The way back has 60 for a distance of 17.
    Steps(600);
    EXPECT_DOUBLE_EQ(Published(), -12.0);
    Commands(-10.0, -10.0, -10.0);
    Steps(1200);
    EXPECT_DOUBLE_EQ(Published(), 5.0);
}

struct PowerCase
{
    const char* name;
    double blue, yellow;
    bool ac1, ac2;
    bool moves;
};

class StabTrimPowerTest : public StabTrimTest, public ::testing::WithParamInterface<PowerCase>
{
};

TEST_P(StabTrimPowerTest, holds_without_hydraulics_or_ac_power)
{
    const PowerCase& c = GetParam();
    Hydraulics(c.blue, c.yellow);
    AcBuses(c.ac1, c.ac2);
    Commands(1.0, 1.0, 1.0);
    Steps(60);
    if (c.moves)
        EXPECT_LT(Published(), -3.8);
    else
        EXPECT_DOUBLE_EQ(Published(), -3.8);
    // Without power the mean reads 0 although all three commands are valid, so the loss acts on
    // the rate itself and not just on the position.
    EXPECT_DOUBLE_EQ(stab->GetMeanFccTrimRate(), c.moves ? 1.0 : 0.0);
}

// One of the two hydraulic systems and one of the two AC buses are enough. The pressure must be
// above 100: 100.5 drives, exactly 100 does not.
INSTANTIATE_TEST_SUITE_P(Cases, StabTrimPowerTest,
                         ::testing::Values(PowerCase{"all_powered", 3000.0, 3000.0, true, true, true},
                                           PowerCase{"blue_only", 100.5, 0.0, true, false, true},
                                           PowerCase{"yellow_only", 0.0, 150.0, false, true, true},
                                           PowerCase{"blue_and_yellow_at_100", 100.0, 100.0, true, true,
                                                     false},
                                           PowerCase{"green_only", 0.0, 0.0, true, true, false},
                                           PowerCase{"no_ac1_no_ac2", 3000.0, 3000.0, false, false, false}),
                         [](const ::testing::TestParamInfo<PowerCase>& info) { return info.param.name; });

TEST_F(StabTrimTest, manual_trim_takes_the_wheel_and_still_applies_the_computers)
{
    A().flapsUpAtRest = 1;
    Commands(1.0, kNone, kNone);
    record->panels.manualTrimWheelInUse = 1;
    record->panels.manualTrimWheelPosition = 2.5f;
    Steps(1);
    // The wheel sets the position and the computers' rate is added in the same step, which gives
    // 2.495.
    EXPECT_DOUBLE_EQ(Published(), 2.5 - 0.3 * kDt);
    record->panels.manualTrimWheelPosition = 8.0f;
    Steps(1);
    // The wheel's 8 is limited to 5 before the rate is applied, giving 4.995. Limiting only
    // afterwards would give 5.
    EXPECT_DOUBLE_EQ(Published(), 5.0 - 0.3 * kDt);

    // Without hydraulics the wheel does nothing and the computers cannot drive it either.
    Hydraulics(0.0, 0.0);
    record->panels.manualTrimWheelPosition = -1.0f;
    Steps(5);
    EXPECT_DOUBLE_EQ(Published(), 5.0 - 0.3 * kDt);
}

TEST_F(StabTrimTest, the_models_frozen_byte_moves_nothing)
{
    Commands(1.0, 1.0, 1.0);
    Steps(1);
    const double before = Published();
    // A request, a running trim and the debug page are all left pending under the freeze, so any
    // one that got through would show in the checks below.
    record->requests.frozen = 1;
    Request().value = 1.0;
    Request().newValue = 1;
    A().trimInProgress = 1;
    A().trimStabiliserSetting = -7.0;
    record->options.dataScreenPage = KWP0001_02_StabTrim::kDebugPageId;
    Steps(30);
    EXPECT_DOUBLE_EQ(Published(), before);
    EXPECT_DOUBLE_EQ(stab->GetPosition(), before);
    EXPECT_EQ(Request().newValue, 1);
    EXPECT_EQ(record->options.dataScreenLines[0][0], '\0');

    record->requests.frozen = 0;
    Steps(1);
    // The request survived the freeze and is taken at the first free step, ahead of the trim's -7.
    EXPECT_DOUBLE_EQ(Published(), 1.0);
}

TEST_F(StabTrimTest, debug_page_shows_the_previous_step)
{
    record->options.dataScreenPage = KWP0001_02_StabTrim::kDebugPageId;
    A().elevatorPosition = -1.25;
    Commands(1.0, 0.0, kNone);
    A().flapsUpAtRest = 1;
    Steps(1);
    EXPECT_EQ(Line(0), "        STAB  ");
    EXPECT_EQ(Line(2), "STAB  +0.00"); // the record before the first step
    EXPECT_EQ(Line(3), "RATE  +0.00");
    EXPECT_EQ(Line(5), " ");
    EXPECT_EQ(Line(7), "DRV  +0.00");
    EXPECT_EQ(Line(9), " T  F  F  -- Valids");
    EXPECT_EQ(Line(11), "ELEV  -1.25");
    EXPECT_EQ(Line(12), "  ");

    Steps(1);
    // The first step moved the stabiliser by 0.5 * 0.3 / 60, to -3.8025, which still prints as
    // -3.80. RATE shows the gain and DRV the mean of the commands 1 and 0.
    EXPECT_EQ(Line(2), "STAB  -3.80");
    EXPECT_EQ(Line(3), "RATE  +0.30");
    EXPECT_EQ(Line(7), "DRV  +0.50");

    A().trimInProgress = 1;
    Hydraulics(0.0, 0.0);
    Steps(1);
    EXPECT_EQ(Line(5), "FLT TRIMING");
    EXPECT_EQ(Line(12), "No Hydraulics");
    // Trim and the lost hydraulics are still in force, so the next texts show which one wins: the
    // set request over the running trim, and manual trim over the missing pressure.
    Request().newValue = 1;
    record->panels.manualTrimWheelInUse = 1;
    Steps(1);
    EXPECT_EQ(Line(5), "SSF SETTING");
    EXPECT_EQ(Line(12), "Manual Trim");

    // Another page leaves the lines alone.
    record->options.dataScreenPage = 14;
    // A marker that any redraw of the first line would overwrite.
    record->options.dataScreenLines[0][0] = 'x';
    Steps(1);
    EXPECT_EQ(record->options.dataScreenLines[0][0], 'x');
}

// Without a record Update has nothing to read or publish, and the start position must stay as it
// was.
TEST(StabTrimNoRecordTest, builds_and_steps_without_a_record)
{
    KWP0001_02_StabTrim stab(nullptr);
    stab.Update(kDt);
    EXPECT_DOUBLE_EQ(stab.GetPosition(), -3.8);
}

} // namespace
