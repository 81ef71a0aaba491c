// Replaces the global operator new of the test program with a counting one
// over malloc.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both atomics are constant-initialised, so they are ready even for allocations made while other
// globals are still being constructed.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

// Returns null on failure: the throwing forms turn that into bad_alloc, the nothrow forms pass it
// on. A failed request is counted too, since counting comes first.
void* CountedAllocation(std::size_t size) noexcept
{
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null, which would look like a failure, so an empty request takes one
    // byte.
    return std::malloc(size ? size : 1);
}

} // namespace

void* operator new(std::size_t size)
{
    if (void* memory = CountedAllocation(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    if (void* memory = CountedAllocation(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocation(size);
}
// The memory comes from malloc, so every form of delete here has to give it back with free.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

namespace AllocationCounter {

void Start()
{
    // Zeroed before counting begins; the other way round, an allocation made by another thread in
    // between would be wiped out.
    g_allocations = 0;
    g_counting = true;
}

long Stop()
{
    g_counting = false;
    return g_allocations.load();
}

} // namespace AllocationCounter
