#pragma once
// The main program's configuration reader: copies the folders, data-file
// names, font sizes and frame rate of the configuration file into the shared
// record, from which every component reads them, and keeps the two main
// picture names for its caller. It also reads the option file into the
// record's options block. Progress and failures go to the initialisation feed.
//
// Each read operation opens its own reader and releases it on every exit, so
// no file stays open between calls.

#include "core/Ini_File_Reader.h"
#include "core/ViewInitialise.h"

#include <memory>
#include <string>
#include <vector>

struct GenericSimSharedMemory;

// What one item read works on.
struct IniItemRequest
{
    Ini_File_Reader* reader = nullptr;
    const char* section = "";
    const char* key = "";
    char* destination = nullptr;
    int size = 0;
};

// An entry the file gives whose value is refused: a FILES entry that is not a
// regular readable file, a folder entry that names no folder, a number that is
// not a whole number in its range. The message is the item read's last message.
struct IniRefusal
{
    std::string key;
    std::string message;
};

class CIniRead : public Ini_File_Reader
{
public:
    static constexpr int kNameSize = 1000;
    static constexpr int kErrorSize = 1024;
    // Values and resolved paths are cut to this many characters.
    static constexpr int kMaxValueLength = 259;

    // Required-item mask bits of ReadIniFile.
    enum RequiredItem
    {
        kMainPicture = 0x1,
        kFixData = 0x2,
        kCockpitPanelBitMaps = 0x4,
        kProcedures = 0x8, // SID and STAR
        kProgramPath = 0x20,
        kHelpFile = 0x40,
        kAirways = 0x80, // the waypoint-data slot and Airways
        kCompanyRoutesAndSounds = 0x100,
        kAirwaysIntercept = 0x200,
        kLogFilePath = 0x400,
        kRunways = 0x800,
        kVorData = 0x1000,
        kNdbData = 0x2000,
        kNavData = 0x4000,
        kAirports = 0x8000,
    };

    CIniRead();
    explicit CIniRead(const char* fileName);
    CIniRead(GenericSimSharedMemory* record, const char* fileName);
    CIniRead(GenericSimSharedMemory* record, const std::string& fileName);
    ~CIniRead();

    void Set(GenericSimSharedMemory* record, const char* fileName);

    // The full read. Mode 0 stops after the fonts, 1 also reads the frame
    // rate, any other value also the sound folder.
    bool ReadIniFile(int mask, int mode);
    bool ReadIniFile(int mask, int levelCount, int mode);
    bool ReadIniFileAtLevel(int mask, int levelCount);
    // Only DIRECTORY_PATHS/LogFilePath, into the caller's buffer; needs no record.
    bool ReadIniFile(char* pathBuffer, int size);
    bool ReadIniFile(char* pathBuffer, int size, int levelCount);

    bool OpenReader();
    bool ReadItem(IniItemRequest& item);

    // The option file: the record's options block (see CIniReadOptions.cpp).
    bool ReadOptionFile(int unused);

    const char* GetLastMessage() const { return m_lastMessage.c_str(); }
    // The entries refused by the last read operation, in the order read.
    const std::vector<IniRefusal>& GetRefusals() const { return m_refusals; }
    const char* GetMainPicture() const { return m_mainPicture; }
    const char* GetFoMainPicture() const { return m_foMainPicture; }
    // The text of the last failure that came from a reader (open failure, missing log folder).
    const char* GetReadErrorText() const { return m_errorText; }
    bool IsAlternativeLayout() const { return m_alternativeLayout; }
    bool ShouldAsk() const { return !m_noQuestion; }

    // A value that begins with "..\" or "../" made into a path from the
    // program's file name: the name is cut back levelCount times at its last
    // separator and the value, with its leading "..", is taken relative to
    // that folder. Separators become "/". The result is cut to 259 characters.
    static std::string ResolveProgramRelative(const char* value, const std::string& programFile,
                                              int levelCount);

    bool ParseDouble(const char* text, double& destination);
    bool ParseInt(const char* text, int& destination);
    bool ParseLong(const char* text, long& destination);
    bool IsTrueText(const char* text);

private:
    struct PathItem;

    static const PathItem* PathItems(int& count);
    void Reset();
    bool GetInitData(IniItemRequest& item, bool report);
    void Refuse(const std::string& key);
    bool RefuseNumber(const char* key, const char* value, const char* expected);
    bool ReadValue(const char* section, const char* key, char* destination, int size);
    bool ReadPathItem(const PathItem& item);
    void DeleteReader();
    bool StartRead(const char* where, const char* title);
    bool StopRead(const char* failureText);

    bool ReadIterationRate();
    bool ReadFontSizes();
    bool ReadFontSize(const char* key, int& value);
    bool ReadLayout();
    bool ReadDontAsk();

    bool ReadUnits();
    bool ReadPilotInCommand();
    bool ReadJoystick();
    bool ReadFlag(const char* section, const char* key, unsigned char& flag);
    bool ReadFullUpdate();
    bool ReadStandbySmooth();
    bool ReadInitEng();
    bool ReadEngine();
    bool ReadAircraft();
    bool ReadCallOuts();
    void SetGpwsDefaults();
    bool ReadGpws();
    bool ReadAutoRudder();
    bool ReadDisplayOptions();
    void Warn(const char* what, const char* consequence);

    char m_mainPicture[kNameSize] = {};
    char m_foMainPicture[kNameSize] = {};
    char m_errorText[kErrorSize] = {};
    int m_mode = 4;
    bool m_alternativeLayout = false;
    bool m_noQuestion = false;
    IniItemRequest m_item;
    ViewInitialise m_feed;
    std::unique_ptr<Ini_File_Reader> m_reader;
    bool m_attached = false;
    GenericSimSharedMemory* m_record = nullptr;
    std::string m_fileName;
    std::string m_lastMessage;
    int m_levelCount = 1;
    // Set by each item read: the key was found but its value refused; the value was longer than kept.
    bool m_lastRefused = false;
    bool m_lastValueCut = false;
    std::vector<IniRefusal> m_refusals;
};
