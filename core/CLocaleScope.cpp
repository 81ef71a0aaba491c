/*
 * One "C" locale, created on first use, serves both the scope objects, which give the thread its
 * former locale back, and Atof, which never switches the thread.
 */
#include "core/CLocaleScope.h"

#include <cstdlib>

namespace {
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}
} // namespace

CLocaleScope::CLocaleScope() : m_previous(uselocale(CLocale())) {}

CLocaleScope::~CLocaleScope()
{
    uselocale(m_previous);
}

double CLocaleScope::Atof(const char* text)
{
    if (text == nullptr) {
        return 0.0;
    }
    return strtod_l(text, nullptr, CLocale());
}
