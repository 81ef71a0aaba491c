#pragma once
// The PW4000: a two-spool engine (N1 fan, N2 core) with EPR as its thrust parameter. Its N3
// output is no spool of this engine: 0 while running, the windmilling floor when stopped.
#include "engines/TwoSpoolEngine.h"

class Pw4000Engine : public TwoSpoolEngine
{
public:
    Pw4000Engine();
    ~Pw4000Engine() override;

    // The steady EPR of the lever in the given air; the EPR is read at the ambient temperature
    // of the last input record.
    double PredictEpr(double lever, double airDensity, double temperature);
    double GetCorrectedFuelFlowTarget(double lever, double airDensity, double temperature);

    void GetTakeOffRating(TakeOffRatingRecord& rating) override;
    void ResetEprFilter() override;
    void InitialiseEprTables() override;
    double GetEprTarget(double x, double y) override;
    double GetEprTargetAtAmbient(double x) override;
    double StepN2(double fuelFlow) override;
    double StepFuelFlow(double lever) override;
    void UpdateMaxFuelFlowFromEpr() override;

protected:
    void StepRunningEngine() override;

private:
    std::unique_ptr<Table> EprTarget;
};
