#include "app/TrackRingIndex.h"

void TrackRingIndex::Reset()
{
    m_current = 0;
    m_newest = 0;
    m_oldest = 0;
    m_count = 0;
    m_firstCall = true;
    m_wrapped = 0;
}

int TrackRingIndex::Next()
{
    const int n = m_capacity;
    if (m_firstCall) {
        m_firstCall = false;
        return m_current;
    }
    if (m_wrapped == 0) {
        if (m_current < n - 1) {
            ++m_current;
            ++m_count;
            m_newest = m_current;
            m_oldest = 0;
        } else {
            m_current = 0;
            m_newest = n - 1;
            m_oldest = n > 1 ? 1 : 0;
            m_count = n - 1;
            m_wrapped = 1;
        }
    } else {
        if (m_current < n - 1) {
            ++m_current;
            m_newest = m_current - 1;
        } else {
            m_current = 0;
            m_newest = n - 1;
        }
        // The slot recorded into now held the oldest point: reading starts after it
        // and ends at the newest, so the track never joins its two ends.
        m_oldest = m_current + 1 < n ? m_current + 1 : 0;
        m_count = n - 1;
    }
    return m_current;
}
