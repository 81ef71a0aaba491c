#pragma once
// A single-spool gas-turbine core: from a start drive, a fuel-enable flag, a stop command, a governed
// speed and a load it integrates the spool speed through its starting, running and stopping modes
// and derives the exhaust-gas temperature, a speed percentage and a fuel factor.
#include "core/EngineeringFilter.h"
#include "systems/Filters.h"

#include <cstdint>

class Table;

struct HpStageConfig
{
    double StartDriveLimit = 500.0;   // the start drive is held within 0..this
    double ConfigSpare = 100.0;       // not read
    double StopSpeedThreshold = 1.0;  // rpm: below this a stopping spool stands still
    double RunningThreshold = 7500.0; // rpm: above this an enabled spool runs
    double RatedSpeed = 10500.0;      // rpm: 100 %
    double MaxSpeed = 10500.0 * 1.04; // rpm
};

struct HpStageOut
{
    double SpeedOut = 0.0; // rpm, filtered
    double EgtOut = 0.0;   // deg C, filtered
    double SpeedPercentOut = 0.0;
    std::uint8_t RunningOut = 0;
    std::uint8_t StartingOut = 0; // the step ran the starting mode
    double FuelFactorOut = 0.0;
    double LoadOut = 0.0;
};

class HpStageGeneral
{
public:
    enum StageState : std::int32_t
    {
        Starting = 0,
        Stopping = 1,
        Running = 2,
        NoMode = 3
    };

    HpStageGeneral();
    explicit HpStageGeneral(const HpStageConfig& config);
    ~HpStageGeneral();

    HpStageGeneral(const HpStageGeneral&) = delete;
    HpStageGeneral& operator=(const HpStageGeneral&) = delete;

    static void RegisterVersion();

    void SetConfig(const HpStageConfig& config);
    // Straight into steady running just below the rated speed.
    void SetRunning();
    void Step();
    std::int32_t GetState() const { return State; }

    const HpStageConfig& GetConfig() const { return Config; }
    const HpStageOut& GetOutputs() const { return Out; }
    double GetSpeed() const { return Speed; }
    double GetEgtTarget() const { return EgtTarget; }

    // Inputs, set by the owner before each step.
    double TimeStep = 0.001; // s
    double StartDrive = 0.0;
    double AmbientTemperature = 0.0; // deg C
    std::uint8_t StopCommand = 0;
    std::uint8_t Enabled = 0;
    double GovernedSpeed = 0.0; // rpm
    double Load = 0.0;          // per unit

protected:
    HpStageOut Out;
    HpStageConfig Config;
    double Speed = 0.0; // rpm

private:
    void Initialise();
    void AcquireTables();
    void RunningMode();
    void StartingMode();
    void StoppingMode();
    void WriteOutputs();

    double SpeedFiltered = 0.0;
    double EgtTarget = 15.0;
    double Egt = 15.0;
    std::uint8_t IsRunning = 0;
    double RunSpeedEgtGain = 3e-5;
    double RunLoadEgtGain = 0.1;
    double EgtScale = 3100.0;
    double FuelFactor = 0.0;
    double StartEgtResidual = 0.0;
    double StopEgtMemory = 0.0;
    std::int32_t State = NoMode;
    EngineeringFilter SpeedFilter;
    EngineeringFilter EgtFilter;
    EngineeringFilter EgtDecayFilter;
    TransferFunctionData SpeedResponse{};
    double SpeedResponseOut = 0.0;

    static int TableUsers;
    static Table* RunningGainTable;
    static Table* RunningFuelTable;
    static Table* StoppingRateTable;
    static Table* StartingGainTable;
    static Table* StartingEgtTable;
};
