#pragma once

#include "core/CGas.h"

// The International Standard Atmosphere in SI units with the air-data
// relations built on it: pressure, temperature and pressure altitude; the air
// data at an altitude and true airspeed, for the standard sea level or for
// the sea level in force; the conversions between calibrated airspeed, true
// airspeed and Mach number (supersonic pitot formula with an iteration above
// the speed of sound); and an air-data computer working from measured
// pressures. Quantities that cannot be formed give -1.0.

// The air data of one computation, in this order.
struct AirData
{
    double impactPressure;     // Pa
    double staticPressure;     // Pa
    double totalPressure;      // Pa
    double trueAirspeed;       // m/s
    double calibratedAirspeed; // m/s
    double equivalentAirspeed; // m/s
    double staticTemperature;  // K
    double totalTemperature;   // K
    double density;            // kg/m3
    double speedOfSound;       // m/s
    double mach;               //
    double densityRatio;       //
    double dynamicPressure;    // Pa
    double pressureAltitude;   // m
    double staticTemperatureC; // degrees C
};

// The air-data computer's outputs; the values marked not computed read 0.
struct AdcData
{
    double notComputed1;
    double notComputed2;
    double notComputed3;
    double trueAirspeed;       // m/s
    double calibratedAirspeed; // m/s
    double notComputed4;
    double staticTemperature; // K
    double notComputed5;
    double mach;
    double pressureAltitude; // m
};

struct SeaLevel
{
    double pressure;    // Pa
    double temperature; // K
};

struct AtmosphereDefinition
{
    double gamma;
    double seaLevelPressure;    // P0, Pa
    double seaLevelDensity;     // rho0, kg/m3
    double seaLevelTemperature; // T0, K
    double gasConstant;         // R, J/(kg K)
    double lapseRate;           // K/m
    double unused1;
    double unused2;
    double seaLevelSpeedOfSound;  // a0, m/s
    double tropopauseTemperature; // T11, K
    double tropopauseAltitude;    // m
    double tropopausePressure;    // P11, Pa
};

class CAtmosphere : public CGas
{
public:
    CAtmosphere();
    // Flag 0 is the standard air atmosphere; every user passes 0.
    explicit CAtmosphere(int flag);
    explicit CAtmosphere(const AtmosphereDefinition& definition);
    ~CAtmosphere() = default;

    void ComputeDerivedConstants();
    void InitialiseAirData();
    void SetSeaLevel(double pressure, double temperature);
    void SetReference(double pressure, double temperature);

    // Altitude clamped to -1000..15000 m and speed to 0..700 m/s, computed
    // with the sea level in force.
    void GetAirData(double altitude, double trueAirspeed, AirData& out);
    void UpdateAirData(double altitude, double trueAirspeed);
    const AirData* UpdateStandard(double altitude, double trueAirspeed);
    void CopyAirData(AirData& out) const;
    void ComputeStandard(double altitude, double trueAirspeed);
    void ComputeWithSeaLevel(double altitude, double trueAirspeed, const SeaLevel& seaLevel);
    void ComputeActual(double altitude, double trueAirspeed);

    // ISA relations on the reference constants (never the sea level in force).
    using CGas::Pressure;
    double Pressure(double altitude) const;
    double Temperature(double altitude) const;
    double PressureAltitudeOf(double pressure) const;
    double PressureAltitude() const;

    using CGas::ImpactPressure;
    double ImpactPressure() const;
    double ImpactPressureFromCas(double cas) const;
    double PitotImpactPressure(double mach, double pressure) const;
    double SpeedFromImpactPressure(double impactPressure, double pressure, double density,
                                   double speedOfSound) const;
    double SpeedFromImpactPressureSubsonic(double impactPressure, double pressure, double density) const;
    double CasFromImpactPressure(double impactPressure) const;
    double MachFromPressures(double pressure, double impactPressure) const;
    double MachOf(double speed, double speedOfSound) const;
    double TatFromSat(double staticTemperature, double mach, double recovery) const;
    double SatFromTat(double totalTemperature, double mach) const;

    // Speed conversions at a pressure altitude in the standard atmosphere.
    double TasFromCas(double cas, double altitude) const;
    double CasFromTas(double tas, double altitude) const;
    double TasFromMach(double mach, double altitude) const;
    double MachFromTas(double tas, double altitude) const;
    double CasFromMach(double mach, double altitude) const;
    double TasFromTotalPressure(double totalPressure, double altitude) const;
    double TasFromImpactPressure(double impactPressure, double altitude) const;
    double TasFromTotalPressureIncompressible(double totalPressure, double altitude) const;
    double TasFromDynamicPressure(double dynamicPressure, double altitude) const;

    // The air-data computer from measured static and total pressure and total temperature.
    void ComputeAdc(double staticPressure, double totalPressure, double totalTemperature);
    void GetAdcData(AdcData& out) const;

    double GetSeaLevelPressure() const { return seaLevelPressure_; }
    double GetSeaLevelTemperature() const { return seaLevelTemperature_; }

    static void RegisterVersion();

private:
    void SetStandardReference();
    // Density on: density, speed of sound, Mach, pitot values, CAS, EAS and q.
    void CompleteComputation();
    void FillAirData(AirData& out) const;

    AirData airData_{};
    double trueAirspeed_ = 0.0;
    double calibratedAirspeed_ = 0.0;
    double equivalentAirspeed_ = 0.0;
    double densityRatio_ = 0.0;
    double dynamicPressure_ = 0.0;
    double pressureAltitude_ = 0.0;
    double seaLevelPressure_ = 0.0;
    double seaLevelTemperature_ = 0.0;

    // Reference constants.
    double p0_ = 0.0;
    double rho0_ = 0.0;
    double t0_ = 0.0;
    double lapseRate_ = 0.0;
    double a0_ = 0.0;
    double t11_ = 0.0;
    double tropopauseAltitude_ = 0.0;
    double p11_ = 0.0;

    // Derived constants.
    double n_ = 0.0;                    // -R L / g
    double t0OverL_ = 0.0;              // T0 / L
    double scaleHeight_ = 0.0;          // R T11 / g
    double oneOverN_ = 0.0;             // 1 / n
    double inverseScaleHeight_ = 0.0;   // g / (R T11)
    double gammaOverGm1_ = 0.0;         // gamma / (gamma - 1)
    double gm1Over2Gamma_ = 0.0;        // (gamma - 1) / (2 gamma)
    double gp1Over2_ = 0.0;             // (gamma + 1) / 2
    double twoGammaOverGp1_ = 0.0;      // 2 gamma / (gamma + 1)
    double gm1OverGp1_ = 0.0;           // (gamma - 1) / (gamma + 1)
    double oneOverOneMinusGamma_ = 0.0; // 1 / (1 - gamma)
    double gm1OverGamma_ = 0.0;         // (gamma - 1) / gamma
    double twoGammaOverGm1_ = 0.0;      // 2 gamma / (gamma - 1)
    double casFactor_ = 0.0;            // 2 gamma / (gamma - 1) x P0 / rho0

    AdcData adc_{};
};
