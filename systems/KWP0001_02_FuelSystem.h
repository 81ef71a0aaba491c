/*
 * Holds the state of the fuel model and the interface through which it is stepped and queried.
 * What is asked of the plant sits in PumpCommand and ValveCommand, apart from the state kept in
 * Pumps and Valves, so a command and the matching IsPumpRunning or IsValveOpen can differ. Update
 * advances the model; its private steps pass results to each other through members, so their order
 * matters.
 */
#pragma once
// The A330 fuel system: eight tanks, eleven pumps and twenty-three valves, the fuel management
// unit that commands them and reports on data bus 3, in status bytes and on the fuel panel, and
// the flow network that moves fuel between the tanks and to the engines and the APU.
#include "core/InopSystem.h"
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/RecordInputs.h"
#include "core/SteppedModel.h"
#include "systems/CFuelPump.h"
#include "systems/CFuelTank.h"
#include "systems/CFuelValve.h"
#include "systems/DataDisplay.h"

#include <cstdint>

struct GenericSimSharedMemory;

// Keeps a plain pointer to the shared record and does not free it, so the record must outlive the
// object.
class KWP0001_02_FuelSystem : public SteppedModel
{
public:
    // Must match the tank enumeration, whose values index Tanks, the set-up table and the record's
    // tank arrays.
    static constexpr int kTankCount = 8;
    static constexpr int kPumpCount = 11;
    static constexpr int kValveCount = 23;
    static constexpr int kMessageSlot = 10;
    static constexpr int kDebugPageId = 10;
    static constexpr int kFmuLri = 41;
    // Row of the load table from which the constructor takes FmuBus.
    static constexpr int kFmuLoad = 41;
    // A request is cut to this before it is split; at the limit the centre tank's share is 111000
    // - 74000 = 37000 kg, before its capacity is applied.
    static constexpr double kMaxRefuel = 111000.0; // kg

    // Tanks.
    enum : int
    {
        // The order is left wing, right wing, centre, tail; a right tank is its left partner plus
        // 3.
        LO,
        LM,
        LI,
        RO,
        RM,
        RI,
        Cntr,
        Tail
    };
    // Pumps.
    enum : int
    {
        // Values run from 0 to kRightCentre at 10, one for each of the kPumpCount entries.
        kLeftStandby,
        kLeftMain1,
        kLeftMain2,
        kApuPumpA,
        kApuPumpB,
        kTrimPump,
        kRightStandby,
        kRightMain1,
        kRightMain2,
        kLeftCentre,
        kRightCentre
    };
    // Valves.
    enum : int
    {
        // Numbers are written out since 4, 6, 17 and 19 have no name. Those valves still exist in
        // the array and are set up closed with the 0.5 travel.
        kEngine1Lp = 0,
        kEngine2Lp = 1,
        kLeftInterconnect = 2,
        kRightInterconnect = 3,
        kLeftOuterTransfer = 5,
        kTrimToLeftWing = 7,
        kCrossfeed = 8,
        kLeftAftTransfer = 9,
        kRightAftTransfer = 10,
        kApuFeed = 11,
        kTrimLineA = 12,
        kTrimLineB = 13,
        kApuLp = 14,
        kTrimOutlet = 15,
        kTrimInlet = 16,
        kRightOuterTransfer = 18,
        kTrimToRightWing = 20,
        kCentreToLeft = 21,
        kCentreToRight = 22
    };

    explicit KWP0001_02_FuelSystem(GenericSimSharedMemory* record);
    ~KWP0001_02_FuelSystem() = default;

    KWP0001_02_FuelSystem(const KWP0001_02_FuelSystem&) = delete;
    KWP0001_02_FuelSystem& operator=(const KWP0001_02_FuelSystem&) = delete;

    static void RegisterVersion();
    const char* GetStepName() const override { return "KWP0001_02_FuelSystem::Update"; }
    // dt is in seconds, to agree with the engine flows that ReadInputs turns into per-second
    // values.
    void Update(double dt) override;

    // The record's fuel on board, kg: the step writes it with every rebuild of its own total.
    double GetFuelOnBoard() const;
    // The unit's snapshot of the tank; -1 outside 0..7.
    double GetTankQuantity(int tank) const;
    double GetTankFuelRate(int tank) const;
    bool IsValveOpen(int valve) const;
    bool IsPumpRunning(int pump) const;
    void SetTankNearlyEmpty(int tank);
    void ClearPumpFaultLatches();
    void StartPanelRefuel(double target, bool fast);
    void CancelPanelRefuel();
    bool IsPanelRefuelling() const { return PanelRefuelActive; }

    // The plant's parts by index (null outside their arrays).
    CFuelTank* GetTank(int tank);
    const CFuelPump* GetPump(int pump) const;
    const CFuelValve* GetValve(int valve) const;
    // Tells what the pump is asked to do; IsPumpRunning tells what it does.
    bool GetPumpCommand(int pump) const { return pump >= 0 && pump < kPumpCount && PumpCommand[pump]; }
    bool GetValveCommand(int valve) const { return valve >= 0 && valve < kValveCount && ValveCommand[valve]; }
    int GetFmuBus() const { return FmuBus; }
    // Any side other than 0 or 1 gives 0.0, which looks the same as no flow.
    double GetPerPumpFlow(int side) const { return side == 0 || side == 1 ? PerPumpFlow[side] : 0.0; }
    double GetCentreFlow() const { return CentreFlow; }
    double GetCentreGravity(int side) const { return side == 0 || side == 1 ? CentreGravity[side] : 0.0; }
    double GetForwardTransferFlow() const { return ForwardTransferFlow; }
    bool IsJettisoning() const { return Jettisoning; }
    // The engine supply fraction of a side, 0 .. 1.
    double SupplyFraction(int side) const;
    // The fuel on board once a refuel request of quantity (kg) has ended: every tank it does
    // not fill keeps 40 kg, and no tank takes more than its capacity.
    double FuelAfterRefuel(double quantity) const;

private:
    // Container.
    void FuelSystemInit();
    void WriteDebugPage();
    void ReadInputs(double dt);
    void EngineStartFeed(double dt);
    void Refuel(double quantity);
    // The tank targets of a refuel request, each within the tank's capacity.
    void RefuelTargets(double quantity, double (&targets)[kTankCount]) const;
    void UpdateFeedAvailability();
    void WriteTankOutputs();
    void ApplyMalfunctions();
    void WriteAvailability();

    // Fuel management unit.
    void FmuStep(double dt);
    void FmuReset();
    void AutomaticOuterTransfer(double dt);
    void AftTransfer();
    void SetAftTransferCommands(bool on);
    void ForwardTransfer();
    void SetForwardTransferCommands(bool on, bool pumpOn);
    void TrimTankModes();
    void LowFuelTransfer();
    void ApuFeed();
    void CentreTank(double dt);
    void Jettison(double dt);
    void PanelRefuelSequence();

    // Unit outputs.
    void SetUpSignalSources();
    void UnitOutputs(double dt);
    void WriteQuantities();
    void WriteDiscretes();
    void FaultMonitor(double dt);
    void UpdateInopEntry(int entry, bool listed);
    void WritePanelLamps();
    int PumpStatusCode(int pump) const;
    bool PumpSwitch(int pump) const;

    // Flow network.
    void PlantStep(double dt);
    void PlantStatus();
    void UpdatePumps(double dt);
    void UpdateValves(double dt);
    void Flows(double dt);
    void TrimTankFlow(double dt);
    void WingFeed(double dt);
    double InnerFeed(int side, double inflow, double dt);
    void OuterTransfer(double dt);
    void CentreTankFlow(double dt);
    void InnerTopUp();
    void Snapshot();
    int RunningWingPumps(int side) const;
    bool WingPumpRunning(int side) const;

    bool BusPowered(int bus) const;
    bool Malfunction(int n) const;
    // Has no range check, unlike GetTank or GetTankQuantity: tank must be 0..7.
    double Fuel(int tank) const { return Tanks[tank].GetFuel(); }

    // Held by value: GetTank, GetPump and GetValve hand out pointers into these arrays, valid as
    // long as the object lives and not to be deleted.
    CFuelTank Tanks[kTankCount];
    CFuelPump Pumps[kPumpCount];
    CFuelValve Valves[kValveCount];

    double EngineFuelFlowIn[2] = {};
    double ApuFuelFlowIn = 0.0;
    // Engine 1, engine 2, APU; zero for a consumer whose feed flag is off.
    double FeedDemand[3] = {};
    double StepTime = 0.0;
    double AmbientTemperature = 0.0;
    bool PumpCommand[kPumpCount] = {};
    bool ValveCommand[kValveCount] = {};
    double FuelOnBoard = 0.0;
    // Mutable because GetFuelOnBoard is const and still runs its value through the checker.
    mutable RecordInputCheck InputCheck{"KWP0001_02_FuelSystem"};
    double LeftWingFuel = 0.0;
    double RightWingFuel = 0.0;
    // Stays -1 until the constructor reads the load table; BusPowered treats that as unpowered.
    std::int32_t FmuBus = -1;
    GenericSimSharedMemory* SharedRecord = nullptr;
    KWP0001_02_ArincBus DataBus;
    KWP0001_02_InitMessage InitMessage;
    InopSystem InopList;
    DataDisplay Page;
    // Counts down; the start feed acts while it is above zero.
    double EngineStartFeedTimer = 0.0;
    double TankTimeEmpty = 0.0;
    // State of each malfunction at the previous pass; it lets ApplyMalfunctions clear a pump when
    // a malfunction ends.
    bool MalfunctionSeen[6] = {};
    // Cleared together at set-up and raised together by Refuel.
    bool PlantStatusFlags[8] = {};
    // True for a side's own supply or for supply across the open crossfeed; WriteAvailability
    // combines it with the supply fraction and the fire panel.
    bool FeedLeft = false;
    bool FeedRight = false;

    // Fuel management unit.
    bool UnitReset = false;
    bool BelowTransferAltitude = false;
    bool OnGround = false;
    double OuterEmptyTimer[2] = {};
    bool OuterTransferManual = false;
    bool AftTransferActive = false;
    bool TrimIsolated = false;
    bool TrimForwardSelected = false;
    bool ForwardTransferAuto = false;
    bool ForwardTransferActive = false;
    bool LowFuelTransferActive = false;
    bool TailToCentreEnabled = false;
    double CentreFullTimer[2] = {};
    bool CentrePumpCommand[2] = {};
    double JettisonTimer = 0.0;
    bool Jettisoning = false;
    double SampledFuelOnBoard = 0.0;
    std::int32_t SampleCounter = 0;
    double RisingHoldTimer = 0.0;
    bool PanelRefuelActive = false;
    double PanelRefuelTarget = 0.0;
    double PanelRefuelRate = 10.0;
    std::int32_t PanelRefuelState = 7;
    double TrimFaultTimer = 0.0;
    bool TrimTransferFault = false;
    bool CentrePumpsWantedOff = false;
    bool WingPumpsLostNow[2] = {};
    bool InopListed[7] = {};

    // Flow network.
    bool AftPathOpen = false;
    bool TrimLineFlowing = false;
    // Gates the APU feed flag, together with the APU fire panel entry.
    bool ApuFed = false;
    bool LeftFeedOk = false;
    bool RightFeedOk = false;
    double PerPumpFlow[2] = {};
    double AftTransferFlow = 0.0;
    double ForwardTransferFlow = 0.0;
    std::int32_t TrimMode = 2;
    bool TrimInletNoPath = false;
    double OuterFlow[2] = {};
    double CentreFlow = 0.0;
    double CentreGravity[2] = {};
    bool TailToCentre = false;
    // A copy, so GetTankQuantity can differ from the live figure that Fuel reads from Tanks.
    double QuantitySnapshot[kTankCount] = {};
    double InnerSum[2] = {};
};
