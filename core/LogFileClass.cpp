#include "core/LogFileClass.h"

#include "core/CLocaleScope.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "platform/Clock.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
const char kRevisionHeader[] = "%Z% KW-P-0001-02 ZZ-CORE-017 LogFileClass.h $Revision: 1.5 $";
const char kRevisionSource[] = "%Z% KW-P-0001-02 ZZ-CORE-017 LogFileClass.cpp $Revision: 1.8 $";
const char kRevisionFunctions[] = "%Z% KW-P-0001-02 ZZ-CORE-017 LogFileFunctions.cpp $Revision: 1.3 $";

const char kOpeningBanner[] = "//////////////////////////// OPENING LOG FILE /////////////////////////////\n";
const char kKeysExceeded[] = "LogFileClass::HasBeenWritten->Exceeded Number of unique Errors";

// One log per process.
std::FILE* g_file = nullptr;
bool g_logOpen = false;
bool g_writingEnabled = false;
char g_fileName[LogFileClass::kTextSize] = {};

// The C library's ctime form ("Wed Jun 30 21:49:08 1993\n") in local time,
// with English names whatever the process locale.
void FormatCtime(char* buffer, int size, std::time_t seconds)
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr || local.tm_wday < 0 || local.tm_wday > 6 ||
        local.tm_mon < 0 || local.tm_mon > 11) {
        BoundedCopy(buffer, "\n", size);
        return;
    }
    BoundedFormat(buffer, size, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDays[local.tm_wday],
                  kMonths[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  1900 + local.tm_year);
}
} // namespace

void LogFileClass::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "LogFileClass", {kRevisionHeader, kRevisionSource, kRevisionFunctions});
}

LogFileClass::LogFileClass()
{
    RegisterVersion();
}

LogFileClass::LogFileClass(const char* fileName)
{
    RegisterVersion();
    StoreName(fileName);
    OpenIfClosed();
}

LogFileClass::~LogFileClass() = default;

void LogFileClass::StoreName(const char* fileName)
{
    BoundedCopy(m_fileName, fileName != nullptr ? fileName : "", kTextSize);
    m_noName = m_fileName[0] == '\0';
}

void LogFileClass::SetFileName(const char* fileName)
{
    StoreName(fileName);
    OpenIfClosed();
}

bool LogFileClass::OpenIfClosed()
{
    if (g_logOpen || m_noName) {
        return false;
    }
    m_openedHere = OpenLogFile();
    g_logOpen = m_openedHere;
    return m_openedHere;
}

bool LogFileClass::OpenLogFile()
{
    if (g_file != nullptr) {
        std::fclose(g_file);
        g_file = nullptr;
        g_logOpen = false;
    }
    // Create or empty the file, then keep it open for appending.
    std::FILE* file = std::fopen(m_fileName, "w");
    if (file == nullptr) {
        SetError3("LogFileClass::OpenLogFile", std::strerror(errno), m_fileName);
        return false;
    }
    std::fclose(file);
    g_file = std::fopen(m_fileName, "a");
    if (g_file == nullptr) {
        SetError3("LogFileClass::OpenLogFile", std::strerror(errno), m_fileName);
        g_logOpen = false;
        return false;
    }
    BoundedCopy(g_fileName, m_fileName, kTextSize);
    g_logOpen = true;
    m_openedHere = true;

    char date[64] = {};
    FormatCtime(date, sizeof date, GetClock().WallTime());
    WriteLine(kOpeningBanner);
    WriteLine(date);
    WriteLine("\n");
    WriteLine(kOpeningBanner);
    return true;
}

bool LogFileClass::CloseLogFile()
{
    if (!m_openedHere) {
        return false;
    }
    if (g_file != nullptr) {
        std::fflush(g_file);
        std::fclose(g_file);
        g_file = nullptr;
    }
    g_logOpen = false;
    m_openedHere = false;
    return true;
}

bool LogFileClass::IsOpen()
{
    return g_logOpen;
}

const char* LogFileClass::GetLogFileName()
{
    return g_fileName;
}

void LogFileClass::SetEnabled(bool on)
{
    g_writingEnabled = on;
}

bool LogFileClass::IsEnabled()
{
    return g_writingEnabled;
}

bool LogFileClass::WriteLine(const char* text)
{
    if (!g_writingEnabled || !g_logOpen || g_file == nullptr || text == nullptr) {
        return false;
    }
    std::fputs(text, g_file);
    std::fputc('\n', g_file);
    std::fflush(g_file);
    return true;
}

bool LogFileClass::WriteLineOnce(const char* text, int key)
{
    if (!g_writingEnabled) {
        return false;
    }
    if (HasBeenWritten(key)) {
        return false;
    }
    return WriteLine(text);
}

bool LogFileClass::WriteString(const std::string& text)
{
    if (!g_writingEnabled) {
        return false;
    }
    char line[kTextSize];
    BoundedCopy(line, text.c_str(), kTextSize);
    return WriteLine(line);
}

bool LogFileClass::WriteStringOnce(const std::string& text, int key)
{
    if (!g_writingEnabled || HasBeenWritten(key)) {
        return false;
    }
    return WriteString(text);
}

bool LogFileClass::FormatInto(const char* format, va_list args)
{
    std::memset(m_formatBuffer, 0, sizeof m_formatBuffer);
    if (format == nullptr) {
        return false;
    }
    // The buffer holds 1024 characters and the terminator: longer lines are cut there.
    const CLocaleScope cLocale;
    std::vsnprintf(m_formatBuffer, sizeof m_formatBuffer, format, args);
    return true;
}

bool LogFileClass::WriteFormatted(const char* format, ...)
{
    if (!g_writingEnabled) {
        return false;
    }
    va_list args;
    va_start(args, format);
    const bool formatted = FormatInto(format, args);
    va_end(args);
    return formatted && WriteLine(m_formatBuffer);
}

bool LogFileClass::WriteFailure(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const bool formatted = FormatInto(format, args);
    va_end(args);
    const bool enabled = g_writingEnabled;
    g_writingEnabled = true;
    const bool written = formatted && WriteLine(m_formatBuffer);
    g_writingEnabled = enabled;
    return written;
}

bool LogFileClass::WriteFormattedOnce(const char* format, ...)
{
    if (!g_writingEnabled) {
        return false;
    }
    va_list args;
    va_start(args, format);
    const bool formatted = FormatInto(format, args);
    va_end(args);
    if (!formatted || HasTextBeenWritten(m_formatBuffer)) {
        return false;
    }
    return WriteLine(m_formatBuffer);
}

bool LogFileClass::WriteFormattedNoNewLine(const char* format, ...)
{
    if (!g_writingEnabled) {
        return false;
    }
    va_list args;
    va_start(args, format);
    const bool formatted = FormatInto(format, args);
    va_end(args);
    if (!formatted) {
        return false;
    }
    StripNewLine(m_formatBuffer);
    return WriteLine(m_formatBuffer);
}

bool LogFileClass::HasBeenWritten(int key)
{
    for (int i = 0; i < m_keyCount; ++i) {
        if (m_keys[i] == key) {
            return true;
        }
    }
    if (m_keyCount >= kMaxKeys) {
        // Full: keys already held stay suppressed; a new one is written every time.
        WriteLine(kKeysExceeded);
        return false;
    }
    m_keys[m_keyCount++] = key;
    return false;
}

bool LogFileClass::HasTextBeenWritten(const char* text)
{
    for (int i = 0; i < m_textKeyCount; ++i) {
        if (m_textKeys[i] == text) {
            return true;
        }
    }
    if (m_textKeyCount >= kMaxKeys) {
        WriteLine(kKeysExceeded);
        return false;
    }
    m_textKeys[m_textKeyCount++] = text;
    return false;
}
