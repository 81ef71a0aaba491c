/*
 * Checks how PictureDamage decides what a paint has to redraw: everything, the status lines drawn
 * since the last paint, or a bounded list of changed parts. BeginPaint drives the first two, as
 * its result asks for a full redraw and the call itself moves waiting status lines into the
 * damage, so the tests depend on how often it is called.
 */
#include "app/PictureDamage.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureDamageTest,
     the_first_paint_and_one_after_an_invalidation_draw_everything_a_full_redraw_every_paint)
{
    PictureDamage damage;
    EXPECT_TRUE(damage.BeginPaint());
    EXPECT_FALSE(damage.BeginPaint());
    damage.InvalidatePicture();
    EXPECT_TRUE(damage.BeginPaint());
    EXPECT_FALSE(damage.BeginPaint());
    damage.SetPaintEverything(true);
    EXPECT_TRUE(damage.BeginPaint());
    EXPECT_TRUE(damage.BeginPaint());
    damage.SetPaintEverything(false);
    EXPECT_FALSE(damage.BeginPaint());
}

TEST(PictureDamageTest, status_lines_drawn_between_paints_go_into_the_next_paint_only)
{
    PictureDamage damage;
    damage.BeginPaint();
    damage.AddStatusLine({10, 20, 110, 32});
    damage.AddStatusLine({10, 32, 110, 44});
    // Takes over both lines in the order they were added, so index 1 is the one with top 32.
    damage.BeginPaint();
    ASSERT_EQ(damage.GetDamage().Count(), 2);
    EXPECT_EQ(damage.GetDamage()[1].top, 32);
    damage.BeginPaint();
    EXPECT_EQ(damage.GetDamage().Count(), 0);
}

TEST(PictureDamageTest, a_paint_keeps_at_most_its_changed_parts_and_starts_again_when_cleared)
{
    PictureDamage damage;
    for (int i = 0; i < PictureDamage::kMaxChangedRects; ++i) {
        ASSERT_TRUE(damage.AddChanged({i, 0, i + 1, 1})) << i;
    }
    // A full list refuses the part and keeps its entries.
    EXPECT_FALSE(damage.AddChanged({500, 0, 501, 1}));
    ASSERT_EQ(damage.GetChangedRectCount(), PictureDamage::kMaxChangedRects);
    EXPECT_EQ(damage.GetChangedRect(PictureDamage::kMaxChangedRects - 1).left,
              PictureDamage::kMaxChangedRects - 1);
    damage.ClearChanged();
    EXPECT_EQ(damage.GetChangedRectCount(), 0);
    EXPECT_TRUE(damage.AddChanged({500, 0, 501, 1}));
}

} // namespace
