// The option file reader of CIniRead: units, pilot in command, joystick,
// display-update options, engine and aircraft type, call-outs, GPWS
// thresholds and display options, into the record's options block.

#include "core/CIniRead.h"

#include "core/CheckedNumbers.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {
// The three sections of the option file used here. MAIN_OPTIONS holds general settings such as
// units and pilot in command, while OPTIONS holds engine, aircraft, call-outs, GPWS and display
// entries.
const char kOptions[] = "OPTIONS";
const char kMainOptions[] = "MAIN_OPTIONS";
const char kJoystick[] = "JOY_STICK";
// Option values are read into buffers of 30 characters.
constexpr int kValueSize = 30;
// What the numbers can sensibly hold; a number outside is refused like a missing
// key (a button number keeps its low byte).
constexpr double kMaxSensitivity = 100.0;
// Dead bands run from 0 to this limit, whereas the sensitivities run from minus to plus their
// limit, so a negative sensitivity is accepted.
constexpr double kMaxDeadBand = 100.0;
constexpr double kMaxGpwsThreshold = 20000.0; // ft or ft/min

// Both limits are inclusive. A NaN fails both comparisons and so counts as out of range.
bool InRange(double value, double low, double high)
{
    return value >= low && value <= high;
}

// Changes the text in place, which must end in a null. The cast to unsigned char is needed because
// std::toupper is undefined for negative values other than EOF, and a plain char above 127 may be
// negative.
void ToUpper(char* text)
{
    for (char* c = text; *c != '\0'; ++c) {
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
}

bool Contains(const char* text, const char* part)
{
    return std::strstr(text, part) != nullptr;
}

int Length(const char* text)
{
    return static_cast<int>(std::strlen(text));
}
} // namespace

// Returns false only when the read cannot be started. A missing item costs at most a warning and a
// default, and the read carries on to the next, so true does not mean that every item was found.
bool CIniRead::ReadOptionFile(int /*unused*/)
{
    if (!StartRead("CIniRead::ReadOptionFile", "Reading Option File ... ")) {
        return false;
    }
    if (ReadIterationRate()) {
        // Copied only after a successful rate read; otherwise the copy keeps the value it already
        // had.
        m_record->options.frameRateCopy = m_record->frameControl.iterationRate;
    } else {
        Warn("Iteration rate not specified", "Default value used, if required");
    }
    if (!ReadUnits()) {
        Warn("units kg or lbs specified", "Defaulted to kg");
    }
    if (!ReadPilotInCommand()) {
        Warn("Pilot In Command not specified", "Default to Captain");
    }
    if (!ReadJoystick()) {
        Warn("Joy Stick parameters not specified", "Default to standard");
    }
    if (!ReadFullUpdate()) {
        Warn("Full graphic Update option not present", "Default to slower rate screen updates");
    }
    if (!ReadStandbySmooth()) {
        Warn("Smooth graphic update for Stndby Instr.option not present",
             "Default to slower rate Stndby updates");
    }
    if (!ReadInitEng()) {
        Warn("Allow MCDU INIT entry after engine start option not present",
             "Default to allow MCDU INIT entry after engine start");
    }
    if (!ReadEngine()) {
        // The fallback is set here and not in ReadEngine, which returns false only when the key
        // could not be read. A value naming no listed engine returns true and leaves the record's
        // engine type as it was.
        m_record->options.engineType = 3;
        Warn("No engine specified in options file", "Using generic engine model");
    }
    if (!ReadAircraft()) {
        m_record->options.aircraftType = 10;
        Warn("No aircraft specified in options file", "Using A320 model");
    }
    ReadCallOuts();
    // The defaults must be in the record before ReadGpws runs, because it hands each present value
    // back whenever an entry is missing or refused. In the opposite order the defaults would
    // overwrite what the file gave.
    SetGpwsDefaults();
    ReadGpws();
    // The results of these reads are ignored: a missing rudder, call-out, threshold or display
    // entry raises no warning here.
    ReadAutoRudder();
    ReadDisplayOptions();
    DeleteReader();
    return true;
}

// Null and any text outside 2 to 20 characters are refused before conversion, so "0.5" is passed
// on and a single character is not. The integer parsers below accept one character as well.
bool CIniRead::ParseDouble(const char* text, double& destination)
{
    if (text == nullptr) {
        return false;
    }
    const int length = Length(text);
    if (length < 2 || length > 20) {
        return false;
    }
    return ReadLeadingDouble(text, destination);
}

bool CIniRead::ParseInt(const char* text, int& destination)
{
    if (text == nullptr) {
        return false;
    }
    const int length = Length(text);
    if (length < 1 || length > 20) {
        return false;
    }
    return ReadLeadingInt(text, destination);
}

bool CIniRead::ParseLong(const char* text, long& destination)
{
    if (text == nullptr) {
        return false;
    }
    const int length = Length(text);
    if (length < 1 || length > 20) {
        return false;
    }
    return ReadLeadingLong(text, destination);
}

// True for text of 1 to 10 characters containing one of three exact spellings. " true " passes;
// "tRUE" fails on its case, and "true (default)" fails because it has 14 characters.
bool CIniRead::IsTrueText(const char* text)
{
    if (text == nullptr) {
        return false;
    }
    const int length = Length(text);
    return length >= 1 && length <= 10 &&
           (Contains(text, "True") || Contains(text, "true") || Contains(text, "TRUE"));
}

bool CIniRead::ReadUnits()
{
    // Set before the read so that a missing entry leaves kilograms selected.
    m_record->options.weightsInKilograms = 1;
    char value[kValueSize];
    if (!ReadValue(kMainOptions, "UNITS", value, kValueSize)) {
        return false;
    }
    // Only the first character decides: "kg" and "Kilo" give 1, anything else, such as "LBS",
    // gives 0.
    m_record->options.weightsInKilograms = (value[0] == 'K' || value[0] == 'k') ? 1 : 0;
    return true;
}

bool CIniRead::ReadPilotInCommand()
{
    char value[kValueSize];
    if (!ReadValue(kMainOptions, "PIC", value, kValueSize)) {
        return false;
    }
    ToUpper(value);
    struct Choice
    {
        const char* text;
        int pilot;
    };
    // The entries are searched as parts of the upper-cased value and the first hit wins, so "First
    // Officer" becomes "FIRST OFFICER" and selects 1. If none matches, the record keeps its pilot
    // and the function still returns true.
    static const Choice kChoices[] = {{"CAPTAIN", 0}, {"LEFT", 0}, {"F/O", 1}, {"FIRST", 1}, {"RIGHT", 1}};
    for (const Choice& choice : kChoices) {
        if (Contains(value, choice.text)) {
            m_record->options.pilotInCommand = choice.pilot;
            break;
        }
    }
    return true;
}

// Counts the entries it could use and returns false only when there were none, which is what makes
// the caller warn. A single usable entry is enough for true.
bool CIniRead::ReadJoystick()
{
    OptionsArea& options = m_record->options;
    int used = 0;
    char value[kValueSize];
    double number = 0.0;
    // A field changes only when its entry is found, parses and lies in range. With PITCH_DB at
    // "150.0" the limit of 100 is exceeded, so the dead band stays as it was and the count does
    // not rise.
    auto readNumber = [&](const char* key, double& field, double low, double high) {
        if (ReadValue(kJoystick, key, value, kValueSize) && ParseDouble(value, number) &&
            InRange(number, low, high)) {
            field = number;
            ++used;
        }
    };
    // The packed record's doubles are written through a local copy.
    double pitchSens = options.pitchSensitivity, pitchDb = options.pitchDeadBand;
    double rollSens = options.rollSensitivity, rollDb = options.rollDeadBand;
    double yawSens = options.yawSensitivity, yawDb = options.yawDeadBand;
    double tillerSens = options.tillerSensitivity, tillerDb = options.tillerDeadBand;
    double thrustSens = options.thrustSensitivity, thrustDb = options.thrustDeadBand;
    readNumber("PITCH_SENS", pitchSens, -kMaxSensitivity, kMaxSensitivity);
    readNumber("PITCH_DB", pitchDb, 0.0, kMaxDeadBand);
    readNumber("ROLL_SENS", rollSens, -kMaxSensitivity, kMaxSensitivity);
    readNumber("ROLL_DB", rollDb, 0.0, kMaxDeadBand);
    readNumber("YAW_SENS", yawSens, -kMaxSensitivity, kMaxSensitivity);
    readNumber("YAW_DB", yawDb, 0.0, kMaxDeadBand);
    readNumber("TLR_DB", tillerDb, 0.0, kMaxDeadBand);
    readNumber("TLR_SENS", tillerSens, -kMaxSensitivity, kMaxSensitivity);
    readNumber("THRUST_SENS", thrustSens, -kMaxSensitivity, kMaxSensitivity);
    readNumber("THRUST_DB", thrustDb, 0.0, kMaxDeadBand);
    options.pitchSensitivity = pitchSens;
    options.pitchDeadBand = pitchDb;
    options.rollSensitivity = rollSens;
    options.rollDeadBand = rollDb;
    options.yawSensitivity = yawSens;
    options.yawDeadBand = yawDb;
    options.tillerSensitivity = tillerSens;
    options.tillerDeadBand = tillerDb;
    options.thrustSensitivity = thrustSens;
    options.thrustDeadBand = thrustDb;

    // These defaults must precede the local copies taken below, which carry them through when a
    // key is missing. The brake and thrust reverse buttons get no default and keep the record's
    // present values.
    options.apDisconnectButton = 1;
    options.athrDisconnectButton = 2;
    options.pushToTalkButton = 0;
    int button = 0;
    auto readButton = [&](const char* key, std::uint8_t& field) {
        if (ReadValue(kJoystick, key, value, kValueSize) && ParseInt(value, button)) {
            // The mask wraps numbers that do not fit a byte: 258 is stored as 2 and -1 as 255.
            field = static_cast<std::uint8_t>(button & 0xFF);
            ++used;
        }
    };
    std::uint8_t ptt = options.pushToTalkButton, ap = options.apDisconnectButton;
    std::uint8_t at = options.athrDisconnectButton, brake = options.brakeButton;
    std::uint8_t reverse = options.thrustReverseButton;
    readButton("PTT_BUTTON", ptt);
    readButton("AP_BUTTON", ap);
    readButton("AT_BUTTON", at);
    readButton("BRAKE_BUTTON", brake);
    readButton("THRUST_REV_BUTTON", reverse);
    options.pushToTalkButton = ptt;
    options.apDisconnectButton = ap;
    options.athrDisconnectButton = at;
    options.brakeButton = brake;
    options.thrustReverseButton = reverse;

    // Each lever: one of its three axis flags; the Z axis unless a slider is named.
    auto readLever = [&](const char* key, std::uint8_t& zAxis, std::uint8_t& slider1, std::uint8_t& slider2) {
        // Clearing all three first ensures that exactly one flag is set on return, whichever
        // branch is taken.
        zAxis = slider1 = slider2 = 0;
        if (!ReadValue(kJoystick, key, value, kValueSize)) {
            zAxis = 1;
            return;
        }
        // Any value found counts as used, even one that names no slider and so selects the Z axis.
        // A missing key also selects the Z axis but is not counted.
        ++used;
        if (MatchIgnoringSpaces(value, "SLDR_1")) {
            slider1 = 1;
        } else if (MatchIgnoringSpaces(value, "SLDR_2")) {
            slider2 = 1;
        } else {
            zAxis = 1;
        }
    };
    std::uint8_t lz = 0, l1 = 0, l2 = 0, rz = 0, r1 = 0, r2 = 0;
    readLever("THRUST_LEVER_L", lz, l1, l2);
    readLever("THRUST_LEVER_R", rz, r1, r2);
    options.leftLeverZAxis = lz;
    options.leftLeverSlider1 = l1;
    options.leftLeverSlider2 = l2;
    options.rightLeverZAxis = rz;
    options.rightLeverSlider1 = r1;
    options.rightLeverSlider2 = r2;
    return used > 0;
}

// Clears the flag first, so a missing key and a value without "True" or "true" both give 0. The
// return value tells the two apart: it says whether the key was read, not whether the option is
// on.
bool CIniRead::ReadFlag(const char* section, const char* key, unsigned char& flag)
{
    flag = 0;
    char value[kValueSize];
    if (!ReadValue(section, key, value, kValueSize)) {
        return false;
    }
    if (Contains(value, "True") || Contains(value, "true")) {
        flag = 1;
    }
    return true;
}

bool CIniRead::ReadFullUpdate()
{
    unsigned char flag = 0;
    const bool found = ReadFlag(kMainOptions, "FULL_UPDATE", flag);
    // Written whether or not the key was found, so a missing option switches the full update off
    // instead of keeping an earlier setting.
    m_record->options.fullGraphicUpdate = flag;
    return found;
}

bool CIniRead::ReadStandbySmooth()
{
    unsigned char flag = 0;
    const bool found = ReadFlag(kMainOptions, "STNDBY_SMOOTH", flag);
    m_record->options.smoothStandbyUpdate = flag;
    return found;
}

bool CIniRead::ReadInitEng()
{
    unsigned char flag = 0;
    // The found result matters here because the default is on: "False" in the file stores 0, while
    // a missing key stores 1.
    const bool found = ReadFlag(kMainOptions, "INIT_ENG", flag);
    // Without the option MCDU INIT entries stay allowed after engine start.
    m_record->options.initEntryAfterEngineStart = found ? flag : 1;
    return found;
}

bool CIniRead::ReadAutoRudder()
{
    unsigned char flag = 0;
    const bool found = ReadFlag(kMainOptions, "AUTO_RUDDER", flag);
    m_record->options.autoRudder = flag;
    return found;
}

bool CIniRead::ReadEngine()
{
    char value[kValueSize];
    if (!ReadValue(kOptions, "ENGINE", value, kValueSize)) {
        return false;
    }
    ToUpper(value);
    struct Type
    {
        const char* name;
        int code;
    };
    // Matched as parts of the upper-cased value, so "ge_cf6" gives 1. No name contains another, so
    // the order of this table does not affect the result.
    static const Type kEngines[] = {{"GENERIC", 3},   {"PW_4000", 2},  {"GE_CF6", 1}, {"RR_TRENT_700", 0},
                                    {"IAE_V2500", 4}, {"GE_CFM56", 5}, {"PW6000", 6}};
    for (const Type& type : kEngines) {
        if (Contains(value, type.name)) {
            m_record->options.engineType = type.code;
            break;
        }
    }
    return true;
}

bool CIniRead::ReadAircraft()
{
    char value[kValueSize];
    if (!ReadValue(kOptions, "AIRCRAFT", value, kValueSize)) {
        return false;
    }
    ToUpper(value);
    struct Type
    {
        const char* name;
        int code;
    };
    // Longer names first where a shorter one would also match.
    static const Type kAircraft[] = {{"A318", 14}, {"A319", 12},    {"A320", 13},
                                     {"A321", 11}, {"A330_200", 8}, {"A330_100", 8},
                                     {"A330", 9},  {"A340_200", 5}, {"A340", 6}};
    // Stops at the first match, which is why the table order counts: "A330_200" gives 8, while
    // "A330_300" falls through to the plain "A330" and gives 9.
    for (const Type& type : kAircraft) {
        if (Contains(value, type.name)) {
            m_record->options.aircraftType = type.code;
            break;
        }
    }
    return true;
}

bool CIniRead::ReadCallOuts()
{
    OptionsArea& options = m_record->options;
    options.spareCallout = 0;
    // All call-outs start switched off, so one without an entry stays silent even if an earlier
    // read had enabled it.
    std::memset(options.radioAltitudeCallouts, 0, sizeof options.radioAltitudeCallouts);
    struct CallOut
    {
        const char* key;
        int index; // in record order: 500 ft first
    };
    // The index runs against the height: 10 ft is stored in element 9 and 500 ft in element 0. Key
    // and index must stay paired if entries are changed.
    static const CallOut kCallOuts[] = {{"CALL_OUT_10", 9},  {"CALL_OUT_20", 8},  {"CALL_OUT_30", 7},
                                        {"CALL_OUT_40", 6},  {"CALL_OUT_50", 5},  {"CALL_OUT_100", 4},
                                        {"CALL_OUT_200", 3}, {"CALL_OUT_300", 2}, {"CALL_OUT_400", 1},
                                        {"CALL_OUT_500", 0}};
    char value[kValueSize];
    for (const CallOut& callOut : kCallOuts) {
        if (ReadValue(kOptions, callOut.key, value, kValueSize)) {
            options.radioAltitudeCallouts[callOut.index] = IsTrueText(value) ? 1 : 0;
        }
    }
    return true;
}

void CIniRead::SetGpwsDefaults()
{
    OptionsArea& options = m_record->options;
    options.gpwsSinkRate = -3000.0;
    options.gpwsPullUp = -4000.0;
    // ReadGpws has no key for this threshold, so each option file read puts it back to this value.
    options.gpwsThirdThreshold = -2000.0;
    options.gpwsDontSink = -500.0;
    options.gpwsTooLowGear = 700.0;
    options.gpwsTooLowFlaps = 1000.0;
    options.gpwsGlideSlope = 100.0;
}

bool CIniRead::ReadGpws()
{
    OptionsArea& options = m_record->options;
    char value[kValueSize];
    double number = 0.0;
    // Returns the parsed number, or the current value when the entry is missing, does not parse or
    // lies beyond 20000 either way. A sink rate of "-25000.0" is therefore refused and the default
    // of -3000 stays.
    auto read = [&](const char* key, double current) {
        if (ReadValue(kOptions, key, value, kValueSize) && ParseDouble(value, number) &&
            InRange(number, -kMaxGpwsThreshold, kMaxGpwsThreshold)) {
            return number;
        }
        return current;
    };
    options.gpwsSinkRate = read("GPWS_SINK_RATE", options.gpwsSinkRate);
    options.gpwsPullUp = read("GPWS_PULL_UP", options.gpwsPullUp);
    options.gpwsTooLowFlaps = read("GPWS_TOO_LOW_FLAPS", options.gpwsTooLowFlaps);
    options.gpwsTooLowGear = read("GPWS_TOO_LOW_GEAR", options.gpwsTooLowGear);
    options.gpwsDontSink = read("GPWS_DONT_SINK", options.gpwsDontSink);
    options.gpwsGlideSlope = read("GPWS_GLIDE_SLOPE", options.gpwsGlideSlope);
    return true;
}

// Each flag is written only when its key is found. No default is set here, so a missing entry
// keeps what the record already holds, unlike the options read through ReadFlag.
bool CIniRead::ReadDisplayOptions()
{
    OptionsArea& options = m_record->options;
    char value[kValueSize];
    if (ReadValue(kOptions, "EWD_A330", value, kValueSize)) {
        options.a330Ewd = IsTrueText(value) ? 1 : 0;
    }
    if (ReadValue(kOptions, "SD_A330_FUEL", value, kValueSize)) {
        options.a330FuelSdPage = IsTrueText(value) ? 1 : 0;
    }
    if (ReadValue(kOptions, "INIT_PAGE_3", value, kValueSize)) {
        options.initPage3 = IsTrueText(value) ? 1 : 0;
    }
    return true;
}
