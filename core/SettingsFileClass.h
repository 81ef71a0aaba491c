#pragma once
// Line-oriented text file of the system: sectioned key-value files, scenario
// files, flight plans and report pages are read and written through it. Every
// failure leaves its text in the error holder; nothing is thrown.

#include "core/KW_ErrorReport.h"

#include <cstdio>
#include <string>

class SettingsFileClass : public KW_ErrorReport
{
public:
    static constexpr int kTextSize = 1024;

    enum Mode
    {
        kRead = 0,
        kWrite = 1,
        kReadWrite = 2,
        kAppend = 3,
    };

    SettingsFileClass();
    SettingsFileClass(const char* fileName, int mode);
    SettingsFileClass(const std::string& fileName, int mode);
    ~SettingsFileClass();

    SettingsFileClass(const SettingsFileClass&) = delete;
    SettingsFileClass& operator=(const SettingsFileClass&) = delete;

    // Opens by mode (0 read, 1 write, 2 read and write, 3 append). A file
    // already open in this object is closed first.
    bool Open(const char* fileName, int mode);
    bool Open(const std::string& fileName, int mode) { return Open(fileName.c_str(), mode); }
    bool OpenFileForReading();
    bool OpenFileForWriting();
    bool OpenFileForReadWrite();
    bool OpenFileForAppending();
    // False when the stream had a write error or could not be closed (a full
    // disk shows here, when the buffered text is written out).
    bool Close();

    // Next line (at most 1023 characters, the line feed kept when it fits),
    // copied into the destination cut to size - 1; emptied on failure.
    bool ReadFromSettingsFile(char* destination, int size);
    // Next line straight into a buffer of at least 1024 characters.
    template <std::size_t N> bool ReadFromSettingsFile(char (&buffer)[N])
    {
        static_assert(N >= kTextSize, "the line buffer must hold 1024 characters");
        return ReadLineInto(buffer);
    }
    // Next line into the string; on failure the string keeps (at most 1023 of)
    // its former characters.
    bool ReadFromSettingsFile(std::string& text);
    // Next line as one line whatever its length: its first size - 1
    // characters are kept (the line feed too when it fits) and the rest of a
    // longer line is read and dropped, so that it never gives further lines.
    // *cut tells whether characters other than the line feed were dropped.
    bool ReadLineCut(char* destination, int size, bool* cut = nullptr);
    bool Rewind();

    bool WriteToSettingsFile(const char* text);
    bool WriteToSettingsFile(const std::string& text);
    bool WriteLine(const char* text);
    bool WriteLine(const std::string& text);
    bool WriteFormattedLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool WriteBoolKey(const char* key, bool value);

    bool IsOpen() const { return m_open; }
    const char* GetFileName();

    static void RegisterVersion();

private:
    bool OpenWith(const char* cMode, const char* where);
    bool ReadLineInto(char* buffer);

    char m_fileNameCopy[kTextSize] = {};
    char m_formatBuffer[kTextSize] = {};
    char m_lineBuffer[kTextSize] = {};
    std::FILE* m_file = nullptr;
    bool m_open = false;
    char m_fileName[kTextSize] = {};
    char m_transferBuffer[kTextSize] = {};
};
