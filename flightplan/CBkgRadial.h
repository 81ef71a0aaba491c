#pragma once
// FIX INFO background task: the crossing of one radial of a reference fix with
// the flight plan, found by walking the legs in 5000 m steps.

#include "core/NavFcns.h"
#include "flightplan/BkgTask.h"

class CBkgRadial : public BkgTask
{
public:
    CBkgRadial();
    ~CBkgRadial() override;

    // Steps the search of radial `radial` (0..2) of reference fix `reference` (0 or 1).
    void StepTask(int reference, int radial);

    void OnStart() override;
    void OnWorking() override;

private:
    void LoadLeg();
    void SetRadialState(int state);

    int m_reference = 0;
    int m_radialIndex = 0;
    GeoPoint m_walk{};
    GeoPoint m_referencePosition{};
    double m_legLength = 0.0; // m
    double m_legCourse = 0.0; // degrees
    double m_walked = 0.0;    // m
    double m_radial = 0.0;    // degrees
};
