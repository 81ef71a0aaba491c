#pragma once
// Named shared-memory blocks on POSIX shared memory, in place of the desktop
// platform's named file mappings.
//
// A block lives under its name until it is removed, whoever created it. To keep
// the rule that a block lives as long as the programs that use it, every user
// holds a shared "in use" lock on its own handle, and attaching and detaching
// run under an exclusive gate lock on a lock file beside the block: a block that
// nobody holds in use was left by a program that died, and can be recreated.
//
// One program may own a block: it holds an exclusive lock on an owner file
// beside it for its life. The file stays behind when the owner dies, so a
// later owner tells a block whose owner died (file, no lock) from one whose
// owner is alive (file and lock) or that never had one (no file).
//
// Handles are file descriptors (-1: none). Functions that can fail return 0 or
// the system's error number.
#include <cstddef>

// True for a name of the form "/name": a slash, then 1 to 62 characters none of
// which is a slash.
bool IsValidSharedMemoryName(const char* name);

// Creates a block of size bytes (zero-filled by the system), readable and
// writable by this user only; fails with EEXIST when the name exists. The
// creation handle is not kept.
int CreateSharedMemory(const char* name, std::size_t size);

// Opens an existing block for reading and writing.
int OpenSharedMemory(const char* name, int* handle);

// Maps size bytes of the block from offset 0; fails with EINVAL when the
// block is smaller than size (its pages would fault on access).
int MapSharedMemory(int handle, std::size_t size, void** view);

void UnmapSharedMemory(void* view, std::size_t size);
void CloseSharedMemory(int handle);

// The block's size in bytes.
int GetSharedMemorySize(int handle, std::size_t* size);

// Removes the name; users that have it mapped keep their view.
int RemoveSharedMemory(const char* name);

// True when a block of the name exists.
bool SharedMemoryExists(const char* name);

// True when the name still refers to the block open on handle (a later
// program may have replaced it).
bool IsSameSharedMemory(const char* name, int handle);

// Takes the exclusive gate lock of the name, waiting while another program
// attaches or detaches.
int LockSharedMemoryGate(const char* name, int* gate);

// Releases the gate; with remove, also deletes the lock file (the last user).
void UnlockSharedMemoryGate(int gate, const char* name, bool remove);

// In-use lock of one handle: shared, so that any number of users hold it.
int HoldSharedMemoryInUse(int handle);
void ReleaseSharedMemoryInUse(int handle);

// True when a handle other than this one holds the block in use. Call it with
// the gate held and before this handle holds the block in use itself.
bool IsSharedMemoryInUseElsewhere(int handle);

// Takes the owner lock of the name (call it with the gate held): EBUSY when a
// live owner holds it. An owner file left by an owner that died is replaced,
// and *ownerDied tells so.
int TakeSharedMemoryOwner(const char* name, int* owner, bool* ownerDied);

// Releases the owner lock and removes the owner file when it is still this one's.
void ReleaseSharedMemoryOwner(int owner, const char* name);

// Removes an owner file that no live owner holds (the last user, gate held).
void RemoveStaleSharedMemoryOwner(const char* name);

// A handle on the current owner file for watching its owner (-1 when the
// block has no owner file).
int WatchSharedMemoryOwner(const char* name, int* watch);
void CloseSharedMemoryOwnerWatch(int watch);

// True while the owner watched through the handle is alive.
bool IsSharedMemoryOwnerAlive(int watch);
