#pragma once
// The process-wide text log. Any number of objects write into one open file;
// each keeps its own report-once lists, so a keyed event is written once per
// object. Lines reach the file only while the process-wide write switch is on.

#include "core/KW_ErrorReport.h"

#include <cstdint>
#include <string>

class LogFileClass : public KW_ErrorReport
{
public:
    static constexpr int kTextSize = 1024;
    static constexpr int kMaxKeys = 50;

    LogFileClass();
    explicit LogFileClass(const char* fileName);
    ~LogFileClass();

    LogFileClass(const LogFileClass&) = delete;
    LogFileClass& operator=(const LogFileClass&) = delete;

    void SetFileName(const char* fileName);
    bool OpenIfClosed();
    bool OpenLogFile();
    // Only the object that opened the log closes it.
    bool CloseLogFile();
    static bool IsOpen();
    static const char* GetLogFileName();
    static void SetEnabled(bool on);
    static bool IsEnabled();

    bool WriteLine(const char* text);
    bool WriteLineOnce(const char* text, int key);
    bool WriteString(const std::string& text);
    bool WriteStringOnce(const std::string& text, int key);
    bool WriteFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Written once per object for each distinct formatted text.
    bool WriteFormattedOnce(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool WriteFormattedNoNewLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A failure the user must be able to find: written whatever the write switch.
    bool WriteFailure(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Report-once test of this object: true when the key was written before.
    bool HasBeenWritten(int key);

    static void RegisterVersion();

private:
    void StoreName(const char* fileName);
    bool FormatInto(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    bool HasTextBeenWritten(const char* text);

    char m_formatBuffer[kTextSize + 1] = {};
    char m_fileName[kTextSize] = {};
    bool m_noName = true;
    std::int32_t m_keys[kMaxKeys] = {};
    int m_keyCount = 0;
    // Formatted texts already written once; kept whole so that two texts never share a key.
    std::string m_textKeys[kMaxKeys];
    int m_textKeyCount = 0;
    bool m_openedHere = false;
};
