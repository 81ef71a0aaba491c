#pragma once
// The base of the five autothrust parts: the model's data block, the shared record, the part's
// revision strings and the process-wide message area through which the engagement texts reach
// the main dialog.
#include "autoflight/ModelMessageArea.h"

struct AtsDataBlock;
struct GenericSimSharedMemory;

class CAtBase
{
public:
    static constexpr int kRevisionSize = 250;
    // The main dialog's message area: this many characters of text, then the new-message flag.
    static constexpr int kMessageTextSize = modelmessage::kTextSize;

    // Both constructors reset the process-wide message area to none.
    CAtBase();
    CAtBase(const char* sourceRevision, const char* headerRevision);
    virtual ~CAtBase() = default;

    CAtBase(const CAtBase&) = delete;
    CAtBase& operator=(const CAtBase&) = delete;

    virtual void RegisterVersion();

    bool SetUp(AtsDataBlock* data);
    bool SetUp(AtsDataBlock* data, GenericSimSharedMemory* record);

    static void SetMessageSink(char* area);
    static char* GetMessageSink();
    // Formats the text and puts it into the message area with its new-message flag; nothing
    // while no area is set.
    static void PostMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

    static void RegisterClassVersion();

    AtsDataBlock* GetData() const { return m_data; }
    GenericSimSharedMemory* GetRecord() const { return m_record; }
    const char* GetSourceRevision() const { return m_sourceRevision; }
    const char* GetHeaderRevision() const { return m_headerRevision; }

protected:
    AtsDataBlock* m_data = nullptr;
    GenericSimSharedMemory* m_record = nullptr;

private:
    char m_sourceRevision[kRevisionSize] = {};
    char m_headerRevision[kRevisionSize] = {};
};
