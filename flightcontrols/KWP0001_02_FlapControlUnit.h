#pragma once
// The slat/flap control system: two SFCC channels turn the flap lever into flap and slat targets
// and drive the left and right surfaces towards them at rates set by the hydraulic and electrical
// supply. Load relief withholds a configuration while the airspeed is above its limit, a
// low-speed timer switches configuration 1 between slats only and slats plus flaps (1+F), and
// jam inputs lock the surfaces that move. Positions, targets and the status byte go to the
// record, positions and the setting code also to data bus 3.
#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/KW_Remember.h"
#include "core/SteppedModel.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

struct GenericSimSharedMemory;

// One row of the configuration table: targets in the record's position unit (0 retracted,
// 32 fully extended) and the highest airspeed the configuration takes.
struct FlapConfigEntry
{
    double flap;
    double slat;
    double maxAirspeed; // m/s
};

class KWP0001_02_FlapControlUnit : public SteppedModel
{
public:
    // Configuration numbers; 0 is never produced by the lever.
    static constexpr int kConfigUp = -1;
    static constexpr int kConfigFull = 4;
    static constexpr int kConfigRows = 5;

    static constexpr int kMessageSlot = 8;
    static constexpr int kFirstLri = 34; // SFCC 1, bus 3 slot 0; also its electrical load
    static constexpr int kSecondLri = 35;
    static constexpr int kAirDataLri1 = 1;
    static constexpr int kAirDataLri2 = 2;

    static constexpr int kSfcc1FailMalfunction = 46; // +102084
    static constexpr int kFlapJamMalfunction = 47;   // +102134

    static constexpr int kInopSfcc2 = 2341231;
    static constexpr int kInopSfcc1 = 2332231;
    static constexpr int kInopFlapSystem = 2331731;
    static constexpr int kInopFlaps = 842596;
    static constexpr int kInopSlats = 55467;

    // Status bits of record +28899.
    static constexpr int kStatusNoFlapHydraulics = 1;
    static constexpr int kStatusNoSlatHydraulics = 2;
    static constexpr int kStatusLoadRelief = 4;
    static constexpr int kStatusSlatsLocked = 8;
    static constexpr int kStatusFlapsLocked = 16;
    static constexpr int kStatusSlatInhibit = 32;

    static constexpr int kCodeLoadRelief = -1;
    static constexpr int kTextSize = 20;

    explicit KWP0001_02_FlapControlUnit(GenericSimSharedMemory* record);
    virtual ~KWP0001_02_FlapControlUnit() = default;

    KWP0001_02_FlapControlUnit(const KWP0001_02_FlapControlUnit&) = delete;
    KWP0001_02_FlapControlUnit& operator=(const KWP0001_02_FlapControlUnit&) = delete;

    const char* GetStepName() const override { return "KWP0001_02_FlapControlUnit::Update"; }
    void Update(double dt) override;
    // The text of the last flap setting code sent on the bus: "UP", "-> 1", "FLAP LOAD RELIEF" ...
    char* GetFlapText();

    virtual void SetSurfaceTargets();
    virtual void MoveFlaps(double dt);
    virtual void MoveSlats(double dt);
    virtual double SlatRate(double meanPosition);
    virtual double FlapRate(double meanPosition);
    virtual void InitialiseConfigTable();
    virtual void UpdateLowSpeedTimer();

    int GetSelectedConfig() const { return m_selectedConfig; }
    int GetDemandedConfig() const { return m_demandedConfig; }
    int GetSettingCode() const { return m_settingCode; }
    bool IsLoadReliefActive() const { return m_loadReliefActive; }
    bool IsMoving() const { return m_moving; }
    bool IsOnePlusF() const { return m_onePlusF; }
    double GetFlapRateNow() const { return m_flapRateNow; }
    double GetSlatRateNow() const { return m_slatRateNow; }

private:
    void SetUpArincBus();
    void OutputOnBus(bool valid, int lri);
    int ReadFlapLever() const;
    int ApplyLoadRelief(int lever);
    bool IsOverspeedForConfig(int config);
    int LoadReliefConfig(int config) const;
    // The highest configuration up to the lever whose speed limit the airspeed does not exceed.
    int HighestConfigWithinSpeed(int lever);
    static int FlapSettingCode(int config, bool moving);
    void WriteStatusWord();
    void WriteTargets();
    void UpdatePowerSupply();
    void UpdateInopList();
    void FinishMove();
    // Moves one surface pair towards its target; returns the moved-and-extended flag for the record.
    bool MovePair(double* positions, double target, double rate, bool locked, bool retract, double dt);

    char m_text[kTextSize];
    int m_settingCode = 1;

    FlapConfigEntry m_configTable[kConfigRows] = {};
    double m_flapRate = 0.0;
    double m_slatRate = 0.0;
    double m_targetTolerance = 0.0;
    double m_flapMaximum = 0.0;
    double m_slatMaximum = 0.0;

    bool m_sfcc1Ok = false;
    bool m_sfcc1FailInput = false;
    bool m_sfcc2Ok = false;
    bool m_sfcc2FailInput = false; // no input sets it
    bool m_anySfccOk = false;
    bool m_flapLocked = false;
    bool m_slatLocked = false;
    bool m_flapJamInput = false;
    bool m_slatJamInput = false;
    double m_dt = 0.0;
    double m_flapTarget = 0.0;
    double m_slatTarget = 0.0;
    double m_flapPosition[2] = {-1.0, -1.0}; // left, right
    double m_slatPosition[2] = {-1.0, -1.0};
    double m_tolerance = 0.2;
    double m_flapRateNow = 3.9;
    double m_slatRateNow = 2.5;
    int m_lastConfig = 0;
    bool m_constructing = false;
    bool m_loadReliefActive = false;
    bool m_moving = false;
    bool m_flapHydraulics = false;
    bool m_slatHydraulics = false;
    int m_selectedConfig = 0;
    int m_demandedConfig = 0;
    double m_supplyFactor = 0.0;
    double m_lowSpeedTimer = 0.0;
    bool m_onePlusF = false;
    double m_airspeed = 0.0; // m/s, from bus 1
    KW_Remember m_leverMemory;

    GenericSimSharedMemory* m_record;
    KWP0001_02_ArincBus m_bus3;
    KWP0001_02_ArincBus m_bus1;
    KWP0001_02_InitMessage m_message;
    InopSystem m_inop;
    KWP0001_02_ElectricalInterface m_sfcc[2];
};
