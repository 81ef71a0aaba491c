/*
 * Gives the autothrust parts their pointers to the data block and the record, and one message area
 * that all parts share. Both constructors clear that area, so the sink has to be set after the
 * last part is constructed; until then posted texts are dropped.
 */
#include "autoflight/autothrust/CAtBase.h"

#include "autoflight/ModelMessageArea.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <cstdarg>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtBase.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 KW-P-0001-02-7600 AtBase.h $Revision: 1.1 $";

char* g_messageArea = nullptr;

} // namespace

CAtBase::CAtBase()
{
    g_messageArea = nullptr;
}

CAtBase::CAtBase(const char* sourceRevision, const char* headerRevision)
{
    BoundedCopy(m_sourceRevision, sourceRevision, kRevisionSize);
    BoundedCopy(m_headerRevision, headerRevision, kRevisionSize);
    g_messageArea = nullptr;
}

void CAtBase::RegisterVersion()
{
    AddRevision(m_sourceRevision);
    AddRevision(m_headerRevision);
}

// Leaves the record pointer as it was, so a part set up only this way has no record.
bool CAtBase::SetUp(AtsDataBlock* data)
{
    m_data = data;
    return true;
}

bool CAtBase::SetUp(AtsDataBlock* data, GenericSimSharedMemory* record)
{
    m_data = data;
    m_record = record;
    return true;
}

void CAtBase::SetMessageSink(char* area)
{
    g_messageArea = area;
}

char* CAtBase::GetMessageSink()
{
    return g_messageArea;
}

void CAtBase::PostMessage(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    modelmessage::Post(g_messageArea, format, arguments);
    va_end(arguments);
}

void CAtBase::RegisterClassVersion()
{
    AddRevision(kSourceRevision);
    AddRevision(kHeaderRevision);
}
