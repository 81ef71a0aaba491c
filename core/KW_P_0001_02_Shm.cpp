#include "core/KW_P_0001_02_Shm.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "platform/SystemError.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-013 KW_P_0001_02_Shm.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-013 KW_P_0001_02_Shm.h $Revision: 1.1 $";
const char* const kWhere = "KW_P_0001_02_Shm::KW_P_0001_02_Shm";

// Every attacher updates the count atomically; the view is page-aligned and the
// count's offset a multiple of four, so the word is aligned.
std::atomic_ref<std::int32_t> AttachCount(GenericSimSharedMemory* record)
{
    auto* bytes = reinterpret_cast<unsigned char*>(record);
    return std::atomic_ref<std::int32_t>(
        *reinterpret_cast<std::int32_t*>(bytes + offsetof(GenericSimSharedMemory, attachCount)));
}

std::uint32_t Low32(const void* address)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address));
}

} // namespace

void KW_P_0001_02_Shm::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KW_P_0001_02_Shm", {kSourceRevision, kHeaderRevision});
}

KW_P_0001_02_Shm::KW_P_0001_02_Shm(const char* name, Role role)
    : m_record(nullptr), m_attached(false), m_versionOk(false), m_heldByLiveOwner(false), m_wrongSize(0)
{
    RegisterVersion();
    SetName(name);
    SetSize(static_cast<std::uint32_t>(sizeof(GenericSimSharedMemory)));

    if (LockGate()) {
        Attach(role);
        // A failed attach with no record there leaves no lock file behind.
        UnlockGate(!m_attached && !NameExists());
    }
    std::string text;
    if (m_heldByLiveOwner) {
        text = std::string(kWhere) + "\nThe shared record " + GetName() +
               " belongs to a trainer that is running.\nTo run another trainer beside it, give it a record of its "
               "own: start it with ZZ_SHM_NAME set to another name (for example ZZ_SHM_NAME=Zidoziz2).";
    } else if (m_wrongSize != 0) {
        text = std::string(kWhere) + "\nThe shared record " + GetName() + " in use has the wrong size (" +
               std::to_string(m_wrongSize) + " bytes, this program's record has " + std::to_string(GetSize()) +
               ")";
    } else if (!m_attached) {
        text = std::string(kWhere) + "\n" + SystemErrorText(GetLastSystemError());
    }
    if (!text.empty()) {
        SetErrorText(text.c_str());
    }
}

KW_P_0001_02_Shm::~KW_P_0001_02_Shm()
{
    Detach();
}

// With the gate held.
void KW_P_0001_02_Shm::Attach(Role role)
{
    if (role == Role::Owner) {
        bool ownerDied = false;
        const int error = TakeOwnership(ownerDied);
        if (error == EBUSY) {
            m_heldByLiveOwner = true;
            return;
        }
        if (error != 0) {
            return;
        }
        if (ownerDied) {
            // The record of an owner that died is never inherited, whatever
            // peers still hold it: they keep their view, the name goes.
            RemoveName();
        }
    }
    bool noneThere = false;
    if (!AttachExisting(noneThere) && noneThere) {
        CreateRecord();
    }
    if (role == Role::Owner && !IsAttached()) {
        ReleaseOwnership();
    }
    if (role == Role::Peer && IsAttached()) {
        WatchOwner();
    }
}

// Opens the record when a live one exists (true, also with another version).
// noneThere: there is no record, or only one left by programs that died, whose
// name is removed so that a fresh one is created.
bool KW_P_0001_02_Shm::AttachExisting(bool& noneThere)
{
    noneThere = false;
    if (!OpenMapping()) {
        noneThere = GetLastSystemError() == ENOENT;
        return false;
    }
    if (!IsInUseElsewhere()) {
        ReleaseView();
        RemoveName();
        noneThere = true;
        return false;
    }
    const std::uint64_t size = GetBlockSize();
    if (size < GetSize()) {
        m_wrongSize = size == 0 ? 1 : size;
        ReleaseView();
        return false;
    }
    if (!MapView()) {
        ReleaseView();
        return false;
    }
    m_record = static_cast<GenericSimSharedMemory*>(GetView());
    m_attached = true;
    m_versionOk = CheckVersion();
    if (!m_versionOk) {
        SetError(kWhere, "Shared Memory Version Mismatch\nPlease rebuild software");
        return true;
    }
    HoldInUse();
    AttachCount(m_record).fetch_add(1);
    return true;
}

bool KW_P_0001_02_Shm::CreateRecord()
{
    if (!Create()) {
        return false;
    }
    m_record = static_cast<GenericSimSharedMemory*>(GetView());
    ZeroFill(static_cast<std::uint32_t>(sizeof(GenericSimSharedMemory)));
    BoundedCopy(m_record->versionText, GetGenericSimVersion(), sizeof(m_record->versionText));
    AttachCount(m_record).store(1);
    m_attached = true;
    m_versionOk = true;
    SetUpRecordPointers();
    HoldInUse();
    return true;
}

void KW_P_0001_02_Shm::Detach()
{
    if (!m_attached) {
        return;
    }
    if (!m_versionOk) {
        // Never used: the record is left exactly as found.
        ReleaseView();
        m_attached = false;
        return;
    }
    LockGate();
    StopWatchingOwner();
    ReleaseInUse();
    std::atomic_ref<std::int32_t> count = AttachCount(m_record);
    if (!IsInUseElsewhere()) {
        // The last user, whatever the count says (a program that died never
        // counted itself off): the name goes with its lock and owner files,
        // unless a later program has replaced the record under the name.
        count.store(0);
        const bool ours = IsNameStillOurs();
        if (ours) {
            RemoveName();
        }
        ReleaseOwnership();
        if (ours) {
            RemoveStaleOwner();
        }
        ReleaseView();
        UnlockGate(ours);
    } else {
        std::int32_t seen = count.load();
        while (seen >= 2 && !count.compare_exchange_weak(seen, seen - 1)) {
        }
        if (seen < 2) {
            count.store(0);
        }
        // Others remain: the view stays mapped until this process ends.
        ReleaseOwnership();
        UnlockGate(false);
    }
    m_record = nullptr;
    m_attached = false;
}

bool KW_P_0001_02_Shm::CheckVersion() const
{
    if (!m_record) {
        return false;
    }
    char text[kGenericSimVersionLength + 1];
    std::memcpy(text, m_record->versionText, kGenericSimVersionLength);
    text[kGenericSimVersionLength] = '\0';
    return std::strcmp(text, GetGenericSimVersion()) == 0;
}

void KW_P_0001_02_Shm::SetUpRecordPointers()
{
    if (!m_record) {
        return;
    }
    GenericSimSharedMemory* r = m_record;
    r->selfPointers[0] = Low32(r);
    r->selfPointers[1] = Low32(&r->aircraftState);
    r->selfPointers[2] = Low32(&r->pilotInputs);
    r->selfPointers[3] = Low32(&r->options);
    r->selfPointers[4] = Low32(&r->initViewer);
    r->selfPointers[5] = Low32(&r->systemStatus);
    r->selfPointers[6] = Low32(&r->systemDisplay);
    r->selfPointers[7] = Low32(&r->flightManagement);
    r->selfPointers[9] = Low32(&r->auxiliary);
}

int KW_P_0001_02_Shm::GetAttachCount() const
{
    return m_record ? AttachCount(m_record).load() : 0;
}
