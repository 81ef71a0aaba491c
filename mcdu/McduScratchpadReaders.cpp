// The small readers and tests of scratchpad texts on which the entry parsers
// and the pages build, and the readers of the line-select field types.
#include "mcdu/CMcduBasePage.h"

#include "core/CheckedNumbers.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "navdata/WayPointManager.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

const char kRevision[] = "%Z% KW-P-0001-02 ZZ-MCDU-006 McduScratchpadReaders.cpp $Revision: 1.1 $";

constexpr int kTakeOffPhase = 2;
constexpr int kSpeedFieldMin = 100; // kt
constexpr int kSpeedFieldMax = 210; // kt

// A caller's buffer size as the bounded copies take it.
int CopySize(std::size_t size)
{
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

} // namespace

void CMcduBasePage::RegisterScratchpadReadersVersion()
{
    AddRevision(kRevision);
}

bool CMcduBasePage::IsWhollyOf(const char* text, const char* set)
{
    return text != nullptr && text[0] != '\0' && std::strspn(text, set) == std::strlen(text);
}

int CMcduBasePage::ReadWholeNumber(const char* text)
{
    // A run of 24 digits does not fit an int: it reads as the largest one, so
    // that the callers' range tests refuse it.
    const long long number = std::strtoll(text, nullptr, 10);
    if (number > INT_MAX)
        return INT_MAX;
    if (number < INT_MIN)
        return INT_MIN;
    return static_cast<int>(number);
}

void CMcduBasePage::CopyScratchpadText(char (&local)[kScratchpadTextSize], const char* text)
{
    CopyTextN(local, text, kScratchpadTextSize - 1);
}

int CMcduBasePage::SplitSlashFields(char (&local)[kScratchpadTextSize], const char* text,
                                    char* (&fields)[kSlashFieldCapacity])
{
    CopyScratchpadText(local, text);
    Tokenise(local, "/", fields);
    int count = 0;
    while (count < kSlashFieldCapacity && fields[count] != nullptr)
        ++count;
    return count;
}

bool CMcduBasePage::IsEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

bool CMcduBasePage::StartsWithSlash(const char* text)
{
    return text != nullptr && text[0] == '/';
}

bool CMcduBasePage::HasSlash(const char* text)
{
    return text != nullptr && std::strchr(text, '/') != nullptr;
}

bool CMcduBasePage::HasMinus(const char* text)
{
    return text != nullptr && std::strchr(text, '-') != nullptr;
}

bool CMcduBasePage::HasSingleSlash(const char* text)
{
    if (text == nullptr)
        return false;
    const char* slash = std::strchr(text, '/');
    return slash != nullptr && std::strchr(slash + 1, '/') == nullptr;
}

bool CMcduBasePage::IsAllDigits(const char* text)
{
    return text != nullptr && std::strspn(text, "0123456789") == std::strlen(text);
}

bool CMcduBasePage::IsDecimalText(const char* text)
{
    return IsWhollyOf(text, ".0123456789");
}

bool CMcduBasePage::IsOriginDestinationText(const char* text)
{
    return IsWhollyOf(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ/") && HasSingleSlash(text);
}

bool CMcduBasePage::GetSlashPart(char* buffer, const char* text, std::size_t size, bool first)
{
    if (text == nullptr)
        return false;
    const char* slash = std::strchr(text, '/');
    if (slash == nullptr)
        return false;
    if (first)
        CopyTextN(buffer, text, static_cast<int>(slash - text), CopySize(size));
    else
        BoundedCopy(buffer, slash + 1, CopySize(size));
    return true;
}

int CMcduBasePage::SplitAtSlash(const char* text, char* first, std::size_t firstSize, char* second,
                                std::size_t secondSize)
{
    if (IsEmpty(text))
        return 0;
    char local[kScratchpadTextSize];
    CopyScratchpadText(local, text);
    const int length = static_cast<int>(std::strlen(local));
    char* slash = std::strchr(local, '/');
    if (slash == nullptr) {
        BoundedCopy(first, local, CopySize(firstSize));
        return 0;
    }
    if (slash == local) {
        BoundedCopy(second, local + 1, CopySize(secondSize));
        return 1;
    }
    if (local[length - 1] == '/') {
        CopyTextN(first, local, length - 1, CopySize(firstSize));
        return 1;
    }
    CopyTextN(first, local, static_cast<int>(slash - local), CopySize(firstSize));
    BoundedCopy(second, slash + 1, CopySize(secondSize));
    return 2;
}

bool CMcduBasePage::GetSlashFieldText(const char* text, char* buffer, std::size_t size, int index)
{
    if (IsEmpty(text) || buffer == nullptr || size == 0)
        return false;
    char local[kScratchpadTextSize];
    char* fields[kSlashFieldCapacity] = {};
    if (index < 0 || index >= SplitSlashFields(local, text, fields))
        return false;
    BoundedCopy(buffer, fields[index], CopySize(size));
    return true;
}

bool CMcduBasePage::GetSlashFieldDouble(const char* text, double& value, int index)
{
    if (IsEmpty(text))
        return false;
    char local[kScratchpadTextSize];
    char* fields[kSlashFieldCapacity] = {};
    if (index < 0 || index >= SplitSlashFields(local, text, fields))
        return false;
    return ReadLeadingDouble(fields[index], value);
}

bool CMcduBasePage::GetUnsignedInteger(const char* text, int& value)
{
    if (IsEmpty(text))
        return false;
    if (!IsWhollyOf(text, "0123456789")) {
        SendHelpMessage("Expected an Integer Entry eg 123 or 5 or 2323");
        return false;
    }
    value = ReadWholeNumber(text);
    return true;
}

bool CMcduBasePage::GetIntegerOrZero(const char* text, int& value)
{
    if (text == nullptr)
        return false;
    if (text[0] == '\0') {
        value = 0;
        return true;
    }
    return GetUnsignedInteger(text, value);
}

bool CMcduBasePage::GetSignedInteger(const char* text, int& value)
{
    value = 0;
    if (text == nullptr)
        return false;
    if (text[0] == '\0')
        return true;
    static const char kHelp[] = "Expected an Integer Entry between 0 and 999";
    if (!IsWhollyOf(text, "-+0123456789")) {
        ShowFormatError();
        SendHelpMessage(kHelp);
        return false;
    }
    const int number = ReadWholeNumber(text);
    if (number < 0 || number > 999) {
        ShowMessage("OUT OF RANGE", 0);
        SendHelpMessage(kHelp);
        return false;
    }
    value = number;
    return true;
}

bool CMcduBasePage::GetDecimal(const char* text, double& value)
{
    if (IsEmpty(text))
        return false;
    if (!IsWhollyOf(text, "0123456789.")) {
        SendHelpMessage("Expected an decimal Entry, eg 123.4 or 1.23 or 5.0 or 2.323");
        return false;
    }
    return ReadLeadingDouble(text, value);
}

int CMcduBasePage::GetAirport(const char* ident)
{
    const char* name = ident != nullptr ? ident : "";
    const int index = m_airportLookUp.FindAirportContaining(name);
    if (index == 0)
        SendHelpMessagef("CMcduBasePage::GetAirport->Airport %s is not on the database", name);
    return index;
}

bool CMcduBasePage::ReadScratchpadInteger(ScratchpadRecord& record)
{
    return GetUnsignedInteger(record.text, record.integerValue);
}

bool CMcduBasePage::ReadSpeedField(ScratchpadRecord& record)
{
    if (m_fmcData != nullptr && m_fmcData->FmsPhase == kTakeOffPhase)
        return false;
    if (!IsWhollyOf(record.text, "0123456789")) {
        SendHelpMessage("Expected an Integer Entry NNN eg 123 or 156");
        ShowMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    record.integerValue = ReadWholeNumber(record.text);
    if (record.integerValue < kSpeedFieldMin) {
        SendHelpMessagef("Value of %d too low", record.integerValue);
        ShowMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    if (record.integerValue > kSpeedFieldMax) {
        SendHelpMessagef("Value of %d too high", record.integerValue);
        ShowMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    return true;
}

bool CMcduBasePage::ReadDecimalField(ScratchpadRecord& record)
{
    return GetDecimal(record.text, record.decimalValue);
}

bool CMcduBasePage::ReadOriginDestinationField(ScratchpadRecord& record)
{
    return IsOriginDestinationText(record.text);
}

bool CMcduBasePage::IsIdentInDataBase(ScratchpadRecord& record)
{
    WayPointManager database;
    if (database.FindFirstWayPoint(record.text))
        return true;
    ShowNotInDataBase(record.text);
    return false;
}
