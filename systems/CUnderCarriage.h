#pragma once
// The aircraft's undercarriage: it extends and retracts the three legs, works out each strut's
// length from the height and attitude, and turns strut, tyre, brake and push-back forces into the
// body-axis forces and moments that the equations of motion add. It reports weight on wheels, gear
// positions and lamps, brake temperatures and tyre pressures, runs the push-back tug and writes a
// debug page. The executive steps it twice per model step, each before an equations-of-motion half
// step.
#include "core/KWP0001_02_InitMessage.h"
#include "core/RecordInputs.h"
#include "core/SteppedModel.h"
#include "systems/DataDisplay.h"
#include "systems/blocks/LandingGearStrut.h"
#include "systems/blocks/PushBack.h"

#include <memory>

struct GenericSimSharedMemory;

class CUnderCarriage : public SteppedModel
{
public:
    static constexpr int kLegCount = 3; // 0 nose, 1 left main, 2 right main
    static constexpr int kMessageSlot = 17;
    static constexpr int kDebugPageId = 17;
    static constexpr double kNoseArm = 19.2;    // m forward of the reference point
    static constexpr double kMainArm = -3.0;    // m
    static constexpr double kMainTrack = 10.59; // m
    static constexpr double kMomentLimit = 1.0e7;

    explicit CUnderCarriage(GenericSimSharedMemory* record);
    virtual ~CUnderCarriage();

    CUnderCarriage(const CUnderCarriage&) = delete;
    CUnderCarriage& operator=(const CUnderCarriage&) = delete;

    void Initialise();
    virtual void Step(double dt);
    // The executive's step is the undercarriage's step.
    void Update(double dt) override { Step(dt); }
    const char* GetStepName() const override { return "CUnderCarriage::Step"; }
    virtual void UpdateBrakeDemands();
    virtual void UpdateDebugPage();
    virtual void UpdatePushBack();

    static void RegisterVersion();

    const LandingGearStrut& GetStrut(int leg) const { return Struts[leg]; }
    const PushBack& GetTug() const { return *Tug; }
    double GetStrutLength(int leg) const { return StrutLengths[leg]; }
    double GetVerticalForce(int leg) const { return VerticalForces[leg]; }
    bool IsAllGearDown() const { return AllGearDown; }

private:
    void UpdateGearSystem();
    void UpdateStrutLengths(bool gearNotDown);
    bool UpdateWeightOnWheels();
    double StrutVerticalForce(int leg);
    double StrutLongitudinalForce(int leg);
    double StrutLateralForce(int leg);
    WheelInput BuildWheelInput(int leg);
    double NoseWheelAngle(double arm);
    double LegLateralSpeed(int leg) const;
    bool LegOnGround(int leg) const;
    void UpdateGearLamps();
    void UpdatePoweredWeightOnWheels();
    void WheelOutput(int leg, int slot, int wheelNumber);
    bool RetractionAvailable() const;
    void SetInitialGear();
    void SetUpDebugPage();
    void WriteGearPage();
    void WritePushBackPage();
    void CopyPushBackInputs();

    LandingGearStrut Struts[kLegCount];
    bool AlternateFamily = false;
    double TimeStep = 0.001;
    GenericSimSharedMemory* SharedRecord;
    double NoseDriftAngle = 0.0;
    double NoseWheelDelta = 0.0;
    double RetractTimer = 0.0;
    double ExtendTimer = 7.0;
    bool AllGearDown = false;
    bool AnyLegOnGround = false;
    double StrutLengths[kLegCount] = {};
    double RollingFriction = 0.015;
    double VerticalForces[kLegCount] = {};
    double LongitudinalForces[kLegCount] = {};
    double LateralForces[kLegCount] = {};
    bool UpSelected = false;
    bool DownSelected = true;
    double NoseBrakeDemand = 0.0;
    RecordInputCheck InputCheck{"CUnderCarriage"};
    double RightBrakeDemandSum = 0.0;
    double LeftBrakeDemandSum = 0.0;
    std::unique_ptr<KWP0001_02_InitMessage> InitMessage;
    DataDisplay DebugPage;
    std::unique_ptr<PushBack> Tug;
};
