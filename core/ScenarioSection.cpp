/*
 * Reads typed, range-checked values from one section of an ini file. Every getter goes through
 * Find or Has, which stop at once after a failure, so a caller can read a whole run of keys and
 * check Ok() at the end. The destination is written only when the read succeeds.
 */
#include "core/ScenarioSection.h"

#include "core/CLocaleScope.h"
#include "core/CheckedNumbers.h"
#include "core/TextFunctions.h"

#include <cmath>
#include <cstring>

namespace {

std::string Quoted(const char* key, const char* text)
{
    // At most 40 characters of the value are quoted, so that an overlong entry cannot fill the
    // message.
    char shown[48];
    BoundedFormat(shown, sizeof shown, "%s = %.40s", key, text);
    return shown;
}

std::string Range(double low, double high)
{
    char range[64];
    CLocaleScope cLocale;
    BoundedFormat(range, sizeof range, "%g to %g", low, high);
    return range;
}

} // namespace

ScenarioSection::ScenarioSection(Ini_File_Reader& reader, const char* name) : m_reader(reader), m_name(name)
{
    if (!m_reader.FindSection(m_name)) {
        Refuse("section missing");
    }
}

void ScenarioSection::Refuse(const std::string& what)
{
    // Only the first failure is kept; later ones would hide the cause.
    if (Ok()) {
        m_reason = "[" + std::string(m_name) + "] " + what;
    }
}

bool ScenarioSection::Find(const char* key, char (&text)[Ini_File_Reader::kTextSize])
{
    if (!Ok()) {
        return false;
    }
    if (!m_reader.LookForValue(m_name, key, text)) {
        Refuse(std::string(key) + " missing");
        return false;
    }
    return true;
}

// Unlike Find, a missing key is not recorded as a failure here. After an earlier failure the
// answer is false even for a key that exists.
bool ScenarioSection::Has(const char* key)
{
    char text[Ini_File_Reader::kTextSize];
    return Ok() && m_reader.LookForValue(m_name, key, text);
}

template <typename T>
bool ScenarioSection::Number(const char* key, T low, T high, T& value, bool (*read)(const char*, T&),
                             const char* notANumber)
{
    char text[Ini_File_Reader::kTextSize];
    if (!Find(key, text)) {
        return false;
    }
    T number{};
    if (!read(text, number)) {
        Refuse(Quoted(key, text) + notANumber);
        return false;
    }
    // Both ends of the range are allowed.
    if (number < low || number > high) {
        Refuse(Quoted(key, text) + " is out of its range " + Range(low, high));
        return false;
    }
    value = number;
    return true;
}

bool ScenarioSection::Double(const char* key, double low, double high, double& value)
{
    return Number(key, low, high, value, ReadWholeDouble, " is not a number");
}

bool ScenarioSection::Float(const char* key, float low, float high, float& value)
{
    double read = 0.0;
    // The float bounds widen to double exactly, so the range test takes place before any rounding
    // to float.
    if (!Double(key, low, high, read)) {
        return false;
    }
    value = static_cast<float>(read);
    return true;
}

bool ScenarioSection::Int(const char* key, int low, int high, int& value)
{
    return Number(key, low, high, value, ReadWholeInt, " is not a whole number");
}

bool ScenarioSection::Bool(const char* key, bool& value)
{
    char text[Ini_File_Reader::kTextSize];
    if (!Find(key, text)) {
        return false;
    }
    // The word may stand anywhere in the text, and the TRUE forms are tried first, so a text
    // holding both words reads as true. Other spellings, such as "tRUE" or "1", are refused.
    for (const char* word : {"TRUE", "true", "True"}) {
        if (std::strstr(text, word) != nullptr) {
            value = true;
            return true;
        }
    }
    for (const char* word : {"FALSE", "false", "False"}) {
        if (std::strstr(text, word) != nullptr) {
            value = false;
            return true;
        }
    }
    Refuse(Quoted(key, text) + " is neither TRUE nor FALSE");
    return false;
}

// False means either that the key is absent, which is no failure, or that its text is bad, which
// Bool records. Ok() tells the two apart, and value keeps the caller's default in both cases.
bool ScenarioSection::OptionalBool(const char* key, bool& value)
{
    if (!Ok() || !Has(key)) {
        return false;
    }
    return Bool(key, value);
}

bool ScenarioSection::Text(const char* key, char* destination, int size)
{
    char text[Ini_File_Reader::kTextSize];
    if (!Find(key, text)) {
        return false;
    }
    // The size is that of the destination, which bounds the copy.
    BoundedCopy(destination, text, size);
    return true;
}
