#include "core/Ini_File_Reader.h"

#include "core/CheckedNumbers.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"

#include <cstdlib>
#include <cstring>

namespace {
// Longest section name that still fits "[" + name + "]" into a text.
constexpr int kMaxSectionName = 1021;

void CopyWithoutBlanks(char* destination, const char* source, int size)
{
    int j = 0;
    for (int i = 0; source[i] != '\0' && j < size - 1; ++i) {
        if (source[i] != ' ' && source[i] != '\t') {
            destination[j++] = source[i];
        }
    }
    destination[j] = '\0';
}

void CutAtLineEnd(char* text)
{
    if (char* end = std::strchr(text, '\n')) {
        *end = '\0';
    }
}
} // namespace

Ini_File_Reader::Ini_File_Reader() = default;

Ini_File_Reader::~Ini_File_Reader() = default;

bool Ini_File_Reader::OpenFile(const char* fileName)
{
    m_file.reset();
    m_fileName = fileName != nullptr ? fileName : "";
    if (m_fileName.empty()) {
        SetError("Ini_File_Reader::OpenFile", "Ini_File_Reader::OpenFile - File Name Given was NULL");
        return false;
    }
    m_file = std::make_unique<SettingsFileClass>(m_fileName, SettingsFileClass::kRead);
    if (!m_file->IsOpen()) {
        CopyErrorText(m_file->GetMessage().c_str());
        m_file.reset();
        return false;
    }
    return true;
}

bool Ini_File_Reader::ReadLine()
{
    if (!m_file->ReadFromSettingsFile(m_currentLine)) {
        return false;
    }
    char rest[kTextSize];
    while (m_file->WasLineCut() && m_file->ReadFromSettingsFile(rest)) {
    }
    return true;
}

bool Ini_File_Reader::FindSection(const char* name)
{
    if (m_file == nullptr || name == nullptr || !m_file->Rewind()) {
        return false;
    }
    char wanted[kTextSize];
    BoundedFormat(wanted, kTextSize, "[%.*s]", kMaxSectionName, name);
    while (ReadLine()) {
        if (std::strstr(m_currentLine, wanted) != nullptr) {
            return true;
        }
    }
    return false;
}

bool Ini_File_Reader::FindKeyValue(const char* section, const char* key, bool keepBlanks, const char** value)
{
    m_currentSection = section != nullptr ? section : "";
    if (!FindSection(m_currentSection.c_str())) {
        SetErrorText(("Ini_File_Reader::LookForValue\nDid not find Key [" + m_currentSection +
                      "]\nin file \n" + m_fileName)
                         .c_str());
        return false;
    }
    const char* wantedKey = key != nullptr ? key : "";
    char spaced[kTextSize];
    char compact[kTextSize];
    while (ReadLine()) {
        BoundedCopy(spaced, m_currentLine, kTextSize);
        TabsToSpaces(spaced);
        const char* start = SkipLeadingSpaces(spaced);
        CopyWithoutBlanks(compact, start, kTextSize);
        if (const char* equals = std::strchr(compact, '=')) {
            const std::size_t keyLength = static_cast<std::size_t>(equals - compact);
            if (keyLength == std::strlen(wantedKey) && std::strncmp(compact, wantedKey, keyLength) == 0) {
                if (keepBlanks) {
                    BoundedCopy(m_valueText, start, kTextSize);
                } else {
                    BoundedCopy(m_valueText, equals, kTextSize);
                }
                char* afterEquals = std::strchr(m_valueText, '=') + 1;
                CutAtLineEnd(afterEquals);
                *value = SkipLeadingSpaces(afterEquals);
                return true;
            }
        }
        if (std::strchr(m_currentLine, '[') != nullptr) {
            break;
        }
    }
    SetErrorText(("Ini_File_Reader::LookForValue\nDid not find Item <" + std::string(wantedKey) +
                  "> under Key [" + m_currentSection + "]\nin file \n" + m_fileName)
                     .c_str());
    return false;
}

bool Ini_File_Reader::LookForValue(const char* section, const char* key, char* destination, int size)
{
    const char* value = nullptr;
    if (!FindKeyValue(section, key, true, &value)) {
        return false;
    }
    BoundedCopy(destination, value, size);
    return true;
}

bool Ini_File_Reader::LookForText(const char* section, const char* key, char* destination, int size)
{
    const char* value = nullptr;
    if (!FindKeyValue(section, key, false, &value)) {
        return false;
    }
    BoundedCopy(destination, value, size);
    return true;
}

bool Ini_File_Reader::RefuseNumber(const char* key)
{
    SetErrorText(("Ini_File_Reader::LookForValue\nValue of Item <" + std::string(key != nullptr ? key : "") +
                  "> under Key [" + m_currentSection + "] is out of range\nin file \n" + m_fileName)
                     .c_str());
    return false;
}

template <typename T> bool Ini_File_Reader::LookForNumber(const char* section, const char* key, T& destination,
                                                          bool (*read)(const char*, T&))
{
    const char* value = nullptr;
    if (!FindKeyValue(section, key, false, &value)) {
        return false;
    }
    T number{};
    if (!read(value, number)) {
        return RefuseNumber(key);
    }
    destination = number;
    return true;
}

bool Ini_File_Reader::LookForInt(const char* section, const char* key, int& destination)
{
    return LookForNumber(section, key, destination, ReadLeadingInt);
}

bool Ini_File_Reader::LookForShort(const char* section, const char* key, short& destination)
{
    return LookForNumber(section, key, destination, ReadLeadingShort);
}

bool Ini_File_Reader::LookForLong(const char* section, const char* key, long& destination)
{
    return LookForNumber(section, key, destination, ReadLeadingLong);
}

bool Ini_File_Reader::LookForFloat(const char* section, const char* key, float& destination)
{
    return LookForNumber(section, key, destination, ReadLeadingFloat);
}

bool Ini_File_Reader::LookForDouble(const char* section, const char* key, double& destination)
{
    return LookForNumber(section, key, destination, ReadLeadingDouble);
}

bool Ini_File_Reader::LookForBool(const char* section, const char* key, bool& destination)
{
    const char* value = nullptr;
    if (!FindKeyValue(section, key, false, &value)) {
        return false;
    }
    destination = std::strstr(value, "true") != nullptr || std::strstr(value, "TRUE") != nullptr ||
                  std::strstr(value, "True") != nullptr || std::strchr(value, '1') != nullptr;
    return true;
}

bool Ini_File_Reader::LookForItem(const char* section, const char* item)
{
    if (item == nullptr || !FindSection(section)) {
        return false;
    }
    char compact[kTextSize];
    while (ReadLine()) {
        CopyWithoutBlanks(compact, m_currentLine, kTextSize);
        CutAtLineEnd(compact);
        if (std::strcmp(compact, item) == 0) {
            return true;
        }
        if (std::strchr(m_currentLine, '[') != nullptr) {
            break;
        }
    }
    return false;
}
