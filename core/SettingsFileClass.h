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
    // Closes the stream; false (with the error text) when a file opened for
    // writing could not be written out or closed, e.g. on a full disk.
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
    // True when the last read stopped at 1023 characters before the end of its line.
    bool WasLineCut() const { return m_lineCut; }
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
    // The system's error number of the last failed open, write or close; 0 when none failed.
    int GetErrorNumber() const { return m_errorNumber; }

    // Every stream is opened through this function, std::fopen unless replaced; a test puts in
    // streams that fail when written or closed. Gives the function it replaces; null restores fopen.
    using StreamOpener = std::FILE* (*)(const char* fileName, const char* mode);
    static StreamOpener SetStreamOpener(StreamOpener opener);

    static void RegisterVersion();

private:
    bool OpenWith(const char* cMode, const char* where);
    bool ReadLineInto(char* buffer);

    char m_fileNameCopy[kTextSize] = {};
    char m_formatBuffer[kTextSize] = {};
    char m_lineBuffer[kTextSize] = {};
    std::FILE* m_file = nullptr;
    bool m_open = false;
    bool m_writing = false;
    bool m_lineCut = false;
    int m_errorNumber = 0;
    char m_fileName[kTextSize] = {};
    char m_transferBuffer[kTextSize] = {};
};
