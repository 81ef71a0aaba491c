/*
 * Sets up steady flight conditions for the A330 aerodynamic model and the Trent 700, and finds
 * trim, thrust and fuel flow by searching for roots with bisection. The aerodynamic model works
 * through one shared record: the flight condition is written first, then pitch and stabiliser are
 * set and the model stepped, and only then do lift, drag and moment belong to that point. The
 * engine figures need just the air data and the engine's own lookups. Where no solution lies
 * within the bounds, the caller gets an untrimmed point, zero climb thrust or a negative fuel flow
 * instead of an exception.
 */
#include "tools/perfgen/PerformanceModel.h"

#include "core/MathConstants.h"
#include "core/record/GenericSimSharedMemory.h"
#include "engines/Cf6Engine.h"
#include "engines/EngineModelPredictor.h"
#include "engines/KWP0001_A330_FADEC.h"
#include "engines/Pw4000Engine.h"
#include "engines/Trent700Engine.h"
#include "flightcontrols/FccAlphaSpeeds.h"
#include "flightmodel/A330_Aero.h"

#include <cmath>

// The Trent 700 with its flight-idle N1 in view.
class PerfgenEngine : public Trent700Engine
{
public:
    double GetFlightIdleN1() const { return FlightIdleN1; }
};

namespace {
constexpr double kStep = 1.0 / 60.0;
// Long enough for the aerodynamic model's pitching-moment ramp after a reposition.
constexpr double kSettleTime = 5.0;
// The bounds of the equations-of-motion trim.
constexpr double kLowestStabiliser = -8.0;
// The bounds are also the brackets of the searches: a balance that would need more than this
// counts as not trimmed.
constexpr double kHighestStabiliser = 5.0;
constexpr double kLowestPitch = -5.0;
constexpr double kHighestPitch = 15.0;
constexpr double kFinalCmTolerance = 0.01;
constexpr int kTrimPasses = 60;
// Halving the 13 degree stabiliser range down to 1e-12 takes 44 steps. The cap matters for large
// roots: above 8192 neighbouring doubles are about 1.8e-12 apart, so the width test alone would
// never end the loop.
constexpr int kBisections = 60;
constexpr double kHighestN1 = 110.0;
// Steady, the N1 (and the N1 target it settles on) is this many times the demand, and the
// thrust follows the demand.
constexpr double kCleanN1PerDemand = 1.0 + EngineModel::kDynamicsShare;

// The root of f between lo and hi by bisection; false when f does not change sign there.
template <typename F> bool Bisect(F f, double lo, double hi, double& root)
{
    // f is called at both ends first, then once per step. On failure root is left untouched, so
    // callers can preset the value they want to see then.
    double flo = f(lo);
    const double fhi = f(hi);
    // Written as negated comparisons so that a NaN at either end also counts as no sign change.
    if (!(flo <= 0.0 && fhi >= 0.0) && !(flo >= 0.0 && fhi <= 0.0)) {
        return false;
    }
    for (int i = 0; i < kBisections && hi - lo > 1e-12; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double fmid = f(mid);
        // Keeps the half in which the sign still changes: a middle on the same side as the lower
        // end replaces that end, otherwise it becomes the upper one.
        if ((fmid <= 0.0) == (flo <= 0.0)) {
            lo = mid;
            flo = fmid;
        } else {
            hi = mid;
        }
    }
    root = 0.5 * (lo + hi);
    return true;
}

using TrentPredictor = EngineModelPredictor<Trent700Engine, &Trent700Engine::PredictEpr>;
using Cf6Predictor = EngineModelPredictor<Cf6Engine, &Cf6Engine::PredictN1>;
using Pw4000Predictor = EngineModelPredictor<Pw4000Engine, &Pw4000Engine::PredictEpr>;
} // namespace

// The record is created first because the models, the engine and the predictors are all given its
// address; being declared first, it is also destroyed after them.
PerformanceModel::PerformanceModel() : record_(std::make_unique<GenericSimSharedMemory>()), atmosphere_(0)
{
    GenericSimSharedMemory& record = *record_;
    aero_ = std::make_unique<A330_Aero>(&record);
    engine_ = std::make_unique<PerfgenEngine>();
    engine_->Initialise(0, 1.0, &record);
    stallSpeeds_ = std::make_unique<FccAlphaSpeeds>();
    stallSpeeds_->InitialiseAlphaSpeeds();

    // The climb limit as the FADEC sets its thrust limits up.
    A330Predictors predictors;
    predictors.Trent = std::make_unique<TrentPredictor>(&record);
    predictors.Cf6 = std::make_unique<Cf6Predictor>(&record);
    predictors.Pw4000 = std::make_unique<Pw4000Predictor>(&record);
    // Needed just long enough to read the climb limit, which is kept as a plain number.
    const KWP0001_A330_FADEC fadec(0, &record, std::move(predictors));
    climbEpr_ = fadec.GetThrustLimits().GetClLimit(true);

    // Clean, gear up, spoilers in, wings level; the moment ramp run out.
    SetFlightCondition(200000.0, Air(3000.0, 150.0));
    // One long step here lets the ramp finish, as later evaluations advance the model by just 1/60
    // s. Otherwise the moment could still be moving while the trim searches on it.
    aero_->Update(kSettleTime);
}

// Defined here, where the classes held by the unique pointers are complete; the header merely
// declares them.
PerformanceModel::~PerformanceModel() = default;

// The result refers to a member that the next call overwrites, so two conditions cannot be held at
// once through it.
const AirData& PerformanceModel::Air(double altitudeM, double trueAirspeed)
{
    atmosphere_.GetAirData(altitudeM, trueAirspeed, air_);
    return air_;
}

double PerformanceModel::TrueAirspeedOfMach(double mach, double altitudeM) const
{
    return atmosphere_.TasFromMach(mach, altitudeM);
}

double PerformanceModel::ClimbEnergyShare(double altitudeM, double trueAirspeed, double crossoverM) const
{
    // The speed change with height is taken over this small step. At 200 m/s with a gain of 0.05
    // m/s in 10 m, the term is 200 / 9.81 x 0.005 = 0.102 and the share 0.907. At constant Mach in
    // air that cools with height the true airspeed falls, and the share exceeds 1.
    constexpr double kRise = 10.0; // m
    const double above = altitudeM < crossoverM
                             ? atmosphere_.TasFromCas(atmosphere_.CasFromTas(trueAirspeed, altitudeM), altitudeM + kRise)
                             : atmosphere_.TasFromMach(atmosphere_.MachFromTas(trueAirspeed, altitudeM), altitudeM + kRise);
    const double acceleration = trueAirspeed / MathConstants::kGravity * (above - trueAirspeed) / kRise;
    return 1.0 / (1.0 + acceleration);
}

// Writes everything about the point except pitch and stabiliser, which are set per evaluation.
// Must run before any trim search at a new mass, altitude or speed.
void PerformanceModel::SetFlightCondition(double massKg, const AirData& air)
{
    AircraftStateArea& a = record_->aircraftState;
    a.airDataTrueAirspeed = air.trueAirspeed;
    a.airDensity = air.density;
    a.mach = air.mach;
    a.dynamicPressure = air.dynamicPressure;
    a.calibratedAirspeed = air.calibratedAirspeed;
    a.heightAboveTerrain = 10000.0;
    a.normalLoadFactor = 1.0;
    a.rollRate = a.pitchRate = a.yawRate = 0.0;
    a.beta = 0.0;
    // Depends on the mass, so the aerodynamics do too, not just the lift required.
    record_->options.stallSpeed = stallSpeeds_->AlphaSpeedLookup(0.0, massKg);
}

void PerformanceModel::Evaluate(double alphaDeg, double stabiliserDeg)
{
    AircraftStateArea& a = record_->aircraftState;
    // The record takes the angle of attack in radians but the stabiliser in degrees.
    a.alpha = alphaDeg * MathConstants::kDegToRad;
    a.stabiliserPosition = stabiliserDeg;
    aero_->Update(kStep);
}

// Balances the pitching moment at a fixed pitch. Afterwards the model stands at the last
// stabiliser tried, not at the root returned.
bool PerformanceModel::TrimStabiliser(double alphaDeg, double& stabiliserDeg)
{
    auto cm = [&](double stabiliser) {
        Evaluate(alphaDeg, stabiliser);
        return aero_->GetCm();
    };
    return Bisect(cm, kLowestStabiliser, kHighestStabiliser, stabiliserDeg);
}

bool PerformanceModel::TrimLift(double weight, double stabiliserDeg, double& alphaDeg)
{
    // Level flight: lift and the thrust's share across the path carry the weight, the thrust
    // along the body axis balancing the drag.
    auto excess = [&](double alpha) {
        // With thrust along the body axis, T cos(alpha) = D, so its share across the path is D
        // tan(alpha): for 100 kN of drag at 3 degrees, about 5.2 kN.
        Evaluate(alpha, stabiliserDeg);
        return aero_->GetLift() + aero_->GetDrag() * std::tan(alpha * MathConstants::kDegToRad) - weight;
    };
    return Bisect(excess, kLowestPitch, kHighestPitch, alphaDeg);
}

LevelPoint PerformanceModel::TrimLevel(double massKg, double altitudeM, double trueAirspeed)
{
    LevelPoint point;
    const AirData& air = Air(altitudeM, trueAirspeed);
    // Filled before the trim, so density and airspeed are valid even in a point that comes back
    // untrimmed.
    point.density = air.density;
    point.trueAirspeed = air.trueAirspeed;
    SetFlightCondition(massKg, air);
    const double weight = massKg * MathConstants::kGravity;
    // Starting guess for the first moment search. The stabiliser's start is replaced in that
    // search and serves only to measure the first change.
    double alpha = 2.0;
    double stabiliser = 0.0;
    // Moment on the stabiliser, then lift on the pitch, pass after pass until neither moves.
    bool settled = false;
    for (int pass = 0; pass < kTrimPasses && !settled; ++pass) {
        const double lastAlpha = alpha;
        const double lastStabiliser = stabiliser;
        // The order counts: the lift search uses the stabiliser just found, and is not run if that
        // search failed.
        if (!TrimStabiliser(alpha, stabiliser) || !TrimLift(weight, stabiliser, alpha)) {
            return point;
        }
        settled = std::fabs(alpha - lastAlpha) < 1e-9 && std::fabs(stabiliser - lastStabiliser) < 1e-9;
    }
    // The searches leave the model at their last trial, so it is set to the final pair before
    // moment and drag are read.
    Evaluate(alpha, stabiliser);
    // The last lift search may have shifted the pitch after the moment was balanced, so the moment
    // is checked once more; a NaN fails this test too.
    if (!settled || !(std::fabs(aero_->GetCm()) < kFinalCmTolerance)) {
        return point;
    }
    point.trimmed = true;
    point.drag = aero_->GetDrag();
    point.alphaDeg = alpha;
    point.stabiliserDeg = stabiliser;
    return point;
}

double PerformanceModel::ClimbThrust(double altitudeM, double trueAirspeed)
{
    const AirData& air = Air(altitudeM, trueAirspeed);
    const double temperatureC = air.staticTemperatureC;
    // The N1 is sought at which the EPR target, at the outside temperature, equals the climb
    // limit. It is then turned into the demand that the thrust lookup takes.
    auto eprExcess = [&](double n1) { return engine_->GetEprTarget(n1, temperatureC) - climbEpr_; };
    double n1 = 0.0;
    if (!Bisect(eprExcess, 0.0, kHighestN1, n1)) {
        return 0.0;
    }
    // The EPR follows the N1, the thrust its demand.
    return 2.0 * engine_->LookupThrust(n1 / kCleanN1PerDemand, air.trueAirspeed, air.density);
}

double PerformanceModel::IdleThrust(double altitudeM, double trueAirspeed)
{
    const AirData& air = Air(altitudeM, trueAirspeed);
    const double demand = engine_->GetFlightIdleN1() / kCleanN1PerDemand;
    return 2.0 * engine_->LookupThrust(demand, air.trueAirspeed, air.density);
}

double PerformanceModel::N1DemandForThrust(double thrust, double trueAirspeed, double density)
{
    auto excess = [&](double demand) {
        return engine_->LookupThrust(demand, trueAirspeed, density) - thrust;
    };
    double demand = -1.0;
    // The search starts at the idle demand, so a thrust below flight idle gives -1, just like one
    // beyond the upper bound.
    if (!Bisect(excess, engine_->GetFlightIdleN1() / kCleanN1PerDemand, kHighestN1, demand)) {
        return -1.0;
    }
    return demand;
}

// Works backwards along the engine: thrust to demand, demand to steady N1, N1 to fuel flow. A
// failure at either search gives -1.
double PerformanceModel::FuelFlowForThrust(double thrustPerEngine, double altitudeM, double trueAirspeed)
{
    const AirData& air = Air(altitudeM, trueAirspeed);
    const double demand = N1DemandForThrust(thrustPerEngine, air.trueAirspeed, air.density);
    if (demand < 0.0) {
        return -1.0;
    }
    // The steady fuel flow is the one whose N1 target is the N1 that demand settles on.
    const double n1 = kCleanN1PerDemand * demand;
    // The search runs in kg/h while the engine takes kg/s; the upper bound of 14400 kg/h is 4
    // kg/s.
    auto excess = [&](double kgPerHour) { return engine_->GetN1TargetAt(kgPerHour / 3600.0) - n1; };
    double fuelFlow = -1.0;
    if (!Bisect(excess, 0.0, 14400.0, fuelFlow)) {
        return -1.0;
    }
    return fuelFlow;
}
