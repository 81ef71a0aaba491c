// The A320 vertical speed indicator through the real PFD with its A320 form
// selected: needle positions on the non-linear scale, the two-digit readout,
// the off-scale digits, the amber needle after abnormal digits and the red
// "V/S" flag; pictures of three states.
#include "A320Pictures.h"

#include "testsupport/AllocationCounter.h"
#include "core/Units.h"
#include "displays/a320/A320Vs.h"
#include "displays/items/tests/PfdScenes.h"

#include <cmath>
#include <memory>

namespace {

using namespace a320test;
namespace colour = DisplayColour;

// Drives the whole PFD and judges the vertical speed item by pixels at positions which the item
// itself reports, so the checks follow its geometry. A speed in feet per minute goes into a
// level-flight output block, the bench draws it, and the helpers compare the picture with texts
// drawn alone or sample a point on the needle. The item remembers abnormal digits from one frame
// to the next, so the order of draws inside a test matters. SetUp builds a new bench, so nothing
// of that memory passes between tests.
class A320VsTest : public ::testing::Test
{
protected:
    // The maker is registered before the bench exists, so it is in place whether the PFD asks for
    // it while being built or when the A320 form is selected. Selecting the form needs the bench
    // and comes last.
    void SetUp() override
    {
        DisplayItemMakers makers;
        makers.a320VerticalSpeed = DisplayItems::MakerOf<VerticalSpeedItem, A320Vs>;
        DisplayItems::Register(makers);
        bench = std::make_unique<pfdscene::PfdBench>();
        bench->pfd.SetA320VerticalSpeed();
    }
    // The bench goes first, while the record pointer and the makers are still set. The two static
    // calls then clear what would otherwise stay behind for the next test in the same process.
    void TearDown() override
    {
        bench.reset();
        BaseDisplayHead::SetRecord(nullptr);
        DisplayItems::Clear();
    }
    // The cast is unchecked and holds only because SetUp registers A320Vs as the maker. The
    // reference must not outlive the bench.
    const A320Vs& vs() const { return static_cast<const A320Vs&>(bench->pfd.GetA320VerticalSpeed()); }
    void Draw(double fpm, int status)
    {
        PfdOutputBlock b = pfdscene::LevelFlight();
        // The float in m/s nearest the speed that gives at least its magnitude back.
        float mps = static_cast<float>(fpm / Units::kFpmPerMpsLegacy);
        // Rounding to float could bring 200 ft/min back as slightly less than 200, which draws no
        // digits. Each step moves one representable float away from zero; 1.0e9 gives only the
        // direction. Zero needs no step, since 0 < 0 is false.
        while (std::fabs(mps * Units::kFpmPerMpsLegacy) < std::fabs(fpm)) {
            mps = std::nextafter(mps, fpm < 0 ? -1.0e9f : 1.0e9f);
        }
        b.verticalSpeedMps = mps;
        b.verticalSpeedStatus = status;
        bench->Draw(b);
    }
    // The needle's colour a few pixels from its scale end, along the needle.
    gdi::ColorRef NeedleColour() const
    {
        const A320Vs& item = vs();
        const gdi::Point end = item.GetNeedleEnd();
        const int x1 = end.x + item.ScaleLength(10);
        const int xr = item.GetRect().right;
        // The needle is taken to reach the right edge at half the displacement of its scale end.
        // With the centre at 170 and the end at 130, yr is 170 - 20 = 150, and a fifth of the way
        // along the sample lies at 130 + 0.2 * 20 = 134.
        const int yr = item.GetCentreLevel() + (end.y - item.GetCentreLevel()) / 2;
        const double t = 0.2;
        const int x = static_cast<int>(std::lround(x1 + t * (xr - x1)));
        const int y = static_cast<int>(std::lround(end.y + t * (yr - end.y)));
        return bench->dc.GetPixel(x, y);
    }
    // The digits text drawn as the item draws it beside the needle end.
    bool ShowsDigits(const char* text, gdi::ColorRef c, bool above)
    {
        const A320Vs& item = vs();
        const gdi::Point end = item.GetNeedleEnd();
        TextRecord r;
        r.x = end.x + item.ScaleLength(10);
        // Climb digits stand one digit height above the needle end, descent digits start at its
        // level. The other choice puts the reference text in the wrong place and the comparison
        // fails.
        r.y = above ? end.y - item.GetDigitHeight() : end.y;
        r.text = text;
        r.background = colour::Black;
        r.textColour = c;
        r.flags = TextRecord::kSize160;
        return ShowsText(bench->dc, r);
    }
    int DigitPixels()
    {
        const gdi::Rect r = vs().GetRect();
        const gdi::Rect beside{r.left, r.top - 20, kSize, r.bottom + 20};
        return FindColour(bench->dc, colour::Green, beside).count;
    }
    std::unique_ptr<pfdscene::PfdBench> bench;
};

TEST_F(A320VsTest, climbing_at_1000_ft_per_minute)
{
    Draw(1000.0, 0);
    ExpectPicture(bench->bitmap, bench->dc, "pfd_a320_vs_climb_1000");
    const A320Vs& item = vs();
    // Y grows downwards, so a climb is subtracted. The cast cuts the fraction: a half height of 62
    // gives 21.7 and so 21 pixels.
    EXPECT_EQ(item.GetNeedleEnd().y, item.GetCentreLevel() - static_cast<int>(item.GetHalfHeight() * 0.35));
    EXPECT_EQ(NeedleColour(), colour::Green);
    EXPECT_TRUE(ShowsDigits("10", colour::Green, true));
}

TEST_F(A320VsTest, the_scale_is_not_linear)
{
    struct Case
    {
        double fpm;
        // Share of the half height as a magnitude; the direction comes from the sign of fpm.
        double percent;
    };
    // The first 500 ft/min take 24 percent of the half height, while the step from 500 to 1000
    // takes only 11 more. 7000 and -9000 both give 95, so the needle no longer moves out there.
    for (const Case c : {Case{0, 0}, Case{500, 24}, Case{-1000, 35}, Case{2500, 65}, Case{-2500, 65},
                         Case{5750, 92.5}, Case{7000, 95}, Case{-9000, 95}}) {
        Draw(c.fpm, 0);
        const A320Vs& item = vs();
        // The sign is applied before truncating towards zero, so climb and descent mirror each
        // other: 21.7 gives 21 and -21.7 gives -21, where rounding down would give -22.
        const int expected =
            item.GetCentreLevel() -
            static_cast<int>(std::trunc(item.GetHalfHeight() * c.percent / 100.0 * (c.fpm < 0 ? -1 : 1)));
        EXPECT_EQ(item.GetNeedleEnd().y, expected) << c.fpm;
    }
}

TEST_F(A320VsTest, the_digits_in_hundreds)
{
    struct Case
    {
        double fpm;
        const char* text; // null: none
    };
    // Hundreds are rounded and padded to two digits: 950 is 9.5 and shows "10", 940 is 9.4 and
    // shows "09". Below a magnitude of 200 there are no digits, and a descent shows no minus sign,
    // so -200 reads "02".
    for (const Case c : {Case{950, "10"}, Case{940, "09"}, Case{199, nullptr}, Case{200, "02"},
                         Case{-199.9, nullptr}, Case{-200, "02"}, Case{5990, "60"}}) {
        Draw(c.fpm, 0);
        if (c.text == nullptr) {
            const A320Vs& item = vs();
            const gdi::Rect r = item.GetRect();
            // Only the needle is green; no digits left of the scale.
            EXPECT_EQ(
                FindColour(bench->dc, colour::Green, {r.left - 2, r.top - 30, r.left + 1, r.bottom + 30})
                    .count,
                0)
                << c.fpm;
            EXPECT_FALSE(ShowsDigits("01", colour::Green, c.fpm > 0)) << c.fpm;
            EXPECT_FALSE(ShowsDigits("00", colour::Green, c.fpm > 0)) << c.fpm;
        } else {
            EXPECT_TRUE(ShowsDigits(c.text, colour::Green, c.fpm > 0)) << c.fpm;
        }
    }
}

TEST_F(A320VsTest, beyond_6000_the_digits_go_off_scale)
{
    Draw(7000.0, 0);
    const A320Vs& item = vs();
    EXPECT_EQ(item.GetNeedleEnd().y, item.GetCentreLevel() - static_cast<int>(item.GetHalfHeight() * 0.95));
    // Off the scale the digits leave the needle for a fixed point, one for climb and one for
    // descent, and use the 213 size instead of the 160 size.
    EXPECT_TRUE(ShowsText(bench->dc, item.GetOffScalePoint(true), "70", colour::Green, TextRecord::kSize213));
    Draw(-8000.0, 0);
    EXPECT_TRUE(
        ShowsText(bench->dc, item.GetOffScalePoint(false), "80", colour::Green, TextRecord::kSize213));
}

TEST_F(A320VsTest, abnormal_digits_turn_the_next_needle_amber)
{
    // Status 2 makes the digits amber and sets the abnormal flag, but only after this frame's
    // needle has been drawn. The second, identical frame is the first to show the flag on the
    // needle.
    Draw(-2500.0, 2);
    EXPECT_TRUE(ShowsDigits("25", colour::Amber, false));
    EXPECT_EQ(NeedleColour(), colour::Green); // the needle is drawn before the digits
    EXPECT_TRUE(vs().IsAbnormal());
    Draw(-2500.0, 2);
    ExpectPicture(bench->bitmap, bench->dc, "pfd_a320_vs_descent_amber");
    EXPECT_EQ(NeedleColour(), colour::Amber);
    EXPECT_EQ(vs().GetNeedleEnd().y, vs().GetCentreLevel() + static_cast<int>(vs().GetHalfHeight() * 0.65));
    // Below 200 ft/min the flag is kept; normal digits clear it.
    Draw(100.0, 0);
    EXPECT_TRUE(vs().IsAbnormal());
    // The normal digits clear the flag after this frame's needle is drawn, so the needle colour is
    // checked only after one more frame.
    Draw(1000.0, 0);
    EXPECT_FALSE(vs().IsAbnormal());
    Draw(1000.0, 0);
    EXPECT_EQ(NeedleColour(), colour::Green);
}

TEST_F(A320VsTest, status_colours_and_boxes)
{
    struct Case
    {
        int status;
        gdi::ColorRef colour;
        bool boxed;
    };
    for (const Case c :
         {Case{0, colour::Green, false}, Case{2, colour::Amber, false}, Case{3, colour::Amber, true},
          Case{4, colour::Green, true}, Case{5, colour::Red, false}, Case{-1, colour::Red, false}}) {
        Draw(1500.0, c.status);
        // Built by hand instead of through ShowsDigits, because the boxed cases also need the box
        // flag and a line colour.
        TextRecord r;
        const gdi::Point end = vs().GetNeedleEnd();
        r.x = end.x + vs().ScaleLength(10);
        r.y = end.y - vs().GetDigitHeight();
        r.text = "15";
        r.background = colour::Black;
        r.textColour = c.colour;
        r.flags = static_cast<std::uint16_t>(TextRecord::kSize160 | (c.boxed ? TextRecord::kBox : 0));
        // ShowsText compares the pixels that have the text's colour. For status 3 digits and box
        // are both amber, so the box is compared as well; for status 4 the comparison covers the
        // green digits.
        r.lineColour = colour::Amber;
        EXPECT_TRUE(ShowsText(bench->dc, r)) << c.status;
    }
}

TEST_F(A320VsTest, not_available_shows_the_red_flag)
{
    Draw(1000.0, 1);
    ExpectPicture(bench->bitmap, bench->dc, "pfd_a320_vs_not_available");
    const A320Vs& item = vs();
    const gdi::Rect r = item.GetRect();
    EXPECT_TRUE(ShowsText(bench->dc, {r.left + item.ScaleLength(5), item.GetCentreLevel()}, "V/S",
                          colour::Red, TextRecord::kSize213));
    // Without a valid speed neither the green needle nor anything white may be left in the item's
    // rectangle.
    EXPECT_EQ(FindColour(bench->dc, colour::Green, {r.left, r.top, r.right + 1, r.bottom}).count, 0);
    EXPECT_EQ(FindColour(bench->dc, colour::White, {r.left, r.top, r.right, r.bottom}).count, 0);
}

TEST_F(A320VsTest, bad_values_draw_without_a_fault)
{
    // The values go straight into the block, since Draw would first convert them from feet per
    // minute. Converting NaN or a float beyond the range of int to int is undefined in C++, so the
    // item has to deal with them earlier. The test passes when all four frames finish; no pixels
    // are judged.
    for (float v : {std::nanf(""), 1.0e30f, -1.0e30f, std::numeric_limits<float>::infinity()}) {
        PfdOutputBlock b = pfdscene::LevelFlight();
        b.verticalSpeedMps = v;
        b.verticalSpeedStatus = 0;
        bench->Draw(b);
    }
    SUCCEED();
}

TEST_F(A320VsTest, a_frame_allocates_nothing)
{
    // This first frame lets any one-time allocation happen before counting starts.
    Draw(2500.0, 3);
    AllocationCounter::Start();
    // Calls the PFD directly, so that only its own drawing falls between Start and Stop and not
    // the work of the bench.
    bench->pfd.Draw(&bench->record->displayOutputs.pfd[0], &bench->record->displayOutputs.fma[0]);
    EXPECT_EQ(AllocationCounter::Stop(), 0);
}

} // namespace
