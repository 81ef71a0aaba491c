// Wraps the C library's open, fopen and readlink calls of the test program:
// each call made while counting is on is counted, then passed on.
#include "FileAccessCounter.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Atomic because the wrapped calls can come from more than one thread. Both have constant initial
// values, so they are ready even for files opened during static initialisation.
std::atomic<bool> g_counting{false};
std::atomic<long> g_accesses{0};

void Count()
{
    // Relaxed order is enough: the count guards no other data.
    if (g_counting.load(std::memory_order_relaxed)) {
        g_accesses.fetch_add(1, std::memory_order_relaxed);
    }
}

// RTLD_NEXT looks past this program's own definition to the following one, so a wrapper does not
// find and call itself. F must match the real function's type, as the cast checks nothing.
template <class F> F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    // Counted before the call is passed on, so an open that fails counts too.
    Count();
    // Looked up on the first call and kept for later ones.
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

// Code built for large files calls the 64 names, which are separate symbols and need wrappers of
// their own.
int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    Count();
    static const auto next = Next<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    Count();
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    Count();
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat64");
    return next(folder, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode)
{
    Count();
    static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen");
    return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    Count();
    static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen64");
    return next(path, mode);
}

// The noexcept matches the C library's own declaration.
ssize_t readlink(const char* path, char* buffer, size_t size) noexcept
{
    Count();
    static const auto next = Next<ssize_t (*)(const char*, char*, size_t)>("readlink");
    return next(path, buffer, size);
}

} // extern "C"

namespace FileAccessCounter {

void Start()
{
    // Cleared before counting is turned on, so no counted call is wiped.
    g_accesses = 0;
    g_counting = true;
}

long Stop()
{
    // The total stays readable until the next Start.
    g_counting = false;
    return g_accesses.load();
}

} // namespace FileAccessCounter
