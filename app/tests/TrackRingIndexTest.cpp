/*
 * Checks the slot arithmetic of a ring index that stores no points itself: each Next hands out the
 * slot to record into, and the getters describe the slots a reader may use. The tests run a fresh
 * ring from empty through filling and repeated wraps, then through a reset and a change of
 * capacity. Most use 1000 slots, so slot 999 is followed by slot 0.
 */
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
    // Three samples count as two, because the slot recorded into last is left out, although
    // GetNewest still names it until the ring wraps.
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

    // Slot 0 is recorded into again: the oldest point left is in slot 1.
    EXPECT_EQ(ring.Next(), 0);
    EXPECT_TRUE(ring.HasWrapped());
    EXPECT_EQ(ring.GetCount(), 999);
    // Once wrapped, the newest is the slot before the one just recorded into: 0 gives 999.
    EXPECT_EQ(ring.GetNewest(), 999);
    EXPECT_EQ(ring.GetOldest(), 1);

    // Stops at 998 because recording into 999 moves the oldest round to 0, not to 1000.
    for (int slot = 1; slot <= 998; ++slot) {
        ASSERT_EQ(ring.Next(), slot);
        ASSERT_EQ(ring.GetOldest(), slot + 1);
        ASSERT_EQ(ring.GetNewest(), slot - 1);
        ASSERT_EQ(ring.GetCount(), 999);
    }
    EXPECT_EQ(ring.Next(), 999);
    EXPECT_EQ(ring.GetOldest(), 0);
    EXPECT_EQ(ring.GetNewest(), 998);
    // The second wrap.
    EXPECT_EQ(ring.Next(), 0);
    EXPECT_EQ(ring.GetOldest(), 1);
    EXPECT_EQ(ring.GetNewest(), 999);
    EXPECT_EQ(ring.GetCount(), 999);
}

// Read as the map reads it, the slots run from the oldest point on and end
// just before the slot recorded into last, however far the ring has wrapped.
TEST(TrackRingIndex, the_slots_to_read_end_before_the_last_recorded_after_any_number_of_samples)
{
    for (int samples : {2, 3, 999, 1000, 1001, 1002, 1500, 1999, 2000, 2001, 3456}) {
        TrackRingIndex ring = RingOf(1000);
        int last = 0;
        for (int i = 0; i < samples; ++i)
            last = ring.Next();
        const int count = ring.GetCount();
        EXPECT_EQ(count, samples < 1000 ? samples - 1 : 999) << samples;
        EXPECT_EQ(ring.GetOldest(), samples <= 1000 ? 0 : (last + 1) % 1000) << samples;
        // For 3456 samples, last is 455 and oldest 456; 456 + 999 = 1455, which is 455 modulo
        // 1000.
        EXPECT_EQ((ring.GetOldest() + count) % 1000, last) << samples;
    }
}

TEST(TrackRingIndex, reset_after_a_wrap_empties_the_ring)
{
    TrackRingIndex ring = RingOf(1000);
    for (int i = 0; i < 1500; ++i)
        ring.Next();
    // The wrapped state must go too, or two new samples would count as 999; the capacity stays.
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
    // Growing a part-filled ring does not restart it: slots 0 and 1 stay counted and recording
    // goes on at 2.
    ring.SetCapacity(1000);
    EXPECT_EQ(ring.Next(), 2);
    EXPECT_EQ(ring.GetCount(), 2);
}
