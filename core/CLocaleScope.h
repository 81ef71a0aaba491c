#pragma once
// Numbers in files and logs are read and written in the C locale, whatever
// locale the process runs in (a desktop program takes the user's, where the
// decimal point may be a comma). While an object lives, the calling thread
// formats in the C locale; Atof reads a number as atof does, in the C locale.

#include <locale.h>

class CLocaleScope
{
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

    // The leading number of the text as atof reads it (0.0 when there is none).
    static double Atof(const char* text);

private:
    locale_t m_previous;
};
