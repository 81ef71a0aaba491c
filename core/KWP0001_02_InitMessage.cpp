/*
 * Writes a model's identity and latest message straight into its numbered slot in the record. The
 * constructor settles once whether record and slot number can be used, and the writing methods
 * return at once when they cannot, so callers need no check of their own.
 */
#include "core/KWP0001_02_InitMessage.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {

const char* const kSourceRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-011 KWP0001_02_InitMessage.cpp $Revision: 1.1 $";
const char* const kHeaderRevision =
    "%Z% KW-P-0001-02 ZZ-CORE-011 KWP0001_02_InitMessage.h $Revision: 1.1 $";

} // namespace

void KWP0001_02_InitMessage::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KWP0001_02_InitMessage Class ", {kSourceRevision, kHeaderRevision});
}

KWP0001_02_InitMessage::KWP0001_02_InitMessage(GenericSimSharedMemory* record, int slot)
    : m_record(record), m_slot(slot), m_valid(record && slot >= kFirstSlot && slot <= kLastSlot)
{
    RegisterVersion();
}

void KWP0001_02_InitMessage::SetIdentity(const char* name, const char* version, const char* description)
{
    if (!m_valid)
        return;
    // m_slot indexes directly, with no shift to zero: slot 1 writes slots[1], and slots[0] is
    // never touched here.
    IdentitySlot& slot = m_record->identities.slots[m_slot];
    BoundedCopy(slot.name, name ? name : "", sizeof(slot.name));
    BoundedCopy(slot.version, version ? version : "", sizeof(slot.version));
    BoundedCopy(slot.description, description ? description : "", sizeof(slot.description));
}

void KWP0001_02_InitMessage::Report(const char* source, const char* text)
{
    ReportStatus(source, text, 1);
}

void KWP0001_02_InitMessage::ReportStatus(const char* source, const char* text, int status)
{
    if (!m_valid)
        return;
    MessageSlot& slot = m_record->options.messageSlots[m_slot];
    std::int32_t count = slot.count;
    slot.count = count + 1;
    // A null becomes an empty text, so the previous message's source or text does not stay beside
    // the new count.
    BoundedCopy(slot.source, source ? source : "", sizeof(slot.source));
    BoundedCopy(slot.text, text ? text : "", sizeof(slot.text));
    slot.status = status;
}
