#pragma once
// The base of every object inside an autopilot channel: the interface, engagement and mode-logic objects,
// the mode objects and the output laws. It gives each object its side, the channel's data block, the shared
// record, its own log, its revision strings, a one-shot preset target and the checks several modes share
// (speed-envelope prediction, minimums). It also holds the process-wide autopilot message area through
// which disconnection texts reach the main dialog.
//
// A class that replaces one SetUp overload and wants to keep the other visible adds `using CApBase::SetUp;`.
#include "autoflight/ModelMessageArea.h"
#include "core/LogFileClass.h"
#include "core/Units.h"

struct APDataBlock;
struct GenericSimSharedMemory;

class CApBase
{
public:
    static constexpr int kRevisionSize = 250;
    // The message area: this many characters of text, then the new-message byte.
    static constexpr int kMessageTextSize = modelmessage::kTextSize;

    // Radio-altitude test of the minimums when neither MDA nor DH is entered.
    static constexpr double kNoMinimumsHeight = 400.0 * Units::kFoot;
    static constexpr double kMinimumsMargin = 50.0 * Units::kFoot;

    // Carries "Not Set Up" as its revisions and clears the process-wide message area.
    CApBase();
    CApBase(const char* sourceRevision, const char* headerRevision);
    virtual ~CApBase();

    CApBase(const CApBase&) = delete;
    CApBase& operator=(const CApBase&) = delete;

    // Registers the object's source and header revisions, each distinct text once per process.
    virtual void RegisterVersion();
    virtual bool SetUp(APDataBlock* block, GenericSimSharedMemory* record, int side);
    // As above; the record pointer keeps its value.
    virtual bool SetUp(APDataBlock* block, int side);

    void SetSide(int side);
    int GetSide() const { return side; }
    int GetOtherSide() const { return otherSide; }
    bool IsSetUp() const { return isSetUp; }
    APDataBlock* GetDataBlock() const { return dataBlock; }
    GenericSimSharedMemory* GetSharedRecord() const { return sharedRecord; }

    // A target the next first step of the V/S mode takes; that step clears it.
    void SetPresetTarget(double value);
    bool IsPreset() const { return isPreset; }
    double GetPresetTarget() const { return presetTarget; }
    void ClearPreset() { isPreset = false; }

    // CAS plus 10 s of speed trend outside minSpeed .. maxSpeed; false unless CAS and trend are valid.
    bool IsSpeedOutOfRange() const;
    double SpeedMargin() const;
    // The FMC's MDA or DH (or 400 ft radio altitude when neither is entered) has been reached.
    bool IsBelowMinimums() const;

    static void GetPitchModeName(int code, char* buffer, int length);

    // The main dialog's area: kMessageTextSize characters of text, then the new-message byte.
    static void SetMessageSink(char* area);
    static char* GetMessageSink();
    // Writes the formatted text into the area and raises its new-message byte; nothing without an area.
    static void PostMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const char* GetSourceRevision() const { return sourceRevision; }
    const char* GetHeaderRevision() const { return headerRevision; }

protected:
    // Registers one revision text unless this process registered the same text before.
    static void RegisterRevisionOnce(const char* revision);

    int side = 0;
    int otherSide = 1;
    bool isSetUp = false;
    APDataBlock* dataBlock = nullptr;
    GenericSimSharedMemory* sharedRecord = nullptr;
    LogFileClass log;
    double presetTarget = 0.0;
    bool isPreset = false;
    char sourceRevision[kRevisionSize] = {};
    char headerRevision[kRevisionSize] = {};
};
