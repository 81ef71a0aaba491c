/*
 * Keeps one current error message as a string, each setter replacing the previous one, and gives
 * it out as a bounded C string on request. The Once variants ask HasBeenReported first and pass on
 * to the plain setter only for a key not yet remembered.
 */
#include "core/KW_ErrorReport.h"

#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"

#include <cstring>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-012 KW_ErrorReport.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-012 KW_ErrorReport.h $Revision: 1.1 $";

// A part of a message: one longer than 1024 characters contributes its first 1023.
void AppendPart(std::string& message, const char* part)
{
    if (!part)
        return;
    std::size_t n = std::strlen(part);
    // A part of exactly 1024 characters goes in whole, while one of 1025 is cut to 1023.
    message.append(part, n > 1024 ? 1023 : n);
}

} // namespace

void KW_ErrorReport::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KW_ErrorReport Class ", {kSourceRevision, kHeaderRevision});
}

KW_ErrorReport::KW_ErrorReport() : m_text{}, m_keys{}, m_keyCount(0), m_number{}
{
    RegisterVersion();
}

const char* KW_ErrorReport::GetErrorText()
{
    BoundedCopy(m_text, m_message.c_str(), sizeof(m_text));
    return m_text;
}

void KW_ErrorReport::SetError3(const char* where, const char* what, const char* detail)
{
    // Cleared before the parts are read, so none of them may point into m_message.
    m_message.clear();
    AppendPart(m_message, where);
    m_message += '\n';
    AppendPart(m_message, what);
    m_message += '\n';
    AppendPart(m_message, detail);
}

void KW_ErrorReport::SetError(const char* where, const char* what)
{
    m_message.clear();
    AppendPart(m_message, where);
    m_message += '\n';
    AppendPart(m_message, what);
}

void KW_ErrorReport::SetErrorValue(const char* where, const char* what, int n)
{
    BoundedFormat(m_number, sizeof(m_number), ">%d<", n);
    SetError3(where, what, m_number);
}

void KW_ErrorReport::SetErrorText(const char* text)
{
    m_message = text ? text : "";
}

void KW_ErrorReport::CopyErrorText(const char* message)
{
    SetErrorText(message);
}

// Asking is also recording: the first call with a key returns false and remembers it, so an extra
// call before the message is stored would suppress that message.
bool KW_ErrorReport::HasBeenReported(int key)
{
    for (int i = 0; i < m_keyCount; ++i)
        if (m_keys[i] == key)
            return true;
    // A full list still suppresses the keys it holds; new keys are not added.
    if (m_keyCount < kMaxKeys)
        m_keys[m_keyCount++] = key;
    // With 50 keys held, a 51st different key gets false at each call, so its message is stored
    // every time.
    return false;
}

void KW_ErrorReport::SetErrorOnce(const char* where, const char* what, int key)
{
    if (!HasBeenReported(key))
        SetError(where, what);
}

void KW_ErrorReport::SetError3Once(const char* where, const char* what, const char* detail, int key)
{
    if (!HasBeenReported(key))
        SetError3(where, what, detail);
}

void KW_ErrorReport::SetErrorValueOnce(const char* where, const char* what, int n, int key)
{
    if (!HasBeenReported(key))
        SetErrorValue(where, what, n);
}

// A null text under a new key empties the message, and the key is still remembered if there is
// room.
void KW_ErrorReport::SetErrorTextOnce(const char* text, int key)
{
    if (!HasBeenReported(key))
        SetErrorText(text);
}
