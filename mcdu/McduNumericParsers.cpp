// The entry parsers of altitudes, flight levels, speeds, QNH, temperature,
// radial, winds, VAPP, time, lateral offset and derate, and the cruise-level
// entry that writes straight into the FMC data block.
#include "mcdu/CMcduBasePage.h"

#include "core/CheckedNumbers.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/Units.h"
#include "mcdu/McduTextFunctions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using Units::kFeetPerMetreLegacy;
using Units::kFootLegacy;
using Units::kHpaPerInHgLegacy;
using Units::kKnotLegacy;
using Units::kNmLegacy;

const char kRevision[] = "%Z% KW-P-0001-02 ZZ-MCDU-005 McduNumericParsers.cpp $Revision: 1.1 $";

// Limits in feet, with the bounds themselves accepted. FL410 is 41000 and passes; FL411 is 41100
// and does not.
constexpr int kMaxAltitudeFeet = 41001;
constexpr int kMinFlightLevelFeet = 4000;
constexpr int kMaxDecisionHeightFeet = 700;

const char kAltitudeHelp[] = "Altitude entry expected to be NNNN, or NNNNN,  eg 1000 or 13000";
const char kFlightLevelHelp[] = "Flight Level entry expected to be FLNNN, or NNN,  eg FL240, 240 or FL320";
const char kMachHelp[] = "Speed entry invalid, expect .NN between 0.4 and 0.82";
const char kKnotsHelp[] = "Speed entry invalid, expect NNN between 100 and 350";
const char kQnhHelp[] = "QNH entry expected to be NNNN, NNN,  or NN.NN,  eg 1013, 980, 29.72";
const char kTemperatureHelp[] = "Temperature entry expected to be NN, -NN or +NN,  eg -23, +10 or 15";
const char kWindHelp[] = "Wind Entry expected to be NNN/NNN that is DIR/SPD, EG 24/7 or 012/14";
const char kWindSpeedHelp[] = "Wind Entry expected to be NNN/NNN that is DIR/SPD, Spd < 200 knts ";
const char kTripWindHelp[] = "Wind Entry expected to be -XXX, HXXX, HDXXX, +XXX, TXXX or TLXXX";
const char kTripWindSpeedHelp[] = "Wind Entry expected to be between 1 and 200 knts";
// Put before a wind help text, with the entry.
const char kEntryWas[] = "scratch pad entry was >%s< %s";
const char kTimeHelp[] = "Expected HHMMSS, or +HHMMSS or -HHMMSS";
const char kOffsetHelp[] = "Expected LNN, or NNL, or RNN, or NNR";

const char kOutOfRange[] = "OUT OF RANGE";
const char kEntryOutOfRange[] = "ENTRY OUT OF RANGE";

// The integer of at most two characters of a time entry; 0 when they hold no number.
int ReadTimePair(const char* text)
{
    // Two characters and a terminator: "1530" reads as 15, and a single last digit "2" as 2.
    char pair[3] = {};
    CopyTextN(pair, text, 2);
    return static_cast<int>(std::strtol(pair, nullptr, 10));
}

} // namespace

void CMcduBasePage::RegisterNumericParsersVersion()
{
    AddRevision(kRevision);
}

// Both bounds are accepted. A refusal is reported to the pilot here, so callers just return false
// and add no message of their own.
bool CMcduBasePage::CheckRange(double min, double value, double max)
{
    if (value > max) {
        SendHelpMessagef("Beyond Max value of %f", max);
        ShowMessage(kOutOfRange, 0);
        return false;
    }
    if (value < min) {
        SendHelpMessagef("below Min value of %f", min);
        ShowMessage(kOutOfRange, 0);
        return false;
    }
    return true;
}

bool CMcduBasePage::GetAltitude(const char* text, double& altitude)
{
    if (!McduTextFunctions::IsWhollyOf(text, "0123456789")) {
        SendHelpMessage(kAltitudeHelp);
        LogMessagef("CMcduBasePage::GetAltitude->Format Error %s", text != nullptr ? text : "");
        ShowFormatError();
        return false;
    }
    // Five digits at most keep the number at 99999 or below before the range check.
    const std::size_t length = std::strlen(text);
    if (length > 5 || length < 1) {
        SendHelpMessage(kAltitudeHelp);
        LogMessagef("CMcduBasePage::GetAltitude->Format Error >%s<", text);
        ShowFormatError();
        return false;
    }
    const int feet = McduTextFunctions::ReadWholeNumber(text);
    if (!CheckRange(0, feet, kMaxAltitudeFeet))
        return false;
    // To the nearest 10 ft, halves up.
    const int tens = static_cast<int>(feet / 10.0 + 0.5);
    // 1234 ft becomes 123 tens, or 1230 ft, and 1235 becomes 1240. The result is in metres and is
    // written on success alone, so a refused entry leaves the caller's value as it was.
    altitude = tens * 10 * Units::kFootLegacy;
    return true;
}

bool CMcduBasePage::GetDecisionHeight(const char* text, double& height)
{
    // The first two letters decide; whatever follows NO is ignored, and the height is 0.
    if (text != nullptr && text[0] == 'N' && text[1] == 'O') {
        height = 0.0;
        return true;
    }
    // Held in a local until the second range check has passed, so that height is not touched by a
    // refusal.
    double metres = 0.0;
    if (!GetAltitude(text, metres))
        return false;
    // This limit sees the height after GetAltitude has rounded it to 10 ft: 706 is tested as 710
    // and refused.
    if (!CheckRange(0, metres * Units::kFeetPerMetreLegacy, kMaxDecisionHeightFeet))
        return false;
    height = metres;
    return true;
}

bool CMcduBasePage::GetFlightLevel(const char* text, double& altitude)
{
    // An empty field is refused without any message, as in several of the parsers below.
    if (McduTextFunctions::IsEmpty(text))
        return false;
    const bool prefixed = text[0] == 'F' && text[1] == 'L';
    const char* digits = prefixed ? text + 2 : text;
    const std::size_t count = std::strlen(digits);
    // The first test admits F and L at any position; the test of the digits then refuses them
    // outside the prefix, as in "2F4".
    if (!McduTextFunctions::IsWhollyOf(text, "FL0123456789") || count < 1 || count > 5 ||
        !McduTextFunctions::IsAllDigits(digits)) {
        SendHelpMessage(kFlightLevelHelp);
        LogMessagef("CMcduBasePage::GetFlightLevel->Format Error %s", text);
        ShowFormatError();
        return false;
    }
    // "FL240", "240" and "24000" all end as 24000 ft, while "5000" is 5000 ft. A prefix forces
    // hundreds whatever the count, so "FL24000" becomes 2400000 and is refused as too high.
    const int number = McduTextFunctions::ReadWholeNumber(digits);
    // Up to three digits are hundreds of feet; four or five, feet.
    const int feet = prefixed || count < 4 ? number * 100 : number;
    if (feet > kMaxAltitudeFeet) {
        SendHelpMessage("Flight Level entry Max is FL410");
        LogMessagef("CMcduBasePage::GetFlightLevel->Above Max FL %s", text);
        ShowMessage(kOutOfRange, 0);
        return false;
    }
    if (feet < kMinFlightLevelFeet) {
        SendHelpMessage("Flight Level entry Min is FL040");
        LogMessagef("CMcduBasePage::GetFlightLevel->below Min FL %s", text);
        ShowMessage(kOutOfRange, 0);
        return false;
    }
    altitude = feet * Units::kFootLegacy;
    return true;
}

bool CMcduBasePage::ReadFlightLevelField(ScratchpadRecord& record)
{
    // On success decimalValue holds the altitude in metres, not the level that was typed.
    return GetFlightLevel(record.text, record.decimalValue);
}

void CMcduBasePage::EnterCruiseFlightLevel(const char* text)
{
    double altitude = 0.0;
    // A refused entry returns before anything is stored, so the previous cruise level remains.
    if (m_fmcData == nullptr || !GetFlightLevel(text, altitude))
        return;
    FmcTextEntry& entry = m_fmcData->CruiseFlightLevel;
    // The text is rebuilt from the altitude and not copied from the entry, so "350" and "FL350"
    // are stored alike.
    McduTextFunctions::FormatFlightLevel(entry.text, sizeof entry.text, altitude);
    m_fmcData->CruiseAltitude = altitude;
    entry.entered = true;
}

void CMcduBasePage::SetCruiseIsaTemperature()
{
    if (m_fmcData == nullptr)
        return;
    // Reads the stored CruiseAltitude, so it has to run after a new level has been entered;
    // EnterCruiseFlightLevel does not call it. The subtraction turns kelvins into degrees Celsius.
    m_fmcData->CruiseIsaTemperature =
        m_atmosphere.Temperature(m_fmcData->CruiseAltitude) - Units::kZeroCelsius;
}

bool CMcduBasePage::GetPerfSpeedOrMach(const char* text, int& value)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    // A decimal point makes the entry a Mach number; without one it is read as knots.
    if (std::strchr(text, '.') != nullptr) {
        double mach = 0.0;
        if (!GetDecimal(text, mach)) {
            SendHelpMessage(kMachHelp);
            ShowFormatError();
            return false;
        }
        // 0.82 is the figure of the help text; entries up to 0.861 are taken.
        if (mach < 0.4 || mach > 0.861) {
            SendHelpMessage(kMachHelp);
            ShowMessage(kEntryOutOfRange, 0);
            return false;
        }
        // One integer carries both kinds: .5 becomes 500, and 250 knots stays 250. Accepted Mach
        // values run from 400 to 861 and knots from 100 to 350, so the ranges do not meet and the
        // value tells which kind it is.
        value = static_cast<int>(mach * 1000.0);
        return true;
    }
    int knots = 0;
    if (!GetUnsignedInteger(text, knots)) {
        SendHelpMessage(kKnotsHelp);
        ShowFormatError();
        return false;
    }
    if (knots < 100 || knots > 350) {
        SendHelpMessage(kKnotsHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    value = knots;
    return true;
}

bool CMcduBasePage::GetQnh(const char* text, int& qnh)
{
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    // A point in third place marks inches of mercury, as in 29.92. The length test comes first and
    // also keeps a null text from being read.
    const bool inches = length >= 3 && text[2] == '.';
    if (length < 3 || length > (inches ? 5u : 4u)) {
        SendHelpMessage(kQnhHelp);
        LogMessagef("CMcduBasePage::GetQnh->Format Error >%s<", text != nullptr ? text : "");
        ShowFormatError();
        return false;
    }
    int hpa = 0;
    // Inches are converted and cut to whole hectopascals, 29.92 giving 1013, so that the limits
    // below apply to both forms of entry.
    if (inches) {
        double inHg = 0.0;
        if (GetDecimal(text, inHg))
            hpa = static_cast<int>(inHg * Units::kHpaPerInHgLegacy);
    } else {
        GetUnsignedInteger(text, hpa);
    }
    // A number that cannot be read stays 0 and is refused as below the minimum.
    if (hpa > 1050) {
        SendHelpMessage("Beyond Max QNH of 1050, 31.01");
        ShowMessage(kOutOfRange, 0);
        return false;
    }
    if (hpa < 950) {
        SendHelpMessage("Below Min QNH of 950, 28.06");
        ShowMessage(kOutOfRange, 0);
        return false;
    }
    qnh = hpa;
    return true;
}

bool CMcduBasePage::GetTemp(const char* text, int& temperature)
{
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    int sign = 1;
    const char* digits = text;
    // The sign is taken off here because the number is read by the unsigned parser. It still
    // counts towards the length limit of four.
    if (length >= 1 && (text[0] == '-' || text[0] == '+')) {
        sign = text[0] == '-' ? -1 : 1;
        ++digits;
    }
    int number = 0;
    // The length is tested first, so a null text, which has length 0, is refused before the digits
    // are read.
    if (length < 1 || length > 4 || !GetUnsignedInteger(digits, number)) {
        SendHelpMessage(kTemperatureHelp);
        LogMessagef("CMcduBasePage::GetTemp->Input  Error >%s<", text != nullptr ? text : "");
        ShowFormatError();
        return false;
    }
    const int value = sign * number;
    // Tested with the sign applied: "+100" has an acceptable length and is refused here.
    if (!CheckRange(-99, value, 99))
        return false;
    temperature = value;
    return true;
}

bool CMcduBasePage::GetRadial(const char* text, int& radial)
{
    if (!McduTextFunctions::IsAllDigits(text)) {
        SendHelpMessage("Radial entry expected to be 000 - 360, eg 230, 012, 359 ");
        LogMessagef("CMcduBasePage::GetRadial->Format Error >%s<", text != nullptr ? text : "");
        ShowFormatError();
        return false;
    }
    // An empty text reads as radial 0.
    const int number = McduTextFunctions::ReadWholeNumber(text);
    // 0 and 360 are both accepted and passed on as typed; they are not folded into one value.
    if (!CheckRange(0, number, 360))
        return false;
    radial = number;
    return true;
}

bool CMcduBasePage::GetWind(const char* text, double& direction, double& speed)
{
    // CLR counts as a valid entry and sets a calm wind, so the caller gets true.
    if (text != nullptr && McduTextFunctions::IsClr(text)) {
        direction = 0.0;
        speed = 0.0;
        return true;
    }
    if (McduTextFunctions::IsEmpty(text))
        return false;
    char local[McduTextFunctions::kScratchpadTextSize];
    char* fields[McduTextFunctions::kSlashFieldCapacity] = {};
    // Exactly two fields are required: "240/20" is taken, while "240" and "240/20/5" are refused.
    if (!McduTextFunctions::IsWhollyOf(text, "0123456789/") ||
        McduTextFunctions::SplitSlashFields(local, text, fields) != 2) {
        SendHelpMessage(kWindHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    double degrees = 0.0;
    double knots = 0.0;
    ReadLeadingDouble(fields[0], degrees);
    ReadLeadingDouble(fields[1], knots);
    if (degrees > 360.0 || degrees < 0.0) {
        SendHelpMessagef(kEntryWas, text, kWindHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    if (knots > 200.0 || knots < 0.0) {
        SendHelpMessagef(kEntryWas, text, kWindSpeedHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    // The direction stays in degrees and the speed becomes metres per second: 240/20 gives 240 and
    // about 10.3.
    direction = degrees;
    speed = knots * Units::kKnotLegacy;
    return true;
}

bool CMcduBasePage::GetTripWind(const char* text, double& component)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    const std::size_t length = std::strlen(text);
    // The check for an empty text above has to stay ahead of this line, because strchr also finds
    // the terminator and would accept an empty text as a valid first letter.
    bool valid = length <= 5 && std::strchr("+-HT", text[0]) != nullptr;
    int knots = 0;
    // D or L is accepted in second place only, so "TL025" reads as 25 knots and "T2L5" is refused.
    // With five characters at most the number cannot exceed 9999.
    for (std::size_t i = 1; valid && i < length; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            knots = knots * 10 + (c - '0');
        else if (i != 1 || (c != 'D' && c != 'L'))
            valid = false;
    }
    if (!valid) {
        SendHelpMessagef(kEntryWas, text, kTripWindHelp);
        ShowFormatError();
        return false;
    }
    if (knots > 200) {
        SendHelpMessagef(kEntryWas, text, kTripWindSpeedHelp);
        ShowMessage(kEntryOutOfRange, 0);
        return false;
    }
    const bool tail = text[0] == '+' || text[0] == 'T';
    // Tailwind is positive and headwind negative, in metres per second: "H30" gives about -15.4
    // and "T30" about 15.4.
    component = (tail ? 1.0 : -1.0) * knots * Units::kKnotLegacy;
    return true;
}

bool CMcduBasePage::GetVapp(const char* text, int& vapp)
{
    // CLR is not handled as a deletion here; the result is false without a message, and vapp is
    // unchanged.
    if (text == nullptr || McduTextFunctions::IsClr(text))
        return false;
    // Refusals in this parser send a help text and return false, without calling ShowMessage or
    // ShowFormatError.
    if (text[0] != '\0' && !McduTextFunctions::IsWhollyOf(text, "0123456789")) {
        SendHelpMessage("Expected an Integer Entry eg 123 or 5 or 2323");
        return false;
    }
    // An empty text reads as 0 and is refused as too low.
    const int knots = McduTextFunctions::ReadWholeNumber(text);
    if (knots < 100) {
        SendHelpMessagef("VAPP entry too low at %s knots", text);
        return false;
    }
    if (knots > 350) {
        SendHelpMessagef("VAPP entry too high at %s knots", text);
        return false;
    }
    vapp = knots;
    return true;
}

bool CMcduBasePage::GetTime(const char* text, TimeEntry& time)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    // Counts the sign as well, so "+0130" is the shortest signed entry, read as 1 hour 30 minutes.
    if (std::strlen(text) < 5) {
        SendHelpMessage(kTimeHelp);
        LogMessagef("CMcduBasePage::GetTime  Error >%s< too short text", text);
        ShowFormatError();
        return false;
    }
    char local[8] = {};
    // Room for a sign and six digits; further characters are dropped without an error.
    CopyTextN(local, text, 7);
    int sign = 0;
    const char* digits = local;
    if (local[0] == '-' || local[0] == '+') {
        sign = local[0] == '-' ? -1 : 1;
        ++digits;
    }
    const std::size_t count = std::strlen(digits);
    const int hours = ReadTimePair(digits);
    const int minutes = count > 2 ? ReadTimePair(digits + 2) : 0;
    // The length test keeps the read inside the text when fewer than six digits were typed.
    // "12345" gives 12 hours, 34 minutes and 5 seconds.
    const int seconds = count > 4 ? ReadTimePair(digits + 4) : 0;
    if (hours > 23 || hours < 0 || minutes > 59 || minutes < 0 || seconds > 59 || seconds < 0) {
        SendHelpMessage("Expected +/- HHMMS  range 0-235959");
        LogMessagef("CMcduBasePage::GetTime   Error >%s< out of range", text);
        ShowMessage(kOutOfRange, 0);
        return false;
    }
    time.sign = sign;
    time.hours = hours;
    time.minutes = minutes;
    time.seconds = seconds;
    // The total carries no sign: "-013000" gives 5400 with sign -1, and the caller has to combine
    // them. Sign 0 means that none was typed.
    time.totalSeconds = hours * 3600 + minutes * 60 + seconds;
    return true;
}

bool CMcduBasePage::GetOffset(const char* text, double& offset)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    if (std::strlen(text) > 3) {
        SendHelpMessage(kOffsetHelp);
        LogMessagef("CMcduBasePage::GetOffset  Error >%s< too long text", text);
        ShowFormatError();
        return false;
    }
    // L is looked for first and R only if there is no L.
    const char* letter = std::strchr(text, 'L');
    const bool left = letter != nullptr;
    if (!left)
        letter = std::strchr(text, 'R');
    if (letter == nullptr) {
        SendHelpMessage(kOffsetHelp);
        LogMessagef("CMcduBasePage::GetOffset  Error >%s< not accepted", text);
        ShowFormatError();
        return false;
    }
    // The digits follow a leading letter and precede a trailing one.
    char digits[3] = {};
    // The position of the letter says where the digits are: "L05" has it at 0 and gives "05", "5L"
    // at 1 gives "5", and "12R" at 2 gives "12".
    const int position = static_cast<int>(letter - text);
    if (position == 0)
        CopyTextN(digits, text + 1, 2);
    else if (position == 1)
        CopyTextN(digits, text, 1);
    else
        CopyTextN(digits, text, 2);
    double miles = 0.0;
    ReadLeadingDouble(digits, miles);
    if (miles < 1.0 || miles > 50.0) {
        SendHelpMessage("Expected LNN, or NNL, or RNN, or NNR range 1-50");
        LogMessagef("CMcduBasePage::GetOffset  Error >%s< out of range", text);
        ShowMessage(kOutOfRange, 0);
        return false;
    }
    // Left is positive and right negative, converted from nautical miles to metres; "12R" becomes
    // -12 miles.
    offset = (left ? 1.0 : -1.0) * miles * Units::kNmLegacy;
    return true;
}

bool CMcduBasePage::GetDerate(const char* text, bool& d1, bool& d2)
{
    if (McduTextFunctions::IsEmpty(text))
        return false;
    // Accepted entries set both flags, so at most one of them is true afterwards. CLR clears both,
    // and a refused entry leaves them as they were.
    if (McduTextFunctions::IsClr(text)) {
        d1 = false;
        d2 = false;
        return true;
    }
    if (MatchIgnoringSpaces(text, "D1")) {
        d1 = true;
        d2 = false;
        return true;
    }
    if (MatchIgnoringSpaces(text, "D2")) {
        d1 = false;
        d2 = true;
        return true;
    }
    SendHelpMessage("Expected D1 or D2 or CLR");
    LogMessagef("CMcduBasePage::GetDerate  Error >%s< not understood", text);
    ShowFormatError();
    return false;
}
