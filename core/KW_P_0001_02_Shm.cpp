#include "core/KW_P_0001_02_Shm.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "platform/SystemError.h"

#include <atomic>
#include <cstring>
#include <string>

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 KW-P-0001-02-1102 KW_P_0001_02_Shm.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-1102 KW_P_0001_02_Shm.h $Revision: 1.1 $";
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

KW_P_0001_02_Shm::KW_P_0001_02_Shm(const char* name)
    : m_record(nullptr), m_attached(false), m_versionOk(false)
{
    RegisterVersion();
    SetName(name);
    SetSize(static_cast<std::uint32_t>(sizeof(GenericSimSharedMemory)));

    if (LockGate()) {
        if (!AttachExisting()) {
            CreateRecord();
        }
        UnlockGate(false);
    }
    if (!m_attached) {
        std::string text = std::string(kWhere) + "\n" + SystemErrorText(GetLastSystemError());
        SetErrorText(text.c_str());
    }
}

// Opens the record when a live one exists. A block that no program holds in use
// was left by one that died: its name is removed so that a fresh one is created.
bool KW_P_0001_02_Shm::AttachExisting()
{
    if (!OpenMapping()) {
        return false;
    }
    if (!IsInUseElsewhere()) {
        ReleaseView();
        RemoveName();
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

KW_P_0001_02_Shm::~KW_P_0001_02_Shm()
{
    if (!m_attached) {
        return;
    }
    if (!m_versionOk) {
        // Never used: the record is left exactly as found.
        ReleaseView();
        return;
    }
    LockGate();
    std::atomic_ref<std::int32_t> count = AttachCount(m_record);
    std::int32_t seen = count.load();
    // Below 2 this is the last user (0 only after an inconsistency).
    while (seen >= 2 && !count.compare_exchange_weak(seen, seen - 1)) {
    }
    if (seen < 2) {
        count.store(0);
        ReleaseInUse();
        ReleaseView();
        RemoveName();
        UnlockGate(true);
    } else {
        // Others remain: the view and the handle stay until this process ends,
        // and with them the in-use mark, as the creator's block outlives its users.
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
