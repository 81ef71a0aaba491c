/*
 * Checks the speed law, the fixed thrust rates and the message posting directly, without running
 * the whole model. A law is set up on a data block filled by hand and leaves its result there: the
 * speed law in speedLawRate, the thrust law in thrustLawRate. The speed law remembers earlier
 * speed, N1 and pitch values, so Reset has to follow the filling of the block, and a change made
 * after it acts as movement. Messages go to one static area shared by every CAtBase part.
 */
#include "autoflight/autothrust/AtsDataBlock.h"
#include "autoflight/autothrust/CAtN1.h"
#include "autoflight/autothrust/CAtSpd.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using D = AtsDataBlock;

// The speed law on a block in steady flight at 100 m/s with the Trent gains in the record; the
// speed limits are 60 .. 150 m/s.
struct AtsSpeedLawTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    AtsDataBlock d;
    CAtSpd law;

    void SetUp() override
    {
        record->options.athrSpeedErrorGain = 0.75;
        record->options.athrSpeedDampingGain = 7.0;
        record->options.athrPitchFeedForwardGain = 2.5;
        d.n1DampingGain = 0.11;
        d.deltaTime = 0.5;
        d.calibratedAirspeed = 100.0;
        d.selectedSpeed = 100.0;
        d.mach = 0.5;
        d.minSpeed = 60.0;
        d.maxSpeed = 150.0;
        d.mmo = 0.86;
        d.pitchAttitude = 2.0;
        d.n1Engine1 = d.n1Engine2 = 60.0;
        d.engine1Running = d.engine2Running = d.bothEnginesRunning = true;
        law.SetUp(&d, record.get());
        // Comes last, so that the remembered values equal those just set and the damping, N1 and
        // pitch terms start at zero.
        law.Reset();
    }

    CAtSpd::DebugData Debug() const
    {
        // Cleared first, so that a field the law leaves alone reads as zero.
        CAtSpd::DebugData data{};
        law.GetDebugData(&data, sizeof data);
        return data;
    }
};

TEST_F(AtsSpeedLawTest, flies_the_fcu_speed_inside_the_speed_limits)
{
    // The limits bound the error but not the reported target. A selection of 200 is flown as 150,
    // giving 150 - 100 = 50, while the target still reads 200.
    const struct
    {
        double selected;
        double error;
    } cases[] = {{200.0, 50.0}, {40.0, -40.0}, {120.0, 20.0}, {150.0, 50.0}, {60.0, -40.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        d.selectedSpeed = c.selected;
        law.SpeedLaw();
        EXPECT_DOUBLE_EQ(law.GetSpeedError(), c.error);
        EXPECT_DOUBLE_EQ(Debug().target, c.selected);
        EXPECT_DOUBLE_EQ(Debug().actual, 100.0);
    }
}

TEST_F(AtsSpeedLawTest, flies_the_fcu_mach_inside_its_limits_and_never_past_the_maximum_speed)
{
    // A Mach error counts 200 m/s per unit. In the last row 0.80 - 0.50 gives 60, which is cut to
    // 150 - 100 = 50. The selected speed stays at 100 throughout, so a selected Mach takes
    // precedence over it.
    const struct
    {
        double selected;
        double mach;
        double error;
    } cases[] = {
        {0.30, 0.50, (0.40 - 0.50) * 200.0}, // the lowest Mach flown is 0.40
        {0.90, 0.80, (0.86 - 0.80) * 200.0}, // the A330's MMO
        {0.80, 0.50, 50.0},                  // the maximum speed less the CAS bounds the error
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        d.selectedMach = c.selected;
        d.mach = c.mach;
        law.SpeedLaw();
        EXPECT_NEAR(law.GetSpeedError(), c.error, 1e-9);
        EXPECT_DOUBLE_EQ(Debug().target, c.selected);
        EXPECT_DOUBLE_EQ(Debug().actual, c.mach);
    }
}

TEST_F(AtsSpeedLawTest, sums_the_error_damping_n1_and_pitch_terms)
{
    // Half a second later: CAS 101, N1 62, pitch 3. Each washout gives (x - x0) (1 - dt) = 0.5 per unit.
    d.calibratedAirspeed = 101.0;
    d.n1Engine1 = d.n1Engine2 = 62.0;
    d.pitchAttitude = 3.0;
    d.selectedSpeed = 110.0;
    law.SpeedLaw();
    // The terms are 6.75 for the error, -3.5 for the rising speed, -0.11 for N1 (2 units, halved)
    // and +1.25 for pitch, 4.39 in all.
    const double expected = 9.0 * 0.75 - 0.5 * 7.0 - 1.0 * 0.11 + 0.5 * 2.5;
    EXPECT_NEAR(d.speedLawRate, expected, 1e-8);
    // The A330 form leaves the five term values of the debug record alone.
    EXPECT_EQ(Debug().command, 0.0);
    EXPECT_EQ(Debug().errorTerm, 0.0);
}

TEST_F(AtsSpeedLawTest, advances_fast_below_38_percent_n1_with_both_engines)
{
    // One engine below 38 is enough; the other stays at 60. The error is only 1 m/s, yet the rate
    // goes straight to 18.
    d.n1Engine1 = 30.0;
    d.selectedSpeed = 101.0;
    law.SpeedLaw();
    EXPECT_EQ(d.speedLawRate, 18.0);

    // With one engine running the ordinary sum is used.
    d.engine2Running = d.bothEnginesRunning = false;
    d.oneEngineRunning = true;
    // Takes N1 as it is now for the start, so only the error term is left in the sum.
    law.Reset();
    law.SpeedLaw();
    EXPECT_NEAR(d.speedLawRate, 1.0 * 0.75, 1e-8);

    // A negative error never advances fast.
    d.engine2Running = d.bothEnginesRunning = true;
    d.oneEngineRunning = false;
    d.selectedSpeed = 99.0;
    law.Reset();
    law.SpeedLaw();
    EXPECT_NEAR(d.speedLawRate, -0.75, 1e-8);
}

TEST_F(AtsSpeedLawTest, the_a320_form_advances_fast_only_when_the_error_outweighs_eight_times_the_damping)
{
    d.n1Engine1 = 30.0;
    // Without this, the drop of N1 from 60 to 30 would enter the N1 term, which is expected to be
    // zero below.
    law.Reset();
    // The speed rising: D = 0.5 m/s, E = 2 m/s, so E - 8 D < 0.
    d.calibratedAirspeed = 101.0;
    d.selectedSpeed = 103.0;
    law.SpeedLawA320();
    // E - 8 D is 2 - 4 = -2, so the ordinary sum applies: 1.5 - 3.5 = -2.
    EXPECT_NEAR(d.speedLawRate, 2.0 * 0.75 - 0.5 * 7.0, 1e-8);
    const CAtSpd::DebugData debug = Debug();
    EXPECT_NEAR(debug.errorTerm, 1.5, 1e-8);
    // The debug record holds the damping as a positive amount, though the sum subtracts it.
    EXPECT_NEAR(debug.dampingTerm, 3.5, 1e-8);
    EXPECT_NEAR(debug.n1DampingTerm, 0.0, 1e-8);
    EXPECT_NEAR(debug.feedForwardTerm, 0.0, 1e-8);
    EXPECT_DOUBLE_EQ(debug.command, d.speedLawRate);

    // With the terms started afresh, the damping is zero and the same error of 2 m/s now advances
    // fast.
    law.Reset();
    law.SpeedLawA320();
    EXPECT_EQ(d.speedLawRate, 18.0);
    EXPECT_EQ(Debug().command, 18.0);
}

TEST_F(AtsSpeedLawTest, a_reset_starts_the_terms_from_the_present_values)
{
    d.calibratedAirspeed = 120.0;
    d.pitchAttitude = 8.0;
    d.n1Engine1 = d.n1Engine2 = 90.0;
    d.selectedSpeed = 120.0;
    // Without the reset, these jumps would count as movement: -70 for speed, -1.65 for N1 and +7.5
    // for pitch, although the speed error is zero.
    law.Reset();
    law.SpeedLaw();
    EXPECT_NEAR(d.speedLawRate, 0.0, 1e-8);
}

TEST(AtsThrustLawTest, gives_the_fixed_rates_of_the_thrust_modes)
{
    AtsDataBlock d;
    // Only the full rate comes from the block; climb and idle are fixed at 2 and -2.
    d.fullThrustRate = 10.0;
    CAtN1 law;
    law.SetUp(&d);
    law.ClimbRate();
    EXPECT_EQ(d.thrustLawRate, 2.0);
    law.IdleRate();
    EXPECT_EQ(d.thrustLawRate, -2.0);
    law.FullRate();
    EXPECT_EQ(d.thrustLawRate, 10.0);
}

TEST(AtsBaseTest, posts_bounded_texts_only_once_a_message_area_is_set)
{
    CAtBase base;
    // With no area set, the text is dropped, and posting must still be harmless.
    CAtBase::PostMessage("%s", "lost");
    // The byte after the text is the flag for a new message.
    char area[CAtBase::kMessageTextSize + 1];
    // Filled with a visible character, so the end of the string must come from the posting itself.
    std::memset(area, 'x', sizeof area);
    area[CAtBase::kMessageTextSize] = 0;
    CAtBase::SetMessageSink(area);
    CAtBase::PostMessage("A/THR state changed to %s", "ARMED");
    EXPECT_STREQ(area, "A/THR state changed to ARMED");
    EXPECT_EQ(area[CAtBase::kMessageTextSize], 1);

    char longText[700];
    std::memset(longText, 'a', sizeof longText - 1);
    longText[sizeof longText - 1] = 0;
    CAtBase::PostMessage("%s", longText);
    // The 699 characters are cut to leave room for the terminator, and the flag behind the text is
    // still set correctly.
    EXPECT_EQ(std::strlen(area), static_cast<std::size_t>(CAtBase::kMessageTextSize - 1));
    EXPECT_EQ(area[CAtBase::kMessageTextSize], 1);

    // A part built later starts without an area.
    CAtBase later;
    EXPECT_EQ(CAtBase::GetMessageSink(), nullptr);
}

} // namespace
