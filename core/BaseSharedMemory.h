#pragma once
// One named shared-memory block of the operating system: create it, open it,
// map a view of it and release the view, with the system's error code in the
// error text when a step fails.
//
// Attaching programs also take part in the block's lifetime protocol (a gate
// held while attaching or detaching, an in-use lock held while attached), so
// that a block left behind by a program that died is found and replaced.
#include "core/KW_ErrorReport.h"

#include <cstdint>

class BaseSharedMemory : public KW_ErrorReport
{
public:
    static constexpr int kNameCapacity = 64;

    BaseSharedMemory();
    // Releases the gate and the owner lock if still held; the view stays as the
    // owner left it.
    ~BaseSharedMemory();
    BaseSharedMemory(const BaseSharedMemory&) = delete;
    BaseSharedMemory& operator=(const BaseSharedMemory&) = delete;

    // The block's name ("/name") and the size used when creating and mapping.
    void SetName(const char* name);
    const char* GetName() const { return m_name; }
    void SetSize(std::uint32_t size) { m_size = size; }
    std::uint32_t GetSize() const { return m_size; }

    // Creates the block with the stored name and size, opens it and maps the view.
    bool Create();
    // Opens an existing block by name and maps the view.
    bool Open();
    // Unmaps the view and closes the open handle.
    void Close();
    void ReleaseView();

    void* GetView() const { return m_view; }

    // Writes count zero bytes from the start of the view (at most the block's
    // size); count 0 or no view returns false and writes nothing.
    bool ZeroFill(std::uint32_t count);

    const char* GetError() { return GetErrorText(); }

    // The error number of the last failed system call.
    int GetLastSystemError() const { return m_lastError; }

    bool CreateMapping(std::uint32_t size);
    bool OpenMapping();
    bool MapView();

    // Lifetime protocol: the gate serialises attaching and detaching; the
    // in-use lock marks this view as a live user.
    bool LockGate();
    void UnlockGate(bool removeLockFile);
    bool IsInUseElsewhere() const;
    bool HoldInUse();
    void ReleaseInUse();
    // Removes the block's name.
    bool RemoveName();
    // True when a block of the stored name exists.
    bool NameExists() const;
    // True when the name still refers to the block this holder has open.
    bool IsNameStillOurs() const;
    // The open block's size in bytes (0 when it cannot be read).
    std::uint64_t GetBlockSize() const;

    // Owner lock (gate held): 0, EBUSY when a live owner holds the block, or the
    // system error; ownerDied tells that a dead owner's lock was taken over.
    int TakeOwnership(bool& ownerDied);
    void ReleaseOwnership();
    bool IsOwner() const { return m_owner >= 0; }
    // Removes the owner file of a dead owner (the last user, gate held).
    void RemoveStaleOwner();
    // Watches the block's current owner; IsOwnerAlive is false when there is none.
    void WatchOwner();
    void StopWatchingOwner();
    bool IsOwnerAlive() const;

    static void RegisterVersion();

private:
    void Fail(const char* format, int error);

    char m_name[kNameCapacity];
    int m_handle;
    void* m_view;
    std::uint32_t m_size;
    int m_gate;
    int m_owner;
    int m_ownerWatch;
    int m_lastError;
};
