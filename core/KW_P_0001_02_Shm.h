#pragma once
// Attaches the shared simulator record: opens the named block and checks its
// version text, or creates it, zero-fills it and stamps version, attach count
// and self-pointer table; counts the programs attached and releases the block
// when the last one detaches. A block left by a program that died is replaced
// by a fresh one. A program creates one instance for its lifetime.
#include "core/BaseSharedMemory.h"
#include "core/SharedRecordName.h"
#include "core/record/GenericSimSharedMemory.h"

class KW_P_0001_02_Shm : public BaseSharedMemory
{
public:
    explicit KW_P_0001_02_Shm(const char* name = kDefaultSharedRecordName);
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

    static void RegisterVersion();

private:
    bool AttachExisting();
    bool CreateRecord();

    GenericSimSharedMemory* m_record;
    bool m_attached;
    bool m_versionOk;
};
