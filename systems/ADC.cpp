/*
 * Turns one set of pressures and temperature into the air-data outputs. Each Step runs the
 * atmosphere model first, derives the values from its result, and then copies them into the block
 * that GetOutputs hands out. The two filters carry state from step to step, so Step must be called
 * in time order with the true time step.
 */
#include "systems/ADC.h"

#include "core/EngineeringFilter.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"

#include <cmath>

namespace {

constexpr double kGammaR = 401.87; // 1.4 x 287.05

} // namespace

ADC::ADC()
{
    RegisterVersion();
    m_altitudeRateFilter.Reset(0.0);
    m_airspeedFilter.Reset(0.0);
}

void ADC::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "ADC Class ",
                          {"%Z% KW-P-0001-02 KW2064:03 ADC.cpp $Revision: 1.6 $",
                           "%Z% KW-P-0001-02 KW2064 ADC.h $Revision: 1.4 $",
                           "%Z% KW-P-0001-02 KW2064 ADC_Out.h $Revision: 1.3 $"});
}

void ADC::Step(const ADC_In& in)
{
    m_atmosphere.ComputeAdc(in.staticPressure, in.totalPressure, in.totalTemperature);
    m_atmosphere.GetAdcData(m_airData);

    m_pressureAltitude = m_airData.pressureAltitude;
    // Subtracts the altitude that the reference pressure itself stands for.
    m_baroAltitude = m_pressureAltitude - m_atmosphere.PressureAltitudeOf(in.referencePressure);
    m_calibratedAirspeed = m_airspeedFilter.Filter(m_airData.calibratedAirspeed, in.timeStep);
    m_mach = m_airData.mach;
    m_staticTemperatureC = m_airData.staticTemperature - Units::kZeroCelsius;
    m_totalTemperature = in.totalTemperature;
    m_altitudeRate = m_altitudeRateFilter.Filter(m_pressureAltitude, in.timeStep);
    // Speed of sound times Mach: at 288.15 K and Mach 0.5 about 340.3 x 0.5 = 170.1 m/s. It
    // bypasses the airspeed filter.
    m_trueAirspeed = std::sqrt(kGammaR * m_airData.staticTemperature) * m_mach;

    m_outputs.pressureAltitude = m_pressureAltitude;
    m_outputs.baroAltitude = m_baroAltitude;
    m_outputs.altitudeRate = m_altitudeRate;
    m_outputs.calibratedAirspeed = m_calibratedAirspeed;
    m_outputs.trueAirspeed = m_trueAirspeed;
    m_outputs.mach = m_mach;
    m_outputs.totalTemperature = m_totalTemperature;
    m_outputs.staticTemperatureC = m_staticTemperatureC;
    m_outputs.altitudeRateCopy = m_altitudeRate;
}

void ADC::ResetAltitudeRate()
{
    // The airspeed filter and the last outputs stay as they are until the next Step.
    m_altitudeRateFilter.Reset(0.0);
}
