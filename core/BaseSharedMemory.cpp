/*
 * Manages one named shared-memory block through platform calls that return 0 or an error number.
 * Name and size have to be set before Create or Open, which leave an open handle and a mapped view
 * behind. The handle, the gate, the owner lock and the owner watch are separate descriptors, and
 * -1 stands for none. Failures are kept in m_lastError; those of creating, opening and mapping
 * also set the error text.
 */
#include "core/BaseSharedMemory.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "platform/NamedSharedMemory.h"

#include <cstring>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-002 BaseSharedMemory.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-002 BaseSharedMemory.h $Revision: 1.1 $";

} // namespace

void BaseSharedMemory::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Base Shared Memory Class ", {kSourceRevision, kHeaderRevision});
}

BaseSharedMemory::BaseSharedMemory()
    : m_name{}, m_handle(-1), m_view(nullptr), m_size(0), m_gate(-1), m_owner(-1), m_ownerWatch(-1),
      m_lastError(0)
{
    RegisterVersion();
}

BaseSharedMemory::~BaseSharedMemory()
{
    // The gate goes last, so a lock still owned is given up while the gate, if held, still covers
    // it. These calls run even when nothing is held, so the platform functions have to accept -1.
    StopWatchingOwner();
    ReleaseOwnership();
    UnlockGate(false);
}

void BaseSharedMemory::SetName(const char* name)
{
    BoundedCopy(m_name, name ? name : "", sizeof(m_name));
}

void BaseSharedMemory::Fail(const char* format, int error)
{
    // The format must contain exactly one integer conversion, since error is the only argument
    // passed to it.
    m_lastError = error;
    char text[128];
    BoundedFormat(text, sizeof(text), format, error);
    SetErrorText(text);
}

bool BaseSharedMemory::CreateMapping(std::uint32_t size)
{
    // No handle comes back from this step, which is why Create has to open the block by name
    // afterwards.
    if (const int error = CreateSharedMemory(m_name, size)) {
        Fail("Creating Shared memory (Code: %d)", error);
        return false;
    }
    return true;
}

bool BaseSharedMemory::OpenMapping()
{
    if (const int error = OpenSharedMemory(m_name, &m_handle)) {
        Fail("OpenFileMapping (Code: %d)", error);
        return false;
    }
    return true;
}

bool BaseSharedMemory::MapView()
{
    // The length mapped is the stored m_size, not the size the block really has; GetBlockSize
    // reports the latter.
    if (const int error = MapSharedMemory(m_handle, m_size, &m_view)) {
        Fail("MapViewOfFile (Code: %d)", error);
        return false;
    }
    return true;
}

bool BaseSharedMemory::Create()
{
    if (!CreateMapping(m_size)) {
        return false;
    }
    if (!OpenMapping()) {
        return false;
    }
    if (!MapView()) {
        // Without a view the handle is of no use; resetting it makes later queries treat the block
        // as not open.
        CloseSharedMemory(m_handle);
        m_handle = -1;
        return false;
    }
    return true;
}

bool BaseSharedMemory::Open()
{
    if (!OpenMapping()) {
        return false;
    }
    if (!MapView()) {
        CloseSharedMemory(m_handle);
        m_handle = -1;
        return false;
    }
    return true;
}

void BaseSharedMemory::ReleaseView()
{
    // The length comes from m_size again, so the size must not be changed between mapping and
    // release.
    UnmapSharedMemory(m_view, m_size);
    m_view = nullptr;
    CloseSharedMemory(m_handle);
    m_handle = -1;
}

void BaseSharedMemory::Close()
{
    ReleaseView();
}

bool BaseSharedMemory::ZeroFill(std::uint32_t count)
{
    if (count == 0 || !m_view) {
        return false;
    }
    std::memset(m_view, 0, count < m_size ? count : m_size);
    return true;
}

bool BaseSharedMemory::LockGate()
{
    // The gate is not counted: a second LockGate succeeds at once, and a single UnlockGate gives
    // it up.
    if (m_gate >= 0) {
        return true;
    }
    if (const int error = LockSharedMemoryGate(m_name, &m_gate)) {
        // Only the number is stored; the error text still belongs to an earlier failure, if there
        // was one.
        m_lastError = error;
        return false;
    }
    return true;
}

void BaseSharedMemory::UnlockGate(bool removeLockFile)
{
    UnlockSharedMemoryGate(m_gate, m_name, removeLockFile);
    m_gate = -1;
}

bool BaseSharedMemory::IsInUseElsewhere() const
{
    return m_handle >= 0 && IsSharedMemoryInUseElsewhere(m_handle);
}

bool BaseSharedMemory::HoldInUse()
{
    if (const int error = HoldSharedMemoryInUse(m_handle)) {
        m_lastError = error;
        return false;
    }
    return true;
}

void BaseSharedMemory::ReleaseInUse()
{
    ReleaseSharedMemoryInUse(m_handle);
}

bool BaseSharedMemory::RemoveName()
{
    if (const int error = RemoveSharedMemory(m_name)) {
        m_lastError = error;
        return false;
    }
    return true;
}

bool BaseSharedMemory::NameExists() const
{
    return SharedMemoryExists(m_name);
}

bool BaseSharedMemory::IsNameStillOurs() const
{
    return IsSameSharedMemory(m_name, m_handle);
}

std::uint64_t BaseSharedMemory::GetBlockSize() const
{
    std::size_t size = 0;
    // A result of 0 from the platform call means success; with no open handle the call is skipped.
    return m_handle >= 0 && GetSharedMemorySize(m_handle, &size) == 0 ? size : 0;
}

int BaseSharedMemory::TakeOwnership(bool& ownerDied)
{
    // Cleared first, so a takeover is reported only by the call that obtained the lock, not by a
    // repeated call from the holder.
    ownerDied = false;
    if (m_owner >= 0) {
        return 0;
    }
    const int error = TakeSharedMemoryOwner(m_name, &m_owner, &ownerDied);
    if (error != 0) {
        m_lastError = error;
    }
    return error;
}

void BaseSharedMemory::ReleaseOwnership()
{
    ReleaseSharedMemoryOwner(m_owner, m_name);
    m_owner = -1;
}

void BaseSharedMemory::RemoveStaleOwner()
{
    RemoveStaleSharedMemoryOwner(m_name);
}

void BaseSharedMemory::WatchOwner()
{
    // An earlier watch is closed first; otherwise its descriptor would be overwritten and never
    // closed.
    StopWatchingOwner();
    WatchSharedMemoryOwner(m_name, &m_ownerWatch);
}

void BaseSharedMemory::StopWatchingOwner()
{
    CloseSharedMemoryOwnerWatch(m_ownerWatch);
    m_ownerWatch = -1;
}

bool BaseSharedMemory::IsOwnerAlive() const
{
    return IsSharedMemoryOwnerAlive(m_ownerWatch);
}
