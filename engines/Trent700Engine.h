#pragma once
// The Rolls-Royce Trent 700, the three-spool engine of the A330: N1 (fan), N2 (intermediate) and
// N3 (high-pressure) spools with EPR as the thrust parameter, on the base components of
// EngineModel, with its own tables, start sequence and steady-state prediction.
#include "engines/EngineModel.h"

// Carried by the header; nothing registers it.
inline constexpr char kRrTrentRevision[] = "%Z% KW-P-0021-01 RrTrent.h $Revision: 1.1 $";

class Trent700Engine : public EngineModel
{
public:
    static constexpr std::int32_t kHoldSteps = 20;

    Trent700Engine();
    ~Trent700Engine() override;

    // False when already initialised or when the base initialisation fails.
    bool Initialise(std::int32_t engineIndex, double wearFactor, GenericSimSharedMemory* record);
    void Step(double dt);

    // The steady-state prediction for a lever at the given air density (and temperature).
    double PredictEpr(double lever, double airDensity, double temperature);
    void Predict(double lever, double airDensity);
    // Moves from the value at the end of the start to the model value; every call advances the weight.
    double Blend(double startValue, double modelValue);
    void ResetN3Filter();

    void SetRunning() override;
    void InitialiseThrustConstants() override;
    double GetSteadyStateEpr(double lever) override;
    void GetTakeOffRating(TakeOffRatingRecord& rating) override;
    double GetN1StartRate(double n1, bool lit) override;
    double GetN2StartRate(double n2, bool lit) override;
    double GetN3StartRate(double n3, bool lit) override;
    void UpdateStartFuelFlow(bool fuelOn) override;
    bool StepStart() override;
    void ResetEprFilter() override;
    void InitialiseN1Tables() override;
    void InitialiseN2Tables() override;
    void InitialiseN3Tables() override;
    void InitialiseFuelFlowTables() override;
    void InitialiseEgtTables() override;
    void InitialiseEprTables() override;
    double StepFuelFlow(double lever) override;
    void UpdateMaxFuelFlowFromEpr() override;
    double StepEpr(double x) override;
    void FilterEpr() override;

protected:
    void StepStopping(double dt);
    void StepRunning(double dt);
    void StepRunningEngine();
    void StepStarting();

    std::unique_ptr<Table> N1StartUnlitTable;
    std::unique_ptr<Table> N1StartLitTable;
    std::unique_ptr<Table> N2StartUnlitTable;
    std::unique_ptr<Table> N2StartLitTable;
    std::unique_ptr<Table> N3StartUnlitTable;
    std::unique_ptr<Table> N3StartLitTable;

    std::int32_t HoldCountdown = 0;
    double BlendWeight = 0.0; // 0 .. 1, weight of the model values against the start values
    TransferFunctionData TrentEprDynamics{};
    double TrentEprDynamicsOut = 0.0;
};
