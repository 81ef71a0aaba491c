#pragma once
// The slot bookkeeping of a fixed-size ring of recorded aircraft positions:
// which slot to record into next, and from which slot and for how many slots
// a reader should read. The positions themselves live with the owner.
class TrackRingIndex
{
public:
    TrackRingIndex() = default;
    ~TrackRingIndex() = default;

    // Stores the number of slots; the bookkeeping is not reset.
    void SetCapacity(int capacity) { m_capacity = capacity; }
    // Empties the ring.
    void Reset();
    // The slot to record into now: 0 at the first call after construction or
    // a reset, then 1, 2, ..., wrapping to 0 after the last slot.
    int Next();

    // The slots to read, oldest first: from GetOldest, GetCount slots round the
    // end of the ring, ending just before the slot Next gave last.
    int GetOldest() const { return m_oldest; }
    int GetCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    int GetNewest() const { return m_newest; }
    bool HasWrapped() const { return m_wrapped != 0; }

private:
    int m_capacity = 0;
    int m_current = 0;
    int m_newest = 0;
    int m_oldest = 0;
    bool m_firstCall = true;
    int m_count = 0;
    int m_wrapped = 0;
};
