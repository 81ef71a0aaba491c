/*
 * Simulates a generic turbofan by integrating two spool speeds in rad/s and deriving the other
 * outputs from them. The owner gives the engine data first, then calls SetInputs and Step in turn
 * and collects the output image. Step picks starting, running or spooling down, moves the spools,
 * and then works out EGT, percent speeds, thrust, fuel flow and oil in that order. Several of
 * these read values left by the previous step, so the order of the calls is part of the model. The
 * light-off latch decides whether the engine counts as running.
 */
#include "engines/SimpleEngineModel.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/Table.h"
#include "core/Units.h"
#include "engines/SimpleEngineMaps.h"

#include <cstring>

namespace {

constexpr double kFilterTimeStep = 0.1;            // s, until the first step sets the real one
constexpr double kFullStartAirPressure = 151987.5; // Pa above ambient: a start-air fraction of 1
constexpr double kLightOffTime = 2.0;              // s of fuel above the light-off N2

// Thrust constants.
constexpr double kCoreVelocityRunning = 14.0;
constexpr double kCoreVelocityStopped = 0.001;
constexpr double kFanVelocityRunning = 5.0;
constexpr double kFanVelocityStopped = 4.0;
constexpr double kAreaFactor = 0.45;
constexpr double kMassFlowFactor = 1.1;
constexpr double kMachFactor = 0.0002;
constexpr double kCoreFlowShare = 0.3;
constexpr double kN1DriveFactor = 0.3;

double RpmToRadiansPerSecond(double rpm)
{
    return rpm / 60.0 * MathConstants::kTwoPi;
}

double RadiansPerSecondToRpm(double speed)
{
    return speed / MathConstants::kTwoPi * 60.0;
}

// Full authority beyond 3 % of spool error, proportional inside.
double SpoolErrorFactor(double actual, double demand)
{
    const double d = demand - actual;
    if (d > 3.0)
        return 1.0;
    if (d < -3.0)
        return -1.0;
    // Meets the limits without a jump: an error of 1.5 % gives 0.5, and 3 % gives 1.
    return d / 3.0;
}

std::unique_ptr<Table> MakeMap(const SimpleEngineMap& map)
{
    // The addresses point to namespace-scope constants, so they stay valid for the life of the
    // table.
    return std::make_unique<Table>(&map.Axis, &map.Data);
}

FilterDefinition Filter(std::int32_t type, double timeConstant1, double timeConstant2)
{
    return EngineeringFilter::Definition(type, timeConstant1, timeConstant2, kFilterTimeStep);
}

// Upper limit first, so that a negative limit holds the speed at zero.
double LimitSpeed(double speed, double limit)
{
    if (speed > limit)
        speed = limit;
    return speed < 0.0 ? 0.0 : speed;
}

} // namespace

void SimpleEngineModel::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "SimpleEngineModel Class ",
                          {"%Z% KW-P-00001-02 KW2031:01 SimpleEngineModel.cpp $Revision: 1.11 $",
                           "%Z% KW-P-00001-02 KW20234:02 AircraftPerformance.h $Revision: 1.5 $",
                           "%Z% KW-P-00001-02 KW2044:07 N1TLA.cpp $Revision: 1.2 $",
                           "%Z% KW-P-00001-02 KW2044:07 N2TLA.cpp $Revision: 1.2 $",
                           "%Z% KW-P-00001-02 KW2044:07 EGT.cpp $Revision: 1.2 $",
                           "%Z% KW-P-00001-02 KW2044:07 EGT.cpp $Revision: 1.2 $",
                           "%Z% KW-P-00001-02 KW2044 FuelFlow.cpp $Revision: 1.4 $",
                           "%Z% KW-P-00001-02 KW2044:07 EGT.cpp $Revision: 1.2 $"});
}

SimpleEngineModel::SimpleEngineModel(double variation)
    : Variation(Clamp(0.0, variation, 0.1)), EgtLag(Filter(EngineeringFilter::Lag, 1.0, 0.0)),
      N2Washout(Filter(EngineeringFilter::Washout, 2.0, 2.0)),
      OilTemperatureLag(Filter(EngineeringFilter::Lag, 25.0, 0.0)),
      OilPressureLag(Filter(EngineeringFilter::Lag, 4.0, 0.0))
{
    SetDefaults();
    RegisterVersion();
}

SimpleEngineModel::~SimpleEngineModel() = default;

void SimpleEngineModel::SetDefaults()
{
    Data = GenericEngineData{};
    ResetSpoolReferences();
    SpoolDownThreshold = 1.02 * Data.IdleN2;
    // These full limits serve until SetEngineData replaces them. The reduced limits are still zero
    // until then, so a start with start air cannot turn the spools before the engine data is set.
    N1FullLimit = RpmToRadiansPerSecond(2875.0);
    N2FullLimit = RpmToRadiansPerSecond(8432.0);
    // The small term avoids a division by zero at a flat rating of 100 °C.
    LapseSlope = 1.0 / (100.0 - Data.FlatRatingTemperature + 1e-10);

    EgtLag.Reset(15.0);
    N2Washout.Reset(0.0);
    OilTemperatureLag.Reset(15.0);
    OilPressureLag.Reset(0.0);

    N2Dynamics = TransferFunctionData{0.3, 0.5, 1.0, 0.35, 0.35, 0.7, 0.0, 0.0, 1.0};

    N1TlaMap = MakeMap(SimpleEngineMaps::kN1Tla);
    N2TlaMap = MakeMap(SimpleEngineMaps::kN2Tla);
    N1AccelerationMap = MakeMap(SimpleEngineMaps::kN1Acceleration);
    N2AccelerationMap = MakeMap(SimpleEngineMaps::kN2Acceleration);
    StarterMap = MakeMap(SimpleEngineMaps::kStarter);
    MinFuelFlowMap = MakeMap(SimpleEngineMaps::kMinFuelFlow);
    EgtMap = MakeMap(SimpleEngineMaps::kEgt);

    // A variation of 0.002 gives a full level of 18, and UpdateOil lowers it to 17.4 while the
    // engine runs.
    FullOilLevel = 17.0 + 500.0 * Variation;
    OilLevel = FullOilLevel;
}

void SimpleEngineModel::ResetSpoolReferences()
{
    N1ReferenceRpm = Data.N1ReferenceRpm;
    N2ReferenceRpm = Data.N2ReferenceRpm;
    LightOffN2 = 0.5 * Data.IdleN2;
}

// Overwrites the ambient inputs and clears RunningLatch, so SetInputs has to follow before the
// next Step.
void SimpleEngineModel::SetEngineData(const GenericEngineData& data)
{
    Data = data;

    // Calibrate at sea level, static, on a standard day.
    AmbientTemperature = 15.0;
    MachNumber = 0.0;
    AirDensity = Units::kIsaSeaLevelDensity;
    TrueAirspeed = 0.0;
    // ComputeThrust picks its jet velocities by this latch, so it has to be set for the
    // calibration run. The scale must be 1 first, because the thrust is multiplied by it. At a
    // density of 1.225 and without temperature lapse the raw gross thrust is about 46691 N, so a
    // MaxThrust of 300000 N gives a scale of about 6.43.
    RunningLatch = 1;
    CalibrationScale = 1.0;
    ComputeThrust(100.0);
    CalibrationScale = Data.MaxThrust / GrossThrust;
    RunningLatch = 0;

    ResetSpoolReferences();
    LapseSlope = 1.0 / (100.0 - Data.FlatRatingTemperature + 1e-10);

    const double n1Base = RpmToRadiansPerSecond(Data.IdleN1 * 0.7 * Data.N1ReferenceRpm);
    const double n2Base = RpmToRadiansPerSecond(Data.IdleN2 * 0.9 * Data.N2ReferenceRpm);
    // The idle speeds are in percent, so these factors include the division by 100. At full start
    // air the reduced limits are 70 % of idle N1 and 45 % of idle N2; the full limits are 119 %
    // and 63 %. Light-off needs N2 above 50 % of idle.
    N1ReducedLimit = 0.01 * n1Base;
    N2ReducedLimit = 0.005 * n2Base;
    N1FullLimit = 0.017 * n1Base;
    N2FullLimit = 0.007 * n2Base;

    LightOffTimer = 0.0;
    SpoolDownThreshold = 1.02 * Data.IdleN2;
}

void SimpleEngineModel::SetInputs(const GenericEngineInputs& in)
{
    TimeStep = in.TimeStep;
    TrueAirspeed = in.TrueAirspeed;
    AirDensity = in.AirDensity;
    AmbientTemperature = in.AmbientTemperature;
    MachNumber = in.MachNumber;
    LeverAngle = in.LeverAngle;
    LeverCommand = in.LeverCommand;

    // With start air the fuel waits for light-off.
    FuelGate = (in.FuelOn && (!in.StartAir || UpdateLightOff())) ? 1 : 0;
    StartSwitch = (in.StarterValve || in.StartAir) ? 1 : 0;
    StartAirFlag = in.StartAir ? 1 : 0;
    ManualStartFlag = in.ManualStart ? 1 : 0;

    StartAirFraction = Clamp(0.0, in.ManifoldPressure / kFullStartAirPressure, 1.0);
    // Too little air: the starter brakes the spools.
    if (StartAirFraction < 0.1)
        StartAirFraction = -0.1;
}

// Each evaluation counts one time step towards light-off.
bool SimpleEngineModel::UpdateLightOff()
{
    // The timer runs only while fuel is on and N2 is above the light-off speed. When SetInputs
    // makes this call, FuelGate still holds the value of the previous step.
    if (N2Out > LightOffN2) {
        if (FuelGate)
            LightOffTimer += TimeStep;
        if (LightOffTimer > kLightOffTime)
            LightOffLatch = 1;
    }
    // Cutting the fuel is what puts a lit engine out; low N2 alone does not release the latch.
    if (LightOffLatch && !FuelGate) {
        LightOffTimer = 0.0;
        LightOffLatch = 0;
    }
    return LightOffLatch != 0;
}

std::int32_t SimpleEngineModel::UpdateStartState()
{
    // UpdateLightOff advances the timer, so the number of calls sets the light-off time. With the
    // start switch on and no start air it runs twice per step: at a time step of 0.05 s the timer
    // gains 0.1 s, and the 2 s pass in about 1 s. Storing the result and calling once would double
    // that time.
    StartingFlag = (StartSwitch && !UpdateLightOff()) ? 1 : 0;
    RunningLatch = UpdateLightOff() ? 1 : 0;
    if (RunningLatch)
        return Running;
    if (StartingFlag)
        return Starting;
    if (N2Out < SpoolDownThreshold)
        return SpoolingDown;
    // Between the cases the last state is kept. After a fuel cut at high N2 the state stays
    // Running, and StepRunning drives the spools towards the lever 0 speeds until N2 drops below
    // the threshold. RunningLatch is already 0 by then, so thrust uses the stopped velocities.
    return SpoolState;
}

void SimpleEngineModel::Step()
{
    const double command = FuelGate ? LeverCommand : 0.0;
    const double n1Demand = N1TlaMap->Lookup(command);
    // The map gives the full rate and the error factor its sign and share. At 50 % N1 the rate is
    // 150 rpm/s: a demand of 58 % uses all of it, a demand of 51.5 % half, 75 rpm/s.
    const double n1Acceleration =
        RpmToRadiansPerSecond(N1AccelerationMap->Lookup(N1Out) * SpoolErrorFactor(N1Out, n1Demand));
    const double n2Demand = N2TlaMap->Lookup(command);
    const double n2Acceleration =
        RpmToRadiansPerSecond(N2AccelerationMap->Lookup(N1Out) * SpoolErrorFactor(N2Out, n2Demand));

    SpoolState = UpdateStartState();
    switch (SpoolState) {
    case Starting:
        StepStarting();
        break;
    case Running:
        StepRunning(n1Acceleration, n2Acceleration);
        break;
    default:
        StepSpoolingDown();
        break;
    }
    // Runs before N1Out and FuelFlow are renewed, so EGT follows the values of the previous step.
    EgtOutput = ComputeEgt(N1Out);

    const double dt = TimeStep;
    N1Out = N1Percent(N1Speed) + Variation;

    const double washout = N2Washout.Filter(N2Speed, dt);
    const double n2 = N2Percent(N2Speed) + Variation + N2Noise.NextEvery(34, 0.2);
    N2Dynamics.TimeStep = dt;
    N2Out = SecondOrderTransferFunction(n2, N2Out, N2Dynamics) + 0.5 * washout;

    // Thrust comes first because the fuel flow is computed from NetThrust.
    ComputeThrust(N1Out);
    FuelFlow = Clamp(0.0, ComputeFuelFlow(), 10000000.0);
    FillOutputs();
}

void SimpleEngineModel::StepStarting()
{
    double rate = StarterMap->Lookup(N1Out);
    if (StartAirFlag)
        rate *= 0.35;
    const double n1Acceleration = RpmToRadiansPerSecond(rate) * StartAirFraction;
    // N2 gains speed four times as fast as N1 in rad/s; each spool then stops at its own limit.
    const double n2Acceleration = 4.0 * n1Acceleration;
    const double n1Limit = StartAirFraction * (StartAirFlag ? N1ReducedLimit : N1FullLimit);
    const double n2Limit = StartAirFraction * (StartAirFlag ? N2ReducedLimit : N2FullLimit);
    // With the fraction at -0.1 both limits are negative, so LimitSpeed puts the spools to zero
    // within this step rather than slowing them gradually.
    N1Speed = LimitSpeed(N1Speed + n1Acceleration * TimeStep, n1Limit);
    N2Speed = LimitSpeed(N2Speed + n2Acceleration * TimeStep, n2Limit);
}

void SimpleEngineModel::StepSpoolingDown()
{
    // The N1 value, taken as rpm/s, is the N1 deceleration.
    const double n1Deceleration = RpmToRadiansPerSecond(Clamp(1.0, N1Out, 100.0));
    // The floor of 3 rad/s² takes over below about 31.8 % N1, where 0.9 times the N1 deceleration
    // falls under 3. At 20 % N1 the fan loses 2.09 rad/s² and the core 3. Both floors are above
    // zero, so the spools come to rest instead of creeping towards it.
    const double n2Deceleration = Clamp(3.0, 0.9 * n1Deceleration, 100.0);
    N1Speed -= n1Deceleration * TimeStep;
    N2Speed -= n2Deceleration * TimeStep;
    if (N1Speed < 0.0)
        N1Speed = 0.0;
    if (N2Speed < 0.0)
        N2Speed = 0.0;
}

void SimpleEngineModel::StepRunning(double n1Acceleration, double n2Acceleration)
{
    // No limit is needed here: the acceleration changes sign when a spool passes its demand.
    N1Speed += n1Acceleration * TimeStep;
    N2Speed += n2Acceleration * TimeStep;
}

double SimpleEngineModel::ComputeEgt(double n1Percent)
{
    if (RunningLatch) {
        // The heat left from the start fades by 1.5 °C per call, so its duration depends on the
        // step rate.
        StartEgtTerm = Clamp(0.0, StartEgtTerm - 1.5, 500.0);
        EgtTarget = Clamp(230.0, EgtMap->Lookup(n1Percent) + AmbientTemperature + StartEgtTerm, 1100.0);
    } else if (StartingFlag) {
        // The start term changes per call, not per second.
        StartEgtTerm += FuelFlow > 1.0 ? 0.005 * FuelFlow : -1.5;
        StartEgtTerm = Clamp(0.0, StartEgtTerm, 1000.0);
        EgtTarget = 3.75 * n1Percent + AmbientTemperature + StartEgtTerm;
    } else {
        const double filtered = EgtLag.GetState();
        // Cooling is fast while hot and slow near the end: 20 °C/s from 210 °C up, but only 0.3
        // °C/s at 150 °C.
        const double rate = filtered < 210.0 ? filtered / 500.0 : 20.0; // deg C/s
        EgtTarget = Clamp(AmbientTemperature, EgtTarget - rate * TimeStep, 1100.0);
        StartEgtTerm = 0.0;
    }
    const double filtered = EgtLag.Filter(EgtTarget, TimeStep);
    return filtered * (0.99 + 0.01 * Variation) + EgtNoise.NextEvery(58, 5.0);
}

void SimpleEngineModel::ComputeThrust(double n1Percent)
{
    // Mass flow and jet velocity both grow with N1, so gross thrust grows with its square: 50 % N1
    // gives a quarter of the thrust at 100 %.
    const double density = (1.0 + kMachFactor * MachNumber) * AirDensity;
    const double massFlow = n1Percent * kAreaFactor * kMassFlowFactor * density;
    const double coreFlow = kCoreFlowShare * massFlow;
    const double fanFlow = (1.0 - kCoreFlowShare) * massFlow;
    const double coreVelocity = (RunningLatch ? kCoreVelocityRunning : kCoreVelocityStopped) * n1Percent;
    const double fanVelocity = (RunningLatch ? kFanVelocityRunning : kFanVelocityStopped) * n1Percent;

    const double gross = coreVelocity * coreFlow + fanVelocity * fanFlow;
    // Each stream loses the airspeed from its velocity, so net thrust can become negative at low
    // N1 in flight.
    const double net = (coreVelocity - TrueAirspeed) * coreFlow + (fanVelocity - TrueAirspeed) * fanFlow;
    const double scale = TemperatureLapse() * CalibrationScale;
    GrossThrust = gross * scale;
    NetThrust = net * scale;
}

double SimpleEngineModel::TemperatureLapse() const
{
    // The factor falls linearly from 1 at the flat rating to 0 at 100 °C. With a flat rating of 30
    // °C it is 0.5 at 65 °C.
    if (AmbientTemperature > Data.FlatRatingTemperature)
        return 1.0 - (AmbientTemperature - Data.FlatRatingTemperature) * LapseSlope;
    return 1.0;
}

double SimpleEngineModel::ComputeFuelFlow() const
{
    // The lower bound also covers zero or negative net thrust: at a density of 1.1 the flow stays
    // at 267 kg/h or more.
    const double flow = Clamp(MinFuelFlowMap->Lookup(AirDensity), Data.Tsfc * NetThrust, 1000000.0);
    if (RunningLatch)
        return flow;
    // Before the engine runs, the timer in seconds serves as a multiplier: 0.5 s gives half the
    // flow, 1.5 s one and a half times.
    if (LightOffTimer > 0.1)
        return flow * LightOffTimer;
    // At 20 % N2 this gives 200 kg/h, which ComputeEgt turns into a rise of 1 °C per call in the
    // next step while starting.
    if (FuelGate && ManualStartFlag)
        return 10.0 * N2Out;
    return 0.0;
}

void SimpleEngineModel::FillOutputs()
{
    const double n1Rpm = N1Speed * MathConstants::kRadToDeg / 360.0 * 60.0;
    const double n2Rpm = N2Speed * MathConstants::kRadToDeg / 360.0 * 60.0;
    const std::uint8_t aboveIdle = (N1Out > 0.9 * Data.IdleN1 && RunningLatch) ? 1 : 0;

    Image.engineN1 = N1Out;
    Image.engineN2 = N2Out;
    Image.engineEgt = EgtOutput;
    Image.engineFuelFlow = FuelFlow;
    Image.engineThrust = NetThrust;
    Image.engineThrustY = 0.0;
    Image.engineThrustZ = 0.0;
    Image.engineN1Above17 = aboveIdle;
    Image.engineN1Above19 = aboveIdle;
    Image.engineRunning = RunningLatch;
    Image.engineStarting = StartingFlag;
    Image.leverAngle = LeverAngle;
    // The cap of 450 is reached at 1500 rpm.
    Image.n1Drive = Clamp(0.0, n1Rpm * kN1DriveFactor, 450.0);
    Image.n1Rpm = n1Rpm;
    Image.grossThrust = GrossThrust;
    Image.n2Rpm = n2Rpm;
    UpdateOil();
    UpdateVibration();
}

void SimpleEngineModel::UpdateOil()
{
    const double dt = TimeStep;
    const double pressureOffset = N1Out > 2.0 ? 5.0 : 0.0;
    double temperatureTarget = 0.0;
    double pressureTarget = 0.0;
    if (RunningLatch) {
        RunTimer += dt;
        StopTimer = StopTimer > 0.0 ? StopTimer - dt : 0.0;
        temperatureTarget =
            RangeFraction(RunTimer, 50.0) * 87.0 + AmbientTemperature + RangeFraction(N1Out, 100.0) * 7.0;
        HeldOilTemperature = temperatureTarget;
        OilLevel = FullOilLevel - 300.0 * Variation;
        pressureTarget = RangeFraction(N1Out, 100.0) + 1.8 + OilPressureNoise.NextEvery(150, 0.5);
    } else {
        StopTimer += dt;
        // RunTimer counts down instead of being cleared, so an engine restarted after a short stop
        // resumes with part of its warm-up and oil consumption.
        RunTimer = RunTimer > 0.0 ? RunTimer - dt : 0.0;
        temperatureTarget =
            RangeFractionRemaining(StopTimer, 1000.0) * HeldOilTemperature + AmbientTemperature;
        OilLevel = FullOilLevel;
        pressureTarget = RangeFraction(N1Out, 100.0) + 1.5;
    }
    // Uses the oil pressure of the previous step, since the pressure is filtered on the next line.
    OilTemperature = OilTemperatureLag.Filter(temperatureTarget + 2.0 * OilPressure, dt);
    OilPressure = OilPressureLag.Filter(0.03 * N1Out * pressureTarget + pressureOffset, dt);
    // One unit per 500 s of running, up to 4 units after 2000 s.
    const double consumed = Clamp(0.0, RunTimer / 500.0, 4.0);

    // The limited temperature has to be stored first, because the oil quantity below reads it
    // back.
    Image.oilTemperature = Clamp(AmbientTemperature, OilTemperature, 303.0);
    OilQuantity = OilLevel - consumed - 0.005 * Image.oilTemperature;
    Image.oilPressure = Clamp(0.0, OilPressure, 13.5);
    Image.oilQuantity = Clamp(0.0, OilQuantity, 32.0);
}

void SimpleEngineModel::UpdateVibration()
{
    // Vibration is proportional to the variation, so a variation of 0 gives none; 0.01 at 100 % N1
    // gives about 0.72.
    Image.n1Vibration = 0.01435 * N1Out * 50.0 * Variation;
    Image.n2Vibration = 0.02324 * N2Out * 75.0 * Variation;
}

void SimpleEngineModel::CopyOutputs(void* destination) const
{
    // Overwrites the whole record, so the destination must have room for a complete EngineRecord.
    std::memcpy(destination, &Image, sizeof(Image));
}

void SimpleEngineModel::SetRunning()
{
    if (RunningLatch)
        return;
    // The speeds in rad/s are derived from the same percentages, so the next Step continues from
    // matching values. The reference rpm must already be set.
    N1Out = N1TlaMap->Lookup(0.0);
    N2Out = N2TlaMap->Lookup(0.0);
    N1Speed = RpmToRadiansPerSecond(N1Out * N1ReferenceRpm / 100.0);
    N2Speed = RpmToRadiansPerSecond(N2Out * N2ReferenceRpm / 100.0);
    RunningLatch = 1;
}

double SimpleEngineModel::N1Percent(double speed) const
{
    return RadiansPerSecondToRpm(speed) / N1ReferenceRpm * 100.0;
}

double SimpleEngineModel::N2Percent(double speed) const
{
    return RadiansPerSecondToRpm(speed) / N2ReferenceRpm * 100.0;
}
