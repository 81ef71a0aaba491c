#pragma once
// The generic turbofan: from its FADEC's lever command it spools N1 and N2 through compiled-in maps
// and derives EGT, fuel flow, gross and net thrust, oil values and vibration, with a starter-driven
// spool-up, light-off, running and spool-down. It reads and writes nothing in the shared record:
// its owner fills the inputs and copies the output image over the engine's record.
#include "core/EngineeringFilter.h"
#include "core/Units.h"
#include "core/record/EngineRecord.h"
#include "engines/GenericEngineData.h"
#include "engines/GenericEngineInputs.h"
#include "systems/Filters.h"
#include "systems/blocks/KWRandom.h"

#include <cstdint>
#include <memory>

class Table;

class SimpleEngineModel
{
public:
    enum SpoolStates : std::int32_t
    {
        Starting = 0,
        SpoolingDown = 1,
        Running = 2
    };

    // The variation (held to 0..0.1) sets this engine apart from its twin.
    explicit SimpleEngineModel(double variation);
    ~SimpleEngineModel();

    SimpleEngineModel(const SimpleEngineModel&) = delete;
    SimpleEngineModel& operator=(const SimpleEngineModel&) = delete;

    static void RegisterVersion();

    // Takes the engine data and calibrates the thrust to MaxThrust at sea level, static, 100 % N1.
    void SetEngineData(const GenericEngineData& data);
    void SetInputs(const GenericEngineInputs& inputs);
    void Step();
    // Copies the 224-byte output image.
    void CopyOutputs(void* destination) const;
    // Puts a stopped engine at idle at once; a running one is left alone.
    void SetRunning();

    const EngineRecord& GetOutputs() const { return Image; }
    std::int32_t GetSpoolState() const { return SpoolState; }
    bool IsLit() const { return LightOffLatch != 0; }
    double GetLightOffTimer() const { return LightOffTimer; }
    double GetN1Speed() const { return N1Speed; } // rad/s
    double GetN2Speed() const { return N2Speed; } // rad/s

private:
    void SetDefaults();
    void ResetSpoolReferences();
    bool UpdateLightOff();
    std::int32_t UpdateStartState();
    void StepStarting();
    void StepSpoolingDown();
    void StepRunning(double n1Acceleration, double n2Acceleration);
    double ComputeEgt(double n1Percent);
    void ComputeThrust(double n1Percent);
    double TemperatureLapse() const;
    double ComputeFuelFlow() const;
    void FillOutputs();
    void UpdateOil();
    void UpdateVibration();
    double N1Percent(double speed) const;
    double N2Percent(double speed) const;

    // Copied inputs.
    double TimeStep = 0.0;
    double TrueAirspeed = 0.0;
    double AirDensity = Units::kIsaSeaLevelDensity;
    double AmbientTemperature = 15.0;
    double MachNumber = 0.0;
    std::uint8_t FuelGate = 0;
    std::uint8_t StartSwitch = 0;
    double LeverAngle = 0.0;
    double LeverCommand = 0.0;

    double OilPressure = 0.0;
    double OilTemperature = 15.0;
    double OilQuantity = 17.576; // before limiting
    double OilLevel = 17.0;
    std::uint8_t StartAirFlag = 0;

    GenericEngineData Data;
    EngineRecord Image{};

    std::int32_t SpoolState = SpoolingDown;
    std::uint8_t RunningLatch = 0;
    double FuelFlow = 0.0; // kg/h
    double Variation = 0.0;

    // Spools.
    double N1Speed = 0.0; // rad/s
    double N2Speed = 0.0; // rad/s
    double EgtOutput = 0.0;
    double N1ReferenceRpm = 0.0;
    double N2ReferenceRpm = 0.0;
    double N1Out = 0.0;              // %
    double N2Out = 0.0;              // %
    double SpoolDownThreshold = 0.0; // N2 %
    std::uint8_t StartingFlag = 0;

    // Start.
    double N1ReducedLimit = 0.0; // rad/s, with start air
    double N2ReducedLimit = 0.0;
    double N1FullLimit = 0.0; // rad/s, with the starter valve
    double N2FullLimit = 0.0;
    std::uint8_t LightOffLatch = 0;
    double LightOffTimer = 0.0; // s
    double StartAirFraction = 0.0;

    // Thrust.
    double CalibrationScale = 1.0;
    double GrossThrust = 0.0; // N
    double NetThrust = 0.0;   // N
    double LapseSlope = 0.0;  // per deg C above the flat rating

    // EGT.
    double EgtTarget = 0.0;
    double StartEgtTerm = 0.0; // deg C

    // Oil.
    double RunTimer = 0.0;     // s
    double StopTimer = 1000.0; // s: a new engine starts cold
    double HeldOilTemperature = 15.0;
    double FullOilLevel = 17.0;
    std::uint8_t ManualStartFlag = 0;

    EngineeringFilter EgtLag;
    EngineeringFilter N2Washout;
    EngineeringFilter OilTemperatureLag;
    EngineeringFilter OilPressureLag;
    TransferFunctionData N2Dynamics{};

    KWRandom EgtNoise;
    KWRandom OilPressureNoise;
    KWRandom N2Noise;

    std::unique_ptr<Table> N1TlaMap;
    std::unique_ptr<Table> N2TlaMap;
    std::unique_ptr<Table> N1AccelerationMap;
    std::unique_ptr<Table> N2AccelerationMap;
    std::unique_ptr<Table> StarterMap;
    std::unique_ptr<Table> MinFuelFlowMap;
    std::unique_ptr<Table> EgtMap;
    double LightOffN2 = 0.0; // %
};
