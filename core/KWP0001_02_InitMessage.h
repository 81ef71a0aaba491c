#pragma once
// A model's start-up and status message slot in the shared record: an identity
// (name, version, description) and the latest message with a count and a
// status. Slots 1 to 38 belong to the models; any other slot number makes the
// object inert. Nothing in the trainer reads the slots: they are there for
// programs that attach the record.
#include "core/KW_ErrorReport.h"

struct GenericSimSharedMemory;

class KWP0001_02_InitMessage : public KW_ErrorReport
{
public:
    static constexpr int kFirstSlot = 1;
    static constexpr int kLastSlot = 38;

    KWP0001_02_InitMessage(GenericSimSharedMemory* record, int slot);
    ~KWP0001_02_InitMessage() = default;

    KWP0001_02_InitMessage(const KWP0001_02_InitMessage&) = delete;
    KWP0001_02_InitMessage& operator=(const KWP0001_02_InitMessage&) = delete;

    static void RegisterVersion();

    // Each text is cut to its field and ended by a NUL in the field's last byte.
    void SetIdentity(const char* name, const char* version, const char* description);
    // Counts the message and stores it with status 1.
    void Report(const char* source, const char* text);
    void ReportStatus(const char* source, const char* text, int status);

    int GetSlot() const { return m_slot; }
    bool IsValid() const { return m_valid; }

private:
    GenericSimSharedMemory* m_record;
    int m_slot;
    bool m_valid;
};
