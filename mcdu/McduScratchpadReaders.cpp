// The integer and decimal readers of scratchpad texts that send the pilot's
// help texts, and the readers of the line-select field types.
#include "mcdu/CMcduBasePage.h"

#include "core/CheckedNumbers.h"
#include "core/FmsPhases.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "mcdu/McduTextFunctions.h"
#include "navdata/WayPointManager.h"

namespace {

// Checks the characters of a scratchpad text before converting it, and sends a help text or
// scratchpad message for entries that do not fit. The functions taking a ScratchpadRecord serve
// the line-select fields: the integer and decimal ones hand the record's text to the plain
// readers, while the speed one applies its own phase and range rules. A false return means the
// entry is refused, and the output is then not to be used.
const char kRevision[] = "%Z% KW-P-0001-02 ZZ-MCDU-006 McduScratchpadReaders.cpp $Revision: 1.1 $";

using namespace FmsPhases;

constexpr int kSpeedFieldMin = 100; // kt
constexpr int kSpeedFieldMax = 210; // kt

} // namespace

void CMcduBasePage::RegisterScratchpadReadersVersion()
{
    AddRevision(kRevision);
}

// An empty text is refused without a help text. The value is written only when the whole text is
// digits, so the caller's number survives a refusal.
bool CMcduBasePage::GetUnsignedInteger(const char* text, int& value)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    if (!McduTextFunctions::IsWhollyOf(text, "0123456789")) {
        SendHelpMessage("Expected an Integer Entry eg 123 or 5 or 2323");
        return false;
    }
    value = McduTextFunctions::ReadWholeNumber(text);
    return true;
}

// Differs from GetUnsignedInteger in one case: an empty text counts as 0 and succeeds. Null is
// still refused.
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
    // Cleared before the checks, so value is 0 after a refusal as well as after an empty text,
    // which succeeds.
    value = 0;
    if (text == nullptr)
        return false;
    if (text[0] == '\0')
        return true;
    static const char kHelp[] = "Expected an Integer Entry between 0 and 999";
    if (!McduTextFunctions::IsWhollyOf(text, "-+0123456789")) {
        ShowFormatError();
        SendHelpMessage(kHelp);
        return false;
    }
    const int number = McduTextFunctions::ReadWholeNumber(text);
    // 0 and 999 are accepted; 1000 passes the character test and is refused here, with another
    // scratchpad message than a wrong character gets.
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
    if (McduTextFunctions::IsEmpty(text))
        return false;
    if (!McduTextFunctions::IsWhollyOf(text, "0123456789.")) {
        SendHelpMessage("Expected an decimal Entry, eg 123.4 or 1.23 or 5.0 or 2.323");
        return false;
    }
    return ReadLeadingDouble(text, value);
}

int CMcduBasePage::GetAirport(const char* ident)
{
    const char* name = ident != nullptr ? ident : "";
    const int index = m_airportLookUp.FindAirportContaining(name);
    // Index 0 stands for "not found" and is still returned, so callers must test for it.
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
    // During take-off the field is refused without a message. Without FMC data the phase cannot be
    // tested and the entry is read.
    if (m_fmcData != nullptr && m_fmcData->FmsPhase == kTakeOffPhase)
        return false;
    if (!McduTextFunctions::IsWhollyOf(record.text, "0123456789")) {
        SendHelpMessage("Expected an Integer Entry NNN eg 123 or 156");
        ShowMessage("ENTRY OUT OF RANGE", 0);
        return false;
    }
    // Stored before the range tests, so a refused number stays in the record: 99 and 211 are
    // refused but kept, 100 and 210 are accepted.
    record.integerValue = McduTextFunctions::ReadWholeNumber(record.text);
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
    return McduTextFunctions::IsOriginDestinationText(record.text);
}

bool CMcduBasePage::IsIdentInDataBase(ScratchpadRecord& record)
{
    WayPointManager database;
    if (database.FindFirstWayPoint(record.text))
        return true;
    ShowNotInDataBase(record.text);
    return false;
}
