/*
 * Computes the vertical force of one gear leg from its length and shares the leg's load among its
 * wheels. Configure comes first, because the wheel count it sets is both the divisor of the load
 * and the bound for wheel slots. VerticalForce combines spring, end stop and damping, and the
 * damping depends on the length remembered from the previous call.
 */
#include "systems/blocks/LandingGearStrut.h"

#include "core/Limiters.h"
#include "core/RevisionRegistry.h"

LandingGearStrut::LandingGearStrut()
{
    RegisterVersion();
}

void LandingGearStrut::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "LandingGearStrut",
                          {"%Z% KW_P_0001_02 KW2112 LandingGearStrut.cpp $Revision: 1.1 $",
                           "%Z% KW_P_0001_02 KW2112 LandingGearStrut.h $Revision: 1.1 $"});
}

void LandingGearStrut::Configure(const StrutConfig& config)
{
    m_extendedLength = config.ExtendedLength;
    m_compressedLength = config.CompressedLength;
    m_stiffness = config.Stiffness;
    m_damping = config.Damping;
    m_legId = config.LegId;
    // The count ends up between 1 and 4, within the wheel array: 6 becomes 4, and 0 or less
    // becomes 2.
    if (config.WheelCount > 3)
        m_wheelCount = 4;
    else if (config.WheelCount <= 0)
        m_wheelCount = 2;
    else
        m_wheelCount = config.WheelCount;
}

void LandingGearStrut::ConfigureWheel(const WheelConfig& config, int wheelNumber, int slot)
{
    if (slot < 0 || slot >= m_wheelCount)
        return;
    m_wheels[slot].Configure(config);
    m_wheels[slot].SetNumber(wheelNumber);
}

double LandingGearStrut::VerticalForce(double length, double dt)
{
    const double lx = m_extendedLength;
    const double lc = m_compressedLength;
    const double c = length >= lx ? lx : (length < lc ? lc : length);
    const double s = lx - c;
    // The end stop grows over the last metre before the compressed length. With lengths 3 and 2
    // and a present length of 2.5, s = 0.5 and r = 0.5, so endStop is 1.25 times the stiffness and
    // the force before damping is -1.75 times it.
    const double r = Clamp(0.0, c - lc, 1.0);
    const double endStop = (1.0 - r) * (1.0 - r) * 5.0 * m_stiffness;
    const double bottom = 0.02 * lx;
    double f;
    if (length < bottom) {
        // A very stiff stop; the damping memory is left alone.
        f = -(bottom - length) * 5.0e7;
    } else {
        // Evaluated even at full extension, where the result is dropped, so that the remembered
        // length stays current for the next compression.
        const double d = DampingForce(length, dt);
        f = -s * m_stiffness - endStop + (s > 0.0 ? d : 0.0);
    }
    m_force = f;
    return f;
}

double LandingGearStrut::DampingForce(double length, double dt)
{
    if (dt <= 0.0)
        return 0.0;
    // The first call has no earlier length, so it starts from the present one and gives a rate of
    // 0 instead of a jump.
    if (m_firstEvaluation) {
        m_previousLength = length;
        m_firstEvaluation = false;
    }
    m_length = length;
    m_lengthRate = (length - m_previousLength) / dt;
    m_previousLength = length;
    return m_lengthRate * m_damping;
}

double LandingGearStrut::LateralForce(WheelInput& in)
{
    // The division stays in the caller's record. A record passed on to LongitudinalForce must have
    // its Load set again, or two wheels would turn 80000 into 40000 and then 20000.
    in.Load /= m_wheelCount;
    double sum = 0.0;
    for (int i = 0; i < m_wheelCount; ++i)
        sum += m_wheels[i].LateralForce(in);
    return sum;
}

double LandingGearStrut::LongitudinalForce(WheelInput& in)
{
    in.Load /= m_wheelCount;
    double sum = 0.0;
    for (int i = 0; i < m_wheelCount; ++i)
        sum += m_wheels[i].LongitudinalForce(in);
    return sum;
}

void LandingGearStrut::WheelThermalStep(double ambientTemperature, bool airborne, WheelThermalOutput& out,
                                        int slot)
{
    if (slot < 0 || slot >= m_wheelCount)
        return;
    m_wheels[slot].ThermalStep(ambientTemperature, airborne, out);
}

double LandingGearStrut::MeanWheelAngle() const
{
    if (m_wheelCount <= 0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < m_wheelCount; ++i)
        sum += m_wheels[i].GetWheelAngleDegrees();
    return sum / m_wheelCount;
}

double LandingGearStrut::MeanAcrossSpeed() const
{
    if (m_wheelCount <= 0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < m_wheelCount; ++i)
        sum += m_wheels[i].GetAcrossSpeed();
    return sum / m_wheelCount;
}

double LandingGearStrut::MeanAlongSpeed() const
{
    if (m_wheelCount <= 0)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < m_wheelCount; ++i)
        sum += m_wheels[i].GetAlongSpeed();
    return sum / m_wheelCount;
}
