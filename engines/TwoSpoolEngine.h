#pragma once
// What the two-spool engine types (PW4000, CF6) share on the engine-model base: the type step,
// the run-down, the start sequence driven by the starter-phase accelerations, the N2 and
// fuel-flow dynamics, and the tables of N1, N2, fuel flow, start fuel flow, fuel-flow
// correction and EGT. A type gives its constants and table data and its running computation.
#include "engines/EngineModel.h"
#include "engines/EngineTableData.h"

#include <memory>

class Table;

// The constants and tables of one two-spool type.
struct TwoSpoolEngineData
{
    const char* name;
    double fuelFlowNormaliser; // kg/h: maximum fuel flow at 0 deg C and the N2 table's divisor
    double thrustScale;
    double fuelCommandN2;  // %: the automatic start turns the fuel on above this N2
    double stableN2;       // %: a sequence in NOT goes straight to STABLE above this N2
    double initialN1Drive; // starter drive of N1 in INITIAL; 0 takes the drive of N2
    bool hasEpr;           // EPR filtered while starting and run down while stopping
    const EngineTableData* n1Target;
    const EngineTableData* n2Target;
    const EngineTableData* fuelFlowTarget;
    const EngineTableData* startFuelFlow;
};

class TwoSpoolEngine : public EngineModel
{
public:
    explicit TwoSpoolEngine(const TwoSpoolEngineData& data);
    ~TwoSpoolEngine() override;

    bool Initialise(std::int32_t engineIndex, double wearFactor, GenericSimSharedMemory* record);
    void Step(double dt);

    void StepStarting();
    bool StepManualStart();
    bool StepAutomaticStart();
    void ResetStart();
    void RunDown();

    void UpdateStartFuelFlow(bool fuelOn) override;
    bool StepStart() override;
    void ResetN2Filter() override;
    void ResetFuelFlowFilter() override;
    void InitialiseN1Tables() override;
    void InitialiseN2Tables() override;
    void InitialiseFuelFlowTables() override;
    void InitialiseEgtTables() override;
    double GetN1Target(double x, double y) override;
    double GetN2Target(double x, double y) override;
    double GetFuelFlowTarget(double x, double y) override;
    double GetEgtTarget(double x, double y) override;
    double GetFuelFlowCorrection(double x) override;
    double GetStartFuelFlow(double spoolSpeed) override;

protected:
    // The type's computation of a running engine.
    virtual void StepRunningEngine() = 0;
    // The N2 dynamics step towards the N2 target of this fuel-flow ratio.
    double StepN2Dynamics(double ratio);
    // Fills the prediction record of a steady-state prediction.
    void KeepPrediction(double lever, double fuelFlow, double n1, double epr);

    const TwoSpoolEngineData& Data;

private:
    std::unique_ptr<Table> EgtTarget;
    std::unique_ptr<Table> N1Target;
    std::unique_ptr<Table> N2Target;
    std::unique_ptr<Table> FuelFlowTarget;
    std::unique_ptr<Table> StartFuelFlowTable;
    std::unique_ptr<Table> FuelFlowCorrection;
};
