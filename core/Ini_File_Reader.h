#pragma once
// Typed look-up of a key in a section of a sectioned key-value text file.
//
// The format as this reader sees it: a section starts at the first line that
// holds "[name]" anywhere in it; an entry is any line with "=", its key being
// the text before the first "=" with all blanks and tabs removed; a section
// ends at the next line holding "[" (still tried as an entry) or at the end of
// the file. There is no comment syntax and the first matching key wins.

#include "core/KW_ErrorReport.h"

#include <cstddef>
#include <memory>
#include <string>

class SettingsFileClass;

class Ini_File_Reader : public KW_ErrorReport
{
public:
    static constexpr int kTextSize = 1024;

    Ini_File_Reader();
    ~Ini_File_Reader();

    Ini_File_Reader(const Ini_File_Reader&) = delete;
    Ini_File_Reader& operator=(const Ini_File_Reader&) = delete;

    // Opens the file for reading; a file opened before by this reader is released.
    bool OpenFile(const char* fileName);
    bool OpenFile(const std::string& fileName) { return OpenFile(fileName.c_str()); }

    // The value with inner and trailing blanks kept (tabs read as blanks,
    // leading blanks skipped), cut to size - 1 characters.
    bool LookForValue(const char* section, const char* key, char* destination, int size);
    template <std::size_t N> bool LookForValue(const char* section, const char* key, char (&destination)[N])
    {
        return LookForValue(section, key, destination, static_cast<int>(N));
    }
    // The value with every blank removed, cut to size - 1 characters.
    bool LookForText(const char* section, const char* key, char* destination, int size);
    template <std::size_t N> bool LookForText(const char* section, const char* key, char (&destination)[N])
    {
        return LookForText(section, key, destination, static_cast<int>(N));
    }
    // Numbers as atoi and atof read them; a number outside its type's range, or
    // a double that is not finite, fails the look-up and leaves the destination.
    bool LookForInt(const char* section, const char* key, int& destination);
    bool LookForShort(const char* section, const char* key, short& destination);
    bool LookForLong(const char* section, const char* key, long& destination);
    bool LookForFloat(const char* section, const char* key, float& destination);
    bool LookForDouble(const char* section, const char* key, double& destination);
    bool LookForBool(const char* section, const char* key, bool& destination);

    // True when the section holds a line equal to the item once blanks, tabs
    // and the line end are removed from the line. Sets no error text.
    bool LookForItem(const char* section, const char* item);

    // Rewinds and reads up to and including the section's line.
    bool FindSection(const char* name);

    const std::string& GetFileNameText() const { return m_fileName; }

private:
    // The next line into the current line: a line longer than the buffer keeps its first
    // characters and its rest is passed over, never read as lines of their own.
    bool ReadLine();
    // Finds the key of the section; the value (after the first "=", cut at the
    // line end, leading blanks skipped) is left in the value text.
    bool FindKeyValue(const char* section, const char* key, bool keepBlanks, const char** value);
    template <typename T>
    bool LookForNumber(const char* section, const char* key, T& destination, bool (*read)(const char*, T&));
    bool RefuseNumber(const char* key);

    std::string m_fileName;
    char m_valueText[kTextSize] = {};
    char m_currentLine[kTextSize] = {};
    std::string m_currentSection;
    std::unique_ptr<SettingsFileClass> m_file;
};
