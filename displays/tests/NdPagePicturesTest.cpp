// The ND pages as the trainer draws them near Angouleme, compared with their
// committed reference pictures after two frames each (a changed picture is
// written into the build folder; ZZ_UPDATE_REFERENCES=1 makes it the
// reference), with a few of their points checked by the formulas.
#include "NdPageFixture.h"

#include "testsupport/DrawingTestEnvironment.h"
#include "displays/DisplayArch.h"
#include "displays/DisplayIls.h"
#include "displays/DisplayNav.h"
#include "displays/DisplayVor.h"

namespace {

namespace colour = DisplayColour;

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new DrawingTestEnvironment);

class NdPagePictures : public NdPageFixture
{
protected:
    static void Pointer(NdPointerRecord& p, int source, const char* ident, float bearing, float frequency,
                        int dme)
    {
        p.shown = 1;
        p.tuneMode[0] = 'M';
        BoundedCopy(p.ident, ident, sizeof p.ident);
        p.dmeDistance = static_cast<std::int16_t>(dme);
        p.source = source;
        p.bearing = bearing;
        p.frequency = frequency;
        p.stationFlag = -1;
    }
};

TEST_F(NdPagePictures, rose_nav_with_the_waypoint_layer_near_lfbu_at_10_nm)
{
    LoadShipped();
    DisplayNav page;
    Initialise(page);
    Block().mode = NdOutputBlock::kRoseNav;
    Block().showWaypoints = 1;
    Frames(page);
    CompareWithReference("nd_rose_nav_waypoints_lfbu_10nm");
    EXPECT_GT(page.GetMap().GetDrawCount(), 0);
    EXPECT_FALSE(page.IsMapPartial());
}

TEST_F(NdPagePictures, rose_vor_with_a_deviation_the_to_flag_and_both_pointers)
{
    DisplayVor page;
    Initialise(page);
    NdOutputBlock& b = Block();
    b.mode = NdOutputBlock::kRoseVor;
    NdRoseVorArea& v = b.roseVor;
    std::memset(&v, 0, sizeof v);
    v.vorStatus = 1;
    v.vorValid = 1;
    v.vorFrequency = 115.3f;
    std::memcpy(v.vorIdent, "CGC", 4);
    v.vorCourse = 120.0f;
    v.vorDeviation = 4.0f;
    Pointer(v.pointers[0], 1, "CGC", 118.0f, 115.3f, 1234);
    Pointer(v.pointers[1], 0, "AGO", 60.0f, 0.385f, 0);
    Frames(page);
    CompareWithReference("nd_rose_vor_deviation_to_pointers");
    // VOR 1 in white, ADF 2 in green: their text blocks at the lower corners.
    EXPECT_GT(CountIn(colour::White, {0, 270, 90, 337}), 0);
    EXPECT_GT(CountIn(colour::Green, {250, 270, 337, 337}), 0);
    // The station column at 80 % across: ident, course and frequency in white.
    EXPECT_GT(CountIn(colour::White, {269, 0, 337, 45}), 0);
}

TEST_F(NdPagePictures, rose_ils_with_the_glide_slope)
{
    DisplayIls page;
    Initialise(page);
    NdOutputBlock& b = Block();
    b.mode = NdOutputBlock::kRoseIls;
    NdRoseIlsArea& i = b.roseIls;
    std::memset(&i, 0, sizeof i);
    i.locDeviation = 0.4;
    i.glideDeviation = -0.3;
    i.ilsValue = 109.9f;
    std::memcpy(i.ilsIdent, "ANG", 4);
    i.ilsCourseFloat = 93.0f;
    i.ilsValid = 1;
    b.ilsCourse = 93.0f;
    b.ilsCourseInvalid = 0;
    Pointer(i.pointers[0], 1, "CGC", 118.0f, 115.3f, 1234);
    Frames(page);
    CompareWithReference("nd_rose_ils_glide_slope");
    // The station column at 84 % across in magenta.
    EXPECT_GT(CountIn(colour::Magenta, {283, 0, 337, 45}), 0);
}

TEST_F(NdPagePictures, map_not_available_without_a_position)
{
    DisplayArch page;
    Initialise(page);
    NdOutputBlock& b = Block();
    b.mode = NdOutputBlock::kArc;
    b.range = 40;
    b.positionValid = 0;
    b.showWaypoints = 1;
    Frames(page);
    CompareWithReference("nd_arc_map_not_avail");
    // The red text centred on the arc's centre (168, 303).
    const PixelBox red = FindColour(dc, colour::Red, {0, 280, 337, 337});
    ASSERT_GT(red.count, 0);
    EXPECT_NEAR((red.left + red.right) / 2, 168, 2);
    EXPECT_GE(red.top, 303);
}

} // namespace
