// The generator's engine figures are the Trent 700's own: stepped to its steady state at the
// climb limit, the engine gives the climb thrust the generator takes, and there and at part
// power it burns the fuel flow the generator finds for its thrust.
#include "tools/perfgen/PerformanceModel.h"

#include "core/CAtmosphere.h"
#include "core/Units.h"
#include "core/record/GenericSimSharedMemory.h"
#include "engines/Trent700Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kDt = 2.0 / 60.0; // the container's half-rate step
constexpr double kSettleSeconds = 200.0;
constexpr double kCheckSeconds = 20.0;
constexpr double kTolerance = 0.002;     // of the engine's figure
constexpr double kPartPowerLever = 60.0; // below the climb limit at both points

struct Steady
{
    double thrust = 0.0;   // N
    double fuelFlow = 0.0; // kg/h
};

class SteadyEngine
{
public:
    SteadyEngine(double altitudeM, double trueAirspeed, double climbEpr)
    {
        CAtmosphere atmosphere(0);
        AirData air{};
        atmosphere.GetAirData(altitudeM, trueAirspeed, air);
        EXPECT_TRUE(engine_.Initialise(0, 1.0, record_.get()));
        in_.TrueAirspeed = air.trueAirspeed;
        in_.AirDensity = air.density;
        in_.AmbientTemperature = air.staticTemperatureC;
        in_.MachNumber = air.mach;
        in_.Altitude = altitudeM;
        in_.MasterSwitch = in_.MasterOn = in_.StartRequest = 1;
        in_.FuelAvailable = 1;
        // No fluctuation: the outputs are the steady values themselves.
        in_.FluctuationScale = 0.0;
        in_.LeverCommand = 100.0;
        in_.EprLimit = climbEpr;
        in_.N1Limit = climbEpr;
        engine_.SetRunning();
    }

    void SetLever(double lever) { in_.LeverCommand = lever; }

    // Steps for the time; the figures at its end.
    Steady Run(double seconds)
    {
        const int steps = static_cast<int>(seconds / kDt);
        EngineOutputBlock out{};
        for (int i = 0; i < steps; ++i) {
            engine_.SetInputs(in_);
            engine_.Step(kDt);
        }
        engine_.GetOutputs(out);
        return {out.Thrust, out.FuelFlow};
    }

private:
    std::unique_ptr<GenericSimSharedMemory> record_ = std::make_unique<GenericSimSharedMemory>();
    Trent700Engine engine_;
    EngineInputBlock in_{};
};

// Nothing moves any more: a further stretch of steps leaves the figures as they were.
bool IsSteady(SteadyEngine& engine, const Steady& settled)
{
    const Steady later = engine.Run(kCheckSeconds);
    return settled.thrust > 0.0 && std::fabs(later.thrust - settled.thrust) <= 1e-6 * settled.thrust &&
           std::fabs(later.fuelFlow - settled.fuelFlow) <= 1e-6 * settled.fuelFlow;
}

struct ClimbPoint
{
    const char* name;
    double altitudeM;
    double mach;         // 0: the true airspeed holds
    double trueAirspeed; // m/s
};

TEST(PerformanceModelEngine, climb_thrust_and_fuel_flow_are_the_steady_engines)
{
    PerformanceModel model;
    const ClimbPoint points[] = {
        {"FL350 M0.80", 10668.0, 0.80, 0.0},
        {"sea level 300 kt", 0.0, 0.0, 300.0 * Units::kKnot},
    };
    for (const ClimbPoint& p : points) {
        SCOPED_TRACE(p.name);
        const double tas = p.mach > 0.0 ? model.TrueAirspeedOfMach(p.mach, p.altitudeM) : p.trueAirspeed;
        SteadyEngine engine(p.altitudeM, tas, model.GetClimbEpr());
        const Steady climb = engine.Run(kSettleSeconds);
        ASSERT_TRUE(IsSteady(engine, climb));
        EXPECT_NEAR(model.ClimbThrust(p.altitudeM, tas) / 2.0, climb.thrust, kTolerance * climb.thrust);
        EXPECT_NEAR(model.FuelFlowForThrust(climb.thrust, p.altitudeM, tas), climb.fuelFlow,
                    kTolerance * climb.fuelFlow);

        engine.SetLever(kPartPowerLever);
        const Steady part = engine.Run(kSettleSeconds);
        ASSERT_TRUE(IsSteady(engine, part));
        ASSERT_LT(part.thrust, 0.9 * climb.thrust);
        ASSERT_GT(part.thrust, 1.1 * model.IdleThrust(p.altitudeM, tas) / 2.0);
        EXPECT_NEAR(model.FuelFlowForThrust(part.thrust, p.altitudeM, tas), part.fuelFlow,
                    kTolerance * part.fuelFlow);
    }
}

} // namespace
