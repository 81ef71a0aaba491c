// The ND unit: its own picture copied to its place, power, the no-data
// diagonal, the page of the mode code, "MODE CHANGE" for 19 frames, "MAP
// PARTIALLY DISPLAYED" and the clock; and one scripted frame as a picture.
#include "testsupport/PictureCheck.h"
#include "testsupport/RecordingDisplayItems.h"
#include "testsupport/SurfaceFixture.h"

#include "cockpit/NavDisplay.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <memory>

namespace {

namespace colour = DisplayColour;

// Drives one navigation display unit frame by frame and examines the pixels it leaves on a grey
// target. The fixture fills the shared record with a powered, available source in rose nav mode. A
// test then alters the output block, calls Frame and counts colours inside the unit's place, or
// asks the recording pages what they were given. The place lies away from the target's corner, so
// a unit that ignores its offset shows up in the pixel checks.
constexpr int kTarget = 400;
constexpr gdi::Point kPlace{20, 30};

// Members are destroyed in reverse order, so the unit goes before the record and the target it
// worked with, and the device context goes before the bitmap selected into it.
class NavDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        record = std::make_unique<GenericSimSharedMemory>();
        ASSERT_TRUE(targetBitmap.CreateBitmap(kTarget, kTarget));
        target.SelectObject(&targetBitmap);
        painter.SetTarget(&target, nullptr);
        // Grey marks pixels that the unit has not touched; the tests for power and for the border
        // rely on it.
        painter.FillRect({0, 0, kTarget, kTarget}, colour::Grey);

        init.side = 0;
        // The design is 800 units wide and the unit 337 pixels, so 250 design units become 105
        // pixels.
        init.scale = 337.0 / 800.0;
        init.left = kPlace.x;
        init.top = kPlace.y;
        init.right = kPlace.x + 337;
        init.bottom = kPlace.y + 337;
        init.record = record.get();
        // Initialise rewrites init: with no surface given, it fills in the unit's own and moves
        // the rectangle to 0, 0. Tests that copy init afterwards get these changed values.
        ASSERT_TRUE(nd.Initialise(init));
        nd.AttachBitmap(129);
        // Display index 2 belongs with power bit 0x04, which is 1 shifted left by 2; the block
        // below sets just that bit.
        nd.SetDisplayIndex(2);

        NdOutputBlock& b = Block();
        b.powerBits = 0x04;
        b.sourceAvailable = 1;
        b.mode = NdOutputBlock::kRoseNav;
        BoundedCopy(b.chronoText, "1234", NdOutputBlock::kChronoTextSize);
    }

    NdOutputBlock& Block() { return record->displayOutputs.nd[0]; }
    void Frame() { nd.Draw(&Block(), &target); }
    // Pixels of a colour in a rectangle of the unit (target pixels minus the place).
    int CountIn(gdi::ColorRef c, gdi::Rect unit) const
    {
        return FindColour(
                   target, c,
                   {unit.left + kPlace.x, unit.top + kPlace.y, unit.right + kPlace.x, unit.bottom + kPlace.y})
            .count;
    }
    // The mode-change line: 40 % down, from 35 % across, one text high.
    bool ShowsModeChange() const { return CountIn(colour::Green, {117, 134, 337, 160}) > 0; }
    // The amber message is looked for in the bottom 37 rows of the unit.
    bool ShowsMapPartial() const { return CountIn(colour::Amber, {0, 300, 337, 337}) > 0; }

    std::unique_ptr<GenericSimSharedMemory> record;
    gdi::Bitmap targetBitmap;
    gdi::DeviceContext target;
    BaseDisplay painter;
    DisplayHeadInit init;
    NavDisplay nd;
};

// Checks the state that Initialise leaves before any frame is drawn. The old corner survives only
// in GetPlace, because init now describes the unit's own picture.
TEST_F(NavDisplayTest, without_a_surface_the_unit_draws_on_its_own_and_rewrites_the_record)
{
    EXPECT_TRUE(nd.HasOwnSurface());
    EXPECT_NE(init.surface, nullptr);
    EXPECT_EQ(init.surface, nd.GetSurface());
    EXPECT_EQ(init.left, 0);
    EXPECT_EQ(init.top, 0);
    EXPECT_EQ(init.right, 337);
    EXPECT_EQ(init.bottom, 337);
    EXPECT_EQ(nd.GetPlace().x, kPlace.x);
    EXPECT_EQ(nd.GetPlace().y, kPlace.y);
    EXPECT_EQ(nd.GetCurrentMode(), NdOutputBlock::kRoseIls);
    EXPECT_EQ(nd.GetBitmap(), 129);
    EXPECT_GE(nd.GetPicture().GetCurrentBitmap()->Width(), 337);
    // The clock point: 250 design units left of and below the mode-change
    // line's left centre (117, 150).
    EXPECT_EQ(nd.GetClockPoint().x, 117 - 105);
    EXPECT_EQ(nd.GetClockPoint().y, 150 + 105);
}

TEST_F(NavDisplayTest, the_side_is_clamped)
{
    NavDisplay other;
    DisplayHeadInit second = init;
    second.side = 5;
    second.left = 0;
    second.top = 0;
    second.right = 337;
    second.bottom = 337;
    // The copy still points at the first unit's surface. Clearing it makes the second unit create
    // its own.
    second.surface = nullptr;
    other.Initialise(second);
    EXPECT_EQ(other.GetSide(), 1);
    // The page must carry the clamped side 1 as well, not the requested 5.
    EXPECT_EQ(other.PageOfMode(NdOutputBlock::kPlan)->GetSide(), 1);
}

TEST_F(NavDisplayTest, unpowered_the_square_is_black_and_the_rest_of_the_target_untouched)
{
    Block().powerBits = 0x08; // the other ND
    Frame();
    // Every pixel of the square has to be black, so a single leftover from a page or the clock
    // fails the test.
    EXPECT_EQ(CountIn(colour::Black, {0, 0, 337, 337}), 337 * 337);
    EXPECT_EQ(target.GetPixel(kPlace.x - 1, kPlace.y), colour::Grey);
    EXPECT_EQ(target.GetPixel(kPlace.x + 337, kPlace.y + 337), colour::Grey);
}

TEST_F(NavDisplayTest, without_a_source_only_the_diagonal)
{
    Block().sourceAvailable = 0;
    Frame();
    // The search covers the whole target, so green outside the unit would widen the box and fail
    // the edge checks.
    const PixelBox line = FindColour(target, colour::Green, {0, 0, kTarget, kTarget});
    EXPECT_EQ(line.left, kPlace.x + 10);
    EXPECT_EQ(line.bottom, kPlace.y + 327);
    // The right and top ends are bounds only, so the line may stop short of its last point.
    EXPECT_LE(line.right, kPlace.x + 327);
    EXPECT_GE(line.top, kPlace.y + 10);
    // On this diagonal x + y is 337 in unit pixels: 10 + 327 at the lower left and 168 + 169 near
    // the middle.
    EXPECT_EQ(target.GetPixel(kPlace.x + 168, kPlace.y + 169), colour::Green);
    // A line one pixel wide across some 317 columns stays below 340.
    EXPECT_LT(line.count, 340); // no clock, no mode change: the line alone
}

TEST_F(NavDisplayTest, mode_change_shows_in_the_frame_of_the_change_and_the_next_eighteen)
{
    // The first frame counts as a change.
    for (int frame = 1; frame <= 19; ++frame) {
        Frame();
        EXPECT_TRUE(ShowsModeChange()) << "frame " << frame;
    }
    // Frame 20 is the first without the message: the frame of the change plus eighteen more make
    // 19.
    Frame();
    EXPECT_FALSE(ShowsModeChange());
    // 4 to 4 is no change.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        // ASSERT stops at the first wrong frame, where EXPECT would report up to thirty.
        ASSERT_FALSE(ShowsModeChange()) << "frame " << frame;
    }
    Block().mode = NdOutputBlock::kArc;
    for (int frame = 1; frame <= 19; ++frame) {
        Frame();
        EXPECT_TRUE(ShowsModeChange()) << "frame " << frame;
    }
    Frame();
    EXPECT_FALSE(ShowsModeChange());
    EXPECT_EQ(nd.GetCurrentMode(), NdOutputBlock::kArc);
}

TEST_F(NavDisplayTest, map_partially_displayed_follows_the_page_and_never_on_the_engine_page)
{
    // The flag belongs to a page, not to the unit. It stays set on the arc page when the mode
    // moves on, and the message must still go.
    nd.PageOfMode(NdOutputBlock::kArc)->SetMapPartial(true);
    Block().mode = NdOutputBlock::kArc;
    Frame();
    EXPECT_TRUE(ShowsMapPartial());
    Block().mode = NdOutputBlock::kRoseNav;
    Frame();
    EXPECT_FALSE(ShowsMapPartial());

    Block().mode = NdOutputBlock::kEngine;
    // With the flag set on all four of these pages, a message on the engine page could come from
    // any of them, so none may leak through.
    for (StandardHsi* page : {nd.PageOfMode(1), nd.PageOfMode(2), nd.PageOfMode(4), nd.PageOfMode(5)}) {
        page->SetMapPartial(true);
    }
    auto& engine = recording::As<recording::EngineSection>(nd.GetEnginePage());
    // The counter is compared with its earlier value, since the frames above have already run.
    const int before = engine.updates;
    Frame();
    EXPECT_FALSE(ShowsMapPartial());
    EXPECT_EQ(engine.updates, before + 1);
    EXPECT_EQ(engine.lastBlock, &record->displayOutputs.ewd);
    // The engine page has no place among the HSI pages; it is reached through GetEnginePage, and
    // callers of PageOfMode must expect null for this mode.
    EXPECT_EQ(nd.PageOfMode(NdOutputBlock::kEngine), nullptr);
}

TEST_F(NavDisplayTest, pages_get_the_block_and_plan_reference_of_the_units_side)
{
    // The two sides get different values, so a unit of side 0 that read the wrong entry would hand
    // on 5 instead of 77.
    record->mcduFms.planReference[0] = 77;
    record->mcduFms.planReference[1] = 5;
    Block().mode = NdOutputBlock::kPlan;
    Frame();
    auto* plan = &recording::As<recording::NdPage>(*nd.PageOfMode(NdOutputBlock::kPlan));
    EXPECT_EQ(plan->updates, 1);
    EXPECT_EQ(plan->planReference, 77);
    EXPECT_EQ(plan->mapSide, 0);

    // The plan page is on show here, yet the rose nav page receives the route block: the route
    // update is not limited to the visible page.
    nd.UpdateRouteMap(&Block());
    EXPECT_EQ(recording::As<recording::NdPage>(*nd.PageOfMode(NdOutputBlock::kRoseNav)).routeBlock, &Block());

    // An unknown mode draws no page but still the clock.
    Block().mode = 7;
    Frame();
    // The count stays at 1, so the unknown mode does not fall back on the page shown last.
    EXPECT_EQ(plan->updates, 1);
    // The box ends at x 117, where the mode-change line begins, so green in it comes from the
    // clock at 12, 255.
    EXPECT_GT(CountIn(colour::Green, {0, 240, 117, 290}), 0);
}

// Draws the expected text on a second target at the same position and scale, then compares the two
// pixel by pixel within the text's box.
TEST_F(NavDisplayTest, the_clock_text_1234_is_drawn_as_12_colon_34)
{
    Frame();
    gdi::Bitmap expectedBitmap;
    ASSERT_TRUE(expectedBitmap.CreateBitmap(kTarget, kTarget));
    gdi::DeviceContext expected;
    expected.SelectObject(&expectedBitmap);
    BaseDisplay other;
    other.SetTarget(&expected, nullptr);
    other.SetScale(337.0 / 800.0);
    const gdi::Point p = nd.GetClockPoint();
    // The text starts 2 pixels right of the clock point. The place is added because this painter
    // draws in target pixels.
    other.DrawTextRecord({p.x + 2 + kPlace.x, p.y + kPlace.y, "12:34", colour::Grey, colour::Green,
                          TextRecord::kSize213, colour::White});
    const int width = other.GetTextWidth(213, "12:34");
    const int height = other.GetTextHeight(213, "12:34");
    // Guards the comparison: with no width the loops would visit nothing and report no
    // differences.
    ASSERT_GT(width, 20);
    int differences = 0;
    for (int y = p.y + kPlace.y; y < p.y + kPlace.y + height; ++y) {
        for (int x = p.x + 2 + kPlace.x; x < p.x + 2 + kPlace.x + width; ++x) {
            differences += target.GetPixel(x, y) != expected.GetPixel(x, y);
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(CountIn(colour::Grey, {p.x, p.y, p.x + width, p.y + height}), 0);
}

TEST_F(NavDisplayTest, the_main_display_version_draws_straight_into_the_surface)
{
    BaseDisplay surface;
    surface.SetTarget(&target, nullptr);
    surface.SetScale(337.0 / 800.0);
    NavDisplay onSurface;
    DisplayHeadInit direct = init;
    // Initialise moved the rectangle in init to 0, 0 during set-up, so the place is put back here.
    direct.left = kPlace.x;
    direct.top = kPlace.y;
    direct.right = kPlace.x + 337;
    direct.bottom = kPlace.y + 337;
    direct.surface = &surface;
    // With a surface supplied, the rectangle is left as it was and nothing is copied from a
    // separate picture.
    onSurface.Initialise(direct);
    onSurface.SetDisplayIndex(2);
    EXPECT_FALSE(onSurface.HasOwnSurface());
    EXPECT_EQ(direct.left, kPlace.x);
    onSurface.Draw(&Block(), &target);
    EXPECT_TRUE(ShowsModeChange());
    // The border, two pixels round the unit, is cleared too.
    EXPECT_EQ(target.GetPixel(kPlace.x - 2, kPlace.y - 2), colour::Black);
    // The third pixel out is still grey, so the clearing stops after two.
    EXPECT_EQ(target.GetPixel(kPlace.x - 3, kPlace.y - 3), colour::Grey);
}

TEST_F(NavDisplayTest, picture_of_a_rose_nav_frame_after_a_mode_change)
{
    // This puts the amber message into the same picture as the green mode-change line of the first
    // frame.
    nd.PageOfMode(NdOutputBlock::kRoseNav)->SetMapPartial(true);
    Frame();
    ExpectMatchesReference(targetBitmap, target, "nd_rose_nav_mode_change");
}

} // namespace
