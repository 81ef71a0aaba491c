#pragma once
// A text file read line by line, as the database readers read their files whole
// at start-up. Each object reads the file it was given: an object opened on one
// file never reads another object's file, and two readers keep their own
// positions. The file closes with its object or when closed by force.

#include "core/KW_ErrorReport.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class InputFileClass : public KW_ErrorReport
{
public:
    static constexpr int kTextSize = 1024;

    InputFileClass();
    explicit InputFileClass(const char* fileName);
    explicit InputFileClass(const std::string& fileName);
    ~InputFileClass();

    InputFileClass(const InputFileClass&) = delete;
    InputFileClass& operator=(const InputFileClass&) = delete;

    // Takes the name and opens it (an empty name opens nothing).
    void Attach(const char* fileName);
    // Takes the name and opens it; a file this object had open is closed first.
    bool Open(const char* fileName);
    bool Open(const std::string& fileName) { return Open(fileName.c_str()); }
    bool OpenInputFile();

    // Next line, at most size - 1 characters (and never more than 1023), the
    // line feed kept when it fits; false at the end of the file.
    bool ReadFromInputFile(char* buffer, int size);
    template <std::size_t N> bool ReadFromInputFile(char (&buffer)[N])
    {
        return ReadFromInputFile(buffer, static_cast<int>(N));
    }
    // On failure the text keeps (at most 1023 of) its former characters.
    bool ReadFromInputFile(std::string& text);
    bool Rewind();
    // Number of lines of the file (a last line without its line feed counts);
    // leaves the file at its start.
    std::int32_t GetNumberOfLines();
    const char* GetFileName();
    bool IsValid() const { return !m_openFailed; }
    bool IsOpen() const { return m_file != nullptr; }
    void CloseFile();
    void ForceClose();

    static void RegisterVersion();

private:
    void StoreName(const char* fileName);

    char m_fileName[kTextSize] = {};
    char m_nameCopy[kTextSize] = {};
    char m_lineBuffer[kTextSize] = {};
    bool m_noName = true;
    bool m_openFailed = false;
    std::FILE* m_file = nullptr;
};
