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
            m_oldest = 0;
            m_count = n - 1;
            m_wrapped = 1;
        }
    } else {
        if (m_current < n - 1) {
            ++m_current;
            ++m_oldest;
            m_newest = m_current - 1;
        } else {
            m_current = 0;
            m_oldest = 1;
            m_newest = n - 1;
        }
        m_count = n - 1;
    }
    return m_current;
}
