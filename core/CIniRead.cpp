/*
 * Reads settings from an ini file into the shared record or into a caller's buffer. The lookups
 * pass through GetInitData, which finds the value, treats it as a path where the section calls for
 * it and tests that the file or folder exists. The full read walks a table of paths, then takes
 * the options, and its mode decides how far it goes. The m_last members describe the latest lookup
 * alone, so they must be used before the next one, while m_refusals gathers over a whole read. A
 * full read drops its reader on every exit; OpenReader keeps one for the ReadItem calls that
 * follow.
 */
#include "core/CIniRead.h"

#include "core/CheckedNumbers.h"
#include "core/TextFunctions.h"
#include "core/record/GenericSimSharedMemory.h"
#include "platform/ProgramPaths.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {
const char kReadIniFile[] = "CIniRead::ReadIniFile";
// The section names steer GetInitData, which searches them for "FILE" and "PATH": DIRECTORY_PATHS
// values must be existing folders, FILES values existing files, and OPTIONS values are taken as
// plain text.
const char kDirectoryPaths[] = "DIRECTORY_PATHS";
const char kFiles[] = "FILES";
const char kOptions[] = "OPTIONS";

bool StartsWithParentFolder(const char* value)
{
    // The tests run left to right and stop at the terminator, so a value shorter than three
    // characters is not read past its end.
    return value[0] == '.' && value[1] == '.' && (value[2] == '\\' || value[2] == '/');
}

void CutTo(std::string& text, std::size_t length)
{
    if (text.size() > length) {
        text.resize(length);
    }
}
} // namespace

// One folder or data-file entry of the full read.
struct CIniRead::PathItem
{
    enum Target
    {
        kRecordField,
        kMainPictureName,
        kFoMainPictureName,
    };
    const char* section;
    const char* key;
    Target target;
    // Points to a member of the record's paths, not to memory, so one static table serves
    // whichever record is attached. It is null for the two picture names, which go to this
    // object's own buffers.
    char (ConfigurationPaths::*field)[1000];
    int maskBit;             // 0: never required
    const char* failureText; // when required and missing
    const char* warningWhat; // when optional and missing; null: silent
    const char* warningConsequence;
};

CIniRead::CIniRead() : m_fileName("No Name")
{
    Reset();
}

CIniRead::CIniRead(const char* fileName) : m_fileName(fileName != nullptr ? fileName : "")
{
    Reset();
}

CIniRead::CIniRead(GenericSimSharedMemory* record, const char* fileName)
{
    Set(record, fileName);
}

CIniRead::CIniRead(GenericSimSharedMemory* record, const std::string& fileName)
{
    Set(record, fileName.c_str());
}

CIniRead::~CIniRead()
{
    DeleteReader();
}

void CIniRead::Reset()
{
    // The full read tests the mode for 0 and 1 only, so 4 stands for a read that goes through to
    // the sound folder.
    m_mode = 4;
    m_levelCount = 1;
    m_alternativeLayout = false;
    m_noQuestion = false;
    m_mainPicture[0] = '\0';
    m_foMainPicture[0] = '\0';
}

// Settings of an earlier read are cleared before the new record and file name are taken. The
// record is only referenced: nothing here deletes it, so it must outlive the reads.
void CIniRead::Set(GenericSimSharedMemory* record, const char* fileName)
{
    Reset();
    m_record = record;
    m_attached = record != nullptr;
    m_fileName = fileName != nullptr ? fileName : "";
}

void CIniRead::DeleteReader()
{
    m_reader.reset();
}

// Each level removes one trailing component from the program's path. For /opt/sim/bin/app and the
// value ../data, one level joins /opt/sim/bin with ../data, and two levels join /opt/sim with it.
// The first level removes the program's own name, so a count of 1 means the program's folder.
std::string CIniRead::ResolveProgramRelative(const char* value, const std::string& programFile,
                                             int levelCount)
{
    std::string folder = programFile;
    for (int level = 0; level < levelCount; ++level) {
        const std::size_t cut = folder.find_last_of("\\/");
        if (cut == std::string::npos) {
            // More levels than the path has separators leave an empty folder, so the result starts
            // with "/" followed by the value.
            folder.clear();
            break;
        }
        folder.resize(cut);
    }
    std::string result = NormalisePath(folder + "/" + (value != nullptr ? value : ""));
    CutTo(result, kMaxValueLength);
    return result;
}

// Returns false in two different ways. A missing key leaves m_lastRefused false and the
// destination untouched; a path that is present but does not exist goes through Refuse, which sets
// the flag and records the entry. Callers rely on that difference to choose their message.
bool CIniRead::GetInitData(IniItemRequest& item, bool report)
{
    // A lookup that succeeds leaves this single space as its message, so text from an earlier
    // failure does not linger.
    m_lastMessage.assign(1, ' ');
    m_lastRefused = false;
    m_lastValueCut = false;
    std::string used = "Using Data File : ";
    const std::string section = item.section != nullptr ? item.section : "";
    const std::string key = item.key != nullptr ? item.key : "";

    char value[kTextSize];
    if (item.reader == nullptr || !item.reader->LookForValue(section.c_str(), key.c_str(), value)) {
        m_lastMessage = "Tag >" + key + "< not found under Title >" + section + "< in initialisation file";
        return false;
    }
    // The cut must be noted before the terminator is written, since the length is lost afterwards.
    // The number readers depend on the flag: a number cut short could still read as a valid but
    // different one.
    m_lastValueCut = std::strlen(value) > static_cast<std::size_t>(kMaxValueLength);
    value[kMaxValueLength] = '\0';

    // Folders beginning with "..\" are relative to the program; paths take "/" here.
    const char* start = SkipLeadingSpaces(value);
    std::string result;
    // This test comes before the section tests, so a value with a leading parent folder is
    // resolved against the program in any section, OPTIONS included.
    if (StartsWithParentFolder(start)) {
        result = ResolveProgramRelative(start, ProgramFilePath(), m_levelCount);
    } else if (section.find("FILE") != std::string::npos || section.find("PATH") != std::string::npos) {
        result = NormalisePath(start);
    } else {
        result = start;
    }
    CutTo(result, kMaxValueLength);
    // The copy comes before the existence test, so a refused path still stands in the destination.
    // A false return therefore does not mean that the destination kept its former content.
    BoundedCopy(item.destination, result.c_str(), item.size);

    const std::string missing =
        "Tag >" + key + "< " + "identifies >" + result + "< " + " but it appears not to exist";
    // "FILE" is tested before "PATH", so a section whose name holds both is checked as a file.
    // Opening it for reading also catches a file that exists but may not be read.
    if (section.find("FILE") != std::string::npos) {
        // Only a regular file is opened: a FIFO or a device would block the open.
        std::error_code error;
        const bool regular = std::filesystem::is_regular_file(result, error);
        std::FILE* test = regular ? std::fopen(result.c_str(), "r") : nullptr;
        if (test == nullptr) {
            m_lastMessage = missing;
            Refuse(key);
            return false;
        }
        std::fclose(test);
    } else if (section.find("PATH") != std::string::npos) {
        // With the error_code argument a failing query gives false instead of throwing, so an
        // unreadable parent folder ends as a refusal like a missing one.
        std::error_code error;
        if (!std::filesystem::is_directory(result, error)) {
            m_lastMessage = missing;
            Refuse(key);
            return false;
        }
    }
    if (item.destination != nullptr) {
        used += item.destination;
    }
    if (report) {
        m_feed.ReportStep("CIniRead::GetInitData", used.c_str());
    }
    return true;
}

// Takes its text from m_lastMessage, which must be set before the call. The same key with a
// different message is still recorded as a second entry.
void CIniRead::Refuse(const std::string& key)
{
    m_lastRefused = true;
    for (const IniRefusal& refusal : m_refusals) {
        if (refusal.key == key && refusal.message == m_lastMessage) {
            return; // the fix file is read twice
        }
    }
    m_refusals.push_back({key, m_lastMessage});
}

// The result is false in every case, so that a number reader can refuse a value and leave in one
// return statement.
bool CIniRead::RefuseNumber(const char* key, const char* value, const char* expected)
{
    m_lastMessage = std::string("Tag >") + key + "< identifies >" + value + "< but it is not " + expected;
    Refuse(key);
    return false;
}

// Fills the shared m_item afresh on each call and passes false for the report, so option lookups
// add no step to the feed.
bool CIniRead::ReadValue(const char* section, const char* key, char* destination, int size)
{
    m_item.reader = m_reader.get();
    m_item.section = section;
    m_item.key = key;
    m_item.destination = destination;
    m_item.size = size;
    return GetInitData(m_item, false);
}

// The table order is the reading order. A required entry that fails ends the read, so entries
// after it keep whatever the record held before. FixData appears twice with different mask bits:
// with only kAirways set, a missing fix file passes the first entry and stops the read at the
// second.
const CIniRead::PathItem* CIniRead::PathItems(int& count)
{
    using P = CIniRead::PathItem;
    using C = ConfigurationPaths;
    static const P items[] = {
        {kDirectoryPaths, "CockpitPanelBitMaps", P::kRecordField, &C::cockpitPanelBitMaps,
         CIniRead::kCockpitPanelBitMaps, "Cockpit Bit Map path not found in ini file", nullptr, nullptr},
        {kDirectoryPaths, "ProgramPath", P::kRecordField, &C::programPath, CIniRead::kProgramPath,
         "Program path not found in ini file", nullptr, nullptr},
        {kFiles, "MainPicture", P::kMainPictureName, nullptr, CIniRead::kMainPicture,
         "Main Picture File name not found in ini file", nullptr, nullptr},
        {kFiles, "FoMainPicture", P::kFoMainPictureName, nullptr, 0, nullptr, nullptr, nullptr},
        {kFiles, "HelpFile", P::kRecordField, &C::helpFile, CIniRead::kHelpFile,
         "Help File name not found in ini file", "help file not identified in the Ini file",
         "No help file available"},
        {kFiles, "FixData", P::kRecordField, &C::fixDataFile, CIniRead::kFixData,
         "Fix Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "VorData", P::kRecordField, &C::vorDataFile, CIniRead::kVorData,
         "Vor Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "NdbData", P::kRecordField, &C::ndbDataFile, CIniRead::kNdbData,
         "Ndb Data File name not found in ini file", nullptr, nullptr},
        // There is no key of its own for the waypoint data: the fix file serves both.
        {kFiles, "FixData", P::kRecordField, &C::waypointDataFile, CIniRead::kAirways,
         "Waypoint Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "SID", P::kRecordField, &C::sidFile, CIniRead::kProcedures,
         "SID Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "STAR", P::kRecordField, &C::starFile, CIniRead::kProcedures,
         "STAR Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "Runways", P::kRecordField, &C::runwaysFile, CIniRead::kRunways,
         "Runway File name not found in ini file", nullptr, nullptr},
        {kFiles, "Airways", P::kRecordField, &C::airwaysFile, CIniRead::kAirways,
         "Airways Data File name not found in ini file", nullptr, nullptr},
        {kFiles, "Airports", P::kRecordField, &C::airportsFile, CIniRead::kAirports,
         "Airports Data File name not found in ini file", nullptr, nullptr},
        {kDirectoryPaths, "CompanyRoutes", P::kRecordField, &C::companyRoutes,
         CIniRead::kCompanyRoutesAndSounds, "Company Routes path not found in ini file",
         "Company routes file not identified in the Ini file", "No company routes available for city pairs"},
        {kFiles, "AirwaysIntercept", P::kRecordField, &C::airwaysInterceptFile, CIniRead::kAirwaysIntercept,
         "Airways Intercepts File name not found in ini file", nullptr, nullptr},
        {kDirectoryPaths, "NavData", P::kRecordField, &C::navDataPath, CIniRead::kNavData,
         "Nav Data Path not found in ini file", nullptr, nullptr},
        {kDirectoryPaths, "LogFilePath", P::kRecordField, &C::logFilePath, CIniRead::kLogFilePath,
         "Log File Path not found in ini file", "Log File Path not identified in the Ini file",
         "No Flight plan printing or log files available"},
    };
    count = static_cast<int>(sizeof items / sizeof items[0]);
    return items;
}

// Needs an attached record and an open reader, both of which StartRead has ensured for the full
// read.
bool CIniRead::ReadPathItem(const PathItem& item)
{
    char* destination = nullptr;
    switch (item.target) {
    case PathItem::kRecordField:
        destination = m_record->paths.*item.field;
        break;
    case PathItem::kMainPictureName:
        destination = m_mainPicture;
        break;
    case PathItem::kFoMainPictureName:
        destination = m_foMainPicture;
        break;
    }
    m_item.reader = m_reader.get();
    m_item.section = item.section;
    m_item.key = item.key;
    m_item.destination = destination;
    // One size serves all targets, so kNameSize must not exceed the 1000 characters of a record
    // field or the length of either picture buffer.
    m_item.size = kNameSize;
    return GetInitData(m_item, true);
}

// On true the caller owns an open reader and must end through DeleteReader or StopRead. On false
// the reader is already gone. Refusals are cleared first, so the list afterwards belongs to this
// read alone.
bool CIniRead::StartRead(const char* where, const char* title)
{
    m_refusals.clear();
    m_reader = std::make_unique<Ini_File_Reader>();
    if (!m_attached) {
        m_feed.ReportStep(where, "Not Attached to shared Memory");
        DeleteReader();
        return false;
    }
    m_feed.ReportMessage((std::string(title) + m_fileName).c_str());
    if (!m_reader->OpenFile(m_fileName)) {
        // The reader's message is copied out before DeleteReader destroys its owner.
        BoundedCopy(m_errorText, m_reader->GetMessage().c_str(), kErrorSize);
        SetErrorText(m_errorText);
        m_feed.ReportStep(where, m_errorText);
        DeleteReader();
        return false;
    }
    return true;
}

// Must follow the failed lookup directly, because m_lastMessage is reported as the detail behind
// the general failure text.
bool CIniRead::StopRead(const char* failureText)
{
    m_feed.ReportStep(kReadIniFile, failureText);
    m_feed.ReportMessage(m_lastMessage.c_str());
    DeleteReader();
    return false;
}

bool CIniRead::ReadIniFile(int mask, int mode)
{
    m_mode = mode;
    return ReadIniFileAtLevel(mask, 1);
}

bool CIniRead::ReadIniFile(int mask, int levelCount, int mode)
{
    m_mode = mode;
    return ReadIniFileAtLevel(mask, levelCount);
}

bool CIniRead::ReadIniFileAtLevel(int mask, int levelCount)
{
    // A count of 1 or less keeps the present m_levelCount, so a larger count from an earlier call
    // holds until Reset.
    if (levelCount > 1) {
        m_levelCount = levelCount;
    }
    if (!StartRead(kReadIniFile, "Reading Ini File ... ")) {
        return false;
    }

    int count = 0;
    const PathItem* items = PathItems(count);
    for (int i = 0; i < count; ++i) {
        const PathItem& item = items[i];
        if (ReadPathItem(item)) {
            continue;
        }
        // An entry is required only if its bit is set in the caller's mask. An entry with maskBit
        // 0 can never stop the read, whatever the mask.
        if (item.maskBit != 0 && (mask & item.maskBit) != 0) {
            return StopRead(item.failureText);
        }
        // An optional entry without a warning text is passed over in silence, though a refused
        // path is still listed in m_refusals.
        if (item.warningWhat != nullptr) {
            Warn(item.warningWhat, item.warningConsequence);
        }
    }

    if (!ReadFontSizes()) {
        m_feed.ReportStep(kReadIniFile, "No Font Sizes found :: Defaults Used");
    }
    // The flag is set both when LAYOUT is missing and when it does not name FMGS_CAPT. This read
    // never clears it; only Reset does.
    if (!ReadLayout()) {
        m_alternativeLayout = true;
    }
    m_noQuestion = ReadDontAsk();
    // Mode 0 ends here with paths, fonts, layout and the question flag. Mode 1 goes on to the
    // iteration rate, and other modes also read the sound folder.
    if (m_mode == 0) {
        DeleteReader();
        return true;
    }

    if (!ReadIterationRate()) {
        Warn("Iteration rate no specified", "Default value used, if required");
    }
    if (m_mode == 1) {
        DeleteReader();
        return true;
    }

    // Kept out of the table because modes 0 and 1 must not look for it; within the table a mask
    // that requires it would stop those reads too.
    const PathItem sounds = {kDirectoryPaths,
                             "SoundFiles",
                             PathItem::kRecordField,
                             &ConfigurationPaths::soundFiles,
                             kCompanyRoutesAndSounds,
                             "Sound file path not found in ini file",
                             "Sound file not identified in the Ini file",
                             "No Sounds available for program"};
    if (!ReadPathItem(sounds)) {
        if ((mask & sounds.maskBit) != 0) {
            return StopRead(sounds.failureText);
        }
        Warn(sounds.warningWhat, sounds.warningConsequence);
    }
    DeleteReader();
    return true;
}

bool CIniRead::ReadIniFile(char* pathBuffer, int size)
{
    return ReadIniFile(pathBuffer, size, 1);
}

// Fetches only the log folder and writes to the caller's buffer, so it needs no attached record,
// unlike the reads that take a mask.
bool CIniRead::ReadIniFile(char* pathBuffer, int size, int levelCount)
{
    if (levelCount > 1) {
        m_levelCount = levelCount;
    }
    if (size < 0) {
        BoundedCopy(m_errorText, "Given size of path string is too small", kErrorSize);
        SetErrorText(m_errorText);
        m_feed.ReportStep(kReadIniFile, m_errorText);
        return false;
    }
    m_refusals.clear();
    m_reader = std::make_unique<Ini_File_Reader>();
    if (!m_reader->OpenFile(m_fileName)) {
        BoundedCopy(m_errorText, m_reader->GetMessage().c_str(), kErrorSize);
        SetErrorText(m_errorText);
        m_feed.ReportStep(kReadIniFile, m_errorText);
        DeleteReader();
        return false;
    }
    m_item.reader = m_reader.get();
    m_item.section = kDirectoryPaths;
    m_item.key = "LogFilePath";
    m_item.destination = pathBuffer;
    m_item.size = size;
    const bool found = GetInitData(m_item, true);
    if (!found) {
        // A folder that does not exist is named by the last message, a missing key by the reader.
        const char* reason = m_lastRefused ? m_lastMessage.c_str() : m_reader->GetMessage().c_str();
        BoundedCopy(m_errorText, reason, kErrorSize);
        SetErrorText(m_errorText);
        m_feed.ReportStep(kReadIniFile, m_errorText);
    }
    DeleteReader();
    return found;
}

// Leaves the reader open on success so that several ReadItem calls can share it; DeleteReader, the
// destructor or the next open ends it. It needs no attached record and reports nothing to the
// feed.
bool CIniRead::OpenReader()
{
    m_refusals.clear();
    m_reader = std::make_unique<Ini_File_Reader>();
    if (!m_reader->OpenFile(m_fileName)) {
        BoundedCopy(m_errorText, m_reader->GetMessage().c_str(), kErrorSize);
        SetErrorText(m_errorText);
        DeleteReader();
        return false;
    }
    return true;
}

bool CIniRead::ReadItem(IniItemRequest& item)
{
    // The pointer stays in the caller's item and is not owned by it. It is valid only while this
    // reader is open, so an item used again after another open needs its reader set back to null
    // first.
    if (item.reader == nullptr) {
        item.reader = m_reader.get();
    }
    if (!GetInitData(item, true)) {
        BoundedCopy(m_errorText, m_lastMessage.c_str(), kErrorSize);
        SetErrorText(m_errorText);
        return false;
    }
    return true;
}

// The middle argument is the message of the latest lookup, so a warning has to be given before
// anything else is read.
void CIniRead::Warn(const char* what, const char* consequence)
{
    m_feed.ReportError(what, m_lastMessage.c_str(), consequence);
}

bool CIniRead::ReadIterationRate()
{
    // A rate that is refused leaves 0, which selects the default rate.
    m_record->frameControl.iterationRate = 0;
    char value[kMaxValueLength + 1];
    // An empty value counts as missing: it returns false without an entry in m_refusals, whereas a
    // value that is present but unusable is recorded.
    if (!ReadValue(kOptions, "IterationRate", value, sizeof value) || value[0] == '\0') {
        return false;
    }
    int rate = 0;
    // The order matters: the rate is judged only once ReadWholeInt has accepted the text, and a
    // value that was cut is refused before its digits are looked at.
    if (m_lastValueCut || !ReadWholeInt(value, rate) || !FrameControl::IsSupportedRate(rate)) {
        return RefuseNumber("IterationRate", value, "a frame rate of 20, 30, 50 or 60");
    }
    m_record->frameControl.iterationRate = rate;
    return true;
}

// Writes size only when it returns true, which lets ReadFontSizes pass one variable for all its
// keys without carrying a former size into the next field.
bool CIniRead::ReadFontSize(const char* key, int& size)
{
    char value[kMaxValueLength + 1];
    if (!ReadValue(kOptions, key, value, sizeof value) || value[0] == '\0') {
        return false;
    }
    // A size no display could draw is unusable: the record keeps its value.
    int number = 0;
    if (m_lastValueCut || !ReadWholeInt(value, number) || !FontSizes::IsUsable(number)) {
        // Built on the first refusal and kept, so the limits in the text follow the FontSizes
        // constants.
        static const std::string sizes = "a whole number from " + std::to_string(FontSizes::kMinimum) +
                                         " to " + std::to_string(FontSizes::kMaximum);
        return RefuseNumber(key, value, sizes.c_str());
    }
    size = number;
    return true;
}

bool CIniRead::ReadFontSizes()
{
    // A missing or unusable size leaves the record's value as it was.
    FontSizes& fonts = m_record->fontSizes;
    int size = 0;
    int set = 0;
    if (ReadFontSize("LargeFont", size)) {
        fonts.largeFont = size;
        ++set;
    }
    if (ReadFontSize("SmallFont", size)) {
        fonts.smallFont = size;
        ++set;
    }
    if (ReadFontSize("TitleFont", size)) {
        fonts.titleFont = size;
        ++set;
    }
    if (ReadFontSize("EcamFont", size)) {
        fonts.ecamFont = size;
        ++set;
    }
    if (ReadFontSize("FmcLargeFont", size)) {
        fonts.fmcLargeFont = size;
        ++set;
    }
    if (ReadFontSize("FmcSmallFont", size)) {
        fonts.fmcSmallFont = size;
        ++set;
    }
    // True only when all six sizes were read. With five good sizes the result is false, yet those
    // five are already in the record.
    return set == 6;
}

bool CIniRead::ReadLayout()
{
    char value[30];
    if (!ReadValue(kOptions, "LAYOUT", value, sizeof value)) {
        return false;
    }
    // Upper-casing lets "fmgs_capt" match in any case. The cast to unsigned char is needed because
    // toupper is undefined for negative char values other than EOF.
    for (char* c = value; *c != '\0'; ++c) {
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    // A substring is enough, so the name may stand among other text in the value.
    return std::strstr(value, "FMGS_CAPT") != nullptr;
}

// A missing key gives false, the same as a value that IsTrueText does not accept, so m_noQuestion
// is set only by an explicit entry.
bool CIniRead::ReadDontAsk()
{
    char value[30];
    if (!ReadValue(kOptions, "DONT_ASK", value, sizeof value)) {
        return false;
    }
    return IsTrueText(value);
}
