#pragma once
// Stand-in performance manager of one flight plan until the performance
// subsystem is built: it keeps the weights it is given, answers the dual FMC's
// and the route manager's calls without predicting anything, and records each
// call for the tests.
#include "fmc/StandInCallLog.h"
#include "navdata/PerformanceManagerInterface.h"

struct FmcSharedData;
struct FmcPerformanceArea;
class CRouteManager;

// What the performance manager is bound to.
struct PerformanceInitRecord
{
    CRouteManager* routeManager;
    FmcPerformanceArea* performanceArea;
    FmcSharedData* data;
};

// The state the dual FMC hands to each cycle.
struct PerformanceStateRecord
{
    int fmgsPhase;
    double groundSpeed;      // m/s
    double standardAltitude; // m
    double altitude;         // m
};

// A level-off point for the navigation display.
struct LevelOffDisplayPoint
{
    float latitude;  // degrees
    float longitude; // degrees
    int kind;        // 0 climb, 1 descent
};

class CPerformanceManager final : public PerformanceManagerInterface
{
public:
    static constexpr double kDefaultZeroFuelWeight = 128950.0; // kg

    bool Initialise(const PerformanceInitRecord& init);
    void Reset();
    void ResetFuelPlan();
    void SetA330Family();
    void SetA320Family();
    bool IsA320Family() const { return m_a320Family; }

    void PerformanceMain(const PerformanceStateRecord& state);
    bool BurnFuel(double dt);
    bool UpdateGrossWeight(double dt);
    // A pending scratchpad message: at most length - 1 characters, and its colour.
    bool TakePageMessage(char* buffer, int length, int& colour);
    void SetPageMessage(const char* text, int colour);

    // Weights (t in, kg out).
    double GetZeroFuelWeight() const { return m_zeroFuelWeight; }
    double GetGrossWeightNow() const { return m_grossWeight; }
    double GetFuelOnBoard() const { return m_fuelOnBoard; }
    void SetZeroFuelWeight(double tonnes);
    void SetGrossWeight(double tonnes);
    void SetFuelOnBoard(double tonnes);
    void SetWeightChanged();
    void UpdateFuelOnBoard();
    void PropagateFuelOnBoard();
    void RecomputeWeights();
    void ComputeApproachSpeeds();

    // Speeds (m/s).
    void SetMinimumSpeed(double speed);
    double GetFSpeed(double grossWeight) const;

    // Navigation display points; none is computed here.
    bool GetClimbLevelOffForDisplay(LevelOffDisplayPoint& out) const;
    bool GetDescentLevelOffForDisplay(LevelOffDisplayPoint& out) const;

    // Calls of the route manager.
    void ComputeTimeToExit() override;
    void ClearStep(int line, double altitude, bool failed) override;

    const StandInCallLog& GetCalls() const { return m_calls; }
    void ClearCalls() { m_calls.Clear(); }
    const PerformanceInitRecord& GetInitRecord() const { return m_init; }
    const PerformanceStateRecord& GetLastState() const { return m_state; }
    double GetLastBurnTime() const { return m_lastBurnTime; }
    double GetMinimumSpeed() const { return m_minimumSpeed; }

private:
    StandInCallLog m_calls;
    PerformanceInitRecord m_init{};
    PerformanceStateRecord m_state{};
    bool m_a320Family = false;
    double m_zeroFuelWeight = kDefaultZeroFuelWeight;
    double m_grossWeight = 0.0;
    double m_fuelOnBoard = 0.0;
    double m_minimumSpeed = 0.0;
    double m_lastBurnTime = 0.0;
    char m_pageMessage[23] = {};
    int m_pageColour = 0;
    bool m_pagePending = false;
};
