#include "systems/blocks/AircraftWheel.h"

#include "core/EngineeringFilter.h"
#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

#include <cmath>

namespace {

// Gives each wheel a slightly different temperature and pressure.
constexpr double WheelSpread[10] = {0.12, 0.1, 0.9, 0.34, 0.2, 0.8, 0.3, 0.7, 0.4, 0.6};

std::unique_ptr<EngineeringFilter> MakeLag(double timeConstant)
{
    return std::make_unique<EngineeringFilter>(
        EngineeringFilter::Definition(EngineeringFilter::Lag, timeConstant, 0.0, 0.1));
}

} // namespace

AircraftWheel::AircraftWheel()
{
    RegisterVersion();
    m_wheelAngle.SetRadians(0.0);
    m_thermalFilter = MakeLag(1000.0);
    m_brakeTemperatureFilter = MakeLag(2.0);
    m_sideForceFilter = MakeLag(0.05);
    m_thermalFilter->Reset(120.0);
    m_brakeTemperatureFilter->Reset(15.0);
}

AircraftWheel::~AircraftWheel() = default;

void AircraftWheel::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "AircraftWheel",
                          {"%Z% KW_P_0001_02 KW2130 AircraftWheel.cpp $Revision: 1.5 $",
                           "%Z% KW_P_0001_02 KW2130 AircraftWheel.h $Revision: 1.5 $"});
}

void AircraftWheel::Configure(const WheelConfig& config)
{
    m_config = config;
    m_configured = true;
}

void AircraftWheel::SetNumber(int number)
{
    m_wheelNumber = (number >= 0 && number < 10) ? number : 0;
}

void AircraftWheel::Kinematics(const WheelInput& in)
{
    const double a = Clamp(-m_config.MaxWheelAngle, in.WheelAngle, m_config.MaxWheelAngle);
    const double c = std::cos(a);
    const double s = std::sin(a);
    double along = c * in.ForwardSpeed + s * in.LateralSpeed;
    const double across = c * in.LateralSpeed + s * in.ForwardSpeed;
    if (in.LockAlongSpeed)
        along = 0.0;
    m_alongSpeed = std::fabs(along);
    m_acrossSpeed = std::fabs(across);
    m_wheelAngle.SetRadians(a);
    TyreForceStep();
}

void AircraftWheel::TyreForceStep()
{
    if (!m_config.Castoring) {
        m_tyreSideForceLateral = 0.0;
        m_tyreSideForceDrag = 0.0;
        return;
    }
    const double fade = Clamp(0.0, 1.0 - m_alongSpeed / m_config.ReferenceSpeed, 1.0);
    const double d = m_wheelAngle.GetDegrees();
    const double s = d > 0.0 ? 1.0 : -1.0;
    m_tyreSideForce = d * d * s * 1000.0 * fade;
    if (m_alongSpeed < 1.0)
        m_tyreSideForce *= m_alongSpeed;
    m_tyreSideForceLateral = m_wheelAngle.GetCos() * m_tyreSideForce;
    m_tyreSideForceDrag = m_wheelAngle.GetSin() * m_tyreSideForce * 0.01;
}

double AircraftWheel::LateralForce(const WheelInput& in)
{
    if (!m_configured)
        return 0.0;
    Kinematics(in);
    const double s = in.LateralSpeed > 0.0 ? -1.0 : 1.0;
    const double fade = 1.0 - Clamp(0.0, m_alongSpeed / m_config.ReferenceSpeed, 0.9);
    const double damp = m_acrossSpeed * m_config.SideDamping * fade * 0.01;
    if (m_config.Castoring)
        return m_alongSpeed > 1.0 ? m_tyreSideForceLateral : damp * s;
    return m_sideForceFilter->Filter((damp + m_tyreSideForceLateral) * s, m_config.TimeStep);
}

double AircraftWheel::LongitudinalForce(const WheelInput& in)
{
    if (!m_configured)
        return 0.0;
    Kinematics(in);
    // A wheel at exactly zero speed pushes forward.
    const double s = in.ForwardSpeed > 0.0 ? -1.0 : 1.0;
    m_steeringDrag = m_tyreSideForceDrag;
    m_lastBrakeForce = BrakeStep(in.BrakeDemand);
    m_rollingResistance = RollingStep(in);
    return (m_steeringDrag + m_lastBrakeForce + m_rollingResistance) * s;
}

double AircraftWheel::BrakeStep(double demand)
{
    m_brakeForce = demand * m_config.MaxBrakeForce;
    if (m_brakeForce > 0.0)
        m_brakeOnTime += m_config.TimeStep;
    else
        m_brakeOnTime -= m_config.TimeStep / 0.1;
    m_brakeOnTime = Clamp(0.0, m_brakeOnTime, 3600.0);
    return m_brakeForce;
}

double AircraftWheel::RollingStep(const WheelInput& in)
{
    m_fansOn = in.BrakeFans;
    if (m_alongSpeed < 1e-5)
        return 0.0;
    return in.RollingFriction * in.Load;
}

void AircraftWheel::ThermalStep(double ambientTemperature, bool airborne, WheelThermalOutput& out)
{
    if (!m_configured)
        return;
    const double w = WheelSpread[m_wheelNumber];
    const double spreadT = (1.0 - w) * 10.0;
    const double spreadP = 0.05 * m_config.NominalPressure * (1.0 - w);
    const double excess = Clamp(0.0, (m_brakeTemperature - ambientTemperature) / 200.0, 1.5);
    double target;
    if (airborne) {
        target =
            m_thermalFilter->Filter(ambientTemperature + m_airborneHeatOffset + spreadT, m_config.TimeStep);
        m_brakeHeat = 0.0;
        m_tyreHeat = 0.0;
    } else {
        const double a = Clamp(1.0, m_alongSpeed - 15.0, 20.0);
        const double b = m_fansOn ? 0.25 : 0.05;
        if (m_brakeForce > 0.1 && m_alongSpeed > 2.0)
            m_brakeHeat += (m_brakeForce / m_config.MaxBrakeForce) * m_config.BrakeHeatGain * m_alongSpeed;
        else
            m_brakeHeat -= excess * m_brakeCoolingRate * a * b;
        m_brakeHeat = Clamp(0.0, m_brakeHeat, 350.0);
        if (m_alongSpeed > 1.0)
            m_tyreHeat = m_alongSpeed * m_config.TyreHeatGain;
        else
            m_tyreHeat -= a * m_tyreCoolingRate;
        m_tyreHeat = Clamp(0.0, m_tyreHeat, 350.0);
        target = Clamp(ambientTemperature, ambientTemperature + spreadT + m_brakeHeat + m_tyreHeat, 350.0);
        m_thermalFilter->Reset(target);
    }
    m_brakesApplied = m_brakeForce > 0.1;
    m_brakeTemperature = m_brakeTemperatureFilter->Filter(target, m_config.TimeStep);
    m_tyrePressure =
        (m_config.PressurePerDegree * m_brakeTemperature + m_config.NominalPressure + spreadP) * 100000.0;
    out.BrakeOnTime = m_brakeOnTime;
    out.BrakeTemperature = m_brakeTemperature;
    out.TyrePressure = m_tyrePressure;
    out.BrakesApplied = m_brakesApplied;
}
