#pragma once
// The A330 as the table generator flies it: the aerodynamic model trimmed in
// level flight (lift and pitching moment balanced on pitch and stabiliser, as
// the equations-of-motion trim does), and the Trent 700's steady thrust and
// fuel flow, with the climb limit of the FADEC's thrust limits. ISA, clean.
#include "core/CAtmosphere.h"

#include <memory>

struct GenericSimSharedMemory;
class A330_Aero;
class FccAlphaSpeeds;
class PerfgenEngine;

// One level-flight point: what the trim found and the engine figures there.
struct LevelPoint
{
    bool trimmed = false; // the trim converged
    double drag = 0.0;    // N, the thrust along the flight path that holds the point
    double alphaDeg = 0.0;
    double stabiliserDeg = 0.0;
    double density = 0.0;      // kg/m3
    double trueAirspeed = 0.0; // m/s
};

class PerformanceModel
{
public:
    PerformanceModel();
    ~PerformanceModel();

    PerformanceModel(const PerformanceModel&) = delete;
    PerformanceModel& operator=(const PerformanceModel&) = delete;

    // Trims the aircraft of the mass at the altitude (m) and true airspeed (m/s).
    LevelPoint TrimLevel(double massKg, double altitudeM, double trueAirspeed);

    // Thrust of both engines (N) at the climb limit and at flight idle.
    double ClimbThrust(double altitudeM, double trueAirspeed);
    double IdleThrust(double altitudeM, double trueAirspeed);
    // Steady fuel flow of one engine (kg/h) giving the thrust (N, one engine); negative when
    // the engine cannot give it.
    double FuelFlowForThrust(double thrustPerEngine, double altitudeM, double trueAirspeed);

    // The climb-limit EPR of the thrust limits.
    double GetClimbEpr() const { return climbEpr_; }
    double TrueAirspeedOfMach(double mach, double altitudeM) const;
    // The share of the excess power that climbs (the rest accelerates along the path) when the
    // climb holds the CAS below the crossover altitude (m) and the Mach at and above it.
    double ClimbEnergyShare(double altitudeM, double trueAirspeed, double crossoverM) const;

private:
    const AirData& Air(double altitudeM, double trueAirspeed);
    void SetFlightCondition(double massKg, const AirData& air);
    void Evaluate(double alphaDeg, double stabiliserDeg);
    bool TrimStabiliser(double alphaDeg, double& stabiliserDeg);
    bool TrimLift(double weight, double stabiliserDeg, double& alphaDeg);
    // The N1 demand giving the thrust (N, one engine); negative when none from flight idle does.
    double N1DemandForThrust(double thrust, double trueAirspeed, double density);

    std::unique_ptr<GenericSimSharedMemory> record_;
    std::unique_ptr<A330_Aero> aero_;
    std::unique_ptr<PerfgenEngine> engine_;
    std::unique_ptr<FccAlphaSpeeds> stallSpeeds_;
    CAtmosphere atmosphere_;
    AirData air_{};
    double climbEpr_ = 0.0;
};
