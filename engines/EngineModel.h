#pragma once
// The base of the table-driven engine types: the input and output records through which the
// engine container feeds and reads a model, the running and start-sequence states, the spool,
// fuel-flow, EGT and EPR components with their demands and dynamics, the parameter fluctuation,
// the oil system and the vibration outputs, the look-ups of the target tables, and the start modes
// and run-down the types share. Each engine type builds its tables through the table hooks and
// supplies its step, start sequence and what it computes otherwise through the virtual operations.
//
// Units inside a model: spool speeds in %, fuel flow in kg/h (kg/s where named), temperatures
// in deg C, airspeed in m/s, air density in kg/m^3, time in s.
#include "core/EngineeringFilter.h"
#include "core/Lfi.h"
#include "systems/Filters.h"
#include "systems/blocks/KWRandom.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct GenericSimSharedMemory;
class Table;

// Carried by the header; nothing registers it.
inline constexpr char kBasicEngineRevision[] = "%Z% KW-P-0021-01 BasicEngine.h $Revision: 1.1 $";

// Copied whole from the container before every step.
struct EngineInputBlock
{
    std::uint8_t SimFrozen = 0;    // not read by the model
    double TrueAirspeed = 0.0;     // m/s
    double StartAirRatio = 0.0;    // (manifold pressure - ambient) / ambient
    std::uint8_t MasterSwitch = 0; // not read by the model
    std::uint8_t MasterOn = 0;
    std::uint8_t StartInputA = 0;
    std::uint8_t IgnStartSelected = 0;
    std::uint8_t StartInputB = 0; // not read by the model
    std::uint8_t ManualStart = 0;
    std::uint8_t StartRequest = 0;   // master switch or MAN START
    double Altitude = 0.0;           // m; not read by the model
    double AirDensity = 0.0;         // kg/m^3
    double AmbientTemperature = 0.0; // static air temperature, deg C
    double MachNumber = 0.0;         // not read by the model
    double LeverCommand = 0.0;       // 0 .. 100, from the FADEC
    double FluctuationScale = 0.0;
    double N1Limit = 0.0;  // % (N1 mode)
    double EprLimit = 0.0; // outside N1 mode
    std::uint8_t FuelAvailable = 0;
    std::uint8_t N1Mode = 0;
    std::uint8_t LightOffInhibit = 0; // while set the engine does not light off
    std::int32_t Side = 0;            // not read by the model
};

// Copied whole to the container after every step. Epr .. Egt are the model's integrated state.
struct EngineOutputBlock
{
    double Epr;
    double N1;       // %
    double N2;       // %
    double N3;       // %, three-spool types
    double FuelFlow; // kg/h
    double Egt;      // deg C
    double Unused1[3];
    double LeverAngle; // copy of LeverCommand
    double Thrust;     // N
    std::uint8_t Starting;
    std::uint8_t Running;
    double OilPressure;    // 0 .. 13.5
    double OilTemperature; // deg C
    double OilQuantity;    // 0 .. 32
    double Unused2;
    double N1Vibration;
    double N2Vibration;
    double N3Vibration;
    std::int32_t RunningState;
};

// A type's steady-state prediction for a lever.
struct EnginePrediction
{
    double Unused1;
    double PredictedFuelFlow; // kg/h
    double Unused2[2];
    double PredictedN1; // %
    double PredictedEpr;
    double PredictedLever;
};

// The type's take-off rating line; the slope is the caller's.
struct TakeOffRatingRecord
{
    double BaseRating;        // at the base temperature
    double CornerRating;      // at the corner temperature
    double Slope;             // not written by the model
    double CornerTemperature; // deg C
    double BaseTemperature;   // deg C
};

class EngineModel
{
public:
    enum RunState : std::int32_t
    {
        Stopping = 0,
        Starting = 1,
        Running = 2,
        Failing = 3
    };

    enum StartSequence : std::int32_t
    {
        SequenceNot = 0,
        SequenceInitial = 1,
        SequenceFuelOn = 2,
        SequenceStable = 3,
        SequenceRetry = 4,
        SequenceAborted = 5
    };

    enum StartMode : std::int32_t
    {
        ManualMode = 0,
        AutomaticMode = 1,
        AlternateMode = 2
    };

    static constexpr int kNameSize = 24;
    static constexpr int kStateNameSize = 10;
    static constexpr int kFluctuationChannels = 10;
    static constexpr int kThrustConstants = 7;
    // The share of a step's filtered dynamics added to its demand (N1, fuel flow): steady, the
    // output is (1 + this) times the demand.
    static constexpr double kDynamicsShare = 0.01;

    // The array record of a compiled-in breakpoint or value array.
    template <std::size_t N> static constexpr LfiArray TableArray(const double (&values)[N])
    {
        return LfiArray{values, static_cast<int>(N)};
    }

    EngineModel();
    virtual ~EngineModel();

    EngineModel(const EngineModel&) = delete;
    EngineModel& operator=(const EngineModel&) = delete;

    // False, nothing changed, for a null record; false after keeping the record for a negative index.
    bool Initialise(std::int32_t engineIndex, double wearFactor, GenericSimSharedMemory* record);

    void SetInputs(const EngineInputBlock& inputs) { In = inputs; }
    void GetOutputs(EngineOutputBlock& outputs) const { outputs = Out; }
    void GetPrediction(EnginePrediction& prediction) const { prediction = Prediction; }
    double GetPredictedN1() const { return Prediction.PredictedN1; }
    double GetPredictedFuelFlow() const { return Prediction.PredictedFuelFlow; }

    bool IsStartRetrying() const;
    bool HasStartFault() const;
    bool IsStartAborted() const;

    // The name of the running or start state, copied into its text; other values leave the text.
    const char* GetStateName();
    const char* GetStartStateName();
    std::int32_t GetStartState() const { return Sequence; }
    std::int32_t GetRunningState() const { return State; }
    void SetName(const char* name);
    const char* GetName() const { return Name; }
    bool IsInitialised() const { return Initialised != 0; }
    const EngineInputBlock& GetInputs() const { return In; }
    // The fuel-flow target of the lever and temperature times the correction of the air density.
    double GetCorrectedFuelFlowTarget(double lever, double airDensity, double temperature);

    // Component steps called by the types.
    void UpdateRates(double n1, double epr, double dt);
    void StepOil();
    void StepVibration();
    void SetStatusFlags();
    void AddFluctuation();
    void AddFluctuationScaled(double gain);
    double LookupThrust(double n1Demand, double airspeed, double factor);
    double LookupN1Rate(double n1);
    double LookupN2Rate(double n2);
    double StartAccelerationN2(double drive, double n2, double dt) const;
    double StartAccelerationN1(double drive, double n1, double dt) const;

    // Sequence NOT with the start flags, timer and counts cleared.
    void ResetStart();

    // The virtual operations, in slot order.
    virtual void SetRunning();                                    // 0
    virtual void InitialiseThrustConstants();                     // 1
    virtual double GetFuelFlowRatio();                            // 2
    virtual double GetSteadyStateEpr(double lever);               // 3
    virtual void GetTakeOffRating(TakeOffRatingRecord& rating);   // 4
    virtual double LimitFuelFlow(double fuelFlow);                // 5
    virtual void UpdateFuelFlowLimit();                           // 6
    virtual double GetN1StartRate(double n1, bool lit);           // 7
    virtual double GetN2StartRate(double n2, bool lit);           // 8
    virtual double GetN3StartRate(double n3, bool lit);           // 9
    virtual void UpdateStartFuelFlow(bool fuelOn);                // 10
    virtual bool StepAlternateStart();                            // 11
    virtual bool StepStart();                                     // 12
    virtual void ResetN1Filter();                                 // 13
    virtual void SetN2Filter(const TransferFunctionData& record); // 14
    virtual void ResetN2Filter();                                 // 15
    virtual void ResetFuelFlowFilter();                           // 16
    virtual void ResetEgtFilter();                                // 17
    virtual void ResetEprFilter();                                // 18
    virtual void InitialiseN1Tables();                            // 19
    virtual void InitialiseN2Tables();                            // 20
    virtual void InitialiseN3Tables();                            // 21
    virtual void InitialiseFuelFlowTables();                      // 22
    virtual void InitialiseEgtTables();                           // 23
    virtual void InitialiseEprTables();                           // 24
    virtual double GetFuelFlowTargetAtAmbient(double lever);      // 25
    virtual double GetStartEgtRise();                             // 26
    virtual double GetStartEgtLimit();                            // 27
    virtual double GetN1Target(double x, double y);               // 28
    virtual double StepN1(double x);                              // 29
    virtual double UpdateN1Demand(double x);                      // 30
    virtual void SetN1Demand(double v);                           // 31
    virtual double GetN1TargetAt(double x);                       // 32
    virtual double UpdateN2DemandFiltered(double x);              // 33
    virtual double GetN2Target(double x, double y);               // 34
    virtual double StepN2(double x);                              // 35
    virtual double UpdateN2Demand(double x);                      // 36
    virtual double GetN2TargetAt(double x);                       // 37
    virtual void SetN2Demand(double v);                           // 38
    virtual void SetN2FilterState(double v);                      // 39
    virtual double GetN3Target(double x, double y);               // 40
    virtual double StepN3(double fuelFlow);                       // 41
    virtual double GetN3TargetAt(double fuelFlow);                // 42
    virtual void SetN3FilterState(double v);                      // 43
    virtual void FilterFuelFlow();                                // 44
    virtual double GetFuelFlowTarget(double x, double y);         // 45
    virtual double StepFuelFlow(double lever);                    // 46
    virtual double UpdateIdleFuelFlow(double n1Idle);             // 47
    virtual void UpdateMaxFuelFlowFromN1();                       // 48
    virtual double GetFuelFlowCorrection(double x);               // 49
    virtual double GetStartFuelFlow(double spoolSpeed);           // 50
    virtual void UpdateMaxFuelFlowFromEpr();                      // 51
    virtual double GetEgtTarget(double x, double y);              // 52
    virtual double StepEgt(double fuelFlow);                      // 53
    virtual void FilterEgt();                                     // 54
    virtual double FilterEgtValue(double v);                      // 55
    virtual double GetEprTarget(double x, double y);              // 56
    virtual double StepEpr(double x);                             // 57
    virtual void FilterEpr();                                     // 58
    virtual double GetEprTargetAtAmbient(double x);               // 59

protected:
    struct FluctuationChannel
    {
        double Value;
        double Sign;
        double Amplitude;
        std::int32_t Period; // steps
    };

    // The frame of a type's step: the type's name on the first step, the step count and dt;
    // then, after the step of the running state, the state kept and the vibration, oil, rates
    // and status flags.
    void BeginStep(double dt, const char* name);
    void EndStep(double dt);

    // The start and run-down steps of the table-driven types.
    // One start step in the mode the inputs select, the start filters, and the change to RUNNING:
    // the automatic start turns the fuel on once the start spool is above the type's level; the
    // EPR is filtered when asked; N1 above 19 makes the engine RUNNING only when runOnN1 is set.
    void StepStartModes(double startSpool, double fuelCommandAbove, bool filterEpr, bool runOnN1);
    bool StepManualStart();
    // Fuel command on above the level; an unlit start is retried once after 70 s, then aborted.
    bool StepAutomaticStart(double startSpool, double fuelCommandAbove);
    // The run-down of a stopping engine to the windmilling floors; the EPR is run down when asked.
    void RunDown(bool withEpr);
    // The end of a start step: EPR from N1, the spool demands on the spools, the fuel-flow filter
    // and the thrust.
    void EndStartStep();

    // The common fuel-flow step towards the given target (kg/h): idle search, dynamics, limits.
    // The fuel flow is the target plus a hundredth of the dynamics, or the dynamics output itself.
    double StepFuelFlowTo(double target, bool dynamicsOutput = false);
    // One step of a component's dynamics at the model's dt; output is the previous output.
    double StepDynamics(TransferFunctionData& dynamics, double& output, double x);
    double Channel(int index, std::int32_t k);
    static TransferFunctionData Dynamics(double n2, double n1, double n0, double d2, double d1, double d0);
    // Look-ups of a type's table; a table not built yet (the model never initialised) gives 0.
    static double LookupTable(const std::unique_ptr<Table>& table, double x);
    static double LookupTable(const std::unique_ptr<Table>& table, double x, double y);
    // The base tables over their compiled-in data.
    static std::unique_ptr<Table> MakeSpoolRateTable();
    static std::unique_ptr<Table> MakeThrustTable();
    // The upper fuel-flow limit moved until the EPR of its N1 meets the EPR limit, not below lowest.
    void SearchFuelFlowLimitOnEpr(double lowest);
    // Fills the prediction record of a steady-state prediction.
    void KeepPrediction(double lever, double fuelFlow, double n1, double epr);

    // Identity and binding.
    std::int32_t EngineIndex = 0;
    double WearFactor = 0.8;
    double WearTerm = 0.004;
    char Name[kNameSize] = {};
    char StateName[kStateNameSize] = {};
    char StartStateName[kStateNameSize] = {};
    GenericSimSharedMemory* Record = nullptr;
    std::uint8_t Initialised = 0;
    std::int32_t UpdateCounter = 0;
    double Dt = 0.1; // s

    EngineInputBlock In{};
    EngineOutputBlock Out{};
    EnginePrediction Prediction{};

    std::int32_t State = Stopping;
    std::int32_t PreviousState = Stopping;
    std::int32_t Sequence = SequenceNot;

    // Start members.
    std::int32_t Mode = AutomaticMode;
    std::uint8_t FuelCommand = 0;
    std::uint8_t LightOff = 0;
    double StartTimer = 0.0; // s
    std::int32_t FailedAttempts = 0;
    std::uint8_t AbortLatch = 0;
    double StartFuelFlow = 0.0; // kg/h
    double EgtRise = 0.0;       // deg C above ambient
    double IdleN1 = 0.0;
    double IdleN2 = 0.0;
    double IdleN3 = 0.0;
    double LightOffN1 = 0.0;
    double LightOffN2 = 0.0;
    double LightOffN3 = 0.0;
    double StartN1 = 0.0;
    double StartN2 = 0.0;
    double StartN3 = 0.0;
    double StartEgt = 0.0;
    EngineeringFilter SettleN1;
    EngineeringFilter SettleN2;
    EngineeringFilter SettleN3;
    EngineeringFilter EgtLag;

    // Spool components.
    double N1Demand = 0.0;
    double N1Rate = 0.0;
    TransferFunctionData N1Dynamics{};
    double N1DynamicsOut = 0.0;
    double N2Demand = 0.0;
    double N2Rate = 0.0;
    TransferFunctionData N2Dynamics{};
    double N2DynamicsOut = 0.0;
    double N3Demand = 0.0;
    double N3Rate = 0.0;
    TransferFunctionData N3Dynamics{};
    double N3DynamicsOut = 0.0;
    double PreviousN1 = 0.0;

    // Fuel flow.
    TransferFunctionData FuelFlowDynamics{};
    double FuelFlowDynamicsOut = 0.0;
    double FuelFlowResult = 0.0; // kg/h
    double FuelFlowKgPerSecond = 0.0;
    double FuelFlowUpperLimit = 500.0;
    double IdleFuelFlow = 400.0;
    double FuelFlowScale = 1.0;
    double MinFuelFlow = 400.0;
    double MaxFuelFlow = 14000.0;

    // EGT and EPR.
    TransferFunctionData EgtDynamics{};
    double EgtDynamicsOut = 0.0;
    TransferFunctionData EprDynamics{};
    double EprDynamicsOut = 0.0;
    double EgtNormaliser = 7000.0;
    double FuelFlowRatio = 0.0;

    double GroundIdleN1 = 20.0;
    double FlightIdleN1 = 23.0;
    double ThrustScale = 1.0;
    double ThrustConstants[kThrustConstants] = {};

    // The values before the last fluctuation.
    double CleanEpr = 0.0;
    double CleanN1 = 0.0;
    double CleanN2 = 0.0;
    double CleanN3 = 0.0;
    double CleanFuelFlow = 0.0;
    double CleanEgt = 0.0;
    FluctuationChannel Fluctuation[kFluctuationChannels];
    std::int32_t FluctuationCounter = 0;

    KWRandom Random1;
    KWRandom Random2; // oil pressure
    KWRandom Random3;

    // Oil system.
    EngineeringFilter OilTemperatureLag;
    EngineeringFilter OilPressureLag;
    double OilPressure = 0.0;
    double OilTemperature = 15.0;
    double OilQuantity = 17.576;
    double OilQuantityBase = 0.0;
    double OilQuantityFull = 17.0;
    double OilRunTimer = 0.0;     // s
    double OilStopTimer = 1000.0; // s
    double OilTemperatureTarget = 0.0;
    double OilLevelDrop = 0.0;
    double OilQuantityLimit = 32.0;
    double OilTemperatureLimit = 303.0;
    double OilPressureLimit = 13.5;
    double OilPressureTurning = 5.0;
    double OilTemperatureRise = 78.0;

    std::unique_ptr<Table> N1RateTable;
    std::unique_ptr<Table> N2RateTable;
    std::unique_ptr<Table> ThrustTable;

    // The tables behind the look-ups, built by a type's table hooks.
    std::unique_ptr<Table> N1TargetTable;
    std::unique_ptr<Table> N2TargetTable;
    std::unique_ptr<Table> N3TargetTable;
    std::unique_ptr<Table> FuelFlowTargetTable;
    std::unique_ptr<Table> StartFuelFlowTable;
    std::unique_ptr<Table> FuelFlowCorrectionTable;
    std::unique_ptr<Table> EgtTargetTable;
    std::unique_ptr<Table> EprTargetTable;
};
