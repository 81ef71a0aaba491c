#pragma once
// The container and scheduler of the aircraft models. At start-up it builds
// the 31 models on the shared record; each model step it runs the flight
// model's trim pass while the aircraft is trimming, then the models in four
// groups (every step; every second step with twice the time step; every
// fourth step with four times the time step) and toggles the display blink
// flags. The models belong to their subsystems: this class fixes which is
// built, stepped and deleted when, and with which time step. The steps are the
// rows of one schedule table.
#include "app/ScheduleObserver.h"
#include "core/KW_ErrorReport.h"

#include <cstdint>
#include <span>

struct GenericSimSharedMemory;
struct DepartureRunway;

class RealTimeAtmosphere;
class A330_Aero;
class FlightControlSystem;
class KWP0001_02_Eqm;
class ElectricModel;
class KWP0001_02_Apu;
class KWP0001_02_Engines;
class ThrottleBox;
class KWP0001_02_Irs;
class AirDataSystem;
class KWP0001_02_HydraulicSystem;
class KWP0001_02_FlapControlUnit;
class KWP0001_02_FuelSystem;
class KWP0001_02_Lights;
class CUnderCarriage;
class KWP0001_02_LandingGearComputer;
class KWP0001_02_AutoBrake;
class KWP0001_02_PneumaticSystem;
class DisplaySystem;
class KWP0001_02_RadioAltimeter;
class KWP0001_02_AfcsFgpInterface;
class Doors;
class KWP0001_02_Clock;
class KWP0001_02_Fms;
class CAts;
class CAfcs;
class KWP0001_02_Wbc;
class CNavRadioSystem;
class CPhaseOfFlight;
class CDualFmc;
class FireSystem;
class SteppedModel;

class CSystemsExecutive : public KW_ErrorReport
{
public:
    static constexpr int kScheduleCapacity = 40;

    // When a row of the schedule runs: in the trim pass, every step, twice in
    // every step, every second step or every fourth step.
    enum class ScheduleGroup : std::uint8_t
    {
        Trim,
        EveryStep,
        TwicePerStep,
        EverySecondStep,
        EveryFourthStep
    };

    // One model call of the schedule. The phase is the half phase of the
    // second-step group and the quarter phase of the fourth-step group, 0 in
    // the others; the model's time step is the step's dt times the factor (0:
    // no time step).
    struct ScheduleRow
    {
        ScheduleGroup group;
        int phase;
        SteppedModel* model;
        double timeStepFactor;
    };

    CSystemsExecutive();
    ~CSystemsExecutive();

    CSystemsExecutive(const CSystemsExecutive&) = delete;
    CSystemsExecutive& operator=(const CSystemsExecutive&) = delete;

    // Builds the models on the record. False, with the error text, when a
    // model cannot be created or the dual FMC reports a failed start-up; the
    // flight controls and the equations of motion are initialised only when
    // every model exists and the FMC started.
    bool BuildModels(GenericSimSharedMemory* record);
    // Registers the revision strings of the models that do not register when built.
    void RegisterVersions();
    // One model step. Does nothing unless every model was built.
    void Step(double dt);
    void DeleteModels();
    bool AreModelsBuilt() const { return m_built; }

    CDualFmc* GetDualFmc() const { return m_dualFmc; }
    CAfcs* GetAfcs() const { return m_afcs; }
    CAts* GetAts() const { return m_ats; }
    KWP0001_02_Eqm* GetEqm() const { return m_eqm; }
    CPhaseOfFlight* GetPhaseOfFlight() const { return m_phaseOfFlight; }
    double GetZeroFuelWeight() const;
    double GetGrossWeight() const;
    double GetFuelOnBoard() const;
    // The fuel on board a refuel request of quantity (kg) leaves: the request itself without
    // a fuel system.
    double GetFuelAfterRefuel(double quantity) const;
    double GetCentreOfGravity() const;
    double GetRouteDistance() const;
    bool IsInHold() const;
    bool IsHoldExitArmed() const;
    bool HasRouteDiscontinuity() const;
    // The equations of motion's trim progress in percent; the flap control
    // unit's lever text; the aerodynamic model's speed brake.
    int GetTrimProgress() const;
    const char* GetFlapText() const;
    void SetSpeedBrake(bool out);
    // Selector 0: the first waypoint of the active flight plan; true when its
    // latitude times longitude is not 0. Any other selector: false, nothing filled.
    bool GetDepartureRunway(DepartureRunway& out, int selector) const;

    // The step's time steps: 4 dt, 2 dt, dt and dt / 2.
    double GetTimeStep(int i) const { return i >= 0 && i < 4 ? m_timeSteps[i] : 0.0; }
    std::uint16_t GetPhaseCounter() const { return m_phaseCounter; }
    void SetScheduleObserver(ScheduleObserver* observer) { m_observer = observer; }
    // The rows in calling order within each group; empty unless the models are built.
    std::span<const ScheduleRow> GetSchedule() const
    {
        return {m_schedule, static_cast<std::size_t>(m_scheduleSize)};
    }

private:
    void CreateDualFmc(GenericSimSharedMemory* record, bool& ok);
    void BuildSchedule();
    void RunGroup(ScheduleGroup group, int phase, double dt);
    void StepBlinkFlags();
    void Note(const char* operation, double timeStep) const { ScheduleObserver::Note(m_observer, operation, timeStep); }

    // The models, in declaration order.
    RealTimeAtmosphere* m_atmosphere = nullptr;
    A330_Aero* m_aero = nullptr;
    FlightControlSystem* m_flightControls = nullptr;
    KWP0001_02_Eqm* m_eqm = nullptr;
    ElectricModel* m_electrics = nullptr;
    KWP0001_02_Apu* m_apu = nullptr;
    KWP0001_02_Engines* m_engines = nullptr;
    ThrottleBox* m_throttleBox = nullptr;
    KWP0001_02_Irs* m_irs = nullptr;
    AirDataSystem* m_airData = nullptr;
    KWP0001_02_HydraulicSystem* m_hydraulics = nullptr;
    KWP0001_02_FlapControlUnit* m_flapControl = nullptr;
    KWP0001_02_FuelSystem* m_fuel = nullptr;
    KWP0001_02_Lights* m_lights = nullptr;
    CUnderCarriage* m_undercarriage = nullptr;
    KWP0001_02_LandingGearComputer* m_gearComputer = nullptr;
    KWP0001_02_AutoBrake* m_autoBrake = nullptr;
    KWP0001_02_PneumaticSystem* m_pneumatics = nullptr;
    DisplaySystem* m_displays = nullptr;
    KWP0001_02_RadioAltimeter* m_radioAltimeter = nullptr;
    KWP0001_02_AfcsFgpInterface* m_fcuInterface = nullptr;
    Doors* m_doors = nullptr;
    KWP0001_02_Clock* m_clock = nullptr;
    KWP0001_02_Fms* m_fms = nullptr;
    CAts* m_ats = nullptr;
    CAfcs* m_afcs = nullptr;
    KWP0001_02_Wbc* m_wbc = nullptr;
    CNavRadioSystem* m_navRadios = nullptr;
    CPhaseOfFlight* m_phaseOfFlight = nullptr;
    CDualFmc* m_dualFmc = nullptr;
    FireSystem* m_fire = nullptr;

    GenericSimSharedMemory* m_record = nullptr;
    double m_timeSteps[4] = {};
    ScheduleRow m_schedule[kScheduleCapacity] = {};
    int m_scheduleSize = 0;
    int m_slowBlink = 0;
    int m_fastBlink = 0;
    std::uint16_t m_phaseCounter = 0;
    bool m_built = false;
    ScheduleObserver* m_observer = nullptr;
};
