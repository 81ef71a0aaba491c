#pragma once
// The CF6: a two-spool engine (N1 fan, N2 core) controlled on N1; it computes no EPR of its
// own while running.
#include "engines/TwoSpoolEngine.h"

class Cf6Engine : public TwoSpoolEngine
{
public:
    Cf6Engine();
    ~Cf6Engine() override;

    // The steady N1 of the lever in the given air. Leaves the temperature and the air density
    // in the model's inputs until the next input record.
    double PredictN1(double lever, double airDensity, double temperature);

    void GetTakeOffRating(TakeOffRatingRecord& rating) override;
    double StepN2(double fuelFlow) override;
    double StepFuelFlow(double lever) override;

protected:
    void StepRunningEngine() override;
};
