// The flap and slat indication: its tracks, lever texts, labels and the lock
// colours, drawn at the trainer's scale in the place the engine section gives.
#include "displays/items/FlapSlatDisplay.h"
#include "testsupport/SurfaceFixture.h"

#include <cmath>

namespace {

namespace colour = DisplayColour;

// Works out where the surfaces' symbols, targets and detents should stand and compares single
// pixels and colour counts with that. A position in degrees becomes a travel in percent, and a
// track turns the travel into a pixel. Expected repeats this arithmetic separately from the item,
// so an error in the item's tracks shows up as a wrong pixel. The item keeps its lock state from
// one draw to the next: a draw colours the symbols by the state left before it, then records the
// new one, so several tests draw the same input twice.
constexpr double kScale = 337.0 / 800.0;

// The item at 42 x 12 % at (55 %, 58 %): a 141 x 40 pixel box at (185, 195).
constexpr int kLeft = 185;
// 58 % of 337 is 195.46 and is cut to 195. The 40 of the height comes from 40.44 in the same way.
constexpr int kTop = 195;
constexpr int kA = 141;
constexpr int kB = 40;

// Adding 0.5 and cutting is not symmetrical around zero: S(-15) is -5 while -S(15) is -6. Expected
// offsets must therefore use the same form as the drawing.
int S(int n)
{
    return static_cast<int>(std::trunc(n * kScale + 0.5));
}

// A track point worked out from the tracks' definitions, apart from the item.
struct Expected
{
    int ox, oy;
    // k is the pixels per percent of travel, counted to the left, and m the drop per pixel
    // sideways. For the flaps both are negative, so the track runs right while the product k * m
    // still leads down.
    double k, m;
    gdi::Point At(double travel, gdi::Point offset = {}) const
    {
        // The shift is cut before the offset is added. Slats at 16 degrees have 6.25 % of travel,
        // 1.94 pixels, so x moves by 1 from 244 to 243.
        return {ox - static_cast<int>(std::trunc(travel * k)) + offset.x,
                oy + static_cast<int>(std::trunc(travel * k * m)) + offset.y};
    }
};

Expected SlatTrack()
{
    const int x = static_cast<int>(std::trunc(kA * 41.88 / 100));
    const int y = static_cast<int>(std::trunc(kB * 20.0 / 100));
    // 59 - 28 gives 31 pixels for the full travel. The track starts at (244, 203) and ends at
    // (213, 211).
    const int dx = x - kA * 20 / 100;
    return {kLeft + x, kTop + y, dx / 100.0, double(kB * 40 / 100 - y) / dx};
}

Expected FlapTrack()
{
    const int x = static_cast<int>(std::trunc(kA * 50.0 / 100));
    const int y = static_cast<int>(std::trunc(kB * 20.0 / 100));
    // 70 - 126 is -56, so the flap track runs from (255, 203) right to (311, 215).
    const int dx = x - kA * 90 / 100;
    return {kLeft + x, kTop + y, dx / 100.0, double(kB * 50 / 100 - y) / dx};
}

double TravelOf(double degrees)
{
    // The fourth power crowds small positions together: 10 degrees is 0.95 %, 20 is 15.26 % and 24
    // is 31.64 %.
    return 100.0 * std::pow(degrees / 32.0, 4);
}

// Beyond 5 % of travel a symbol moves off its track by this much, 8 pixels outward and 4 down.
// Writing S(-20) for the x would give -7.
const gdi::Point kSlatOffset{-S(20), S(10)};
const gdi::Point kFlapOffset{S(20), S(10)};

// The label cells, clear of the symbols and detents.
const gdi::Rect kSlatLabelArea{kLeft, kTop, 232, 207};
const gdi::Rect kFlapLabelArea{280, kTop, 337, 207};

// Each test gets a new item, so a lock state does not carry over from test to test, only from draw
// to draw within one.
class FlapSlat : public SurfaceFixture
{
protected:
    double Scale() const override { return kScale; }
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        ItemPlacement p;
        p.width = 42, p.height = 12, p.x = 55, p.y = 58, p.scale = kScale, p.surface = &surface;
        item.SetPlacement(p);
        Clear();
    }
    void Clear() { surface.FillRect({0, 0, kSize, kSize}, colour::Black); }
    void DrawFresh(const FlapSlatInput& input)
    {
        // Clears the picture but not the item, whose lock state from the last draw still colours
        // this one.
        Clear();
        item.Draw(input);
    }
    // Takes the flaps before the slats. The surfaces count as stopped, so no selected positions
    // are drawn unless a test changes that.
    static FlapSlatInput Input(int lever, float flap, float slat)
    {
        FlapSlatInput in;
        in.flapLever = lever;
        in.surfacesStopped = 1;
        in.flapPosition = flap;
        in.slatPosition = slat;
        return in;
    }
    gdi::ColorRef At(gdi::Point p) const { return dc.GetPixel(p.x, p.y); }
    int Count(gdi::ColorRef c, const gdi::Rect& area) const { return FindColour(dc, c, area).count; }

    FlapSlatDisplay item;
};

TEST_F(FlapSlat, travel_is_the_fourth_power_of_the_position)
{
    EXPECT_DOUBLE_EQ(FlapSlatDisplay::Travel(32.0), 100.0);
    EXPECT_DOUBLE_EQ(FlapSlatDisplay::Travel(16.0), 6.25);
    EXPECT_DOUBLE_EQ(FlapSlatDisplay::Travel(0.0), 0.0);
}

TEST_F(FlapSlat, layout_follows_the_item_box)
{
    ASSERT_EQ(item.GetRect().left, kLeft);
    ASSERT_EQ(item.GetRect().top, kTop);
    ASSERT_EQ(item.GetRect().right - kLeft, kA);
    ASSERT_EQ(item.GetRect().bottom - kTop, kB);
    const Expected slat = SlatTrack();
    const Expected flap = FlapTrack();
    const FlapSlatDisplay::Track& s = item.GetSlatTrack();
    const FlapSlatDisplay::Track& f = item.GetFlapTrack();
    EXPECT_EQ(s.origin.x, slat.ox);
    EXPECT_EQ(s.origin.y, slat.oy);
    EXPECT_EQ(f.origin.x, flap.ox);
    EXPECT_EQ(f.origin.y, flap.oy);
    EXPECT_EQ(s.end.x, kLeft + kA * 20 / 100);
    EXPECT_EQ(s.end.y, kTop + kB * 40 / 100);
    EXPECT_EQ(f.end.x, kLeft + kA * 90 / 100);
    EXPECT_EQ(f.end.y, kTop + kB * 50 / 100);
    // At full travel each track reaches its end point.
    EXPECT_EQ(FlapSlatDisplay::TrackPoint(s, 100.0).x, s.end.x);
    EXPECT_EQ(FlapSlatDisplay::TrackPoint(s, 100.0).y, s.end.y);
    EXPECT_EQ(FlapSlatDisplay::TrackPoint(f, 100.0).x, f.end.x);
    EXPECT_EQ(FlapSlatDisplay::TrackPoint(f, 100.0).y, f.end.y);
    // Evaluated from left to right in whole numbers: 40 * 8 / 100 is 3, and 300 / 35 gives 8
    // pixels. Another order would give another height.
    EXPECT_EQ(item.GetSymbolHeight(), kB * 8 / 100 * 100 / 35);
    EXPECT_EQ(item.GetLeverPoint().x, kLeft + static_cast<int>(std::trunc(0.38 * 0.42 * kScale * 800)));
    EXPECT_EQ(item.GetLeverPoint().y, kTop + static_cast<int>(std::trunc(0.42 * 0.12 * kScale * 800)));
    EXPECT_EQ(item.GetFlapLabelPoint().x, kLeft + static_cast<int>(std::trunc(0.70 * 0.42 * kScale * 800)));
    EXPECT_EQ(item.GetSlatLabelPoint().x, kLeft);
}

TEST_F(FlapSlat, symbols_stand_on_their_tracks_at_the_travel_of_their_positions)
{
    const Expected slat = SlatTrack();
    const Expected flap = FlapTrack();
    const int h = kB * 8 / 100 * 100 / 35;
    for (double degrees : {0.0, 16.0, 20.0, 26.0, 32.0}) {
        DrawFresh(Input(2, static_cast<float>(degrees), static_cast<float>(degrees)));
        const double t = TravelOf(degrees);
        // Of the positions tested, 0 degrees stays on the track. 16 degrees with its 6.25 % is
        // already past the 5 % limit and is offset.
        const gdi::Point so = t > 5.0 ? kSlatOffset : gdi::Point{};
        const gdi::Point fo = t > 5.0 ? kFlapOffset : gdi::Point{};
        // The symbols' corners: the track point, its leading edge and the
        // lower corner below the third point.
        const gdi::Point slatA = slat.At(t, so);
        // The symbols' corners are given as extra travel along the track, so their distance in
        // pixels follows the track's own k.
        const gdi::Point slatC = slat.At(t + 7, so);
        const gdi::Point flapA = flap.At(t, fo);
        const gdi::Point flapB = flap.At(t + 14, fo);
        EXPECT_EQ(At(slatA), colour::Green) << degrees;
        EXPECT_EQ(At({slatC.x, slatC.y + h}), colour::Green) << degrees;
        EXPECT_EQ(At(flapA), colour::Green) << degrees;
        EXPECT_EQ(At({flapB.x + S(5), flapB.y + h}), colour::Green) << degrees;
        // The slat symbol reaches no farther left than its leading edge.
        const gdi::Point slatB = slat.At(t + 25, so);
        // The area stops at the middle of the box, which keeps the flap symbol out. The margin of
        // S(4) + 1 = 3 pixels allows for the width of the outline.
        EXPECT_GE(FindColour(dc, colour::Green, {0, kTop, kLeft + kA / 2, kSize}).left, slatB.x - S(4) - 1)
            << degrees;
    }
    // 32 degrees is the track's end, offset by the symbol; 16 degrees 6.25 %.
    DrawFresh(Input(2, 32.0f, 32.0f));
    // In pixels these are (205, 215) for the slats and (319, 219) for the flaps.
    EXPECT_EQ(At({kLeft + kA * 20 / 100 + kSlatOffset.x, kTop + kB * 40 / 100 + kSlatOffset.y}),
              colour::Green);
    EXPECT_EQ(At({kLeft + kA * 90 / 100 + kFlapOffset.x, kTop + kB * 50 / 100 + kFlapOffset.y}),
              colour::Green);
}

TEST_F(FlapSlat, detents_are_white_boxes_beside_the_tracks)
{
    // With both surfaces at 0 degrees the symbols stay at the inner ends of the tracks, away from
    // the detents, the first of which lies at about 8 %.
    DrawFresh(Input(2, 0.0f, 0.0f));
    const Expected slat = SlatTrack();
    const Expected flap = FlapTrack();
    for (double degrees : {18.0, 26.0, 32.0}) {
        // The detents carry the offset without a condition, since even the smallest, 17 degrees,
        // is above 5 % of travel.
        const gdi::Point p = slat.At(TravelOf(degrees), kSlatOffset);
        // The box runs from S(-15) to S(-5) right of the point, S(7) to S(15) below it.
        EXPECT_EQ(At({p.x + (S(-5) + S(-15)) / 2, p.y + (S(7) + S(15)) / 2}), colour::White) << degrees;
    }
    for (double degrees : {17.0, 22.0, 26.0, 32.0}) {
        const gdi::Point p = flap.At(TravelOf(degrees), kFlapOffset);
        EXPECT_EQ(At({p.x + (S(5) + S(15)) / 2, p.y + (S(7) + S(15)) / 2}), colour::White) << degrees;
    }
}

TEST_F(FlapSlat, lever_texts_by_code)
{
    DrawFresh(Input(7, 0.0f, 0.0f)); // a code without a text
    gdi::Bitmap blankBitmap;
    ASSERT_TRUE(blankBitmap.CreateBitmap(kSize, kSize));
    gdi::DeviceContext blank;
    blank.SelectObject(&blankBitmap);
    // The picture has to be copied, because every case below draws over the original.
    blank.BitBlt(0, 0, kSize, kSize, &dc, 0, 0);

    const gdi::Point lever = item.GetLeverPoint();
    // The cell is measured with "FULL". The check that nothing changes outside it also proves that
    // the other texts fit.
    const int w = surface.GetTextWidth(213, "FULL");
    const int h = surface.GetTextHeight(213, "FULL");
    const gdi::Rect cell{lever.x, lever.y, lever.x + w, lever.y + h};
    struct Case
    {
        // Green and cyan codes do not form two closed ranges: 11 lies between cyan ones and is
        // blank, as are 0, 18 and 253.
        int code;
        gdi::ColorRef colour; // 0: blank
    } const cases[] = {{2, colour::Green},
                       {3, colour::Green},
                       {4, colour::Green},
                       {5, colour::Green},
                       {16, colour::Green},
                       {17, colour::Green},
                       {10, colour::Cyan},
                       {12, colour::Cyan},
                       {13, colour::Cyan},
                       {14, colour::Cyan},
                       {15, colour::Cyan},
                       {253, 0},
                       {0, 0},
                       {11, 0},
                       {18, 0}};
    for (const Case& c : cases) {
        DrawFresh(Input(c.code, 0.0f, 0.0f));
        // Only the lever text's cell may differ from the blank picture.
        int outside = 0;
        int inside = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (dc.GetPixel(x, y) == blank.GetPixel(x, y)) {
                    // Equal pixels belong to the symbols, labels and detents common to both
                    // pictures, so what remains can only come from the lever text.
                    continue;
                }
                const bool inCell = x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
                (inCell ? inside : outside) += 1;
            }
        }
        EXPECT_EQ(outside, 0) << c.code;
        if (c.colour == 0) {
            EXPECT_EQ(inside, 0) << c.code;
        } else {
            EXPECT_GT(Count(c.colour, cell), 0) << c.code;
        }
    }
    gdi::ColorRef textColour = 0;
    EXPECT_STREQ(FlapSlatDisplay::LeverText(16, textColour), "1+F");
    EXPECT_EQ(textColour, colour::Green);
    EXPECT_STREQ(FlapSlatDisplay::LeverText(15, textColour), "FULL");
    EXPECT_EQ(textColour, colour::Cyan);
    // The blank is one space, not an empty text.
    EXPECT_STREQ(FlapSlatDisplay::LeverText(253, textColour), " ");
}

TEST_F(FlapSlat, lever_one_hides_labels_detents_and_text_but_keeps_the_lock_state)
{
    FlapSlatInput in = Input(1, 0.0f, 0.0f);
    // Both locks are set although this lever shows no labels, so the flags must be read even when
    // nothing is written for them.
    in.flapSlatFlags = FlapSlatInput::kSlatsLocked | FlapSlatInput::kFlapsLocked;
    DrawFresh(in);
    EXPECT_EQ(Find(colour::White).count, 0);
    // The symbols are still green in this draw, because they were coloured before the locks were
    // recorded. The getters below already report the new state.
    EXPECT_EQ(Find(colour::Amber).count, 0);
    EXPECT_EQ(Find(colour::Grey).count, 0); // the wing is drawn in the flap colour
    EXPECT_FALSE(item.IsSlatUnlocked());
    EXPECT_FALSE(item.IsFlapUnlocked());

    // The next draw shows the locked surfaces, and the wing, in amber.
    DrawFresh(in);
    const Expected slat = SlatTrack();
    EXPECT_EQ(At(slat.At(0.0)), colour::Amber);
    EXPECT_EQ(At(FlapTrack().At(0.0)), colour::Amber);
    // The wing is probed at (249, 203), halfway between the two track origins.
    EXPECT_EQ(At({(slat.ox + FlapTrack().ox) / 2, slat.oy}), colour::Amber);
    EXPECT_EQ(Find(colour::Green).count, 0);

    // Any other lever draws the wing grey.
    in.flapLever = 2;
    in.flapSlatFlags = 0;
    DrawFresh(in);
    // Lever 2 gives a grey wing even though the surfaces still count as locked from the draw
    // before.
    EXPECT_EQ(At({(slat.ox + FlapTrack().ox) / 2, slat.oy}), colour::Grey);
}

TEST_F(FlapSlat, labels_by_flags_and_flash_phase)
{
    struct Case
    {
        std::uint8_t flags;
        std::uint8_t flash;
        gdi::ColorRef slat, flap; // colour of each label, 0 for a blank one
        // The lock follows the label that was chosen, not the bare flag. 0x08 alone locks the
        // slats, but in 0x28 the alpha lock takes the label and the slats stay unlocked; 0x14 does
        // the same for the flaps.
        bool slatUnlocked, flapUnlocked;
    } const cases[] = {
        {0x00, 0, colour::White, colour::White, true, true},
        {0x02, 0, colour::Amber, colour::White, true, true},
        {0x01, 0, colour::White, colour::Amber, true, true},
        {0x08, 0, colour::Amber, colour::White, false, true},
        {0x10, 0, colour::White, colour::Amber, true, false},
        {0x20, 1, colour::Green, colour::White, true, true},
        {0x20, 0, 0, colour::White, true, true},
        {0x04, 1, colour::White, colour::Green, true, true},
        {0x04, 0, colour::White, 0, true, true},
        {0x28, 1, colour::Green, colour::White, true, true}, // the alpha lock wins
        {0x14, 1, colour::White, colour::Green, true, true}, // the relief wins
    };
    for (const Case& c : cases) {
        FlapSlatInput in = Input(2, 0.0f, 0.0f);
        in.flapSlatFlags = c.flags;
        in.slowFlash = c.flash;
        DrawFresh(in);
        const gdi::ColorRef colours[] = {colour::White, colour::Amber, colour::Green};
        for (gdi::ColorRef k : colours) {
            // Counted in the label's own area, because the symbols may carry the same colours:
            // after the 0x08 case the slat symbol is still amber in the next picture.
            EXPECT_EQ(Count(k, kSlatLabelArea) > 0, k == c.slat) << int(c.flags) << " slat " << k;
            EXPECT_EQ(Count(k, kFlapLabelArea) > 0, k == c.flap) << int(c.flags) << " flap " << k;
        }
        EXPECT_EQ(item.IsSlatUnlocked(), c.slatUnlocked) << int(c.flags);
        EXPECT_EQ(item.IsFlapUnlocked(), c.flapUnlocked) << int(c.flags);
    }
}

TEST_F(FlapSlat, s_locked_turns_the_slats_amber_from_the_next_draw)
{
    FlapSlatInput in;
    in.flapLever = 12;
    in.surfacesStopped = 0;
    in.flapPosition = 10.0f;
    in.slatPosition = 12.0f;
    in.flapSelected = 20.0f;
    in.slatSelected = 24.0f;
    const Expected slat = SlatTrack();
    const Expected flap = FlapTrack();
    const double slatTravel = TravelOf(12.0);
    // 12 degrees is 1.98 % of travel, so the symbol sits on the track without the offset, while
    // the target at 24 degrees has it.
    const gdi::Point slatSymbol = slat.At(slatTravel, slatTravel > 5.0 ? kSlatOffset : gdi::Point{});
    const gdi::Point slatTarget = slat.At(TravelOf(24.0), kSlatOffset);
    const gdi::Point flapTarget = flap.At(TravelOf(20.0), kFlapOffset);
    // Left of the (cyan) lever text.
    const gdi::Rect slatSide{0, 0, item.GetLeverPoint().x, kSize};

    // Unlocked and moving: both selected positions show in cyan.
    DrawFresh(in);
    EXPECT_EQ(At(slatTarget), colour::Cyan);
    EXPECT_EQ(At(flapTarget), colour::Cyan);
    EXPECT_EQ(At(slatSymbol), colour::Green);

    in.flapSlatFlags = FlapSlatInput::kSlatsLocked;
    DrawFresh(in);
    EXPECT_GT(Count(colour::Amber, kSlatLabelArea), 0); // "S LOCKED"
    EXPECT_EQ(At(slatSymbol), colour::Green);           // still green in this draw
    // The cyan target goes in the same draw that reports the lock, one draw before the symbol
    // changes colour.
    EXPECT_EQ(FindColour(dc, colour::Cyan, slatSide).count, 0);
    EXPECT_EQ(At(flapTarget), colour::Cyan);

    DrawFresh(in);
    EXPECT_EQ(At(slatSymbol), colour::Amber);
    EXPECT_EQ(At(flap.At(TravelOf(10.0))), colour::Green); // below 5 %: on the track itself
    EXPECT_EQ(FindColour(dc, colour::Cyan, slatSide).count, 0);

    // Unlocked again: amber for one more draw, then green.
    in.flapSlatFlags = 0;
    DrawFresh(in);
    EXPECT_EQ(At(slatSymbol), colour::Amber);
    // In the other direction the target returns at once, while the symbol needs one more draw to
    // turn green.
    EXPECT_EQ(At(slatTarget), colour::Cyan);
    DrawFresh(in);
    EXPECT_EQ(At(slatSymbol), colour::Green);
}

TEST_F(FlapSlat, selected_positions_only_while_moving_and_only_for_the_selectable_levers)
{
    const gdi::Point flapTarget = FlapTrack().At(TravelOf(20.0), kFlapOffset);
    struct Case
    {
        int lever;
        std::uint8_t stopped;
        // Levers 10, 12 and 15 show the target while the surfaces move. Levers 2 and 16 do not
        // show it at the selected position, and stopped surfaces hide it for 12 too.
        bool atTarget;
    } const cases[] = {{12, 0, true},  {10, 0, true}, {15, 0, true},
                       {12, 1, false}, {2, 0, false}, {16, 0, false}};
    for (const Case& c : cases) {
        FlapSlatInput in = Input(c.lever, 10.0f, 0.0f);
        in.surfacesStopped = c.stopped;
        in.flapSelected = 20.0f;
        DrawFresh(in);
        EXPECT_EQ(At(flapTarget) == colour::Cyan, c.atTarget) << c.lever << " " << int(c.stopped);
        // Moving to a lever without a target draws the selected symbol at rest.
        if (c.stopped == 0 && !c.atTarget) {
            // The lever texts of 2 and 16 are green, so any cyan right of the flap origin comes
            // from the selected symbol, drawn at zero travel.
            EXPECT_GT(Count(colour::Cyan, {FlapTrack().ox - 1, kTop, kSize, kSize}), 0) << c.lever;
        }
    }
}

TEST_F(FlapSlat, a_new_item_draws_its_first_picture_green)
{
    // A separate item, so the state tested is the one from its constructor and not one left by an
    // earlier draw.
    FlapSlatDisplay fresh;
    EXPECT_TRUE(fresh.IsSlatUnlocked());
    EXPECT_TRUE(fresh.IsFlapUnlocked());
    ItemPlacement p;
    p.width = 42, p.height = 12, p.x = 55, p.y = 58, p.scale = kScale, p.surface = &surface;
    fresh.SetPlacement(p);
    // Lever 1 draws the wing in the flap colour, so the wing's green below also proves the initial
    // flap state.
    FlapSlatInput in = Input(1, 20.0f, 20.0f);
    fresh.Draw(in);
    const Expected slat = SlatTrack();
    EXPECT_EQ(At(slat.At(TravelOf(20.0), kSlatOffset)), colour::Green);
    EXPECT_EQ(At(FlapTrack().At(TravelOf(20.0), kFlapOffset)), colour::Green);
    EXPECT_EQ(At({(slat.ox + FlapTrack().ox) / 2, slat.oy}), colour::Green); // the wing
    EXPECT_EQ(Find(colour::Amber).count, 0);
}

TEST_F(FlapSlat, positions_far_beyond_the_scale_draw_without_fault)
{
    // Raised to the fourth power these give travels far beyond an int, and the negative one comes
    // out positive. The item has to limit them before they become pixels.
    FlapSlatInput in = Input(2, 1.0e30f, -1.0e30f);
    in.flapSelected = std::nanf("");
    in.slatSelected = 1.0e20f;
    in.surfacesStopped = 0;
    // Replaces the 2 given above, since lever 2 would not use the selected positions and the NaN
    // and 1.0e20 would go untested.
    in.flapLever = 12;
    DrawFresh(in);
    EXPECT_GT(Count(colour::White, item.GetRect()), 0); // the detents and labels still show
}

TEST_F(FlapSlat, draws_nothing_before_it_has_a_surface)
{
    FlapSlatDisplay unplaced;
    // An item without a placement has no surface to draw on, so Draw must return without using it.
    // SetUp has left the picture black, so any pixel of another colour would be counted.
    unplaced.Draw(Input(2, 10.0f, 10.0f));
    EXPECT_EQ(CountNotBlack(), 0);
}

} // namespace
