#include "app/TrackRingIndex.h"

#include <gtest/gtest.h>

namespace {

TrackRingIndex RingOf(int capacity)
{
    TrackRingIndex ring;
    ring.SetCapacity(capacity);
    return ring;
}

} // namespace

TEST(TrackRingIndex, fills_from_slot_zero)
{
    TrackRingIndex ring = RingOf(1000);
    EXPECT_EQ(ring.GetCount(), 0);
    EXPECT_EQ(ring.Next(), 0);
    EXPECT_EQ(ring.Next(), 1);
    EXPECT_EQ(ring.Next(), 2);
    EXPECT_EQ(ring.GetCount(), 2);
    EXPECT_EQ(ring.GetOldest(), 0);
    EXPECT_EQ(ring.GetNewest(), 2);
    EXPECT_FALSE(ring.HasWrapped());
}

TEST(TrackRingIndex, wraps_after_the_last_slot_and_the_oldest_follows)
{
    TrackRingIndex ring = RingOf(1000);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(ring.Next(), i);

    EXPECT_EQ(ring.Next(), 0);
    EXPECT_TRUE(ring.HasWrapped());
    EXPECT_EQ(ring.GetCount(), 999);
    EXPECT_EQ(ring.GetNewest(), 999);
    EXPECT_EQ(ring.GetOldest(), 0);

    for (int slot = 1; slot <= 998; ++slot) {
        ASSERT_EQ(ring.Next(), slot);
        ASSERT_EQ(ring.GetOldest(), slot);
        ASSERT_EQ(ring.GetNewest(), slot - 1);
        ASSERT_EQ(ring.GetCount(), 999);
    }
    EXPECT_EQ(ring.Next(), 999);
    // The second wrap.
    EXPECT_EQ(ring.Next(), 0);
    EXPECT_EQ(ring.GetOldest(), 1);
    EXPECT_EQ(ring.GetNewest(), 999);
    EXPECT_EQ(ring.GetCount(), 999);
}

TEST(TrackRingIndex, reset_after_a_wrap_empties_the_ring)
{
    TrackRingIndex ring = RingOf(1000);
    for (int i = 0; i < 1500; ++i)
        ring.Next();
    ring.Reset();
    EXPECT_EQ(ring.GetCount(), 0);
    EXPECT_EQ(ring.Next(), 0);
    EXPECT_EQ(ring.Next(), 1);
    EXPECT_EQ(ring.GetCount(), 1);
    EXPECT_FALSE(ring.HasWrapped());
    EXPECT_EQ(ring.GetCapacity(), 1000);
}

TEST(TrackRingIndex, set_capacity_keeps_the_bookkeeping)
{
    TrackRingIndex ring = RingOf(4);
    ring.Next();
    ring.Next();
    ring.SetCapacity(1000);
    EXPECT_EQ(ring.Next(), 2);
    EXPECT_EQ(ring.GetCount(), 2);
}
