/*
 * Builds the tanks, pumps and valves from fixed tables and advances the fuel model one step at a
 * time through Update. A step takes inputs from the shared record, serves start and refuel
 * requests, runs the management unit and the flow network, and writes quantities and feed flags
 * back. The feed flags close a loop: those left at the end of one step decide the fuel demand read
 * at the start of the next. With a null record Update returns at once.
 */
#include "systems/KWP0001_02_FuelSystem.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"
#include "core/TextFunctions.h"
#include "core/ViewInitialise.h"
#include "core/record/GenericSimSharedMemory.h"

#include <limits>

namespace {

struct TankSetUp
{
    double capacity; // litres
    double fuel;     // kg
    double thermalFactor;
};

// Rows follow the tank enumeration, LO first and Tail last, since the row number is the tank
// index. The start load adds up to 12850 kg.
constexpr TankSetUp kTanks[KWP0001_02_FuelSystem::kTankCount] = {
    {3650.0, 200.0, 0.978686},   {41000.0, 5000.0, 0.972},    {1248.2360248447205, 1000.0, 1.1346},
    {3650.0, 200.0, 0.92348686}, {41000.0, 5000.0, 0.816345}, {1248.2360248447205, 1000.0, 0.9456},
    {41560.0, 100.0, 0.984365},  {6230.0, 350.0, 1.0987323}};

constexpr double kMaxFuelMass = 122100.0; // kg
constexpr double kEngineStartFeedTime = 10.0;
constexpr double kAnyFinite = std::numeric_limits<double>::max();
// Entry m belongs to row m of the pump table in ApplyMalfunctions and to MalfunctionSeen[m], so
// the three must keep the same order and length.
constexpr int kMalfunctions[6] = {1, 2, 3, 4, 40, 41};

DataDisplaySetUp PageSetUp(GenericSimSharedMemory* record)
{
    DataDisplaySetUp setUp;
    setUp.PageId = KWP0001_02_FuelSystem::kDebugPageId;
    setUp.LastSubPage = 2;
    BoundedCopy(setUp.Title, "FUEL SYSTEM", sizeof setUp.Title);
    setUp.SharedRecord = record;
    return setUp;
}

} // namespace

// Bus number 3 is entry 2 of the record's array. Tank indices are set before FuelSystemInit fills
// the tanks. With a null record the signal sources are skipped and FmuBus stays -1, which
// BusPowered answers with false.
KWP0001_02_FuelSystem::KWP0001_02_FuelSystem(GenericSimSharedMemory* record)
    : SharedRecord(record), DataBus(3, record ? &record->buses[2] : nullptr),
      InitMessage(record, kMessageSlot), InopList(record)
{
    RegisterVersion();
    InitMessage.Report("KWP0001_02_FuelSystem Refuel Version", "Instantaited KW-P-0001-02-7014");
    Page.Initialise(PageSetUp(record));
    for (int t = 0; t < kTankCount; ++t)
        Tanks[t].SetIndex(t);
    FuelSystemInit();
    if (record) {
        SetUpSignalSources();
        // The unit reads its bus from the load table once: the electrical network has filled it by now.
        FmuBus = record->aircraftState.electricalLoads[kFmuLoad].primaryBus;
    }
}

void KWP0001_02_FuelSystem::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "KWP0001_02_Fuel System",
                          {"%Z% KW-P-0001-02 KW-P-0001-02-7014 KWP0001_02_FuelSystem.cpp $Revision: 1.6 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7014:02 KWP0001_02_FuelSystem.h $Revision: 1.6 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7014:03 FuelSystemOut.h $Revision: 1.5 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7024 Fmu.cpp $Revision: 1.7 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7014 FmuFaultMon.cpp $Revision: 1.1 $",
                           "%Z% KW-P-0001-02 KW-P-0001-02-7024 FuelModel.cpp $Revision: 1.2 $"});
}

void KWP0001_02_FuelSystem::FuelSystemInit()
{
    ViewInitialise progress;
    progress.ReportStep("Fuel System", "Fuel System Model KW-P-0001-02-7014 :: $Revision: 1.1 $");

    for (int t = 0; t < kTankCount; ++t)
        Tanks[t].SetUp(kTanks[t].fuel, kTanks[t].capacity, kTanks[t].thermalFactor);
    CFuelPumpSetUp pump;
    pump.NominalFlow = 0.35;
    pump.NominalPressure = 25.0;
    pump.DryRunLimit = 350.0;
    for (int p = 0; p < kPumpCount; ++p) {
        pump.PumpId = p;
        Pumps[p].SetUp(pump);
    }
    // pump still holds the pressure and dry-run limit from the loop, so the trim pump shares them,
    // while its flow is 3.0 against 0.35.
    pump.NominalFlow = 3.0;
    pump.PumpId = 10;
    Pumps[kTrimPump].SetUp(pump);

    for (int v = 0; v < kValveCount; ++v) {
        CFuelValveSetUp valve;
        valve.Travel = v == kEngine1Lp || v == kEngine2Lp || v == kLeftInterconnect || v == kRightInterconnect
                           ? 2.0
                           : (v == kCrossfeed ? 4.0 : 0.5);
        valve.State =
            v == kLeftInterconnect || v == kRightInterconnect ? CFuelValve::kOpen : CFuelValve::kClosed;
        Valves[v].SetUp(valve);
    }
    Valves[kLeftInterconnect].ForceOpen();
    Valves[kRightInterconnect].ForceOpen();

    ForwardTransferFlow = 0.0;
    AftTransferFlow = 0.0;
    OuterFlow[0] = OuterFlow[1] = 0.0;
    for (bool& flag : PlantStatusFlags)
        flag = false;
    FmuReset();

    double capacity = 0.0;
    for (const CFuelTank& tank : Tanks) {
        if (tank.IsVolumeInvalid())
            progress.ReportError("Fuel Tank Volume invalid", "Check Aircraft Definitions",
                                 "Unstable aircraft model");
        capacity += tank.GetCapacityMass();
    }
    if (capacity > kMaxFuelMass) {
        char text[100];
        BoundedFormat(text, sizeof text, "Max Fuel Mass = %6.1f against Max possible of %6.1f",
                      capacity / 1000.0, kMaxFuelMass / 1000.0);
        progress.ReportError(text, "Check Aircraft Definitions", "Unstable aircraft model");
    }
    CentreGravity[0] = CentreGravity[1] = 0.0;
}

// The order matters: ReadInputs uses the feed flags of the previous step before EngineStartFeed
// can raise them, and WriteAvailability comes last since it reads FeedLeft and FeedRight from
// UpdateFeedAvailability and rewrites the flags the start feed set. The debug page is written
// first and so shows the previous step's total.
void KWP0001_02_FuelSystem::Update(double dt)
{
    if (!SharedRecord)
        return;
    GenericSimSharedMemory& r = *SharedRecord;
    WriteDebugPage();
    ReadInputs(dt);
    EngineStartFeed(dt);
    if (r.requests.value10Fuel.newValue) {
        const double quantity = r.requests.value10Fuel.value;
        if (InputCheck.Accept(quantity, -kAnyFinite, kAnyFinite, "refuel request", 1))
            Refuel(quantity);
        // Cleared for a rejected request too, so each request is handled once.
        r.requests.value10Fuel.newValue = 0;
    }
    // Frozen: the page, a refuel request and the start feed act, but no fuel moves.
    if (r.requests.frozen)
        return;
    TankTimeEmpty = Tanks[Tail].IsEmpty() ? TankTimeEmpty + dt : 0.0;
    FmuStep(dt);
    PlantStep(dt);
    WritePanelLamps();
    UpdateFeedAvailability();
    WriteTankOutputs();
    ApplyMalfunctions();
    PanelRefuelSequence();
    WriteAvailability();
}

// Engine flows are divided by 3600 to turn hourly into per-second values: 7200 becomes 2.0. A
// consumer whose feed flag is off demands nothing, even if its flow reading is not zero.
void KWP0001_02_FuelSystem::ReadInputs(double dt)
{
    const AircraftStateArea& a = SharedRecord->aircraftState;
    StepTime = dt;
    AmbientTemperature = a.staticAirTemperatureCelsius;
    EngineFuelFlowIn[0] = a.engine1FuelFlow / 3600.0;
    EngineFuelFlowIn[1] = a.engine2FuelFlow / 3600.0;
    ApuFuelFlowIn = a.apuFuelFlow;
    FeedDemand[0] = a.fuelFeedEngine1 ? EngineFuelFlowIn[0] : 0.0;
    FeedDemand[1] = a.fuelFeedEngine2 ? EngineFuelFlowIn[1] : 0.0;
    FeedDemand[2] = a.apuFuelAvailable ? ApuFuelFlowIn : 0.0;
}

// A request restarts the timer at 10, and while it is above zero the engine LP valves are forced
// open and the feed flags raised. With steps of 0.5 that covers 20 steps, from 10.0 down to 0.5.
// The timer runs on below zero when idle; just its sign matters.
void KWP0001_02_FuelSystem::EngineStartFeed(double dt)
{
    GenericSimSharedMemory& r = *SharedRecord;
    EngineStartFeedTimer -= dt;
    if (r.requests.engineStartRequest || r.requests.panelRequest3)
        EngineStartFeedTimer = kEngineStartFeedTime;
    if (EngineStartFeedTimer > 0.0) {
        Valves[kEngine1Lp].ForceOpen();
        Valves[kEngine2Lp].ForceOpen();
        r.aircraftState.fuelFeedEngine1 = 1;
        r.aircraftState.fuelFeedEngine2 = 1;
        r.aircraftState.apuFuelAvailable = 1;
    }
}

// Fills outers and mains first, then the tail, then the centre. For 60000 kg the outers get 2800
// each and the mains (60000 - 5600) / 2 = 27200 each. For 80000 kg the mains stop at 33500, the
// tail gets 2400 and the centre 80000 - 74000 = 6000. Below 5999 kg the two mains share the whole
// request.
void KWP0001_02_FuelSystem::RefuelTargets(double quantity, double (&targets)[kTankCount]) const
{
    const double total = Clamp(0.0, quantity, kMaxRefuel);
    // Tanks the split below does not touch end at this 40 kg, which comes on top of the request.
    for (double& target : targets)
        target = 40.0;
    if (total < 5999.0) {
        targets[LM] = total / 2.0;
        targets[RM] = total / 2.0;
    } else {
        targets[LO] = 2800.0;
        targets[RO] = 2800.0;
        if (total < 71600.0) {
            targets[LM] = (total - 5600.0) / 2.0;
            targets[RM] = (total - 5600.0) / 2.0;
        } else {
            targets[LM] = 33500.0;
            targets[RM] = 33500.0;
            if (total < 74000.0) {
                targets[Tail] = total - 71600.0;
            } else {
                targets[Tail] = 2400.0;
                targets[Cntr] = total - 74000.0;
            }
        }
    }
    for (int t = 0; t < kTankCount; ++t)
        targets[t] = Clamp(0.0, targets[t], Tanks[t].GetCapacityMass());
}

// Runs the same split as Refuel without touching the tanks. Capacities permitting, a request of
// 60000 kg yields 60160, as four tanks keep 40 kg each.
double KWP0001_02_FuelSystem::FuelAfterRefuel(double quantity) const
{
    double targets[kTankCount];
    RefuelTargets(quantity, targets);
    double total = 0.0;
    for (double target : targets)
        total += target;
    return total;
}

// Takes its targets from RefuelTargets, as FuelAfterRefuel does, so a change to the split belongs
// there to keep both in step. The outer transfer commands are withdrawn at the same time.
void KWP0001_02_FuelSystem::Refuel(double quantity)
{
    double targets[kTankCount];
    RefuelTargets(quantity, targets);
    for (int t = 0; t < kTankCount; ++t)
        Tanks[t].StartRefuel(targets[t]);
    ValveCommand[kLeftOuterTransfer] = false;
    ValveCommand[kRightOuterTransfer] = false;
    for (bool& flag : PlantStatusFlags)
        flag = true;
}

// A side feeds on its own when its LP valve is open and its inner or main tank has fuel. An open
// crossfeed lends that to the other side: with the left tanks dry and the right side feeding,
// FeedLeft is still true.
void KWP0001_02_FuelSystem::UpdateFeedAvailability()
{
    const bool left = Valves[kEngine1Lp].IsOpen() && (Tanks[LI].HasFuel() || Tanks[LM].HasFuel());
    const bool right = Valves[kEngine2Lp].IsOpen() && (Tanks[RI].HasFuel() || Tanks[RM].HasFuel());
    const bool crossfeed = Valves[kCrossfeed].IsOpen();
    FeedLeft = left || (right && crossfeed);
    FeedRight = right || (left && crossfeed);
}

void KWP0001_02_FuelSystem::WriteTankOutputs()
{
    AircraftStateArea& a = SharedRecord->aircraftState;
    double total = 0.0;
    for (int t = 0; t < kTankCount; ++t) {
        total += Fuel(t);
        a.tankFuel[t] = Fuel(t);
        a.tankFuelTemperature[t] = Tanks[t].GetTemperature();
    }
    FuelOnBoard = total;
    a.fuelOnBoard = total;
}

// Fails the pumps of an active malfunction at each call, but clears them just on the call where it
// ends, so a failure set elsewhere is not wiped at every step.
void KWP0001_02_FuelSystem::ApplyMalfunctions()
{
    // -1 fills unused places. The main pumps appear in two rows, and the later row has the last
    // word: if malfunction 1 ends while 40 is active, row 0 clears kLeftMain1 and row 4 fails it
    // again in the same pass.
    static constexpr int kPumps[6][3] = {{kLeftMain1, -1, -1},
                                         {kLeftMain2, -1, -1},
                                         {kRightMain1, -1, -1},
                                         {kRightMain2, -1, -1},
                                         {kLeftStandby, kLeftMain1, kLeftMain2},
                                         {kRightStandby, kRightMain1, kRightMain2}};
    for (int m = 0; m < 6; ++m) {
        const bool active = Malfunction(kMalfunctions[m]);
        for (int pump : kPumps[m]) {
            if (pump < 0)
                continue;
            if (active)
                Pumps[pump].Fail();
            else if (MalfunctionSeen[m])
                Pumps[pump].ClearFailure();
        }
        MalfunctionSeen[m] = active;
    }
}

// The hold flag forces the feeds on and returns early, which leaves the supply fractions at their
// last values. Otherwise an engine needs a supply above 0.01, a feeding side and its fire panel
// entry clear.
void KWP0001_02_FuelSystem::WriteAvailability()
{
    AircraftStateArea& a = SharedRecord->aircraftState;
    if (SharedRecord->requests.holdFuel.flag) {
        a.fuelFeedEngine1 = 1;
        a.fuelFeedEngine2 = 1;
        a.apuFuelAvailable = 1;
        return;
    }
    const CockpitPanelArea& panels = SharedRecord->panels;
    a.apuFuelAvailable = ApuFed && !panels.apuFirePanel[2] ? 1 : 0;
    const double supply1 = SupplyFraction(0);
    const double supply2 = SupplyFraction(1);
    a.engineFuelSupply[0] = supply1;
    a.engineFuelSupply[1] = supply2;
    a.apuFuelSupply = 1.0;
    a.fuelFeedEngine1 = supply1 > 0.01 && FeedLeft && !panels.engineFirePanel[4] ? 1 : 0;
    a.fuelFeedEngine2 = supply2 > 0.01 && FeedRight && !panels.engineFirePanel[5] ? 1 : 0;
}

// Does nothing unless its page is selected. A sub-page outside 0..2 is set back to 0; sub-page 2
// writes no rows.
void KWP0001_02_FuelSystem::WriteDebugPage()
{
    OptionsArea& o = SharedRecord->options;
    if (o.dataScreenPage != kDebugPageId)
        return;
    if (o.dataScreenSubPage < 0 || o.dataScreenSubPage > 2)
        o.dataScreenSubPage = 0;
    const AircraftStateArea& a = SharedRecord->aircraftState;
    switch (o.dataScreenSubPage) {
    case 0:
        Page.WriteText(0, "   FUEL SYSTEM 1");
        Page.WriteDouble(1, "Total ... %8.1f", FuelOnBoard);
        Page.WriteDouble(3, "LO ... %8.1f", Fuel(LO));
        Page.WriteDouble(4, "LM ... %8.1f", Fuel(LM));
        Page.WriteDouble(5, "LI ... %8.1f", Fuel(LI));
        Page.WriteDouble(7, "Tail ... %8.1f", Fuel(Tail));
        Page.WriteDouble(8, "Cntr ... %8.1f", Fuel(Cntr));
        Page.WriteDouble(10, "RI ... %8.1f", Fuel(RI));
        Page.WriteDouble(11, "RM ... %8.1f", Fuel(RM));
        Page.WriteDouble(12, "RO ... %8.1f", Fuel(RO));
        break;
    case 1:
        Page.WriteText(0, "   FUEL SYSTEM 2");
        Page.WriteDouble(1, "Total ... %8.1f", FuelOnBoard);
        Page.WriteDouble(3, "Max Rate L ... %8.1f", a.engineFuelSupply[0]);
        Page.WriteDouble(4, "Max Rate R ... %8.1f", a.engineFuelSupply[1]);
        Page.WriteDouble(5, "Max Rate  C ... %8.1f", a.apuFuelSupply);
        Page.WriteInt(7, "Fuel Avail L ... %c", DataDisplay::BoolChar(a.fuelFeedEngine1 != 0));
        Page.WriteInt(8, "Fuel Avail R ... %c", DataDisplay::BoolChar(a.fuelFeedEngine2 != 0));
        Page.WriteInt(9, "Fuel Avail C ... %c", DataDisplay::BoolChar(a.apuFuelAvailable != 0));
        break;
    default:
        break;
    }
}

double KWP0001_02_FuelSystem::GetFuelOnBoard() const
{
    if (!SharedRecord)
        return FuelOnBoard;
    return InputCheck.Limit(SharedRecord->aircraftState.fuelOnBoard,
                            {0.0, AircraftStateArea::kMaxFuelOnBoard, FuelOnBoard}, "fuel on board", 0);
}

double KWP0001_02_FuelSystem::GetTankQuantity(int tank) const
{
    return tank >= 0 && tank < kTankCount ? QuantitySnapshot[tank] : -1.0;
}

double KWP0001_02_FuelSystem::GetTankFuelRate(int tank) const
{
    return tank >= 0 && tank < kTankCount ? Tanks[tank].GetFuelRate() : 0.0;
}

bool KWP0001_02_FuelSystem::IsValveOpen(int valve) const
{
    return valve >= 0 && valve < kValveCount && Valves[valve].IsOpen();
}

bool KWP0001_02_FuelSystem::IsPumpRunning(int pump) const
{
    return pump >= 0 && pump < kPumpCount && Pumps[pump].IsRunning();
}

void KWP0001_02_FuelSystem::SetTankNearlyEmpty(int tank)
{
    if (tank >= 0 && tank < kTankCount)
        Tanks[tank].SetNearlyEmpty();
}

void KWP0001_02_FuelSystem::ClearPumpFaultLatches()
{
    for (CFuelPump& pump : Pumps)
        pump.ClearFaultLatch();
}

CFuelTank* KWP0001_02_FuelSystem::GetTank(int tank)
{
    return tank >= 0 && tank < kTankCount ? &Tanks[tank] : nullptr;
}

const CFuelPump* KWP0001_02_FuelSystem::GetPump(int pump) const
{
    return pump >= 0 && pump < kPumpCount ? &Pumps[pump] : nullptr;
}

const CFuelValve* KWP0001_02_FuelSystem::GetValve(int valve) const
{
    return valve >= 0 && valve < kValveCount ? &Valves[valve] : nullptr;
}

// The count follows the record's array, so resizing that needs no change here. A negative bus,
// such as the initial FmuBus, returns false before the record is read.
bool KWP0001_02_FuelSystem::BusPowered(int bus) const
{
    constexpr int kBusCount = sizeof(AircraftStateArea::electricalBuses) / sizeof(ElectricalBusRecord);
    return bus >= 0 && bus < kBusCount && SharedRecord->aircraftState.electricalBuses[bus].powered != 0;
}

bool KWP0001_02_FuelSystem::Malfunction(int n) const
{
    return MalfunctionActive(SharedRecord->systemStatus, n);
}
