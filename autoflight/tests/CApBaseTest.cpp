/*
 * Drives the shared autopilot base through a data block and simulator record that the tests fill
 * by hand. The fixture binds one base to both before each test. Most tests then write inputs
 * straight into the block or record and query the base, with no update step between, so each query
 * reflects the values at the moment of the call. The message sink is the exception: it is static,
 * shared by every instance, and has to be detached between tests.
 */
#include "autoflight/CApBase.h"

#include "autoflight/APDataBlock.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The base keeps plain pointers to the record and block, so both are declared before it and
// therefore outlive it on destruction.
struct CApBaseTest : ::testing::Test
{
    std::unique_ptr<GenericSimSharedMemory> record = std::make_unique<GenericSimSharedMemory>();
    APDataBlock block{};
    CApBase base{"src", "hdr"};

    void SetUp() override { base.SetUp(&block, record.get(), 0); }
    // One test points the sink at a local array; leaving it set would let a later post write
    // through a dangling pointer.
    void TearDown() override { CApBase::SetMessageSink(nullptr); }

    void SetMinimums(float mda, float dh)
    {
        record->mcduFms.mdaEntry = mda;
        record->mcduFms.dhEntry = dh;
    }
    void SetRadioAltitude(double metres, bool valid)
    {
        block.radioAltitude = metres;
        block.radioAltitudeValid = valid;
    }
};

TEST_F(CApBaseTest, clamps_the_side_and_keeps_the_other_side_opposite)
{
    base.SetSide(5);
    EXPECT_EQ(base.GetSide(), 1);
    EXPECT_EQ(base.GetOtherSide(), 0);
    base.SetSide(-3);
    EXPECT_EQ(base.GetSide(), 0);
    EXPECT_EQ(base.GetOtherSide(), 1);
}

TEST_F(CApBaseTest, the_set_up_without_a_record_keeps_the_record_it_had)
{
    APDataBlock other{};
    // The two-argument form replaces the block and side but leaves the record pointer alone.
    EXPECT_TRUE(base.SetUp(&other, 1));
    EXPECT_EQ(base.GetDataBlock(), &other);
    EXPECT_EQ(base.GetSharedRecord(), record.get());
    EXPECT_EQ(base.GetSide(), 1);

    CApBase fresh;
    EXPECT_FALSE(fresh.IsSetUp());
    EXPECT_STREQ(fresh.GetSourceRevision(), "Not Set Up");
    // A block alone is enough to count as set up, so IsSetUp() does not promise a record: the
    // pointer here is still null.
    fresh.SetUp(&other, 0);
    EXPECT_TRUE(fresh.IsSetUp());
    EXPECT_EQ(fresh.GetSharedRecord(), nullptr);
}

TEST_F(CApBaseTest, keeps_long_revision_texts_terminated)
{
    const std::string longText(400, 'r');
    CApBase b(longText.c_str(), "h");
    // The 400 characters are cut to 249, which leaves the last byte of a 250-byte buffer for the
    // terminator.
    EXPECT_EQ(std::strlen(b.GetSourceRevision()), 249u);
}

TEST_F(CApBaseTest, predicts_a_speed_excursion_only_with_valid_cas_and_trend)
{
    block.minSpeed = 60.0;
    block.maxSpeed = 170.0;
    block.calibratedAirspeed = 150.0;
    block.speedTrend = 3.0; // 180 in 10 s
    block.calibratedAirspeedValid = false;
    block.speedTrendValid = true;
    // The predicted 180 is above 170, yet one invalid input is enough to suppress the result.
    EXPECT_FALSE(base.IsSpeedOutOfRange());
    block.calibratedAirspeedValid = true;
    EXPECT_TRUE(base.IsSpeedOutOfRange());
    block.speedTrendValid = false;
    EXPECT_FALSE(base.IsSpeedOutOfRange());
    block.speedTrendValid = true;
    block.speedTrend = -9.1; // 59 in 10 s
    EXPECT_TRUE(base.IsSpeedOutOfRange());
    block.speedTrend = 0.0;
    EXPECT_FALSE(base.IsSpeedOutOfRange());
}

TEST_F(CApBaseTest, speed_margin_is_the_negative_overshoot_or_ten)
{
    block.minSpeed = 60.0;
    block.maxSpeed = 170.0;
    block.calibratedAirspeed = 55.0;
    EXPECT_DOUBLE_EQ(base.SpeedMargin(), -5.0);
    block.calibratedAirspeed = 172.0;
    EXPECT_DOUBLE_EQ(base.SpeedMargin(), -2.0);
    // Inside the limits the margin is a fixed 10, not a distance: the nearer limit is 40 away
    // here.
    block.calibratedAirspeed = 100.0;
    EXPECT_DOUBLE_EQ(base.SpeedMargin(), 10.0);
}

TEST_F(CApBaseTest, minimums_test_follows_the_entered_mda_or_dh)
{
    struct Case
    {
        float mda, dh;
        double baro, radio;
        bool radioValid, below;
    };
    // Zero and negative entries both count as not entered. The 400 ft fallback is 121.92 m, hence
    // 121 passes and 122 does not. An entered MDA or DH gets 15.24 m (50 ft) added, and the MDA
    // rows ignore the radio altitude and its validity.
    const Case cases[] = {
        // Neither entered (0 and 0): the 400 ft radio test, not an MDA of zero.
        {0.0f, 0.0f, 5000.0, 121.0, true, true},
        {0.0f, 0.0f, 5000.0, 122.0, true, false},
        {0.0f, 0.0f, 5000.0, 50.0, false, false},
        {-1.0f, -1.0f, 0.0, 100.0, true, true},
        // MDA 300 m: baro below 315.24 m.
        {300.0f, -1.0f, 315.0, 9999.0, false, true},
        {300.0f, -1.0f, 315.3, 0.0, true, false},
        // DH 60 m: radio below 75.24 m with a valid radio altitude.
        {-1.0f, 60.0f, 0.0, 75.2, true, true},
        {-1.0f, 60.0f, 0.0, 75.3, true, false},
        {-1.0f, 60.0f, 0.0, 10.0, false, false},
    };
    for (const Case& c : cases) {
        // Every input is rewritten for each row, so no row depends on the one before.
        SetMinimums(c.mda, c.dh);
        block.baroAltitude = c.baro;
        SetRadioAltitude(c.radio, c.radioValid);
        EXPECT_EQ(base.IsBelowMinimums(), c.below)
            << "MDA " << c.mda << " DH " << c.dh << " baro " << c.baro << " radio " << c.radio;
    }
}

TEST_F(CApBaseTest, names_pitch_modes_for_the_log)
{
    char name[32];
    const std::pair<int, const char*> names[] = {
        {0, "NO PITCH MODE"}, {1, "VERTICAL SPEED"}, {2, "UNKNOWN"},     {3, "ALT HOLD"},
        {4, "ALT ACQUIRE"},   {5, "FLT_LVL_CHG"},    {6, "UNKNOWN"},     {7, "GLIDE SLOPE"},
        {8, "FLARE"},         {9, "TAKE OFF"},       {10, "GO ARROUND"}, {11, "ALT HOLD PB"},
        {12, "VNAV"},         {13, "APP FINAL"},     {14, "UNKNOWN"},    {-1, "UNKNOWN"},
    };
    for (const auto& [code, text] : names) {
        CApBase::GetPitchModeName(code, name, sizeof name);
        EXPECT_STREQ(name, text) << code;
    }
    // Four bytes hold three characters and the terminator.
    char small[4];
    CApBase::GetPitchModeName(1, small, sizeof small);
    EXPECT_STREQ(small, "VER");
}

TEST_F(CApBaseTest, posts_messages_only_with_a_sink_and_bounds_them)
{
    // The byte after the text is a flag that a post sets to 1.
    char area[CApBase::kMessageTextSize + 1] = {};
    CApBase::PostMessage("lost %d", 1); // before any sink: nothing
    CApBase::SetMessageSink(area);
    CApBase::PostMessage("A/P disc. from %s", "FCU switch");
    EXPECT_STREQ(area, "A/P disc. from FCU switch");
    EXPECT_EQ(area[CApBase::kMessageTextSize], 1);

    // Cleared by hand so that the next check proves the long post raised it again.
    area[CApBase::kMessageTextSize] = 0;
    const std::string longText(800, 'x');
    CApBase::PostMessage("%s", longText.c_str());
    // The cut keeps the terminator inside the text, clear of the flag byte.
    EXPECT_EQ(std::strlen(area), static_cast<std::size_t>(CApBase::kMessageTextSize - 1));
    EXPECT_EQ(area[CApBase::kMessageTextSize], 1);

    // A default-constructed base (the channel's message holder) starts the area afresh.
    CApBase holder;
    // Building the holder detached the sink, so a sink has to be set after any default
    // construction, not before.
    area[CApBase::kMessageTextSize] = 0;
    CApBase::PostMessage("ignored");
    EXPECT_EQ(area[CApBase::kMessageTextSize], 0);
}

TEST_F(CApBaseTest, the_preset_target_is_held_until_cleared)
{
    EXPECT_FALSE(base.IsPreset());
    // Zero is a legitimate target, so whether one is held cannot be judged from its value.
    base.SetPresetTarget(0.0);
    EXPECT_TRUE(base.IsPreset());
    EXPECT_DOUBLE_EQ(base.GetPresetTarget(), 0.0);
    base.ClearPreset();
    EXPECT_FALSE(base.IsPreset());
}

} // namespace
