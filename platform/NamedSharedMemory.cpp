#include "platform/NamedSharedMemory.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxNameLength = 63;

// The gate's lock file sits beside the block in the shared-memory file system.
std::string GatePath(const char* name)
{
    return std::string("/dev/shm") + name + ".lock";
}

std::string OwnerPath(const char* name)
{
    return std::string("/dev/shm") + name + ".owner";
}

bool SameFile(int fd, const std::string& path)
{
    struct stat held;
    struct stat named;
    return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
           held.st_dev == named.st_dev;
}

// Tries a lock without waiting: 0, EWOULDBLOCK when another holds a conflicting one, or the error.
int TryLock(int fd, int operation)
{
    for (;;) {
        if (flock(fd, operation | LOCK_NB) == 0) {
            return 0;
        }
        if (errno != EINTR) {
            return errno;
        }
    }
}

int LockRetryingSignals(int fd, int operation)
{
    while (flock(fd, operation) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

} // namespace

bool IsValidSharedMemoryName(const char* name)
{
    if (!name || name[0] != '/') {
        return false;
    }
    const std::size_t length = std::strlen(name);
    if (length < 2 || length > kMaxNameLength - 1) {
        return false;
    }
    return std::strchr(name + 1, '/') == nullptr;
}

int CreateSharedMemory(const char* name, std::size_t size)
{
    if (!IsValidSharedMemoryName(name)) {
        return EINVAL;
    }
    const int fd = shm_open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
        const int error = errno;
        close(fd);
        shm_unlink(name);
        return error;
    }
    close(fd);
    return 0;
}

int OpenSharedMemory(const char* name, int* handle)
{
    *handle = -1;
    if (!IsValidSharedMemoryName(name)) {
        return EINVAL;
    }
    const int fd = shm_open(name, O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) {
        return errno;
    }
    *handle = fd;
    return 0;
}

int MapSharedMemory(int handle, std::size_t size, void** view)
{
    *view = nullptr;
    struct stat status;
    if (fstat(handle, &status) != 0) {
        return errno;
    }
    if (status.st_size < static_cast<off_t>(size)) {
        return EINVAL;
    }
    void* address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, handle, 0);
    if (address == MAP_FAILED) {
        return errno;
    }
    *view = address;
    return 0;
}

void UnmapSharedMemory(void* view, std::size_t size)
{
    if (view) {
        munmap(view, size);
    }
}

void CloseSharedMemory(int handle)
{
    if (handle >= 0) {
        close(handle);
    }
}

int GetSharedMemorySize(int handle, std::size_t* size)
{
    *size = 0;
    struct stat status;
    if (fstat(handle, &status) != 0) {
        return errno;
    }
    *size = static_cast<std::size_t>(status.st_size);
    return 0;
}

int RemoveSharedMemory(const char* name)
{
    if (!IsValidSharedMemoryName(name)) {
        return EINVAL;
    }
    return shm_unlink(name) == 0 ? 0 : errno;
}

bool SharedMemoryExists(const char* name)
{
    struct stat status;
    return IsValidSharedMemoryName(name) && stat((std::string("/dev/shm") + name).c_str(), &status) == 0;
}

bool IsSameSharedMemory(const char* name, int handle)
{
    if (handle < 0 || !IsValidSharedMemoryName(name)) {
        return false;
    }
    const int fd = shm_open(name, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    struct stat held;
    struct stat named;
    const bool same = fstat(handle, &held) == 0 && fstat(fd, &named) == 0 && held.st_ino == named.st_ino &&
                      held.st_dev == named.st_dev;
    close(fd);
    return same;
}

int LockSharedMemoryGate(const char* name, int* gate)
{
    *gate = -1;
    if (!IsValidSharedMemoryName(name)) {
        return EINVAL;
    }
    const std::string path = GatePath(name);
    // The last user deletes the lock file while holding it: a program that was
    // waiting for it then holds a lock on a deleted file and must open it again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            return errno;
        }
        if (const int error = LockRetryingSignals(fd, LOCK_EX)) {
            close(fd);
            return error;
        }
        if (SameFile(fd, path)) {
            *gate = fd;
            return 0;
        }
        close(fd);
    }
    return EAGAIN;
}

void UnlockSharedMemoryGate(int gate, const char* name, bool remove)
{
    if (gate < 0) {
        return;
    }
    if (remove && IsValidSharedMemoryName(name)) {
        unlink(GatePath(name).c_str());
    }
    close(gate);
}

int HoldSharedMemoryInUse(int handle)
{
    return LockRetryingSignals(handle, LOCK_SH);
}

void ReleaseSharedMemoryInUse(int handle)
{
    if (handle >= 0) {
        flock(handle, LOCK_UN);
    }
}

bool IsSharedMemoryInUseElsewhere(int handle)
{
    for (;;) {
        if (flock(handle, LOCK_EX | LOCK_NB) == 0) {
            flock(handle, LOCK_UN);
            return false;
        }
        if (errno != EINTR) {
            // Busy, or the lock cannot be tested: never take a block from a live user.
            return true;
        }
    }
}

int TakeSharedMemoryOwner(const char* name, int* owner, bool* ownerDied)
{
    *owner = -1;
    *ownerDied = false;
    if (!IsValidSharedMemoryName(name)) {
        return EINVAL;
    }
    const std::string path = OwnerPath(name);
    const int found = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (found >= 0) {
        // A shared lock is refused only by the owner's exclusive one (watchers hold shared ones briefly).
        const int error = TryLock(found, LOCK_SH);
        if (error != 0) {
            close(found);
            return error == EWOULDBLOCK ? EBUSY : error;
        }
        // Its owner died: a fresh file, so that those watching the old one see it gone.
        *ownerDied = true;
        unlink(path.c_str());
        close(found);
    } else if (errno != ENOENT) {
        return errno;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    if (const int error = TryLock(fd, LOCK_EX)) {
        close(fd);
        unlink(path.c_str());
        return error;
    }
    *owner = fd;
    return 0;
}

void ReleaseSharedMemoryOwner(int owner, const char* name)
{
    if (owner < 0) {
        return;
    }
    if (IsValidSharedMemoryName(name)) {
        const std::string path = OwnerPath(name);
        if (SameFile(owner, path)) {
            unlink(path.c_str());
        }
    }
    close(owner);
}

void RemoveStaleSharedMemoryOwner(const char* name)
{
    if (!IsValidSharedMemoryName(name)) {
        return;
    }
    const std::string path = OwnerPath(name);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (TryLock(fd, LOCK_SH) == 0) {
        unlink(path.c_str());
    }
    close(fd);
}

int WatchSharedMemoryOwner(const char* name, int* watch)
{
    *watch = -1;
    if (!IsValidSharedMemoryName(name)) {
        return EINVAL;
    }
    const int fd = open(OwnerPath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? 0 : errno;
    }
    *watch = fd;
    return 0;
}

void CloseSharedMemoryOwnerWatch(int watch)
{
    if (watch >= 0) {
        close(watch);
    }
}

bool IsSharedMemoryOwnerAlive(int watch)
{
    if (watch < 0) {
        return false;
    }
    if (TryLock(watch, LOCK_SH) == 0) {
        flock(watch, LOCK_UN);
        return false;
    }
    // Busy, or the lock cannot be tested: take the owner for alive.
    return true;
}
