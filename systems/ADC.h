#pragma once
// Generic air-data computer of the system-block library: pressure and barometric altitude,
// altitude rate, calibrated and true airspeed, Mach and static air temperature from the static
// and total pressure, the total air temperature and a barometric reference pressure.
#include "core/CAtmosphere.h"
#include "core/EngineeringFilter.h"

struct ADC_In
{
    double timeStep;          // s
    double staticPressure;    // Pa
    double totalPressure;     // Pa
    double totalTemperature;  // K
    double spare;             // the owner passes 1.0; not read
    double referencePressure; // Pa
};

struct ADC_Out
{
    double pressureAltitude;   // m, standard
    double baroAltitude;       // m, corrected to the reference pressure
    double altitudeRate;       // m/s
    double calibratedAirspeed; // m/s, lag-filtered
    double trueAirspeed;       // m/s
    double mach;
    double totalTemperature;   // K
    double staticTemperatureC; // deg C
    double altitudeRateCopy;   // m/s, the same value again
};

class ADC
{
public:
    ADC();
    virtual ~ADC() = default;

    ADC(const ADC&) = delete;
    ADC& operator=(const ADC&) = delete;

    void Step(const ADC_In& in);
    void ResetAltitudeRate();
    void GetOutputs(ADC_Out& out) const { out = m_outputs; }

    static void RegisterVersion();

protected:
    AdcData m_airData{};
    ADC_Out m_outputs{};
    double m_pressureAltitude = 0.0;
    double m_calibratedAirspeed = 0.0;
    double m_trueAirspeed = 0.0;
    double m_mach = 0.0;
    double m_altitudeRate = 0.0;
    double m_baroAltitude = 0.0;
    double m_staticTemperatureC = 0.0;
    double m_totalTemperature = 0.0;

private:
    EngineeringFilter m_altitudeRateFilter{EngineeringFilter::Washout, 1.0, 1.0};
    EngineeringFilter m_airspeedFilter{0.3};
    CAtmosphere m_atmosphere;
};
