#pragma once
// The weight-and-balance computer: an electrical load that derives the zero-fuel weight on the
// ground, adds the fuel reported by the fuel management unit for the gross weight, computes the
// centre of gravity from the tank contents and publishes both on data bus 3.
#include "core/KWP0001_02_ArincBus.h"
#include "core/KWP0001_02_InitMessage.h"
#include "core/SteppedModel.h"
#include "systems/KWP0001_02_ElectricalInterface.h"

#include <cstdint>

struct GenericSimSharedMemory;

struct WbcSetUp
{
    double OuterArm = 0.0;
    double TrimArm = 0.0;
    double ChordLength = 0.0;
    double ChordOffset = 0.0;
    double TrimBaseMass = 0.0;
    double InnerBaseMass = 0.0;
    double MinZeroFuelWeight = 0.0;
    double MaxZeroFuelWeight = 0.0;
    bool ModeA320 = false;
    bool ModeA340 = false;
    bool ModeA330 = false;
};

class KWP0001_02_Wbc : public SteppedModel
{
public:
    static constexpr int kMessageSlot = 29;
    static constexpr int kLoad = 63;
    static constexpr int kLri = 63;
    static constexpr int kFuelLri = 41;

    explicit KWP0001_02_Wbc(GenericSimSharedMemory* record);
    ~KWP0001_02_Wbc() = default;

    KWP0001_02_Wbc(const KWP0001_02_Wbc&) = delete;
    KWP0001_02_Wbc& operator=(const KWP0001_02_Wbc&) = delete;

    void SelectAircraft(int type);
    const char* GetStepName() const override { return "KWP0001_02_Wbc::Update"; }
    void Update(double dt) override;

    double GetCentreOfGravity() const { return CentreOfGravity; }
    double GetGrossWeight() const { return GrossWeight; }
    double GetZeroFuelWeight() const { return ZeroFuelWeight; }
    const WbcSetUp& GetSetUp() const { return SetUp; }
    void SetZeroFuelWeightFromMass(double mass);
    void SetZeroFuelWeight(double value) { ZeroFuelWeight = value; }

private:
    void SetUpArincBus();
    void OutputOnBus(std::uint8_t status, bool reportFailure);
    bool ReadReportedFuel(double& fuel);
    void GroundComputation();
    void FlightComputation();
    void A320Computation(bool onGround);
    double ComputeCentreOfGravity() const;

    WbcSetUp SetUp;
    GenericSimSharedMemory* SharedRecord;
    KWP0001_02_InitMessage InitMessage;
    KWP0001_02_ElectricalInterface Power;
    KWP0001_02_ArincBus DataBus;
    double ZeroFuelWeight = 1.0;
    double GrossWeight = 1.0;
    double CentreOfGravity = 20.0;
    double ReportedFuel = 1.0;
    double WeightFuel = 1.0;
    std::int32_t StartCounter = 0;
    bool WeightValid = false;
    bool CgValid = false;
};
