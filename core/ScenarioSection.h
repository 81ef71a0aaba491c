#pragma once
// One section of a scenario file read and checked key by key before anything
// is applied: every key must be there, a number must be a whole number text
// (blanks around it allowed), finite and within its range, a truth value must
// say TRUE or FALSE. The first fault is kept as the refusal, naming the
// section, and every later read leaves its destination alone.
#include "core/CheckedNumbers.h"
#include "core/Ini_File_Reader.h"

#include <string>

class ScenarioSection
{
public:
    // Also checks that the section is in the file.
    ScenarioSection(Ini_File_Reader& reader, const char* name);

    bool Ok() const { return m_reason.empty(); }
    // "[NAME] ..." of the first fault; empty while there is none.
    const std::string& GetReason() const { return m_reason; }
    const char* GetName() const { return m_name; }
    Ini_File_Reader& GetReader() { return m_reader; }

    bool Double(const char* key, double low, double high, double& value);
    bool Float(const char* key, float low, float high, float& value);
    bool Int(const char* key, int low, int high, int& value);
    bool Bool(const char* key, bool& value);
    // A truth value whose line is written only when it is true.
    bool OptionalBool(const char* key, bool& value);
    // The text with inner and trailing blanks kept, cut to size - 1 characters; may be empty.
    bool Text(const char* key, char* destination, int size);
    template <std::size_t N> bool Text(const char* key, char (&destination)[N])
    {
        return Text(key, destination, static_cast<int>(N));
    }
    // Whether the key is there at all; no fault when it is not.
    bool Has(const char* key);

    // Records a fault found by the caller ("[NAME] " is put before it).
    void Refuse(const std::string& what);

private:
    // A number key: present, read whole by `read`, and within low..high.
    template <typename T>
    bool Number(const char* key, T low, T high, T& value, bool (*read)(const char*, T&), const char* notANumber);
    bool Find(const char* key, char (&text)[Ini_File_Reader::kTextSize]);

    Ini_File_Reader& m_reader;
    const char* m_name;
    std::string m_reason;
};
