#include "systems/KWP0001_02_Wbc.h"

#include "core/BusSignals.h"
#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RecordInputs.h"
#include "core/record/GenericSimSharedMemory.h"

namespace {
constexpr int kStartSteps = 50;
constexpr int kProgramAircraft = 9;
} // namespace

KWP0001_02_Wbc::KWP0001_02_Wbc(GenericSimSharedMemory* record)
    : SharedRecord(record), InitMessage(record, kMessageSlot),
      DataBus(3, record ? &record->buses[2] : nullptr)
{
    InitMessage.SetIdentity("KWP0001_02_Wbc", "1.1", "Initial Version");
    Power.SetUp(record, kLoad);
    if (record)
        SetUpArincBus();
    ZeroFuelWeight = 1.0;
    GrossWeight = 1.0;
    CentreOfGravity = 20.0;
    ReportedFuel = 1.0;
    WeightFuel = 1.0;
    StartCounter = 0;
    // The program runs the A330 set-up whatever aircraft type the record holds.
    SelectAircraft(kProgramAircraft);
}

void KWP0001_02_Wbc::SelectAircraft(int type)
{
    if (type == 5 || type == 6)
        SetUp = {1.1, 9.8, 75.0, 23.0, 18000.0, 18000.0, 30000.0, 110000.0, false, true, false};
    else if (type >= 7 && type <= 9)
        SetUp = {2.0, 18.0, 75.0, 23.0, 18000.0, 16000.0, 112000.0, 210000.0, false, false, true};
    else if (type >= 10 && type <= 13)
        SetUp = {1.1, 9.8, 75.0, 23.0, 18000.0, 18000.0, 39500.0, 73800.0, true, false, false};
}

void KWP0001_02_Wbc::SetUpArincBus()
{
    for (int signal : {bussignal::kWeight, bussignal::kCg})
        if (!DataBus.SetSource(signal, 0, kLri))
            InitMessage.Report("KWP0001_02_Wbc::SetUpArincBus", DataBus.GetErrorText());
    OutputOnBus(1, true);
}

void KWP0001_02_Wbc::SetZeroFuelWeightFromMass(double mass)
{
    ZeroFuelWeight = Clamp(SetUp.MinZeroFuelWeight, mass, SetUp.MaxZeroFuelWeight);
}

void KWP0001_02_Wbc::Update(double dt)
{
    (void)dt;
    if (!SharedRecord)
        return;
    const GenericSimSharedMemory& r = *SharedRecord;
    if (r.requests.frozen)
        return;
    if (StartCounter < kStartSteps) {
        GroundComputation();
        StartCounter += 1;
    }
    if (!Power.UpdatePower()) {
        WeightValid = false;
        CgValid = false;
        OutputOnBus(0, false);
        return;
    }
    WeightValid = true;
    CgValid = true;
    const AircraftStateArea& a = r.aircraftState;
    const bool onGround = a.weightOnWheels1 && a.weightOnWheels2;
    if (SetUp.ModeA330) {
        if (onGround)
            GroundComputation();
        else
            FlightComputation();
        OutputOnBus(1, false);
    } else if (SetUp.ModeA320) {
        A320Computation(onGround);
        const bool engines = a.engine1Running || a.engine1Starting || a.engine2Running || a.engine2Starting;
        OutputOnBus(engines ? 1 : 0, false);
    }
    if (r.requests.repositionPending &&
        IsFiniteWithin(a.fuelOnBoard, 0.0, AircraftStateArea::kMaxFuelOnBoard))
        SetZeroFuelWeightFromMass(a.grossWeight - a.fuelOnBoard);
}

bool KWP0001_02_Wbc::ReadReportedFuel(double& fuel)
{
    const BusSlot& slot = SharedRecord->buses[2].signal[bussignal::kTotalFuelQuantity].slot[0];
    if (!slot.valid)
        return false;
    fuel = slot.GetDouble();
    return true;
}

void KWP0001_02_Wbc::GroundComputation()
{
    if (!SharedRecord)
        return;
    ReadReportedFuel(ReportedFuel);
    SetZeroFuelWeightFromMass(SharedRecord->aircraftState.grossWeight - ReportedFuel);
    CentreOfGravity = ComputeCentreOfGravity();
    WeightFuel = ReportedFuel;
    GrossWeight = ZeroFuelWeight + WeightFuel;
}

void KWP0001_02_Wbc::FlightComputation()
{
    ReadReportedFuel(WeightFuel);
    GrossWeight = ZeroFuelWeight + WeightFuel;
    CentreOfGravity = ComputeCentreOfGravity();
}

void KWP0001_02_Wbc::A320Computation(bool onGround)
{
    const SystemDisplayDataArea& block = SharedRecord->systemDisplay;
    const double fuel =
        block.a320FuelValid && block.a320FuelStatus == 1 ? static_cast<double>(block.a320Fuel) : 0.0;
    if (onGround) {
        ReportedFuel = fuel;
        SetZeroFuelWeightFromMass(SharedRecord->aircraftState.grossWeight - ReportedFuel);
        WeightFuel = ReportedFuel;
    } else {
        WeightFuel = fuel;
    }
    GrossWeight = ZeroFuelWeight + WeightFuel;
    CentreOfGravity = ComputeCentreOfGravity();
}

double KWP0001_02_Wbc::ComputeCentreOfGravity() const
{
    if (!SetUp.ModeA330)
        return 35.0;
    const AircraftStateArea& a = SharedRecord->aircraftState;
    const double inner = (a.tankFuel[2] + a.tankFuel[5]) * MathConstants::kGravity +
                         SetUp.InnerBaseMass * MathConstants::kGravity;
    const double outer = (a.tankFuel[0] + a.tankFuel[3]) * MathConstants::kGravity;
    const double trim =
        a.tankFuel[7] * MathConstants::kGravity + SetUp.TrimBaseMass * MathConstants::kGravity;
    const double arm = (SetUp.OuterArm * outer + SetUp.TrimArm * trim) / (inner + outer + trim);
    return arm / SetUp.ChordLength * 100.0 + SetUp.ChordOffset;
}

void KWP0001_02_Wbc::OutputOnBus(std::uint8_t status, bool reportFailure)
{
    bool ok = DataBus.WriteDouble(bussignal::kWeight, GrossWeight, kLri, 0);
    ok = DataBus.WriteDouble(bussignal::kCg, CentreOfGravity, kLri, 0) && ok;
    if (!ok && reportFailure)
        InitMessage.Report("KWP0001_02_Wbc::OutputOnBus", DataBus.GetErrorText());
    const std::uint8_t weightValid = SetUp.ModeA320 ? WeightValid : status;
    const std::uint8_t cgValid = SetUp.ModeA320 ? CgValid : status;
    DataBus.SetSignalValid(bussignal::kWeight, 0, kLri, weightValid);
    DataBus.SetSignalValid(bussignal::kCg, 0, kLri, cgValid);
    DataBus.SetLriStatus(status, kLri);
}
