#pragma once
// The calls a stand-in received, in order, in a fixed table: calls past the
// capacity are counted but not kept. No allocation.
#include <cstring>

class StandInCallLog
{
public:
    static constexpr int kCapacity = 2048;

    void Add(const char* operation)
    {
        if (m_count < kCapacity)
            m_calls[m_count] = operation;
        ++m_count;
    }
    void Clear() { m_count = 0; }
    int GetCount() const { return m_count; }
    // The call at the index, or "" outside the kept part.
    const char* Get(int index) const
    {
        return index >= 0 && index < m_count && index < kCapacity ? m_calls[index] : "";
    }
    // Number of kept calls of the operation.
    int Count(const char* operation) const
    {
        int n = 0;
        for (int i = 0; i < m_count && i < kCapacity; ++i)
            n += std::strcmp(m_calls[i], operation) == 0 ? 1 : 0;
        return n;
    }

private:
    const char* m_calls[kCapacity] = {};
    int m_count = 0;
};
