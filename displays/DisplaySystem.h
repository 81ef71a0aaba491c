#pragma once
// The display management logic: one object stands for the three display management computers.
// Once per model step it powers the DMCs and display units, picks each side's DMC and sensor
// sources and runs the E/WD, PFD, SD, ND and standby logic, which fill the display outputs of
// the shared record for the display units.
#include "core/KW_Remember.h"
#include "core/SteppedModel.h"
#include "core/Units.h"
#include "core/record/SdPageRecords.h"
#include "displays/KWP0001_02_ElectricalInterface.h"

#include <cstdint>

struct EwdOutputBlock;
struct SdA320CruisePageData;
struct GenericSimSharedMemory;
struct SdEngineOil;
struct SdEngineVibration;
struct SdValueStatus;
struct SdPressValues;
struct SdWheelBlock;
struct UnitFailureSlot;
class KWP0001_02_ArincBus;
class KWP0001_02_InitMessage;
class DisplaySystemPfd;
class DisplaySystemHsi;
class InopSystem;
class A330_PerformanceTables;
class A320_PerformanceTables;
struct PfdSpeedTables;

// The S and F speed tables of one performance table set, as the PFD marks them.
PfdSpeedTables PfdSpeedTablesOf(const A330_PerformanceTables& tables);

// A double read from a bus view: the value as float and 1 when it was not read.
struct BusValue
{
    float value;
    std::int32_t invalid;
};

// One request of ReadBusSignal: the signal, where its value goes, its type, source and bus.
struct BusSignalRequest
{
    int signal;
    double doubleValue;
    std::int32_t intValue;
    int type;
    int sourceLri;
    KWP0001_02_ArincBus* bus;
};

class DisplaySystem : public SteppedModel
{
public:
    static constexpr int kDmcCount = 3;
    static constexpr int kUnitCount = 6;
    static constexpr int kDefaultAircraftType = 8;
    static constexpr float kPoundsPerKilogram = static_cast<float>(Units::kPoundsPerKilogramLegacy);
    static constexpr int kDmcInopId = 7456034;
    // Unit power bits, bit i for display index i.
    static constexpr std::uint8_t kCaptainPfdBit = 0x01;
    static constexpr std::uint8_t kFirstOfficerPfdBit = 0x02;
    static constexpr std::uint8_t kCaptainNdBit = 0x04;
    static constexpr std::uint8_t kFirstOfficerNdBit = 0x08;
    static constexpr std::uint8_t kEwdBit = 0x10;
    static constexpr std::uint8_t kSdBit = 0x20;

    explicit DisplaySystem(GenericSimSharedMemory* record);
    DisplaySystem();
    ~DisplaySystem();

    DisplaySystem(const DisplaySystem&) = delete;
    DisplaySystem& operator=(const DisplaySystem&) = delete;

    void Initialise();
    void SetAircraftType(int type);
    const char* GetStepName() const override { return "DisplaySystem::Update"; }
    void Update(double dt) override;
    static void RegisterVersion();

    // Helpers of the page logic.
    static int ColourAbove(double redLimit, double amberLimit, double value);
    static int ColourBelow(double redLimit, double amberLimit, double value);
    static void ReadBusValue(int signal, BusValue& out, KWP0001_02_ArincBus* bus);
    static int ReadBusSignal(BusSignalRequest& request);
    static int GaugeTypeIndex(int type);

    // State the tests and the page logic look at.
    bool IsDmcReady(int index) const { return index >= 0 && index < kDmcCount && dmcReady[index]; }
    int GetStepCounter() const { return stepCounter; }
    float GetWeightFactor() const { return weightFactor; }
    bool IsOnGround() const { return onGround; }
    bool IsA320() const { return a320; }
    int GetAircraftType() const { return aircraftType; }
    DisplaySystemPfd* GetPfd(int side) const { return side == 0 || side == 1 ? pfd[side] : nullptr; }
    DisplaySystemHsi* GetNd(int side) const { return side == 0 || side == 1 ? nd[side] : nullptr; }

    // SD page logic: each writes its page code and its page's data. The SD manager runs the one
    // of the requested page every step; the tests call them directly.
    void SdEnginePage();
    void SdBleedPage();
    void SdApuPage();
    void SdElecAcPage();
    void SdElecDcPage();
    void SdHydPage();
    void SdFuelPage();
    void SdCabPressPage();
    void SdCondPage();
    void SdDoorPage();
    void SdWheelPage();
    void SdFctlPage();
    void SdCbPage();
    void SdCruisePage();
    void SdStatusPage();
    void SdEnginePageA320();
    void SdBleedPageA320();
    void SdElecPageA320();
    void SdHydPageA320();
    void SdFuelPageA320();
    void SdCondPageA320();
    void SdDoorPageA320();
    void SdWheelPageA320();
    void SdFctlPageA320();
    void SdCruisePageA320();
    // The spoiler pairs of the WHEEL (or F/CTL) page from the A320 hydraulics and computers, for
    // ten spoilers; no page calls it.
    void SdSpoilersA320(bool wheelPage);

    // SD page management: while set, the automatic page choice never overrides the request.
    void SetSdManualLatch(bool flag) { sdManualLatch = flag; }

private:
    void UpdateSelectedHeading();
    void UpdateSources();
    void UpdatePower();
    std::uint8_t UnitPowerBits();
    void WriteDmcAvailability();
    bool DmcReadyBySideSelector(bool captain, std::uint8_t selector) const;

    // E/WD logic.
    void UpdateEwd(double dt);
    void UpdateEwdA330();
    void UpdateEwdA320(double dt);
    void UpdateEwdA320ThrustLimit(EwdOutputBlock& block);
    void UpdateEwdCommands(EwdOutputBlock& block);
    void UpdateEwdFlaps(EwdOutputBlock& block, bool a320Form);
    void UpdateEwdEngineHolds(EwdOutputBlock& block);
    void UpdateEwdEprAndN3(EwdOutputBlock& block);
    void UpdateEwdCommandLines(EwdOutputBlock& block);
    void UpdateEwdThrottles(EwdOutputBlock& block);
    // The fuel on board, rounded down to 10, with its status.
    void SetFuelOnBoard(int status, double value);
    // SD page logic.
    void UpdateSd(double dt);
    void ResetSd();
    void InitialiseAutoPage(int type);
    void ResetStatusLevels();
    // Standby instruments logic.
    void UpdateStandby();
    // SD ENGINE, BLEED, APU, ELEC AC, ELEC DC, HYD and FUEL page logic.
    static void RegisterSdEngineVersion();
    static void RegisterSdBleedVersion();
    static void RegisterSdApuVersion();
    static void RegisterSdElecAcVersion();
    static void RegisterSdElecDcVersion();
    static void RegisterSdHydVersion();
    static void RegisterSdFuelVersion();
    void SdEngineStart(bool enginesOn);
    void SdEngineOil(int engine, ::SdEngineOil& block);
    void SdEngineVib(int engine, SdEngineVibration& block);
    void SdEngineN2(int engine, SdValueStatus& out);
    void SdEngineAux(int engine, SdValueStatus& out);
    void SdEngineIgnition(bool enginesOn, double speed, int engine);
    void SdEngineFuelUsed(int engine, SdValueStatus& out);
    int BleedValveState(int valve) const;
    void SdApuA330();
    void SdApuA320();
    // DC ESS powered while AC 1, AC 2 and the emergency switch B are off, in flight.
    bool SdEmergencyConfiguration() const;
    void SdAcBusTies();
    void SdEngineSide(int side);
    void SdFuelPumpState(int k);
    // A fuel management discrete of the fuel quantity computer.
    bool ReadFuelDiscrete(int signal, int position);
    float SdFuelUsedTotal();
    void SdFuelValves();
    void SdFuelWords();
    // CAB PRESS, COND, DOOR/OXY, WHEEL, F/CTL, C/B, CRUISE and STATUS pages.
    static void RegisterSdCabPressVersion();
    static void RegisterSdCondVersion();
    static void RegisterSdDoorVersion();
    static void RegisterSdWheelVersion();
    static void RegisterSdFctlVersion();
    static void RegisterSdCbVersion();
    static void RegisterSdCruiseVersion();
    static void RegisterSdStatusVersion();
    // Cabin altitude, vertical speed and differential pressure with their advisory latches; the
    // first value is left as the caller set it.
    void SdPressStatus(SdPressValues& out);
    void SdCondBleed();
    // Brake temperature and tyre pressure of the first count wheels with the hottest-wheel mark.
    void SdWheelBlocks(SdWheelBlock* blocks, int count);
    // Gear g's position code from its state word.
    int SdGearCode(int gear);
    // The autobrake mode as its page code; modes without one leave the previous code.
    int SdAutobrakeCode(int previous) const;
    void SdSpoilers(bool wheelPage);
    void SdFltCtlSurfaces();
    bool SdAileronCondition();
    void SdHydLetters();
    // The deflection as a fraction of its full travel, positive or negative, within 0 .. 1.
    static float SdNormalise(double value, double positive, double negative);
    void SdCruisePress();
    void SdCruiseEngines();
    void SdStatusLevels();
    // SD page logic of the A320 family: ELEC, FUEL, HYD, COND, DOOR/OXY, WHEEL, F/CTL, CRUISE,
    // BLEED and ENGINE pages.
    static void RegisterSdA320Versions();
    void SdElecGeneratorA320(int generator);
    void SdHydSystemA320(int system);
    void SdWheelsA320();
    void SdFltCtlDefaultsA320();
    void SdCruisePressA320(SdA320CruisePageData& page);
    void SdCruiseEnginesA320(SdA320CruisePageData& page);
    void SdBleedValvesA320();
    void SdBleedEngineA320(int engine);
    void SdBleedExtraA320();
    void SdEngineOilA320(int engine, ::SdEngineOil& block);
    void SdEngineStarterA320(bool enginesOn, int engine);

    // SD page management (A330 and A320 managers), automatic SD page choice, standby.
    static void RegisterSdVersion();
    static void RegisterSdAutoVersion();
    static void RegisterStandbyVersion();
    void ManageSdA330();
    void ManageSdA320();
    bool ReadSdRequest(int& request, int current);
    bool ReadSdRequestA320(int& request, int current);
    void EchoSdPanelKey();
    void EchoSdPanelKeyA320();
    int PhaseDefaultPage() const;
    static int NextSdPage(int current);
    int NextSdPageA320(int current) const;
    void RunSdPage(int request);
    void RunSdPageA320(int pageCode);
    void WriteSdLamp(int request);
    void WriteSdLampA320(int pageCode);
    int SdCodeA320(int request) const;
    static int A320IdToAuto(int id);
    static int AutoIdToA320(int id);
    void UpdatePermanentData();
    void UpdateGrossWeightA320();
    void UpdateUtc();
    int SelectAutoPage(int current);
    bool AutoDoorPage(int pageCode);
    bool AutoApuPage();
    bool AutoWheelPage();
    bool AutoEnginePage();
    bool AutoFltCtlPage();
    bool AutoCruisePage();
    bool AutoStatusPage();
    bool AutoA320ElecPage();
    bool DoorsOpenedA330();
    bool DoorsOpenedA320();

    GenericSimSharedMemory* record = nullptr;
    bool onGround = false;
    std::uint8_t engineUsesN1 = 0;
    bool a320 = false;
    int aircraftType = kDefaultAircraftType;
    float weightFactor = 1.0f;
    int stepCounter = 0;
    int engineHoldCount[2] = {0, 0};
    double driftRate = 0.0;
    std::uint8_t* captainSwitching = nullptr;
    std::uint8_t* foSwitching = nullptr;
    UnitFailureSlot* failureArea = nullptr;
    std::uint8_t* ecamSwitching = nullptr;
    bool dmcReady[kDmcCount] = {false, false, false};
    double dmcPowerTime[kDmcCount] = {0.0, 0.0, 0.0};
    double dt = 0.0;
    KW_Remember statusTrigger;
    std::uint8_t n1Mode[2] = {0, 0};
    double standbyTimer = -1.0;
    float fuelOnBoard = 0.0f;
    int fuelOnBoardStatus = 0;
    KWP0001_02_ElectricalInterface dmcPower[kDmcCount];
    KWP0001_02_ElectricalInterface duPower[kUnitCount];
    KWP0001_02_ArincBus* bus1 = nullptr;
    KWP0001_02_ArincBus* bus4 = nullptr;
    KWP0001_02_ArincBus* bus3 = nullptr;
    KWP0001_02_InitMessage* initMessage = nullptr;
    bool initialised = false;
    double engineIndicationTime[2] = {0.0, 0.0};
    DisplaySystemPfd* pfd[2] = {nullptr, nullptr};
    DisplaySystemHsi* nd[2] = {nullptr, nullptr};
    // The performance tables whose S and F speeds both PFDs mark.
    A330_PerformanceTables* performanceA330 = nullptr;
    A320_PerformanceTables* performanceA320 = nullptr;
    InopSystem* inop = nullptr;
    std::uint8_t sdFlags[12] = {};
    KW_Remember sdMemory[14];
    double standbyPitch = -25.0;
    double standbyRoll = 35.0;
    bool standbyAligned = false;
    double lastSelectedHeading = 0.0;
    int headingDisplayEnd = 0;
    // SD ENGINE page: the start flags of the previous step, the igniter selected per engine and
    // the last valid N2 and fuel used (also read by the FUEL page).
    std::uint8_t sdEngineStartPrev[2] = {0, 0};
    std::uint8_t sdIgniterB[2] = {0, 0};
    double sdEngineN2[2] = {0.0, 0.0};
    double sdFuelUsed[2] = {0.0, 0.0};
    // CAB PRESS, COND, DOOR/OXY, WHEEL, F/CTL, C/B, CRUISE and STATUS pages.
    bool sdPressLatch[3] = {false, false, false}; // altitude, differential pressure, vertical speed
    bool sdGearStateZero[3] = {false, false, false};

    // SD page management and automatic SD page choice.
    bool sdPowered = false;
    double sdApuRunTime = 0.0;
    int sdAutoPageIds[8] = {11, 9, 12, 2, 13, 128, 17, 17};
    bool sdAutoA320 = false;
    const std::uint8_t* sdApuStartFlag = nullptr;
    const std::uint8_t* sdEnginesOnFlag = nullptr;
    bool sdA320Panels = false;
    double sdFltCtlTimer = 0.0;
    bool sdForcedPage = false;
    int sdLampPage = 128;
    bool sdStatusArmed = false;
    double sdEngPageTime = 0.0;
    bool sdManualLatch = false;
    // Page state that ResetSd clears (A320 BLEED page).
    double sdBleedHotTime[2] = {0.0, 0.0};
    // A320 ENGINE page: seconds each engine's oil has been above 155 degrees.
    double sdOilHotTime[2] = {0.0, 0.0};
};
