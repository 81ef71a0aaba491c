#include "core/KW_Remember.h"

#include "core/RevisionRegistry.h"

namespace {
const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-014 KW_Remember.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-014 KW_Remember.h $Revision: 1.1 $";
} // namespace

void KW_Remember::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KW_Remember Class ", {kSourceRevision, kHeaderRevision});
}

KW_Remember::KW_Remember()
    : m_integerMode(false), m_bool(false), m_previousBool(false), m_int(-1), m_previousInt(-1)
{
    RegisterVersion();
}

void KW_Remember::SetInt(std::int32_t n)
{
    m_integerMode = true;
    m_int = n;
}

void KW_Remember::SetInt(long n)
{
    SetInt(static_cast<std::int32_t>(n));
}

void KW_Remember::Increment()
{
    m_integerMode = true;
    m_int = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_int) + 1u);
}

void KW_Remember::Add(std::int32_t n)
{
    m_integerMode = true;
    m_int = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_int) + static_cast<std::uint32_t>(n));
}

void KW_Remember::SetBool(bool b)
{
    m_integerMode = false;
    m_bool = b;
}

bool KW_Remember::AssignBool(const KW_Remember& other)
{
    m_bool = other.m_bool;
    return m_bool;
}

bool KW_Remember::HasChanged() const
{
    return m_integerMode ? m_int != m_previousInt : m_bool != m_previousBool;
}

void KW_Remember::Remember()
{
    if (m_integerMode)
        m_previousInt = m_int;
    else
        m_previousBool = m_bool;
}

bool KW_Remember::ChangedAndRemember()
{
    bool changed = HasChanged();
    Remember();
    return changed;
}

bool KW_Remember::IsRisingEdge(bool remember)
{
    bool edge = HasChanged() && (m_integerMode ? m_int != 0 : m_bool);
    if (remember)
        Remember();
    return edge;
}

bool KW_Remember::IsFallingEdge(bool remember)
{
    bool edge = HasChanged() && (m_integerMode ? m_int == 0 : !m_bool);
    if (remember)
        Remember();
    return edge;
}

std::int32_t KW_Remember::Delta() const
{
    if (!m_integerMode)
        return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_int) -
                                     static_cast<std::uint32_t>(m_previousInt));
}

void KW_Remember::GetEdges(bool& rising, bool& falling)
{
    if (m_integerMode) {
        rising = false;
        falling = false;
        return;
    }
    rising = m_bool && !m_previousBool;
    falling = m_previousBool && !m_bool;
    m_previousBool = m_bool;
}
