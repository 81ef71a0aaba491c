// Counts the allocations of a test or benchmark program. Under
// AddressSanitizer its allocator reports every malloc and every new (the
// toolkit's allocations too); elsewhere the global operator new is replaced by
// a counting one over malloc. The non-throwing new is left to the standard
// library, or to a test program's own replacement, and counts through the
// throwing one.
#include "testsupport/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void CountAllocation()
{
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

void MallocHook(const volatile void*, std::size_t)
{
    CountAllocation();
}
void FreeHook(const volatile void*) {}

void InstallHooks()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook) != 0;
    (void)installed;
}

} // namespace

#else

namespace {

void* CountedAllocation(std::size_t size)
{
    CountAllocation();
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void InstallHooks() {}

} // namespace

void* operator new(std::size_t size)
{
    return CountedAllocation(size);
}
void* operator new[](std::size_t size)
{
    return CountedAllocation(size);
}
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

#endif

namespace AllocationCounter {

void Start()
{
    InstallHooks();
    g_allocations = 0;
    g_counting = true;
}

long Stop()
{
    g_counting = false;
    return g_allocations.load();
}

} // namespace AllocationCounter
