#pragma once
// The autopilot and flight-director model (AFCS): it owns the two autopilot channels, steps them, and
// publishes what the rest of the system sees in the record: which AP is engaged and which channel commands
// the flight controls (one AP, or both averaged in a dual-AP approach), the surface commands and pitch
// limits, the flight-director bars, the published mode codes and thrust-mode flags, the approach and
// disconnection flags, the landing capability with its FMA texts and inoperative-systems entries, the
// minimums, the AP and FD engagement cells of the FMA and a short alert on mode reversions.
#include "autoflight/CApMain.h"
#include "core/InopSystem.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/LogFileClass.h"
#include "core/SteppedModel.h"

#include <cstdint>
#include <memory>
#include <string>

class Ini_File_Reader;
class SettingsFileClass;
struct EfisControlBlock;
struct EfisLampBlock;
struct GenericSimSharedMemory;

class CAfcs : public SteppedModel
{
public:
    static constexpr int kMessageSlot = 28;
    static constexpr int kChannelCount = 2;

    // Commanding channel.
    static constexpr int kApOneCommands = 0;
    static constexpr int kApTwoCommands = 1;
    static constexpr int kDualCommand = 2;
    static constexpr int kNoAp = 3;

    // Landing capability.
    static constexpr int kCat1 = 1;
    static constexpr int kCat2 = 2;
    static constexpr int kCat3 = 3;
    static constexpr int kCat3Dual = 4;

    // FMA cells of this model (index 3 x column + row of the FMA block).
    static constexpr int kCapabilityCell = 9;
    static constexpr int kDualCell = 10;
    static constexpr int kMinimumsCell = 11;
    static constexpr int kApCell = 12;
    static constexpr int kFdCell = 13;
    static constexpr int kActiveVerticalCell = 3;

    static constexpr std::uint16_t kWhiteCentred = 0x41;
    static constexpr std::uint16_t kWhiteBox = 0x200;
    static constexpr std::uint16_t kCyanValue = 0x8000;
    static constexpr double kBoxTime = 10.0; // s
    static constexpr int kReversionAlertSteps = 10;

    // Inoperative-systems ids.
    static constexpr int kInopCat2 = 47035625;
    static constexpr int kInopCat3Dual = 40733309;
    static constexpr int kInopAp = 34076411;

    explicit CAfcs(GenericSimSharedMemory* record);
    ~CAfcs();

    CAfcs(const CAfcs&) = delete;
    CAfcs& operator=(const CAfcs&) = delete;

    const char* GetStepName() const override { return "CAfcs::Update"; }
    void Update(double dt) override;
    void SetAircraftType(int type);
    // The main dialog's model message area: a 500-character text, then the new-message byte.
    void SetMessageSink(char* area);
    // The [FCU_DATA] section of a scenario file. Reading checks the section without
    // requesting anything (false with the refusal in `reason`); applying requests the windows
    // of a section read.
    bool SaveScenario(SettingsFileClass* file);
    bool RestoreScenario(SettingsFileClass* file);
    static bool ReadScenario(Ini_File_Reader& reader, FcuScenario& fcu, std::string& reason);
    bool ApplyScenario(const FcuScenario& fcu);
    // The right AP leaves at its next step.
    void Disconect2ndUp();

    CApMain& GetChannel(int side) { return channels[side == 1 ? 1 : 0]; }
    int GetCommandingChannel() const { return commandingChannel; }
    int GetLandingCapability() const { return landingCapability; }
    bool IsDualLatched() const { return dualLatch; }
    bool IsApproachActive() const { return approachActive; }
    bool IsDegradedLatched() const { return degradedLatch; }
    bool IsA320Fit() const { return a320Fit; }
    int GetApCode() const { return apCode; }
    int GetFdCode() const { return fdCode; }
    double GetApBoxTimer() const { return apBoxTimer; }
    double GetFdBoxTimer() const { return fdBoxTimer; }
    int GetAlertTimer() const { return alertState.alertTimer; }
    const EfisLampBlock* GetEfisLamps(int side) const { return efisLamps[side == 1 ? 1 : 0]; }

private:
    struct ReversionAlertState
    {
        int alertLastPitchMode = 0;
        int alertLastRollMode = 0;
        int alertLastCapability = kCat1;
        int alertLastFdCode = 0;
        int alertLastApCode = 0;
        int alertTimer = 0; // steps; keeps counting below 0
        KW_Remember apLossEdge;
        KW_Remember fdLossEdge;
        KW_Remember downgradeEdge;
        KW_Remember excursionEdge;
    };

    void UpdateEngagementFma();
    void UpdateCapabilityFma();
    void SelectCommandingChannel();
    bool IsDualApAllowed() const;
    void UpdateFlightDirectors();
    void PublishCommandingChannel();
    void PublishModes(int channel);
    void PublishApproachState(int side);
    void UpdateMinimumsFma();
    void UpdateReversionAlert();
    void UpdateLsLamps();
    int ComputeLandingCapability();
    void UpdateInopList();
    bool IsAltCruiseShown() const;
    void MatchWindowRequestHold();
    void WriteCell(int cell, const char* text, std::uint16_t attribute);
    bool FdPower(int side) const;
    bool LsPower(int side) const;

    GenericSimSharedMemory* record;
    CApMain channels[kChannelCount];
    EfisControlBlock* efisControl[kChannelCount] = {};
    EfisLampBlock* efisLamps[kChannelCount] = {};
    bool a320Fit = false;
    bool degradedLatch = false;
    ReversionAlertState alertState;
    int fdCode = 0;
    int apCode = 0;
    LogFileClass log;
    std::unique_ptr<KWP0001_02_InitMessage> initMessage;
    std::unique_ptr<InopSystem> inop;
    KW_Remember fcuPowerDetector;
    bool fd1On = false;
    bool fd2On = false;
    bool ap1Engaged = false;
    bool ap2Engaged = false;
    int commandingChannel = kNoAp;
    bool dualLatch = false;
    bool approachActive = false;
    int landingCapability = kCat1;
    double stepTime = 0.0;
    double apBoxTimer = 0.0;
    double fdBoxTimer = 0.0;
    int lastApCode = 0;
    int lastFdCode = 0;
    bool onGroundAny = false;
};
