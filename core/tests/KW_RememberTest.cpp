/*
 * Checks a value that remembers its previous state, in integer mode and in boolean mode. The tests
 * are sequences: each check depends on what earlier calls set or remembered, so lines can't be
 * reordered freely.
 */
#include "core/KW_Remember.h"

#include <gtest/gtest.h>

namespace {

TEST(KW_Remember, integer_mode_edges)
{
    KW_Remember r;
    r.SetInt(-1);
    EXPECT_TRUE(r.IsIntegerMode());
    EXPECT_FALSE(r.HasChanged()); // value and previous both start at -1
    r.SetInt(0);
    EXPECT_TRUE(r.HasChanged());
    EXPECT_FALSE(r.IsRisingEdge(false)); // 0 is not non-zero
    EXPECT_TRUE(r.IsFallingEdge(false));
    // 0 less the starting -1 gives 1.
    EXPECT_EQ(r.Delta(), 1);
    EXPECT_TRUE(r.ChangedAndRemember());
    EXPECT_FALSE(r.HasChanged());
    r.Add(5);
    EXPECT_EQ(r.GetInt(), 5);
    EXPECT_EQ(r.Delta(), 5);
    // This check also remembers the 5, which is why the next edge query is false.
    EXPECT_TRUE(r.CheckRisingEdge());
    EXPECT_FALSE(r.RisingEdge());
    r.Increment();
    EXPECT_EQ(r.GetInt(), 6);
    EXPECT_TRUE(r.IsTrue());
    EXPECT_FALSE(r.IsFalse());
    bool rising = true, falling = true;
    r.GetEdges(rising, falling);
    EXPECT_FALSE(rising);
    EXPECT_FALSE(falling);
    // The value is 6 and the remembered one 5, and GetEdges left that difference standing.
    EXPECT_TRUE(r.HasChanged()); // nothing remembered in integer mode
}

TEST(KW_Remember, boolean_mode_edges)
{
    KW_Remember r;
    r.SetBool(true);
    EXPECT_TRUE(r.IsRisingEdge(false));
    EXPECT_TRUE(r.IsRisingEdge(false)); // again until remembered
    r.Remember();
    EXPECT_FALSE(r.IsRisingEdge(false));
    r.SetBool(false);
    EXPECT_TRUE(r.CheckFallingEdge());
    EXPECT_FALSE(r.CheckFallingEdge());
    // Delta stays 0 in boolean mode even when the value has just changed.
    EXPECT_EQ(r.Delta(), 0);
    r.SetBool(true);
    EXPECT_EQ(r.Delta(), 0);

    bool rising = false, falling = false;
    r.GetEdges(rising, falling);
    EXPECT_TRUE(rising);
    EXPECT_FALSE(falling);
    // In boolean mode GetEdges remembers, so the same edge isn't given twice.
    r.GetEdges(rising, falling);
    EXPECT_FALSE(rising);
    r.SetBool(false);
    r.GetEdges(rising, falling);
    EXPECT_TRUE(falling);
    EXPECT_TRUE(r.IsFalse());
}

TEST(KW_Remember, assign_bool_keeps_the_mode)
{
    KW_Remember a, b;
    b.SetBool(true);
    a.SetInt(3);
    EXPECT_TRUE(a.AssignBool(b));
    EXPECT_TRUE(a.IsIntegerMode());
    EXPECT_TRUE(a.GetBool());
    // Only the boolean is copied; the integer 3 survives.
    EXPECT_EQ(a.GetInt(), 3);
}

} // namespace
