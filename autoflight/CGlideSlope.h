#pragma once
// Glide slope: the capture (G/S*, pitch mode 6) and the track (G/S, pitch mode 7) of the ILS glide slope.
// An inner V/S law flies a path of up to 3 degrees, faded in over 10 s, with the deviation, its rate and
// an integrator on top; the deviation gain falls with the lowest radio altitude seen in the approach.
#include "autoflight/CApBase.h"
#include "autoflight/CVerticalSpeed.h"
#include "core/EngineeringFilter.h"

class CGlideSlope : public CApBase
{
public:
    CGlideSlope();

    using CApBase::SetUp;
    // The base set-up, then the same on the inner V/S object.
    bool SetUp(APDataBlock* block, GenericSimSharedMemory* record, int side) override;

    // Writes the law's gains, resets the deviation-rate filter and the law state, and sets up and
    // initialises the inner V/S object.
    void Initialise();
    bool IsAvailable() const;
    // A valid glide slope in a localiser mode, within 0.25 degrees or already in G/S.
    bool CaptureCondition() const;
    // The last deviation is above 0.1 degrees, or was within the last 5 s.
    bool IsCaptureInProgress();
    // G/S*: the law, restarted on the first step; returns the pitch command (degrees).
    double Update(bool firstStep);
    // G/S: the law alone, continuing from the capture.
    double TrackLaw();

    double GetMinRadioAltitude() const { return minRadioAltitude; }
    double GetRadioGain() const { return radioGain; }
    double GetBlend() const { return blend; }
    double GetIntegrator() const { return integrator; }
    double GetLastDeviation() const { return lastDeviation; }

private:
    void ResetLaw();
    void StepIntegrator(double input, double dt);

    CVerticalSpeed innerVs;
    EngineeringFilter deviationRateFilter;
    double minRadioAltitude = 0.0;
    double radioGain = 1.0;
    double blend = 0.0;
    double integrator = 0.0;
    double captureTimer = 0.0;
    double lastDeviation = 0.0;
};
