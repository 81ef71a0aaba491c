/*
 * Computes air data for an altitude and a true airspeed, and converts between airspeeds, Mach
 * numbers and pressures in SI units. The constructors set the constants and then the factors
 * derived from them, which the pressure and speed formulas need. ComputeStandard and ComputeActual
 * find the static pressure and temperature, CompleteComputation works out the rest in the members,
 * and FillAirData copies these into a record. The conversions at a given altitude use the
 * reference atmosphere and leave that state untouched. ComputeAdc goes the other way, from
 * measured pressures to altitude and speeds, with a result of its own.
 */
#include "core/CAtmosphere.h"

#include "core/Limiters.h"
#include "core/MathConstants.h"
#include "core/RevisionRegistry.h"
#include "core/Units.h"

#include <cmath>

namespace {

const char* const kSourceRevision = "%Z% KW-P-0001-02 ZZ-CORE-003 CAtmosphere.cpp $Revision: 1.1 $";
const char* const kHeaderRevision = "%Z% KW-P-0001-02 ZZ-CORE-003 CAtmosphere.h $Revision: 1.1 $";

// Added to divisors in the subsonic speed formula so that a zero pressure or density does not
// divide by zero.
constexpr double kGuard = 1e-10;

// The supersonic iteration: a Mach step of at most 0.02, stopping within 5 Pa.
constexpr double kIterationTolerance = 5.0;
// Mach per pascal of error: 5000 Pa moves the Mach number by 0.005, and from 20000 Pa on the step
// limit takes over.
constexpr double kIterationGain = 1e-6;
constexpr double kMaxMachStep = 0.02;
constexpr int kMaxIterations = 10000;

// The ISA state at a pressure altitude, for the speed conversions.
struct LocalAir
{
    double pressure;
    double density;
    double speedOfSound;
};

} // namespace

void CAtmosphere::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "Atmosphere Class ", {kSourceRevision, kHeaderRevision});
}

CAtmosphere::CAtmosphere() : CGas(0)
{
    // The order is fixed: the factors are derived from the constants, and the first air data need
    // both.
    SetStandardReference();
    ComputeDerivedConstants();
    InitialiseAirData();
}

// Every flag builds the standard air atmosphere; no other is defined.
CAtmosphere::CAtmosphere(int /*flag*/) : CAtmosphere() {}

CAtmosphere::CAtmosphere(const AtmosphereDefinition& definition)
    : CGas(definition.gamma, definition.gasConstant)
{
    p0_ = definition.seaLevelPressure;
    rho0_ = definition.seaLevelDensity;
    t0_ = definition.seaLevelTemperature;
    lapseRate_ = definition.lapseRate;
    a0_ = definition.seaLevelSpeedOfSound;
    t11_ = definition.tropopauseTemperature;
    tropopauseAltitude_ = definition.tropopauseAltitude;
    p11_ = definition.tropopausePressure;
    // The actual sea level starts equal to the reference, so there is no deviation until
    // SetSeaLevel is called.
    seaLevelPressure_ = p0_;
    seaLevelTemperature_ = t0_;
    ComputeDerivedConstants();
    InitialiseAirData();
}

void CAtmosphere::SetStandardReference()
{
    p0_ = Units::kIsaSeaLevelPressure;
    rho0_ = Units::kIsaSeaLevelDensity;
    t0_ = Units::kIsaSeaLevelTemperature;
    // The values fit together: 0.0065 K per metre over 11000 m is 71.5 K, which takes the ISA
    // 288.15 K down to the 216.65 K of the tropopause.
    lapseRate_ = -0.0065;
    a0_ = 340.29;
    t11_ = 216.65;
    tropopauseAltitude_ = 11000.0;
    p11_ = 22631.7;
    seaLevelPressure_ = p0_;
    seaLevelTemperature_ = t0_;
}

void CAtmosphere::ComputeDerivedConstants()
{
    // Constants that would divide by zero leave the derived set at zero.
    if (!IsValid() || lapseRate_ == 0.0 || t11_ == 0.0 || rho0_ == 0.0) {
        valid_ = false;
        n_ = t0OverL_ = scaleHeight_ = oneOverN_ = inverseScaleHeight_ = 0.0;
        gammaOverGm1_ = gm1Over2Gamma_ = gp1Over2_ = twoGammaOverGp1_ = gm1OverGp1_ = 0.0;
        oneOverOneMinusGamma_ = gm1OverGamma_ = twoGammaOverGm1_ = casFactor_ = 0.0;
        return;
    }
    const double g = gamma_;
    const double r = gasConstant_;
    // For ISA air n_ is about 0.1903 and its inverse 5.256. t0OverL_ is negative, about -44331 m,
    // because the lapse rate is; the pressure formulas rely on that sign. The scale height is
    // about 6342 m.
    n_ = -r * lapseRate_ / MathConstants::kGravity;
    t0OverL_ = t0_ / lapseRate_;
    scaleHeight_ = r * t11_ / MathConstants::kGravity;
    oneOverN_ = 1.0 / n_;
    inverseScaleHeight_ = MathConstants::kGravity / (r * t11_);
    // With a gamma of 1.4 these are 3.5, 0.143, 1.2, 1.167, 0.167, -2.5, 0.286 and 7.
    gammaOverGm1_ = g / (g - 1.0);
    gm1Over2Gamma_ = (g - 1.0) / (2.0 * g);
    gp1Over2_ = (g + 1.0) / 2.0;
    twoGammaOverGp1_ = 2.0 * g / (g + 1.0);
    gm1OverGp1_ = (g - 1.0) / (g + 1.0);
    oneOverOneMinusGamma_ = 1.0 / (1.0 - g);
    gm1OverGamma_ = (g - 1.0) / g;
    twoGammaOverGm1_ = 2.0 * g / (g - 1.0);
    casFactor_ = twoGammaOverGm1_ * p0_ / rho0_;
}

void CAtmosphere::InitialiseAirData()
{
    ComputeStandard(0.0, 0.0);
    FillAirData(airData_);
}

void CAtmosphere::SetSeaLevel(double pressure, double temperature)
{
    // The limits are 950 to 1050 hPa and -40 to +40 degrees C. These two values enter
    // ComputeActual only; ComputeStandard works with the reference pair.
    seaLevelPressure_ = Clamp(95000.0, pressure, 105000.0);
    seaLevelTemperature_ = Clamp(233.15, temperature, 313.15);
}

void CAtmosphere::SetReference(double pressure, double temperature)
{
    p0_ = Clamp(95000.0, pressure, 105000.0);
    t0_ = Clamp(233.15, temperature, 313.15);
}

void CAtmosphere::GetAirData(double altitude, double trueAirspeed, AirData& out)
{
    // The working members are overwritten here as well, but airData_ keeps its last result, so
    // CopyAirData does not see this call.
    ComputeActual(Clamp(-1000.0, altitude, 15000.0), Clamp(0.0, trueAirspeed, 700.0));
    FillAirData(out);
}

void CAtmosphere::UpdateAirData(double altitude, double trueAirspeed)
{
    ComputeActual(Clamp(-1000.0, altitude, 15000.0), Clamp(0.0, trueAirspeed, 700.0));
    FillAirData(airData_);
}

const AirData* CAtmosphere::UpdateStandard(double altitude, double trueAirspeed)
{
    // Altitude and speed are taken without the limits of UpdateAirData. The pointer returned
    // refers to the member, so its contents change with the next update.
    ComputeStandard(altitude, trueAirspeed);
    FillAirData(airData_);
    return &airData_;
}

void CAtmosphere::CopyAirData(AirData& out) const
{
    out = airData_;
}

void CAtmosphere::ComputeStandard(double altitude, double trueAirspeed)
{
    // Passing the reference itself makes the pressure offset zero, which leaves the plain standard
    // pressure.
    ComputeWithSeaLevel(altitude, trueAirspeed, SeaLevel{p0_, t0_});
}

void CAtmosphere::ComputeWithSeaLevel(double altitude, double trueAirspeed, const SeaLevel& seaLevel)
{
    // Rejected constants form no air data: the state stays as it was.
    if (!IsValid()) {
        return;
    }
    // A pressure offset only; the sea-level temperature is not used here.
    staticPressure_ = Pressure(altitude) + (seaLevel.pressure - p0_);
    // PressureAltitude reads staticPressure_, so the pressure has to be stored first; the
    // temperature then follows from this altitude.
    pressureAltitude_ = PressureAltitude();
    trueAirspeed_ = trueAirspeed;
    staticTemperature_ = Temperature(pressureAltitude_);
    CompleteComputation();
}

void CAtmosphere::ComputeActual(double altitude, double trueAirspeed)
{
    if (!IsValid()) {
        return;
    }
    // A sea-level pressure different from the reference shifts the altitude scale: 1000 Pa below
    // the ISA value adds about 84 m to every altitude.
    const double seaLevelAltitude = PressureAltitudeOf(seaLevelPressure_);
    pressureAltitude_ = PressureAltitudeOf(Pressure(altitude)) + seaLevelAltitude;
    staticPressure_ = Pressure(pressureAltitude_);
    trueAirspeed_ = trueAirspeed;
    // The temperature deviation is the same at all heights: a sea level 10 K above the reference
    // also makes the air above the tropopause 10 K warmer.
    staticTemperature_ = Temperature(pressureAltitude_) + (seaLevelTemperature_ - t0_);
    CompleteComputation();
}

void CAtmosphere::CompleteComputation()
{
    // Each step uses earlier ones. ImpactPressure in particular chooses its formula by mach_ and
    // reads density_, so both must be up to date before it is called.
    density_ = CGas::Density();
    densityRatio_ = density_ / rho0_;
    speedOfSound_ = SpeedOfSound(staticTemperature_);
    mach_ = trueAirspeed_ / speedOfSound_;
    impactPressure_ = ImpactPressure();
    totalPressure_ = staticPressure_ + impactPressure_;
    totalTemperature_ = TatFromSat(staticTemperature_, mach_, 1.0);
    // Calibrated airspeed is the speed that would give the same impact pressure at the reference
    // sea level. At height it can be subsonic although mach_ is above 1; the called method then
    // falls back to the subsonic formula.
    if (mach_ > 1.0) {
        calibratedAirspeed_ = SpeedFromImpactPressure(impactPressure_, p0_, rho0_, a0_);
    } else {
        calibratedAirspeed_ = SpeedFromImpactPressureSubsonic(impactPressure_, p0_, rho0_);
    }
    equivalentAirspeed_ = std::sqrt(densityRatio_) * trueAirspeed_;
    // Equal to half the local density times the true airspeed squared, since the density ratio is
    // already in the equivalent airspeed.
    dynamicPressure_ = 0.5 * rho0_ * equivalentAirspeed_ * equivalentAirspeed_;
}

void CAtmosphere::FillAirData(AirData& out) const
{
    out.impactPressure = impactPressure_;
    out.staticPressure = staticPressure_;
    out.totalPressure = totalPressure_;
    out.trueAirspeed = trueAirspeed_;
    out.calibratedAirspeed = calibratedAirspeed_;
    out.equivalentAirspeed = equivalentAirspeed_;
    out.staticTemperature = staticTemperature_;
    out.totalTemperature = totalTemperature_;
    out.density = density_;
    out.speedOfSound = speedOfSound_;
    out.mach = mach_;
    out.densityRatio = densityRatio_;
    out.dynamicPressure = dynamicPressure_;
    out.pressureAltitude = pressureAltitude_;
    out.staticTemperatureC = staticTemperature_ - Units::kZeroCelsius;
}

double CAtmosphere::Pressure(double altitude) const
{
    if (!IsValid()) {
        return -1.0;
    }
    // Example with ISA values: at 5000 m the base is 0.8872, and to the power 5.256 that gives
    // 0.533, or about 54020 Pa. The tropopause itself belongs to the exponential branch, which
    // returns p11_ there.
    if (altitude < tropopauseAltitude_) {
        return p0_ * std::pow(1.0 + altitude / t0OverL_, oneOverN_);
    }
    return p11_ * std::exp((tropopauseAltitude_ - altitude) * inverseScaleHeight_);
}

double CAtmosphere::Temperature(double altitude) const
{
    if (altitude < tropopauseAltitude_) {
        return t0_ + lapseRate_ * altitude;
    }
    return t11_;
}

double CAtmosphere::PressureAltitudeOf(double pressure) const
{
    // Written as a negation so that NaN is turned away along with zero and negative pressures.
    if (!(pressure > 0.0)) {
        return -1.0;
    }
    // The inverse of Pressure, split at the same boundary, but by pressure: high pressure means
    // the lower layer.
    if (pressure > p11_) {
        return (std::pow(pressure / p0_, n_) - 1.0) * t0OverL_;
    }
    const double ratio = pressure / p11_;
    // At p11_ itself the logarithm is 0 and the result is the tropopause. At half of p11_ it is
    // -0.693, which adds about 4396 m and gives 15396 m.
    const double logarithm = ratio < 1.0 ? std::log(ratio) : 0.0;
    return tropopauseAltitude_ - logarithm * scaleHeight_;
}

double CAtmosphere::PressureAltitude() const
{
    return PressureAltitudeOf(staticPressure_);
}

double CAtmosphere::ImpactPressure() const
{
    if (mach_ > 1.0) {
        return PitotImpactPressure(mach_, staticPressure_);
    }
    return CGas::ImpactPressure(trueAirspeed_, staticPressure_, density_);
}

double CAtmosphere::ImpactPressureFromCas(double cas) const
{
    // Calibrated airspeed refers to sea level, so the reference pressure, density and speed of
    // sound apply at any height.
    if (cas < a0_) {
        return CGas::ImpactPressure(cas, p0_, rho0_);
    }
    return PitotImpactPressure(cas / a0_, p0_);
}

double CAtmosphere::PitotImpactPressure(double mach, double pressure) const
{
    // The Rayleigh pitot formula, with a normal shock ahead of the probe, meant for Mach 1 and
    // above. At Mach 1 with a gamma of 1.4, a is 1.893 and b is 1, so the impact pressure is 0.893
    // of the static pressure, the same as the subsonic formula gives there.
    const double m2 = mach * mach;
    const double a = std::pow(m2 * gp1Over2_, gammaOverGm1_);
    const double b = std::pow(m2 * twoGammaOverGp1_ - gm1OverGp1_, oneOverOneMinusGamma_);
    return pressure * (a * b - 1.0);
}

double CAtmosphere::SpeedFromImpactPressure(double impactPressure, double pressure, double density,
                                            double speedOfSound) const
{
    const double sonic = PitotImpactPressure(1.0, pressure);
    // At or below the sonic impact pressure the closed subsonic formula applies, so the iteration
    // starts only for supersonic cases.
    if (!(impactPressure > sonic)) {
        return SpeedFromImpactPressureSubsonic(impactPressure, pressure, density);
    }
    // The pitot formula has no inverse: walk the Mach number up to it. The
    // returned Mach number is one step beyond the last one evaluated.
    double mach = 1.0;
    double q = 0.0;
    // At ISA sea level an impact pressure of 100000 Pa first meets q = 90476, so the Mach number
    // moves by 0.0095. The count bounds the loop if the tolerance is not reached.
    for (int count = 0; std::fabs(impactPressure - q) > kIterationTolerance && count < kMaxIterations;
         ++count) {
        q = PitotImpactPressure(mach, pressure);
        // This clamp takes the value first, then the upper and the lower limit, unlike Clamp,
        // which takes the lower limit first.
        mach += ClampValueFirst((impactPressure - q) * kIterationGain, kMaxMachStep, -kMaxMachStep);
    }
    return mach * speedOfSound;
}

double CAtmosphere::SpeedFromImpactPressureSubsonic(double impactPressure, double pressure,
                                                    double density) const
{
    const double square = twoGammaOverGm1_ * pressure / (density + kGuard) *
                          (std::pow(1.0 + impactPressure / (pressure + kGuard), gm1OverGamma_) - 1.0);
    // A negative impact pressure (total below static) forms no speed.
    if (square < 0.0) {
        return -1.0;
    }
    return std::sqrt(square);
}

double CAtmosphere::CasFromImpactPressure(double impactPressure) const
{
    if (impactPressure < 0.0) {
        return -1.0;
    }
    // Example at ISA sea level: 10000 Pa gives x = 0.02726, times a factor of 579000, and the root
    // is about 125.6 m/s.
    const double x = std::pow(impactPressure / p0_ + 1.0, gm1OverGamma_) - 1.0;
    return std::sqrt(x * casFactor_);
}

double CAtmosphere::MachFromPressures(double pressure, double impactPressure) const
{
    if (!(pressure > 0.0)) {
        return -1.0;
    }
    // No excess over static pressure means no motion, so the result is Mach 0; -1 is kept for an
    // unusable static pressure.
    if (!(impactPressure > 0.0)) {
        return 0.0;
    }
    // The factor 5 is 2 / (gamma - 1) of air, fixed.
    const double m2 = (std::pow(impactPressure / pressure + 1.0, gm1OverGamma_) - 1.0) * 5.0;
    return m2 > 0.0 ? std::sqrt(m2) : -1.0;
}

double CAtmosphere::MachOf(double speed, double speedOfSound) const
{
    return speed / speedOfSound;
}

double CAtmosphere::TatFromSat(double staticTemperature, double mach, double recovery) const
{
    if (!(staticTemperature > 0.0)) {
        return -1.0;
    }
    // At 216.65 K and Mach 0.8 with full recovery the factor is 1.128 and the result 244.4 K. A
    // smaller recovery scales down the rise only.
    return staticTemperature * (1.0 + (gamma_ - 1.0) / 2.0 * mach * mach * recovery);
}

double CAtmosphere::SatFromTat(double totalTemperature, double mach) const
{
    if (!(totalTemperature > 0.0)) {
        return -1.0;
    }
    // Undoes TatFromSat for a recovery of 1.
    return totalTemperature / (1.0 + (gamma_ - 1.0) / 2.0 * mach * mach);
}

namespace {

// Built from the reference constants, so the sea-level deviations set with SetSeaLevel have no
// effect on the speed conversions. Density takes the temperature before the pressure.
LocalAir LocalAirAt(const CAtmosphere& atmosphere, double altitude)
{
    const double pressure = atmosphere.Pressure(altitude);
    const double temperature = atmosphere.Temperature(altitude);
    return LocalAir{pressure, atmosphere.Density(temperature, pressure),
                    atmosphere.SpeedOfSound(temperature)};
}

} // namespace

double CAtmosphere::TasFromCas(double cas, double altitude) const
{
    const LocalAir air = LocalAirAt(*this, altitude);
    // The impact pressure links the two speeds: it is formed from the calibrated airspeed at sea
    // level and turned back into a speed in the air at the altitude.
    return SpeedFromImpactPressure(ImpactPressureFromCas(cas), air.pressure, air.density, air.speedOfSound);
}

double CAtmosphere::CasFromTas(double tas, double altitude) const
{
    // The subsonic impact pressure, at every Mach number.
    const LocalAir air = LocalAirAt(*this, altitude);
    return CasFromImpactPressure(CGas::ImpactPressure(tas, air.pressure, air.density));
}

double CAtmosphere::TasFromMach(double mach, double altitude) const
{
    return mach * LocalAirAt(*this, altitude).speedOfSound;
}

double CAtmosphere::MachFromTas(double tas, double altitude) const
{
    const double a = LocalAirAt(*this, altitude).speedOfSound;
    return a > 0.0 ? tas / a : 0.0;
}

double CAtmosphere::CasFromMach(double mach, double altitude) const
{
    return CasFromTas(TasFromMach(mach, altitude), altitude);
}

double CAtmosphere::TasFromTotalPressure(double totalPressure, double altitude) const
{
    const LocalAir air = LocalAirAt(*this, altitude);
    // Total minus static is the impact pressure; a total below static ends as -1 in the subsonic
    // formula.
    return SpeedFromImpactPressure(totalPressure - air.pressure, air.pressure, air.density, air.speedOfSound);
}

double CAtmosphere::TasFromImpactPressure(double impactPressure, double altitude) const
{
    const LocalAir air = LocalAirAt(*this, altitude);
    return SpeedFromImpactPressure(impactPressure, air.pressure, air.density, air.speedOfSound);
}

double CAtmosphere::TasFromTotalPressureIncompressible(double totalPressure, double altitude) const
{
    const LocalAir air = LocalAirAt(*this, altitude);
    if (totalPressure < air.pressure) {
        return -1.0;
    }
    // Bernoulli without compressibility: 1000 Pa of excess at a density of 1.225 gives about 40.4
    // m/s.
    const double square = 2.0 * (totalPressure - air.pressure) / air.density;
    return square < 0.0 ? -1.0 : std::sqrt(square);
}

double CAtmosphere::TasFromDynamicPressure(double dynamicPressure, double altitude) const
{
    const LocalAir air = LocalAirAt(*this, altitude);
    const double square = 2.0 * dynamicPressure / air.density;
    return square < 0.0 ? -1.0 : std::sqrt(square);
}

void CAtmosphere::ComputeAdc(double staticPressure, double totalPressure, double totalTemperature)
{
    adc_.pressureAltitude = PressureAltitudeOf(staticPressure);
    double impact = totalPressure - staticPressure;
    // Measured pressures may cross at rest. A total of 99000 against a static of 100000 Pa then
    // counts as no airspeed instead of the -1 the speed formulas give for a negative pressure.
    if (impact < 0.0) {
        impact = 0.0;
    }
    adc_.mach = MachFromPressures(staticPressure, impact);
    adc_.calibratedAirspeed = CasFromImpactPressure(impact);
    // Needs the pressure altitude found above, at which the local air is looked up. The measured
    // total temperature enters only the static temperature, which in turn needs the Mach number.
    adc_.trueAirspeed = TasFromImpactPressure(impact, adc_.pressureAltitude);
    adc_.staticTemperature = SatFromTat(totalTemperature, adc_.mach);
}

void CAtmosphere::GetAdcData(AdcData& out) const
{
    out = adc_;
}
