#pragma once
// Attaches the shared simulator record: opens the named block and checks its
// version text, or creates it, zero-fills it and stamps version, attach count
// and self-pointer table; counts the programs attached and releases the block
// when the last one detaches. A block left by a program that died is replaced
// by a fresh one. A program creates one instance for its lifetime.
//
// The trainer attaches as the record's owner: it refuses a record whose owner
// is alive and never inherits one whose owner died, whatever peers still hold
// it. Peers (the banner, the viewer, outside clients) attach whatever the
// owner, and can watch whether it is alive.
#include "core/BaseSharedMemory.h"
#include "core/SharedRecordName.h"
#include "core/record/GenericSimSharedMemory.h"

class KW_P_0001_02_Shm : public BaseSharedMemory
{
public:
    enum class Role { Peer, Owner };

    explicit KW_P_0001_02_Shm(const char* name = kDefaultSharedRecordName, Role role = Role::Peer);
    ~KW_P_0001_02_Shm();

    // Attached and the record carries this program's version text.
    bool IsAttached() const { return m_attached && m_versionOk; }
    // The record's version text equals this program's.
    bool CheckVersion() const;
    // Fills the self-pointer table with the low 32 bits of the area addresses.
    void SetUpRecordPointers();
    // The record, or null when not attached with the right version.
    GenericSimSharedMemory* GetRecord() const { return IsAttached() ? m_record : nullptr; }
    // The attach count, read atomically (0 when no view is mapped).
    int GetAttachCount() const;
    // The owner was refused because a live owner already holds the record.
    bool IsHeldByLiveOwner() const { return m_heldByLiveOwner; }
    // For a peer: the record's owner, seen when attaching, is still alive.
    bool IsOwnerAlive() const { return BaseSharedMemory::IsOwnerAlive(); }

    static void RegisterVersion();

private:
    bool AttachExisting(bool& noneThere);
    bool CreateRecord();
    void Attach(Role role);
    void Detach();

    GenericSimSharedMemory* m_record;
    bool m_attached;
    bool m_versionOk;
    bool m_heldByLiveOwner;
    std::uint64_t m_wrongSize; // the size of a live block too small for the record
};
