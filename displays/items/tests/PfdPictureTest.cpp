// The PFD drawn from scripted output blocks: level flight, a climbing turn
// and an ILS approach, each compared with its committed reference picture
// (a changed picture is written into the build folder; ZZ_UPDATE_REFERENCES=1
// makes it the reference), and the pixels a pilot reads checked one by one.
#include "testsupport/AllocationCounter.h"
#include "testsupport/PictureCheck.h"
#include "testsupport/SurfaceFixture.h"

#include "PfdScenes.h"

#include "displays/items/ADIBall.h"
#include "platform/gdi/Brush.h"

#include <gtest/gtest-spi.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace pfdscene;
namespace colour = DisplayColour;

const char* const kReferenceFolder = ZZ_SOURCE_DIR "/displays/items/tests/reference";
const char* const kOutputFolder = ZZ_BINARY_DIR "/test-output/display_items";

void CompareWithReference(const PfdBench& bench, const char* name)
{
    ExpectMatchesReferenceFile(bench.bitmap, bench.dc, std::string(kReferenceFolder) + "/" + name,
                               kOutputFolder);
}

// The first row from the top, in a column of the attitude sphere, that shows
// the ground colour.
int GroundTop(const gdi::DeviceContext& dc, int x, int top, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        if (dc.GetPixel(x, y) == ADIBall::kGround) {
            return y;
        }
    }
    return -1;
}

class PfdPicture : public ::testing::Test
{
protected:
    PfdBench bench;
    // The attitude item: 56.25 % square at (17.75 %, 20.5 %) of 337 pixels.
    const int cx = 59 + 94;
    const int cy = 69 + 94;
};

TEST_F(PfdPicture, level_flight_at_250_kt_and_fl100)
{
    ASSERT_TRUE(bench.bitmapsLoaded);
    bench.Draw(LevelFlight(), 80);
    CompareWithReference(bench, "pfd_level_flight.png");

    // Sky above, ground below a level horizon a little under the centre
    // (pitch 2.5 degrees up).
    EXPECT_EQ(bench.dc.GetPixel(cx + 60, cy - 40), ADIBall::kSky);
    EXPECT_EQ(bench.dc.GetPixel(cx + 60, cy + 40), ADIBall::kGround);
    const int left = GroundTop(bench.dc, cx - 50, cy - 80, cy + 80);
    const int right = GroundTop(bench.dc, cx + 50, cy - 80, cy + 80);
    EXPECT_NEAR(left, right, 1);
    EXPECT_GT(left, cy);
    EXPECT_LT(left, cy + 15);

    // Speed tape: grey scale, magenta managed target on the yellow reference.
    const PixelBox grey = FindColour(bench.dc, colour::Grey, {0, 76, 38, 265});
    EXPECT_GT(grey.count, 3000);
    EXPECT_GT(FindColour(bench.dc, colour::Magenta, {37, 150, 50, 175}).count, 5);
    EXPECT_GT(FindColour(bench.dc, colour::Yellow, {0, 166, 45, 173}).count, 20);
    // Low-speed amber band below 214 kt at the bottom of the tape's right edge.
    EXPECT_GT(FindColour(bench.dc, colour::Amber, {37, 230, 45, 266}).count, 20);

    // Vertical speed pointer level with the centre of its scale.
    const PixelBox vs = FindColour(bench.dc, colour::Green, {317, 80, 337, 265});
    EXPECT_GT(vs.count, 10);
    EXPECT_NEAR((vs.top + vs.bottom) / 2, 76 + 94, 4);
}

// The comparison is exact: a picture without one small element (the Mach
// read-out, the STD box) no longer matches its reference.
TEST_F(PfdPicture, a_picture_without_one_small_element_fails_the_comparison)
{
    ASSERT_TRUE(bench.bitmapsLoaded);
    gdi::Brush black;
    ASSERT_TRUE(black.CreateSolidBrush(colour::Black));
    const gdi::Rect elements[] = {
        {8, 268, 40, 286},    // Mach read-out ".418"
        {270, 279, 310, 294}, // STD box
    };
    for (const gdi::Rect& element : elements) {
        bench.Draw(LevelFlight(), 80);
        CompareWithReference(bench, "pfd_level_flight.png");
        bench.dc.FillRect(element, &black);
        EXPECT_NONFATAL_FAILURE(CompareWithReference(bench, "pfd_level_flight.png"), "pixels differ");
    }
}

TEST_F(PfdPicture, climbing_right_turn)
{
    ASSERT_TRUE(bench.bitmapsLoaded);
    bench.Draw(ClimbingTurn(), 80);
    CompareWithReference(bench, "pfd_climbing_turn.png");

    // Banked right: the horizon's left end lies lower than its right end.
    const int left = GroundTop(bench.dc, cx - 50, cy - 90, cy + 90);
    const int right = GroundTop(bench.dc, cx + 50, cy - 90, cy + 90);
    ASSERT_GT(left, 0);
    ASSERT_GT(right, 0);
    EXPECT_NEAR(left - right, 100 * std::tan(25.0 * 3.14159265 / 180.0), 4);

    // Climbing at 1800 ft/min: the pointer's left end above the scale centre,
    // the digits 18 beside it.
    const PixelBox vs = FindColour(bench.dc, colour::Green, {317, 80, 330, 170});
    EXPECT_GT(vs.count, 10);
    EXPECT_LT(vs.top, 76 + 94 - 20);

    // FL200 target above the altitude tape, in cyan.
    EXPECT_GT(FindColour(bench.dc, colour::Cyan, {270, 45, 337, 76}).count, 10);
    // Selected speed 290 in the window: cyan triangle above the reference.
    EXPECT_GT(FindColour(bench.dc, colour::Cyan, {37, 100, 50, 160}).count, 5);
}

// Level at 30 degrees of bank: the pitch-ladder numbers turned with the ladder.
TEST_F(PfdPicture, pitch_ladder_numbers_at_30_degrees_of_bank)
{
    ASSERT_TRUE(bench.bitmapsLoaded);
    PfdOutputBlock block = ClimbingTurn();
    block.pitchDeg = 2.0f;
    block.rollDeg = 30.0f;
    bench.Draw(block, 80);
    CompareWithReference(bench, "pfd_bank_30_pitch_numbers.png");
}

TEST_F(PfdPicture, ils_approach_with_deviation_scales_and_ground_ribbon)
{
    ASSERT_TRUE(bench.bitmapsLoaded);
    bench.Draw(IlsApproach(), 80);
    CompareWithReference(bench, "pfd_ils_approach.png");

    // Localiser: white dots and a magenta diamond right of the centre mark.
    const PixelBox diamond = FindColour(bench.dc, colour::Magenta, {70, 258, 240, 278});
    EXPECT_GT(diamond.count, 10);
    EXPECT_GT((diamond.left + diamond.right) / 2, 59 + 94 + 5);
    // Glide slope: magenta diamond on the vertical scale, above its centre
    // (a negative deviation moves it up).
    const PixelBox glide = FindColour(bench.dc, colour::Magenta, {249, 80, 265, 260});
    EXPECT_GT(glide.count, 10);
    EXPECT_LT((glide.top + glide.bottom) / 2, 76 + 94);
    // Red ground ribbon beside the altitude window.
    EXPECT_GT(FindColour(bench.dc, colour::Red, {300, 76, 315, 266}).count, 50);
}

TEST_F(PfdPicture, a_pfd_frame_allocates_nothing)
{
    bench.Draw(ClimbingTurn(), 3);
    AllocationCounter::Start();
    bench.Draw(ClimbingTurn());
    bench.Draw(LevelFlight());
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

} // namespace
