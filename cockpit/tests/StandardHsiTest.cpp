// The ND page base: its side and block, the page values, the wind record and
// the message line.
#include "cockpit/StandardHsi.h"
#include "testsupport/RecordingDisplayItems.h"
#include "cockpit/BaseDisplay.h"
#include "core/record/GenericSimSharedMemory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StandardHsiTest : public ::testing::Test
{
protected:
    // Only init is prepared here. Each test that needs an initialised page changes the side or the
    // corner first and then calls Initialise itself.
    void SetUp() override
    {
        record = std::make_unique<GenericSimSharedMemory>();
        init.side = 0;
        init.scale = 337.0 / 800.0;
        init.right = 337;
        init.bottom = 337;
        init.surface = &surface;
        init.record = record.get();
    }
    NdOutputBlock& Block(int side) { return record->displayOutputs.nd[side]; }

    // The order of these members matters: they are destroyed in reverse, so page goes before the
    // surface and the record whose addresses init handed to it.
    std::unique_ptr<GenericSimSharedMemory> record;
    BaseDisplay surface;
    DisplayHeadInit init;
    recording::NdPage page;
};

TEST_F(StandardHsiTest, a_side_outside_zero_and_one_is_clamped)
{
    // One value beyond each end and the two legal sides. The same page is initialised again on
    // each pass, so a second Initialise has to replace both the side and the block. The address
    // comparison shows that the page works on the record's own block.
    for (auto [given, side] : {std::pair{5, 1}, {1, 1}, {0, 0}, {-2, 0}}) {
        init.side = given;
        page.Initialise(init);
        EXPECT_EQ(page.GetSide(), side) << given;
        EXPECT_EQ(page.GetBlock(), &Block(side)) << given;
    }
}

TEST_F(StandardHsiTest, items_are_placed_in_the_corner_and_at_the_bottom)
{
    init.left = 100;
    init.top = 50;
    page.Initialise(init);
    const gdi::Rect wind = page.GetWindItem().GetRect();
    EXPECT_EQ(wind.left, 100);
    EXPECT_EQ(wind.top, 50);
    // The share is taken of right itself, not of right - left: with left at 100 that difference is
    // 237, and 28 % of it would give 66.
    EXPECT_EQ(wind.right - wind.left, 94); // 28 % of 337
    const gdi::Rect message = page.GetMessageLine().GetRect();
    EXPECT_EQ(message.left, 100 + 101);
    EXPECT_EQ(message.top, 50 + 313);
}

TEST_F(StandardHsiTest, page_values_are_minus_999_when_invalid)
{
    page.Initialise(init);
    NdOutputBlock& b = Block(0);
    b.heading = 273.5f;
    b.selectedHeading = 280.0f;
    b.selectedHeadingInvalid = 1;
    b.track = 270.25f;
    b.ilsCourse = 273.0f;
    // One invalid word is 1 and the other -1, so a check for positive values alone would let the
    // course through.
    b.ilsCourseInvalid = -1;
    page.ReadWind(&b);
    // The index order is heading, selected heading, track, ILS course.
    EXPECT_DOUBLE_EQ(page.GetPageValue(0), 273.5);
    EXPECT_DOUBLE_EQ(page.GetPageValue(1), -999.0);
    EXPECT_DOUBLE_EQ(page.GetPageValue(2), 270.25);
    EXPECT_DOUBLE_EQ(page.GetPageValue(3), -999.0);
    // A stale value never survives its invalid word.
    b.selectedHeadingInvalid = 0;
    // The block still holds 280 from before; clearing the word and reading again is enough to
    // bring it back.
    page.ReadWind(&b);
    EXPECT_DOUBLE_EQ(page.GetPageValue(1), 280.0);
}

TEST_F(StandardHsiTest, the_wind_record_comes_from_the_sides_block)
{
    init.side = 1;
    page.Initialise(init);
    NdOutputBlock& b = Block(1);
    b.groundSpeed = 240.0f;
    b.trueAirspeed = 250.0f;
    b.trueAirspeedInvalid = 1;
    b.heading = 90.0f;
    // An invalid word does not blank its value on this path: the record is expected to carry both
    // the 90 degrees and the 1.
    b.headingInvalid = 1;
    b.track = 95.0f;
    // The fractions tell truncation from its alternatives: rounding would give 36 and -13, and
    // rounding down would also give -13.
    b.windSpeed = 35.9f;
    b.windDirection = -12.7f;
    page.DrawWind();
    auto& wind = recording::As<recording::Wind>(page.GetWindItem());
    const WindData& w = wind.last;
    EXPECT_FLOAT_EQ(w.groundSpeed, 240.0f);
    EXPECT_EQ(w.trueAirspeedInvalid, 1);
    EXPECT_FLOAT_EQ(w.referenceDirection, 90.0f);
    EXPECT_EQ(w.referenceDirectionInvalid, 1);
    EXPECT_FLOAT_EQ(w.track, 95.0f);
    EXPECT_EQ(w.windSpeed, 35);
    EXPECT_EQ(w.windDirection, -12); // towards zero
    // The given direction takes the place of the block's heading and counts as valid, although
    // headingInvalid is still 1.
    page.DrawWindAt(0.0);
    EXPECT_FLOAT_EQ(wind.last.referenceDirection, 0.0f);
    EXPECT_EQ(wind.last.referenceDirectionInvalid, 0);
    EXPECT_EQ(wind.draws, 2);
}

TEST_F(StandardHsiTest, one_message_by_its_priority)
{
    page.Initialise(init);
    NdOutputBlock& b = Block(0);
    // All three conditions are set at once and then cleared from the highest priority down, so
    // each draw shows the next one in rank.
    b.offsideFmControl = 1;
    b.navAccuracyDowngrade = 1;
    b.gpsPrimaryLost = 1;
    page.DrawMessage(&b);
    auto& line = recording::As<recording::TextLine>(page.GetMessageLine());
    // The padding is part of the comparison: each text has ten leading blanks and is 35 characters
    // long in total.
    EXPECT_STREQ(line.text.c_str(), "          OFFSIDE FM CNTL          ");
    EXPECT_EQ(line.colour, 0xFFFFFFu);
    EXPECT_EQ(line.flags, 0x14);
    b.offsideFmControl = 0;
    page.DrawMessage(&b);
    EXPECT_STREQ(line.text.c_str(), "          NAV ACCUR DOWNGRADE      ");
    EXPECT_EQ(line.colour, 0x2D8DFBu);
    b.navAccuracyDowngrade = 0;
    page.DrawMessage(&b);
    EXPECT_STREQ(line.text.c_str(), "          GPS PRIMARY LOST         ");
}

TEST_F(StandardHsiTest, map_partial_flag)
{
    // The flag is off on a page that was never initialised.
    EXPECT_FALSE(page.IsMapPartial());
    page.SetMapPartial(true);
    EXPECT_TRUE(page.IsMapPartial());
}

} // namespace
