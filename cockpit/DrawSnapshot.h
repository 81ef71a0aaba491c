#pragma once
// The inputs a display unit draws from, copied byte for byte at each paint and
// compared with those of the paint that last drew it: equal inputs draw the
// same picture, so the unit need not draw again. Fixed capacity; a snapshot
// that does not fit never compares equal, so the unit draws.
#include <cstddef>
#include <cstring>

class DrawSnapshot
{
public:
    static constexpr std::size_t kCapacity = 8192;

    void Begin()
    {
        m_size = 0;
        m_overflow = false;
    }
    void Add(const void* data, std::size_t size)
    {
        if (size > kCapacity - m_size) {
            m_overflow = true;
            return;
        }
        std::memcpy(m_current + m_size, data, size);
        m_size += size;
    }
    template <class T> void AddValue(const T& value) { Add(&value, sizeof value); }
    // True when the inputs differ from the drawn ones (or nothing was drawn yet).
    bool Changed() const
    {
        return !m_drawnValid || m_overflow || m_size != m_drawnSize ||
               std::memcmp(m_current, m_drawn, m_size) != 0;
    }
    // The current inputs are now on the picture.
    void MarkDrawn()
    {
        std::memcpy(m_drawn, m_current, m_size);
        m_drawnSize = m_size;
        m_drawnValid = !m_overflow;
    }
    void Invalidate() { m_drawnValid = false; }

private:
    unsigned char m_current[kCapacity] = {};
    unsigned char m_drawn[kCapacity] = {};
    std::size_t m_size = 0;
    std::size_t m_drawnSize = 0;
    bool m_overflow = false;
    bool m_drawnValid = false;
};
